/*
 * Plays music and screen sounds by name, reusing the audio source made for a name's first play.
 * VoAudio's calls find the source in one of two maps, held in the bound game's State, and pass the
 * work to its VoAudioSource, which drives the engine source and its volume fades. A play request
 * first has to pass the switch of its kind. State also names the current background piece, which
 * steers PlayBGM, StopBGM and the music switch.
 */
#include "core/VoAudio.h"

#include "core/SoundSeams.h"
#include "core/Game.h"
#include "core/VoResource.h"
#include "engine/object/GameObject.h"
#include "engine/object/World.h"
#include "engine/tween/Tween.h"
#include "engine/util/Log.h"
#include "engine/util/NumberText.h"

namespace VoWork {
namespace {

constexpr int kBar1 = 1001;  // SceneItemManager::BGMType::Bar1

// Tweens are found by their target, the source itself. One left running would keep overwriting the
// volume that a later call sets.
void KillTweens(engine::AudioSource* audio) {
    if (audio) engine::TweenManager::Shared().KillTarget(audio);
}

// The volume of a source moved over time; the tween dies with the source.
engine::Tween TweenVolume(engine::AudioSource* audio, float end, float duration) {
    // The lambdas hold a Ref instead of the raw pointer, so once the source is gone they read 0
    // and write nothing.
    engine::Ref<engine::AudioSource> ref(audio);
    return engine::TweenFloat([ref] { return ref ? ref->Volume() : 0.f; },
                              [ref](float v) {
                                  if (ref) ref->SetVolume(v);
                              },
                              end, duration, audio, audio->LifeToken());
}

}  // namespace

// ---- VoAudioSource ----

std::unique_ptr<VoAudioSource> VoAudioSource::Create(const std::string& name, float volumeScale) {
    engine::GameObject* obj = engine::GameObject::Create(name);
    auto* audio = obj->AddComponent<engine::AudioSource>();
    audio->SetClip(VoResource::Instance()->LoadRes<engine::AudioClip>(name));
    obj->SetParent(engine::Find("(singleton) VoWork.VoResource"));
    auto source = std::make_unique<VoAudioSource>();
    source->Name = name;
    source->Audio = audio;
    source->VolumeScale = volumeScale;
    return source;
}

// A scale of 0.5 with a master volume of 0.8 gives 0.4. The kind is the one stored by the last
// Play, which therefore sets AudioEnum and VolumeScale before calling this.
float VoAudioSource::FullVolume() const {
    return VolumeScale * (AudioEnum == VoAudioEnum::MUSIC ? VoAudio::MusicVolume() : VoAudio::SoundVolume());
}

void VoAudioSource::Play(int loop, float volumeScale, VoAudioEnum audioEnum, Veltrix::Action action) {
    VolumeScale = volumeScale;
    mAction = std::move(action);
    AudioEnum = audioEnum;
    engine::AudioSource* audio = Audio;
    if (!audio) return;
    KillTweens(audio);  // cancels a fade-out in progress
    audio->SetVolume(FullVolume());
    // Only -1 loops. Other values are not repeat counts: 3 plays the clip once through the branch
    // below.
    audio->SetLoop(loop == -1);
    if (loop != 1) {
        audio->Play();
        return;
    }
    // A name whose clip did not load has a source with no clip: nothing to say or play.
    if (const auto& clip = audio->Clip()) {
        engine::Log::Info(clip->Name() + engine::FloatToText(static_cast<float>(clip->Length())));
        audio->PlayOneShot(clip);
    }
}

void VoAudioSource::Pause() {
    engine::AudioSource* audio = Audio;
    if (!audio) return;
    audio->Pause();
    KillTweens(audio);
}

// The fade starts from silence, not from the volume at the pause, and its target is worked out
// afresh, so it follows the current master volume.
void VoAudioSource::Resume(float fadeTime) {
    engine::AudioSource* audio = Audio;
    if (!audio) return;
    audio->UnPause();
    audio->SetVolume(0);
    TweenVolume(audio, FullVolume(), fadeTime).SetEase(engine::Ease::InCirc);
}

void VoAudioSource::Stop(bool fadeout, float fadeoutTime) {
    engine::AudioSource* audio = Audio;
    if (!audio) return;
    if (!fadeout) {
        audio->Stop();
        KillTweens(audio);
        return;
    }
    engine::Ref<engine::AudioSource> ref(audio);
    // The source plays on until the fade completes and is stopped only then, so IsPlaying can
    // still be true after a fading Stop returns.
    TweenVolume(audio, 0, fadeoutTime).OnComplete([ref] {
        if (!ref) return;
        ref->Stop();
        KillTweens(ref);
    });
}

bool VoAudioSource::IsPlaying() const {
    const engine::AudioSource* audio = Audio;
    return audio && audio->IsPlaying();
}

void VoAudioSource::RefreshVolume(float volume) {
    if (engine::AudioSource* audio = Audio) audio->SetVolume(volume);
}

void VoAudioSource::EndAction() {
    if (mAction) mAction();
}

// ---- VoAudio ----

VoAudio::SourceMap& VoAudio::SoundDic() {
    if (!S().soundDic) S().soundDic = std::make_unique<SourceMap>();
    return *S().soundDic;
}

VoAudio::SourceMap& VoAudio::MusicDic() {
    if (!S().musicDic) S().musicDic = std::make_unique<SourceMap>();
    return *S().musicDic;
}

void VoAudio::Play(const std::string& name, int loop, VoAudioEnum audioEnum, float volumeScale,
                   Veltrix::Action finish) {
    const bool music = audioEnum == VoAudioEnum::MUSIC;
    // With the switch off the request is dropped, not queued: no source is made and finish is
    // never stored.
    if (!(music ? S().musicSwitch : S().soundSwitch)) return;
    SourceMap& map = music ? MusicDic() : SoundDic();
    auto* entry = map.get(name);
    if (!entry) {
        map.insert(name, VoAudioSource::Create(name, volumeScale));
        entry = map.get(name);
    }
    (*entry)->Play(loop, volumeScale, audioEnum, std::move(finish));
}

void VoAudio::PlayOnShortSound(const std::string& name, float volume, Veltrix::Action finish) {
    Play(name, 1, VoAudioEnum::SOUND, volume, std::move(finish));
}
void VoAudio::PlayLoopingSound(const std::string& name, float volume) { Play(name, -1, VoAudioEnum::SOUND, volume); }
void VoAudio::PlayOnShortMusic(const std::string& name, float volume, Veltrix::Action finish) {
    Play(name, 1, VoAudioEnum::MUSIC, volume, std::move(finish));
}
void VoAudio::PlayLoopingMusic(const std::string& name, float volume) { Play(name, -1, VoAudioEnum::MUSIC, volume); }

namespace {
// Pausing, resuming or stopping a name without an entry creates nothing; the null result makes the
// caller skip the action.
VoAudioSource* Entry(VoAudio::SourceMap& map, const std::string& name, const char* missing) {
    if (auto* entry = map.get(name)) return entry->get();
    engine::Log::Info(missing + name);
    return nullptr;
}
}  // namespace

void VoAudio::PauseSound(const std::string& name) {
    if (auto* s = Entry(SoundDic(), name, "=== === SoundDic Pause dosen't contain ")) s->Pause();
}
void VoAudio::PauseMusic(const std::string& name) {
    if (auto* s = Entry(MusicDic(), name, "=== === MusicDic Pause dosen't contain ")) s->Pause();
}
void VoAudio::ResumeSound(const std::string& name) {
    if (auto* s = Entry(SoundDic(), name, "=== === SoundDic Resume dosen't contain ")) s->Resume(0);
}
void VoAudio::ResumeMusic(const std::string& name, float) {
    if (auto* s = Entry(MusicDic(), name, "=== === MusicDic Resume dosen't contain ")) s->Resume(0);
}
void VoAudio::StopSound(const std::string& name) {
    if (auto* s = Entry(SoundDic(), name, "=== === SoundDic Stop dosen't contain ")) s->Stop(false, 0);
}
void VoAudio::StopMusic(const std::string& name, bool fadeout, float fadeoutTime) {
    if (auto* s = Entry(MusicDic(), name, "=== === MusicDic Stop dosen't contain ")) {
        s->Stop(fadeout, fadeoutTime);
        // The fade's tween refers to the engine source, not to this entry, so it can finish after
        // the erase. The next Play of the name makes a new entry.
        MusicDic().erase(name);
    }
}

void VoAudio::PauseAllSounds() {
    for (auto& [name, s] : SoundDic()) s->Pause();
}
void VoAudio::PauseAllMusics() {
    for (auto& [name, s] : MusicDic()) s->Pause();
}
void VoAudio::PauseAll() {
    PauseAllSounds();
    PauseAllMusics();
}
void VoAudio::ResumeAllSounds() {
    for (auto& [name, s] : SoundDic()) s->Resume(0);
}
void VoAudio::ResumeAllMusics() {
    for (auto& [name, s] : MusicDic()) s->Resume(0);
}
void VoAudio::ResumeAll() {
    ResumeAllSounds();
    ResumeAllMusics();
}
void VoAudio::StopAllSounds() {
    for (auto& [name, s] : SoundDic()) s->Stop(false, 0);
}
void VoAudio::StopAllMusics(bool fadeout, float fadeoutTime) {
    for (auto& [name, s] : MusicDic()) s->Stop(fadeout, fadeoutTime);
    // Music entries are dropped here, whereas StopAllSounds keeps its entries for reuse.
    MusicDic().clear();
}
void VoAudio::StopAll() {
    StopAllSounds();
    StopAllMusics(false, 0.5f);
}

bool VoAudio::IsSoundPlaying(const std::string& name) {
    auto* entry = SoundDic().get(name);
    return entry && (*entry)->IsPlaying();
}
bool VoAudio::IsMusicPlaying(const std::string& name) {
    auto* entry = MusicDic().get(name);
    return entry && (*entry)->IsPlaying();
}

void VoAudio::PlayBGM(const std::string& name, float volume, int loopTimes, Veltrix::Action finish) {
    // Before the first piece the optional is empty and equals no name, so the request goes on.
    if (S().bgmAudioSourceName == name) return;  // keeps playing, volume unchanged
    // The old piece fades for half a second while the new one starts at once, so the two overlap.
    // The stop also happens with the music switch off; the new name is then not recorded.
    StopBGM(true, 0.5f);
    if (S().musicSwitch && S().bgmAudioSourceName != name) {
        S().bgmAudioSourceName = name;
        Play(name, loopTimes, VoAudioEnum::MUSIC, volume, std::move(finish));
    }
}

void VoAudio::StopBGM(bool fadeout, float fadeoutTime) {
    auto* entry = S().bgmAudioSourceName ? MusicDic().get(*S().bgmAudioSourceName) : nullptr;
    if (!entry) {
        engine::Log::Info("=== === MusicDic Stop dosen't contain " + S().bgmAudioSourceName.value_or(""));
        return;
    }
    // The entry stays, so a return to this piece reuses its source.
    (*entry)->Stop(fadeout, fadeoutTime);
    // Clearing the name lets PlayBGM start the same piece again, which its first test would
    // otherwise turn away. SwitchMusic treats an empty name like none.
    S().bgmAudioSourceName = "";
}

void VoAudio::PauseBGM() { PauseMusic(S().bgmAudioSourceName.value_or("")); }
void VoAudio::ResumeBGM() { ResumeMusic(S().bgmAudioSourceName.value_or(""), 0); }

void VoAudio::SetSoundVolume(float value) {
    S().soundVolume = value;
    // Applies the new master volume to existing sources at once, with the same product as
    // FullVolume.
    for (auto& [name, s] : SoundDic())
        if (s->Audio) s->Audio->SetVolume(s->VolumeScale * value);
}

void VoAudio::SetMusicVolume(float value) {
    S().musicVolume = value;
    for (auto& [name, s] : MusicDic())
        if (s->Audio) s->Audio->SetVolume(s->VolumeScale * value);
}

void VoAudio::SetMusicSwitch(bool value) {
    // The flag is set first because SwitchMusic may ask the scene for music, and a request that
    // comes back through Play is dropped while the flag is false.
    S().musicSwitch = value;
    SwitchMusic(value);
}

void VoAudio::SetSoundSwitch(bool value) {
    S().soundSwitch = value;
    SwitchSound(value);
}

void VoAudio::SwitchMusic(bool on) {
    const bool hasPiece = S().bgmAudioSourceName && !S().bgmAudioSourceName->empty();
    if (on) {
        if (!hasPiece) SceneAudio::Bound().PlaySceneBGM(kBar1, 1);
        else ResumeBGM();
    } else if (hasPiece) {
        // A pause keeps both name and source, so switching on again resumes this piece instead of
        // asking the scene for one.
        PauseBGM();
    }
}

void VoAudio::SwitchSound(bool on) {
    engine::Log::Info(std::string("SwitchSound :") + (on ? "True" : "False"));
    // This reaches sources made before the switch went off, since Play turns requests away in the
    // meantime.
    if (on) ResumeAllSounds();
    else PauseAllSounds();
}

// Looked up on each call, so the state follows whichever game is bound at that moment.
VoAudio::State& VoAudio::S() { return secondgear::Game::Bound().Part<State>(); }

}  // namespace VoWork
