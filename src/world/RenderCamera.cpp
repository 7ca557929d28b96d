/*
 * Stages a car model before a camera and lets the pointer turn it. CreateCarModel swaps the model
 * under targetParent and picks the output texture; afterwards Update and DrogRotate both ask
 * GetCurShowCar for the model to act on. Update moves the camera round the car, while DrogRotate
 * turns the car itself and reaches the camera through the static instance. TestCameraFollow is
 * separate and drives VoCamera with a moving cube.
 */
#include "world/RenderCamera.h"

#include "core/ResourceManager.h"
#include "engine/input/Input.h"
#include "engine/loop/Delay.h"
#include "engine/object/World.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Canvas.h"
#include "engine/util/MessageDispatcher.h"
#include "world/VoCamera.h"

using engine::Quaternion;
using engine::Vector3;

void RenderCamera::Awake() {
    instance = this;
    mCamera = GetComponent<engine::Camera>();
}

engine::Transform* RenderCamera::GetCurShowCar() const {
    if (!targetParent) return nullptr;
    // A model replaced in this frame goes at its end: the newest one is shown.
    for (size_t i = targetParent->childCount(); i-- > 0;) {
        engine::Transform* c = targetParent->GetChild(i);
        if (!c->gameObject()->isDestroying()) return c;
    }
    return nullptr;
}

void RenderCamera::CreateCarModel(const std::string& name, RawImageType type, engine::RectTransform* rect) {
    engine::World* w = gameObject()->world();
    if (!w || !targetParent) return;
    // Destroy takes effect at the end of the frame, so old and new model share the parent until
    // then; GetCurShowCar skips the one being destroyed.
    if (engine::Transform* old = targetParent->GetChild(0)) w->Destroy(old->gameObject());
    DargRect = rect;
    if (mCamera) mCamera->targetTexture = type == RawImageType::cheku ? cheku : tujian;
    engine::Ref<engine::GameObject> tpl = Veltrix::ResourceManager::Instance().LoadPrefab("RenderCar/Image_" + name + "1");
    if (tpl) {
        engine::GameObject* car = w->Instantiate(tpl.Get(), targetParent->gameObject(), false);
        engine::Transform* t = car->transform();
        t->SetLocalPosition({0.98f, -0.37f, 3.95f});
        t->SetLocalRotation(Quaternion::Euler(-4.834f, 63.318f, -5.77f));
        t->SetLocalScale({0.7f, 0.7f, 0.7f});
    }
    // Puts the camera back to its starting pose, undoing the turns RotateView made for the
    // previous model. It happens even when no template was found.
    transform()->SetLocalPosition({177.535f, 10000.43f, -857.56f});
    transform()->SetLocalRotation(Quaternion::Euler(10.884f, 181.644f, -5.8f));
}

void RenderCamera::RotateView(float degrees) {
    if (engine::Transform* car = GetCurShowCar()) transform()->RotateAround(car->position(), Vector3::up(), degrees);
}

void RenderCamera::Update() {
    if (!GetCurShowCar() || !DargRect) return;
    engine::World* w = gameObject()->world();
    if (!w) return;
    const engine::Input& input = engine::Input::Of(*w);
    // Tested afresh on each update: the turning pauses when the held pointer leaves the picture
    // and goes on when it returns.
    if (!input.GetMouseButton(0)) return;
    if (!engine::ui::RectTransformUtility::RectangleContainsScreenPoint(DargRect.Get(), input.mousePosition())) return;
    RotateView(3 * input.GetAxis("Mouse X"));
}

void DrogRotate::OnDrag(engine::ui::PointerEventData& e) {
    RenderCamera* rc = RenderCamera::instance->Get();
    // A delta.x of 40 gives an angle of -10; with no camera awake or no car shown the drag does
    // nothing.
    if (engine::Transform* car = rc ? rc->GetCurShowCar() : nullptr) car->Rotate(engine::Vector3::up(), -0.25f * e.delta.x, engine::Space::Self);
}

void TestCameraFollow::Start() {
    // The -200 is relative to the start position: 10 seconds there, 10 back, without end.
    if (cube)
        engine::TweenMoveX(cube.Get(), -200, 10).SetRelative().SetEase(engine::Ease::Linear).SetLoops(-1, engine::LoopType::Yoyo);
    engine::Delay(this, TestTriggerSendMessageTime, [this] { SendMessage(); });
}

void TestCameraFollow::MoveTo() {
    if (cube) VoCamera::Instance()->MoveTo(cube->position(), false, engine::Vector3::zero(), {}, true);
}

void TestCameraFollow::StartFollow() {
    if (cube) VoCamera::Instance()->Follow(cube.Get());
}

void TestCameraFollow::StopFollow() { VoCamera::Instance()->StopFollow(); }

// The guide's go-ahead for its next step ("NextStep", message 1).
void TestCameraFollow::SendMessage() { engine::MessageDispatcher::Shared().Send("NextStep"); }
