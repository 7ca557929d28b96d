/*
 * Turns taps on the garage's buildings, rooms and items into camera moves and panel events, and
 * supplies the lookups those objects share. A tap handler first takes a snapshot of the camera,
 * then may start a zoom and a move, and sends the snapshot along with the id in its event. Levels
 * read from DataManager decide how buildings and rooms respond, while an item only sends its
 * event. Child objects, colliders and parents are looked up on first use and kept in refs; a
 * failed lookup is tried again on the next call.
 */
#include "world/SceneObjects.h"

#include "core/EventManager.h"
#include "data/config/ConfigManager.h"
#include "data/state/DataManager.h"
#include "engine/object/GameObject.h"
#include "engine/util/Log.h"
#include "world/SceneItemManager.h"
#include "world/VoCamera.h"

using engine::Vector3;
using Veltrix::EventManager;
using Veltrix::EventType;
using Veltrix::Data::DataManager;

namespace {

const char* const kTapArea = "交互区域";
const char* const kDecoration = "装饰";
const char* const kBuildMarker = "交互区域/建造";

// The zoom and position of the main camera as a tap finds them.
struct CameraState {
    float zoom = 0;
    Vector3 pos;
};

// Must run before ZoomTo or MoveTo, otherwise the event would carry a view already changed by the
// tap. Zoom stays 0 when there is no pinch camera.
CameraState Record() {
    VoCamera* cam = VoCamera::Instance();
    CameraState s;
    if (engine::PinchZoomCamera* p = cam->PinchZoomCamera()) s.zoom = p->Zoom;
    s.pos = cam->curMainCameraPos();
    return s;
}

// An unset transform gives the zero vector, so a missing cameraFocus sends the camera to the
// origin instead of failing.
Vector3 FocusOf(const engine::Ref<engine::Transform>& t) { return t ? t->position() : Vector3{}; }

}  // namespace

// ---- Building ----

engine::BoxCollider* Building::TriggerBox() {
    if (!triggerBox_) {
        engine::GameObject* area = gameObject()->FindChild(kTapArea);
        if (!area) {
            engine::Log::Info("检查building id: " + std::to_string(id) + " 的交互区域 box");
            return nullptr;
        }
        // An area without a collider leaves the ref empty: the caller gets null, with no log line.
        triggerBox_ = area->GetComponent<engine::BoxCollider>();
    }
    return triggerBox_.Get();
}

engine::GameObject* Building::ZsObj() {
    if (!zsObj_) {
        zsObj_ = gameObject()->FindChild(kDecoration);
        if (!zsObj_) engine::Log::Info("检查建筑 id: " + std::to_string(id) + " 的装饰");
    }
    return zsObj_.Get();
}

engine::GameObject* Building::UnlockObj() {
    if (!unlockObj_) {
        // The marker is a grandchild reached by a path, hence Find here and not FindChild.
        unlockObj_ = gameObject()->Find(kBuildMarker);
        if (!unlockObj_) engine::Log::Info("检查建筑 id: " + std::to_string(id) + " 的建造");
    }
    return unlockObj_.Get();
}

void Building::Awake() {
    // A transform set in the scene data wins; the tap area is only the fallback.
    if (!focusTransform)
        if (engine::GameObject* area = gameObject()->FindChild(kTapArea)) focusTransform = area->transform();
}

// Changes shared state in SceneItemManager only; the camera is not touched here.
void Building::FocusRoom() {
    SceneItemManager* sim = SceneItemManager::Instance();
    sim->curSelectBuilding = this;
    sim->sceneBoxCanClick = true;
}

void Building::OnTap(const engine::Finger& finger) {
    if (finger.StartedOverGui) return;
    const CameraState before = Record();
    // At a level other than 1 the tap is only logged: no camera move, no event.
    if (DataManager::Instance()->GetBuildLevel(id) == 1) {
        VoCamera* cam = VoCamera::Instance();
        cam->ZoomTo(selectSize, 0.5f);
        cam->MoveTo(FocusOf(cameraFocus), true, Vector3::zero(), {}, true);
        EventManager::Instance().Broadcast<EventType::U_BuildBuildingID>(id, before.zoom, before.pos);
    }
    engine::Log::Info(" onTap  点击建筑" + std::to_string(id));
}

// ---- Room ----

Building* Room::Parent() {
    // The search starts at the parent object, so the room's own object is not examined.
    if (!_parent && gameObject()->parent()) _parent = gameObject()->parent()->GetComponentInParent<Building>(true);
    return _parent.Get();
}

engine::BoxCollider* Room::TriggerBox() {
    if (!_triggerBox) {
        engine::GameObject* area = gameObject()->FindChild(kTapArea);
        if (!area) {
            engine::Log::Info("检查房间 id: " + std::to_string(roomId) + " 的交互区域");
            return nullptr;
        }
        _triggerBox = area->GetComponent<engine::BoxCollider>();
        if (!_triggerBox) engine::Log::Error("检查房间 id:" + std::to_string(roomId) + " 的BoxCollider");
    }
    return _triggerBox.Get();
}

