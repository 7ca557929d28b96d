/*
 * Registers a pooled model for each configured tool prop and hands out copies on request. The enum
 * name of the kind is the pool key in both Start and GetEquip, so the two must build it the same
 * way.
 */
#include "sim/agents/AIEquipmentsManager.h"

#include "core/VoPool.h"
#include "engine/object/World.h"
#include "engine/util/Format.h"
#include "engine/util/Log.h"

namespace VoWork {

AIEquipmentsManager* AIEquipmentsManager::Instance(engine::World& world) {
    // The last one made wins: the last in hierarchy order is the newest copy.
    auto all = world.FindComponents<AIEquipmentsManager>(true);
    return all.empty() ? nullptr : all.back();
}

void AIEquipmentsManager::OnDestroy() {
    // Only the current holder clears the slot, so destroying an older manager does not unset one
    // that started after it.
    if (started_->Get() == this) started_->Reset();
}

void AIEquipmentsManager::Start() {
    started_ = this;
    for (const auto& [kind, model] : EquipPrefabDic)
        VoPool::Instance()->Regist(std::string(EnumName(kind)), model.Get(), 2, true);
}

engine::GameObject* AIEquipmentsManager::GetEquip(AIEquipPrefabEnum equipEnum) {
    if (EquipPrefabDic.contains(equipEnum)) return VoPool::Instance()->Create(std::string(EnumName(equipEnum)));
    // A kind without a configured model is logged with the object's place in the hierarchy, and
    // the caller gets null.
    const engine::GameObject* parent = gameObject()->parent();
    engine::Log::Error(engine::Format("{0}/{1} 未配置类型为 {2} 的装备", parent ? parent->name() : std::string(),
                                      gameObject()->name(), EnumText(equipEnum)));
    return nullptr;
}

}  // namespace VoWork
