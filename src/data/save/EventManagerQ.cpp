/*
 * Drives the game's periodic work from one per-frame update and turns bus events into panels and
 * timed states. Real-time and game-time accumulators trigger the autosave, the one-second step and
 * the salary, while longer countdowns live in TimeCDTool and are found again by ids kept here or
 * in DataManager. Results go into DataManager and its system record, and steps that need the
 * record wait until one is loaded. Timer callbacks hold guarded references, because a timer can
 * outlast the object that started it.
 */
#include "data/save/EventManagerQ.h"

#include <string>

#include "core/DorvTool.h"
#include "core/EventManager.h"
#include "data/config/ConfigManager.h"
#include "data/save/RecordManager.h"
#include "data/save/TimeCDTool.h"
#include "data/state/DataManager.h"
#include "engine/loop/Delay.h"
#include "engine/io/Resources.h"
#include "engine/loop/Clock.h"
#include "engine/object/World.h"
#include "engine/util/Log.h"
#include "engine/util/Numeric.h"

using Veltrix::ConfigManager;
using Veltrix::EventManager;
using Veltrix::EventType;
using Veltrix::HistoryType;
using Veltrix::Data::DataManager;

void EventManagerQ::Describe(engine::Schema& s) { s.Field("cardGray", &EventManagerQ::cardGray); }

void EventManagerQ::Start() {
    engine::DontDestroyOnLoad(gameObject());
    if (!cardGray) cardGray = engine::Resources::Load<engine::Material>(kCardGrayPath);
    EventManager& bus = EventManager::Instance();
    bus.AddListener<EventType::halfPanelShow>(this, &EventManagerQ::OnHalfPanelShow);
    bus.AddListener<EventType::U_BuildBuildingID>(this, &EventManagerQ::OnBuildBuilding);
    bus.AddListener<EventType::U_BuildRoomID>(this, &EventManagerQ::OnBuildRoom);
    bus.AddListener<EventType::ShowAllSceneSpeedUpEF>(this, &EventManagerQ::OnSpeedUp);
    // Set only once all four listeners are on the bus, so an object destroyed before Start has
    // nothing to remove.
    listening_ = true;
    // Cars parked in the first two minutes are not sampled.
    engine::Delay(this, 120.0f, [this] { StartMinGetCD(); });
    // Both calls do nothing while no map is loaded, or when the cool-down length is zero or less.
    StartGoldFingerCD();
    StartPlusOneCD();
}

void EventManagerQ::OnDestroy() {
    if (listening_) {
        EventManager& bus = EventManager::Instance();
        bus.RemoveListener<EventType::halfPanelShow>(this, &EventManagerQ::OnHalfPanelShow);
        bus.RemoveListener<EventType::U_BuildBuildingID>(this, &EventManagerQ::OnBuildBuilding);
        bus.RemoveListener<EventType::U_BuildRoomID>(this, &EventManagerQ::OnBuildRoom);
        bus.RemoveListener<EventType::ShowAllSceneSpeedUpEF>(this, &EventManagerQ::OnSpeedUp);
    }
    VoSingletonMono<EventManagerQ>::OnDestroy();
}

void EventManagerQ::Update() {
    DataManager* dm = DataManager::Instance();
    Veltrix::SystemData* record = dm->systemData.get();
    const float realDt = engine::Time::unscaledDeltaTime();

    offlineTime += realDt;
    // Without a record the total keeps growing past 60, so the first frame that has one saves at
    // once.
    if (offlineTime >= 60.0f && record) {
        engine::Log::Warning("1分钟存档保存");
        record->offlineTime = DorvTool::GetTimeStamp(true);
        if (Veltrix::RecordManager::Instance().SaveSystemRecord()) ++autoSaveCount;
        // Reset even when the save failed, so the next try comes a minute later and not on the
        // next frame.
        offlineTime = 0;
    }

    doubleWaitTime += realDt;
    if (doubleWaitTime >= 1.0f) {
        doubleWaitTime = 0;  // a long frame still makes one step
        if (record) {
            // The test comes before the subtraction, so the last second still counts as doubled:
            // with 1 left, this step stores 0 and sets the factor to 2, and the next step sets it
            // to 1.
            if (record->allDoubleTimeSec > 0) {
                record->allDoubleTimeSec -= 1;
                record->doubleProfitBuff = 2;
            } else {
                record->doubleProfitBuff = 1;
            }
            // There is no floor here: an item's time keeps falling below zero after it has run
            // out.
            for (OnlineItemUIData& item : record->onlineItemDatas) item.time -= 1;
        }
    }

    TimeCDTool* timers = TimeCDTool::Instance();
    if (record) {
        // When the timer id yields no time, the recorded value stays as it was instead of dropping
        // to zero.
        if (const auto left = timers->TimeOf(dm->peiJianMarketTimerID)) {
            // The fraction is cut off, so 12.9 seconds left is recorded as 12, and anything under
            // one second as 0.
            const int whole = engine::TruncToInt(*left);
            record->peiJianMarketTime = whole > 0 ? whole : 0;
        }
    }

    showStaffSalaryTime += engine::Time::deltaTime();
    if (showStaffSalaryTime >= 60.0f) {
        // The minute is used up whether or not a salary is charged, so minutes spent before the
        // first guide stage is passed do not pile up as debt.
        showStaffSalaryTime = 0;
        if (record && dm->Guide.DoesFirstGuideStagePassed()) {
            const int money = dm->GetStaffMoney();
            // Booked only when it was taken: coins that do not cover it pay nothing.
            if (dm->Currency().MinusCoin(engine::BigInt(money))) dm->AddHistoryData(HistoryType::StaffSalary, money);
        }
    }

    CheckIncomeWindow();
}

