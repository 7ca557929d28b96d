/*
 * Holds each enum as one list of names and numbers, which is expanded once into the enumerators
 * and handed a second time to the enum's traits, so the two cannot drift apart. The numbers are
 * written out because stored files refer to them: a new entry takes an unused number, and an
 * existing one keeps its own even when its neighbours go.
 */
#pragma once
// The kinds of the scene's effects, signs and props, as scene and template files
// store them (by value). The names of EffectEnum and AIEquipPrefabEnum are pool
// names and template names as well, so they stand here letter for letter.
#include "core/EnumCache.h"
#include "engine/util/OrderedMap.h"
#include "ui/TouchableSignEnum.h"

// Runs from 0 to 22 without a gap and has no None, so a field left at zero means CircleProgress.
#define SG_EFFECT_ENUM_LIST(X)                                                                                    \
    X(CircleProgress, 0) X(MoneyText, 1) X(MoneyBlast, 2) X(AngryNormal, 3) X(InstanceProgress, 4) X(FaceSmile, 5)  \
    X(FaceCool, 6) X(FacePoop, 7) X(FaceDrool, 8) X(PropertyAlcohol, 9) X(PropertyMood, 10) X(Dialog, 11)          \
    X(TouchableSign, 12) X(TouchableCircleProgress, 13) X(DialogOutBuilding, 14) X(GuideTouchableSign, 15)          \
    X(TouchableTroubleProgress, 16) X(WorkerCircleProgress, 17) X(CarFllowPrice, 18) X(ExpText, 19)                \
    X(ScoreText, 20) X(MoneyTextAdd, 21) X(MoneyTextSubtract, 22)
// The pooled effect kinds.
enum class EffectEnum : int { SG_EFFECT_ENUM_LIST(SG_ENUM_MEMBER) };
SG_ENUM_TRAITS(EffectEnum, SG_EFFECT_ENUM_LIST, false);

// The keys of EmojiSpriteManager's table; 1 to 3, 9 and 10 are unused. Smile to Drool have the
// same numbers (5 to 8) as their Face kinds in EffectEnum, but Angry is 4 here and AngryNormal is
// 3 there, so a cast between the two enums is no conversion.
#define SG_EMOJI_LIST(X)                                                                                           \
    X(None, 0) X(Angry, 4) X(Smile, 5) X(Cool, 6) X(Poop, 7) X(Drool, 8) X(RectKuLe, 11) X(RectDeSe, 12)              \
    X(RectXianQi, 13) X(RectGaXiao, 14) X(RectKaiXin, 15) X(RectJingTan, 16) X(RectXiangTu, 17) X(RectDuZiTeng, 18)  \
    X(RectShuTan, 19) X(RectTianGou, 20) X(RectHuaChi, 21) X(RectGaoXing, 22) X(RectShengQi, 23) X(RectJuSang, 24)   \
    X(RectNuLi, 25)
enum class ActionEffectEmojiEnum : int { SG_EMOJI_LIST(SG_ENUM_MEMBER) };
SG_ENUM_TRAITS(ActionEffectEmojiEnum, SG_EMOJI_LIST, false);

// The keys of SignDialogManager's table. From 4 on the kinds come in pairs, the High one even and
// its Low one the next number, as CzDuShenHigh 8 and CzDuShenLow 9; CustomerScoreHigh has no Low
// partner.
#define SG_DIALOG_ENUM_LIST(X)                                                                                       \
    X(None, 0) X(CustomerBuy, 1) X(CustomerNoBuy, 2) X(CustomerScoreHigh, 3) X(WorkerScoreHigh, 4)                    \
    X(WorkerScoreLow, 5) X(CzNormalHigh, 6) X(CzNormalLow, 7) X(CzDuShenHigh, 8) X(CzDuShenLow, 9) X(CzHouGeHigh, 10) \
    X(CzHouGeLow, 11) X(CzQingTianZhuHigh, 12) X(CzQingTianZhuLow, 13)
// The kinds of speech-bubble remark.
enum class DialogEnum : int { SG_DIALOG_ENUM_LIST(SG_ENUM_MEMBER) };
SG_ENUM_TRAITS(DialogEnum, SG_DIALOG_ENUM_LIST, false);

// There is no None here: zero is CheckCar, a real icon.
#define SG_EFFECT_WORKER_TYPE_LIST(X) X(CheckCar, 0) X(WashCar, 1) X(SellCar, 2)
// The icon of a worker's ring.
enum class EffectWorkerType : int { SG_EFFECT_WORKER_TYPE_LIST(SG_ENUM_MEMBER) };
SG_ENUM_TRAITS(EffectWorkerType, SG_EFFECT_WORKER_TYPE_LIST, false);

#define SG_SCENE_ITEM_SIGN_LIST(X) X(None, 0) X(Unlock, 1) X(LvUp, 2)
enum class SceneItemSignEnum : int { SG_SCENE_ITEM_SIGN_LIST(SG_ENUM_MEMBER) };
SG_ENUM_TRAITS(SceneItemSignEnum, SG_SCENE_ITEM_SIGN_LIST, false);

