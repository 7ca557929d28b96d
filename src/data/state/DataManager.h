#pragma once
// The single live game-state object: the saved root record, the transient state
// that panels and the simulation share, the four views over the record, and the
// economy rules on buildings, rooms, items, cars, parts and talents.
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/VoSingletonMono.h"
#include "data/state/AIData.h"
#include "data/state/AudioData.h"
#include "data/state/CurrencyData.h"
#include "data/config/CardConfigDataMy.h"
#include "data/config/ConfigSeams.h"
#include "data/state/StateSeams.h"
#include "data/state/GuideData.h"
#include "data/state/MergeLvUpData.h"
#include "data/state/SystemData.h"
#include "engine/object/Schema.h"
#include "engine/util/OrderedMap.h"

namespace RowPakSpace {
struct CarConfigData;
struct CardConfigData;
struct CardBoxConfigData;
struct TianFuConfigData;
struct LoginConfigData;
struct OnLineRewardConfigData;
}  // namespace RowPakSpace

namespace Veltrix::Data {

enum class CurLanguageEnum { English = 0, Chinese = 1, ChieseFanTi = 2, Korean = 3, Japanese = 4 };

class DataManager : public VoWork::VoSingletonMono<DataManager> {
public:
    static constexpr std::string_view kTypeName = "Veltrix.Data.DataManager";

    // ---- record and views ----
    std::shared_ptr<SystemData> systemData;
    GuideData Guide;
    AudioData& Audio();
    CurrencyData& Currency();
    AIData& AI();

    // The save service, the analytics and the timers above are reached through
    // the seams RecordService, Analytics and TimerRegistry.

    // ---- transient state (never saved) ----
    CurLanguageEnum CurLanguage = CurLanguageEnum::English;
    long long OfflineInterval = 0;
    std::vector<std::string> uiviewNameList;
    bool canCalMinGet = true;
    bool haveStartedSpeedUp = false;
    double minGetTmp1 = 0;
    int minSaleCarNumTmp1 = 0;
    double minGetTmp2 = 0;
    int minSaleCarNumTmp2 = 0;
    std::vector<double> tmpListFotCoin;
    bool isSpeedUping = false;
    int isSpeedUpingTimerID = 0;
    bool canPlaySpeedBgMusic = false;
    bool isAddSpeed = false;
    int peiJianMarketTimerID = -999;
    int goldFingerCDID = -999;
    int onePlusCDID = -999;
    bool canuseGoldenFingerCding = false;
    bool canusePlusOneCding = false;
    bool canuseGoldenFinger = false;
    bool canusePlusOne = false;
    bool canuseGoldenEye = false;
    const RowPakSpace::CardBoxConfigData* selBoxPart = nullptr;
    bool isFromFreeItem = false;
    bool canClickFree = true;
    bool canShowMarketRedDot = false;
    int timerFreeBoxID = -999;
    bool isMarketTipPanelShowing = false;
    bool isShowCarCountMax = false;
    bool canHideTuHaoBtn = true;
    int nowUnlockCariId = -999;
    MergeLvUpData nowUsedCardConfigForMergeLvup;
    std::vector<int> mergeCardList;
    bool haveSepcialPart = false;
    float mergeFailDieDao = 0;
    int heartHaveNum = 0;
    std::vector<int> haveUsedDiaStridList;
    bool canStartCDTest = false;
    bool canStartCDTest3 = false;
    int lastLinkID = -1;

    static void Describe(engine::Schema& s);

    // ---- component life cycle ----
    void Awake() override;
    void Start() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

    // ---- record access ----
    MapData* GetMapData();
    MapData* GetMapData(int mapId);
    void SetAIMoveSpeed(int beisu);
    void MuteSoundAndMusic(bool show);
    void AddHistoryData(HistoryType historyType, int money);
    void AddPlayedTime();

    // ---- rewards ----
    // Granted rewards (3022 coins, 3021 diamonds) are credited here, from start
    // to destroy, whether a coin bar shows or not: a bar only plays the effect.
    // A coin credit is followed by 38.
    void CreditCoinReward(double amount);
    void CreditDiamondReward(int count);

