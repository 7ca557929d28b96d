#pragma once
// The mood and alcohol bars: the preload image jumps to the new fill at once,
// the main image follows in 1.5 s, and 0.5 s later the bar hides itself. Fills
// are fractions of the bar; a negative change shows a drop.
#include <string_view>

#include "engine/tween/Tween.h"
#include "engine/ui/Graphic.h"
#include "world/UIEffectBase.h"

class UIEffectPropertyBar : public UIEffectBase {
public:
    static constexpr std::string_view kTypeName = "UIEffectPropertyBar";
    static void Describe(engine::Schema& s) {
        s.Field("FillImage", &UIEffectPropertyBar::FillImage)
            .Field("FillImagePreload", &UIEffectPropertyBar::FillImagePreload)
            .Field("tweenTime", &UIEffectPropertyBar::tweenTime);
    }

    engine::Ref<engine::ui::Image> FillImage;
    engine::Ref<engine::ui::Image> FillImagePreload;
    bool isFilling = false;
    float tweenTime = 1.5f;
    engine::Vector2 _offset;

    void Show(float curFill, float addFill, engine::Vector2 offset);

protected:
    void LateUpdate() override;

private:
    void Hide();
    engine::Tween fill_;
};
