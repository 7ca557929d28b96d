#pragma once
// The registry of the tool props that agents hold: one pooled model per kind.
#include <string_view>

#include "core/RunStatic.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/util/OrderedMap.h"
#include "sim/agents/AgentEnums.h"
#include "world/EffectSeams.h"

namespace VoWork {

// The registry answers the scene's equipment props too (through the run's
// ToolProps seam, BindSimSeams).
class AIEquipmentsManager : public engine::Component, public ToolProps {
public:
    static constexpr std::string_view kTypeName = "VoWork.AIEquipmentsManager";
    static void Describe(engine::Schema& s) { s.Field("EquipPrefabDic", &AIEquipmentsManager::EquipPrefabDic); }

    // The last one made in the world, if it still lives.
    static AIEquipmentsManager* Instance(engine::World& world);
    // The one that started last in this run and still lives, or none.
    static AIEquipmentsManager* Started() { return started_->Get(); }

    engine::OrderedMap<AIEquipPrefabEnum, engine::Ref<engine::GameObject>> EquipPrefabDic;

    // A pooled copy of the prop (inactive; the caller places and shows it), or none.
    engine::GameObject* GetEquip(AIEquipPrefabEnum equipEnum) override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    inline static RunStatic<engine::Ref<AIEquipmentsManager>, struct StartedEquipments> started_{};  // one per run
};

}  // namespace VoWork
