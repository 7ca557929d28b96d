#pragma once
// Views of the garage and economy panels: each declared with its template path and layer. They show and
// hide through the framework; the panels fill in their behaviour.
#include <any>
#include <string_view>

#include "panels/economy/CoinUI.h"
#include "panels/economy/DoubleProfitUI.h"
#include "panels/economy/MainPanelUIQ.h"
#include "panels/economy/OfflineRevenueUI.h"
#include "panels/economy/StatisticsUI.h"
#include "ui/ViewBase.h"
#include "panels/economy/RepairUI.h"
#include "panels/economy/VisitorPanels.h"
#include "panels/economy/LvUpPanel.h"
#include "panels/economy/GarageUI.h"

// Declares these views (start-up and tests call it once).
void RegisterEconomyViews();

class CarMergePanelUIQ : public Veltrix::UI::ViewBase {
public:
    static constexpr std::string_view kTypeName = "CarMergePanelUIQ";

protected:
    void OnAwake(const std::any&) override {}
    void OnShow(const std::any&) override {}
    // Its show/hide animation components.
    void AnimateIn(Veltrix::UI::Action finish) override { PlayChildAnimationsIn(std::move(finish)); }
    void AnimateOut(Veltrix::UI::Action finish) override { PlayChildAnimationsOut(std::move(finish)); }
};

class MergeFailPanelUIQ : public Veltrix::UI::ViewBase {
public:
    static constexpr std::string_view kTypeName = "MergeFailPanelUIQ";

protected:
    void OnAwake(const std::any&) override {}
    void OnShow(const std::any&) override {}
    // Its show/hide animation components.
    void AnimateIn(Veltrix::UI::Action finish) override { PlayChildAnimationsIn(std::move(finish)); }
    void AnimateOut(Veltrix::UI::Action finish) override { PlayChildAnimationsOut(std::move(finish)); }
};

class MergeSuccessPanel : public Veltrix::UI::ViewBase {
public:
    static constexpr std::string_view kTypeName = "MergeSuccessPanel";

protected:
    void OnAwake(const std::any&) override {}
    void OnShow(const std::any&) override {}
    // Its show/hide animation components.
    void AnimateIn(Veltrix::UI::Action finish) override { PlayChildAnimationsIn(std::move(finish)); }
    void AnimateOut(Veltrix::UI::Action finish) override { PlayChildAnimationsOut(std::move(finish)); }
};

