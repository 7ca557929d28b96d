#pragma once
// A player with input and UI attached, a portrait 1080 x 1920 screen and one
// screen canvas, plus helpers to build widgets and to touch the screen.
#include <gtest/gtest.h>

#include <string>

#include "engine/input/Input.h"
#include "tests/support/TestRuntime.h"
#include "engine/object/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Register.h"
#include "engine/ui/UiSystem.h"

namespace uitest {

using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;

class UiFixture : public ::testing::Test {
protected:
    UiFixture() {
        engine::ui::RegisterUiComponents();
        canvasObject = Make("Canvas", nullptr);
        canvas = canvasObject->AddComponent<engine::ui::Canvas>();
        scaler = canvasObject->AddComponent<engine::ui::CanvasScaler>();
        canvasObject->AddComponent<engine::ui::GraphicRaycaster>();
    }

    engine::World& world() { return player.world(); }
    engine::Input& input() { return engine::Input::Of(world()); }
    engine::ui::UiSystem& ui() { return engine::ui::UiSystem::Of(world()); }
    void SetScreen(int w, int h) {
        auto& d = engine::Display::Of(world());
        d.width = w;
        d.height = h;
    }

    // A UI object under `parent` (the canvas when null), centred at `pos` from
    // the parent's centre, of `size`.
    GameObject* Make(const std::string& name, GameObject* parent, Vector2 pos = {}, Vector2 size = {100, 100}) {
        GameObject* o = world().CreateObject(name, parent, true);
        RectTransform* rt = o->rectTransform();
        rt->SetAnchoredPosition(pos);
        rt->SetSizeDelta(size);
        return o;
    }
    GameObject* Under(const std::string& name, Vector2 pos = {}, Vector2 size = {100, 100}) {
        return Make(name, canvasObject, pos, size);
    }
    template <class T>
    T* MakeWith(const std::string& name, GameObject* parent, Vector2 pos = {}, Vector2 size = {100, 100}) {
        return Make(name, parent ? parent : canvasObject, pos, size)->AddComponent<T>();
    }

    void Step(double dt = 1.0 / 64) { player.Step(dt); }
    // Screen point of a canvas point given from the screen's centre.
    static Vector2 At(float x, float y) { return {540 + x, 960 + y}; }
    void Press(Vector2 p) {
        input().PointerDown(p);
        Step();
    }
    void MoveTo(Vector2 p) {
        input().SetPointerPosition(p);
        Step();
    }
    void Release(Vector2 p) {
        input().PointerUp(p);
        Step();
    }
    void Tap(Vector2 p) {
        Press(p);
        Release(p);
    }

    testsupport::TestRuntime player;
    GameObject* canvasObject = nullptr;
    engine::ui::Canvas* canvas = nullptr;
    engine::ui::CanvasScaler* scaler = nullptr;
};

}  // namespace uitest
