#pragma once
// Effects that live in the 3D scene for a fixed time: the angry mark, the face
// marks, the progress marker and the coin burst. A caller takes one from
// EffectsManager::ShowWorldEffect and starts it; it shows until the first frame
// on which more than LiveTime seconds have passed, then puts back the position
// and scale it had before the showing and returns to its pool.
#include <string_view>

#include "engine/object/GameObject.h"
#include "engine/object/Math.h"
#include "engine/render/Effects.h"
#include "engine/tween/Tween.h"

class WorldEffectBase : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "WorldEffectBase";
    static void Describe(engine::Schema& s) { s.Field("LiveTime", &WorldEffectBase::LiveTime); }

    float LiveTime = 3;
    float addTime = 0;
    bool isShowing = false;
    engine::Vector3 posOrigin;
    engine::Vector3 scaleOrigin = engine::Vector3::one();

    // Shows the effect moved by `offset` and scaled by `scale`.
    virtual void StartEffect(engine::Vector3 offset, float scale);
    // Ends the showing.
    virtual void OnComplete();

protected:
    void Update() override;

    // Puts back what the showing changed.
    void Restore();
};

class WorldEffectAngry : public WorldEffectBase {
public:
    static constexpr std::string_view kTypeName = "WorldEffectAngry";
};

class WorldEffectFace : public WorldEffectBase {
public:
    static constexpr std::string_view kTypeName = "WorldEffectFace";
};

// The progress marker: StartTween grows it by 0.5 on every axis within 1 s.
class WorldEffectInstanceProgress : public WorldEffectBase {
public:
    static constexpr std::string_view kTypeName = "WorldEffectInstanceProgress";
    void StartTween();
    void OnComplete() override;

private:
    engine::Tween grow_;
};

// The coin burst: plays the particle system on its own object while it shows.
class WorldEffectMoneyBlast : public WorldEffectBase {
public:
    static constexpr std::string_view kTypeName = "WorldEffectMoneyBlast";
    void StartEffect(engine::Vector3 offset, float scale) override;
    void OnComplete() override;

    engine::Ref<engine::ParticleSystem> particleSystem;
    bool hasParticleSystem = false;

protected:
    void Start() override;

private:
    void FindParticleSystem();
};
