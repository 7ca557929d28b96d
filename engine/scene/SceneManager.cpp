/*
 * Finds scene text by name, in sources registered in memory or in files, and turns it into a scene
 * of the bound run's world. Immediate and background loads both end in DoLoad, which parses the
 * text before it touches the world. Background requests wait in the run's SceneState and count
 * down by one with each Advance call; the static methods hold no state themselves and reach it
 * through State().
 */
#include "engine/scene/SceneManager.h"

#include "engine/io/Paths.h"
#include "engine/util/Log.h"
#include "engine/util/RunContext.h"

namespace engine {

namespace {

SceneState& State() { return Bound<SceneState>(); }

using Sources = std::map<std::string, std::string, std::less<>>;

// When nothing is returned, `where` stays empty if there is no such scene, and holds the path and
// reason if a file exists but cannot be read; DoLoad picks its message by that.
std::optional<std::string> SourceOf(const Sources& registered, std::string_view name, std::string& where) {
    if (auto it = registered.find(name); it != registered.end()) {
        where = std::string(name) + ".scene";
        return it->second;
    }
    // Separators and dot names are refused so that a name cannot lead into another folder.
    if (name.empty() || name.find('/') != std::string_view::npos || name.find('\\') != std::string_view::npos ||
        name == "." || name == "..")
        return std::nullopt;
    const std::filesystem::path file = SceneManager::SceneDirectory() / (std::string(name) + ".scene");
    std::string why;
    auto text = SceneFile::ReadPlainFile(file, &why);
    std::error_code ec;
    // A file that is there but cannot be read says why; a missing one is "no such scene".
    if (!text && std::filesystem::exists(file, ec)) where = file.string() + " " + why;
    if (text) where = file.string();
    return text;
}

bool DoLoad(World& w, const Sources& registered, std::string_view name, LoadSceneMode mode) {
    std::string where;
    const auto text = SourceOf(registered, name, where);
    if (!text) {
        Log::Error("Scene '" + std::string(name) + "' couldn't be loaded: " + (where.empty() ? "no such scene" : where));
        return false;
    }
    // Parsing comes before any unloading, so a syntax error returns here with the loaded scenes
    // untouched.
    auto roots = SceneFile::Load(*text, where);
    if (!roots) return false;
    World::Scope scope(&w);
    if (mode == LoadSceneMode::Single) {
        // The pointers are copied first because unloading may change the list being walked.
        std::vector<Scene*> old;
        for (auto& s : w.scenes()) old.push_back(s.get());
        for (Scene* s : old) w.UnloadScene(s);
    }
    Scene* scene = w.CreateScene(std::string(name));
    if (mode == LoadSceneMode::Single) w.SetActiveScene(scene);
    w.AddRoots(scene, std::move(*roots));
    return true;
}
}  // namespace

void SceneState::Advance() {
    if (pending_.empty()) return;
    // The queue is emptied before any load runs, so a request made during a load lands in the
    // fresh pending_ and is not counted down in this pass.
    auto due = std::move(pending_);
    pending_.clear();
    std::vector<PendingLoad> later;
    for (auto& p : due) {
        // With framesTotal 3 the passes report 0.3, then 0.6, and the third loads; with 1 the
        // first pass loads at once.
        if (--p.framesLeft > 0) {
            p.op->SetProgress(0.9f * static_cast<float>(p.framesTotal - p.framesLeft) / static_cast<float>(p.framesTotal));
            later.push_back(std::move(p));
            continue;
        }
        DoLoad(world_, registered_, p.name, p.mode);
        p.op->Complete();
    }
    for (auto& p : later) pending_.push_back(std::move(p));
}

bool SceneManager::LoadScene(std::string_view name, LoadSceneMode mode) {
    SceneState& s = State();
    return DoLoad(s.world_, s.registered_, name, mode);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name, LoadSceneMode mode) {
    SceneState& s = State();
    // Only existence is checked here. The text is looked up by name when the load falls due, so a
    // source registered anew in the meantime is the one used.
    if (!Exists(name)) {
        Log::Error("Scene '" + std::string(name) + "' couldn't be loaded: no such scene");
        return nullptr;
    }
    auto op = std::make_shared<AsyncOperation>();
    s.pending_.push_back({std::string(name), mode, op, s.loadFrames_, s.loadFrames_});
    return op;
}

bool SceneManager::UnloadScene(std::string_view name) {
    World& w = State().world_;
    Scene* s = w.FindScene(name);
    if (!s) return false;
    w.UnloadScene(s);
    return true;
}

Scene* SceneManager::GetActiveScene() { return State().world_.ActiveScene(); }

std::string SceneManager::ActiveSceneName() {
    Scene* s = GetActiveScene();
    return s ? s->name() : std::string();
}

bool SceneManager::Exists(std::string_view name) {
    if (State().registered_.count(name)) return true;
    if (name.empty() || name.find('/') != std::string_view::npos || name.find('\\') != std::string_view::npos)
        return false;
    std::error_code ec;
    return std::filesystem::is_regular_file(SceneDirectory() / (std::string(name) + ".scene"), ec);
}

// Values below 1 become 1. Requests already queued keep the count they were made with.
void SceneManager::SetLoadFrames(int frames) { State().loadFrames_ = frames < 1 ? 1 : frames; }
int SceneManager::LoadFrames() { return State().loadFrames_; }
void SceneManager::SetSceneDirectory(std::filesystem::path dir) { State().dir_ = std::move(dir); }
std::filesystem::path SceneManager::SceneDirectory() {
    const SceneState& s = State();
    return s.dir_ ? *s.dir_ : Paths::Shared().ResourceRoot() / "Scenes";
}
void SceneManager::Register(std::string name, std::string text) { State().registered_[std::move(name)] = std::move(text); }
void SceneManager::ClearRegistered() { State().registered_.clear(); }

}  // namespace engine
