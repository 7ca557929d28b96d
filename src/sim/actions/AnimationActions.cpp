/*
 * Turns agents' arrivals at and departures from waypoints into visible and audible effects. Init
 * hooks an action to its moments, and the handlers then filter the agent with CheckAIEnum before
 * acting, apart from putting a prop down and firing on disable. Agent animations work directly on
 * the agent's animator or on a child found by path, while scene animations and scene equipment are
 * only broadcast by id through EventManager. A connected animation gathers flagged ActionAIAnimate
 * components from other waypoints at Init and later runs them on whichever agents those waypoints
 * hold at that moment.
 */
#include "sim/actions/AnimationActions.h"

#include "core/AudioManager.h"
#include "core/EventManager.h"
#include "engine/object/Transform.h"
#include "engine/render/Effects.h"
#include "engine/util/Log.h"
#include "engine/util/Random.h"
#include "sim/LogNames.h"
#include "sim/agents/VoAILerp.h"
#include "sim/waypoints/LinkBase.h"
#include "sim/waypoints/TargetBase.h"

using Veltrix::EventManager;
using Veltrix::EventType;
using VoWork::AnimTriggerState;
using VoWork::ParentSlashName;
using VoWork::TriggerTimeEnum;
using VoWork::VoAILerp;

namespace {

// Picks one entry at random, or null for an empty list. The upper bound is exclusive, so three
// entries give indexes 0 to 2. The pointer refers into the list itself and is valid only while
// that list is unchanged.
const std::string* Draw(const std::vector<std::string>& list) {
    if (list.empty()) return nullptr;
    return &list[static_cast<size_t>(engine::Random::Shared().IntExclusive(0, static_cast<int>(list.size())))];
}

// Joins the half-open range from..to with slashes, so {"A","B","C"} with 0 and 2 gives "A/B". An
// empty range gives an empty string.
std::string Join(const std::vector<std::string>& parts, size_t from, size_t to) {
    std::string out;
    for (size_t i = from; i < to; ++i) {
        if (i > from) out += "/";
        out += parts[i];
    }
    return out;
}

}  // namespace

// ---------------------------------------------------------------- agent animation

void ActionAIAnimate::Describe(engine::Schema& s) {
    ActionBase::Describe(s);
    // The saved key and the member differ in case because TriggerByConnect is already the name of
    // the overriding method.
    s.Field("TriggerByConnect", &ActionAIAnimate::triggerByConnect)
        .Field("AnimPath", &ActionAIAnimate::AnimPath)
        .Field("AnimType", &ActionAIAnimate::AnimType)
        .Field("TriggerTiming", &ActionAIAnimate::TriggerTiming)
        .Field("ReachTriggerState", &ActionAIAnimate::ReachTriggerState)
        .Field("LeaveTriggerState", &ActionAIAnimate::LeaveTriggerState)
        .Field("ReachTriggers", &ActionAIAnimate::ReachTriggers)
        .Field("LeaveTriggers", &ActionAIAnimate::LeaveTriggers)
        .Field("AIHasSex", &ActionAIAnimate::AIHasSex)
        .Field("MaleReachTriggers", &ActionAIAnimate::MaleReachTriggers)
        .Field("FemaleReachTriggers", &ActionAIAnimate::FemaleReachTriggers)
        .Field("MaleLeaveTriggers", &ActionAIAnimate::MaleLeaveTriggers)
        .Field("FemaleLeaveTriggers", &ActionAIAnimate::FemaleLeaveTriggers)
        .Field("Offset", &ActionAIAnimate::Offset)
        .Field("ScaleX", &ActionAIAnimate::ScaleX)
        .Field("ScaleY", &ActionAIAnimate::ScaleY)
        .Field("ScaleZ", &ActionAIAnimate::ScaleZ)
        .Field("ConsiderFrightenCount", &ActionAIAnimate::ConsiderFrightenCount);
}

// With triggerByConnect set nothing is bound here, so the action runs only through ReachByConnect
// and LeaveByConnect. The path is still split in that case, because connected calls need it as
// well.
void ActionAIAnimate::Init() {
    if (!triggerByConnect) {
        if (TriggerTiming == AnimTriggerEnum::Reach || TriggerTiming == AnimTriggerEnum::Both) {
            BindReach();
            // Reach timing has two sources: arrival at the waypoint and the link's
            // ReachMiddleAction. Both run the reach animation.
            if (Link) Link->ReachMiddleAction.Add(engine::Delegate<VoAILerp*>::Owned(this, 2, [this](VoAILerp* ai) { Animate(ai, false); }));
        }
        if (TriggerTiming == AnimTriggerEnum::Leave || TriggerTiming == AnimTriggerEnum::Both) BindLeave();
    }
    if (AnimType == AnimTypeEnum::Particle || AnimType == AnimTypeEnum::ChildObject) InitParticleOrObjectPath();
}

