/*
 * Keeps a tappable sign over a scene object on screen. Show stores the target and offset first,
 * because Begin already places the sign from them; activation and isShowing come after, and from
 * then on LateUpdate places the sign again until HideSign clears the flag. The ShowTaskOut event
 * changes only whether the sign takes taps, not whether it is visible. A touch on an item sign
 * leaves through the event bus, one on a visitor sign goes straight to the visitor panels.
 */
#include "world/SceneTouchableSigns.h"

#include "core/EventManager.h"
#include "core/Extension.h"
#include "world/EffectSeams.h"
#include "world/WorldScene.h"

using Veltrix::EventManager;
using Veltrix::EventType;

void SceneSignBase::Awake() {
    rect_ = gameObject()->rectTransform();
    EventManager::Instance().AddListener<EventType::ShowTaskOut>(this, &SceneSignBase::OnShowTaskOut);
}

// A null root leaves the sign under its present parent, and it is still placed.
void SceneSignBase::Begin(engine::RectTransform* root) {
    if (root) gameObject()->SetParent(root->gameObject(), false);
    Place();
}

void SceneSignBase::Place() {
    engine::Camera* camera = WorldScene::MainCamera();
    engine::RectTransform* canvas = WorldScene::SignCanvas();
    engine::Transform* target = _targetTransform.Get();
    engine::RectTransform* rect = rect_.Get();
    // With the camera, canvas, target or rectangle gone, the sign stays at its last position.
    if (!camera || !canvas || !target || !rect) return;
    const engine::Vector3 v = camera->WorldToViewportPoint(target->position() + engine::Vector3{0, Lift(), 0});
    const engine::Vector2 size = canvas->rect().size();
    // Viewport coordinates have their middle at 0.5, while the sign is positioned from the canvas
    // centre: v.x = 0.75 on a canvas 1000 wide gives 250 to the right, before the offset is added.
    rect->SetAnchoredPosition(engine::Vector2{(v.x - 0.5f) * size.x, (v.y - 0.5f) * size.y} + _offset);
}

void SceneSignBase::LateUpdate() {
    if (isShowing) Place();
}

void SceneSignBase::SetTapTarget(bool on) {
    if (image) image->raycastTarget = on;
}

void SceneSignBase::HideSign() {
    SetTapTarget(false);
    gameObject()->SetActive(false);
    isShowing = false;
}

// False takes taps away; true gives them back only while a building is selected and otherwise
// leaves the tap target as it was.
void SceneSignBase::OnShowTaskOut(bool closeGame) {
    if (!closeGame) SetTapTarget(false);
    else if (WorldScene::HasSelectedBuilding()) SetTapTarget(true);
}

void SceneItemTouchableSign::Show(engine::Transform* targetTransform, SceneItemSignEnum type, int targetRoomId,
                                  int targetItemId, engine::Vector2 offset) {
    _offset = offset;
    _targetTransform = targetTransform;
    roomId = targetRoomId;
    itemId = targetItemId;
    signType = type;
    Begin(WorldScene::ItemSignRoot());
    const size_t look = signType == SceneItemSignEnum::LvUp ? 1 : 0;
    // The size checks make a list that is too short leave the sign with the icon or colour it
    // already has.
    if (icon && look < signSprites.size()) icon->sprite = signSprites[look];
    if (bg && look < colorStrings.size()) bg->SetColor(Extension::ToColor(colorStrings[look]));
    gameObject()->SetActive(true);
    SetTapTarget(true);
    isShowing = true;
}

void SceneItemTouchableSign::OnSignTouched() {
    EventManager::Instance().Broadcast<EventType::halfPanelShow>(roomId, itemId, WorldScene::CameraZoom(),
                                                                 WorldScene::CameraPosition());
}

void SceneNpcTouchableSign::Show(engine::Transform* targetTransform, int targetNpcId, engine::Vector2 offset) {
    _offset = offset;
    _targetTransform = targetTransform;
    npcId = targetNpcId;
    Begin(WorldScene::NpcSignRoot());
    gameObject()->SetActive(true);
    SetTapTarget(true);
    isShowing = true;
}

void SceneNpcTouchableSign::OnSignTouched() { VisitorPanels::Bound().ShowNpcEventPanel(npcId); }
