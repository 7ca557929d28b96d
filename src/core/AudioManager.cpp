/*
 * Plays sounds through pools of audio sources that grow on demand. A play call takes the first
 * source that is not playing, or adds one when all are busy, then sets it up afresh and starts it.
 * Clips come from GetAudio, which caches them by id for both the 2D and the positional path. Init
 * must run before the 2D calls, since their sources live on the holders it creates; positional
 * sounds carry their own objects and do not need them.
 */
#include "core/AudioManager.h"

#include <string>

#include "core/SoundSeams.h"
#include "core/Log.h"
#include "core/ResourceManager.h"
#include "engine/object/World.h"
#include "engine/util/Format.h"

namespace Veltrix {
namespace {

engine::GameObject* Holder(const char* name, engine::GameObject* parent) {
    engine::GameObject* obj = engine::GameObject::Create(name);
    engine::DontDestroyOnLoad(obj);
    if (parent) obj->SetParent(parent);
    return obj;
}

}  // namespace

void AudioManager::Init() {
    engine::GameObject* root = Holder("AudioContent", nullptr);
    audioContent = root->transform();
    bgmContent = Holder("BGM", root);
    seContent = Holder("SE", root);
    audioAssets.clear();
}

std::vector<engine::Ref<engine::AudioSource>>& AudioManager::Sources(
    std::vector<engine::Ref<engine::AudioSource>>& list, engine::GameObject* holder) {
    // Without a holder the list stays empty, so callers must not assume a first element.
    if (list.empty() && holder) list.push_back(holder->AddComponent<engine::AudioSource>());
    return list;
}

std::vector<engine::Ref<engine::AudioSource>>& AudioManager::bgmAudios() { return Sources(_bgmAudios, bgmContent); }
std::vector<engine::Ref<engine::AudioSource>>& AudioManager::seAudios() { return Sources(_seAudios, seContent); }

bool AudioManager::IsPlayEnvironmentSE() const { return SoundData::Bound().SystemSEStatus(); }

engine::AudioClipPtr AudioManager::GetAudio(int id) {
    if (auto it = audioAssets.find(id); it != audioAssets.end()) return it->second;
    const std::string name = SoundData::Bound().AudioName(id);
    // An id without a clip path has nothing to load (and nothing to complain of).
    if (name.empty()) return nullptr;
    auto clip = ResourceManager::Instance().LoadAudio(name);
    // Only a successful load is stored, so an id that failed is tried again on its next use.
    if (clip) audioAssets[id] = clip;
    return clip;
}

void AudioManager::Play3DSE(int id, engine::Transform* content, float minDistance, float maxDistance, bool loop) {
    Play3DSE(id, content, engine::Vector3{}, minDistance, maxDistance, loop);
}

void AudioManager::Play3DSE(int id, engine::Transform* content, engine::Vector3 offset, float minDistance,
                            float maxDistance, bool loop) {
    // With the flag off nothing starts at all, unlike Play2D, which starts the source muted.
    if (!IsPlayEnvironmentSE()) return;
    auto clip = GetAudio(id);
    if (!clip) Log::Error(engine::Format("找不到{0}的音频文件", id));

    // Drops entries whose object is gone, so the search below can dereference each one unchecked.
    // Going backwards keeps an erase from shifting entries not yet visited, and testing before the
    // decrement lets the unsigned index stop at 0.
    for (size_t i = _environmentSourceList.size(); i-- > 0;)
        if (!_environmentSourceList[i]) _environmentSourceList.erase(_environmentSourceList.begin() + long(i));

    engine::GameObject* obj = nullptr;
    engine::AudioSource* source = nullptr;
    for (auto& entry : _environmentSourceList) {
        auto* s = entry->GetComponent<engine::AudioSource>();
        if (s && !s->IsPlaying()) {
            obj = entry;
            source = s;
            obj->SetName(std::to_string(id));
            break;
        }
    }
    if (!obj) {
        obj = engine::GameObject::Create(std::to_string(id));
        source = obj->AddComponent<engine::AudioSource>();
        _environmentSourceList.emplace_back(obj);
    }

    obj->transform()->SetParent(content);
    obj->transform()->SetLocalPosition(offset);
    engine::Vector3 pos = obj->transform()->position();
    // The final height is 0 in world space, whatever the parent and the offset gave; x and z keep
    // their computed values.
    pos.y = 0;
    obj->transform()->SetPosition(pos);

    // A reused source still has the settings of its last sound, so they are all written again
    // before Play.
    source->SetSpatialBlend(1);
    source->SetPlayOnAwake(false);
    source->SetClip(clip);
    source->SetLoop(loop);
    source->SetRolloffMode(engine::AudioRolloffMode::Linear);
    source->SetMinDistance(minDistance);
    source->SetMaxDistance(maxDistance);
    source->SetDopplerLevel(0);
    source->Play();
}

void AudioManager::SetSeAudioStatus(bool on) {
    for (auto& s : seAudios())
        if (s) s->SetMute(!on);
    // Sources stopped here count as idle, so a later Play3DSE may take one over for another sound.
    for (auto& entry : _environmentSourceList) {
        if (!entry) continue;
        auto* s = entry->GetComponent<engine::AudioSource>();
        if (!s) continue;
        if (on) s->Play();
        else s->Stop();
    }
}

// Any type other than BGM is handled as a sound effect. Two overlapping sounds of one type need
// two sources, and both stay in the list for reuse.
void AudioManager::Play2D(AudioTypeEnum type, int id, bool loop) {
    const bool bgm = type == AudioTypeEnum::BGM;
    auto& list = bgm ? bgmAudios() : seAudios();
    engine::AudioSource* source = nullptr;
    for (auto& s : list)
        if (s && !s->IsPlaying()) {
            source = s;
            break;
        }
    if (!source) {
        engine::GameObject* holder = bgm ? bgmContent.Get() : seContent.Get();
        if (!holder) return;
        source = holder->AddComponent<engine::AudioSource>();
        list.emplace_back(source);
    }
    // Muting rather than skipping keeps the sound running, so turning the status on later makes it
    // audible from its current position.
    source->SetMute(!(bgm ? SoundData::Bound().SystemBGMStatus() : SoundData::Bound().SystemSEStatus()));
    source->SetSpatialBlend(0);
    source->SetPlayOnAwake(false);
    source->SetLoop(loop);
    source->SetVolume(bgm ? 0.5f : 1.f);
    source->SetClip(GetAudio(id));
    source->Play();
}

void AudioManager::PlayBGM(int id, bool loop) { Play2D(AudioTypeEnum::BGM, id, loop); }
void AudioManager::PlaySE(int id, bool loop) { Play2D(AudioTypeEnum::SE, id, loop); }

void AudioManager::SetBGMAudioStatus(bool on) {
    for (auto& s : bgmAudios())
        if (s) s->SetMute(!on);
}

// Empties both 2D pools and the clip cache but leaves the positional sources alone. The holders
// stay too, so the next call that reads a pool puts a new source on its holder.
void AudioManager::ClearAudioAssets() {
    for (auto* list : {&_bgmAudios, &_seAudios}) {
        for (auto& s : *list) {
            if (!s) continue;
            s->SetClip(nullptr);
            engine::Destroy(s.Get());
        }
        list->clear();
    }
    audioAssets.clear();
}

}  // namespace Veltrix
