/*
 * Turns template text into object trees and keeps them in the bound run's TemplateCache, which
 * owns them by resource path. Lookups by path and resource loads enter separately, but both try
 * the cache first, then parse through LoadOnce and pass the roots to Store, which caches a single
 * root. Callers get non-owning handles that are good only while the cache entry lives.
 */
#include "engine/scene/Templates.h"

#include <filesystem>

#include "engine/scene/SceneFile.h"
#include "engine/util/Log.h"
#include "engine/util/RunContext.h"

namespace engine {

namespace {

// Templates may name each other in @ fields; a path met again while it is still
// being read is a loop, cut there (the field stays empty) instead of recursing.
std::optional<std::vector<std::unique_ptr<GameObject>>> LoadOnce(std::unordered_set<std::string>& loading,
                                                                 const std::string& path, std::string_view text,
                                                                 const std::string& where) {
    // A path enters this set before parsing and the cache only afterwards. If A names B and B
    // names A, the second request for A misses the cache, finds A in the set and gets nothing.
    if (!loading.insert(path).second) {
        Log::Error("template \"" + path + "\" refers back to itself through its fields; the reference is left empty");
        return std::nullopt;
    }
    // Takes the path out again on every way out, an exception included; left in, it would make a
    // later load of the same path look like a loop.
    struct Done {
        std::unordered_set<std::string>& l;
        const std::string& p;
        ~Done() { l.erase(p); }
    } done{loading, path};
    return SceneFile::Load(text, where);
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

}  // namespace

GameObject* TemplateCache::LoadTemplate(std::string_view path) {
    if (auto it = byPath_.find(std::string(path)); it != byPath_.end()) return it->second.get();
    const auto base = Paths::Shared().ResolveResource(path);
    if (!base) return nullptr;
    // The suffix is appended as text, so a dot in the name survives: "Car.v2" becomes
    // "Car.v2.tpl".
    const std::filesystem::path file = base->string() + ".tpl";
    std::error_code ec;
    // A missing file gives null without a log. Failures are not cached, so a later call looks
    // again.
    if (!std::filesystem::is_regular_file(file, ec)) return nullptr;
    std::string why;
    const auto text = SceneFile::ReadPlainFile(file, &why);
    if (!text) {
        Log::Error("Template file " + file.string() + " " + why);
        return nullptr;
    }
    return Store(std::string(path), LoadOnce(loading_, std::string(path), *text, file.string()), file.string());
}

GameObject* Templates::Load(std::string_view path) { return Bound<TemplateCache>().LoadTemplate(path); }

GameObject* Templates::Add(std::string path, std::unique_ptr<GameObject> root) {
    if (!root) return nullptr;
    GameObject* raw = root.get();
    // Adding under a path already in use destroys the earlier template, which ends every raw
    // pointer to it.
    Bound<TemplateCache>().byPath_[std::move(path)] = std::move(root);
    return raw;
}

GameObject* Templates::AddFromText(std::string path, std::string_view text) {
    Bound<TemplateCache>();  // checked before parsing
    return Store(path, SceneFile::Load(text, path), path);
}

void Templates::Clear() { Bound<TemplateCache>().byPath_.clear(); }

AssetLoader<GameObject>::Ptr AssetLoader<GameObject>::Decode(const AssetFile& file) {
    TemplateCache& cache = Bound<TemplateCache>();
    if (auto it = cache.byPath_.find(file.resourcePath); it != cache.byPath_.end()) return Ptr(it->second.get());
    const auto text = file.ReadBytes();
    if (!text) return {};
    return Ptr(Store(file.resourcePath, LoadOnce(cache.loading_, file.resourcePath, *text, file.file.string()),
                     file.file.string()));
}

}  // namespace engine
