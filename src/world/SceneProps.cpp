/*
 * Runs the scene's event-driven props: model animations, reward objects, dropped part cards and
 * speed-up effects. They wait for EventManager messages or a direct call, filter by their own id,
 * index or room, and then change an object's state. An AnimationTrigger must first be bound to its
 * target by a scene-item-loaded message before play messages have any effect. For reward objects
 * and part cards the box collider acts as the switch for taps: it goes on when the prop is ready
 * and off as soon as a tap is accepted.
 */
#include "world/SceneProps.h"

#include <sstream>

#include "core/ResourceManager.h"
#include "data/config/ConfigManager.h"
#include "data/config/GameConfig.h"
#include "data/state/DataManager.h"
#include "engine/loop/Delay.h"
#include "engine/object/World.h"
#include "engine/render/Renderer.h"
#include "engine/tween/TransformTweens.h"
#include "engine/util/Log.h"
#include "engine/util/Random.h"
#include "world/VoCamera.h"

using engine::Vector3;
using Veltrix::EventManager;
using Veltrix::EventType;
using Veltrix::Data::DataManager;

namespace {

// Joins the half-open range [from, to): parts a, b, c with 0 and 2 give "a/b". An empty range
// gives an empty string.
std::string Join(const std::vector<std::string>& parts, size_t from, size_t to) {
    std::string out;
    for (size_t i = from; i < to; ++i) out += (i > from ? "/" : "") + parts[i];
    return out;
}

bool IsZero(Vector3 v) { return v.x == 0 && v.y == 0 && v.z == 0; }

}  // namespace

// ---- AnimationTrigger ----

engine::GameObject* AnimationTrigger::FindByName(engine::GameObject* parent, const std::string& name) {
    // A null parent is accepted, so Init can pass on a failed FindByPath result unchecked.
    if (!parent) return nullptr;
    if (engine::GameObject* exact = parent->FindInDescendants(name, false)) return exact;
    return parent->FindPrefixInDescendants(name, true);
}

engine::GameObject* AnimationTrigger::FindByPath(engine::GameObject* parent, const std::string& path) const {
    if (!parent) return nullptr;
    if (engine::GameObject* exact = parent->Find(path)) return exact;
    // The exact path failed, so the first segment is searched at any depth and the rest is
    // followed from there.
    engine::GameObject* head = FindByName(parent, headPath);
    if (!head) return nullptr;
    // For "a/b/c" this follows midPath "b" below a. For "a/b" midPath is empty, so endPath is used
    // and b itself comes back; Init's FindByName(b, "b") can still settle on b, because its prefix
    // pass includes the parent.
    return head->Find(pathCount == 2 ? endPath : midPath);
}

// "a/b/c" gives head "a", end "c", prev "a/b" and mid "b". With two segments mid is empty, with
// one prev is empty too, and an empty AnimPath gives a count of 0. The list is cleared first
// because Init can run again on later loads.
void AnimationTrigger::ParsePath() {
    splitPath.clear();
    std::stringstream ss(AnimPath);
    for (std::string seg; std::getline(ss, seg, '/');) splitPath.push_back(seg);
    pathCount = static_cast<int>(splitPath.size());
    headPath = pathCount > 0 ? splitPath.front() : std::string();
    endPath = pathCount > 0 ? splitPath.back() : std::string();
    prevPath = pathCount >= 2 ? Join(splitPath, 0, splitPath.size() - 1) : std::string();
    midPath = pathCount >= 3 ? Join(splitPath, 1, splitPath.size() - 1) : std::string();
}

void AnimationTrigger::Start() {
    // Set before the listener is added, since Init searches from this object.
    go = gameObject();
    hasDelayTime = DelayTime > 0.01f;
    // A long ID carries the item id plus two more digits, the last being the model's level:
    // 1003020102 gives realID 10030201 and curlv 2. An ID up to 100000000 is used whole, still
    // with its last digit as the level.
    realID = ID > 100000000 ? ID / 100 : ID;
    curlv = ID % 10;
    EventManager::Instance().AddListener<EventType::G_SceneItemLoaded>(this, &AnimationTrigger::OnSceneItemLoaded);
}

