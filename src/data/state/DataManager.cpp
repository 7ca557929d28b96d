/*
 * Gives access to the loaded record and keeps running figures in it. The sound, currency and agent
 * views are built on first use. Rewards arrive as events, which are subscribed to in Start and
 * credited through the currency view. Parked-car scores are summed per window, stored in the
 * current map and turned into the rate behind coin rewards. Saving and pause handling go out
 * through the RecordService seam, and StateAnswers serves the seams that lower layers query.
 */
#include "data/state/DataManager.h"

#include <algorithm>

#include "core/DorvTool.h"
#include "core/Game.h"
#include "core/SoundSeams.h"
#include "data/state/StateEvents.h"
#include "core/EventManager.h"
#include "core/VoAudio.h"
#include "data/config/ConfigManager.h"
#include "engine/loop/Delay.h"
#include "engine/util/Log.h"

namespace Veltrix::Data {

using Veltrix::EventManager;
using Veltrix::EventType;

// ---- views ----

AudioData& DataManager::Audio() {
    if (!_audioData) _audioData = std::make_unique<AudioData>();
    return *_audioData;
}

CurrencyData& DataManager::Currency() {
    // The view keeps the record pointer it is given here. This accessor does not renew it, so
    // systemData should be set before the first call.
    if (!_currencyData) _currencyData = std::make_unique<CurrencyData>(systemData);
    return *_currencyData;
}

AIData& DataManager::AI() {
    if (!_aiData) _aiData = std::make_unique<AIData>(systemData);
    return *_aiData;
}

// ---- life cycle ----

void DataManager::Describe(engine::Schema& s) { s.Method("AddPlayedTime", &DataManager::AddPlayedTime); }

void DataManager::Awake() {}

void DataManager::Start() {
    // The text must match the name registered in Describe. The one-second interval is what makes
    // AddPlayedTime count seconds.
    engine::InvokeRepeating(this, "AddPlayedTime", 1.0f, 1.0f);
    auto& bus = EventManager::Instance();
    bus.AddListener<EventType::PlayCoinBloomWithParameter>(this, &DataManager::CreditCoinReward);
    bus.AddListener<EventType::PlayDiamondBloomWithParameter>(this, &DataManager::CreditDiamondReward);
}

void DataManager::OnDestroy() {
    // The listeners are added in Start, so an object destroyed before it started has none to
    // remove.
    if (started()) {
        auto& bus = EventManager::Instance();
        bus.RemoveListener<EventType::PlayCoinBloomWithParameter>(this, &DataManager::CreditCoinReward);
        bus.RemoveListener<EventType::PlayDiamondBloomWithParameter>(this, &DataManager::CreditDiamondReward);
    }
    VoSingletonMono<DataManager>::OnDestroy();
}

// ---- rewards ----

void DataManager::CreditCoinReward(double amount) {
    // The count-up of the bar starts with the currency event a second later.
    Currency().AddCoin(engine::BigInt::FromDouble(amount), 1.0f);
    // Sent at once, so it comes before the delayed currency event; it is also sent when AddCoin
    // refuses the amount.
    EventManager::Instance().Broadcast<EventType::halfItemSwichPlusArrow>();
}

// The diamonds are in the record immediately; only the currency event waits a second.
void DataManager::CreditDiamondReward(int count) { Currency().AddDia(count, 1.0f); }

void DataManager::OnApplicationPause(bool paused) {
    // The flag is passed on unchanged, so the record service has to tell a pause from a resume.
    engine::Seam<RecordService>().ShowOffline(paused);
}

void DataManager::OnApplicationQuit() {
    if (!systemData) return;
    // Stamped before the save, otherwise the file would keep the previous time.
    systemData->offlineTime = DorvTool::GetTimeStamp(true);
    Save();
}

void DataManager::Save() {
    engine::Seam<RecordService>().SaveSystemRecord();
}

// ---- record access ----

MapData* DataManager::GetMapData() {
    if (!systemData) return nullptr;
    // Callers must be ready for null, both without a record and when the current map has no entry.
    return systemData->mapDataDic.get(systemData->curMapId);
}

MapData* DataManager::GetMapData(int mapId) {
    if (!systemData) return nullptr;
    return systemData->mapDataDic.get(mapId);
}

// For methods where a missing map deserves an error in the log; rule is the text that identifies
// the caller there. The counters use GetMapData instead and skip silently.
MapData* DataManager::MapFor(std::string_view rule) {
    MapData* map = GetMapData();
    if (!map) engine::Log::Error(std::string(rule) + ": no map record");
    return map;
}

void DataManager::SetAIMoveSpeed(int beisu) {
    if (MapData* map = MapFor("SetAIMoveSpeed")) map->gameSpeedUpFactor = static_cast<float>(beisu);
}

void DataManager::MuteSoundAndMusic(bool show) {
    if (!systemData) return;
    // The saved switches are only read, so a later call with false brings back the player's own
    // choice: music switched off in the record stays off.
    VoWork::VoAudio::SetMusicSwitch(systemData->canPlayMusic && !show);
    VoWork::VoAudio::SetSoundSwitch(systemData->canPlaySound && !show);
}

void DataManager::AddHistoryData(HistoryType historyType, int money) {
    MapData* map = MapFor("AddHistoryData");
    if (!map) return;
    auto& history = map->historyItemDatas;
    HistoryItemData entry;
    entry.historyType = historyType;
    entry.money = money;
    while (history.size() >= 20) history.erase(history.begin());
    // The loop above leaves at most 19 entries, so the list holds no more than 20 and the oldest
    // goes first.
    history.push_back(entry);
    EventManager::Instance().Broadcast<EventType::AddHistory>(entry);
}

void DataManager::AddPlayedTime() {
    if (MapData* map = GetMapData()) map->nowPlayerGameAllTime += 1;
}

// ---- counters ----

#define SG_SYSTEM_COUNTER(Op, field) \
    void DataManager::Op(int num) {  \
        if (systemData) systemData->field += num; \
    }
// Each line below defines a method that adds num to one field of the record and does nothing
// without a record.
SG_SYSTEM_COUNTER(CountRepairedCar, hadRepairedCarCount)
SG_SYSTEM_COUNTER(CountRepairedPerfectCar, hadRepairedPerfectCarCount)
SG_SYSTEM_COUNTER(CountSaleCar, hadSaleCarCount)
SG_SYSTEM_COUNTER(CountCustomerCount, customerReachCount)
SG_SYSTEM_COUNTER(CountTaskRepairCarCount, TaskRepairCarCount)
SG_SYSTEM_COUNTER(CountTaskWashCarCount, TaskWashCarCount)
SG_SYSTEM_COUNTER(CountTaskSalePcCarCount, TaskSalePcCarCount)
SG_SYSTEM_COUNTER(CountTaskSalePkCarCount, TaskSalePkCarCount)
SG_SYSTEM_COUNTER(CountTaskSaleSuvCarCount, TaskSaleSuvCarCount)
SG_SYSTEM_COUNTER(CountTaskSaleJcCarCount, TaskSaleJcCarCount)
SG_SYSTEM_COUNTER(CountTaskSaleSpecialCarCount, TaskSaleSpecialCarCount)
SG_SYSTEM_COUNTER(CountTaskSalePerfectCarCount, TaskSalePerfectCarCount)
#undef SG_SYSTEM_COUNTER

#define SG_MAP_COUNTER(Add, Get, field)               \
    void DataManager::Add(int num) {                  \
        if (MapData* map = GetMapData()) map->field += num; \
    }                                                 \
    int DataManager::Get() {                          \
        MapData* map = GetMapData();                  \
        return map ? map->field : 0;                  \
    }
SG_MAP_COUNTER(AddMergeCarNum, GetMergeCarNum, mergeCarNum)
SG_MAP_COUNTER(AddCarSaleDisNum, GetCarSaleDisNum, carSaleDisNum)
SG_MAP_COUNTER(AddTuHaoGameNum, GetTuHaoGameNum, tuHaoGameNum)
SG_MAP_COUNTER(AddTianFuUsedNum, GetTianFuUsedNum, tianFuUsedNum)
SG_MAP_COUNTER(AddCarSaleTuanGouNum, GetCarSaleTuanGouNum, carSaleTuanGouNum)
#undef SG_MAP_COUNTER

// ---- income windows ----
// While a window collects, each parked car's score is sampled; once the ticker
// has closed the window (canCalMinGet false) the same calls evaluate it.

void DataManager::CalculateMinGetForTongJiPanel(int pinfen) {
    if (canCalMinGet) {
        minGetTmp1 += pinfen;
        minSaleCarNumTmp1 += 1;
        return;
    }
    MapData* map = MapFor("CalculateMinGetForTongJiPanel");
    // The first call after the window closes stores the totals: scores 30, 50 and 20 give minGet
    // 100 and minSaleCarNum 3. The score passed with that call is not counted, and a total of 0
    // leaves the stored figures as they were.
    if (map && minGetTmp1 != 0) {
        map->minGet = minGetTmp1;
        map->minSaleCarNum = minSaleCarNumTmp1;
    }
    minGetTmp1 = 0;
    minSaleCarNumTmp1 = 0;
}

// Uses its own pair of sums, because each of the two evaluations clears its sums when it is done.
void DataManager::CalculateMinGetForCoinXiShu(int pinfen) {
    if (canCalMinGet) {
        minGetTmp2 += pinfen;
        minSaleCarNumTmp2 += 1;
        return;
    }
    MapData* map = MapFor("CalculateMinGetForCoinXiShu");
    // The sum is cleared after an evaluation, so further calls stop here until a new window has
    // collected something.
    if (!map || minGetTmp2 == 0) return;
    auto& windows = map->minGet10List;
    if (windows.size() >= 10) windows.erase(windows.begin());
    windows.push_back(minGetTmp2);
    // Sorted as a copy: the record's list must stay in order of time, since its first entry is
    // dropped as the oldest.
    tmpListFotCoin = windows;
    std::sort(tmpListFotCoin.begin(), tmpListFotCoin.end());
    double sum = 0;
    size_t from = 0;
    size_t to = tmpListFotCoin.size();
    // From three entries on, the lowest and the highest are left out: 1000, 2000 and 6000 give a
    // mean of 2000. With one or two entries all count, and the total just added keeps the divisor
    // above 0.
    if (tmpListFotCoin.size() >= 3) {
        from = 1;
        to -= 1;
    }
    for (size_t i = from; i < to; ++i) sum += tmpListFotCoin[i];
    const double mean = sum / static_cast<double>(to - from);
    // With no resets left the rate can only rise; while some are left, a lower mean replaces it
    // too. At a rate of 5000 and a mean of 4000, a count of 0 keeps 5000, while a count of 3
    // stores 4000 and leaves 2. The stored rate is at least 1000.
    if (map->minGetForCoin < mean || map->tianFuBulletNum >= 1) {
        map->minGetForCoin = std::max(mean, 1000.0);
        MinusResetBulletFotMinGet(1);
    }
    minGetTmp2 = 0;
    minSaleCarNumTmp2 = 0;
    haveStartedSpeedUp = false;
}

void DataManager::CalculateMinGet(int pinfen) {
    CalculateMinGetForTongJiPanel(pinfen);
    CalculateMinGetForCoinXiShu(pinfen);
}

double DataManager::GetCoinByMinGet(float xishu) {
    MapData* map = MapFor("GetCoinByMinGet");
    const double rate = map ? map->minGetForCoin : 0.0;
    // The floor of 1000 holds without a map as well, so a xishu of 0.5 yields no less than 500.
    return std::max(rate, 1000.0) * static_cast<double>(xishu);
}

void DataManager::SetResetBulletFotMinGet() {
    // Lets the next ten evaluated windows set the rate even when it falls, as each evaluation uses
    // up one.
    if (MapData* map = MapFor("SetResetBulletFotMinGet")) map->tianFuBulletNum = 10;
}

void DataManager::MinusResetBulletFotMinGet(int num) {
    if (MapData* map = MapFor("MinusResetBulletFotMinGet"))
        map->tianFuBulletNum = std::max(0, map->tianFuBulletNum - num);
}

int DataManager::GettResetBulletFotMinGet() {
    MapData* map = GetMapData();
    return map ? map->tianFuBulletNum : 0;
}

void DataManager::MinusOfflineTime() {
    if (!systemData) return;
    const long long left = std::max<long long>(0, systemData->allDoubleTimeSec - OfflineInterval);
    // The smaller value wins, so a negative interval cannot add time: 600 seconds with an interval
    // of -100 would become 700 and stay at 600. With an interval of 250, 350 remain.
    systemData->allDoubleTimeSec = static_cast<int>(std::min<long long>(left, systemData->allDoubleTimeSec));
}

// Applies the rule of MinusOfflineTime to a given value and leaves the record alone; a negative
// haveTime gives 0.
int DataManager::MinusTime(int haveTime) const {
    const long long left = std::max<long long>(0, haveTime - OfflineInterval);
    return static_cast<int>(std::min<long long>(left, std::max(haveTime, 0)));
}

void DataManager::ResetPartMarketFreeBoxUsedNum() {
    if (MapData* map = MapFor("ResetPartMarketFreeBoxUsedNum"))
        map->partMarketFreeBoxNum = ConfigManager::partMarketFreeBoxNum;
}

// ---- seams this layer implements ----

namespace {

// Answers from the live game state; before there is one, as a fresh game does.
class StateAnswers final : public SoundData, public GameStateQueries, public RewardGrants {
public:
    std::string AudioName(int id) override {
        const RowPakSpace::AudioConfigData* row = ConfigManager::Instance().GetAudioConfig(id);
        // An unknown id gives an empty name.
        return row ? row->AudioName : std::string();
    }
    bool SystemSEStatus() override {
        DataManager* dm = DataManager::Existing();
        return dm ? dm->Audio().GetSystemSEStatus() : true;
    }
    bool SystemBGMStatus() override {
        DataManager* dm = DataManager::Existing();
        return dm ? dm->Audio().GetSystemBGMStatus() : true;
    }
    int WuPinLevel(int itemId) override {
        DataManager* dm = DataManager::Existing();
        return dm ? dm->GetWuPinLevel(itemId) : 0;
    }

