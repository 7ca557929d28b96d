/*
 * Passes calls made through three interfaces on to the save layer's own objects. One adapter
 * without state implements the analytics, record and timer interfaces, and BindSaveSeams gives it
 * to the game and binds it under each of them. The adapter looks up its target on every call, so
 * it can be bound before a data manager or a timer registry exists.
 */
#include "data/save/SaveSeams.h"

#include <memory>

#include "core/Game.h"
#include "data/config/ConfigSeams.h"
#include "data/save/OfflineRevenue.h"
#include "data/save/RecordManager.h"
#include "data/save/TimeCDTool.h"
#include "data/state/DataManager.h"
#include "data/state/StateSeams.h"

namespace Veltrix {

namespace {

using Data::DataManager;

class SaveAnswers final : public Analytics, public Data::RecordService, public Data::TimerRegistry {
public:
    void SendBuildingEvent(int buildingId) override { RecordManager::Instance().SendBuildingEvent(buildingId); }
    void SendRoomBuildEvent(int roomId, int count) override { RecordManager::Instance().SendRoomBuildEvent(roomId, count); }
    void SendCarPuTongNumEvent() override {
        // The interface passes no map, so the current one is looked up here; without one, no
        // report is made.
        if (const MapData* map = CurrentMap()) RecordManager::Instance().SendCarPuTongNumEvent(*map);
    }
    void SendCalAllLevelEvent() override {
        if (const MapData* map = CurrentMap()) RecordManager::Instance().SendCalAllLevelEvent(*map);
    }
    void SendChangZhangLVEvent() override { RecordManager::Instance().SendChangZhangLVEvent(); }
    void SendTaskEvent() override { RecordManager::Instance().SendTaskEvent(); }

    bool SaveSystemRecord() override { return RecordManager::Instance().SaveSystemRecord(); }
    void ShowOffline(bool paused) override { Data::OfflineRevenue::ShowOffline(paused); }

    std::optional<float> TimeLeft(int timerId) override {
        TimeCDTool* tool = TimeCDTool::Instance();
        // A missing registry gives the same answer as an unregistered id.
        return tool ? tool->TimeOf(timerId) : std::nullopt;
    }
    void CreateTimer(int timerId, bool isAdd, int timeCd, std::function<void()> callback,
                     int callbackCondition) override {
        // Without a registry the request is dropped and its callback never runs.
        if (TimeCDTool* tool = TimeCDTool::Instance())
            tool->CreateTimer(timerId, isAdd, timeCd, std::move(callback), callbackCondition);
    }

private:
    static const MapData* CurrentMap() {
        DataManager* dm = DataManager::Existing();
        return dm ? dm->GetMapData() : nullptr;
    }
};

}  // namespace

void BindSaveSeams(secondgear::Game& game) {
    auto answers = std::make_unique<SaveAnswers>();
    // Taken before the move below empties the pointer; the bindings need the adopted object to
    // stay alive.
    SaveAnswers& a = *answers;
    game.Adopt(std::move(answers));
    game.Bind<Analytics>(a);
    game.Bind<Data::RecordService>(a);
    game.Bind<Data::TimerRegistry>(a);
}

}  // namespace Veltrix
