#pragma once
// The parts of the garage the player builds and equips: Building on each
// building, Room on each room inside one, Item on the parent object of each
// room item's models (which also carries the item's tap area).
//
// Children by name: "交互区域" the tap area (a box collider), "装饰" the
// decoration, "交互区域/建造" a building's build marker. A tap that started
// over the UI does nothing; otherwise it records the camera's zoom and position
// (before any move of its own), moves the camera and sends a panel event.
#include <optional>
#include <string>
#include <string_view>

#include "core/EventArgs.h"
#include "data/config/GameConfig.h"
#include "engine/gestures/Gestures.h"
#include "engine/object/Component.h"
#include "engine/physics/BoxCollider.h"

class Building;
class Room;

class Building : public engine::Component, public engine::ITapHandler {
public:
    static constexpr std::string_view kTypeName = "Building";
    static void Describe(engine::Schema& s) {
        s.Field("id", &Building::id)
            .Field("cameraFocus", &Building::cameraFocus)
            .Field("selectSize", &Building::selectSize)
            .Field("focusTransform", &Building::focusTransform)
            .Field("cameraLimitBox", &Building::cameraLimitBox);
        s.Method("FocusRoom", &Building::FocusRoom);
    }

    int id = 0;
    engine::Ref<engine::Transform> cameraFocus;
    float selectSize = 0;
    engine::Ref<engine::Transform> focusTransform;
    engine::Ref<engine::BoxCollider> cameraLimitBox;

    engine::BoxCollider* TriggerBox();
    engine::GameObject* ZsObj();
    engine::GameObject* UnlockObj();

    void OnTap(const engine::Finger& finger) override;
    // Opens the building's close view: the empty ground now takes taps.
    void FocusRoom();

protected:
    void Awake() override;

private:
    engine::Ref<engine::BoxCollider> triggerBox_;
    engine::Ref<engine::GameObject> unlockObj_;
    engine::Ref<engine::GameObject> zsObj_;
};

class Room : public engine::Component, public engine::ITapHandler {
public:
    static constexpr std::string_view kTypeName = "Room";
    static void Describe(engine::Schema& s) {
        s.Field("roomId", &Room::roomId)
            .Field("selectSize", &Room::selectSize)
            .Field("cameraFocus", &Room::cameraFocus)
            .Field("effectOffset", &Room::effectOffset)
            .Field("effectScale", &Room::effectScale)
            .Field("cdBuffPrefab", &Room::cdBuffPrefab)
            .Field("cdBuffOffset", &Room::cdBuffOffset)
            .Field("itemSignOffset", &Room::itemSignOffset);
    }

    int roomId = 0;
    float selectSize = 0;
    engine::Ref<engine::Transform> cameraFocus;
    engine::Vector3 effectOffset;
    engine::Vector3 effectScale{3, 3, 3};
    engine::Ref<engine::GameObject> cdBuffPrefab;
    engine::Vector3 cdBuffOffset;
    engine::Vector2 itemSignOffset;

    Building* Parent();
    engine::BoxCollider* TriggerBox();
    engine::GameObject* ZsObj();

    void OnTap(const engine::Finger& finger) override;
    void OnFocus(Veltrix::Action action);

protected:
    void Start() override;

private:
    engine::Ref<Building> _parent;
    engine::Vector3 _halfUIOffset;
    engine::Ref<engine::BoxCollider> _triggerBox;
    engine::Ref<engine::GameObject> zsObj_;
};

class Item : public engine::Component, public engine::ITapHandler {
public:
    static constexpr std::string_view kTypeName = "Item";
    static void Describe(engine::Schema& s) {
        s.Field("id", &Item::id)
            .Field("itemSize", &Item::itemSize)
            .Field("isUseRoomSize", &Item::isUseRoomSize)
            .Field("effectOffset", &Item::effectOffset)
            .Field("effectScale", &Item::effectScale)
            .Field("selectSize", &Item::selectSize)
            .Field("offset", &Item::offset);
    }

    int id = 0;
    GameConfig::ItemSize itemSize = GameConfig::ItemSize::M;
    bool isUseRoomSize = false;
    engine::Vector3 effectOffset;
    engine::Vector3 effectScale{1, 1, 1};
    float selectSize = 0;
    engine::Vector3 offset;

    Room* Parent();
    // The centre of its box collider in world space, worked out on first use
    // (and again while it is the origin).
    engine::Vector3 FocusPos();

    void OnTap(const engine::Finger& finger) override;

private:
    engine::Ref<Room> _parent;
    engine::Vector3 _focusPos;
};

// The player's name of the item, room or building an object belongs to (the
// nearest one up its parents), in the current language; none for other objects.
std::optional<std::string> SceneObjectTitle(const engine::GameObject& object);
