/*
 * Checks that UI tweens run from a widget's current value to the given end, and stop once killed
 * or once their component is destroyed.
 */
#include "tests/engine/ui/UiFixture.h"

#include "engine/tween/Tween.h"
#include "engine/ui/UiTweens.h"

namespace {

using engine::Color;
using engine::ui::Image;
using engine::ui::Outline;
using uitest::UiFixture;

using UiTweens = UiFixture;

TEST_F(UiTweens, FillColourFadeAndOutlineMoveFromTheirValueToTheEnd) {
    auto* ring = MakeWith<Image>("Ring", nullptr);
    ring->type = Image::Type::Filled;
    ring->SetFillAmount(0.25f);
    auto* text = MakeWith<Image>("Label", nullptr);
    text->SetColor({1, 0.5f, 0, 1});
    auto* outline = text->gameObject()->AddComponent<Outline>();
    outline->effectColor = {0, 0, 0, 1};

    // Linear easing makes the halfway values exact: 0.25 + (0.75 - 0.25) / 2 = 0.5.
    engine::ui::TweenFillAmount(ring, 0.75f, 1).SetEase(engine::Ease::Linear);
    engine::ui::TweenFade(text, 0, 1).SetEase(engine::Ease::Linear);
    engine::ui::TweenOutlineColor(outline, {1, 1, 1, 0}, 1).SetEase(engine::Ease::Linear);
    Step(0.5);
    EXPECT_FLOAT_EQ(ring->fillAmount(), 0.5f);
    EXPECT_EQ(text->color(), Color(1, 0.5f, 0, 0.5f));  // only the alpha moves
    EXPECT_EQ(outline->effectColor, Color(0.5f, 0.5f, 0.5f, 0.5f));
    Step(0.5);
    EXPECT_FLOAT_EQ(ring->fillAmount(), 0.75f);
    EXPECT_FLOAT_EQ(text->color().a, 0);

    // Killed through its component; and a tween dies with its component.
    auto t = engine::ui::TweenColor(text, {0, 0, 1, 1}, 1);
    // The fade on this image has already finished, so only the new colour tween is counted.
    EXPECT_EQ(engine::TweenManager::Shared().KillTarget(text), 1);
    EXPECT_FALSE(t.IsActive());
    auto f = engine::ui::TweenFillAmount(ring, 0, 1);
    world().DestroyImmediate(ring->gameObject());
    // The tween is checked after a further step, with its image already gone.
    Step(0.5);
    EXPECT_FALSE(f.IsActive());
}

}  // namespace
