#pragma once
// Easing curves: f(0) = 0 and f(1) = 1 exactly for every ease; in between the
// "Back" eases overshoot (by `overshoot`, 1.70158 by default, about 10 %) and the
// "Elastic" ones ring (`overshoot` is then the amplitude, at least 1).
namespace engine {

enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
};

// The ease a tween has unless it is given another one.
inline constexpr Ease kDefaultEase = Ease::OutQuad;
inline constexpr float kDefaultOvershoot = 1.70158f;

// The eased progress of t in [0, 1] (t outside is clamped).
float Evaluate(Ease ease, float t, float overshoot = kDefaultOvershoot);

}  // namespace engine
