#pragma once
// Typed loading of built-in resources for the framework: a path relative to the
// resource root, without extension. Keeps no cache of its own; every call asks
// the engine again. A path without a resource of the asked kind gives none.
#include <memory>
#include <string_view>
#include <vector>

#include "core/Singleton.h"
#include "engine/audio/AudioClip.h"
#include "engine/io/Assets.h"
#include "engine/io/Resources.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Skeleton.h"

namespace Veltrix {

class ResourceManager : public Singleton<ResourceManager> {
public:
    static constexpr std::string_view kTypeName = "Veltrix.ResourceManager";

    void Init() override {}

    template <class T>
    typename engine::AssetLoader<T>::Ptr Load(std::string_view path) {
        return engine::Resources::Load<T>(path);
    }
    // Every resource of the kind under the folder.
    template <class T>
    std::vector<typename engine::AssetLoader<T>::Ptr> LoadAll(std::string_view path) {
        return engine::Resources::LoadAll<T>(path);
    }

    std::shared_ptr<const engine::TextAsset> LoadTextAsset(std::string_view path) {
        return Load<engine::TextAsset>(path);
    }
    std::shared_ptr<const engine::Sprite> LoadSprite(std::string_view path) { return Load<engine::Sprite>(path); }
    engine::AudioClipPtr LoadAudio(std::string_view path) { return engine::LoadAudioClip(path); }
    // An object template (inert; instantiate it to use it).
    engine::Ref<engine::GameObject> LoadPrefab(std::string_view path) { return Load<engine::GameObject>(path); }
    std::shared_ptr<const engine::ui::SkeletonData> LoadSkeleton(std::string_view path) {
        return Load<engine::ui::SkeletonData>(path);
    }
};

}  // namespace Veltrix
