#pragma once
// The timed offer's pop-up: coins (rows 1 and 2) or the two-minute speed-up
// (row 3), claimed through the reward manager. Its close button releases the
// offer (the button goes, the countdown may start again, a VIP car leaves); a
// tap on the mask only hides it, and the offer stays on screen.
#include <any>
#include <string_view>

#include "core/GameActions.h"
#include "core/IRewardAdCallBack.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "ui/UIAttribute.h"
#include "ui/ViewBase.h"

namespace RowPakSpace {
struct PopADConfigData;
}

class PopupPanelUIQ : public Veltrix::UI::ViewBase, public IRewardAdCallBack {
public:
    static constexpr std::string_view kTypeName = "PopupPanelUIQ";
    static void DescribeBindings(Veltrix::ViewBindings<PopupPanelUIQ>& b) {
        b.Path("Panel/TitleBar/txtTitle", &PopupPanelUIQ::txtTitle)
            .Path("Panel/Body/txtDes", &PopupPanelUIQ::txtDes)
            .Path("Panel/Body/imgIcon", &PopupPanelUIQ::imgIcon)
            .Path("Panel/Body/bonus/imgCoinObj", &PopupPanelUIQ::imgCoinObj)
            .Path("Panel/Body/bonus/imgTimerObj", &PopupPanelUIQ::imgTimerObj)
            .Path("Panel/Body/bonus/txtBonusNum", &PopupPanelUIQ::txtBonusNum)
            .Path("btnBack", &PopupPanelUIQ::btnBack)
            .Path("btnBackMask", &PopupPanelUIQ::btnBackMask)
            .Path("Panel/Body/btnADGet", &PopupPanelUIQ::btnADGet)
            .Path("Panel/Body/btnADNo", &PopupPanelUIQ::btnADNo);
    }

    engine::Ref<engine::ui::Text> txtTitle, txtDes, txtBonusNum;
    engine::Ref<engine::ui::Image> imgIcon;
    engine::Ref<engine::GameObject> imgCoinObj, imgTimerObj, btnADNo;
    engine::Ref<engine::ui::Button> btnBack, btnBackMask, btnADGet;
    const RowPakSpace::PopADConfigData* dataC = nullptr;
    double getcoinNum = 0;

    void Btn_ADGet_Click();
    void Btn_Back_Click();
    void Btn_BackMask_Click();
    void WatchSuccess(int plf) override;
    void WatchFailed(int, int, int) override {}

    // This showing's claim: one per show, so a claimed offer pays once.
    Veltrix::ClaimKey ShowClaim() const { return {"PopupOffer", showSerial_}; }
    // The claim's row and coins, kept until its reward comes.
    void Claimed();
    // The reward of the claim made last: one per claim.
    Veltrix::ClaimKey PayClaim() const { return {"PopupOfferPaid", claimedSerial_}; }

protected:
    void OnAwake(const std::any& data) override;
    void OnShow(const std::any& data) override;
    void OnUpdate() override;
    void AnimateIn(Veltrix::UI::Action finish) override { PlayChildAnimationsIn(std::move(finish)); }
    void AnimateOut(Veltrix::UI::Action finish) override { PlayChildAnimationsOut(std::move(finish)); }

private:
    // The offer goes: its buttons, and the countdown may start again (a VIP car leaves).
    void Release(const RowPakSpace::PopADConfigData* row);
    void StartSpeedUp();
    void UpdateClaimButton();

    long long showSerial_ = 0;
    long long claimedSerial_ = 0;
    const RowPakSpace::PopADConfigData* claimedRow_ = nullptr;
    double claimedCoins_ = 0;
    friend class PayOffer;
};

// Claims the offer the pop-up shows (reward positions 1001 to 1003): refused
// once this showing was claimed, and for the speed-up while one runs.
class ClaimOffer final : public Veltrix::GameAction {
public:
    explicit ClaimOffer(PopupPanelUIQ& panel) : panel_(panel) {}
    void Describe(std::string& line) const override;
    std::optional<Veltrix::ClaimKey> Claim() const override { return panel_.ShowClaim(); }
    std::optional<Veltrix::Refusal> Check() const override;
    void Apply() override;

private:
    PopupPanelUIQ& panel_;
};

// The reward of a claimed offer, once per claim: the offer's button goes, the
// speed-up starts or the coins are paid (3022), the offer is released, and the
// pop-up hides when it still shows that offer. Refused with no claim waiting.
class PayOffer final : public Veltrix::GameAction {
public:
    explicit PayOffer(PopupPanelUIQ& panel) : panel_(panel) {}
    void Describe(std::string& line) const override;
    std::optional<Veltrix::ClaimKey> Claim() const override { return panel_.PayClaim(); }
    std::optional<Veltrix::Refusal> Check() const override;
    void Apply() override;

private:
    PopupPanelUIQ& panel_;
};