    // ---- counters ----
    void CountRepairedCar(int num);
    void CountRepairedPerfectCar(int num);
    void CountSaleCar(int num);
    void CountCustomerCount(int num);
    void CountTaskRepairCarCount(int num);
    void CountTaskWashCarCount(int num);
    void CountTaskSalePcCarCount(int num);
    void CountTaskSalePkCarCount(int num);
    void CountTaskSaleSuvCarCount(int num);
    void CountTaskSaleJcCarCount(int num);
    void CountTaskSaleSpecialCarCount(int num);
    void CountTaskSalePerfectCarCount(int num);
    void AddMergeCarNum(int num);
    void AddCarSaleDisNum(int num);
    void AddTuHaoGameNum(int num);
    void AddTianFuUsedNum(int num);
    void AddCarSaleTuanGouNum(int num);
    int GetMergeCarNum();
    int GetCarSaleDisNum();
    int GetTuHaoGameNum();
    int GetTianFuUsedNum();
    int GetCarSaleTuanGouNum();

    // ---- income windows (the ticker closes them) ----
    void CalculateMinGetForTongJiPanel(int pinfen);
    void CalculateMinGetForCoinXiShu(int pinfen);
    void CalculateMinGet(int pinfen);
    bool CanStart5MinGetInterval() const { return !haveStartedSpeedUp; }
    double GetCoinByMinGet(float xishu);
    void SetResetBulletFotMinGet();
    void MinusResetBulletFotMinGet(int num);
    int GettResetBulletFotMinGet();
    void MinusOfflineTime();
    int MinusTime(int haveTime) const;
    void ResetPartMarketFreeBoxUsedNum();

    // ---- buildings, rooms, items, staff ----
    int GetBuildLevel(int buildingId);
    bool IsBuildBuildingDone(int buildingId);
    int GetRoomLevel(int roomId);
    bool IsRoomUnlocked(int roomId);
    int GetWuPinLevel(int itemId);
    bool IsBuyDone(int itemId);
    RoomIconData* GetCurrentRoomIconData(int roomId);
    RepairItemInfo* GetRepairItemInfoByID(int itemId);
    int GetRepairItemLevel(int itemId);
    std::vector<RepairItemInfo*> GetCurrentRoomItemsInfo(int roomId);
    int GetWorkerLv(int roomId);
    std::vector<RepairItemInfo*> GetAllStaffs();
    int GetStaffMoney();
    int GetCurrentStaffsCostMoney() { return GetStaffMoney(); }
    float GetCurrentRoomProcess(int roomId);
    float GetAllRoomProcess();
    bool WorkerDialogIsGood(int roomId);
    bool RepairTroubleIsPrefect(int itemId);
    int GetRepairTroubleAddScore(int itemId);
    float GetRepairTroubleTimeFactor(int itemId);
    int GetCustomerRankScore(bool isCreate);

    void BuyBuilding(int buildingId);
    void BuyRoom(int roomId, bool isBuiedBuilding);
    void UnlockBuilding(int buildingId);
    void UnlockRoom(int roomId, bool needSendRoomUpdate);
    void SetRoomStateUnlockForLY();
    void AddBuiedRoomWuPin(int roomId);
    void SetCustomerRankScore(int itemId);
    void SetDropDropPartAtRepaireAreaPinZhiMax(int roomId);
    void AddWuPinState(int itemId);

