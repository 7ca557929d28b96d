#pragma once
// Base of scene components that must exist exactly once (GameLoop, VoPool,
// DataManager, ...). Instance() finds the one in the loaded scenes or, when there
// is none, makes it on a new object "(singleton) <full type name>" that survives
// scene loads.
//
//   class VoPool : public VoWork::VoSingletonMono<VoPool> {
//   public:
//       static constexpr std::string_view kTypeName = "VoWork.VoPool";
//   };
//
// A subclass that overrides OnDestroy must call VoSingletonMono<T>::OnDestroy().
// Init runs once when the component has been made (C++ cannot dispatch to the
// subclass from the base constructor, so the engine calls it right after).
#include <mutex>
#include <stdexcept>
#include <string>

#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/World.h"
#include "engine/util/Log.h"
#include "engine/util/TypeName.h"

namespace VoWork {

template <class T>
class VoSingletonMono : public engine::Component {
public:
    // The live instance, found or made; none only when several exist and none
    // of them is active.
    static T* Instance() {
        std::lock_guard<std::recursive_mutex> lock(_lock);
        if (T* live = _instance.Get()) return live;
        const std::string typeName(engine::FullTypeName<T>());
        _instance = engine::FindFirstComponent<T>();
        if (engine::CountComponents<T>(/*includeInactive=*/true) >= 2) {
            engine::Log::Error(
                "[Singleton] Something went really wrong  - there should never be more than 1 singleton! Reopening the "
                "scene might fix it.");
            return _instance.Get();
        }
        if (!_instance) {
            engine::GameObject* singleton = engine::GameObject::Create();
            _instance = singleton->AddComponent<T>();
            singleton->SetName("(singleton) " + typeName);
            engine::DontDestroyOnLoad(singleton);
            engine::Log::Info("[Singleton] An instance of " + typeName + " is needed in the scene, so '" +
                              singleton->ToString() + "' was created.");
        } else {
            engine::Log::Info("[Singleton] Using instance already created: " + _instance->gameObject()->name());
        }
        return _instance.Get();
    }

protected:
    VoSingletonMono() {
        if (_instance)
            throw std::runtime_error(std::string(engine::FullTypeName<T>()) + "的单例实体已经存在了");
    }

    void OnConstructed() override { Init(); }
    void OnDestroy() override { _instance.Reset(); }
    virtual void Init() {}

private:
    inline static engine::Ref<T> _instance;
    inline static std::recursive_mutex _lock;
};

}  // namespace VoWork
