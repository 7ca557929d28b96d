/*
 * Puts two adapters into the game, one for robot counts and one for tool props. They look up the
 * started registry at each call instead of keeping a pointer, so a registry may start or go away
 * after the binding.
 */
#include "sim/SimSeams.h"

#include <memory>

#include "core/Game.h"
#include "sim/agents/AIEquipmentsManager.h"
#include "sim/waypoints/TargetBase.h"
#include "sim/waypoints/VoPath.h"
#include "world/EffectSeams.h"

namespace VoWork {

namespace {

class RegistryRobots final : public ServiceRobots {
public:
    int GetRobotTargetsAICount(TouchableSignEnum signEnum) override {
        VoPath* path = VoPath::Started();
        return path ? path->GetRobotTargetsAICount(signEnum) : 0;
    }
};

class RegistryProps final : public ToolProps {
public:
    engine::GameObject* GetEquip(AIEquipPrefabEnum equipEnum) override {
        if (AIEquipmentsManager* registry = AIEquipmentsManager::Started()) return registry->GetEquip(equipEnum);
        return pools_.GetEquip(equipEnum);
    }

private:
    // Answers GetEquip while no AIEquipmentsManager has started.
    ToolPropsStandIn pools_;
};

}  // namespace

void BindSimSeams(secondgear::Game& game) {
    game.Bind<ServiceRobots>(std::make_unique<RegistryRobots>());
    game.Bind<ToolProps>(std::make_unique<RegistryProps>());
}

}  // namespace VoWork
