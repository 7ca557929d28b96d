/*
 * Answers scene questions for code that must work with or without the managers. Each function asks
 * for a manager that already exists and otherwise falls back to the world, the pool or a fixed
 * canvas path. The only state kept is the last camera found, which is stored with the bound game.
 */
#include "world/WorldScene.h"

#include "core/Game.h"
#include "core/VoPool.h"
#include "engine/object/World.h"
#include "engine/render/Effects.h"
#include "world/SceneItemManager.h"
#include "world/VoCamera.h"

namespace {
// The run's main camera, as last found.
struct CachedCamera {
    static constexpr std::string_view kTypeName = "the cached main camera";
    engine::Ref<engine::Camera> camera;
};

// Gives null when no world is bound or nothing stands at the path, so callers must check the
// result.
engine::RectTransform* Rect(std::string_view path) {
    engine::World* w = engine::TryBound<engine::World>();
    engine::GameObject* o = w ? w->FindPath(path, true) : nullptr;
    return o ? o->rectTransform() : nullptr;
}
}  // namespace

engine::Camera* WorldScene::MainCamera() {
    if (VoCamera* rig = VoCamera::Existing())
        if (engine::Camera* c = rig->MainCamera()) return c;
    engine::Ref<engine::Camera>& camera = secondgear::Game::Bound().Part<CachedCamera>().camera;
    // The world is searched again only when the reference is empty or its camera is switched off.
    // With no world bound, the last reference is returned as it is.
    if (!camera || !camera->isActiveAndEnabled())
        if (engine::World* w = engine::TryBound<engine::World>()) camera = engine::Camera::Main(*w);
    return camera.Get();
}

void WorldScene::PlaySmoke(engine::Vector3 position, engine::Vector3 scale) {
    // The scene item manager plays it so that the puff goes back to its pool.
    if (SceneItemManager* m = SceneItemManager::Existing()) {
        m->PlaySceneEffect(m->YanWuEffect, position, {0, 0, 0}, scale);
        return;
    }
    auto* pool = VoWork::VoPool::Instance();
    // Without this pool entry there is no puff to hand out, and the call does nothing.
    if (!pool->ItemsToPool.contains("YanWu")) return;
    engine::GameObject* smoke = pool->Create("YanWu");
    if (!smoke) return;
    smoke->SetActive(true);
    smoke->transform()->SetPosition(position);
    smoke->transform()->SetLocalScale(scale);
    for (auto* ps : smoke->GetComponentsInChildren<engine::ParticleSystem>(false)) {
        // A pooled puff may still be playing from its last use, so that run is stopped before the
        // new one begins.
        ps->Stop();
        ps->Play();
    }
}

// Without a pinch component the camera's orthographic size stands in, and without a camera the
// result is 0, so a caller that divides by it must check.
float WorldScene::CameraZoom() {
    if (VoCamera* rig = VoCamera::Existing())
        if (engine::PinchZoomCamera* pinch = rig->PinchZoomCamera()) return pinch->Zoom;
    engine::Camera* c = MainCamera();
    return c ? c->orthographicSize : 0;
}

// With no camera this is the zero vector, which looks the same as a camera at the origin.
engine::Vector3 WorldScene::CameraPosition() {
    engine::Camera* c = MainCamera();
    return c ? c->transform()->position() : engine::Vector3{};
}

bool WorldScene::HasSelectedBuilding() {
    SceneItemManager* m = SceneItemManager::Existing();
    return m && m->curSelectBuilding;
}

// The manager's fields when the scene has one, else the canvas at its place.
engine::RectTransform* WorldScene::SignCanvas() {
    SceneItemManager* m = SceneItemManager::Existing();
    return m && m->sceneSignCanvas ? m->sceneSignCanvas.Get() : Rect("/SceneSignCanvas");
}
engine::RectTransform* WorldScene::ItemSignRoot() {
    SceneItemManager* m = SceneItemManager::Existing();
    return m && m->itemSignRoot ? m->itemSignRoot.Get() : Rect("/SceneSignCanvas/ItemSignRoot");
}
engine::RectTransform* WorldScene::NpcSignRoot() {
    SceneItemManager* m = SceneItemManager::Existing();
    return m && m->npcSignRoot ? m->npcSignRoot.Get() : Rect("/SceneSignCanvas/NpcSignRoot");
}
