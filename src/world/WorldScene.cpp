#include "world/WorldScene.h"

#include "core/Game.h"
#include "core/VoPool.h"
#include "engine/object/World.h"
#include "engine/render/Effects.h"

namespace {
// The run's main camera, as last found.
struct CachedCamera {
    static constexpr std::string_view kTypeName = "the cached main camera";
    engine::Ref<engine::Camera> camera;
};

engine::RectTransform* Rect(std::string_view path) {
    engine::World* w = engine::TryBound<engine::World>();
    engine::GameObject* o = w ? w->FindPath(path, true) : nullptr;
    return o ? o->rectTransform() : nullptr;
}
}  // namespace

engine::Camera* WorldScene::MainCamera() {
    engine::Ref<engine::Camera>& camera = secondgear::Game::Bound().Part<CachedCamera>().camera;
    if (!camera || !camera->isActiveAndEnabled())
        if (engine::World* w = engine::TryBound<engine::World>()) camera = engine::Camera::Main(*w);
    return camera.Get();
}

void WorldScene::PlaySmoke(engine::Vector3 position, engine::Vector3 scale) {
    auto* pool = VoWork::VoPool::Instance();
    if (!pool->ItemsToPool.contains("YanWu")) return;
    engine::GameObject* smoke = pool->Create("YanWu");
    if (!smoke) return;
    smoke->SetActive(true);
    smoke->transform()->SetPosition(position);
    smoke->transform()->SetLocalScale(scale);
    for (auto* ps : smoke->GetComponentsInChildren<engine::ParticleSystem>(false)) {
        ps->Stop();
        ps->Play();
    }
}

float WorldScene::CameraZoom() {
    engine::Camera* c = MainCamera();
    return c ? c->orthographicSize : 0;
}

engine::Vector3 WorldScene::CameraPosition() {
    engine::Camera* c = MainCamera();
    return c ? c->transform()->position() : engine::Vector3{};
}

bool WorldScene::HasSelectedBuilding() { return false; }

engine::RectTransform* WorldScene::SignCanvas() { return Rect("/SceneSignCanvas"); }
engine::RectTransform* WorldScene::ItemSignRoot() { return Rect("/SceneSignCanvas/ItemSignRoot"); }
engine::RectTransform* WorldScene::NpcSignRoot() { return Rect("/SceneSignCanvas/NpcSignRoot"); }
