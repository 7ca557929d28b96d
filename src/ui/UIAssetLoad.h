#pragma once
// Loading of the canvas and view templates.
#include <string_view>

#include <type_traits>

#include "core/ResourceManager.h"
#include "engine/scene/Templates.h"

namespace Veltrix::UI {

struct UIAssetLoad {
    template <class T>
    static typename engine::AssetLoader<T>::Ptr Load(std::string_view path) {
        // Templates also know the ones made in code (tools, tests).
        if constexpr (std::is_same_v<T, engine::GameObject>) return engine::Templates::Load(path);
        else return ResourceManager::Instance().Load<T>(path);
    }
};

}  // namespace Veltrix::UI

struct UIConfig {
    static constexpr std::string_view UIScreenCanvasPath = "Prefab/UIScreen/UIScreenCanvas";
};
