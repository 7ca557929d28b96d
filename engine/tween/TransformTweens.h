#pragma once
// Tweens of a transform's placement. Each is made for the transform (KillTarget
// of the transform kills it) and dies with it; it runs on while the object is
// inactive. Every tween starts from the current value read at its first step.
//
// Rotations are Euler angles in degrees: an absolute end takes the short way
// round on each axis (from 350 to 10 goes through 0); SetRelative() turns by the
// given angles instead, however large.
#include "engine/object/Math.h"
#include "engine/object/Transform.h"
#include "engine/tween/Tween.h"

namespace engine {

Tween TweenMove(Transform* t, Vector3 end, float duration);
Tween TweenMoveX(Transform* t, float end, float duration);
Tween TweenMoveY(Transform* t, float end, float duration);
Tween TweenMoveZ(Transform* t, float end, float duration);
Tween TweenLocalMove(Transform* t, Vector3 end, float duration);
Tween TweenLocalMoveX(Transform* t, float end, float duration);
Tween TweenLocalMoveY(Transform* t, float end, float duration);
Tween TweenLocalMoveZ(Transform* t, float end, float duration);

// Local scale.
Tween TweenScale(Transform* t, Vector3 end, float duration);
Tween TweenScale(Transform* t, float end, float duration);
Tween TweenScaleX(Transform* t, float end, float duration);
Tween TweenScaleY(Transform* t, float end, float duration);
Tween TweenScaleZ(Transform* t, float end, float duration);

Tween TweenRotate(Transform* t, Vector3 endEuler, float duration);
Tween TweenLocalRotate(Transform* t, Vector3 endEuler, float duration);

// Anchored position of a rect transform.
Tween TweenAnchorPos(RectTransform* t, Vector2 end, float duration);
Tween TweenAnchorPosX(RectTransform* t, float end, float duration);
Tween TweenAnchorPosY(RectTransform* t, float end, float duration);

// A colour through a getter and a setter (images, texts, materials).
inline Tween TweenColor(std::function<Color()> getter, std::function<void(Color)> setter, Color end, float duration,
                        const void* target = nullptr, std::weak_ptr<const void> life = {}) {
    return MakeValueTween<Color>(std::move(getter), std::move(setter), end, duration, target, std::move(life));
}

}  // namespace engine
