// The agent's looks in motion: which walk, run, idle or drive animation plays,
// how fast it moves and animates, and the tool props in its hands and at its foot.
#include <algorithm>

#include "core/EventManager.h"
#include "core/VoPool.h"
#include "data/state/DataManager.h"
#include "engine/object/Transform.h"
#include "engine/object/World.h"
#include "engine/scene/SceneManager.h"
#include "engine/util/Log.h"
#include "engine/util/MessageDispatcher.h"
#include "engine/util/Random.h"
#include "sim/agents/AIEquipmentsManager.h"
#include "sim/agents/GuideQueries.h"
#include "sim/agents/SceneEffects.h"
#include "sim/agents/VoAILerp.h"

namespace VoWork {

using Veltrix::EventManager;
using Veltrix::EventType;

namespace {

// Returns null when the path leads nowhere, so the hand and foot sockets may be null and Place has
// to check for that.
engine::Transform* FindPath(engine::GameObject* root, const std::string& path) {
    engine::GameObject* found = root->Find(path);
    return found ? found->transform() : nullptr;
}

}  // namespace

// ---------------------------------------------------------------- set-up

void VoAILerp::SetUpAnimation() {
    // The speed held at this point becomes the baseline that later speeds are worked out from, so
    // it has to be stored before PlayAnimZou or UpdatePassengerSpeed overwrites speed.
    originSpeed = speed;
    animator = GetComponent<engine::Animator>();
    // When the agent itself has no animator, only its first child is tried, so the order of
    // children matters for such models.
    if (!animator && gameObject()->childCount() > 0) animator = gameObject()->GetChild(0)->GetComponent<engine::Animator>();
    hasAnimator = static_cast<bool>(animator);
    HandLeft = FindPath(gameObject(), handLPath);
    HandRight = FindPath(gameObject(), handRPath);
    FootMPath = FindPath(gameObject(), footMPath);
    if (HandRight)
        if (engine::GameObject* glass = HandRight->gameObject()->FindChild("R_Hand_JIUBEI")) {
            // The glass starts hidden and stays referenced here, so RefreshJiuBei can show it
            // without another search.
            JiuBei = glass;
            glass->SetActive(false);
        }
    if (AiType == VoAIType::Customer) {
        // One random factor from 1 to 2 scales both movement and animation, so the steps still
        // match the ground covered. With a drawn pace of 1.5, a speed of 3 becomes 4.5 and the
        // walk animation also plays 1.5 times as fast.
        const float pace = engine::Random::Shared().FloatInclusive(1, 2);
        originSpeed *= pace;
        originWalkAnimSpeed *= pace;
    }
}

void VoAILerp::SubscribeAnimation() {
    EventManager::Instance().AddListener<EventType::G_UpdatePassengerSpeed>(this, &VoAILerp::UpdatePassengerSpeed);
    if (AIName == AIEnum::GuidePassenger && Guide::DoseNeedGuid()) {
        // Added again at each activation and never removed, as the guide's scripted agent expects.
        auto& messages = engine::MessageDispatcher::Shared();
        messages.AddListener("Pause", this, &VoAILerp::PauseMove);
        messages.AddListener("Resume", this, &VoAILerp::ResumeMove);
    }
}

void VoAILerp::UnsubscribeAnimation() {
    EventManager::Instance().RemoveListener<EventType::G_UpdatePassengerSpeed>(this, &VoAILerp::UpdatePassengerSpeed);
}

void VoAILerp::PauseMove(const engine::Message&) {
    canSearch = false;
    canMove = false;
}

// Sets both flags to true whatever they were before the pause; no earlier state is remembered.
void VoAILerp::ResumeMove(const engine::Message&) {
    canSearch = true;
    canMove = true;
}

// ---------------------------------------------------------------- speed rules

bool VoAILerp::IsPassenger() const {
    switch (AIName) {
        case AIEnum::TestPassenger:
        case AIEnum::Passenger:
        case AIEnum::PassengerDrunk:
        case AIEnum::VIPMan:
        case AIEnum::VIPTuNvLang:
        case AIEnum::GuidePassenger: return true;
        default: return AiType != VoAIType::None;
    }
}

float VoAILerp::GetAISpeed() const {
    const engine::Scene* active = gameObject()->world() ? gameObject()->world()->ActiveScene() : nullptr;
    // The rfind call with position 0 is a prefix test: a scene whose name starts with "Test" runs
    // at ratio 1 and ignores the saved game speed.
    if (active && active->name().rfind("Test", 0) == 0) return 1;
    Veltrix::Data::DataManager* dm = Veltrix::Data::DataManager::Instance();
    return dm ? dm->AI().GetSpeedRatio() : 1;
}

// Caps from above only. It also limits animator playback, so both values share the ceiling of 12
// for cars and 10 for others.
float VoAILerp::MaxSpeedLimit(float value) const {
    const float cap = (AiType == VoAIType::Car || AiType == VoAIType::SpecialCar) ? 12.0f : 10.0f;
    return std::min(value, cap);
}

float VoAILerp::RunSpeed() const {
    Veltrix::Data::DataManager* dm = Veltrix::Data::DataManager::Instance();
    // During the first guide stage the run speed is a flat 8, independent of the agent's own pace.
    // Otherwise it follows originSpeed: 4.5 gives 6.3.
    if (Guide::IsGuiding() && dm && !dm->Guide.DoesFirstGuideStagePassed()) return 8;
    return originSpeed * 1.4f;
}

float VoAILerp::GetWorkerSpeedUpFactor(int roomId) const {
    Veltrix::Data::DataManager* dm = Veltrix::Data::DataManager::Instance();
    // The item id is built from the room number, so room 4 looks up 430. With no data manager or
    // no such item the factor stays 1, which leaves the speed unchanged.
    const Veltrix::RepairItemInfo* item = dm ? dm->GetRepairItemInfoByID(roomId * 100 + 30) : nullptr;
    return 1 + (item ? static_cast<float>(item->staffSpeed) : 0.0f);
}

void VoAILerp::PlayAnimZou() {
    if (AiType == VoAIType::Car || AiType == VoAIType::SpecialCar) {
        PlayCarMove();
    } else {
        // A set curWalkName wins over the choice by state and sex. In states other than Run and
        // Walk the trigger stays empty and nothing is fired, yet the speeds below are still set.
        std::string trigger = curWalkName;
        if (trigger.empty()) {
            const bool male = HasSex && Sex == VoAIPropertySex::Male;
            if (moveState == MoveState::Run) trigger = male ? "Pao_M1" : HasSex ? "Pao_F1" : "Pao";
            else if (moveState == MoveState::Walk) trigger = male ? "Zou2" : HasSex ? "Zou_F1" : "Zou";
        }
        if (!trigger.empty()) PlayAnimation(trigger);
    }
    if (!IsPassenger()) return;
    // Has to come after the trigger, because PlayAnimation resets the animator speed to 1. Each
    // call starts again from the baseline, so factors never pile up. For a worker with base 3,
    // room factor 2 and game ratio 2, the product 12 is cut to 10.
    const float base = moveState == MoveState::Walk ? originSpeed : RunSpeed();
    const float game = GetAISpeed();
    if (AIName == AIEnum::Worker) {
        const float f = GetWorkerSpeedUpFactor(RoomID);
        speed = MaxSpeedLimit(base * f * game);
        if (animator) animator->speed = MaxSpeedLimit(originWalkAnimSpeed * f * game);
    } else {
        speed = MaxSpeedLimit(base * game);
        if (animator) animator->speed = MaxSpeedLimit(originWalkAnimSpeed * game);
    }
}

void VoAILerp::UpdatePassengerSpeed() {
    if (!IsPassenger() || !hasAnimator) return;
    const float game = GetAISpeed();
    // Rebuilt from the baseline rather than from the current speed, so repeated events do not
    // compound the ratio.
    speed = MaxSpeedLimit(originSpeed * game);
    if (animator) animator->speed = MaxSpeedLimit(originWalkAnimSpeed * game);
}

// ---------------------------------------------------------------- animations

void VoAILerp::PlayAnimation(const std::string& trigger) {
    if (!IsPassenger() || !hasAnimator || !animator) return;
    // The longer prefix must be tested first, since a walk trigger also matches the shorter one
    // and would otherwise take the tyre off the foot. Triggers outside this family leave the foot
    // prop as it is.
    if (trigger.rfind("LunTaiWeiXiu_Walk", 0) == 0) PutOnFootEquip(AIEquipPrefabEnum::Hand_L_LunTai_03);
    else if (trigger.rfind("LunTaiWeiXiu", 0) == 0) PutDownFootEquip();
    if (trigger.rfind("DianluJianXiu", 0) == 0) {
        PlayWorkerAnimation("Open_DJ");
        if (engine::GameObject* fx = gameObject()->FindInDescendants("FX_Repair", false))
            if (engine::GameObject* light = fx->FindChild("H_R_KL")) light->SetActive(true);
    }
    // Playback returns to normal speed, dropping any walking rate; a caller that wants another
    // rate must set it after this call.
    animator->speed = 1;
    animator->SetTrigger(trigger);
}

// Switches only the tool light and fires no animator trigger; names other than these two are
// ignored.
void VoAILerp::PlayWorkerAnimation(const std::string& aniName) {
    if (aniName == "Open_DJ") SceneEffects::SetWorkerToolLight(*this, true);
    else if (aniName == "Close_DJ") SceneEffects::SetWorkerToolLight(*this, false);
}

void VoAILerp::PlayAnimIdel() {
    if (!IsPassenger() || !hasAnimator || !animator) return;
    animator->speed = 1;
    switch (AiType) {
        case VoAIType::Worker:
            animator->SetTrigger("DaiJi");
            // Drops the special walk, so the next PlayAnimZou picks its trigger from moveState and
            // sex again.
            curWalkName.clear();
            break;
        case VoAIType::Customer: {
            const auto& names = (HasSex && Sex == VoAIPropertySex::Female) ? fIdelName : mIdelName;
            // The upper bound is excluded, so the index is 0 or 1. The size check covers shorter
            // lists: with one name, drawing 1 fires no trigger.
            const int i = engine::Random::Shared().IntExclusive(0, 2);
            if (static_cast<size_t>(i) < names.size()) animator->SetTrigger(names[static_cast<size_t>(i)]);
            break;
        }
        case VoAIType::Car:
        case VoAIType::SpecialCar: PlayCarIdle(); break;
        default: break;
    }
}

void VoAILerp::RefreshJiuBei(const std::string& trigger) {
    if (!IsPassenger() || !JiuBei) return;
    // Any trigger outside these three hides the glass, so calling this on each change of animation
    // also clears it away.
    JiuBei->SetActive(trigger == "Zuo_HeJiu" || trigger == "ZUO_HEJIU02" || trigger == "HeJiu");
}

// ---------------------------------------------------------------- props

engine::GameObject* VoAILerp::FindDirectChild(engine::GameObject* parent, std::string_view name) {
    if (!parent) return nullptr;
    // An exact name takes priority; only without one does a name that merely starts with the text
    // count, such as "FX_Repair_2" for "FX_Repair". Both searches go through descendants, not just
    // direct children.
    if (engine::GameObject* exact = parent->FindInDescendants(name, true)) return exact;
    return parent->FindPrefixInDescendants(name, true);
}

namespace {

void Place(engine::GameObject* prop, engine::Transform* socket) {
    // Without a socket the prop is neither moved nor activated, though the caller's slot still
    // holds it and can put it away later.
    if (!prop || !socket) return;
    prop->SetParent(socket->gameObject(), false);
    prop->transform()->SetLocalPosition({});
    prop->transform()->SetLocalRotation(engine::Quaternion::identity());
    prop->SetActive(true);
}

// Hands the prop back to the pool and empties the slot, so a second call on the same slot does
// nothing.
void PutAway(engine::Ref<engine::GameObject>& prop) {
    if (prop) VoPool::Instance()->Destory(prop.Get());
    prop.Reset();
}

}  // namespace

void VoAILerp::PutOnEuip(AIEquipTargetEnum equipTarget, AIEquipPrefabEnum kind) {
    AIEquipmentsManager* mgr = gameObject()->world() ? AIEquipmentsManager::Instance(*gameObject()->world()) : nullptr;
    if (!mgr) return;
    auto put = [&](engine::Ref<engine::GameObject>& slot, engine::Transform* socket) {
        engine::GameObject* prop = mgr->GetEquip(kind);
        if (!prop) return;
        // The old prop goes back only if it is a different object; otherwise the prop about to be
        // placed would be returned to the pool first. When the manager has nothing to give, the
        // early return leaves the hand as it was.
        if (slot && slot.Get() != prop) PutAway(slot);
        slot = prop;
        Place(prop, socket);
    };
    switch (equipTarget) {
        case AIEquipTargetEnum::HandLeft: put(handEquipL, HandLeft.Get()); break;
        case AIEquipTargetEnum::HandRight: put(handEquipR, HandRight.Get()); break;
        case AIEquipTargetEnum::HandBoth:
            put(handEquipL, HandLeft.Get());
            put(handEquipR, HandRight.Get());
            break;
        default: break;
    }
}

void VoAILerp::PutDownEuip(AIEquipTargetEnum equipTarget) {
    switch (equipTarget) {
        case AIEquipTargetEnum::HandLeft: PutAway(handEquipL); break;
        case AIEquipTargetEnum::HandRight: PutAway(handEquipR); break;
        case AIEquipTargetEnum::HandBoth:
            PutAway(handEquipL);
            PutAway(handEquipR);
            break;
        default: break;
    }
}

void VoAILerp::PutOnFootEquip(AIEquipPrefabEnum kind) {
    AIEquipmentsManager* mgr = gameObject()->world() ? AIEquipmentsManager::Instance(*gameObject()->world()) : nullptr;
    engine::GameObject* prop = mgr ? mgr->GetEquip(kind) : nullptr;
    if (!prop) return;
    // Same rule as for the hands: a prop already on the foot is kept if the manager returns that
    // very object.
    if (footLunTai && footLunTai.Get() != prop) PutAway(footLunTai);
    footLunTai = prop;
    Place(prop, FootMPath.Get());
}

void VoAILerp::PutDownFootEquip() { PutAway(footLunTai); }

void VoAILerp::ShowOrHideEquipEffect(AIEquipTargetEnum equipTarget, bool show) {
    engine::GameObject* prop = nullptr;
    if (equipTarget == AIEquipTargetEnum::HandBoth || equipTarget == AIEquipTargetEnum::HandLeft) prop = handEquipL.Get();
    else if (equipTarget == AIEquipTargetEnum::HandRight) prop = handEquipR.Get();
    // An empty hand passes null here, which FindDirectChild accepts, so the method simply ends
    // below.
    engine::GameObject* fx = FindDirectChild(prop, "FX_Repair");
    if (!fx) return;
    // The spray takes the current car colour before the effect is switched on, so it does not
    // appear in an old tint. This applies only to a left-hand request whose effect has PENQI as
    // its first child.
    if (equipTarget == AIEquipTargetEnum::HandLeft && fx->childCount() > 0 && fx->GetChild(0)->name() == "PENQI")
        SceneEffects::TintSpray(*fx->GetChild(0), curRoomCarColor);
    fx->SetActive(show);
}

}  // namespace VoWork
