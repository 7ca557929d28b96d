/*
 * Turns lists of fields and values into plain structs and enumerations whose layout in the file
 * follows from the lists themselves. ROWPAK_ROW expands a list twice, once into members and once
 * into the table returned by Fields(). DeserializeRow compares each record's tag with that table,
 * and RowFields writes the same tags in the same order. A tag combines type code and index, so
 * changing either one cuts a member off from records already written, while a member's name is not
 * stored in the row. A member without a record keeps its default: zero, false or empty. The
 * enumerations come first because the rows name them as field types.
 */
#pragma once
// The row classes of the configuration tables and the enumerations their fields
// use. Each row is declared once as X(index, name, type), each enumeration as
// X(name, value); those lists drive the reader, the writer, the dump, the checks
// and the schema the content generator reads. Rows are created by the reader,
// owned by the Table and never changed after loading.
#include <string>
#include <vector>

#include "data/config/RowPak.h"

namespace RowPakSpace {

// The number, not the name, is stored as a 32-bit value under type code 10, so renumbering an
// entry changes the meaning of existing files. Reading does no range check: a stored 19 loads as
// an ActionStepType that matches no entry, and code that switches on the type can meet it.
#define ROWPAK_ENUM_ActionStepType(X)                                                           \
    X(None, 0) X(PersonMove, 1) X(PutOnEquip, 2) X(PutDownEquip, 3)                             \
    X(PlayPersonAnimation, 4) X(PlayCarAnimation, 5) X(PlaySceneAnimation, 6)                   \
    X(ClosePersonAnimation, 7) X(CloseCarAnimation, 8) X(CloseSceneAnimation, 9)                \
    X(WaitTime, 10) X(RepairCarEffect, 11) X(ChangeCarPosition, 12) X(ResetCarPosition, 13)     \
    X(ShowEquipEffect, 14) X(HideEquipEffect, 15) X(ShowCarEffect, 16) X(HideCarEffect, 17)     \
    X(PlayCarSpecialAnimation, 18)
// Expands the list into enumerators such as PersonMove = 1 and into name pairs such as
// {"PersonMove", 1}. It also specializes RowEnum, so it has to stay inside this namespace.
ROWPAK_ENUM(ActionStepType, ROWPAK_ENUM_ActionStepType);

// Each enumeration here has an entry for 0, because a field whose record is absent is
// value-initialized to 0; for this one that reads as None.
#define ROWPAK_ENUM_FunctionalAreaEnum(X)                                                       \
    X(None, 0) X(AD, 1) X(CheckArea, 2) X(RepairArea1, 3) X(RepairArea2, 4)                     \
    X(RepairArea3, 5) X(WashArea, 6) X(SellArea, 7)
ROWPAK_ENUM(FunctionalAreaEnum, ROWPAK_ENUM_FunctionalAreaEnum);

// The entry names are turned into strings for kValues exactly as spelled, so renaming one also
// changes what the tools see.
#define ROWPAK_ENUM_BuildTypeEnum(X)                                                            \
    X(None, 0) X(ShouChe, 1) X(XiuChe, 2) X(XiChe, 3) X(XiaoShow, 4)
ROWPAK_ENUM(BuildTypeEnum, ROWPAK_ENUM_BuildTypeEnum);

// kValues keeps list order. An entry's position equals its value here because the numbers run from
// 0 to 10 without a gap; the macro itself does not enforce that.
#define ROWPAK_ENUM_GoodsTypeEnum(X)                                                            \
    X(None, 0) X(Staff, 1) X(XiuLi, 2) X(TimeTool, 3) X(StaffMoneyTool, 4) X(PerfectTool, 5)    \
    X(CheWei, 6) X(ClearCar1, 7) X(ClearCar2, 8) X(Qiantai, 9) X(Extra, 10)
ROWPAK_ENUM(GoodsTypeEnum, ROWPAK_ENUM_GoodsTypeEnum);

#define ROWPAK_ENUM_BehaviorEnum(X) X(None, 0) X(Add, 1) X(Remove, 2) X(Replace, 3)
ROWPAK_ENUM(BehaviorEnum, ROWPAK_ENUM_BehaviorEnum);

// Takes 4 bytes under code 10, unlike a bool with 1 byte under code 9. Turning such a field into
// bool would change its tag, and existing records would be skipped. Nor is the value normalized: a
// stored 2 equals neither NO nor YES.
#define ROWPAK_ENUM_VoGuidYesNoEnum(X) X(NO, 0) X(YES, 1)
ROWPAK_ENUM(VoGuidYesNoEnum, ROWPAK_ENUM_VoGuidYesNoEnum);

#define ROWPAK_ENUM_VoGuidDialogCompleteStateEnum(X) X(None, 0) X(Hide, 1) X(Show, 2)
ROWPAK_ENUM(VoGuidDialogCompleteStateEnum, ROWPAK_ENUM_VoGuidDialogCompleteStateEnum);

#define ROWPAK_ENUM_VoGuidNextDialogCondition(X) X(None, 0) X(Auto, 1) X(Click, 2) X(Event, 3)
ROWPAK_ENUM(VoGuidNextDialogCondition, ROWPAK_ENUM_VoGuidNextDialogCondition);

// These are plain numbers, not bit flags: LeftUp is 5, while Left | Up would be 3 | 1 = 3, which
// is Left again. Compare whole values.
#define ROWPAK_ENUM_VoGuidDirection(X)                                                          \
    X(None, 0) X(Up, 1) X(Down, 2) X(Left, 3) X(Right, 4) X(LeftUp, 5) X(RightUp, 6)            \
    X(LeftDown, 7) X(RightDown, 8)
ROWPAK_ENUM(VoGuidDirection, ROWPAK_ENUM_VoGuidDirection);

#define ROWPAK_ENUM_VoGuidPauseResume(X) X(None, 0) X(Pause, 1) X(Resume, 2)
ROWPAK_ENUM(VoGuidPauseResume, ROWPAK_ENUM_VoGuidPauseResume);

// The number is stored in VoGuidStageData next to TriggerValue, and loading does not check one
// against the other.
#define ROWPAK_ENUM_VoGuidTriggerCondition(X)                                                   \
    X(None, 0) X(Scene, 1) X(Money, 2) X(Star, 3) X(Robot, 4) X(FreeMan, 5) X(Time, 6)          \
    X(Message, 7)
ROWPAK_ENUM(VoGuidTriggerCondition, ROWPAK_ENUM_VoGuidTriggerCondition);

#define ROWPAK_ENUM_VoGuideMascotPose(X)                                                        \
    X(None, 0) X(weixiao, 1) X(jiayou, 2) X(kunao, 3) X(paishou, 4) X(zan, 5)
ROWPAK_ENUM(VoGuideMascotPose, ROWPAK_ENUM_VoGuideMascotPose);

#define ROWPAK_ENUM_AwardTypeEnum(X)                                                            \
    X(None, 0) X(Cash, 1) X(Diamond, 2) X(Box, 3) X(BuffIncome, 4) X(BuffCD, 5)                 \
    X(BuffCD2, 6) X(QifenBtn, 7)
ROWPAK_ENUM(AwardTypeEnum, ROWPAK_ENUM_AwardTypeEnum);

using IntList = std::vector<int>;
using FloatList = std::vector<float>;
using BoolList = std::vector<bool>;

// A list field is written as one record per element, with 100 added to the element's code.
// AnimationID is 102 at index 6, tag 0x00660006, so the list {7, 9} becomes two 8-byte records.
// For the single fields an absent record and a stored zero look the same after loading, so 0 in
// Target or CarTroubleIndex does not prove that the file held a value.
#define ROWPAK_ActionStepData(X)                                                              \
    X(0, ID, int) X(1, StepType, ActionStepType) X(2, Target, int) X(3, IsCarPoint, bool)       \
    X(4, TargetEquip, int) X(5, EquipName, std::string) X(6, AnimationID, IntList)              \
    X(7, AniTriggerName, std::string) X(8, AnimationName, std::string)                          \
    X(9, CarEffectPath, std::string) X(10, CarTroubleIndex, int) X(11, Time, float)
// The static_assert in this macro demands indexes that count from 0 in list order. Appending a
// field as 12 leaves the existing tags alone, and a reader without it skips the record. Inserting
// one in the middle renumbers the later fields and so changes their tags.
ROWPAK_ROW(ActionStepData, ROWPAK_ActionStepData);

// A string record is tag, byte length and bytes. With AudioName "abc" the row is 8 + 11 = 19
// bytes, and 19 is what its size word holds.
#define ROWPAK_AudioConfigData(X) X(0, ID, int) X(1, AudioName, std::string)
ROWPAK_ROW(AudioConfigData, ROWPAK_AudioConfigData);

// Three int records of 8 bytes each, so the writer gives every row the size word 24.
#define ROWPAK_BargainConfigData(X) X(0, ID, int) X(1, strID, int) X(2, wordType, int)
ROWPAK_ROW(BargainConfigData, ROWPAK_BargainConfigData);

// propertyArr contributes as many records as it has elements, so the fields after it have no fixed
// offset. Records are found by tag, never by position in the row.
#define ROWPAK_BuildConfigData(X)                                                             \
    X(0, ID, int) X(1, level, int) X(2, Path, std::string) X(3, titleID, int) X(4, desID, int)  \
    X(5, picName, std::string) X(6, propertyArr, IntList) X(7, lastNeedBuildDoneBuildingID, int) \
    X(8, costMoney, int) X(9, unlockID, int) X(10, unlockType, int)
ROWPAK_ROW(BuildConfigData, ROWPAK_BuildConfigData);

// Each list is filled on its own and loading compares no lengths. Code that pairs UnLockItemID
// with UnLockItemLevel by position has to check both sizes.
#define ROWPAK_CarConfigData(X)                                                               \
    X(0, ID, int) X(1, carLevel, int) X(2, choseOdd, int) X(3, state, int)                      \
    X(4, carType, std::string) X(5, costExArr, IntList) X(6, nameid, int) X(7, desid, int)      \
    X(8, desBuffId, int) X(9, carMergeModelName, std::string) X(10, AIName, std::string)        \
    X(11, BaseScore, IntList) X(12, RepairScore, IntList) X(13, WashScore, IntList)             \
    X(14, carScoreShangxian, IntList) X(15, propertyAddArr, IntList) X(16, UnLockItemID, IntList) \
    X(17, UnLockItemLevel, IntList) X(18, UpgradePrice, IntList)
ROWPAK_ROW(CarConfigData, ROWPAK_CarConfigData);

// No element count is stored for OddsArr or TimesArr. An empty list writes no record at all and
// reads back empty.
#define ROWPAK_CardBoxConfigData(X)                                                           \
    X(0, ID, int) X(1, NameID, int) X(2, BoxType, std::string) X(3, CostCount, int)             \
    X(4, cardAllCount, int) X(5, PTCount, int) X(6, ZJCount, int) X(7, GJCount, int)            \
    X(8, OddsArr, IntList) X(9, boxPic, std::string) X(10, TimesArr, IntList)
ROWPAK_ROW(CardBoxConfigData, ROWPAK_CardBoxConfigData);

// dropOdds is a float and mergeSuccessOdds an int, with tags 0x00070006 and 0x00020007. The codes
// differ although both values take 4 bytes, so the two types are not interchangeable in the file.
#define ROWPAK_CardConfigData(X)                                                              \
    X(0, ID, int) X(1, PathName, std::string) X(2, NameID, int) X(3, DesID, int)                \
    X(4, pingzhi, int) X(5, dropFromObj, int) X(6, dropOdds, float) X(7, mergeSuccessOdds, int) \
    X(8, cardType, int) X(9, expForTuJian, int) X(10, failReturnCoin, float) X(11, choesenOdds, int)
ROWPAK_ROW(CardConfigData, ROWPAK_CardConfigData);

// Elements are appended in file order and duplicates stay, so the sequence in StepActionList
// survives a write and a read unchanged.
#define ROWPAK_EventActionData(X)                                                             \
    X(0, ID, int) X(1, StepActionList, IntList) X(2, ItemID, int) X(3, ItemIndexID, int)        \
    X(4, ItemIdList, IntList)
ROWPAK_ROW(EventActionData, ROWPAK_EventActionData);

// The four tags, 0x00020000 to 0x00020003, are the same as in HalfUIConfigData and
// MasterConfigData. A row's bytes therefore do not tell these tables apart; the name in the table
// block does.
#define ROWPAK_GarageConfigData(X) X(0, ID, int) X(1, lv, int) X(2, CostBuy, int) X(3, Capacity, int)
ROWPAK_ROW(GarageConfigData, ROWPAK_GarageConfigData);

#define ROWPAK_HalfUIConfigData(X) X(0, ID, int) X(1, idSort, int) X(2, roomID, int) X(3, wupinID, int)
ROWPAK_ROW(HalfUIConfigData, ROWPAK_HalfUIConfigData);

#define ROWPAK_LoginConfigData(X)                                                             \
    X(0, ID, int) X(1, bonusType, int) X(2, whatDay, int) X(3, bonusNum, int) X(4, desID1, int) \
    X(5, desID2, int)
ROWPAK_ROW(LoginConfigData, ROWPAK_LoginConfigData);

#define ROWPAK_MasterConfigData(X) X(0, ID, int) X(1, lv, int) X(2, expNeed, int) X(3, costExp, int)
ROWPAK_ROW(MasterConfigData, ROWPAK_MasterConfigData);

// Text is copied byte for byte, with no conversion or check of its encoding. An empty translation
// still costs 8 bytes, a tag and a length of 0.
#define ROWPAK_MultiLanguage(X)                                                               \
    X(0, ID, int) X(1, chineseLan, std::string) X(2, engLan, std::string)                       \
    X(3, chineseFanTiLan, std::string) X(4, koreanLan, std::string) X(5, japaneseLan, std::string)
ROWPAK_ROW(MultiLanguage, ROWPAK_MultiLanguage);

// time travels as the raw bits of a float, so it reads back exactly as written.
#define ROWPAK_OnLineRewardConfigData(X)                                                      \
    X(0, ID, int) X(1, rewardType, int) X(2, count, int) X(3, time, float)                      \
    X(4, iconName, std::string) X(5, rewardName, std::string) X(6, min, int) X(7, nameText, int) \
    X(8, titleText, int)
ROWPAK_ROW(OnLineRewardConfigData, ROWPAK_OnLineRewardConfigData);

// btnstayTime and cDTimeForShow are ints, unlike the float time in OnLineRewardConfigData, so they
// cannot carry fractions.
#define ROWPAK_PopADConfigData(X)                                                             \
    X(0, ID, int) X(1, btnPicName, std::string) X(2, btnstayTime, int) X(3, bonusType, int)     \
    X(4, bonusNum, int) X(5, cDTimeForShow, int) X(6, titleID, int) X(7, desID, int)            \
    X(8, iconPicName, std::string) X(9, bonusTypePicName, std::string)
ROWPAK_ROW(PopADConfigData, ROWPAK_PopADConfigData);

// The class name, exactly as spelled, becomes kTableName, which TableBlock writes when no name is
// passed. Renaming the class renames that block.
#define ROWPAK_PostSeverData(X) X(0, ID, int) X(1, gameID, int) X(2, postServerID, int)
ROWPAK_ROW(PostSeverData, ROWPAK_PostSeverData);

// Without a Behavior record the row loads as BehaviorEnum::None.
#define ROWPAK_PrefabLevelData(X)                                                             \
    X(0, ID, int) X(1, AssetPath, std::string) X(2, Level, int) X(3, ParentName, std::string)   \
    X(4, Behavior, BehaviorEnum)
ROWPAK_ROW(PrefabLevelData, ROWPAK_PrefabLevelData);

// Indexes are local to a row class: pingzhi is 2 here and 4 in CardConfigData.
#define ROWPAK_RankAndDropPartConfigData(X) X(0, ID, int) X(1, rankScore, int) X(2, pingzhi, int)
ROWPAK_ROW(RankAndDropPartConfigData, ROWPAK_RankAndDropPartConfigData);

// A bool takes 1 byte after its tag, so isWorkerTab and each element of iconIsLockList are 5-byte
// records, against 8 for an element of iconList. The two lists grow independently, so matching
// positions depend on the data alone.
#define ROWPAK_RoomConfigData(X)                                                              \
    X(0, ID, int) X(1, level, int) X(2, Path, std::string) X(3, picName, std::string)           \
    X(4, titleID, int) X(5, desID, int) X(6, sortNum, int) X(7, costBuy, int)                   \
    X(8, isWorkerTab, bool) X(9, roomBuildPicName, std::string) X(10, lastNeedBuildRoomID, int) \
    X(11, FunctionalAreaType, FunctionalAreaEnum) X(12, unlockID, int) X(13, conNotBuyID, int)  \
    X(14, buildType, BuildTypeEnum) X(15, unlockType, int) X(16, propertyArr, IntList)          \
    X(17, iconList, IntList) X(18, iconIsLockList, BoolList)
ROWPAK_ROW(RoomConfigData, ROWPAK_RoomConfigData);

#define ROWPAK_SkillTFConfigData(X) X(0, ID, int) X(1, skillType, int) X(2, skillVal, float)
ROWPAK_ROW(SkillTFConfigData, ROWPAK_SkillTFConfigData);

// ID and taskID are separate records, at indexes 0 and 6, and loading does not require them to
// agree.
#define ROWPAK_TaskConfigData(X)                                                              \
    X(0, ID, int) X(1, openPanelIDPosArr, IntList) X(2, roomJumpIDPosArr, IntList)              \
    X(3, taskDesRef, std::string) X(4, taskFenLie1, std::string) X(5, taskFenLie2, std::string) \
    X(6, taskID, int) X(7, taskNeedNum, int) X(8, bonusNum, int) X(9, bonusType, int)           \
    X(10, sortNum, int) X(11, desCheckIDArr, IntList) X(12, teskDesID, int)
ROWPAK_ROW(TaskConfigData, ROWPAK_TaskConfigData);

// skillValueArr holds floats, code 107, and skillArr ints, code 102. Both use 4-byte elements, and
// the tag alone decides how the bits are read.
#define ROWPAK_TianFuConfigData(X)                                                            \
    X(0, ID, int) X(1, iconName, std::string) X(2, isFenLei, bool) X(3, IsLast, bool)           \
    X(4, NameID, int) X(5, desIDArr, IntList) X(6, disable, int) X(7, unlockArr, IntList)       \
    X(8, costNum, int) X(9, state, int) X(10, skillValueArr, FloatList) X(11, tianfuCengJi, int) \
    X(12, skillArr, IntList)
ROWPAK_ROW(TianFuConfigData, ROWPAK_TianFuConfigData);

// All enumeration fields share code 10, so swapping one enumeration type for another leaves the
// tag unchanged. Old files would then load without an error, with their numbers taken under the
// new type's meaning.
#define ROWPAK_VoGuidData(X)                                                                  \
    X(0, ID, int) X(1, NextID, int) X(2, IsRecord, VoGuidYesNoEnum) X(3, DialogContentID, int)  \
    X(4, DialogCompleteState, VoGuidDialogCompleteStateEnum)                                    \
    X(5, NextDialogCondition, VoGuidNextDialogCondition) X(6, InvokeAIPool, std::string)        \
    X(7, FollowTarget, std::string) X(8, PauseResumeAI, VoGuidPauseResume)                      \
    X(9, SceneTarget, std::string) X(10, UITarget, std::string)                                 \
    X(11, UIHandDirection, VoGuidDirection) X(12, WaitUIAnimation, VoGuidYesNoEnum)             \
    X(13, DoseTriggerUI, VoGuidYesNoEnum) X(14, MascotPose, VoGuideMascotPose)
ROWPAK_ROW(VoGuidData, ROWPAK_VoGuidData);

// Index 0 is StartStep, and this is the one row class here without an ID member, so generic code
// over all rows cannot rely on row.ID.
#define ROWPAK_VoGuidStageData(X)                                                             \
    X(0, StartStep, int) X(1, EndStep, int) X(2, SceneID, int)                                  \
    X(3, TriggerCondition, VoGuidTriggerCondition) X(4, TriggerValue, float)
ROWPAK_ROW(VoGuidStageData, ROWPAK_VoGuidStageData);

// maxlv comes before minlv, which matters to code that fills the struct by position. All 13 fields
// take 4 bytes, so a written row is 13 * 8 = 104 bytes after its size word.
#define ROWPAK_WuPinGetCostConfigData(X)                                                      \
    X(0, ID, int) X(1, wupinID, int) X(2, maxlv, int) X(3, minlv, int) X(4, costbase, float)    \
    X(5, costadd, float) X(6, getbase1, float) X(7, getadd1, float) X(8, getbase2, float)       \
    X(9, getadd2, float) X(10, getbase3, float) X(11, getadd3, float) X(12, timebase, float)
ROWPAK_ROW(WuPinGetCostConfigData, ROWPAK_WuPinGetCostConfigData);

// CostBuy is a list of floats and Buy a single float, with tags 0x006B000A and 0x00070022. The
// value lists and their ID lists are separate fields as well, so equal lengths are up to the data.
// A new field goes at the end as index 36.
#define ROWPAK_WupinConfigData(X)                                                             \
    X(0, ID, int) X(1, level, int) X(2, iconName, std::string) X(3, titleID, int)               \
    X(4, desID, int) X(5, HaveTime, bool) X(6, HaveCoin, bool) X(7, HavePower, bool)            \
    X(8, HaveRLL, bool) X(9, MaxLevel, int) X(10, CostBuy, FloatList)                           \
    X(11, coinPDeactiveList, FloatList) X(12, coinPDeactiveIDList, IntList)                     \
    X(13, coinPActiveList, FloatList) X(14, coinPActiveIDList, IntList) X(15, powerPList, IntList) \
    X(16, powerPIDList, IntList) X(17, timePsList, FloatList) X(18, timePIDList, IntList)        \
    X(19, motionPList, FloatList) X(20, motionPIDList, IntList) X(21, jiujingPList, IntList)     \
    X(22, jiujingPIDList, IntList) X(23, rllPList, FloatList) X(24, rllPIDList, IntList)        \
    X(25, workerID, int) X(26, isAddToSaveForZero, bool) X(27, baoQianNum, int)                 \
    X(28, isWokrer, bool) X(29, sortNum, int) X(30, taskid, std::string) X(31, iconId, int)     \
    X(32, additionIdList, IntList) X(33, goodsTypeEnum, GoodsTypeEnum) X(34, Buy, float)        \
    X(35, extraGoodsList, IntList)
ROWPAK_ROW(WupinConfigData, ROWPAK_WupinConfigData);

}  // namespace RowPakSpace