// Cuts AnimPath at the slashes and prepares the pieces that FindAnimTarget needs. "A/B/C/D" gives
// head "A", end "D", prev "A/B/C" and mid "B/C"; a two-part path leaves mid empty.
void ActionAIAnimate::InitParticleOrObjectPath() {
    splitPath.clear();
    size_t start = 0;
    while (true) {
        const size_t at = AnimPath.find('/', start);
        // Runs at least once, even for an empty AnimPath, so front() and back() below have an
        // element to return.
        splitPath.push_back(AnimPath.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos) break;
        start = at + 1;
    }
    pathCount = static_cast<int>(splitPath.size());
    const size_t n = splitPath.size();
    headPath = splitPath.front();
    endPath = splitPath.back();
    hasPrevPath = n > 1;
    prevPath = hasPrevPath ? Join(splitPath, 0, n - 1) : std::string();
    midPath = n >= 3 ? Join(splitPath, 1, n - 1) : std::string();
}

void ActionAIAnimate::ReachByConnect(VoAILerp* ai) {
    // Lets this one call past the FrightenCount test in Animate, which clears the flag again once
    // it gets beyond that test.
    dontNeedCheckCount = true;
    Animate(ai, false);
}

void ActionAIAnimate::LeaveByConnect(VoAILerp* ai) {
    dontNeedCheckCount = true;
    Animate(ai, true);
}

// Common route for reach, leave and connected calls. Any type other than Animator is handed to
// ProcessParticleOrObjectAnim; for Animator one trigger name is drawn and set on the agent's
// animator.
void ActionAIAnimate::Animate(VoAILerp* ai, bool isLeave) {
    if (!CheckAIEnum(ai)) return;
    if (!dontNeedCheckCount && ConsiderFrightenCount && ai->FrightenCount <= 0) return;
    dontNeedCheckCount = false;
    if (AnimType != AnimTypeEnum::Animator) {
        ProcessParticleOrObjectAnim(ai, isLeave);
        return;
    }
    animator = ai->animator;
    const std::string* trigger = Draw(isLeave ? LeaveTriggers : ReachTriggers);
    // The lists by sex replace the general draw rather than add to it. If the matching list is
    // empty the trigger becomes null and nothing plays, even when the general list had an entry.
    if (ai->HasSex && AIHasSex && ai->Sex != VoWork::VoAIPropertySex::None) {
        const bool male = ai->Sex == VoWork::VoAIPropertySex::Male;
        trigger = Draw(isLeave ? (male ? MaleLeaveTriggers : FemaleLeaveTriggers) : (male ? MaleReachTriggers : FemaleReachTriggers));
    }
    if (!trigger || !animator) return;
    // "#Disable" is a command, not a trigger name: it switches the animator off and must return
    // before SetTrigger.
    if (*trigger == "#Disable") {
        animator->SetEnabled(false);
        return;
    }
    if (*trigger == "#Enable") animator->SetEnabled(true);
    animator->SetTrigger(*trigger);
    // The agent is told only of triggers that were really set; empty draws and "#Disable" have
    // returned by now.
    ai->RefreshJiuBei(*trigger);
}

engine::GameObject* ActionAIAnimate::FindDirectChild(engine::GameObject* parent, std::string_view name) {
    return VoAILerp::FindDirectChild(parent, name);
}

// Accepts a null parent, so FindAnimTarget can pass on the result of a failed lookup without
// testing it first.
engine::GameObject* ActionAIAnimate::FindChildByPath(engine::GameObject* parent, std::string_view path) {
    return parent ? parent->Find(path) : nullptr;
}

// A single name is looked up as a direct child of the agent. A longer path is resolved in two
// steps, first the parent and then the last part as its direct child: "A/B/C" finds "A/B" and then
// "C" in it.
engine::GameObject* ActionAIAnimate::FindAnimTarget(VoAILerp* ai) {
    engine::GameObject* agent = ai->gameObject();
    if (pathCount <= 1) return FindDirectChild(agent, AnimPath);
    engine::GameObject* holder = FindChildByPath(agent, prevPath);
    if (!holder) {
        // Second try when the whole parent path is not found from the agent. With three or more
        // parts it takes the head as a direct child and walks midPath from there, so "A/B/C" goes
        // to "A", then "B".
        engine::GameObject* head = FindDirectChild(agent, headPath);
        holder = FindChildByPath(head, pathCount == 2 ? endPath : midPath);
    }
    return FindDirectChild(holder, endPath);
}

