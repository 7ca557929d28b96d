#pragma once
// Object templates: "<resource path>.tpl" files under the resource root, each one
// object tree (see SceneFile.h). A loaded template is detached and inert: it can
// be read (children, components, fields) and instantiated, and no hook ever runs
// on it. Templates are cached per run (its TemplateCache) by resource path and
// live as long as the run.
//
//     GameObject* car = engine::Templates::Load("Prefabs/AI/CarAE86");
//     GameObject* copy = engine::Instantiate(car, parent);
//     auto viaResources = engine::Resources::Load<engine::GameObject>("Prefabs/AI/CarAE86");
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "engine/io/Resources.h"
#include "engine/object/World.h"

namespace engine {

// One run's loaded templates. It is the run's TemplateLibrary: fields written as
// @"path" resolve through it.
class TemplateCache final : public TemplateLibrary {
public:
    static constexpr std::string_view kTypeName = "TemplateCache";

    GameObject* LoadTemplate(std::string_view path) override;

private:
    friend class Templates;
    friend struct AssetLoader<GameObject>;
    std::unordered_map<std::string, std::unique_ptr<GameObject>> byPath_;
    std::unordered_set<std::string> loading_;  // paths whose file is being read
};

// On the bound run's cache.
class Templates {
public:
    // The template at a resource path; null when there is none (no log) or the
    // file is malformed (logged). A path leaving the resource root is refused.
    static GameObject* Load(std::string_view path);
    // Registers a template made in code (tests, tools) under a path.
    static GameObject* Add(std::string path, std::unique_ptr<GameObject> root);
    // Templates made from text, as if read from a file at that path.
    static GameObject* AddFromText(std::string path, std::string_view text);
    static void Clear();
};

// Resources::Load<GameObject>(path) gives the template (a weak handle).
template <>
struct AssetLoader<GameObject> {
    using Ptr = Ref<GameObject>;
    static constexpr bool kCached = false;  // Templates keeps its own cache
    static constexpr std::array<std::string_view, 1> Extensions() { return {".tpl"}; }
    static Ptr Decode(const AssetFile& file);
};

}  // namespace engine
