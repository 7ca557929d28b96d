#pragma once
// The double-profit pop-up: each claimed reward adds 900 s of doubled sale
// income, up to 7200 s. Its bar shows the time left over the cap (refreshed
// every 10 s while shown), its three marks the streak of rewards had: the show
// that finds all three lit pays 50 diamonds and starts the streak again.
#include <any>
#include <string_view>
#include <vector>

#include "core/IRewardAdCallBack.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiAnimation.h"
#include "panels/economy/BoostActions.h"
#include "ui/UIAttribute.h"
#include "ui/ViewBase.h"

class DoubleProfitUI : public Veltrix::UI::ViewBase, public IRewardAdCallBack {
public:
    static constexpr std::string_view kTypeName = "DoubleProfitUI";
    static void DescribeBindings(Veltrix::ViewBindings<DoubleProfitUI>& b) {
        b.Path("Panel", &DoubleProfitUI::UIview)
            .Path("Panel/Body/timeSlider", &DoubleProfitUI::timeSlider)
            .Path("Panel/Body/watchADButton", &DoubleProfitUI::watchADButton)
            .Path("Panel/Body/timeText", &DoubleProfitUI::timeText)
            .Path("hideButton", &DoubleProfitUI::hideButton);
    }

    engine::Ref<engine::ui::UiAnimation> UIview;
    engine::Ref<engine::ui::Slider> timeSlider;
    float waitTime = 10;
    float currentTime = 0;
    engine::Ref<engine::ui::Button> watchADButton;
    engine::Ref<engine::ui::Text> timeText;
    engine::Ref<engine::ui::Button> hideButton;
    std::vector<engine::Ref<engine::GameObject>> images;  // the three streak marks

    void OnWatchAD();
    void OnHide();

    void WatchSuccess(int plf) override;
    void WatchFailed(int, int, int) override {}

protected:
    void OnAwake(const std::any&) override;
    void OnShow(const std::any&) override;
    void OnUpdate() override;
    void AnimateIn(Veltrix::UI::Action finish) override { PlayChildAnimationsIn(std::move(finish)); }
    void AnimateOut(Veltrix::UI::Action finish) override { PlayChildAnimationsOut(std::move(finish)); }

private:
    void ShowMarks(int count);

    DoubleProfitAsk ask_;
    engine::Tween sliderTween_;
};
