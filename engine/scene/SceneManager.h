#pragma once
// Loading and unloading scenes: "<name>.scene" files in the scene folder (by
// default "Scenes" under the resource root) or sources registered in code.
//
// - LoadScene(name) replaces every loaded scene: their objects are destroyed
//   (objects that survive scene loads stay), then the new scene is made, becomes
//   active, and wakes as one batch; its starts run in the next start pass.
// - LoadSceneAsync(name) returns an operation that completes in the FrameStart
//   phase of the frame `LoadFrames()` frames after the request (default 1): the
//   replacement happens as above, then isDone reads true; progress climbs to 0.9
//   meanwhile. A missing scene is refused at the request (error log, null).
// - Additive loads keep the loaded scenes.
// The manager acts on the bound run: its world and its SceneState (settings,
// registered sources, background loads; each engine::Runtime owns one).
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/loop/AsyncOperation.h"
#include "engine/object/World.h"
#include "engine/scene/SceneFile.h"

namespace engine {

enum class LoadSceneMode { Single, Additive };

// The scene manager's state of one run.
class SceneState {
public:
    static constexpr std::string_view kTypeName = "SceneState";

    explicit SceneState(World& world) : world_(world) {}

    // The background loads that are due complete (the frame's FrameStart step).
    void Advance();

private:
    friend class SceneManager;
    struct PendingLoad {
        std::string name;
        LoadSceneMode mode;
        std::shared_ptr<AsyncOperation> op;
        int framesLeft;
        int framesTotal;
    };
    World& world_;
    int loadFrames_ = 1;
    std::optional<std::filesystem::path> dir_;
    std::map<std::string, std::string, std::less<>> registered_;
    std::vector<PendingLoad> pending_;
};

class SceneManager {
public:
    static bool LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name,
                                                          LoadSceneMode mode = LoadSceneMode::Single);
    static bool UnloadScene(std::string_view name);
    static Scene* GetActiveScene();
    static std::string ActiveSceneName();
    static bool Exists(std::string_view name);

    static void SetLoadFrames(int frames);
    static int LoadFrames();
    static void SetSceneDirectory(std::filesystem::path dir);
    static std::filesystem::path SceneDirectory();
    // A scene held in memory, found before any file of that name.
    static void Register(std::string name, std::string text);
    static void ClearRegistered();
};

}  // namespace engine
