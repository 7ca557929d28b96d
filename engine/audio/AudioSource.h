#pragma once
// An audio source on a scene object: plays its clip, and one-shot voices on top.
//
// The headless backend is silent but keeps time exactly, on the AudioClock:
// - the main playback has a position that advances while playing, wraps when
//   looping, holds while paused, and ends (is-playing false) once a clip that
//   does not loop has run its length;
// - each one-shot is a voice of its own with an end time; voices overlap freely
//   and do not touch the main playback;
// - pause freezes the main playback and every voice; resume carries on from there;
// - stop ends the main playback and every voice.
// Is-playing is true while the main playback or any voice sounds, and false while
// paused. Mute silences without stopping time.
//
// As on any device: a source that is not active and enabled plays nothing, one
// that gets disabled (or whose object is deactivated) stops, and one with
// play-on-awake starts its clip each time it is enabled.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/object/Component.h"

namespace engine {

enum class AudioRolloffMode { Logarithmic = 0, Linear = 1, Custom = 2 };

struct AudioVoice {
    AudioClipPtr clip;
    float volumeScale = 1;
    // On the AudioClock, as things stand (a paused source moves it on resume).
    double endTime = 0;
};

class AudioSource : public Component {
public:
    static constexpr std::string_view kTypeName = "AudioSource";
    static void Describe(Schema& s);

    AudioSource() = default;

    const AudioClipPtr& Clip() const { return clip_; }
    // A different clip stops the main playback, as a real device would.
    void SetClip(AudioClipPtr clip);

    float Volume() const { return volume_; }
    void SetVolume(float volume);  // clamped to [0, 1]

    bool Loop() const { return loop_; }
    void SetLoop(bool loop);  // keeps the position of a running playback

    bool Mute() const { return mute_; }
    void SetMute(bool mute) { mute_ = mute; }

    bool PlayOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool on) { playOnAwake_ = on; }

    // 0 = 2D, 1 = fully 3D.
    float SpatialBlend() const { return spatialBlend_; }
    void SetSpatialBlend(float blend);  // clamped to [0, 1]
    AudioRolloffMode RolloffMode() const { return rolloff_; }
    void SetRolloffMode(AudioRolloffMode mode) { rolloff_ = mode; }
    float MinDistance() const { return minDistance_; }
    void SetMinDistance(float d);  // at least 0
    float MaxDistance() const { return maxDistance_; }
    void SetMaxDistance(float d);  // at least 0
    float DopplerLevel() const { return doppler_; }
    void SetDopplerLevel(float level);  // at least 0

    // Plays the clip from the start (lifts a pause; voices go on). Without a clip,
    // or while not active and enabled, nothing plays.
    void Play();
    // A voice of `clip` over whatever plays; none plays nothing.
    void PlayOneShot(AudioClipPtr clip, float volumeScale = 1);
    void Pause();
    void UnPause();
    void Stop();

    bool IsPlaying() const;
    bool IsPaused() const { return paused_; }
    // Seconds into the main playback; 0 when it does not play.
    double Time() const;
    // The voices still sounding, oldest first.
    std::vector<AudioVoice> Voices() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // Time on this source's own clock, which stands still while paused.
    double Local() const;
    bool MainSounding(double local) const;
    void Prune(double local) const;

    AudioClipPtr clip_;
    float volume_ = 1;
    bool loop_ = false;
    bool mute_ = false;
    bool playOnAwake_ = true;
    float spatialBlend_ = 0;
    AudioRolloffMode rolloff_ = AudioRolloffMode::Logarithmic;
    float minDistance_ = 1;
    float maxDistance_ = 500;
    float doppler_ = 1;

    bool paused_ = false;
    double pausedAt_ = 0;  // local time when the pause began
    double offset_ = 0;    // AudioClock minus local time
    bool mainOn_ = false;
    double mainStart_ = 0;  // local time of position 0
    struct Voice {
        AudioClipPtr clip;
        float volumeScale;
        double end;  // local time
    };
    mutable std::vector<Voice> voices_;
};

}  // namespace engine