void AnimationTrigger::OnEnable() {
    // Enabling again must not add the listener twice, or one message would fire the trigger twice.
    if (subscribedMessage_) return;
    subscribedMessage_ = true;
    EventManager& bus = EventManager::Instance();
    if (AnimType == AnimTypeEnum::Animator) {
        bus.AddListener<EventType::PlaySceneAnimation>(this, &AnimationTrigger::OnPlay);
    } else if (AnimType == AnimTypeEnum::Particle || AnimType == AnimTypeEnum::SceneObject) {
        // TriggerState chooses the message to hear as well as the state Fire applies, so a Show
        // trigger never reacts to a hide message.
        if (TriggerState == AnimTriggerState::Show) bus.AddListener<EventType::ShowSceneAnimation>(this, &AnimationTrigger::OnShow);
        else bus.AddListener<EventType::HideSceneAnimation>(this, &AnimationTrigger::OnHide);
    }
}

void AnimationTrigger::OnSceneItemLoaded(int id) {
    if (id != realID) return;
    // Models of several levels can share one realID. With the item at level 2, the trigger with
    // curlv 2 binds itself, while the one with curlv 1 is switched off and ignores play messages.
    if (curlv == DataManager::Instance()->GetWuPinLevel(realID)) Init();
    else hasInited = false;
}

void AnimationTrigger::Init() {
    ParsePath();
    engine::GameObject* self = go.Get();
    const std::string where = (self && self->parent() ? self->parent()->name() : std::string()) + "/" +
                              (self ? self->name() : std::string()) + " 下路径为 " + AnimPath;
    engine::GameObject* target = nullptr;
    bool parentMissing = false;
    // A single name is searched at any depth; a longer path first finds the parent and then the
    // last name below it.
    if (pathCount <= 1) {
        target = FindByName(self, AnimPath);
    } else {
        engine::GameObject* parent = FindByPath(self, prevPath);
        parentMissing = parent == nullptr;
        target = FindByName(parent, endPath);
    }
    switch (AnimType) {
        case AnimTypeEnum::Animator:
            animator = target ? target->GetComponent<engine::Animator>() : nullptr;
            if (!target) engine::Log::Error("未找到 " + where + " 的动画");
            break;
        case AnimTypeEnum::Particle:
            particle = target ? target->GetComponent<engine::ParticleSystem>() : nullptr;
            if (!target) engine::Log::Error("未找到 " + where + " 的粒子动画");
            break;
        case AnimTypeEnum::SceneObject:
            goAnim = target;
            // Only a missing parent is logged for this type; a last name not found under an
            // existing parent just leaves goAnim empty.
            if (parentMissing) engine::Log::Error("未找到 " + where + " 的对象");
            break;
        case AnimTypeEnum::None: break;
    }
    const bool show = StartState == AnimTriggerState::Show;
    if (particle) particle->gameObject()->SetActive(show);
    if (goAnim) goAnim->SetActive(show);
    // Set even when the target was not found; Fire therefore checks its refs before using them.
    hasInited = true;
    if (AnimType == AnimTypeEnum::Animator && !InitTrigger.empty() && animator) animator->SetTrigger(InitTrigger);
}

// The list must not be empty, which Fire checks first. Three triggers give 0, 1 or 2.
int AnimationTrigger::DrawTriggerIndex() const {
    // Every listed trigger can come: a draw below count - 1 would never fire the last.
    return engine::Random::Shared().IntExclusive(0, static_cast<int>(RandomTriggers.size()));
}

void AnimationTrigger::Fire() {
    switch (AnimType) {
        case AnimTypeEnum::SceneObject:
            if (goAnim) goAnim->SetActive(TriggerState == AnimTriggerState::Show);
            break;
        case AnimTypeEnum::Particle:
            if (particle) particle->gameObject()->SetActive(TriggerState == AnimTriggerState::Show);
            break;
        case AnimTypeEnum::Animator: {
            if (RandomTriggers.empty()) {
                engine::Log::Error("AnimationTrigger " + std::to_string(ID) + " has no RandomTriggers", ToString());
                break;
            }
            const int index = DrawTriggerIndex();
            if (animator) animator->SetTrigger(RandomTriggers[static_cast<size_t>(index)]);
            break;
        }
        case AnimTypeEnum::None: break;
    }
}

