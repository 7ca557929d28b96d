#pragma once
// The base of the overlay widgets: small pieces of screen that float above a
// scene object on the effects manager's overlay canvas.
//
// Life of a widget: its template is saved active, so it wakes when the pool
// makes it; the base then keeps its object and rectangle and deactivates the
// object at once, and the fresh widget waits in its pool. A requester takes it
// with EffectsManager::ShowUIEffect (which sets the transform to follow) and
// calls the widget's start operation, which moves it under one of the overlay's
// roots, places it and activates it. Every late frame the widget places itself
// again, after the camera has moved (execution order 11, the camera's is 10);
// it ends by deactivating itself, which hands it back to its pool.
//
// Placement: the follow transform's position raised by 2.8 is turned into a
// viewport point of the main camera; scaled by the size of the overlay's
// reference rectangle it gives the widget's position from the overlay's centre,
// plus the widget's offset.
//
// A widget may be handed out again while a delayed step of its last showing is
// still pending (a bubble's hide, a bar's hide): every start takes a new showing
// number and such steps act only on the showing that scheduled them.
#include <cstdint>
#include <string_view>

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "world/EffectsManager.h"

class UIEffectBase : public engine::Component, public IFollowTransform {
public:
    static constexpr std::string_view kTypeName = "UIEffectBase";
    static constexpr int kExecutionOrder = 11;

    engine::Ref<engine::Transform> followTransform;

    void SetFollowTransform(engine::Transform* follow) override { followTransform = follow; }
    // Places the widget over its follow transform, moved by `offset`.
    void UpdatePosition(engine::Vector2 offset);

    // The widget's own object and rectangle.
    engine::GameObject* go() const { return go_.Get(); }
    engine::RectTransform* rectTr() const { return rect_.Get(); }
    // The number of the current showing (a new one at every start).
    uint32_t showing() const { return showing_; }

protected:
    void Awake() final;
    // The widget's own set-up when it is made, before it is deactivated.
    virtual void OnCreated() {}

    // Whether the follow transform's viewport point lies within -0.2 to 1.2.
    bool FollowInView() const;
    // The start of a showing: under `root` (keeping its local values), placed
    // with `offset`, activated.
    void StartOn(engine::RectTransform* root, engine::Vector2 offset);
    // Takes a new showing number.
    uint32_t NewShowing() { return ++showing_; }
    // Back to the pool.
    void Deactivate();

    static engine::RectTransform* Root1();
    static engine::RectTransform* Root2();

private:
    engine::Ref<engine::GameObject> go_;
    engine::Ref<engine::RectTransform> rect_;
    uint32_t showing_ = 0;
};