    int CurLanguage() override {
        DataManager* dm = DataManager::Existing();
        return dm ? static_cast<int>(dm->CurLanguage) : 0;
    }
    int CurMapId() override {
        DataManager* dm = DataManager::Existing();
        // Read from a default record, so the starting map is defined in one place only.
        return dm && dm->systemData ? dm->systemData->curMapId : SystemData{}.curMapId;
    }
    bool IsUnlockCar(int carId) override {
        DataManager* dm = DataManager::Existing();
        if (!dm) return false;
        const auto* car = ConfigManager::Instance().GetCarConfigDataById(carId);
        // A car id without a config row counts as locked.
        return car && dm->IsUnlockCar(*car);
    }

    void GrantLoginReward(const RowPakSpace::LoginConfigData& row, int multiple) override {
        // Without a data manager the reward is dropped and the caller is not told.
        if (DataManager* dm = DataManager::Existing()) dm->GrantLoginReward(row, multiple);
    }
    void GrantOnlineReward(const RowPakSpace::OnLineRewardConfigData& row) override {
        if (DataManager* dm = DataManager::Existing()) dm->GrantOnlineReward(row);
    }
};

}  // namespace

void BindGameStateSeams(secondgear::Game& game) {
    auto answers = std::make_unique<StateAnswers>();
    // One object answers for all three interfaces. The game takes ownership in Adopt, so the
    // reference has to be taken before the move.
    StateAnswers& a = *answers;
    game.Adopt(std::move(answers));
    game.Bind<SoundData>(a);
    game.Bind<GameStateQueries>(a);
    game.Bind<RewardGrants>(a);
}

}  // namespace Veltrix::Data
