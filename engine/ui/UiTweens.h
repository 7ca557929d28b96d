#pragma once
// Tweens of what screen widgets animate: an image's fill amount, a graphic's
// colour and alpha, an outline's colour. Each is made for its component
// (KillTarget of the component kills it), dies with it, starts from the value
// read at its first step and runs on while the object is inactive (Tween.h).
#include "engine/tween/Tween.h"
#include "engine/ui/Graphic.h"

namespace engine::ui {

// The fill amount, 0 to 1 (the image clamps what it is given).
Tween TweenFillAmount(Image* image, float end, float duration);
// The colour's alpha only.
Tween TweenFade(Graphic* graphic, float endAlpha, float duration);
Tween TweenColor(Graphic* graphic, Color end, float duration);
Tween TweenOutlineColor(Outline* outline, Color end, float duration);

}  // namespace engine::ui
