#pragma once
// Typed loading by resource path for the scene and panel code. Keeps no cache
// of its own. Its object "(singleton) VoWork.VoResource" survives scene loads;
// the music service hangs its audio sources under it.
#include <string>
#include <string_view>
#include <utility>

#include "core/VoSingletonMono.h"
#include "engine/io/Resources.h"
#include "engine/loop/Routine.h"
#include "engine/util/Delegate.h"
#include "engine/util/Log.h"

namespace VoWork {

class VoResource : public VoSingletonMono<VoResource> {
public:
    static constexpr std::string_view kTypeName = "VoWork.VoResource";

    template <class T>
    using Asset = typename engine::AssetLoader<T>::Ptr;

    // None when the path holds no resource of that kind. isResForever has no effect.
    template <class T>
    Asset<T> LoadRes(std::string_view fileName, bool isResForever = false) {
        return engine::Resources::Load<T>(fileName);
    }

    // Loads in the background and calls back in a later frame with the asset
    // (none when missing or of another kind).
    template <class T>
    void LoadResAsync(std::string fileName, engine::Delegate<Asset<T>> callback, bool isResForever = false) {
        engine::Log::Info("~~~~~~ LoadResAsync " + fileName + " !");
        engine::StartRoutine(this, LoadAsyncRoutine<T>(engine::Resources::LoadAsync<T>(std::move(fileName)),
                                                       std::move(callback)));
    }

    void UnloadUnusedAssets() { engine::Resources::UnloadUnused(); }

private:
    template <class T>
    static engine::Routine LoadAsyncRoutine(engine::ResourceRequest<T> request, engine::Delegate<Asset<T>> callback) {
        // A named wait: GCC 12 destroys some co_await temporaries twice.
        engine::WaitUntil done([request] { return request.IsDone(); });
        co_await done;
        callback(request.Asset());
    }
};

}  // namespace VoWork