namespace VoWork {

// The number also picks the icon: GetCarTroubleSprite reads entry number - 1, so WashCar (13)
// takes entry 12 and None has no icon. Renumbering a trouble would mean reordering carSignSprites
// as well.
#define SG_CAR_REPAIR_LIST(X)                                                                                       \
    X(None, 0) X(DaQi, 1) X(CarWindowRepair, 2) X(BanJin, 3) X(CarPaintRepair, 4) X(TireRepair, 5)                     \
    X(UnderPanRepair, 6) X(OilLeak, 7) X(WheelAlignment, 8) X(ChangeOfEngine, 9) X(ElectricalMaintenance, 10)          \
    X(ApplyOil, 11) X(FrontMaintenance, 12) X(WashCar, 13) X(CleanCar, 14)
// A car's troubles.
enum class CarRepairEnum : int { SG_CAR_REPAIR_LIST(SG_ENUM_MEMBER) };

// Levels of one tool in one hand have consecutive numbers: Hand_L_BJ_01 is 17, so level 3 is 19.
// There is no fixed step between the hands, though: CQ goes from 1 left to 5 right, DPWX from 37
// to 59, and PM has its right hand first, 29 against 53. The numbers 13 to 16, 21 to 24, 57, 58
// and 69 to 100 are unused.
#define SG_AI_EQUIP_PREFAB_LIST(X)                                                                                   \
    X(None, 0) X(Hand_L_CQ_01, 1) X(Hand_L_CQ_02, 2) X(Hand_L_CQ_03, 3) X(Hand_L_CQ_04, 4) X(Hand_R_CQ_01, 5)          \
    X(Hand_R_CQ_02, 6) X(Hand_R_CQ_03, 7) X(Hand_R_CQ_04, 8) X(Hand_L_PQ_01, 9) X(Hand_L_PQ_02, 10)                  \
    X(Hand_L_PQ_03, 11) X(Hand_L_PQ_04, 12) X(Hand_L_BJ_01, 17) X(Hand_L_BJ_02, 18) X(Hand_L_BJ_03, 19)               \
    X(Hand_L_BJ_04, 20) X(Hand_L_YKQ_01, 25) X(Hand_L_YKQ_02, 26) X(Hand_L_YKQ_03, 27) X(Hand_L_YKQ_04, 28)          \
    X(Hand_R_PM_01, 29) X(Hand_R_PM_02, 30) X(Hand_R_PM_03, 31) X(Hand_R_PM_04, 32) X(Hand_L_Oil_01, 33)              \
    X(Hand_L_Oil_02, 34) X(Hand_L_Oil_03, 35) X(Hand_L_Oil_04, 36) X(Hand_L_DPWX_01, 37) X(Hand_L_DPWX_02, 38)        \
    X(Hand_L_DPWX_03, 39) X(Hand_L_DPWX_04, 40) X(Hand_L_LunTai_01, 41) X(Hand_L_LunTai_02, 42)                       \
    X(Hand_L_LunTai_03, 43) X(Hand_L_LunTai_04, 44) X(Hand_L_DLJX_01, 45) X(Hand_L_DLJX_02, 46)                       \
    X(Hand_L_DLJX_03, 47) X(Hand_L_DLJX_04, 48) X(Hand_R_DLJX_01, 49) X(Hand_R_DLJX_02, 50) X(Hand_R_DLJX_03, 51)     \
    X(Hand_R_DLJX_04, 52) X(Hand_L_PM_01, 53) X(Hand_L_PM_02, 54) X(Hand_L_PM_03, 55) X(Hand_L_PM_04, 56)             \
    X(Hand_R_DPWX_01, 59) X(Hand_R_DPWX_02, 60) X(Hand_R_DPWX_03, 61) X(Hand_R_DPWX_04, 62) X(Hand_L_PB_01, 63)       \
    X(Hand_L_PB_02, 64) X(Hand_L_PB_03, 65) X(Hand_L_PB_04, 66) X(Hand_L_Superme_01, 67) X(Hand_R_Superme_01, 68)     \
    X(Hand_R_Dollr_01, 101)
// The tool props carried in a hand; the two-digit ending is the item level.
enum class AIEquipPrefabEnum : int { SG_AI_EQUIP_PREFAB_LIST(SG_ENUM_MEMBER) };

}  // namespace VoWork

SG_ENUM_TRAITS(VoWork::CarRepairEnum, SG_CAR_REPAIR_LIST, false);
SG_ENUM_TRAITS(VoWork::AIEquipPrefabEnum, SG_AI_EQUIP_PREFAB_LIST, false);

// A car's troubles and their states (0 open, below 0 failed, above 0 repaired:
// the score), in the order the car keeps them.
using CarTroubleMap = engine::OrderedMap<VoWork::CarRepairEnum, int>;
