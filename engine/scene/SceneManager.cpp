#include "engine/scene/SceneManager.h"

#include <fstream>
#include <map>
#include <sstream>

#include "engine/io/Paths.h"
#include "engine/util/Log.h"

namespace engine {

namespace {
struct Settings {
    int loadFrames = 1;
    std::optional<std::filesystem::path> dir;
    std::map<std::string, std::string, std::less<>> registered;
};
Settings& Config() {
    static Settings s;
    return s;
}

struct PendingLoad {
    std::string name;
    LoadSceneMode mode;
    std::shared_ptr<AsyncOperation> op;
    int framesLeft;
    int framesTotal;
};

// Per world: the background loads and the frame hook that advances them.
struct SceneLoads {
    std::vector<PendingLoad> pending;
    Player* player = nullptr;
};

std::optional<std::string> SourceOf(std::string_view name, std::string& where) {
    auto& cfg = Config();
    if (auto it = cfg.registered.find(name); it != cfg.registered.end()) {
        where = std::string(name) + ".scene";
        return it->second;
    }
    if (name.empty() || name.find('/') != std::string_view::npos || name.find('\\') != std::string_view::npos ||
        name == "." || name == "..")
        return std::nullopt;
    const std::filesystem::path file = SceneManager::SceneDirectory() / (std::string(name) + ".scene");
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::stringstream ss;
    ss << in.rdbuf();
    where = file.string();
    return ss.str();
}

bool DoLoad(std::string_view name, LoadSceneMode mode) {
    World* w = World::Current();
    if (!w) {
        Log::Error("Scenes need a live World");
        return false;
    }
    std::string where;
    const auto text = SourceOf(name, where);
    if (!text) {
        Log::Error("Scene '" + std::string(name) + "' couldn't be loaded: no such scene");
        return false;
    }
    auto roots = SceneFile::Load(*text, where);
    if (!roots) return false;
    World::Scope scope(w);
    if (mode == LoadSceneMode::Single) {
        std::vector<Scene*> old;
        for (auto& s : w->scenes()) old.push_back(s.get());
        for (Scene* s : old) w->UnloadScene(s);
    }
    Scene* scene = w->CreateScene(std::string(name));
    if (mode == LoadSceneMode::Single) w->SetActiveScene(scene);
    w->AddRoots(scene, std::move(*roots));
    return true;
}

void Advance() {
    World* w = World::Current();
    if (!w) return;
    auto& loads = w->Service<SceneLoads>();
    if (loads.pending.empty()) return;
    auto due = std::move(loads.pending);
    loads.pending.clear();
    std::vector<PendingLoad> later;
    for (auto& p : due) {
        if (--p.framesLeft > 0) {
            p.op->SetProgress(0.9f * static_cast<float>(p.framesTotal - p.framesLeft) / static_cast<float>(p.framesTotal));
            later.push_back(std::move(p));
            continue;
        }
        DoLoad(p.name, p.mode);
        p.op->Complete();
    }
    for (auto& p : later) loads.pending.push_back(std::move(p));
}
}  // namespace

bool SceneManager::LoadScene(std::string_view name, LoadSceneMode mode) { return DoLoad(name, mode); }

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name, LoadSceneMode mode) {
    Player* player = Player::Current();
    if (!player) {
        Log::Error("A background scene load needs a running Player");
        return nullptr;
    }
    if (!Exists(name)) {
        Log::Error("Scene '" + std::string(name) + "' couldn't be loaded: no such scene");
        return nullptr;
    }
    auto& loads = player->world().Service<SceneLoads>();
    if (loads.player != player) {
        loads.player = player;
        player->AddPhaseHook(Phase::FrameStart, Advance);
    }
    auto op = std::make_shared<AsyncOperation>();
    const int frames = Config().loadFrames;
    loads.pending.push_back({std::string(name), mode, op, frames, frames});
    return op;
}

bool SceneManager::UnloadScene(std::string_view name) {
    World* w = World::Current();
    Scene* s = w ? w->FindScene(name) : nullptr;
    if (!s) return false;
    w->UnloadScene(s);
    return true;
}

Scene* SceneManager::GetActiveScene() { return World::Current() ? World::Current()->ActiveScene() : nullptr; }

std::string SceneManager::ActiveSceneName() {
    Scene* s = GetActiveScene();
    return s ? s->name() : std::string();
}

bool SceneManager::Exists(std::string_view name) {
    if (Config().registered.count(name)) return true;
    if (name.empty() || name.find('/') != std::string_view::npos || name.find('\\') != std::string_view::npos)
        return false;
    std::error_code ec;
    return std::filesystem::is_regular_file(SceneDirectory() / (std::string(name) + ".scene"), ec);
}

void SceneManager::SetLoadFrames(int frames) { Config().loadFrames = frames < 1 ? 1 : frames; }
int SceneManager::LoadFrames() { return Config().loadFrames; }
void SceneManager::SetSceneDirectory(std::filesystem::path dir) { Config().dir = std::move(dir); }
std::filesystem::path SceneManager::SceneDirectory() {
    return Config().dir ? *Config().dir : Paths::ResourceRoot() / "Scenes";
}
void SceneManager::Register(std::string name, std::string text) { Config().registered[std::move(name)] = std::move(text); }
void SceneManager::ClearRegistered() { Config().registered.clear(); }

}  // namespace engine
