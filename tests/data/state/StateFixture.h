#pragma once
// A small world for the economy rules: a table filled in code, a fresh record
// with map 1, the game-state manager over it, and a recorder of the broadcasts.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/config/ConfigSeams.h"
#include "data/config/Table.h"
#include "data/state/DataManager.h"
#include "data/state/StateSeams.h"
#include "tests/support/TestGame.h"
#include "engine/util/Log.h"
#include "engine/util/Random.h"

namespace statetest {

// Broadcasts of the ids the economy sends, as "Name" or "Name(arg,arg)".
class EventRecorder {
public:
    EventRecorder();
    ~EventRecorder();
    const std::vector<std::string>& Log() const { return log_; }
    void Clear() { log_.clear(); }
    size_t Count(const std::string& entry) const;

private:
    std::vector<std::string> log_;
    struct Subscriptions;
    std::unique_ptr<Subscriptions> subs_;
};

// Stands in for the layers above the game state: the save service, the
// analytics and the timers. Each call does nothing unless the test sets it.
struct Above final : Veltrix::Data::RecordService, Veltrix::Data::TimerRegistry, Veltrix::Analytics {
    std::function<void()> save;
    std::function<void(bool)> showOffline;
    std::function<std::optional<float>(int)> timeLeft;
    std::function<void(int, bool, int, std::function<void()>, int)> createTimer;
    std::function<void(int, int)> roomBuild;
    std::function<void()> changZhangLV, task;

    bool SaveSystemRecord() override {
        if (save) save();
        return true;
    }
    void ShowOffline(bool paused) override {
        if (showOffline) showOffline(paused);
    }
    std::optional<float> TimeLeft(int id) override { return timeLeft ? timeLeft(id) : std::nullopt; }
    void CreateTimer(int id, bool isAdd, int cd, std::function<void()> cb, int cond) override {
        if (createTimer) createTimer(id, isAdd, cd, std::move(cb), cond);
    }
    void SendBuildingEvent(int) override {}
    void SendRoomBuildEvent(int room, int count) override {
        if (roomBuild) roomBuild(room, count);
    }
    void SendCarPuTongNumEvent() override {}
    void SendCalAllLevelEvent() override {}
    void SendChangZhangLVEvent() override {
        if (changZhangLV) changZhangLV();
    }
    void SendTaskEvent() override {
        if (task) task();
    }
};

class StateTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Rows are added to the table, then Commit() rebuilds the indexes and hands
    // the table to the configuration service.
    RowPakSpace::Table& T() { return *table_; }
    void Commit();

    Veltrix::Data::DataManager& dm() { return *dm_; }
    Veltrix::SystemData& sys() { return *dm_->systemData; }
    Veltrix::MapData& map() { return *dm_->GetMapData(); }

    // Row builders (the row is appended; call Commit() before use).
    RowPakSpace::WupinConfigData& AddItemRow(int id, RowPakSpace::GoodsTypeEnum type, int level = 1);
    RowPakSpace::WuPinGetCostConfigData& AddCostRow(int item);
    RowPakSpace::CarConfigData& AddCarRow(int id, int carLevel, const std::string& carType);
    RowPakSpace::CardConfigData& AddCardRow(int id, int pingzhi, int cardType, float dropOdds = 0);
    RowPakSpace::TianFuConfigData& AddTalentRow(int id, std::vector<int> codes, std::vector<float> values);

    // A record in repairItemDic (the map's item stats).
    Veltrix::RepairItemInfo& AddItem(int id, RowPakSpace::GoodsTypeEnum type, int currentLevel, int grade = 1,
                                     int level = -1);

    // A seed under which the next draws of the shared generator satisfy pred
    // (pred draws from a generator of its own made with that seed).
    static uint64_t SeedWhere(const std::function<bool(engine::Random&)>& pred);

    EventRecorder& events() { return *events_; }
    // The frame loop the state manager and the repair helper live in.
    testsupport::TestGame& player() { return *player_; }
    Above& above() { return above_; }

private:
    Above above_;
    std::unique_ptr<testsupport::TestGame> player_;
    std::unique_ptr<RowPakSpace::Table> pending_;  // until the first Commit
    RowPakSpace::Table* table_ = nullptr;
    Veltrix::Data::DataManager* dm_ = nullptr;
    std::unique_ptr<EventRecorder> events_;
};

}  // namespace statetest
