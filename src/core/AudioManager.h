#pragma once
// Positional (3D) sounds attached to scene objects, the environment sounds. They
// keep their own sources and follow the saved sound flag, read at every play;
// the switches of the music service do not touch them. The 2D sources it also
// holds are not used by the game.
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/Singleton.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/object/GameObject.h"
#include "engine/object/Math.h"

namespace Veltrix {

class AudioManager : public Singleton<AudioManager> {
public:
    static constexpr std::string_view kTypeName = "Veltrix.AudioManager";

    enum class AudioTypeEnum : int { None = 0, SE = 1, BGM = 2 };

    // Root holder "AudioContent" and its children "BGM" and "SE", kept across scene loads.
    engine::Ref<engine::Transform> audioContent;
    engine::Ref<engine::GameObject> bgmContent;
    engine::Ref<engine::GameObject> seContent;
    // Clips by audio id, loaded once.
    std::unordered_map<int, engine::AudioClipPtr> audioAssets;

    void Init() override;

    // The 2D sources; reading an empty list adds one idle source on its holder.
    std::vector<engine::Ref<engine::AudioSource>>& bgmAudios();
    std::vector<engine::Ref<engine::AudioSource>>& seAudios();
    // The objects that carry a positional source.
    std::vector<engine::Ref<engine::GameObject>>& environmentSourceList() { return _environmentSourceList; }

    void Play3DSE(int id, engine::Transform* content, float minDistance, float maxDistance, bool loop);
    void Play3DSE(int id, engine::Transform* content, engine::Vector3 offset, float minDistance, float maxDistance,
                  bool loop);
    // Mutes the 2D sound sources and stops (off) or replays from the start (on)
    // every positional source.
    void SetSeAudioStatus(bool on);
    // The saved sound flag.
    bool IsPlayEnvironmentSE() const;
    // The clip of an id, cached; none when it does not load (and then not cached).
    engine::AudioClipPtr GetAudio(int id);

    void PlayBGM(int id, bool loop);
    void PlaySE(int id, bool loop);
    void SetBGMAudioStatus(bool on);
    void ClearAudioAssets();

private:
    std::vector<engine::Ref<engine::AudioSource>>& Sources(std::vector<engine::Ref<engine::AudioSource>>& list,
                                                          engine::GameObject* holder);
    void Play2D(AudioTypeEnum type, int id, bool loop);

    std::vector<engine::Ref<engine::AudioSource>> _bgmAudios;
    std::vector<engine::Ref<engine::AudioSource>> _seAudios;
    std::vector<engine::Ref<engine::GameObject>> _environmentSourceList;
};

}  // namespace Veltrix
