/*
 * Defines the numbered names of waypoint groups and areas from a single list. The list is a macro
 * that takes another macro and applies it to each name and value, and both the enum and its traits
 * are produced from it. A new entry is therefore made in one place and reaches both. The list has
 * to come before the enum, and the enum before the traits that name it.
 */
#pragma once
// The names of the waypoint groups and areas. Scenes store the numbers, so each
// name keeps its value; a group's name text is parsed letter for letter.
#include "core/EnumCache.h"

// The numbers run upward with gaps, such as 22 to 99 and 171 to 199, where names can be added
// without moving others. Don't work out a number from the digits in a name: YanChe1 is 101, but
// XiuChe1 is 203, and zhongzhuandian0_1 is 904, after zhongzhuandian0_9 at 903. Every line but the
// last needs its backslash as the final character. A // comment inside the list would swallow the
// entries after it, because lines are joined before comments are removed.
#define SG_TARGET_ENUM_LIST(X) \
    X(None, 0) X(TestTG1, 1) X(TestTG2, 2) X(TestTG3, 3) X(TestTG4, 4) X(TestTG5, 5) X(TestTG6, 6) \
    X(TestTG7, 7) X(TestTG8, 8) X(TestTG9, 9) X(TestTG10, 10) X(TestArea1, 11) X(TestArea2, 12) \
    X(TestArea3, 13) X(TestArea4, 14) X(TestArea5, 15) X(TestDestroyPeople, 16) X(TestShouPiao, 17) \
    X(TestChaoShi, 18) X(TestZhongZhuan01, 19) X(TestGuangChang, 20) X(Start, 21) \
    X(YanCheArea1, 100) X(YanChe1, 101) X(YanChe2, 102) X(YanChe3, 103) X(YanChe4, 104) \
    X(YanChe5, 105) X(YanChe6, 106) X(YanChe7, 107) X(YanChe8, 108) X(YanChe9, 109) \
    X(YanChe10, 110) X(YanChe11, 111) X(YanChe12, 112) X(YanChe13, 113) X(YanChe14, 114) \
    X(YanChe15, 115) X(YanChe16, 116) X(YanChe17, 117) X(YanChe18, 118) X(YanChe19, 119) \
    X(ChuChang1, 120) X(YuanGong1, 121) X(YuanGong2, 122) X(YuanGong3, 123) X(YuanGong4, 124) \
    X(YuanGong5, 125) X(YuanGong6, 126) X(YuanGong7, 127) X(YuanGong8, 128) X(YuanGong9, 129) \
    X(YuanGong10, 130) X(YuanGong11, 131) X(YuanGong12, 132) X(YuanGong13, 133) X(YuanGong14, 134) \
    X(YuanGong15, 135) X(YuanGong16, 136) X(YuanGong17, 137) X(YuanGong18, 138) X(YuanGong19, 139) \
    X(YuanGong20, 140) X(YuanGong21, 141) X(YuanGong22, 142) X(YuanGong23, 143) X(YuanGong24, 144) \
    X(YuanGong25, 145) X(YuanGong26, 146) X(YuanGong27, 147) X(YuanGong28, 148) X(YuanGong29, 149) \
    X(YuanGong30, 150) X(YuanGong31, 151) X(YuanGong32, 152) X(YuanGong33, 153) X(YuanGong34, 154) \
    X(YuanGong35, 155) X(YuanGong36, 156) X(YuanGong37, 157) X(YuanGong38, 158) X(YuanGong39, 159) \
    X(YuanGong40, 160) X(YuanGong41, 161) X(YuanGong42, 162) X(YuanGong43, 163) X(YuanGong44, 164) \
    X(YuanGong45, 165) X(YuanGong46, 166) X(YuanGong47, 167) X(YuanGong48, 168) X(YuanGong49, 169) \
    X(YuanGong50, 170) X(XiuCheArea1, 200) X(XiuCheArea2, 201) X(XiuCheArea3, 202) X(XiuChe1, 203) \
    X(XiuChe2, 204) X(XiuChe3, 205) X(XiuChe4, 206) X(XiuChe5, 207) X(XiuChe6, 208) X(XiuChe7, 209) \
    X(XiuChe8, 210) X(XiuChe9, 211) X(XiuChe10, 212) X(XiuChe11, 213) X(XiuChe12, 214) \
    X(XiuChe13, 215) X(XiuChe14, 216) X(XiuChe15, 217) X(XiuChe16, 218) X(XiuChe17, 219) \
    X(XiuChe18, 220) X(XiuChe19, 221) X(XiuChe20, 222) X(XiuChe21, 223) X(XiuChe22, 224) \
    X(XiuChe23, 225) X(XiuChe24, 226) X(ShouChe1, 300) X(ShouChe2, 301) X(ShouChe3, 302) \
    X(ShouChe4, 303) X(ShouChe5, 304) X(ShouChe6, 305) X(ShouChe7, 306) X(ShouChe8, 307) \
    X(ShouChe9, 308) X(ShouChe10, 309) X(XiaoHui, 400) X(XiCheArea, 500) X(XiChe1, 501) \
    X(XiChe2, 502) X(XiChe3, 503) X(XiChe4, 504) X(XiChe5, 505) X(XiChe6, 506) X(XiChe7, 507) \
    X(XiChe8, 508) X(XiChe9, 509) X(XiChe10, 510) X(XiChe11, 511) X(XiChe12, 512) X(XiChe13, 513) \
    X(XiChe14, 514) X(XiChe15, 515) X(GuKe1, 550) X(GuKe2, 551) X(GuKe3, 552) X(GuKe4, 553) \
    X(GuKe5, 554) X(GuKe6, 555) X(GuKe7, 556) X(GuKe8, 557) X(GuKe9, 558) X(GuKe10, 559) \
    X(GuKe11, 560) X(GuKe12, 561) X(GuKe13, 562) X(GuKe14, 563) X(GuKe15, 564) X(GuKe16, 565) \
    X(GuKe17, 566) X(GuKe18, 567) X(GuKe19, 568) X(GuKe20, 569) X(GuKe21, 570) X(GuKe22, 571) \
    X(GuKe23, 572) X(GuKe24, 573) X(GuKe25, 574) X(GuKe26, 575) X(TuHao1, 591) X(TuHao2, 592) \
    X(TuHao3, 593) X(TuHao4, 594) X(TuHao5, 595) X(TuHao6, 596) X(Vip1, 601) X(Vip2, 602) \
    X(Vip3, 603) X(Vip4, 604) X(Vip5, 605) X(Vip6, 606) X(Vip7, 607) X(Vip8, 608) \
    X(TuanGouCar1, 621) X(TuanGouCar2, 622) X(TuanGouCar3, 623) X(TuanGouCar4, 624) \
    X(TuanGouCar5, 625) X(TuanGouCar6, 626) X(TuanGouCar7, 627) X(TuanGouCar8, 628) \
    X(TuanGouCar9, 629) X(TuanGouCar10, 630) X(TuanGouMan1, 631) X(TuanGouMan2, 632) \
    X(TuanGouMan3, 633) X(TuanGouMan4, 634) X(TuanGouMan5, 635) X(ChangZhang1, 651) \
    X(ChangZhang2, 652) X(ChangZhang3, 653) X(ChangZhang4, 654) X(ChangZhang5, 655) \
    X(ChangZhang6, 656) X(ChangZhang7, 657) X(ChangZhang8, 658) X(ChangZhang9, 659) \
    X(ChangZhang10, 660) X(ChangZhang11, 661) X(ChangZhang12, 662) X(ChangZhang13, 663) \
    X(ChangZhang14, 664) X(ChangZhang15, 665) X(GuoLuChe1, 700) X(GuoLuChe2, 701) X(GuoLuChe3, 702) \
    X(GuoLuChe4, 703) X(GuoLuChe5, 704) X(GuoLuChe6, 705) X(GuoLuChe7, 706) X(GuoLuChe8, 707) \
    X(GuoLuChe9, 708) X(zhongzhuandian, 895) X(zhongzhuandian0_2, 896) X(zhongzhuandian0_3, 897) \
    X(zhongzhuandian0_4, 898) X(zhongzhuandian0_5, 899) X(zhongzhuandian0_6, 900) \
    X(zhongzhuandian0_7, 901) X(zhongzhuandian0_8, 902) X(zhongzhuandian0_9, 903) \
    X(zhongzhuandian0_1, 904) X(Guide_WaitBeforeEnter, 1001) X(Guide_EnterBar1, 1002) \
    X(Guide_QianTai, 1003) X(Guide_XuanZeWuChi, 1004) X(Guide_WuChi, 1005) X(Guide_BarTai, 1006) \
    X(Guide_ChuMen, 1007) X(Guide_SaXingXing, 1008) X(Guide_RobotStand, 1009) \
    X(Guide_RobotWork, 1010) X(Guide_LaJi, 1011) X(Guide_RobotDestroy, 1012)

namespace VoWork {

// SG_ENUM_MEMBER turns each entry into an enumerator. Because the underlying type is fixed as int,
// a stored number without a name, such as 22, can still be converted to this type, so code that
// reads one must be ready for a value that matches no entry. A value-initialized TargetEnum is
// None, which has the number 0.
enum class TargetEnum : int { SG_TARGET_ENUM_LIST(SG_ENUM_MEMBER) };

}  // namespace VoWork

// Stands outside the namespace, hence the qualified enum name. It receives the list macro itself,
// not its expansion, so SG_TARGET_ENUM_LIST must stay defined up to here.
SG_ENUM_TRAITS(VoWork::TargetEnum, SG_TARGET_ENUM_LIST, false);