engine::GameObject* Room::ZsObj() {
    if (!zsObj_) {
        zsObj_ = gameObject()->FindChild(kDecoration);
        if (!zsObj_) engine::Log::Info("检查建筑 id: " + std::to_string(roomId) + " 的装饰");
    }
    return zsObj_.Get();
}

void Room::Start() {
    // The XXXL entry is used whatever the room; if the table lacks it, the offset stays zero.
    if (const Vector3* offset = GameConfig::ItemOffsetDic.get(GameConfig::ItemSize::XXXL)) _halfUIOffset = *offset;
    else engine::Log::Error("room id:" + std::to_string(roomId) + "  大小是否设置正确，请检查");
}

// Same zoom and target as a tap, but with no level check and no panel event. An empty action is
// allowed, as it is tested when the move calls back.
void Room::OnFocus(Veltrix::Action action) {
    VoCamera* cam = VoCamera::Instance();
    cam->ZoomTo(selectSize, 0.5f);
    cam->MoveTo(FocusOf(cameraFocus), true, Vector3::zero(), Veltrix::Action::Owned(this, 0, [action] {
                    if (action) action();
                }),
                true);
}

void Room::OnTap(const engine::Finger& finger) {
    if (finger.StartedOverGui) return;
    const CameraState before = Record();
    VoCamera* cam = VoCamera::Instance();
    cam->ZoomTo(selectSize, 0.5f);
    // The zoom above starts at any level; the level then picks the event and the move's last flag.
    // Levels other than 1 and 3 get the zoom alone.
    const int level = DataManager::Instance()->GetRoomLevel(roomId);
    if (level == 3) {
        cam->MoveTo(FocusOf(cameraFocus), true, Vector3::zero(), {}, false);
        // Item id 0 means the room itself was tapped; Item::OnTap sends a real id in this place.
        EventManager::Instance().Broadcast<EventType::halfPanelShow>(roomId, 0, before.zoom, before.pos);
    } else if (level == 1) {
        cam->MoveTo(FocusOf(cameraFocus), true, Vector3::zero(), {}, true);
        EventManager::Instance().Broadcast<EventType::U_BuildRoomID>(roomId, before.zoom, before.pos);
    }
    if (GameConfig::isDebug) engine::Log::Info("点击房间" + std::to_string(roomId));
}

// ---- Item ----

Room* Item::Parent() {
    if (!_parent && gameObject()->parent()) _parent = gameObject()->parent()->GetComponentInParent<Room>(true);
    return _parent.Get();
}

Vector3 Item::FocusPos() {
    // Zero marks "not worked out yet". Once stored, the world position is not refreshed, so it
    // does not follow an item that moves later.
    if (_focusPos.x == 0 && _focusPos.y == 0 && _focusPos.z == 0) {
        if (auto* box = GetComponent<engine::BoxCollider>()) {
            _focusPos = transform()->TransformPoint(box->center);
        } else {
            engine::Log::Info("检查物品 id: " + std::to_string(id) + " 的 BoxCollider");
            // Without a collider the item's own place stands in.
            return transform()->position();
        }
    }
    return _focusPos;
}

void Item::OnTap(const engine::Finger& finger) {
    if (finger.StartedOverGui) return;
    const CameraState before = Record();
    // Without a Room above it, the room id comes from dropping the last two digits of the item id:
    // 10030207 gives 100302.
    const int room = Parent() ? Parent()->roomId : id / 100;
    EventManager::Instance().Broadcast<EventType::halfPanelShow>(room, id, before.zoom, before.pos);
    engine::Log::Info("点击物品：" + std::to_string(id));
}

std::optional<std::string> SceneObjectTitle(const engine::GameObject& object) {
    const auto& config = Veltrix::ConfigManager::Instance();
    auto text = [&](const auto* row) -> std::optional<std::string> {
        // A missing config row and a title id of 0 or less both count as having no name.
        if (!row || row->titleID <= 0) return std::nullopt;
        return config.GetCurLan(row->titleID);
    };
    // Items sit inside rooms inside buildings: the nearest owner names the object.
    if (const Item* item = object.GetComponentInParent<Item>(true)) return text(config.GetWuPin(item->id));
    // Reached only when no Item owns the object. An item without a usable title has already
    // returned none, so its room's name never stands in for it.
    if (const Room* room = object.GetComponentInParent<Room>(true)) return text(config.GetRoom(room->roomId));
    if (const Building* b = object.GetComponentInParent<Building>(true)) return text(config.GetBuild(b->id));
    return std::nullopt;
}
