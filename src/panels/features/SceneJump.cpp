/*
 * Sends the camera to a building, room or item by broadcasting events. Each jump waits for a zero
 * delay, notes the camera's view and then broadcasts. Buildings and rooms pass along an action
 * that opens their pop-up with that noted view; an item's panel is asked for directly.
 */
#include "panels/features/SceneJump.h"

#include <cstdlib>
#include <string>

#include "core/DorvTool.h"
#include "core/EventManager.h"
#include "core/Extension.h"
#include "data/state/DataManager.h"
#include "engine/loop/Delay.h"
#include "engine/object/Component.h"
#include "world/WorldScene.h"

using Veltrix::EventManager;
using Veltrix::EventType;

namespace {
constexpr int kAreaLockedText = 271701;

struct StartView {
    float zoom;
    engine::Vector3 pos;
};
StartView Current() { return {WorldScene::CameraZoom(), WorldScene::CameraPosition()}; }
}  // namespace

namespace SceneJump {

// Widened before abs, because the lowest int has no positive counterpart: -2147483648 gives 10.
int Digits(int id) { return static_cast<int>(std::to_string(std::abs(static_cast<long long>(id))).size()); }

void ToBuilding(const engine::Component& owner, int buildingId, bool lockedToast) {
    engine::Delay(&owner, 0, [buildingId, lockedToast] {
        // Read before the focus event can move the camera, and copied into the action that runs
        // after the move.
        const StartView from = Current();
        auto open = [buildingId, lockedToast, from] {
            auto* dm = Veltrix::Data::DataManager::Instance();
            // The level is looked up when the action runs, not when the jump is asked for. Without
            // a data manager the locked check is passed over and the pop-up is requested.
            if (lockedToast && dm && dm->GetBuildLevel(buildingId) == 0) {
                DorvTool::ShowTipBar(Extension::GetLanguage(kAreaLockedText));
                return;
            }
            EventManager::Instance().Broadcast<EventType::U_BuildBuildingID>(buildingId, from.zoom, from.pos);
        };
        EventManager::Instance().Broadcast<EventType::G_UIToFocusBuilding>(buildingId,
                                                                           Veltrix::Action::Make(open, nullptr));
    });
}

void ToRoom(const engine::Component& owner, int roomId) {
    engine::Delay(&owner, 0, [roomId] {
        const StartView from = Current();
        auto open = [roomId, from] {
            EventManager::Instance().Broadcast<EventType::U_BuildRoomID>(roomId, from.zoom, from.pos);
        };
        EventManager::Instance().Broadcast<EventType::G_UIToFocusRoom>(roomId, Veltrix::Action::Make(open, nullptr));
    });
}

void ToItem(const engine::Component& owner, int itemId) {
    engine::Delay(&owner, 0, [itemId] {
        const StartView from = Current();
        EventManager::Instance().Broadcast<EventType::halfPanelShow>(DorvTool::Minus2Char(itemId), itemId, from.zoom,
                                                                     from.pos);
    });
}

}  // namespace SceneJump
