/*
 * Tracks playback by arithmetic on AudioClock readings, with no per-frame update. Local() gives
 * the source's own pausable time, which is compared with the stored start of the main playback and
 * the stored ends of the voices. Pausing freezes Local() and resuming shifts offset_, so no start
 * or end is rewritten. Finished voices are dropped when next looked at, which is why const readers
 * also change voices_.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClock.h"

namespace engine {

void AudioSource::Describe(Schema& s) {
    // Clip fields in scene files name a resource path.
    s.Field("clip", &AudioSource::clip_)
        .Field("volume", &AudioSource::volume_)
        .Field("loop", &AudioSource::loop_)
        .Field("mute", &AudioSource::mute_)
        .Field("playOnAwake", &AudioSource::playOnAwake_)
        .Field("spatialBlend", &AudioSource::spatialBlend_)
        .Field("rolloffMode", &AudioSource::rolloff_)
        .Field("minDistance", &AudioSource::minDistance_)
        .Field("maxDistance", &AudioSource::maxDistance_)
        .Field("dopplerLevel", &AudioSource::doppler_);
}

void AudioSource::OnEnable() {
    if (playOnAwake_ && clip_) Play();
}

void AudioSource::OnDisable() { Stop(); }

// With offset_ at 0, a pause at clock 10 and a resume at 15 set offset_ to 5, so local time reads
// 10 again and carries on from there.
double AudioSource::Local() const { return paused_ ? pausedAt_ : AudioClock::Now() - offset_; }

bool AudioSource::MainSounding(double local) const {
    // The length test also keeps Time() from taking fmod by zero.
    if (!mainOn_ || !clip_ || clip_->Length() <= 0) return false;
    return loop_ || local - mainStart_ < clip_->Length();
}

void AudioSource::Prune(double local) const {
    std::erase_if(voices_, [local](const Voice& v) { return v.end <= local; });
}

void AudioSource::SetClip(AudioClipPtr clip) {
    if (clip == clip_) return;
    clip_ = std::move(clip);
    mainOn_ = false;
}

void AudioSource::SetVolume(float volume) { volume_ = std::clamp(std::isnan(volume) ? 0.f : volume, 0.f, 1.f); }

void AudioSource::SetLoop(bool loop) {
    if (loop == loop_) return;
    const double local = Local();
    if (MainSounding(local)) {
        // Rebase so the position carries over: a looping playback may be far past
        // one length, and one that stops looping plays out the rest of this pass.
        mainStart_ = local - Time();
    } else {
        mainOn_ = false;  // a playback that has ended stays ended once it loops
    }
    // Set last, since Time() and MainSounding() above must see the old mode. With a 4 s clip
    // looping from 0, local 10 gives position 2 and start 8, so the playback ends at 12.
    loop_ = loop;
}

void AudioSource::SetSpatialBlend(float blend) {
    spatialBlend_ = std::clamp(std::isnan(blend) ? 0.f : blend, 0.f, 1.f);
}
// With 0 as the first argument, std::max also turns NaN into 0.
void AudioSource::SetMinDistance(float d) { minDistance_ = std::max(0.f, d); }
void AudioSource::SetMaxDistance(float d) { maxDistance_ = std::max(0.f, d); }
void AudioSource::SetDopplerLevel(float level) { doppler_ = std::max(0.f, level); }

void AudioSource::Play() {
    if (!isActiveAndEnabled()) return;
    UnPause();
    mainOn_ = clip_ != nullptr;
    mainStart_ = Local();
}

void AudioSource::PlayOneShot(AudioClipPtr clip, float volumeScale) {
    if (!clip || clip->Length() <= 0 || !isActiveAndEnabled()) return;
    // On a paused source this is the frozen time, so the voice waits and runs its full length
    // after the resume.
    const double local = Local();
    Prune(local);
    voices_.push_back({clip, volumeScale, local + clip->Length()});
}

void AudioSource::Pause() {
    if (paused_) return;
    // Read before paused_ is set, or Local() would return the old pausedAt_.
    pausedAt_ = Local();
    paused_ = true;
}

void AudioSource::UnPause() {
    if (!paused_) return;
    paused_ = false;
    offset_ = AudioClock::Now() - pausedAt_;
}

void AudioSource::Stop() {
    UnPause();
    mainOn_ = false;
    voices_.clear();
}

bool AudioSource::IsPlaying() const {
    if (paused_) return false;
    const double local = Local();
    if (MainSounding(local)) return true;
    Prune(local);
    return !voices_.empty();
}

double AudioSource::Time() const {
    const double local = Local();
    if (!MainSounding(local)) return 0;
    const double pos = local - mainStart_;
    return loop_ ? std::fmod(pos, clip_->Length()) : pos;
}

std::vector<AudioVoice> AudioSource::Voices() const {
    const double local = Local();
    Prune(local);
    std::vector<AudioVoice> out;
    out.reserve(voices_.size());
    // While paused, this is the offset a resume right now would set, so reported end times move
    // later with the clock.
    const double offset = paused_ ? AudioClock::Now() - pausedAt_ : offset_;
    for (const auto& v : voices_) out.push_back({v.clip, v.volumeScale, v.end + offset});
    return out;
}

}  // namespace engine
