/*
 * Builds tweens that move, scale or turn a transform. Most go through On, which wraps a getter and
 * a setter for the whole value, or through Axis, which narrows such a pair to one component.
 * Rotation fills its core by hand because it needs a hook for choosing the way round. The closures
 * hold the bare transform pointer, so every tween also carries the transform's life token, which
 * the tween manager checks before stepping it. A null transform gives an empty handle, on which
 * later setters do nothing.
 */
#include "engine/tween/TransformTweens.h"

#include <cmath>

namespace engine {
namespace {

// A tween of one value read and written on the transform; a transform that is
// gone (Null) gives an inactive handle.
template <class T, class Tr, class Get, class Set>
Tween On(Tr* t, T end, float duration, Get get, Set set) {
    if (!t) return {};
    return MakeValueTween<T>([t, get] { return get(*t); }, [t, set](T v) { set(*t, v); }, end, duration, t,
                             t->LifeToken());
}

template <class Tr, class Get, class Set>
Tween Axis(Tr* t, int axis, float end, float duration, Get get, Set set) {
    return On<float>(
        t, end, duration, [get, axis](Tr& tr) { return get(tr)[axis]; },
        [get, set, axis](Tr& tr, float v) {
            // The whole vector is read afresh at each step and only one component replaced, so
            // TweenMoveX and TweenMoveY can run together on one transform. Keeping the vector from
            // the start would freeze the other axes.
            auto value = get(tr);
            value[axis] = v;
            set(tr, value);
        });
}

// Vectors by axis index, for the one-axis tweens.
struct V3 {
    Vector3 v;
    // Returns a reference into the wrapper, so that Axis can assign through it. An index other
    // than 0 or 1 means z.
    float& operator[](int i) { return i == 0 ? v.x : i == 1 ? v.y : v.z; }
};
struct V2 {
    Vector2 v;
    float& operator[](int i) { return i == 0 ? v.x : v.y; }
};

// Getter and setter pairs for Axis. Both halves of a pair must use the same space, world or local,
// or each step would write back a converted value.
auto Pos = [](Transform& t) { return V3{t.position()}; };
auto SetPos = [](Transform& t, V3 v) { t.SetPosition(v.v); };
auto LPos = [](Transform& t) { return V3{t.localPosition()}; };
auto SetLPos = [](Transform& t, V3 v) { t.SetLocalPosition(v.v); };
auto Scl = [](Transform& t) { return V3{t.localScale()}; };
auto SetScl = [](Transform& t, V3 v) { t.SetLocalScale(v.v); };
auto Anc = [](RectTransform& t) { return V2{t.anchoredPosition()}; };
auto SetAnc = [](RectTransform& t, V2 v) { t.SetAnchoredPosition(v.v); };

// Gives an end equal to the wanted angle up to full turns but at most half a turn from the start.
// From 350 to 10 the difference is -340, then +20, so the end is 370 and plain interpolation
// passes through 360.
float ShortWay(float from, float to) {
    float d = std::fmod(to - from, 360.0f);
    if (d > 180) d -= 360;
    // The equal sign sends an exact half turn the positive way, whichever sign it had.
    if (d <= -180) d += 360;
    return from + d;
}

Tween Rotation(Transform* t, Vector3 end, float duration, bool local) {
    if (!t) return {};
    auto core = std::make_shared<detail::ValueCore<Vector3>>();
    if (local) {
        core->getter = [t] { return t->localEulerAngles(); };
        core->setter = [t](Vector3 e) { t->SetLocalEulerAngles(e); };
    } else {
        core->getter = [t] { return t->eulerAngles(); };
        core->setter = [t](Vector3 e) { t->SetEulerAngles(e); };
    }
    // The short way depends on the start angles, which are not known when the tween is made, so it
    // is worked out in a hook that receives them.
    core->fixEnd = [](const Vector3& start, Vector3& e) {
        e = {ShortWay(start.x, e.x), ShortWay(start.y, e.y), ShortWay(start.z, e.z)};
    };
    core->end = end;
    // The angles as the caller passed them, before any change to the short way.
    core->given = end;
    // A negative or NaN duration becomes 0.
    core->duration = duration > 0 ? duration : 0;
    core->target = t;
    // KillTarget finds the tween by its target; the life token ends it when the transform goes.
    core->lives.push_back(t->LifeToken());
    TweenManager::Shared().Add(core);
    return Tween::Wrap(core);
}

}  // namespace

// Writes all three axes at every step, so it overrides a one-axis move running on the same
// transform.
Tween TweenMove(Transform* t, Vector3 end, float duration) {
    return On<Vector3>(t, end, duration, [](Transform& tr) { return tr.position(); },
                       [](Transform& tr, Vector3 v) { tr.SetPosition(v); });
}
Tween TweenMoveX(Transform* t, float end, float duration) { return Axis(t, 0, end, duration, Pos, SetPos); }
Tween TweenMoveY(Transform* t, float end, float duration) { return Axis(t, 1, end, duration, Pos, SetPos); }
Tween TweenMoveZ(Transform* t, float end, float duration) { return Axis(t, 2, end, duration, Pos, SetPos); }

Tween TweenLocalMove(Transform* t, Vector3 end, float duration) {
    return On<Vector3>(t, end, duration, [](Transform& tr) { return tr.localPosition(); },
                       [](Transform& tr, Vector3 v) { tr.SetLocalPosition(v); });
}
Tween TweenLocalMoveX(Transform* t, float end, float duration) { return Axis(t, 0, end, duration, LPos, SetLPos); }
Tween TweenLocalMoveY(Transform* t, float end, float duration) { return Axis(t, 1, end, duration, LPos, SetLPos); }
Tween TweenLocalMoveZ(Transform* t, float end, float duration) { return Axis(t, 2, end, duration, LPos, SetLPos); }

Tween TweenScale(Transform* t, Vector3 end, float duration) {
    return On<Vector3>(t, end, duration, [](Transform& tr) { return tr.localScale(); },
                       [](Transform& tr, Vector3 v) { tr.SetLocalScale(v); });
}
// One end for all three axes, each starting from its own scale: (1, 2, 1) with end 3 finishes at
// (3, 3, 3).
Tween TweenScale(Transform* t, float end, float duration) { return TweenScale(t, Vector3{end, end, end}, duration); }
Tween TweenScaleX(Transform* t, float end, float duration) { return Axis(t, 0, end, duration, Scl, SetScl); }
Tween TweenScaleY(Transform* t, float end, float duration) { return Axis(t, 1, end, duration, Scl, SetScl); }
Tween TweenScaleZ(Transform* t, float end, float duration) { return Axis(t, 2, end, duration, Scl, SetScl); }

Tween TweenRotate(Transform* t, Vector3 endEuler, float duration) { return Rotation(t, endEuler, duration, false); }
Tween TweenLocalRotate(Transform* t, Vector3 endEuler, float duration) { return Rotation(t, endEuler, duration, true); }

Tween TweenAnchorPos(RectTransform* t, Vector2 end, float duration) {
    return On<Vector2>(t, end, duration, [](RectTransform& tr) { return tr.anchoredPosition(); },
                       [](RectTransform& tr, Vector2 v) { tr.SetAnchoredPosition(v); });
}
Tween TweenAnchorPosX(RectTransform* t, float end, float duration) { return Axis(t, 0, end, duration, Anc, SetAnc); }
Tween TweenAnchorPosY(RectTransform* t, float end, float duration) { return Axis(t, 1, end, duration, Anc, SetAnc); }

}  // namespace engine
