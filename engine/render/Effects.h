#pragma once
// Particle systems and animators as state holders: headless nothing is drawn
// or animated, but each keeps its own time so the game and a front end can read
// what is playing.
//
// ParticleSystem: Play starts (or restarts after a stop) from time 0; a system
// that does not loop finishes on its own once startDelay + duration +
// startLifetime seconds of scaled time have passed (the last particles have then
// died). Stop ends it at once. playOnAwake plays each time it is enabled;
// disabling stops it. Its time only advances while playing.
//
// Animator: SetTrigger records the trigger with the animator's own clock (scaled
// time times `speed`, advancing while enabled and active). An animator that
// lists its parameters refuses other names with a warning, as a real one would;
// one that lists none takes any name. The last triggers are kept for reading.
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Math.h"

namespace engine {

class ParticleSystemRenderer;

class ParticleSystem : public Component {
public:
    static constexpr std::string_view kTypeName = "ParticleSystem";
    static void Describe(Schema& s);

    float duration = 5;
    bool loop = true;
    float startDelay = 0;      // the constant start delay, seconds
    float startLifetime = 5;   // the constant start lifetime, seconds
    float simulationSpeed = 1;
    bool playOnAwake = true;
    Vector3 shapeScale = Vector3::one();  // scale of the emission shape
    Color startColor = Color::white();

    void Play();
    void Stop();
    bool isPlaying() const { return playing_; }
    bool isStopped() const { return !playing_; }
    // Emitting: playing, past the start delay and within the duration (or looping).
    bool isEmitting() const;
    // Seconds since it was last played (held once it finished or stopped).
    float time() const { return time_; }
    // Times it was played, for readers that want to tell a replay from a long run.
    int playCount() const { return playCount_; }
    // The renderer on its object, if any.
    ParticleSystemRenderer* particleRenderer() const;

    // Moves its clock on by dt seconds (the frame loop does this in Update).
    void Advance(float dt);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    bool playing_ = false;
    float time_ = 0;
    int playCount_ = 0;
};

class Animator : public Component {
public:
    static constexpr std::string_view kTypeName = "Animator";
    static void Describe(Schema& s);

    struct TriggerRecord {
        std::string name;
        double time = 0;  // the animator's clock when it fired
    };
    static constexpr size_t kHistory = 32;

    float speed = 1;
    // Names of its parameters; empty takes any name.
    std::vector<std::string> parameters;

    // False (with a warning) for a name the animator does not have.
    bool SetTrigger(std::string_view name);
    bool HasParameter(std::string_view name) const;
    // The last triggers, oldest first.
    const std::deque<TriggerRecord>& triggers() const { return history_; }
    // "" before the first trigger.
    const std::string& lastTrigger() const;
    // Triggers fired since the animator was made.
    int triggerCount() const { return count_; }
    // The animator's clock, seconds.
    double time() const { return clock_; }
    // Seconds on its clock since the last trigger (its time before any).
    double timeSinceLastTrigger() const { return history_.empty() ? clock_ : clock_ - history_.back().time; }

    void Advance(float dt);

protected:
    void Update() override;

private:
    std::deque<TriggerRecord> history_;
    int count_ = 0;
    double clock_ = 0;
};

}  // namespace engine
