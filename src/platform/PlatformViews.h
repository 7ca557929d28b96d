#pragma once
// Views of the native bridge and reward offers: each declared with its template path and layer. They show and
// hide through the framework; the panels fill in their behaviour.
#include <any>
#include <string_view>

#include "ui/ViewBase.h"

// Declares these views (start-up and tests call it once).
void RegisterPlatformViews();

class AdMoneyPanel : public Veltrix::UI::ViewBase {
public:
    static constexpr std::string_view kTypeName = "AdMoneyPanel";

protected:
    void OnAwake(const std::any&) override {}
    void OnShow(const std::any&) override {}
    // Its show/hide animation components.
    void AnimateIn(Veltrix::UI::Action finish) override { PlayChildAnimationsIn(std::move(finish)); }
    void AnimateOut(Veltrix::UI::Action finish) override { PlayChildAnimationsOut(std::move(finish)); }
};

class PopupPanelUIQ : public Veltrix::UI::ViewBase {
public:
    static constexpr std::string_view kTypeName = "PopupPanelUIQ";

protected:
    void OnAwake(const std::any&) override {}
    void OnShow(const std::any&) override {}
    // Its show/hide animation components.
    void AnimateIn(Veltrix::UI::Action finish) override { PlayChildAnimationsIn(std::move(finish)); }
    void AnimateOut(Veltrix::UI::Action finish) override { PlayChildAnimationsOut(std::move(finish)); }
};