void AnimationTrigger::OnPlay(int id) {
    // Compares the full ID, not realID, so a message addresses the trigger of one particular
    // level.
    if (id != ID || !hasInited) return;
    if (hasDelayTime) engine::Delay(this, DelayTime, [this] { Fire(); });
    else Fire();
}

// Showing and hiding share one path, because Fire takes the direction from TriggerState and not
// from the message.
void AnimationTrigger::OnShow(int id) { OnPlay(id); }
void AnimationTrigger::OnHide(int id) { OnPlay(id); }

// ---- AdObject ----

engine::BoxCollider* AdObject::TriggerBox() {
    if (!triggerBox_) triggerBox_ = GetComponent<engine::BoxCollider>();
    return triggerBox_.Get();
}

Vector3 AdObject::FocusPos() {
    // Without a collider the result stays zero and the lookup is repeated on the next call.
    if (IsZero(focusPos_))
        if (engine::BoxCollider* box = TriggerBox()) focusPos_ = transform()->TransformPoint(box->center);
    return focusPos_;
}

void AdObject::Awake() {
    // Keeps taps away until OnShowIcon turns the collider on.
    if (engine::BoxCollider* box = TriggerBox()) box->SetEnabled(false);
}

void AdObject::OnEnable() {
    if (subscribed_) return;
    // Set before the switch, so a type without an announcement is also handled only once.
    subscribed_ = true;
    EventType announce = EventType::None;
    switch (mEventType) {
        case EventType::AD_JumpCam_Car: announce = EventType::AD_ShowICon_Car; break;
        case EventType::AD_JumpCam_Bus: announce = EventType::AD_ShowICon_Bus; break;
        case EventType::AD_JumpCam_TuHao: announce = EventType::AD_ShowICon_TuHao; break;
        // The special visitor's object hears its own jump id, not its icon's.
        case EventType::AD_JumpCam_TuNvLang: announce = EventType::AD_JumpCam_TuNvLang; break;
        default: return;
    }
    EventManager::Instance().AddListener(announce, this, &AdObject::OnShowIcon);
}

void AdObject::OnShowIcon(int index) {
    // Objects of the same type hear the same announcement; Index picks the one meant.
    if (index != Index) return;
    if (engine::BoxCollider* box = TriggerBox()) box->SetEnabled(true);
}

void AdObject::CameraFocus(Veltrix::Action callBack) {
    VoCamera::Instance()->MoveTo(FocusPos(), true, Vector3::zero(), std::move(callBack), true);
}

void AdObject::OnTap(const engine::Finger& finger) {
    if (finger.StartedOverGui) return;
    // Off before the camera starts, so a second tap during the move cannot announce again. The
    // next matching icon message turns it back on.
    if (engine::BoxCollider* box = TriggerBox()) box->SetEnabled(false);
    const int type = static_cast<int>(mEventType);
    // The answering event id lies ten above the jump id: 2031 becomes 2041 and 2034 becomes 2044.
    // Ids outside that range give None.
    const EventType send = type >= 2031 && type <= 2034 ? static_cast<EventType>(type + 10) : EventType::None;
    const int index = Index;
    // The event is sent from the move's callback, not straight from the tap. Its id and index are
    // captured by value, so the callback reads no fields.
    CameraFocus(Veltrix::Action::Owned(this, 0, [send, index] {
        engine::Log::Info(" 点击AdObject 发消息      " + EnumText(send));
        EventManager::Instance().Broadcast(send, index);
    }));
}

// ---- CarPartObject ----

engine::BoxCollider* CarPartObject::TriggerBox() {
    if (!triggerBox_) triggerBox_ = GetComponent<engine::BoxCollider>();
    return triggerBox_.Get();
}

