#pragma once
// Tool props in the hands of a scene character that belongs to a room item: the
// simulation's waypoint actions announce ShowSceneEquip / HideSceneEquip with
// the trigger's id, and the trigger takes a prop from the tool-prop registry
// into one hand or both, or hands it back. The hands are found once the item is
// loaded (G_SceneItemLoaded with the item id); before that the trigger is inert.
//
// StaffEvent hides its own object when an animation event calls EndEvent.
#include <string>
#include <string_view>

#include "core/EventArgs.h"
#include "engine/object/GameObject.h"
#include "world/EffectEnums.h"

class EquipTrigger : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "EquipTrigger";
    static void Describe(engine::Schema& s) {
        s.Field("ID", &EquipTrigger::ID)
            .Field("DelayTime", &EquipTrigger::DelayTime)
            .Field("EquipTarget", &EquipTrigger::EquipTarget)
            .Field("EquipType", &EquipTrigger::EquipType)
            .Field("InitStart", &EquipTrigger::InitStart);
    }

    int ID = 0;
    float DelayTime = 0;
    // The item id: ID / 10 when ID is above 100000000, else ID.
    int realID = 0;
    VoWork::AIEquipTargetEnum EquipTarget = VoWork::AIEquipTargetEnum::HandRight;
    VoWork::AIEquipPrefabEnum EquipType = VoWork::AIEquipPrefabEnum::None;
    bool InitStart = false;
    bool hasDelayTime = false;
    engine::Ref<engine::Transform> tr;
    engine::Ref<engine::Transform> HandLeft, HandRight;
    engine::Ref<engine::GameObject> handEquipL, handEquipR;
    std::string handLPath =
        "Bip001/Bip001 Pelvis/Bip001 Spine/Bip001 Spine1/Bip001 Neck/Bip001 L Clavicle/Bip001 L UpperArm/"
        "Bip001 L Forearm/Bip001 L Hand";
    std::string handRPath =
        "Bip001/Bip001 Pelvis/Bip001 Spine/Bip001 Spine1/Bip001 Neck/Bip001 R Clavicle/Bip001 R UpperArm/"
        "Bip001 R Forearm/Bip001 R Hand";

protected:
    void Awake() override;
    void Start() override;

private:
    void OnItemLoaded(int id);
    void OnShow(int id);
    void OnHide(int id);
    void PutOn();
    void TakeOff();
};

class StaffEvent : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "StaffEvent";
    static void Describe(engine::Schema& s) { s.Method("EndEvent", &StaffEvent::EndEvent); }
    void EndEvent() { gameObject()->SetActive(false); }
};
