/*
 * Keeps the play state of particle systems and the trigger log of animators, each driven by its
 * own clock. Update feeds the frame's delta to Advance, which moves the clock on; whether a
 * particle system emits or has finished is worked out from that clock and the public fields.
 */
#include "engine/render/Effects.h"

#include <algorithm>

#include "engine/loop/Clock.h"
#include "engine/object/GameObject.h"
#include "engine/render/Renderer.h"
#include "engine/util/Log.h"

namespace engine {

// ---- ParticleSystem ----

void ParticleSystem::Describe(Schema& s) {
    s.Field("duration", &ParticleSystem::duration)
        .Field("loop", &ParticleSystem::loop)
        .Field("startDelay", &ParticleSystem::startDelay)
        .Field("startLifetime", &ParticleSystem::startLifetime)
        .Field("simulationSpeed", &ParticleSystem::simulationSpeed)
        .Field("playOnAwake", &ParticleSystem::playOnAwake)
        .Field("shapeScale", &ParticleSystem::shapeScale)
        .Field("startColor", &ParticleSystem::startColor);
}

void ParticleSystem::Play() {
    // Playing again while it runs changes neither time nor count; a restart needs Stop first.
    if (playing_) return;
    playing_ = true;
    time_ = 0;
    ++playCount_;
}

void ParticleSystem::Stop() { playing_ = false; }

bool ParticleSystem::isEmitting() const {
    // Without looping, delay 1 and duration 5 emit from time 1 up to, but not including, 6.
    return playing_ && time_ >= startDelay && (loop || time_ < startDelay + duration);
}

ParticleSystemRenderer* ParticleSystem::particleRenderer() const { return GetComponent<ParticleSystemRenderer>(); }

void ParticleSystem::Advance(float dt) {
    if (!playing_ || dt <= 0) return;
    time_ += dt * simulationSpeed;
    // With the default times and loop off this ends at 0 + 5 + 5 = 10, although emission stopped
    // at 5. The time is kept for readers.
    if (!loop && time_ >= startDelay + duration + startLifetime) playing_ = false;
}

void ParticleSystem::OnEnable() {
    if (playOnAwake) Play();
}

void ParticleSystem::OnDisable() { Stop(); }

void ParticleSystem::Update() { Advance(Time::deltaTime()); }

// ---- Animator ----

void Animator::Describe(Schema& s) { s.Field("speed", &Animator::speed).Field("parameters", &Animator::parameters); }

bool Animator::HasParameter(std::string_view name) const {
    return parameters.empty() || std::find(parameters.begin(), parameters.end(), name) != parameters.end();
}

bool Animator::SetTrigger(std::string_view name) {
    if (!HasParameter(name)) {
        Log::Warning("Parameter '" + std::string(name) + "' does not exist.", ToString());
        return false;
    }
    history_.push_back({std::string(name), clock_});
    // Trimming after the push keeps the newest: the 33rd trigger drops the oldest, while count_
    // goes on counting.
    if (history_.size() > kHistory) history_.pop_front();
    ++count_;
    return true;
}

const std::string& Animator::lastTrigger() const {
    // Static, so the returned reference outlives the call when there is no history.
    static const std::string none;
    return history_.empty() ? none : history_.back().name;
}

void Animator::Advance(float dt) {
    if (dt > 0) clock_ += static_cast<double>(dt) * speed;
}

void Animator::Update() { Advance(Time::deltaTime()); }

}  // namespace engine
