/*
 * Fallback answers for two seams: prop requests are served from the pool, which is filled on
 * demand under the kind's name, and panel requests are only logged.
 */
#include "world/EffectSeams.h"

#include "core/VoPool.h"
#include "core/ResourceManager.h"
#include "engine/util/Log.h"

engine::GameObject* ToolPropsStandIn::GetEquip(VoWork::AIEquipPrefabEnum equipEnum) {
    const std::string name(EnumName(equipEnum));
    auto* pool = VoWork::VoPool::Instance();
    if (!name.empty() && name != "None" && !pool->ItemsToPool.contains(name))
        if (auto tpl = Veltrix::ResourceManager::Instance().LoadPrefab("Prefabs/Equip/" + name))
            pool->Regist(name, tpl.Get(), 1, true);
    // A failed template load leaves the pool unregistered, so it is looked up again before Create.
    if (name.empty() || !pool->ItemsToPool.contains(name)) {
        engine::Log::Error("ToolProps/ToolPropsStandIn 未配置类型为 " + EnumText(equipEnum) + " 的装备");
        return nullptr;
    }
    return pool->Create(name);
}

void VisitorPanelsStandIn::ShowNpcEventPanel(int npcId) {
    engine::Log::Info("NpcEventPanel " + std::to_string(npcId) + ": the visitor panels are not built yet");
}
