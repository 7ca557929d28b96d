#pragma once
// Reusable controls of the view templates: a button with a press animation and
// a long-press repeat, a hold-to-show tip, two families of radio tabs over the
// event bus, the main screen's press-sensitive history button, and two pieces of
// button effect made with the skeleton animation. Times are unscaled unless said.
#include <functional>
#include <string_view>
#include <vector>

#include "data/config/Rows.h"
#include "data/state/RepairItemInfo.h"
#include "engine/object/Component.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Skeleton.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiAnimation.h"

class MyButton : public engine::ui::Button {
public:
    static constexpr std::string_view kTypeName = "MyButton";
    static void Describe(engine::Schema& s) { engine::ui::Button::Describe(s); }

    engine::Ref<engine::ui::UiButtonAnimation> currentUIButton;
    engine::Tween t;
    std::function<void()> my_onLongPress;
    bool isPointerDown = false;
    float pointDownTime = 0;
    float waitTime = 0.3f;
    float longPressTime = 0.3f;
    float executionTime = 0;

    // What a long press repeats.
    const std::function<void()>& OnLongPress() const { return my_onLongPress; }
    void SetOnLongPress(std::function<void()> f) { my_onLongPress = std::move(f); }

    void OnPointerDown(engine::ui::PointerEventData& e) override;
    void OnPointerUp(engine::ui::PointerEventData& e) override;
    void OnPointerExit(engine::ui::PointerEventData& e) override;
    // Ends a running hold without the base handling.
    void ResetButton();

protected:
    void Start() override;
    void Update() override;

private:
    void PressAnimation();
    void ScaleStage(int stage);
};

// What TipButton describes: the repair panel's item tile.
class IRepairTipItem {
public:
    virtual ~IRepairTipItem() = default;
    virtual const RowPakSpace::WupinConfigData* TipConfig() const = 0;
    virtual const Veltrix::RepairItemInfo* TipInfo() const = 0;
};

class TipButton : public engine::Component,
                  public engine::ui::IPointerDownHandler,
                  public engine::ui::IPointerUpHandler {
public:
    static constexpr std::string_view kTypeName = "TipButton";
    static void Describe(engine::Schema& s) {
        s.Field("TipView", &TipButton::TipView)
            .Field("repairAdditionIcons", &TipButton::repairAdditionIcons)
            .Field("MoneyText", &TipButton::MoneyText);
    }

    engine::Ref<engine::GameObject> TipView;
    IRepairTipItem* currentRepairItem = nullptr;
    // The addition icons, by addition id.
    std::vector<engine::Ref<engine::GameObject>> repairAdditionIcons;
    engine::Ref<engine::ui::Text> MoneyText;

    void UpdateAdditionIcons();
    void OnPointerDown(engine::ui::PointerEventData& e) override;
    void OnPointerUp(engine::ui::PointerEventData& e) override;

protected:
    void Awake() override;
};

// A radio tab over Btn_Swicth1 (58): a click broadcasts its id; on 58 every tab
// plays sound 102 and is selected when the id is its own.
class TabBtn : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "TabBtn";
    static void Describe(engine::Schema& s) {
        s.Field("btnID", &TabBtn::btnID)
            .Field("btn", &TabBtn::btn)
            .Field("on", &TabBtn::on)
            .Field("off", &TabBtn::off)
            .Field("sel", &TabBtn::sel);
    }
    int btnID = 1;
    engine::Ref<engine::ui::Button> btn;
    engine::Ref<engine::GameObject> on, off;
    bool sel = false;

    void Btn_Click();
    void OnSwitch(int id);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void ShowLook();
};

// A radio tab over Btn_Swicth2 (59): a click plays sound 102 and broadcasts its
// id; on 59 a tab with an id below 5 is selected by its own id, one with 5 or
// more by any id at least its own.
class TabBtnMerge : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "TabBtnMerge";
    static void Describe(engine::Schema& s) {
        s.Field("btnID", &TabBtnMerge::btnID)
            .Field("btn", &TabBtnMerge::btn)
            .Field("on", &TabBtnMerge::on)
            .Field("off", &TabBtnMerge::off)
            .Field("sel", &TabBtnMerge::sel);
    }
    int btnID = 1;
    engine::Ref<engine::ui::Button> btn;
    engine::Ref<engine::GameObject> on, off;
    bool sel = false;

    virtual void SetEvent3();
    virtual void Btn_Click();
    void OnSwitch(int id);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void ShowLook();
};

class TabBtnTuJian : public TabBtnMerge {
public:
    static constexpr std::string_view kTypeName = "TabBtnTuJian";
};

// What ExtraButton opens: the main screen's history.
class IMainPanelHistory {
public:
    virtual ~IMainPanelHistory() = default;
    virtual void ShowHistory() = 0;
};

// The main screen's ticker: shows the history while it is pressed.
class ExtraButton : public engine::ui::Button {
public:
    static constexpr std::string_view kTypeName = "ExtraButton";
    static void Describe(engine::Schema& s) { engine::ui::Button::Describe(s); }

    // The main screen: the component of the object "mainPanel(Clone)" that
    // offers its history.
    IMainPanelHistory* targetUI = nullptr;

    void OnPointerDown(engine::ui::PointerEventData& e) override;

protected:
    void Start() override;
};

class SkeletonEffectBtn : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "SkeletonEffectBtn";
    static void Describe(engine::Schema& s) { s.Field("obj", &SkeletonEffectBtn::obj); }
    engine::Ref<engine::GameObject> obj;
    // Makes the effect below the button.
    void ShowEffect();
};

// Plays "green" once and then removes its own object.
class BtnClickSkeletonEffect : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "BtnClickSkeletonEffect";
    static void Describe(engine::Schema& s) { s.Field("skeletonGraphic", &BtnClickSkeletonEffect::skeletonGraphic); }
    engine::Ref<engine::ui::SkeletonGraphic> skeletonGraphic;

protected:
    void Start() override;

private:
    void OnComplete(engine::ui::TrackEntry& entry);
};