// Applies the reach or leave state to the object found by path. A Particle is only switched active
// or inactive, while a ChildObject is also moved and scaled when shown. A state of None changes
// neither.
void ActionAIAnimate::ProcessParticleOrObjectAnim(VoAILerp* ai, bool isLeave) {
    engine::GameObject* found = FindAnimTarget(ai);
    if (!found) {
        // A wrong path is logged with the waypoint, agent and AnimPath, and the method returns
        // before goAnim or particle is touched.
        engine::Log::Error("未找到 " + ParentSlashName(gameObject()) + " 上，用于名为 " + ai->gameObject()->name() +
                           " 对象的路径为 " + AnimPath + (AnimType == AnimTypeEnum::Particle ? " 的粒子动画" : " 的物体动画"));
        return;
    }
    goAnim = found;
    if (AnimType == AnimTypeEnum::ChildObject) {
        originOffect = found->transform()->localPosition();
        originScale = found->transform()->localScale();
    } else {
        particle = found->GetComponent<engine::ParticleSystem>();
    }
    const AnimTriggerState state = isLeave ? LeaveTriggerState : ReachTriggerState;
    if (state == AnimTriggerState::Show) {
        found->SetActive(true);
        if (AnimType == AnimTypeEnum::ChildObject) {
            found->transform()->SetLocalPosition(originOffect + Offset);
            found->transform()->SetLocalScale({originScale.x * ScaleX, originScale.y * ScaleY, originScale.z * ScaleZ});
        }
    } else if (state == AnimTriggerState::Hide) {
        found->SetActive(false);
    }
}

// ---------------------------------------------------------------- connected animations

void ActionConnectAnimate::Describe(engine::Schema& s) {
    ActionConnectBase::Describe(s);
    s.Field("TriggerTime", &ActionConnectAnimate::TriggerTime);
}

// Collects the animations to run once, at start, so ActionAIAnimate components added to a target
// later are not picked up.
void ActionConnectAnimate::Init() {
    BindConnectByTriggerTime(TriggerTime);
    for (const auto& t : ConnectTargets) {
        if (!t) continue;
        for (auto* a : t->gameObject()->GetComponents<ActionAIAnimate>()) {
            // Components without the flag bind to their own waypoint in their Init and are left to
            // it.
            if (!a->triggerByConnect) continue;
            // Timing Both puts the component in both maps, so it answers to the connected reach
            // and the connected leave.
            if (a->TriggerTiming == AnimTriggerEnum::Reach || a->TriggerTiming == AnimTriggerEnum::Both) {
                auto it = reachTargetAnimatesDic.find(t);
                if (it == reachTargetAnimatesDic.end()) reachTargetAnimatesDic.insert_or_assign(t, std::vector<engine::Ref<ActionAIAnimate>>{a});
                else it->second.emplace_back(a);
            }
            if (a->TriggerTiming == AnimTriggerEnum::Leave || a->TriggerTiming == AnimTriggerEnum::Both) {
                auto it = leaveTargetAnimatesDic.find(t);
                if (it == leaveTargetAnimatesDic.end()) leaveTargetAnimatesDic.insert_or_assign(t, std::vector<engine::Ref<ActionAIAnimate>>{a});
                else it->second.emplace_back(a);
            }
        }
    }
}

// The arriving agent serves only as a filter here. The animations run on the agents of the
// connected targets, not on this one.
void ActionConnectAnimate::ConnectReachAction(VoAILerp* ai) {
    if (CheckAIEnum(ai)) ReachConnectAnimate();
}

void ActionConnectAnimate::ConnectLeaveAction(VoAILerp* ai) {
    if (CheckAIEnum(ai)) LeaveConnectAnimate();
}

void ActionConnectAnimate::ReachConnectAnimate() {
    for (const auto& [t, list] : reachTargetAnimatesDic) {
        // The target's agent is read at firing time, not stored at Init, so the animation reaches
        // whoever is there now and a vacant target is skipped.
        if (!t || !t->AI) continue;
        for (const auto& a : list)
            if (a) a->ReachByConnect(t->AI.Get());
    }
}

void ActionConnectAnimate::LeaveConnectAnimate() {
    for (const auto& [t, list] : leaveTargetAnimatesDic) {
        if (!t || !t->AI) continue;
        for (const auto& a : list)
            if (a) a->LeaveByConnect(t->AI.Get());
    }
}

// ---------------------------------------------------------------- props, parts and scene animations

