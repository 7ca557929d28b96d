#pragma once
// The row classes of the configuration tables and the enumerations their fields
// use. Each row is declared once as X(index, name, type); that list drives the
// reader, the writer, the dump and the checks. Rows are created by the reader,
// owned by the Table and never changed after loading.
#include <string>
#include <vector>

#include "data/config/RowPak.h"

namespace RowPakSpace {

enum class ActionStepType : int {
    None = 0, PersonMove = 1, PutOnEquip = 2, PutDownEquip = 3, PlayPersonAnimation = 4,
    PlayCarAnimation = 5, PlaySceneAnimation = 6, ClosePersonAnimation = 7, CloseCarAnimation = 8,
    CloseSceneAnimation = 9, WaitTime = 10, RepairCarEffect = 11, ChangeCarPosition = 12,
    ResetCarPosition = 13, ShowEquipEffect = 14, HideEquipEffect = 15, ShowCarEffect = 16,
    HideCarEffect = 17, PlayCarSpecialAnimation = 18,
};
enum class FunctionalAreaEnum : int {
    None = 0, AD = 1, CheckArea = 2, RepairArea1 = 3, RepairArea2 = 4, RepairArea3 = 5, WashArea = 6,
    SellArea = 7,
};
enum class BuildTypeEnum : int { None = 0, ShouChe = 1, XiuChe = 2, XiChe = 3, XiaoShow = 4 };
enum class GoodsTypeEnum : int {
    None = 0, Staff = 1, XiuLi = 2, TimeTool = 3, StaffMoneyTool = 4, PerfectTool = 5, CheWei = 6,
    ClearCar1 = 7, ClearCar2 = 8, Qiantai = 9, Extra = 10,
};
enum class BehaviorEnum : int { None = 0, Add = 1, Remove = 2, Replace = 3 };
enum class VoGuidYesNoEnum : int { NO = 0, YES = 1 };
enum class VoGuidDialogCompleteStateEnum : int { None = 0, Hide = 1, Show = 2 };
enum class VoGuidNextDialogCondition : int { None = 0, Auto = 1, Click = 2, Event = 3 };
enum class VoGuidDirection : int {
    None = 0, Up = 1, Down = 2, Left = 3, Right = 4, LeftUp = 5, RightUp = 6, LeftDown = 7, RightDown = 8,
};
enum class VoGuidPauseResume : int { None = 0, Pause = 1, Resume = 2 };
enum class VoGuidTriggerCondition : int {
    None = 0, Scene = 1, Money = 2, Star = 3, Robot = 4, FreeMan = 5, Time = 6, Message = 7,
};
enum class VoGuideMascotPose : int { None = 0, weixiao = 1, jiayou = 2, kunao = 3, paishou = 4, zan = 5 };
enum class AwardTypeEnum : int {
    None = 0, Cash = 1, Diamond = 2, Box = 3, BuffIncome = 4, BuffCD = 5, BuffCD2 = 6, QifenBtn = 7,
};

using IntList = std::vector<int>;
using FloatList = std::vector<float>;
using BoolList = std::vector<bool>;

#define ROWPAK_ActionStepData(X)                                                              \
    X(0, ID, int) X(1, StepType, ActionStepType) X(2, Target, int) X(3, IsCarPoint, bool)       \
    X(4, TargetEquip, int) X(5, EquipName, std::string) X(6, AnimationID, IntList)              \
    X(7, AniTriggerName, std::string) X(8, AnimationName, std::string)                          \
    X(9, CarEffectPath, std::string) X(10, CarTroubleIndex, int) X(11, Time, float)
ROWPAK_ROW(ActionStepData, ROWPAK_ActionStepData);

#define ROWPAK_AudioConfigData(X) X(0, ID, int) X(1, AudioName, std::string)
ROWPAK_ROW(AudioConfigData, ROWPAK_AudioConfigData);

#define ROWPAK_BargainConfigData(X) X(0, ID, int) X(1, strID, int) X(2, wordType, int)
ROWPAK_ROW(BargainConfigData, ROWPAK_BargainConfigData);

#define ROWPAK_BuildConfigData(X)                                                             \
    X(0, ID, int) X(1, level, int) X(2, Path, std::string) X(3, titleID, int) X(4, desID, int)  \
    X(5, picName, std::string) X(6, propertyArr, IntList) X(7, lastNeedBuildDoneBuildingID, int) \
    X(8, costMoney, int) X(9, unlockID, int) X(10, unlockType, int)
ROWPAK_ROW(BuildConfigData, ROWPAK_BuildConfigData);

#define ROWPAK_CarConfigData(X)                                                               \
    X(0, ID, int) X(1, carLevel, int) X(2, choseOdd, int) X(3, state, int)                      \
    X(4, carType, std::string) X(5, costExArr, IntList) X(6, nameid, int) X(7, desid, int)      \
    X(8, desBuffId, int) X(9, carMergeModelName, std::string) X(10, AIName, std::string)        \
    X(11, BaseScore, IntList) X(12, RepairScore, IntList) X(13, WashScore, IntList)             \
    X(14, carScoreShangxian, IntList) X(15, propertyAddArr, IntList) X(16, UnLockItemID, IntList) \
    X(17, UnLockItemLevel, IntList) X(18, UpgradePrice, IntList)
ROWPAK_ROW(CarConfigData, ROWPAK_CarConfigData);

#define ROWPAK_CardBoxConfigData(X)                                                           \
    X(0, ID, int) X(1, NameID, int) X(2, BoxType, std::string) X(3, CostCount, int)             \
    X(4, cardAllCount, int) X(5, PTCount, int) X(6, ZJCount, int) X(7, GJCount, int)            \
    X(8, OddsArr, IntList) X(9, boxPic, std::string) X(10, TimesArr, IntList)
ROWPAK_ROW(CardBoxConfigData, ROWPAK_CardBoxConfigData);

#define ROWPAK_CardConfigData(X)                                                              \
    X(0, ID, int) X(1, PathName, std::string) X(2, NameID, int) X(3, DesID, int)                \
    X(4, pingzhi, int) X(5, dropFromObj, int) X(6, dropOdds, float) X(7, mergeSuccessOdds, int) \
    X(8, cardType, int) X(9, expForTuJian, int) X(10, failReturnCoin, float) X(11, choesenOdds, int)
ROWPAK_ROW(CardConfigData, ROWPAK_CardConfigData);

#define ROWPAK_EventActionData(X)                                                             \
    X(0, ID, int) X(1, StepActionList, IntList) X(2, ItemID, int) X(3, ItemIndexID, int)        \
    X(4, ItemIdList, IntList)
ROWPAK_ROW(EventActionData, ROWPAK_EventActionData);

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

#define ROWPAK_MultiLanguage(X)                                                               \
    X(0, ID, int) X(1, chineseLan, std::string) X(2, engLan, std::string)                       \
    X(3, chineseFanTiLan, std::string) X(4, koreanLan, std::string) X(5, japaneseLan, std::string)
ROWPAK_ROW(MultiLanguage, ROWPAK_MultiLanguage);

#define ROWPAK_OnLineRewardConfigData(X)                                                      \
    X(0, ID, int) X(1, rewardType, int) X(2, count, int) X(3, time, float)                      \
    X(4, iconName, std::string) X(5, rewardName, std::string) X(6, min, int) X(7, nameText, int) \
    X(8, titleText, int)
ROWPAK_ROW(OnLineRewardConfigData, ROWPAK_OnLineRewardConfigData);

#define ROWPAK_PopADConfigData(X)                                                             \
    X(0, ID, int) X(1, btnPicName, std::string) X(2, btnstayTime, int) X(3, bonusType, int)     \
    X(4, bonusNum, int) X(5, cDTimeForShow, int) X(6, titleID, int) X(7, desID, int)            \
    X(8, iconPicName, std::string) X(9, bonusTypePicName, std::string)
ROWPAK_ROW(PopADConfigData, ROWPAK_PopADConfigData);

#define ROWPAK_PostSeverData(X) X(0, ID, int) X(1, gameID, int) X(2, postServerID, int)
ROWPAK_ROW(PostSeverData, ROWPAK_PostSeverData);

#define ROWPAK_PrefabLevelData(X)                                                             \
    X(0, ID, int) X(1, AssetPath, std::string) X(2, Level, int) X(3, ParentName, std::string)   \
    X(4, Behavior, BehaviorEnum)
ROWPAK_ROW(PrefabLevelData, ROWPAK_PrefabLevelData);

#define ROWPAK_RankAndDropPartConfigData(X) X(0, ID, int) X(1, rankScore, int) X(2, pingzhi, int)
ROWPAK_ROW(RankAndDropPartConfigData, ROWPAK_RankAndDropPartConfigData);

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

#define ROWPAK_TaskConfigData(X)                                                              \
    X(0, ID, int) X(1, openPanelIDPosArr, IntList) X(2, roomJumpIDPosArr, IntList)              \
    X(3, taskDesRef, std::string) X(4, taskFenLie1, std::string) X(5, taskFenLie2, std::string) \
    X(6, taskID, int) X(7, taskNeedNum, int) X(8, bonusNum, int) X(9, bonusType, int)           \
    X(10, sortNum, int) X(11, desCheckIDArr, IntList) X(12, teskDesID, int)
ROWPAK_ROW(TaskConfigData, ROWPAK_TaskConfigData);

#define ROWPAK_TianFuConfigData(X)                                                            \
    X(0, ID, int) X(1, iconName, std::string) X(2, isFenLei, bool) X(3, IsLast, bool)           \
    X(4, NameID, int) X(5, desIDArr, IntList) X(6, disable, int) X(7, unlockArr, IntList)       \
    X(8, costNum, int) X(9, state, int) X(10, skillValueArr, FloatList) X(11, tianfuCengJi, int) \
    X(12, skillArr, IntList)
ROWPAK_ROW(TianFuConfigData, ROWPAK_TianFuConfigData);

#define ROWPAK_VoGuidData(X)                                                                  \
    X(0, ID, int) X(1, NextID, int) X(2, IsRecord, VoGuidYesNoEnum) X(3, DialogContentID, int)  \
    X(4, DialogCompleteState, VoGuidDialogCompleteStateEnum)                                    \
    X(5, NextDialogCondition, VoGuidNextDialogCondition) X(6, InvokeAIPool, std::string)        \
    X(7, FollowTarget, std::string) X(8, PauseResumeAI, VoGuidPauseResume)                      \
    X(9, SceneTarget, std::string) X(10, UITarget, std::string)                                 \
    X(11, UIHandDirection, VoGuidDirection) X(12, WaitUIAnimation, VoGuidYesNoEnum)             \
    X(13, DoseTriggerUI, VoGuidYesNoEnum) X(14, MascotPose, VoGuideMascotPose)
ROWPAK_ROW(VoGuidData, ROWPAK_VoGuidData);

#define ROWPAK_VoGuidStageData(X)                                                             \
    X(0, StartStep, int) X(1, EndStep, int) X(2, SceneID, int)                                  \
    X(3, TriggerCondition, VoGuidTriggerCondition) X(4, TriggerValue, float)
ROWPAK_ROW(VoGuidStageData, ROWPAK_VoGuidStageData);

#define ROWPAK_WuPinGetCostConfigData(X)                                                      \
    X(0, ID, int) X(1, wupinID, int) X(2, maxlv, int) X(3, minlv, int) X(4, costbase, float)    \
    X(5, costadd, float) X(6, getbase1, float) X(7, getadd1, float) X(8, getbase2, float)       \
    X(9, getadd2, float) X(10, getbase3, float) X(11, getadd3, float) X(12, timebase, float)
ROWPAK_ROW(WuPinGetCostConfigData, ROWPAK_WuPinGetCostConfigData);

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
