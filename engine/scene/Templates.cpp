#include "engine/scene/Templates.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <unordered_map>
#include <unordered_set>

#include "engine/scene/SceneFile.h"
#include "engine/util/Log.h"

namespace engine {

namespace {
struct TemplateCache {
    std::unordered_map<std::string, std::unique_ptr<GameObject>> byPath;
    std::unordered_set<std::string> loading;  // paths whose file is being read
};

// Templates may name each other in @ fields; a path met again while it is still
// being read is a loop, cut there (the field stays empty) instead of recursing.
std::optional<std::vector<std::unique_ptr<GameObject>>> LoadOnce(TemplateCache& cache, const std::string& path,
                                                                 std::string_view text, const std::string& where) {
    if (!cache.loading.insert(path).second) {
        Log::Error("template \"" + path + "\" refers back to itself through its fields; the reference is left empty");
        return std::nullopt;
    }
    struct Done {
        TemplateCache& c;
        const std::string& p;
        ~Done() { c.loading.erase(p); }
    } done{cache, path};
    return SceneFile::Load(text, where);
}

TemplateCache* Cache() {
    World* w = World::Current();
    return w ? &w->Service<TemplateCache>() : nullptr;
}

GameObject* Store(const std::string& path, std::optional<std::vector<std::unique_ptr<GameObject>>> roots,
                  const std::string& where) {
    if (!roots) return nullptr;
    if (roots->size() != 1) {
        Log::Error(where + ": a template file holds exactly one root object");
        return nullptr;
    }
    return Templates::Add(path, std::move(roots->front()));
}

std::optional<std::string> ReadText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}
}  // namespace

void Templates::Install() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    AssetLoaders::SetTemplateLoader([](std::string_view path) { return Templates::Load(path); });
}

GameObject* Templates::Add(std::string path, std::unique_ptr<GameObject> root) {
    TemplateCache* cache = Cache();
    if (!cache || !root) return nullptr;
    GameObject* raw = root.get();
    cache->byPath[std::move(path)] = std::move(root);
    return raw;
}

GameObject* Templates::AddFromText(std::string path, std::string_view text) {
    if (!Cache()) return nullptr;
    return Store(path, SceneFile::Load(text, path), path);
}

GameObject* Templates::Load(std::string_view path) {
    TemplateCache* cache = Cache();
    if (!cache) {
        Log::Error("Templates need a live World");
        return nullptr;
    }
    if (auto it = cache->byPath.find(std::string(path)); it != cache->byPath.end()) return it->second.get();
    const auto base = Paths::ResolveResource(path);
    if (!base) return nullptr;
    const std::filesystem::path file = base->string() + ".tpl";
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) return nullptr;
    const auto text = ReadText(file);
    if (!text) {
        Log::Error("Template file cannot be read: " + file.string());
        return nullptr;
    }
    Install();
    return Store(std::string(path), LoadOnce(*cache, std::string(path), *text, file.string()), file.string());
}

void Templates::Clear() {
    if (TemplateCache* cache = Cache()) cache->byPath.clear();
}

AssetLoader<GameObject>::Ptr AssetLoader<GameObject>::Decode(const AssetFile& file) {
    TemplateCache* cache = Cache();
    if (!cache) return {};
    if (auto it = cache->byPath.find(file.resourcePath); it != cache->byPath.end()) return Ptr(it->second.get());
    const auto text = file.ReadBytes();
    if (!text) return {};
    Templates::Install();
    return Ptr(Store(file.resourcePath, LoadOnce(*cache, file.resourcePath, *text, file.file.string()),
                     file.file.string()));
}

}  // namespace engine
