#pragma once
// The offline revenue pop-up: shown by the offline check after an absence of
// five minutes or more, it offers the coins of up to 90 minutes; the player
// collects them, or claims a reward that doubles them. Each show is a new
// offer, paid once. When it hides while today's login reward is still open,
// the reward window follows 0.5 s later.
#include <any>
#include <cstdint>
#include <string_view>

#include "core/IRewardAdCallBack.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiAnimation.h"
#include "panels/economy/BoostActions.h"
#include "ui/UIAttribute.h"
#include "ui/ViewBase.h"

class OfflineRevenueUI : public Veltrix::UI::ViewBase, public IRewardAdCallBack {
public:
    static constexpr std::string_view kTypeName = "OfflineRevenueUI";
    static void DescribeBindings(Veltrix::ViewBindings<OfflineRevenueUI>& b) {
        b.Path("Panel/Body/getButton", &OfflineRevenueUI::getButton)
            .Path("Panel/Body/doubleGetButton", &OfflineRevenueUI::doubleGetButton)
            .Path("Panel", &OfflineRevenueUI::UIview)
            .Path("Panel/Body/offlineText", &OfflineRevenueUI::offlineText)
            .Path("Panel/Body/waringImage", &OfflineRevenueUI::waringImage)
            .Path("Panel/Body/amount/moneyProfitText", &OfflineRevenueUI::moneyProfitText);
    }

    engine::Ref<engine::ui::Button> getButton;
    engine::Ref<engine::ui::Button> doubleGetButton;
    engine::Ref<engine::ui::UiAnimation> UIview;
    engine::Ref<engine::ui::Text> offlineText;
    engine::Ref<engine::GameObject> waringImage;
    engine::Ref<engine::ui::Text> moneyProfitText;
    int min = 0;               // minutes credited
    int64_t moneyProfit = 0;   // the coins offered

    // The offer shown.
    const OfflineOffer& Offer() const { return offer_; }
    // The buttons: collect, and ask for the doubling.
    void OnGet();
    void OnDoubleGet();

    void WatchSuccess(int plf) override;
    void WatchFailed(int, int, int) override {}

protected:
    void OnAwake(const std::any&) override;
    void OnShow(const std::any&) override;
    void OnUpdate() override;
    void AnimateIn(Veltrix::UI::Action finish) override { PlayChildAnimationsIn(std::move(finish)); }
    void AnimateOut(Veltrix::UI::Action finish) override { PlayChildAnimationsOut(std::move(finish)); }
    void AnimateInFinish() override;
    void AnimateOutFinish() override;

private:
    void ShowOfflineTime();
    void Leave();

    OfflineOffer offer_;
    int64_t offers_ = 0;
    bool leaveWhenShown_ = false;  // paid during the show animation
};
