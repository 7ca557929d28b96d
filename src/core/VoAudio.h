#pragma once
// Background music and screen sounds by clip path.
//
// One engine audio source per (name, kind), made on the first play of that name
// and kept for the whole run under the resource loader's surviving object. One
// switch for music and one for sounds, both off until a caller sets them; one
// music piece is the current background music. All state is static.
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/EventArgs.h"
#include "engine/audio/AudioSource.h"
#include "engine/object/Object.h"
#include "engine/util/OrderedMap.h"

namespace VoWork {

enum class VoAudioEnum : int { SOUND = 0, MUSIC = 1 };

// One source of the music service, owned by the map that holds it.
class VoAudioSource {
public:
    // The clip's resource path, also the name of its scene object.
    std::string Name = "None";
    engine::Ref<engine::AudioSource> Audio;
    // Volume of this use; the engine volume is this times the kind's master volume.
    float VolumeScale = 1;
    // Finish callback of the last play. Nothing runs it: no caller passes one.
    Veltrix::Action mAction;
    VoAudioEnum AudioEnum = VoAudioEnum::SOUND;

    static std::unique_ptr<VoAudioSource> Create(const std::string& name, float volumeScale);

    // loop -1: the clip loops; 1: a one-shot over whatever plays; else once from the start.
    void Play(int loop, float volumeScale, VoAudioEnum audioEnum, Veltrix::Action action);
    void Pause();
    // Back to full volume through a fade of fadeTime seconds (every caller passes 0).
    void Resume(float fadeTime);
    void Stop(bool fadeout, float fadeoutTime);
    bool IsPlaying() const;
    void RefreshVolume(float volume);
    void EndAction();

private:
    float FullVolume() const;
};

class VoAudio {
public:
    using SourceMap = engine::OrderedMap<std::string, std::unique_ptr<VoAudioSource>>;

    static void Play(const std::string& name, int loop, VoAudioEnum audioEnum, float volumeScale,
                     Veltrix::Action finish = {});
    static void PlayOnShortSound(const std::string& name, float volume = 1, Veltrix::Action finish = {});
    static void PlayLoopingSound(const std::string& name, float volume = 1);
    static void PlayOnShortMusic(const std::string& name, float volume = 1, Veltrix::Action finish = {});
    static void PlayLoopingMusic(const std::string& name, float volume = 1);

    static void PauseSound(const std::string& name);
    static void PauseMusic(const std::string& name);
    static void ResumeSound(const std::string& name);
    // fadeTime is not used: the fade is always 0 s.
    static void ResumeMusic(const std::string& name, float fadeTime = 0);
    static void StopSound(const std::string& name);
    static void StopMusic(const std::string& name, bool fadeout = false, float fadeoutTime = 0.5f);

    static void PauseAllSounds();
    static void PauseAllMusics();
    static void PauseAll();
    static void ResumeAllSounds();
    static void ResumeAllMusics();
    static void ResumeAll();
    static void StopAllSounds();
    static void StopAllMusics(bool fadeout = false, float fadeoutTime = 0.5f);
    static void StopAll();

    // False for a name that is not in the map.
    static bool IsSoundPlaying(const std::string& name);
    static bool IsMusicPlaying(const std::string& name);

    static void PlayBGM(const std::string& name, float volume = 1, int loopTimes = -1, Veltrix::Action finish = {});
    static void StopBGM(bool fadeout = true, float fadeoutTime = 0.5f);
    static void PauseBGM();
    static void ResumeBGM();

    static float SoundVolume() { return S().soundVolume; }
    static void SetSoundVolume(float value);
    static float MusicVolume() { return S().musicVolume; }
    static void SetMusicVolume(float value);
    static bool MusicSwitch() { return S().musicSwitch; }
    static void SetMusicSwitch(bool value);
    static bool SoundSwitch() { return S().soundSwitch; }
    static void SetSoundSwitch(bool value);

    static SourceMap& SoundDic();
    static SourceMap& MusicDic();

    // The current background music: none before the first, empty after a stop.
    static const std::optional<std::string>& BgmAudioSourceName() { return S().bgmAudioSourceName; }

    // Nothing reads or writes it.
    static std::string& MusicName() { return S().musicName; }

private:
    static void SwitchMusic(bool on);
    static void SwitchSound(bool on);

    // The static state, one per run (a part of its Game).
    struct State {
        float soundVolume = 1;
        float musicVolume = 1;
        bool musicSwitch = false;
        bool soundSwitch = false;
        std::unique_ptr<SourceMap> soundDic;
        std::unique_ptr<SourceMap> musicDic;
        std::optional<std::string> bgmAudioSourceName;
        std::string musicName;
    };
    static State& S();
};

}  // namespace VoWork
