/*
 * Carries an overlay widget from creation to display: Awake prepares it and puts it to sleep,
 * StartOn wakes it in place, and UpdatePosition keeps it over its target. Each step tolerates a
 * missing manager, target or root.
 */
#include "world/UIEffectBase.h"

#include "engine/object/GameObject.h"

void UIEffectBase::Awake() {
    // Both references are stored before OnCreated so that an override can already use go() and
    // rectTr(); deactivation comes last.
    go_ = gameObject();
    rect_ = gameObject()->rectTransform();
    OnCreated();
    gameObject()->SetActive(false);
}

void UIEffectBase::UpdatePosition(engine::Vector2 offset) {
    EffectsManager* manager = EffectsManager::Instance();
    engine::Transform* follow = followTransform.Get();
    engine::RectTransform* rect = rect_.Get();
    // A widget whose target is gone stays where it was last placed.
    if (!manager || !follow || !rect) return;
    const engine::Vector3 p = follow->position() + engine::Vector3{0, 2.8f, 0};
    rect->SetAnchoredPosition(engine::OverlayPosition(manager->WorldToViewport(p), manager->OverlaySize(), offset));
}

bool UIEffectBase::FollowInView() const {
    EffectsManager* manager = EffectsManager::Instance();
    engine::Transform* follow = followTransform.Get();
    if (!manager || !follow) return false;
    // Tests the target's own position, without the 2.8 lift used for placement.
    return engine::ViewportContains(manager->WorldToViewport(follow->position()), 0.2f);
}

void UIEffectBase::StartOn(engine::RectTransform* root, engine::Vector2 offset) {
    if (root) gameObject()->SetParent(root->gameObject(), false);
    // Placed before activation, so it does not appear first at its previous spot.
    UpdatePosition(offset);
    gameObject()->SetActive(true);
}

void UIEffectBase::Deactivate() { gameObject()->SetActive(false); }

engine::RectTransform* UIEffectBase::Root1() {
    EffectsManager* m = EffectsManager::Instance();
    return m ? m->UIRoot1.Get() : nullptr;
}

engine::RectTransform* UIEffectBase::Root2() {
    EffectsManager* m = EffectsManager::Instance();
    return m ? m->UIRoot2.Get() : nullptr;
}
