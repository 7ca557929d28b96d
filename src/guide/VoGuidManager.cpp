#include "guide/VoGuidManager.h"

#include <algorithm>

#include "core/Game.h"
#include "data/config/ConfigManager.h"
#include "data/save/SaveSeams.h"
#include "data/state/DataManager.h"
#include "engine/object/World.h"

using RowPakSpace::VoGuidTriggerCondition;
using Veltrix::Data::DataManager;

void VoGuidManager::Awake() { stageManager = GetComponent<VoGuidStageManager>(); }

bool VoGuidManager::IsGuiding() { return stageManager && stageManager->isGuiding; }

bool VoGuidManager::DoseNeedGuid() {
    if (!stageManager) {
        gameObject()->world()->Destroy(gameObject());
        return false;
    }
    return stageManager->DoesNeedGuid();
}

// ---------------------------------------------------------------- the stage scheduler

std::vector<int>* VoGuidStageManager::GetSaveGuids() {
    DataManager* dm = DataManager::Instance();
    return dm ? dm->Guide.GetPassedGuides() : nullptr;
}

bool VoGuidStageManager::Passed(int id) const {
    return passedGuidList && std::find(passedGuidList->begin(), passedGuidList->end(), id) != passedGuidList->end();
}

void VoGuidStageManager::ApplyTalentRules(bool both) {
    DataManager* dm = DataManager::Instance();
    const Veltrix::MapData* map = dm ? dm->GetMapData() : nullptr;
    if (!dm || !map) return;
    if (!map->tianfuHaveList.empty()) dm->Guide.SaveGuidStep(1301);
    if (both && map->masterLv <= 0 && dm->Guide.DoesMergeGuidePassed()) dm->Guide.SaveGuidStep(1301);
}

bool VoGuidStageManager::IsStagePassed(int id) {
    passedGuidList = GetSaveGuids();
    ApplyTalentRules(true);
    return Passed(id);
}

void VoGuidStageManager::Start() {
    passedGuidList = GetSaveGuids();
    ApplyTalentRules(false);
    const RowPakSpace::Table* config = Veltrix::ConfigManager::Instance().Config();
    if (!config) return;
    for (const auto& row : config->VoGuidStageData) {
        if (Passed(row.StartStep)) continue;
        realStageDataList.push_back(row);
        auto it = std::find_if(triggerConditionDic.begin(), triggerConditionDic.end(),
                               [&](const auto& e) { return e.first == row.TriggerCondition; });
        if (it == triggerConditionDic.end()) triggerConditionDic.push_back({row.TriggerCondition, {row.TriggerValue}});
        else it->second.push_back(row.TriggerValue);
    }
}

bool VoGuidStageManager::DoesNeedGuid() {
    passedGuidList = GetSaveGuids();
    ApplyTalentRules(true);
    const RowPakSpace::Table* config = Veltrix::ConfigManager::Instance().Config();
    if (config)
        for (const auto& row : config->VoGuidStageData)
            if (row.SceneID == curSceneID && row.TriggerCondition == VoGuidTriggerCondition::Scene && !Passed(row.StartStep))
                return true;
    if (auto* manager = GetComponent<VoGuidManager>()) manager->forceCreateAIInGuide = true;
    return false;
}

// ---------------------------------------------------------------- the seam

namespace {

class SceneGuideQueries final : public Veltrix::GuideQueries {
public:
    bool IsGuiding() override {
        VoGuidManager* g = Live();
        return g && g->IsGuiding();
    }
    bool DoseNeedGuid() override {
        VoGuidManager* g = Live();
        return g && g->DoseNeedGuid();
    }
    bool DoseCloseAIPool() override {
        VoGuidManager* g = Live();
        return !g || g->DoseCloseAIPool();
    }

private:
    static VoGuidManager* Live() {
        engine::World* w = engine::TryBound<engine::World>();
        return w ? w->FindFirstComponent<VoGuidManager>() : nullptr;
    }
};

}  // namespace

void BindGuideSeams(secondgear::Game& game) { game.Bind<Veltrix::GuideQueries>(std::make_unique<SceneGuideQueries>()); }
