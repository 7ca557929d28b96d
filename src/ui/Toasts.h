#pragma once
// The three toasts and two small endless animations of template objects.
#include <any>
#include <string>
#include <string_view>
#include <vector>

#include "engine/object/Math.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiAnimation.h"
#include "ui/TouchableSignEnum.h"
#include "ui/UIAttribute.h"
#include "ui/ViewBase.h"
#include "engine/util/RunContext.h"

// The colour of a sign kind, from the scene's sign sprites: a seam the world
// layer binds at start-up.
class SignColors {
public:
    static constexpr std::string_view kTypeName = "SignColors";
    virtual ~SignColors() = default;
    virtual engine::Color SignColor(TouchableSignEnum sign) = 0;
};


// A fixed text on a coloured strip that slides 150 px up in 1 s and hides
// itself (the scene's touchable signs). Show data: a TouchableSignEnum; the
// strip takes the colour the sign colour lookup gives for it.
class BlackToastView : public Veltrix::UI::ViewBase {
public:
    static constexpr std::string_view kTypeName = "BlackToastView";
    static void DescribeBindings(Veltrix::ViewBindings<BlackToastView>& b) {
        b.Path("bg", &BlackToastView::Bg).Path("bg/Text", &BlackToastView::text);
    }

    engine::Ref<engine::ui::Image> Bg;
    engine::Ref<engine::ui::Text> text;
    int textMultiLangID = 102211;
    engine::Ref<engine::RectTransform> bgRectTransform;
    engine::Vector3 hidePos, showPos;


protected:
    void OnAwake(const std::any& data) override;
    void OnShow(const std::any& data) override;
    void AnimateIn(Veltrix::UI::Action finish) override;
    void AnimateInFinish() override;
    // The first show takes the text from the table (BlackToastViewQ does not).
    virtual bool SetsDefaultText() const { return true; }
    virtual void TakeData(const std::any& data);
};

// Any text on the strip (DorvTool::ShowTipBar and panels): the show data is
// the text itself.
class BlackToastViewQ : public BlackToastView {
public:
    static constexpr std::string_view kTypeName = "BlackToastViewQ";
    static void DescribeBindings(Veltrix::ViewBindings<BlackToastViewQ>& b) {
        b.Path("bg", &BlackToastView::Bg).Path("bg/Text", &BlackToastView::text);
    }

protected:
    bool SetsDefaultText() const override { return false; }
    void TakeData(const std::any& data) override;
};

// The part market's tip: closes itself 2 s after each show.
class BlackToastViewQ2 : public Veltrix::UI::ViewBase {
public:
    static constexpr std::string_view kTypeName = "BlackToastViewQ2";
    static void DescribeBindings(Veltrix::ViewBindings<BlackToastViewQ2>& b) { b.Path("bg/Text", &BlackToastViewQ2::txt); }
    static void Describe(engine::Schema& s) { s.Method("Btn_Back_Click", &BlackToastViewQ2::Btn_Back_Click); }

    engine::Ref<engine::ui::Text> txt;
    std::vector<engine::Ref<engine::ui::UiAnimation>> animations;

    void Btn_Back_Click();

protected:
    void OnAwake(const std::any& data) override;
    void OnShow(const std::any& data) override;
    void AnimateIn(Veltrix::UI::Action finish) override;
    void AnimateOut(Veltrix::UI::Action finish) override;
};

// Moves its rectangle back and forth between two anchored positions, forever.
class AniCoin : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "AniCoin";
    static void Describe(engine::Schema& s) {
        s.Field("startPos", &AniCoin::startPos)
            .Field("endPos", &AniCoin::endPos)
            .Field("duration", &AniCoin::duration)
            .Field("autoPlay", &AniCoin::autoPlay);
    }
    engine::Vector3 startPos, endPos;
    float duration = 1;
    engine::Ref<engine::RectTransform> rect;
    bool autoPlay = true;

    void DoMove();
    void DoMove(engine::Vector3 start, engine::Vector3 end);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};

// Pulses its local scale between two values, forever.
class AniScaler : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "AniScaler";
    static void Describe(engine::Schema& s) {
        s.Field("startScale", &AniScaler::startScale)
            .Field("endScale", &AniScaler::endScale)
            .Field("duration", &AniScaler::duration)
            .Field("autoPlay", &AniScaler::autoPlay);
    }
    engine::Vector3 startScale = engine::Vector3::one(), endScale = engine::Vector3::one();
    float duration = 1;
    engine::Ref<engine::Transform> tran;
    bool autoPlay = true;

    void DoMove();
    void DoMove(engine::Vector3 start, engine::Vector3 end);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};
