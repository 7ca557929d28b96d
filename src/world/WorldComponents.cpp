/*
 * Gathers in one call the component types that scene and template files can name. It first runs
 * the registrars of the engine's render, gesture and UI sets and of the effects, then adds the
 * world's own classes one by one, keeping no state itself.
 */
#include "world/WorldComponents.h"

#include "engine/gestures/Gestures.h"
#include "engine/render/Render.h"
#include "engine/ui/Register.h"
#include "world/ActiveVoPath.h"
#include "world/EffectComponents.h"
#include "world/GameStart.h"
#include "world/LoadManager.h"
#include "world/MinimapCtrl.h"
#include "world/RenderCamera.h"
#include "world/SceneItemManager.h"
#include "world/SceneListener.h"
#include "world/SceneProps.h"
#include "world/VoCamera.h"

// The list is kept by hand: a new world component needs its own line here, or a place in one of
// the four functions called first.
void RegisterWorldComponents() {
    engine::RegisterRenderComponents();
    engine::RegisterGestureComponents();
    engine::ui::RegisterUiComponents();
    RegisterEffectComponents();
    engine::RegisterComponent<GameStart>();
    engine::RegisterComponent<LoadManager>();
    engine::RegisterComponent<LoadSceneTipsCtrl>();
    engine::RegisterComponent<SceneItemManager>();
    engine::RegisterComponent<Building>();
    engine::RegisterComponent<Room>();
    engine::RegisterComponent<Item>();
    engine::RegisterComponent<GameRegisterListener>();
    engine::RegisterComponent<GameScene>();
    engine::RegisterComponent<VoCamera>();
    engine::RegisterComponent<CameraCtrl>();
    // PinchCamera has its own kTypeName, so it is registered apart from the
    // engine::PinchZoomCamera it derives from.
    engine::RegisterComponent<PinchCamera>();
    engine::RegisterComponent<AnimationTrigger>();
    engine::RegisterComponent<AdObject>();
    engine::RegisterComponent<CarPartObject>();
    engine::RegisterComponent<CtrlAllSceneSpeedUpEffect>();
    engine::RegisterComponent<ActiveVoPath>();
    engine::RegisterComponent<RenderCamera>();
    engine::RegisterComponent<DrogRotate>();
    engine::RegisterComponent<TestCameraFollow>();
    engine::RegisterComponent<MinimapCtrl>();
}
