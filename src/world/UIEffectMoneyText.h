#pragma once
// The floating texts: money, experience, score and sale texts that rise over
// their object and fade, and the price label that stays over a car.
//
// A floating text, while its object is in view, rises by 30 overlay units
// (easing in), holds for a second and then fades within about half a second;
// once transparent it is done. Off screen it freezes; after 3 s of showing it is
// done in any case. Done: colours and offset back as they were, back to the pool.
#include <string>
#include <string_view>

#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "world/UIEffectBase.h"

// The state and the animation the floating texts share.
struct FloatingText {
    bool isAnimating = false;
    engine::Vector2 offSet, offSetOrigin, offsetTarget;
    float delayTime = 0;
    engine::Color colorOrigin, outlineOrigin, fadeoutOutline, fadeOutColor;
    float forceRemoveTime = 3;
    float addForceRemoveTime = 0;
};

class UIEffectMoneyText : public UIEffectBase, public FloatingText {
public:
    static constexpr std::string_view kTypeName = "UIEffectMoneyText";

    engine::Ref<engine::ui::Text> moneyText;
    engine::Ref<engine::ui::Outline> outline;

    void StartMoneyText(const std::string& money);

protected:
    void OnCreated() override;
    void LateUpdate() override;
};

class UIEffectText : public UIEffectBase, public FloatingText {
public:
    static constexpr std::string_view kTypeName = "UIEffectText";
    static void Describe(engine::Schema& s) {
        s.Field("showText", &UIEffectText::showText).Field("outline", &UIEffectText::outline);
    }

    engine::Ref<engine::ui::Text> showText;
    engine::Ref<engine::ui::Outline> outline;

    void StartEffectText(const std::string& value);

protected:
    void OnCreated() override;
    void LateUpdate() override;
};

// A price label over a car: no time-out and no fade; it stays until its owner
// deactivates it, following the car while the car is in view.
class UIEffectCarFllowPrice : public UIEffectBase, public FloatingText {
public:
    static constexpr std::string_view kTypeName = "UIEffectCarFllowPrice";
    static void Describe(engine::Schema& s) {
        s.Field("price", &UIEffectCarFllowPrice::price).Field("outline", &UIEffectCarFllowPrice::outline);
    }

    engine::Ref<engine::ui::Text> price;
    engine::Ref<engine::ui::Outline> outline;

    void Init(const std::string& money);
    void SetOffest(engine::Vector2 uiOffeset) { offSet = uiOffeset; }

protected:
    void LateUpdate() override;
};
