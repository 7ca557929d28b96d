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
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/loop/AsyncOperation.h"
#include "engine/loop/Player.h"
#include "engine/scene/SceneFile.h"

namespace engine {

enum class LoadSceneMode { Single, Additive };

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
