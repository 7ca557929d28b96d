#pragma once
// Coins for a player short of them: ten minutes of the current income, claimed
// through the reward manager (reward position 1010).
#include <any>
#include <optional>
#include <string_view>

#include "core/GameActions.h"
#include "core/IRewardAdCallBack.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "ui/UIAttribute.h"
#include "ui/ViewBase.h"

class AdMoneyPanel : public Veltrix::UI::ViewBase, public IRewardAdCallBack {
public:
    static constexpr std::string_view kTypeName = "AdMoneyPanel";
    static void DescribeBindings(Veltrix::ViewBindings<AdMoneyPanel>& b) {
        b.Path("Panel/Body/GetMoneyTxt", &AdMoneyPanel::GetMoneyTxt)
            .Path("Panel/Body/btnGet", &AdMoneyPanel::btnGet)
            .Path("btnBack", &AdMoneyPanel::btnBack);
    }

    engine::Ref<engine::ui::Text> GetMoneyTxt;
    engine::Ref<engine::ui::Button> btnGet, btnBack;
    int getMoney = 0;

    // Minutes of income on offer.
    static constexpr double kIncomeMinutes = 10;
    // The income per minute as the coins offered: truncated, held to the int range.
    static int CoinsFor(double minGet);

    void OnGetMoneyClick();
    void Btn_Back_Click();
    void WatchSuccess(int plf) override;
    void WatchFailed(int, int, int) override {}

    Veltrix::ClaimKey ShowClaim() const { return {"CoinsWhenShort", showSerial_}; }
    // The reward of the claim made last: one per claim.
    Veltrix::ClaimKey PayClaim() const { return {"CoinsWhenShortPaid", claimedSerial_}; }

protected:
    void OnAwake(const std::any& data) override;
    void OnShow(const std::any& data) override;
    void AnimateIn(Veltrix::UI::Action finish) override { PlayChildAnimationsIn(std::move(finish)); }
    void AnimateOut(Veltrix::UI::Action finish) override { PlayChildAnimationsOut(std::move(finish)); }

private:
    long long showSerial_ = 0;
    long long claimedSerial_ = 0;
    std::optional<int> claimedMoney_;  // claimed, its reward not yet paid
    friend class TakeCoinsWhenShort;
    friend class PayCoinsWhenShort;
};

// Claims the shortage coins on show: refused while this showing's claim is
// pending or paid.
class TakeCoinsWhenShort final : public Veltrix::GameAction {
public:
    explicit TakeCoinsWhenShort(AdMoneyPanel& panel) : panel_(panel) {}
    void Describe(std::string& line) const override;
    std::optional<Veltrix::ClaimKey> Claim() const override { return panel_.ShowClaim(); }
    std::optional<Veltrix::Refusal> Check() const override;
    void Apply() override;

private:
    AdMoneyPanel& panel_;
};

// The reward of the claimed shortage coins, once per claim: the coins (3022),
// then the pop-up hides. Refused with no claim waiting.
class PayCoinsWhenShort final : public Veltrix::GameAction {
public:
    explicit PayCoinsWhenShort(AdMoneyPanel& panel) : panel_(panel) {}
    void Describe(std::string& line) const override;
    std::optional<Veltrix::ClaimKey> Claim() const override { return panel_.PayClaim(); }
    std::optional<Veltrix::Refusal> Check() const override;
    void Apply() override;

private:
    AdMoneyPanel& panel_;
};
