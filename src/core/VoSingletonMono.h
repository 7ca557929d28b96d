#pragma once
// Base of scene components that must exist exactly once (GameLoop, VoPool,
// DataManager, ...). Instance() finds the one in the loaded scenes of the bound
// run or, when there is none, makes it on a new object "(singleton) <full type
// name>" that survives scene loads. The run's Game remembers the one found.
//
//   class VoPool : public VoWork::VoSingletonMono<VoPool> {
//   public:
//       static constexpr std::string_view kTypeName = "VoWork.VoPool";
//   };
//
// A subclass that overrides OnDestroy must call VoSingletonMono<T>::OnDestroy().
// Init runs once when the component has been made (C++ cannot dispatch to the
// subclass from the base constructor, so the engine calls it right after).
#include <stdexcept>
#include <string>

#include "core/Game.h"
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
        engine::Ref<T>& _instance = Slot();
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

    // The live instance the run has met, without looking for one or making one
    // (for seams that must not create the object they ask).
    static T* Existing() {
        const Remembered* r = secondgear::Game::Bound().Find<Remembered>();
        return r ? r->instance.Get() : nullptr;
    }

protected:
    VoSingletonMono() {
        if (Slot())
            throw std::runtime_error(std::string(engine::FullTypeName<T>()) + "的单例实体已经存在了");
    }

    void OnConstructed() override { Init(); }
    void OnDestroy() override {
        if (Remembered* r = secondgear::Game::Bound().Find<Remembered>(); r && r->instance.Get() == this) r->instance.Reset();
    }
    virtual void Init() {}

private:
    struct Remembered {
        engine::Ref<T> instance;
    };
    static engine::Ref<T>& Slot() { return secondgear::Game::Bound().Part<Remembered>().instance; }
};

}  // namespace VoWork