// ---- income windows ----

void EventManagerQ::StartMinGetCD() {
    // The totals are zeroed before sampling opens, so nothing from an earlier window counts in the
    // new one.
    DataManager* dm = DataManager::Instance();
    dm->minGetTmp1 = 0;
    dm->minSaleCarNumTmp1 = 0;
    dm->minGetTmp2 = 0;
    dm->minSaleCarNumTmp2 = 0;
    dm->canCalMinGet = true;
    minGetCDTimerID = TimeCDTool::NewTimerID();
    // The timer has no callback: CheckIncomeWindow polls it each frame and closes the window
    // itself.
    TimeCDTool::Instance()->CreateTimer(minGetCDTimerID, false, 60, nullptr, 0);
}

// Drops the open window without evaluating it and, unlike CheckIncomeWindow, opens no new one.
// Sampling stays off until StartMinGetCD is called again.
void EventManagerQ::RemoveMinTimerBySpeed() {
    DataManager* dm = DataManager::Instance();
    dm->canCalMinGet = false;
    dm->minGetTmp1 = 0;
    dm->minSaleCarNumTmp1 = 0;
    dm->minGetTmp2 = 0;
    dm->minSaleCarNumTmp2 = 0;
    TimeCDTool::Instance()->DeleteTimerByID(minGetCDTimerID);
}

void EventManagerQ::CheckIncomeWindow() {
    TimeCDTool* timers = TimeCDTool::Instance();
    const auto left = timers->TimeOf(minGetCDTimerID);
    // Truncation means the window closes as soon as less than one full second is left, for example
    // at 0.9.
    if (!left || engine::TruncToInt(*left) > 0) return;
    DataManager* dm = DataManager::Instance();
    // Sampling must be closed before CalculateMinGet runs, because this flag decides whether that
    // call samples or evaluates.
    dm->canCalMinGet = false;
    timers->DeleteTimerByID(minGetCDTimerID);
    // With sampling closed, the sampling calls evaluate the window.
    if (!dm->haveStartedSpeedUp && dm->GetMapData()) dm->CalculateMinGet(0);
    // A new window opens even when the evaluation above was skipped, and this also zeroes the
    // totals just used.
    StartMinGetCD();
}

// ---- part market ----

void EventManagerQ::StartPeiJianMarketTimer() {
    DataManager* dm = DataManager::Instance();
    Veltrix::SystemData* record = dm->systemData.get();
    if (!record) return;
    // Time left over from the record is resumed as it is; only a used-up countdown gets the full
    // length again. The very first countdown raises neither the tip nor the box refresh, because
    // peiJianMarketTimeFirst is still set then.
    if (record->peiJianMarketTime <= 0) {
        if (!record->peiJianMarketTimeFirst) {
            record->peiJianMarketTimeShowTip = true;
            record->peiJianMarketTimeCanRefreshItemBoxs = true;
        }
        record->peiJianMarketTimeFirst = false;
        record->peiJianMarketTime = ConfigManager::periJianMarketTimer;
    }
    dm->peiJianMarketTimerID = TimeCDTool::NewTimerID();
    TimeCDTool::Instance()->CreateTimer(dm->peiJianMarketTimerID, false, static_cast<int>(record->peiJianMarketTime),
                                        [self = engine::Ref<EventManagerQ>(this)] {
                                            if (!self) return;
                                            // It ran out: whatever the mirror last saw, no time is left.
                                            if (auto* r = DataManager::Instance()->systemData.get())
                                                r->peiJianMarketTime = 0;
                                            // The record now reads 0, so this call takes the
                                            // refill branch, flags the refresh and starts the next
                                            // full countdown. The market timer thus keeps itself
                                            // going for as long as this object lives.
                                            self->StartPeiJianMarketTimer();
                                        },
                                        0);
}

