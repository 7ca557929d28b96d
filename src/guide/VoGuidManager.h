#pragma once
// The guide manager and its stage scheduler, as far as the rest of the game asks
// them: whether a stage runs (IsGuiding), whether the first-run guide is still
// pending (DoseNeedGuid), and whether the automatic spawner pools are shut. The
// run's GuideQueries seam (BindGuideSeams) answers from the live manager.
#include <string_view>
#include <vector>

#include "core/VoSingletonMono.h"
#include "data/config/Rows.h"
#include "engine/object/Component.h"

class VoGuidStageManager;

namespace secondgear {
class Game;
}

class VoGuidManager : public VoWork::VoSingletonMono<VoGuidManager> {
public:
    static constexpr std::string_view kTypeName = "VoGuidManager";
    static constexpr int kExecutionOrder = 1;

    bool forceCreateAIInGuide = false;
    engine::Ref<VoGuidStageManager> stageManager;

    bool IsGuiding();
    // Without a stage scheduler the guide object is destroyed and nothing is needed.
    bool DoseNeedGuid();
    bool DoseCloseAIPool() { return !forceCreateAIInGuide; }

protected:
    void Awake() override;
};

class VoGuidStageManager : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "VoGuidStageManager";
    // After the guide manager.
    static constexpr int kExecutionOrder = 2;

    std::vector<RowPakSpace::VoGuidStageData> realStageDataList;
    std::vector<std::pair<RowPakSpace::VoGuidTriggerCondition, std::vector<float>>> triggerConditionDic;
    bool isGuiding = false;
    int curSceneID = 1;
    std::vector<int>* passedGuidList = nullptr;

    // A first-run stage (scene 1, trigger Scene) is pending; otherwise the
    // manager's pools open for the rest of the run.
    bool DoesNeedGuid();
    bool IsStagePassed(int id);
    std::vector<int>* GetSaveGuids();
    void ResetGuidingFalse() { isGuiding = false; }

protected:
    void Start() override;

private:
    void ApplyTalentRules(bool both);
    bool Passed(int id) const;
};

// Binds the guide's queries: the first active guide manager of the run's world
// answers them; without one no stage runs, none is needed and the automatic
// pools stay shut.
void BindGuideSeams(secondgear::Game& game);
