/*
 * Puts pooled tool props into a character's hands and takes them back in answer to events. The
 * item-loaded event resolves the hand transforms by path; show and hide events then run PutOn and
 * TakeOff, at once or after DelayTime. PutOn remembers each prop so that TakeOff can return it.
 * Start has to run before the item-loaded event arrives, because it derives the id that event is
 * matched on.
 */
#include "world/EquipTrigger.h"

#include "core/EventManager.h"
#include "core/VoPool.h"
#include "engine/loop/Delay.h"
#include "world/EffectSeams.h"

using Veltrix::EventManager;
using Veltrix::EventType;
using VoWork::AIEquipTargetEnum;

void EquipTrigger::Awake() {
    auto& bus = EventManager::Instance();
    bus.AddListener<EventType::ShowSceneEquip>(this, &EquipTrigger::OnShow);
    bus.AddListener<EventType::HideSceneEquip>(this, &EquipTrigger::OnHide);
    bus.AddListener<EventType::G_SceneItemLoaded>(this, &EquipTrigger::OnItemLoaded);
}

void EquipTrigger::Start() {
    tr = transform();
    // A delay of 0.01 s or less counts as none, and the prop changes within the event call itself.
    hasDelayTime = DelayTime > 0.01f;
    // Integer division drops the last digit, so several triggers can belong to one item: 123456781
    // and 123456782 both give 12345678.
    realID = ID > 100000000 ? ID / 10 : ID;
}

void EquipTrigger::OnItemLoaded(int id) {
    if (id != realID) return;
    engine::Transform* model = transform()->GetChild(0);
    // The paths start below the first child, the model. A hand that is not found stays null, and
    // PutOn then returns without taking a prop for it.
    HandLeft = model ? model->Find(handLPath) : nullptr;
    HandRight = model ? model->Find(handRPath) : nullptr;
    if (InitStart) PutOn();
}

void EquipTrigger::OnShow(int id) {
    // Compared with the full ID, not realID, so triggers that share an item can be addressed one
    // at a time.
    if (id != ID) return;
    if (hasDelayTime) engine::Delay(this, DelayTime, [this] { PutOn(); });
    else PutOn();
}

void EquipTrigger::OnHide(int id) {
    if (id != ID) return;
    // Uses the same delay as showing, so a hide announced after a show also runs after it.
    if (hasDelayTime) engine::Delay(this, DelayTime, [this] { TakeOff(); });
    else TakeOff();
}

namespace {

engine::GameObject* Take(VoWork::AIEquipPrefabEnum kind) { return ToolProps::Bound().GetEquip(kind); }

void Hold(engine::GameObject* prop, engine::Transform* hand) {
    prop->SetParent(hand->gameObject(), true);
    // Zeroed after the parenting, so the prop sits at the hand's origin whatever pose it had
    // before.
    prop->transform()->SetLocalPosition({0, 0, 0});
    prop->transform()->SetLocalRotation(engine::Quaternion::identity());
    prop->SetActive(true);
}

// A remembered prop goes back only while it is still in this hand: once handed
// back, the pool may have given it to another character since.
void Release(engine::GameObject* prop, engine::Transform* hand) {
    if (prop && hand && prop->parent() == hand->gameObject()) VoWork::VoPool::Instance()->Destory(prop);
}

}  // namespace

void EquipTrigger::PutOn() {
    engine::Transform* left = HandLeft.Get();
    engine::Transform* right = HandRight.Get();
    switch (EquipTarget) {
        case AIEquipTargetEnum::HandLeft: {
            if (!left) return;
            engine::GameObject* prop = Take(EquipType);
            if (!prop) return;
            handEquipL = prop;
            Hold(prop, left);
            break;
        }
        case AIEquipTargetEnum::HandRight: {
            if (!right) return;
            engine::GameObject* prop = Take(EquipType);
            if (!prop) return;
            handEquipR = prop;
            Hold(prop, right);
            break;
        }
        case AIEquipTargetEnum::HandBoth: {
            if (!left || !right) return;
            engine::GameObject* first = Take(EquipType);
            if (!first) return;
            handEquipL = first;
            // Active before the second is taken, so the pool gives another one.
            Hold(first, left);
            // If no second prop comes, the left hand still keeps the first.
            if (engine::GameObject* second = Take(EquipType)) {
                handEquipR = second;
                Hold(second, right);
            }
            break;
        }
        case AIEquipTargetEnum::None: break;
    }
}

void EquipTrigger::TakeOff() {
    switch (EquipTarget) {
        case AIEquipTargetEnum::HandLeft: Release(handEquipL.Get(), HandLeft.Get()); break;
        case AIEquipTargetEnum::HandRight: Release(handEquipR.Get(), HandRight.Get()); break;
        case AIEquipTargetEnum::HandBoth:
            Release(handEquipL.Get(), HandLeft.Get());
            Release(handEquipR.Get(), HandRight.Get());
            break;
        case AIEquipTargetEnum::None: break;
    }
}