void EventManagerQ::StartPeiJianMarketTimerWithOffline() {
    DataManager* dm = DataManager::Instance();
    Veltrix::SystemData* record = dm->systemData.get();
    if (!record) return;
    // Time away is never negative: a clock set back changes nothing here.
    const int64_t away = dm->OfflineInterval > 0 ? dm->OfflineInterval : 0;
    // The result may be negative: with 100 s left and 250 s away it becomes -150, which the start
    // below treats as run out. A full countdown then begins, and the extra 150 s are not taken
    // from it.
    record->peiJianMarketTime -= away;
    // Caps a stored value longer than one full countdown, for example after the configured length
    // was shortened.
    if (record->peiJianMarketTime > ConfigManager::periJianMarketTimer)
        record->peiJianMarketTime = ConfigManager::periJianMarketTimer;
    StartPeiJianMarketTimer();
}

// Shared by both skills: the member pointers say which DataManager flag and which timer id field
// to use. A length of zero or less returns before the flag is touched, so no flag is set without a
// timer to clear it.
void EventManagerQ::StartSkillCD(int seconds, bool DataManager::*cooling, int DataManager::*timerId) {
    if (seconds <= 0) return;
    DataManager* dm = DataManager::Instance();
    dm->*cooling = true;
    const int id = TimeCDTool::NewTimerID();
    dm->*timerId = id;
    // The callback captures the id by value, so it deletes its own timer even if the field has
    // since been given a newer one.
    TimeCDTool::Instance()->CreateTimer(id, false, seconds, [state = engine::Ref<DataManager>(dm), cooling, id] {
        if (state) state.Get()->*cooling = false;
        TimeCDTool::Instance()->DeleteTimerByID(id);
    }, 0);
}

void EventManagerQ::StartGoldFingerCD() {
    DataManager* dm = DataManager::Instance();
    if (!dm->GetMapData()) return;
    StartSkillCD(dm->GetGoldFingerCDTimer(), &DataManager::canuseGoldenFingerCding, &DataManager::goldFingerCDID);
}

void EventManagerQ::StartPlusOneCD() {
    DataManager* dm = DataManager::Instance();
    if (!dm->GetMapData()) return;
    StartSkillCD(dm->GetOnePlusCDTimer(), &DataManager::canusePlusOneCding, &DataManager::onePlusCDID);
}

// ---- speed-up ----

void EventManagerQ::OnSpeedUp(float) {
    // A room bought during the speed-up repeats the event for the scene's
    // effects; the countdown is already running.
    if (isSpeeding) return;
    // Guards against a second countdown until the callback clears it; the event's own duration
    // argument is not used, the length comes from ConfigManager.
    isSpeeding = true;
    DataManager* dm = DataManager::Instance();
    dm->isSpeedUping = true;
    dm->isSpeedUpingTimerID = TimeCDTool::NewTimerID();
    const int id = dm->isSpeedUpingTimerID;
    TimeCDTool::Instance()->CreateTimer(id, false, ConfigManager::speedTimeDuration,
                                        [self = engine::Ref<EventManagerQ>(this), id] {
                                            // The shared flag is cleared first and without regard
                                            // to this object, so the speed-up ends even if the
                                            // ticker is gone.
                                            DataManager::Instance()->isSpeedUping = false;
                                            if (self) self->isSpeeding = false;
                                            TimeCDTool::Instance()->DeleteTimerByID(id);
                                        },
                                        0);
}

// ---- panel openers ----

void EventManagerQ::OnHalfPanelShow(int roomId, int itemId, float zoom, engine::Vector3 pos) {
    // The order matters to the receiver: room id first, then item id. The panel record gets its
    // own copy of the list.
    list = {roomId, itemId};
    PanelRecord record;
    record.zoom = zoom;
    record.pos = pos;
    record.infoList = list;
    DorvTool::PlaySound(101);
    Screens::Bound().Show("RepairUI", record);
    Screens::Bound().Hide("MainPanelUIQ");
}

void EventManagerQ::OnBuildRoom(int roomId, float zoom, engine::Vector3 pos) {
    // The room id travels in the record's first field and the info list stays empty, unlike the
    // repair panel, which gets its ids through the list.
    Screens::Bound().Show("BuildRoomPanelUIQ", PanelRecord{roomId, zoom, pos, {}});
}

void EventManagerQ::OnBuildBuilding(int buildingId, float zoom, engine::Vector3 pos) {
    Screens::Bound().Show("BuildBuildingPanelUIQ", PanelRecord{buildingId, zoom, pos, {}});
}
