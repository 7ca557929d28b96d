#pragma once
// The currency bars: `CoinUI` along the top of the main screen (coins,
// diamonds, cars in the garage, the master's portrait) and `CoinUIInside`, the
// coins-only bar the full-screen panels show in its place. At most one of them
// is active; `CoinUIInside` hides `CoinUI` while it shows.
//
// Rewards (3022 coins, 3021 diamonds) are credited by the game state for the
// whole run (DataManager::CreditCoinReward), so none is lost while no bar is
// active; the active bar plays the sound and the effects of the reward and
// counts its figures up, 0.5 s from the currency event (78) on.
#include <any>
#include <memory>
#include <string_view>

#include "engine/loop/Delay.h"
#include "engine/object/Schema.h"
#include "engine/render/Effects.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/util/BigInt.h"
#include "ui/UIAttribute.h"
#include "ui/ViewBase.h"

namespace Veltrix {
struct SystemData;
}

// What both bars share: the coin text, its effects and its count-up.
class CoinBarBase : public Veltrix::UI::ViewBase {
public:
    engine::Ref<engine::ui::Text> txtCoin;
    engine::Ref<engine::ParticleSystem> cashParticleSystem;
    engine::Ref<engine::ParticleSystem> cashGlowParticleSystem;
    std::shared_ptr<Veltrix::SystemData> systemData;
    engine::BigInt showCoinNum;
    int showDiaNum = 0;
    float _showMoneyTimer = 0;
    bool canUpdateCoin = false;
    bool canUpdateDia = false;

    // The effects of a reward; the crediting is the game state's.
    void PlayCoinBloomCallback();
    virtual void PlayDiamondBloomCallback();
    void PlayCoinBloom2Callback(double amount);
    void PlayDiamondBloom2Callback(int count);
    void UpdateCurrencyCallback(int type);

    // One frame of the count-up (the bar's per-frame step while it is active).
    void StepCountUp(float dt);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    // The figures as the record holds them now, taken as the count-ups' start.
    virtual void ShowCoinAndOthers();
    virtual void StepDiamondCountUp(float) {}
    // The listeners of an active bar: added once when it becomes active,
    // removed when it becomes inactive.
    virtual void AddActiveListeners();
    virtual void RemoveActiveListeners();
    bool listening_ = false;
};

class CoinUI : public CoinBarBase {
public:
    static constexpr std::string_view kTypeName = "CoinUI";
    static void DescribeBindings(Veltrix::ViewBindings<CoinUI>& b) {
        b.Path("coinChip/txtCoin", &CoinUI::txtCoin)
            .Path("diamondChip/txtDia", &CoinUI::txtDia)
            .Path("coinChip/cashParticleSystem", &CoinUI::cashParticleSystem)
            .Path("diamondChip/diamondParticleSystem", &CoinUI::diamondParticleSystem)
            .Path("coinChip/cashGlowParticleSystem", &CoinUI::cashGlowParticleSystem)
            .Path("diamondChip/diamondGlowParticleSystem", &CoinUI::diamondGlowParticleSystem)
            .Path("changZhang", &CoinUI::changZhang)
            .Path("carChip/carCountText", &CoinUI::carCountText);
    }
    static void Describe(engine::Schema& s) { s.Method("Btn_Back_Click", &CoinUI::Btn_Back_Click); }

    engine::Ref<engine::ui::Text> txtDia;
    engine::Ref<engine::ParticleSystem> diamondParticleSystem;
    engine::Ref<engine::ParticleSystem> diamondGlowParticleSystem;
    engine::Ref<engine::ui::Button> changZhang;
    engine::Ref<engine::ui::Text> carCountText;
    float _showDiamondTimer = 0;

    void PlayDiamondBloomCallback() override;
    void RefreshCarCount();
    void ShowAllUi(bool show);
    void Btn_Changzhang();
    void Btn_Back_Click();

protected:
    void OnAwake(const std::any& data) override;
    void OnShow(const std::any& data) override;
    // 3093 is heard from creation to destruction: a hidden bar comes back on it.
    void AddListeners() override;
    void RemoveListeners() override;
    void ShowCoinAndOthers() override;
    void StepDiamondCountUp(float dt) override;
    void AddActiveListeners() override;
    void RemoveActiveListeners() override;
};

class CoinUIInside : public CoinBarBase {
public:
    static constexpr std::string_view kTypeName = "CoinUIInside";
    static void DescribeBindings(Veltrix::ViewBindings<CoinUIInside>& b) {
        b.Path("coinChip/txtCoin", &CoinUIInside::txtCoin)
            .Path("coinChip/cashParticleSystem", &CoinUIInside::cashParticleSystem)
            .Path("coinChip/cashGlowParticleSystem", &CoinUIInside::cashGlowParticleSystem);
    }

protected:
    void OnAwake(const std::any&) override {}
    void OnShow(const std::any&) override {}
    void AnimateIn(Veltrix::UI::Action finish) override;
    void AnimateOut(Veltrix::UI::Action finish) override;

private:
    // The main bar's return after a hide; a show before it comes cancels it, so
    // that two bars never show at once.
    engine::DelayHandle showMainBar_;
};
