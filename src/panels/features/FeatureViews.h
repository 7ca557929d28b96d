#pragma once
// Views of the feature panels: each declared with its template path and layer. They show and
// hide through the framework; the panels fill in their behaviour.
#include <any>
#include <string_view>

#include "panels/features/PartMarket.h"
#include "ui/ViewBase.h"
#include "panels/features/BuildPanels.h"
#include "panels/features/SettingPanels.h"
#include "panels/features/TalentPanel.h"
#include "panels/features/TuJian.h"

// Declares these views (start-up and tests call it once).
void RegisterFeatureViews();

class RewardUI : public Veltrix::UI::ViewBase {
public:
    static constexpr std::string_view kTypeName = "RewardUI";

protected:
    void OnAwake(const std::any&) override {}
    void OnShow(const std::any&) override {}
    // Its show/hide animation components.
    void AnimateIn(Veltrix::UI::Action finish) override { PlayChildAnimationsIn(std::move(finish)); }
    void AnimateOut(Veltrix::UI::Action finish) override { PlayChildAnimationsOut(std::move(finish)); }
};
