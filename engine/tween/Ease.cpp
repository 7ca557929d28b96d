/*
 * Maps linear progress to eased progress, one closed formula per ease. Evaluate first settles both
 * ends, so the formulas below it only see t strictly between 0 and 1. The in-out eases squeeze an
 * "in" curve into the first half and an "out" curve into the second, meeting at 0.5. Bounce and
 * elastic shapes come from the two helpers.
 */
#include "engine/tween/Ease.h"

#include <cmath>

namespace engine {
namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kHalfPi = kPi / 2;

// Four parabolas of equal curvature, 7.5625 = 2.75 * 2.75, that meet at height 1. The second is
// centred on 1.5 / 2.75 and dips to 0.75; at its edges, 0.5 / 2.75 away, it adds 0.25 and is back
// at 1.
float OutBounce(float t) {
    if (t < 1 / 2.75f) return 7.5625f * t * t;
    if (t < 2 / 2.75f) {
        t -= 1.5f / 2.75f;
        return 7.5625f * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return 7.5625f * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return 7.5625f * t * t + 0.984375f;
}

float Elastic(float t, float amplitude, bool in) {
    constexpr float period = 0.3f;
    // Below 1 the asin has no real result, so the amplitude is raised to 1.
    float a = amplitude < 1 ? 1 : amplitude;
    // The phase shift makes the wave meet its resting end: at t = 0 the "out" form gives a * (-1 /
    // a) + 1 = 0.
    const float s = period / (2 * kPi) * std::asin(1 / a);
    if (in) {
        t -= 1;
        return -(a * std::pow(2.0f, 10 * t) * std::sin((t - s) * (2 * kPi) / period));
    }
    return a * std::pow(2.0f, -10 * t) * std::sin((t - s) * (2 * kPi) / period) + 1;
}

}  // namespace

float Evaluate(Ease ease, float t, float s) {
    if (!(t > 0)) return 0;  // NaN reads as the start
    // Exact ends matter for the curves that only come near them: OutExpo would give about 0.999
    // here.
    if (t >= 1) return 1;
    switch (ease) {
    case Ease::Linear: return t;
    case Ease::InSine: return 1 - std::cos(t * kHalfPi);
    case Ease::OutSine: return std::sin(t * kHalfPi);
    case Ease::InOutSine: return -0.5f * (std::cos(kPi * t) - 1);
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return -t * (t - 2);
    case Ease::InOutQuad:
        if (t < 0.5f) return 2 * t * t;
        t = 2 * t - 1;
        return -0.5f * (t * (t - 2) - 1);
    case Ease::InCubic: return t * t * t;
    case Ease::OutCubic: t -= 1; return t * t * t + 1;
    case Ease::InOutCubic:
        if (t < 0.5f) return 4 * t * t * t;
        // Moves the second half to -1..0: t = 0.75 becomes -0.5 and the result is 0.9375.
        t = 2 * t - 2;
        return 0.5f * (t * t * t + 2);
    case Ease::InQuart: return t * t * t * t;
    case Ease::OutQuart: t -= 1; return -(t * t * t * t - 1);
    case Ease::InOutQuart:
        if (t < 0.5f) return 8 * t * t * t * t;
        t = 2 * t - 2;
        return -0.5f * (t * t * t * t - 2);
    case Ease::InQuint: return t * t * t * t * t;
    case Ease::OutQuint: t -= 1; return t * t * t * t * t + 1;
    case Ease::InOutQuint:
        if (t < 0.5f) return 16 * t * t * t * t * t;
        t = 2 * t - 2;
        return 0.5f * (t * t * t * t * t + 2);
    case Ease::InExpo: return std::pow(2.0f, 10 * (t - 1));
    case Ease::OutExpo: return 1 - std::pow(2.0f, -10 * t);
    case Ease::InOutExpo:
        if (t < 0.5f) return 0.5f * std::pow(2.0f, 10 * (2 * t - 1));
        return 0.5f * (2 - std::pow(2.0f, -10 * (2 * t - 1)));
    case Ease::InCirc: return -(std::sqrt(1 - t * t) - 1);
    case Ease::OutCirc: t -= 1; return std::sqrt(1 - t * t);
    case Ease::InOutCirc:
        if (t < 0.5f) return -0.5f * (std::sqrt(1 - 4 * t * t) - 1);
        t = 2 * t - 2;
        return 0.5f * (std::sqrt(1 - t * t) + 1);
    case Ease::InBack: return t * t * ((s + 1) * t - s);
    case Ease::OutBack: t -= 1; return t * t * ((s + 1) * t + s) + 1;
    case Ease::InOutBack: {
        // Each half is drawn at half height, so the overshoot is widened to keep the dip near 10 %
        // of the whole.
        const float k = s * 1.525f;
        if (t < 0.5f) {
            t *= 2;
            return 0.5f * (t * t * ((k + 1) * t - k));
        }
        t = 2 * t - 2;
        return 0.5f * (t * t * ((k + 1) * t + k) + 2);
    }
    case Ease::InElastic: return Elastic(t, s, true);
    case Ease::OutElastic: return Elastic(t, s, false);
    case Ease::InOutElastic:
        if (t < 0.5f) return 0.5f * Elastic(2 * t, s, true);
        return 0.5f * Elastic(2 * t - 1, s, false) + 0.5f;
    // The "in" bounce is the "out" bounce turned round in both time and height.
    case Ease::InBounce: return 1 - OutBounce(1 - t);
    case Ease::OutBounce: return OutBounce(t);
    case Ease::InOutBounce:
        if (t < 0.5f) return 0.5f * (1 - OutBounce(1 - 2 * t));
        return 0.5f * OutBounce(2 * t - 1) + 0.5f;
    }
    return t;
}

}  // namespace engine