void ActionAIEquip::Describe(engine::Schema& s) {
    ActionBase::Describe(s);
    s.Field("EquipTarget", &ActionAIEquip::EquipTarget).Field("EquipType", &ActionAIEquip::EquipType);
}

void ActionAIEquip::ReachAction(VoAILerp* ai) {
    if (CheckAIEnum(ai)) ai->PutOnEuip(EquipTarget, EquipType);
}

// Checks only for null, not with CheckAIEnum, so the put-down call is also made for agents that
// were turned away on reach.
void ActionAIEquip::LeaveAction(VoAILerp* ai) {
    if (ai) ai->PutDownEuip(EquipTarget);
}

void ActionEquipTrigger::Describe(engine::Schema& s) {
    ActionBase::Describe(s);
    s.Field("ID", &ActionEquipTrigger::ID);
}

// The agent only decides whether the event goes out; listeners receive the ID and nothing about
// the agent.
void ActionEquipTrigger::ReachAction(VoAILerp* ai) {
    if (CheckAIEnum(ai)) EventManager::Instance().Broadcast<EventType::ShowSceneEquip>(ID);
}

void ActionEquipTrigger::LeaveAction(VoAILerp* ai) {
    if (CheckAIEnum(ai)) EventManager::Instance().Broadcast<EventType::HideSceneEquip>(ID);
}

void ActionActiveObject::Describe(engine::Schema& s) {
    ActionBase::Describe(s);
    s.Field("show", &ActionActiveObject::show).Field("TriggerTime", &ActionActiveObject::TriggerTime);
}

// Acts only on agents of type Car that have a carAni. Reach and leave both apply the same show
// value, so this sets one state and does not toggle.
void ActionActiveObject::Switch(VoAILerp* ai) {
    if (!CheckAIEnum(ai) || ai->AiType != VoWork::VoAIType::Car || !ai->carAni) return;
    ai->carAni->gameObject()->SetActive(show);
}

void ActionAnimationTrigger::Describe(engine::Schema& s) {
    ActionBase::Describe(s);
    s.Field("ID", &ActionAnimationTrigger::ID)
        .Field("TriggerTime", &ActionAnimationTrigger::TriggerTime)
        .Field("AnimType", &ActionAnimationTrigger::AnimType)
        .Field("TriggerState", &ActionAnimationTrigger::TriggerState);
}

void ActionAnimationTrigger::Fire(VoAILerp* ai) {
    if (CheckAIEnum(ai)) SendMessage();
}

void ActionAnimationTrigger::OnDisable() {
    // Destroy timing fires from here, where there is no agent, and therefore goes straight to
    // SendMessage without the CheckAIEnum test in Fire.
    if (TriggerTime == TriggerTimeEnum::Destroy) SendMessage();
}

// Chooses the event from AnimType. Animator plays whatever TriggerState says, while Particle and
// ChildObject need Show or Hide; with None in either field that matters, nothing is sent.
void ActionAnimationTrigger::SendMessage() {
    auto& bus = EventManager::Instance();
    if (AnimType == AnimTypeEnum::Animator) bus.Broadcast<EventType::PlaySceneAnimation>(ID);
    else if (AnimType == AnimTypeEnum::Particle || AnimType == AnimTypeEnum::ChildObject) {
        if (TriggerState == AnimTriggerState::Show) bus.Broadcast<EventType::ShowSceneAnimation>(ID);
        else if (TriggerState == AnimTriggerState::Hide) bus.Broadcast<EventType::HideSceneAnimation>(ID);
    }
}

void ActionAudioPlayer::Describe(engine::Schema& s) {
    ActionBase::Describe(s);
    s.Field("TriggerTime", &ActionAudioPlayer::TriggerTime)
        .Field("ID", &ActionAudioPlayer::ID)
        .Field("ShowPercent", &ActionAudioPlayer::ShowPercent)
        .Field("minDistance", &ActionAudioPlayer::minDistance)
        .Field("maxDistance", &ActionAudioPlayer::maxDistance);
}

void ActionAudioPlayer::Init() {
    BindByTriggerTime(TriggerTime, true);
    maxDistance = 10;
}

void ActionAudioPlayer::Play(VoAILerp* ai) {
    // The draw is made only for accepted agents. A draw of 0.4 against a ShowPercent of 0.25 stays
    // silent, and a ShowPercent of 1 lets every draw through.
    if (CheckAIEnum(ai) && engine::Random::Shared().FloatInclusive(0, 1) <= ShowPercent) PlayAudio();
}

// The sound is placed at this action's own transform, not at the agent that set it off.
void ActionAudioPlayer::PlayAudio() { Veltrix::AudioManager::Instance().Play3DSE(ID, transform(), minDistance, maxDistance, false); }
