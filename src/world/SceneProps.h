#pragma once
// Scene props: animation triggers on the item models, the reward-offer objects,
// the cards of dropped car parts, and the speed-up effect objects.
#include <string>
#include <string_view>
#include <vector>

#include "core/EventManager.h"
#include "engine/gestures/Gestures.h"
#include "engine/object/Component.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Effects.h"

namespace RowPakSpace {
struct CardConfigData;
}

enum class AnimTypeEnum : int { None = 0, Animator = 1, Particle = 2, SceneObject = 3 };
enum class AnimTriggerState : int { Show = 1, Hide = 2 };

// Plays an animator trigger, or shows or hides a particle effect or an object,
// when the waypoint actions announce it by id; only the triggers of the model of
// the item's current level answer.
class AnimationTrigger : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "AnimationTrigger";
    static void Describe(engine::Schema& s) {
        s.Field("ID", &AnimationTrigger::ID)
            .Field("DelayTime", &AnimationTrigger::DelayTime)
            .Field("AnimPath", &AnimationTrigger::AnimPath)
            .Field("AnimType", &AnimationTrigger::AnimType)
            .Field("TriggerState", &AnimationTrigger::TriggerState)
            .Field("StartState", &AnimationTrigger::StartState)
            .Field("InitTrigger", &AnimationTrigger::InitTrigger)
            .Field("RandomTriggers", &AnimationTrigger::RandomTriggers);
    }

    int ID = 0;
    float DelayTime = 0;
    std::string AnimPath;
    AnimTypeEnum AnimType = AnimTypeEnum::None;
    AnimTriggerState TriggerState = AnimTriggerState::Show;
    AnimTriggerState StartState = AnimTriggerState::Hide;
    bool hasDelayTime = false;
    engine::Ref<engine::Animator> animator;
    std::string InitTrigger;
    std::vector<std::string> RandomTriggers;
    engine::Ref<engine::ParticleSystem> particle;
    engine::Ref<engine::GameObject> goAnim;
    engine::Ref<engine::GameObject> go;
    std::vector<std::string> splitPath;
    std::string prevPath, headPath, midPath, endPath;
    int pathCount = 0;
    int realID = 0;
    bool hasInited = false;
    int curlv = 0;

    // The object named `name` under `parent`: among the parent and everything
    // below it (inactive included), the first other than the parent with that
    // name, else the first (the parent included) whose name begins with it.
    static engine::GameObject* FindByName(engine::GameObject* parent, const std::string& name);
    engine::GameObject* FindByPath(engine::GameObject* parent, const std::string& path) const;
    // The trigger a message fires: an index drawn from all the triggers.
    int DrawTriggerIndex() const;

protected:
    void OnEnable() override;
    void Start() override;

private:
    void OnSceneItemLoaded(int id);
    void OnPlay(int id);
    void OnShow(int id);
    void OnHide(int id);
    void Init();
    void ParsePath();
    void Fire();
    bool subscribedMessage_ = false;
};

// A reward-offer object: tappable once its offer icon is announced; a tap
// moves the camera to it and announces the tap.
class AdObject : public engine::Component, public engine::ITapHandler {
public:
    static constexpr std::string_view kTypeName = "AdObject";
    static void Describe(engine::Schema& s) {
        s.Field("Index", &AdObject::Index).Field("mEventType", &AdObject::mEventType);
    }

    int Index = 0;
    Veltrix::EventType mEventType = Veltrix::EventType::AD_JumpCam_Car;

    engine::BoxCollider* TriggerBox();
    engine::Vector3 FocusPos();
    void CameraFocus(Veltrix::Action callBack);
    void OnTap(const engine::Finger& finger) override;

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void OnShowIcon(int index);
    engine::Ref<engine::BoxCollider> triggerBox_;
    engine::Vector3 focusPos_;
    bool subscribed_ = false;
};

// The card of a dropped part: flies on an arc to its slot, waits there; a tap
// stores the part.
class CarPartObject : public engine::Component, public engine::ITapHandler {
public:
    static constexpr std::string_view kTypeName = "CarPartObject";
    static void Describe(engine::Schema& s) {
        s.Field("mPartical", &CarPartObject::mPartical).Field("ExTraFX", &CarPartObject::ExTraFX);
    }

    engine::Ref<engine::ParticleSystem> mPartical;
    std::vector<engine::Ref<engine::GameObject>> ExTraFX;
    const RowPakSpace::CardConfigData* mPartData = nullptr;

    engine::BoxCollider* TriggerBox();
    void StartShowCarPart(const RowPakSpace::CardConfigData* configData, engine::Transform* target);
    void OnTap(const engine::Finger& finger) override;

private:
    engine::Ref<engine::BoxCollider> triggerBox_;
};

// The speed-up effect of one room (or of the whole scene) while a speed-up lasts.
class CtrlAllSceneSpeedUpEffect : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "CtrlAllSceneSpeedUpEffect";
    static void Describe(engine::Schema& s) {
        s.Field("roomID", &CtrlAllSceneSpeedUpEffect::roomID).Field("isNotRoom", &CtrlAllSceneSpeedUpEffect::isNotRoom);
    }

    int roomID = 100302;
    bool isNotRoom = false;
    bool isSpeeding = false;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnShow(float hideTime);
};
