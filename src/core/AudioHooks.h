#pragma once
// How the sound code of the core reaches the game state, the configuration and
// the scene, which sit above it. Each hook is installed by the layer that owns
// the answer; until then the sound code behaves as a game with no such data.
#include <functional>
#include <string>

struct AudioHooks {
    // The clip path of an audio id (ConfigManager::GetAudioConfig(id)->AudioName);
    // empty when the id has no row. Unset: every id is silent.
    static inline std::function<std::string(int id)> audioName;
    // The saved sound flag (AudioData::GetSystemSEStatus). Unset: true, the
    // saved flag's default.
    static inline std::function<bool()> systemSEStatus;
    // The saved music flag (AudioData::GetSystemBGMStatus). Unset: true.
    static inline std::function<bool()> systemBGMStatus;
    // The level of a room item (DataManager::GetWuPinLevel). Unset: 0.
    static inline std::function<int(int itemId)> wuPinLevel;
    // SceneItemManager::PlayBGM(bgmType, volume). Unset: nothing plays.
    static inline std::function<void(int bgmType, float volume)> playSceneBGM;
    // SceneItemManager's gameInitIsOk. Unset: false.
    static inline std::function<bool()> sceneInitIsOk;

    static std::string AudioName(int id) { return audioName ? audioName(id) : std::string(); }
    static bool SystemSEStatus() { return systemSEStatus ? systemSEStatus() : true; }
    static bool SystemBGMStatus() { return systemBGMStatus ? systemBGMStatus() : true; }
    static int WuPinLevel(int itemId) { return wuPinLevel ? wuPinLevel(itemId) : 0; }
    static void PlaySceneBGM(int bgmType, float volume) {
        if (playSceneBGM) playSceneBGM(bgmType, volume);
    }
    static bool SceneInitIsOk() { return sceneInitIsOk ? sceneInitIsOk() : false; }
};