void CarPartObject::StartShowCarPart(const RowPakSpace::CardConfigData* configData, engine::Transform* target) {
    // In debug mode a null config falls back to card 1001; otherwise a null config returns before
    // the card is activated.
    if (!configData && GameConfig::isDebug)
        if (const auto* table = Veltrix::ConfigManager::Instance().Config()) configData = table->CardConfigDataByID.Find(1001);
    if (!configData) return;
    mPartData = configData;
    if (mPartical)
        if (auto* r = mPartical->particleRenderer())
            if (auto m = r->material())
                m->SetTexture("_MainTex", Veltrix::ResourceManager::Instance().Load<engine::Texture>("partPic/" + configData->PathName));
    for (size_t i = 0; i < ExTraFX.size(); ++i)
        if (ExTraFX[i]) ExTraFX[i]->SetActive(configData->pingzhi == static_cast<int>(i) + 1);
    gameObject()->SetActive(true);
    engine::Transform* self = transform();
    const Vector3 start = self->position();
    const engine::Ref<engine::Transform> to(target);
    const engine::Ref<engine::Transform> me(self);
    engine::MakeValueTweenFromTo<float>(
        [me, to, start](float t) {
            if (!me) return;
            // Read on each step, so the flight follows a moving slot. If the slot is gone or was
            // null, the card rises and falls on the spot.
            const Vector3 end = to ? to->position() : start;
            Vector3 p = Vector3::Lerp(start, end, t);
            // Adds an arc to the straight line: 20 * (t - t * t) is 0 at both ends and peaks at 5
            // when t is 0.5. From height 2 to height 4, the midpoint is 3 + 5 = 8.
            p.y = start.y + (end.y - start.y) * t + 4 * 5 * (t - t * t);
            me->SetPosition(p);
        },
        0.0f, 1.0f, 1.0f, self, LifeToken())
        .SetEase(engine::Ease::Linear)
        .OnComplete([this, to] {
            if (engine::BoxCollider* box = TriggerBox()) box->SetEnabled(true);
            // Once landed, the card becomes a child of its slot and moves along with it.
            if (to) gameObject()->SetParent(to->gameObject(), true);
        });
}

void CarPartObject::OnTap(const engine::Finger& finger) {
    if (finger.StartedOverGui) return;
    // Prevents a second tap from starting another sequence while the card shrinks.
    if (engine::BoxCollider* box = TriggerBox()) box->SetEnabled(false);
    engine::Transform* self = transform();
    engine::Sequence seq = engine::MakeSequence(self, LifeToken());
    seq.Append(engine::TweenScale(self, 1.5f, 0.1f).SetEase(engine::Ease::InCubic));
    seq.Append(engine::TweenScale(self, 0.0f, 0.3f).SetEase(engine::Ease::InCubic));
    // The part is stored after the 0.4 seconds of scaling, not at the tap. Saving comes before
    // Destroy, as the row pointer is held by this object.
    seq.OnComplete([this] {
        if (mPartData) DataManager::Instance()->SavePart(*mPartData, false);
        mPartData = nullptr;
        if (engine::World* w = gameObject()->world()) w->Destroy(gameObject());
    });
}

// ---- CtrlAllSceneSpeedUpEffect ----

void CtrlAllSceneSpeedUpEffect::Start() {
    gameObject()->SetActive(false);
    // Added in Start and kept while the object is inactive, because the message has to reach a
    // hidden effect to show it.
    EventManager::Instance().AddListener<EventType::ShowAllSceneSpeedUpEF>(this, &CtrlAllSceneSpeedUpEffect::OnShow);
}

void CtrlAllSceneSpeedUpEffect::OnDestroy() {
    // Without a completed Start no listener was added, so there is nothing to remove.
    if (started())
        EventManager::Instance().RemoveListener<EventType::ShowAllSceneSpeedUpEF>(this, &CtrlAllSceneSpeedUpEffect::OnShow);
}

void CtrlAllSceneSpeedUpEffect::OnShow(float hideTime) {
    // A message during a running effect is dropped and does not extend it: with 30 seconds
    // started, another message after 10 still leaves the end at 30.
    if (isSpeeding) return;
    // Effects of a locked room stay hidden; isNotRoom skips this check, and roomID then plays no
    // part.
    if (!isNotRoom && !DataManager::Instance()->IsRoomUnlocked(roomID)) return;
    isSpeeding = true;
    gameObject()->SetActive(true);
    engine::Delay(this, hideTime, [this] {
        isSpeeding = false;
        gameObject()->SetActive(false);
    });
}
