#pragma once
// The look of the garage's people: workers, attendants and the factory head
// wear the model of their level. ChangeDress takes the level's model template
// ("Prefabs/AIModel/<model>"), binds its mesh to the character's own bones by
// name, and puffs smoke when the look changes during play.
//
// The factory head also carries the tap-for-coins bonus: a coin hangs over his
// head; a tap pays one minute of income (or, one time in five, asks for an
// interstitial instead) and the coin comes back after 120 one-second ticks.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/GameActions.h"
#include "core/IRewardAdCallBack.h"
#include "data/state/AIEnum.h"
#include "engine/object/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Effects.h"
#include "engine/render/SkinnedMesh.h"

class SkinManager : public engine::Component, public IRewardAdCallBack {
public:
    static constexpr std::string_view kTypeName = "SkinManager";
    static void Describe(engine::Schema& s) {
        s.Field("aiName", &SkinManager::aiName);
        s.Method("ShowTianFuPanel", &SkinManager::ShowTianFuPanel);
    }

    VoWork::AIEnum aiName = VoWork::AIEnum::Worker;
    engine::Ref<engine::GameObject> targetSkinObj;
    engine::Ref<engine::GameObject> skeleton;
    std::vector<engine::Ref<engine::Transform>> bones;
    engine::Ref<engine::SkinnedMeshRenderer> mSKinMeshRender;
    engine::Ref<engine::SkinnedMeshRenderer> data;

    static constexpr std::array<std::string_view, 4> workerPath{"H_R_01", "H_R_02", "H_R_03", "H_R_04"};
    static constexpr std::array<std::string_view, 4> czPath{"H_CZ_01", "H_CZ_02", "H_CZ_03", "H_CZ_04"};
    static constexpr std::array<std::string_view, 4> fwyPath{"H_FWY_01", "H_FWY_02", "H_FWY_03", "H_FWY_04"};
    static constexpr std::array<std::string_view, 4> workerMeshName{"Car_LO_YUANGONG_01", "Car_LO_YUANGONG_02",
                                                                    "Car_LO_YUANGONG_03", "Car_LO_YUANGONG_04"};
    static constexpr std::array<std::string_view, 4> czMeshName{"Car_LO_CHANGZHANG_01", "Car_LO_CHANGZHANG_02",
                                                                "Car_LO_CHANGZHANG_03", "Car_LO_CHANGZHANG_04"};
    static constexpr std::array<std::string_view, 4> fwyMeshName{"Car_LO_FUWUYUAN_01", "Car_LO_FUWUYUAN_02",
                                                                 "Car_LO_FUWUYUAN_03", "Car_LO_FUWUYUAN_04"};

    engine::Ref<engine::ParticleSystem> czParticle;
    engine::Ref<engine::ParticleSystem> tapMoney;
    engine::Ref<engine::GameObject> money;
    engine::Ref<engine::BoxCollider> clickedBox;
    float timer = 120;
    float nextTime = 1;
    bool isStartTime = true;

    // Shows the model of level lv (0 and 1 the first model, up to 4; a higher
    // level keeps the last model); a smoke puff unless isInit.
    void ChangeDress(int lv, bool isInit);
    // The material copy of the character's mesh renderer.
    std::shared_ptr<engine::Material> GetWorkerMat();
    // The factory head's tap on the coin.
    void ShowTianFuPanel();
    void WatchSuccess(int plf) override;
    void WatchFailed(int opt, int errorCode, int plf) override {}

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    bool IsFactoryHead() const { return aiName == VoWork::AIEnum::ChangZhang; }
    void OnSkinChange();
    void OnLvChange();
    friend class TakeMasterCoins;
};

// The coin over the factory head, taken: its sparkle, one minute of income
// (3022), the coin hidden and its tap area off until it comes back. Refused
// while it is away.
class TakeMasterCoins final : public Veltrix::GameAction {
public:
    explicit TakeMasterCoins(SkinManager& skin) : skin_(skin) {}
    void Describe(std::string& line) const override { line += "TakeMasterCoins"; }
    std::optional<Veltrix::Refusal> Check() const override;
    void Apply() override;

private:
    SkinManager& skin_;
};
