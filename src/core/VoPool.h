#pragma once
// Named pools of scene objects: a request hands out an inactive instance, and
// handing it back only deactivates it. An instance is free while it is not
// active in the hierarchy; the pool keeps no other in-use mark.
//
// Scene layout: the root object (the pool's own "(singleton) VoWork.VoPool"),
// one holder per pool named pool name + "Pool", and the instances under their
// holder. Users may move an instance elsewhere; it still belongs to its pool.
#include <string>
#include <string_view>
#include <vector>

#include "core/VoSingletonMono.h"
#include "engine/object/GameObject.h"
#include "engine/object/Object.h"
#include "engine/object/Transform.h"
#include "engine/util/OrderedMap.h"

namespace VoWork {

// A registration (poolObject is the template) or an instance (poolObject is the copy).
struct VoPoolItem {
    static constexpr std::string_view kTypeName = "VoWork.VoPoolItem";

    std::string poolName;
    engine::Ref<engine::GameObject> poolObject;
    int poolAmount = 0;
    bool shouldExpand = true;
};

class VoPool : public VoSingletonMono<VoPool> {
public:
    static constexpr std::string_view kTypeName = "VoWork.VoPool";
    static constexpr std::string_view DefaultRootObjectPoolName = "(singleton) VoWork.VoPool";

    std::string rootPoolName{DefaultRootObjectPoolName};
    engine::OrderedMap<std::string, VoPoolItem> ItemsToPool;
    engine::OrderedMap<std::string, std::vector<VoPoolItem>> PooledObjects;
    engine::OrderedMap<std::string, engine::Ref<engine::Transform>> PooledObectsParent;
    // The holder found or made last.
    engine::Ref<engine::Transform> Root;

    // Registers a pool and makes its first instances; a name already registered
    // is ignored.
    void Regist(const std::string& poolName, engine::GameObject* poolObject, int poolAmount, bool shouldExpand = true);
    // A free instance (inactive, where it was left), made when none is free;
    // none for a pool without instances.
    engine::GameObject* Create(const std::string& poolName);
    // Hands an instance back by deactivating it.
    void Destory(engine::GameObject* pooled);
    void DestroyAllPools();

    engine::GameObject* CreatePooledObject(const VoPoolItem& item);
    // Finds or makes a holder by name (empty: the root).
    engine::GameObject* GetParentPoolObject(const std::string& objectPoolName);
    const std::string& RootPoolName();
};

}  // namespace VoWork
