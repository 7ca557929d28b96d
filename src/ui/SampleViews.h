/*
 * Declares two views that list their controls in DescribeBindings and override the show and hide
 * steps of ViewBase. Each keeps a pair of positions, set in OnAwake and used by its animations as
 * end points. MainView ignores the data it is shown with, while TestView01 takes its text and
 * colour from a TestView01Data.
 */
#pragma once
// The framework's two sample views: both bind their controls by path and slide
// in from 200 px above in 1.5 s.
#include <any>
#include <string>
#include <string_view>

#include "engine/object/Math.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "ui/UIAttribute.h"
#include "ui/ViewBase.h"

namespace Veltrix::UI {

class MainView : public ViewBase {
public:
    static constexpr std::string_view kTypeName = "Veltrix.UI.MainView";
    // The paths are tied to object names in the template, so renaming an object there means
    // changing its path here too.
    static void DescribeBindings(ViewBindings<MainView>& b) {
        b.Path("Text", &MainView::text)
            .Path("Button", &MainView::closeBtn)
            .Path("Create", &MainView::createBtn)
            .Path("Temp", &MainView::tempBtn)
            .Path("UnTemp", &MainView::unTempBtn)
            .Path("Remove", &MainView::removeBtn);
    }

    engine::Ref<engine::ui::Text> text;
    engine::Ref<engine::ui::Button> closeBtn;
    engine::Ref<engine::ui::Button> createBtn;
    engine::Ref<engine::ui::Button> tempBtn;
    engine::Ref<engine::ui::Button> unTempBtn;
    engine::Ref<engine::ui::Button> removeBtn;

    void Back();

protected:
    void OnAwake(const std::any& data) override;
    void OnShow(const std::any& data) override {}
    void AnimateIn(Action finish) override;
    void AnimateOut(Action finish) override;
    void AnimateInFinish() override;
    void AnimateOutFinish() override;

private:
    // OnAwake derives hidePos from showPos once; moving the view's resting place later does not
    // update either.
    engine::Vector2 showPos, hidePos;
};

}  // namespace Veltrix::UI

// Put this struct itself into the std::any passed to Show. The cast in OnShow matches the exact
// type, so a pointer to it would not be accepted.
struct TestView01Data {
    std::string textContent;
    engine::Color textColor;
};

// This view sits in the global namespace, so its kTypeName has no prefix, unlike that of MainView.
class TestView01 : public Veltrix::UI::ViewBase {
public:
    static constexpr std::string_view kTypeName = "TestView01";
    static void DescribeBindings(Veltrix::ViewBindings<TestView01>& b) {
        // Both controls lie one level further down than those of MainView, under Root1 and Root2.
        b.Path("Root1/Text", &TestView01::text).Path("Root2/Button", &TestView01::closeBtn);
    }

    engine::Ref<engine::ui::Text> text;
    engine::Ref<engine::ui::Button> closeBtn;

    void Back();

protected:
    void OnAwake(const std::any& data) override;
    // With data, the data must be a TestView01Data (another type throws std::bad_any_cast).
    void OnShow(const std::any& data) override;
    void AnimateIn(Veltrix::UI::Action finish) override;
    void AnimateOut(Veltrix::UI::Action finish) override;
    void AnimateInFinish() override;
    void AnimateOutFinish() override;

private:
    engine::Vector2 showPos, hidePos;
};
