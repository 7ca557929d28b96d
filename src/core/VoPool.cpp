/*
 * Keeps copies of registered templates and reuses the inactive ones. Regist stores the template
 * and fills the pool; Create scans that pool's list and falls back to CreatePooledObject, which
 * finds or makes the holder, copies the template and lists the copy. Registration must come first,
 * since Create reads the template back from ItemsToPool.
 */
#include "core/VoPool.h"

#include "engine/object/World.h"
#include "engine/util/Log.h"

namespace VoWork {

const std::string& VoPool::RootPoolName() {
    if (rootPoolName.empty()) {
        // The name is set before the call, because GetParentPoolObject asks for it again and would
        // otherwise recurse without end.
        rootPoolName = std::string(DefaultRootObjectPoolName);
        GetParentPoolObject(rootPoolName);
    }
    return rootPoolName;
}

engine::GameObject* VoPool::GetParentPoolObject(const std::string& objectPoolName) {
    const std::string name = objectPoolName.empty() ? RootPoolName() : objectPoolName;
    engine::GameObject* holder = engine::Find(name);
    if (!holder) {
        engine::GameObject* parent = nullptr;
        // The root itself is made without a parent; another holder gets the root made first if it
        // is absent.
        if (name != RootPoolName()) {
            parent = engine::Find(RootPoolName());
            if (!parent) parent = engine::GameObject::Create(RootPoolName());
        }
        holder = engine::GameObject::Create(name, parent);
    }
    Root = holder->transform();
    return holder;
}

engine::GameObject* VoPool::CreatePooledObject(const VoPoolItem& item) {
    engine::GameObject* holder = GetParentPoolObject(item.poolName + "Pool");
    if (!PooledObectsParent.contains(item.poolName)) PooledObectsParent.insert(item.poolName, holder->transform());
    engine::GameObject* source = item.poolObject.Get();
    if (!source) return nullptr;  // the template itself was destroyed
    engine::GameObject* copy = engine::Instantiate(source, holder, true);
    if (!copy) return nullptr;
    copy->SetActive(false);
    PooledObjects[item.poolName].push_back(VoPoolItem{item.poolName, copy, item.poolAmount, item.shouldExpand});
    return copy;
}

void VoPool::Regist(const std::string& poolName, engine::GameObject* poolObject, int poolAmount, bool shouldExpand) {
    if (ItemsToPool.contains(poolName)) return;
    // A null template is logged but still takes the name, and with no instances made Create
    // returns null for it.
    if (!poolObject) engine::Log::Error("未找到对象池想要注册的对象\"" + poolName + "\"");
    ItemsToPool.insert(poolName, VoPoolItem{poolName, poolObject, poolAmount, shouldExpand});
    if (!poolObject) return;
    const VoPoolItem item = *ItemsToPool.get(poolName);
    for (int i = 0; i < poolAmount; ++i) CreatePooledObject(item);
}

engine::GameObject* VoPool::Create(const std::string& poolName) {
    std::vector<VoPoolItem>* list = PooledObjects.get(poolName);
    if (!list) {
        engine::Log::Error("VoPool.Get(" + poolName + ") not exist!");
        return nullptr;
    }
    for (size_t i = 0; i < list->size(); ++i) {
        engine::GameObject* instance = (*list)[i].poolObject.Get();
        if (!instance) {
            // One destroyed entry is dropped and replaced at once, without looking at later
            // entries. Nothing may use the list's iterators afterwards, as the new copy is
            // appended to the same vector.
            list->erase(list->begin() + static_cast<std::ptrdiff_t>(i));
            const VoPoolItem item = *ItemsToPool.get(poolName);
            return CreatePooledObject(item);
        }
        // The caller must activate the result: until then the next Create for this pool returns
        // the same object.
        if (!instance->activeInHierarchy()) return instance;
    }
    const VoPoolItem item = *ItemsToPool.get(poolName);
    return CreatePooledObject(item);
}

void VoPool::Destory(engine::GameObject* pooled) {
    if (pooled) pooled->SetActive(false);
}

void VoPool::DestroyAllPools() {
    // Only the holders are destroyed here, not the root; a holder already gone yields null and is
    // passed over.
    for (auto& [name, holder] : PooledObectsParent)
        if (engine::Transform* t = holder.Get()) engine::Destroy(t->gameObject());
    ItemsToPool.clear();
    PooledObjects.clear();
    PooledObectsParent.clear();
}

}  // namespace VoWork