    // ---- cars, garage, group buy ----
    void CarGarageInCar(std::shared_ptr<CarSaveData> data, bool isCount);
    // Takes its own reference: the garage list may hold the car's last one.
    void CarGarageOutCar(std::shared_ptr<CarSaveData> data);
    bool CarGarageIsFull();
    // The player's own sales from the garage panel: the record leaves the
    // garage, and the held list of a pending group buy too, so the buyer cannot
    // pay for it again. No sale is counted (those are the customers'). Whether
    // the record was in the garage.
    bool RemoveGarageCar(const std::shared_ptr<CarSaveData>& data);
    void ClearGarageCars();
    void AddCarGarageMaxCount();
    // Closes the garage point when the stored cars fill the garage, else opens it:
    // a scene that was just loaded has it open whatever the garage holds.
    void RestoreCarGaragePoint();
    bool ChangZhangDialogIsGood();
    int CustomerBuyCarCost(int carScore, int triggerItemId);
    bool TuanGouEventTriggerEnable();
    void CacheTuanGouCar();
    void TuanGouSuccess();
    void TuanGouFail();
    int GetRepairTroubleRandomScore(int carId, int itemId, bool isPrefect);
    int GetCarLevel(int carId);
    int GetCurCarLevel(int carId) { return GetCarLevel(carId); }
    CarDataSave* GetCarSaveData(int carId);
    bool IsUnlockCar(const RowPakSpace::CarConfigData& car);
    void UnlockCar(const RowPakSpace::CarConfigData& car);
    void SaveCarData(const RowPakSpace::CarConfigData& car, int addLv);
    bool SaveCarExp(const RowPakSpace::CarConfigData& car, int exp);
    bool IsMaxLvCar(int carId);
    float GetCurCarPrice(int carId);
    std::vector<int> GetUnlockCarList();
    int GetCarMaxLevel();
    int GetCarNumByCarPinZhi(int carLevel);
    bool AllCarUnlockDone();
    int GetUnlockCarNum();
    int GetTeShuCarUnlockNum();
    int GetTaskCarNum(int taskType);
    int GetDiaForBargain(int wordType);

    // ---- parts, boxes, drops ----
    void SavePart(const RowPakSpace::CardConfigData& part, bool isUnusedDown);
    void SavePartForTask(const RowPakSpace::CardConfigData& part);
    // The cards of a draw, in order, as SavePart(card, false) one by one.
    void SaveParts(std::span<const CardConfigDataMy> cards);
    void CostPart(const RowPakSpace::CardConfigData& part, int n);
    engine::OrderedMap<int, int> GetAllHaveParts();
    int GetPartNumByPartId(int partId);
    std::vector<int> GetPartsByPingZhi(int pingzhi);
    int GetPartYouHadDoneByPingZhi(int pingzhi);
    int GetPartNum(int cardType);
    int GetLunTaiNum() { return GetPartNum(1); }
    int GetNeiShiNum() { return GetPartNum(2); }
    int GetDiPanNum() { return GetPartNum(3); }
    int GetYinQinNum() { return GetPartNum(4); }
    int GetTeShuNum() { return GetPartNum(10) + GetPartNum(11) + GetPartNum(12) + GetPartNum(13); }
    void GetPartOnlineAndLogin(int pingzhi, int count);
    int DecidePingZhi(int min, int max);
    const RowPakSpace::CardConfigData* DropPartAtRepaireArea();
    const RowPakSpace::CardConfigData* DropPartAtSaleArea();
    void BuyCardBox(int boxType);
    int GetPartBoxNum();
    int GetCardBoxCDLastTime(int boxId);
    void SetCardBoxCDLastTime(int boxId, int seconds);
    void CostPartMarketFreeBoxUsedNum();
    bool IsPartMarketFreeBoxUsedNumOver();
    void StartFreeBoxCD();
    void ShowMarketBoxBtn();
    void ShowMergeBoxBtn();
    void TestChouKa();

    // ---- talents, master, tasks ----
    int GetTianFuState(int id);
    void BuyTianFu(int id);
    void DealTianFuSkill(const RowPakSpace::TianFuConfigData& row, bool isreset);
    void ResetTianFuData();
    int GetHaveCostedTianFuNum();
    int GetResetTianFuNum();
    void AddResetTianFuNum();
    bool HaveRebornSkill();
    int GetMasterLv();
    void AddMasterLv(int n);
    int GetAllCurrentExp();
    int GetStarNum();
    void AddStarNum(int n);
    int GetAllCurrentLevel();
    int GetGoldFingerCDTimer();
    void SetGoldFingerCDTimer(int seconds);
    int GetOnePlusCDTimer();
    void SetOnePlusCDTimer(int seconds);
    void AddTaskDoneNum(int taskId);

    // ---- login and online-time rewards ----
    void GrantLoginReward(const RowPakSpace::LoginConfigData& row, int multiple);
    void GrantOnlineReward(const RowPakSpace::OnLineRewardConfigData& row);

private:
    // The current map, or null with an error log naming the rule that needed it.
    MapData* MapFor(std::string_view rule);
    void Save();

    std::unique_ptr<AudioData> _audioData;
    std::unique_ptr<CurrencyData> _currencyData;
    std::unique_ptr<AIData> _aiData;
};

}  // namespace Veltrix::Data
