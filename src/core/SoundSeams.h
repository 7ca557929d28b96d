#pragma once
// How the sound code of the core reaches the game state, the configuration and
// the scene, which sit above it: two seams.
#include <string>
#include <string_view>

#include "engine/util/RunContext.h"

// What the sound code asks of the game's data. Bound at start-up by the game
// state (data/state), which answers from the configuration and the record.
class SoundData {
public:
    static constexpr std::string_view kTypeName = "SoundData";
    virtual ~SoundData() = default;

    // The clip path of an audio id (ConfigManager::GetAudioConfig(id)->AudioName);
    // empty when the id has no row.
    virtual std::string AudioName(int id) = 0;
    // The saved sound and music flags (AudioData::GetSystemSEStatus, GetSystemBGMStatus).
    virtual bool SystemSEStatus() = 0;
    virtual bool SystemBGMStatus() = 0;
    // The level of a room item (DataManager::GetWuPinLevel).
    virtual int WuPinLevel(int itemId) = 0;

    static SoundData& Bound() { return engine::Seam<SoundData>(); }
};

// The scene's audio hooks (SceneItemManager, in the world layer).
class SceneAudio {
public:
    static constexpr std::string_view kTypeName = "SceneAudio";
    virtual ~SceneAudio() = default;

    // SceneItemManager::PlayBGM(bgmType, volume).
    virtual void PlaySceneBGM(int bgmType, float volume) = 0;
    // SceneItemManager's gameInitIsOk.
    virtual bool SceneInitIsOk() = 0;

    static SceneAudio& Bound() { return engine::Seam<SceneAudio>(); }
};

// A run without a scene (tests of the layers below it): no scene music plays
// and the scene never reads as ready (the 3D sounds of its items stay silent).
class SceneAudioStandIn final : public SceneAudio {
public:
    void PlaySceneBGM(int, float) override {}
    bool SceneInitIsOk() override { return false; }
};
