#pragma once
// Interactive widgets: the Selectable base (interactable, pointer inside and
// pressed states), Button, Toggle with ToggleGroup, and Slider.
//
// A widget is interactable when its own flag is set and no enabled canvas group
// on its object or above says otherwise. Subclasses extend the pointer handlers
// and call the base handling first.
#include <string_view>
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Transform.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiEvent.h"

namespace engine::ui {

class Selectable : public Component,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public IPointerDownHandler,
                   public IPointerUpHandler {
public:
    static constexpr std::string_view kTypeName = "UI.Selectable";
    enum class State { Normal, Highlighted, Pressed, Disabled };

    static void Describe(Schema& s) {
        s.Field("interactable", &Selectable::interactable_).Field("targetGraphic", &Selectable::targetGraphic);
    }

    bool interactable() const { return interactable_; }
    void SetInteractable(bool on) { interactable_ = on; }
    // Its own flag and every canvas group above it.
    bool IsInteractable() const;
    // Enabled and its object active.
    bool IsActive() const { return isActiveAndEnabled(); }

    Ref<Graphic> targetGraphic;
    // How a front end may tint the target graphic.
    State currentState() const;
    bool isPointerInside() const { return pointerInside_; }
    bool isPointerDown() const { return pointerDown_; }

    void OnPointerEnter(PointerEventData& e) override;
    void OnPointerExit(PointerEventData& e) override;
    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;

protected:
    void OnDisable() override;

    bool interactable_ = true;
    bool pointerInside_ = false;
    bool pointerDown_ = false;
};

class Button : public Selectable, public IPointerClickHandler {
public:
    static constexpr std::string_view kTypeName = "UI.Button";
    static void Describe(Schema& s) {
        Selectable::Describe(s);
        s.Field("onClick", &Button::onClick);
    }

    UiEvent<> onClick;

    // A click on release inside: the click event when active and interactable.
    void OnPointerClick(PointerEventData& e) override;
    // Runs the click as a tap would.
    void Press();
};

class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler {
public:
    static constexpr std::string_view kTypeName = "UI.Toggle";
    static void Describe(Schema& s) {
        Selectable::Describe(s);
        s.Field("isOn", &Toggle::isOn_)
            .Field("graphic", &Toggle::graphic)
            .Field("group", &Toggle::group_)
            .Field("onValueChanged", &Toggle::onValueChanged);
    }

    // The mark, shown while on (its renderer alpha 1 or 0).
    Ref<Graphic> graphic;
    UiEvent<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    // Sets the value; a change runs onValueChanged. In a group that does not
    // allow all off, the last one on stays on.
    void SetIsOn(bool on) { Set(on, true); }
    void SetIsOnWithoutNotify(bool on) { Set(on, false); }
    ToggleGroup* group() const { return group_.Get(); }
    void SetGroup(ToggleGroup* g);

    void OnPointerClick(PointerEventData& e) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class ToggleGroup;
    void Set(bool on, bool notify);
    void ShowMark();

    bool isOn_ = true;
    Ref<ToggleGroup> group_;
};

class ToggleGroup : public Component {
public:
    static constexpr std::string_view kTypeName = "UI.ToggleGroup";
    static void Describe(Schema& s) { s.Field("allowSwitchOff", &ToggleGroup::allowSwitchOff); }
    bool allowSwitchOff = false;

    bool AnyTogglesOn() const;
    void SetAllTogglesOff(bool notify = true);
    std::vector<Toggle*> ActiveToggles() const;

private:
    friend class Toggle;
    void Register(Toggle* t);
    void Unregister(Toggle* t);
    void NotifyToggleOn(Toggle* t, bool notify);
    std::vector<Ref<Toggle>> toggles_;
};

class Slider : public Selectable, public IInitializePotentialDragHandler, public IDragHandler {
public:
    static constexpr std::string_view kTypeName = "UI.Slider";
    enum class Direction { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };

    static void Describe(Schema& s) {
        Selectable::Describe(s);
        s.Field("fillRect", &Slider::fillRect)
            .Field("handleRect", &Slider::handleRect)
            .Field("direction", &Slider::direction)
            .Field("minValue", &Slider::minValue_)
            .Field("maxValue", &Slider::maxValue_)
            .Field("wholeNumbers", &Slider::wholeNumbers)
            .Field("value", &Slider::value_)
            .Field("onValueChanged", &Slider::onValueChanged);
    }

    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
    Direction direction = Direction::LeftToRight;
    bool wholeNumbers = false;
    UiEvent<float> onValueChanged;

    float minValue() const { return minValue_; }
    float maxValue() const { return maxValue_; }
    void SetMinValue(float v);
    void SetMaxValue(float v);
    float value() const { return value_; }
    // Clamped (and rounded with whole numbers); a change runs onValueChanged.
    void SetValue(float v) { Set(v, true); }
    void SetValueWithoutNotify(float v) { Set(v, false); }
    float normalizedValue() const;
    void SetNormalizedValue(float n);

    void OnPointerDown(PointerEventData& e) override;
    void OnInitializePotentialDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;

protected:
    void OnEnable() override;

private:
    void Set(float v, bool notify);
    void UpdateVisuals();
    void UpdateDrag(Vector2 screen);

    float minValue_ = 0;
    float maxValue_ = 1;
    float value_ = 0;
};

}  // namespace engine::ui
