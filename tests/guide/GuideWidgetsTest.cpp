// The guide's screen pieces on a canvas of their own: the blocker's filter,
// the tap hook, the hand, the scene arrow, the typewriter and the mascot.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/gestures/Gestures.h"
#include "engine/input/Input.h"
#include "engine/object/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Register.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Skeleton.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "guide/GuideComponents.h"
#include "guide/GuideWidgets.h"
#include "tests/support/TestGame.h"

namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using RowPakSpace::VoGuidDirection;

// Hears the scene tap a TapBinding raises; as the rooms do, not one that began over the screen.
class TapCounter : public engine::Component, public engine::ITapHandler {
public:
    static constexpr std::string_view kTypeName = "Test.TapCounter";
    int taps = 0;
    void OnTap(const engine::Finger& finger) override {
        if (!finger.StartedOverGui) ++taps;
    }
};

class GuideWidgets : public ::testing::Test {
protected:
    GuideWidgets() {
        engine::ui::RegisterUiComponents();
        RegisterGuideComponents();
        canvas = Make("GuidCanvas", nullptr, {}, {0, 0});
        canvas->AddComponent<engine::ui::Canvas>()->sortingOrder = 2000;
        canvas->AddComponent<engine::ui::CanvasScaler>();
        canvas->AddComponent<engine::ui::GraphicRaycaster>();
    }
    engine::World& world() { return player.world(); }
    engine::Input& input() { return engine::Input::Of(world()); }
    GameObject* Make(const std::string& name, GameObject* parent, Vector2 pos = {}, Vector2 size = {100, 100}) {
        GameObject* o = world().CreateObject(name, parent, true);
        o->rectTransform()->SetAnchoredPosition(pos);
        o->rectTransform()->SetSizeDelta(size);
        return o;
    }
    // The full-screen blocker, on its own canvas over everything else.
    VoEventPermeate* Blocker() {
        GameObject* o = Make("EventPermeate", canvas, {}, {1080, 1920});
        o->AddComponent<engine::ui::Image>()->SetColor({0, 0, 0, 0});
        return o->AddComponent<VoEventPermeate>();
    }
    // Screen canvas below the guide's, with a button at `pos` from the centre.
    engine::ui::Button* ScreenButton(const std::string& name, Vector2 pos, int* clicks) {
        if (!screen) {
            screen = Make("Screen", nullptr, {}, {0, 0});
            screen->AddComponent<engine::ui::Canvas>()->sortingOrder = 0;
            screen->AddComponent<engine::ui::CanvasScaler>();
            screen->AddComponent<engine::ui::GraphicRaycaster>();
        }
        GameObject* o = Make(name, screen, pos, {200, 100});
        o->AddComponent<engine::ui::Image>();
        auto* b = o->AddComponent<engine::ui::Button>();
        b->onClick.AddListener([clicks] { ++*clicks; });
        return b;
    }
    void Step(double dt = 1.0 / 64) { player.Step(dt); }
    void Run(double seconds) {
        for (double t = 0; t < seconds - 1e-9; t += 1.0 / 64) Step();
    }
    void Tap(Vector2 p) {
        input().PointerDown(p);
        Step();
        input().PointerUp(p);
        Step();
    }
    static Vector2 At(float x, float y) { return {540 + x, 960 + y}; }

    testsupport::TestGame player;
    GameObject* canvas = nullptr;
    GameObject* screen = nullptr;
};

TEST_F(GuideWidgets, TheBlockerHandsATapOnlyToItsTargetEvenUnderAnotherElement) {
    VoEventPermeate* blocker = Blocker();
    int targetClicks = 0, otherClicks = 0, hookRuns = 0;
    engine::ui::Button* target = ScreenButton("levelUpButton", {0, 0}, &targetClicks);
    ScreenButton("hideButton", {0, 400}, &otherClicks);
    // A label drawn over the target takes the topmost hit.
    GameObject* cover = Make("Cover", screen, {0, 0}, {300, 150});
    cover->AddComponent<engine::ui::Image>()->SetColor({1, 1, 1, 0.5f});
    target->gameObject()->AddComponent<VoGuidButton>()->SetListener([&] { ++hookRuns; });

    blocker->SetTarget(target->gameObject());
    Tap(At(0, 0));
    EXPECT_TRUE(blocker->getTarget);
    EXPECT_EQ(targetClicks, 1);  // its own button and the hook both ran
    EXPECT_EQ(hookRuns, 1);

    Tap(At(0, 400));  // another button: swallowed
    EXPECT_FALSE(blocker->getTarget);
    EXPECT_EQ(otherClicks, 0);
    EXPECT_EQ(targetClicks, 1);

    // What a finger asks before it taps: the blocker hands on only to its target, where it lies.
    EXPECT_TRUE(blocker->HandsClickTo(target->gameObject(), At(0, 0)));
    EXPECT_FALSE(blocker->HandsClickTo(target->gameObject(), At(0, 400)));
    EXPECT_FALSE(blocker->HandsClickTo(cover, At(0, 0)));

    blocker->DisableTouch();
    Tap(At(0, 0));
    EXPECT_EQ(targetClicks, 1);

    // Hidden, it lets every tap reach the game.
    blocker->Hide();
    Tap(At(0, 400));
    EXPECT_EQ(otherClicks, 1);
}

TEST_F(GuideWidgets, ASceneTargetGetsTheHookThenItsOwnTapAndOtherSceneObjectsNothing) {
    GameObject* camObj = world().CreateObject("Main Camera", nullptr, false);
    camObj->transform()->SetPosition({0, 0, -10});
    auto* cam = camObj->AddComponent<engine::Camera>();
    cam->orthographic = true;
    camObj->SetTag("MainCamera");
    camObj->AddComponent<engine::PhysicsRaycaster>();
    auto room = [&](const std::string& name, float x) {
        GameObject* o = world().CreateObject(name, nullptr, false);
        o->transform()->SetPosition({x, 0, 0});
        o->AddComponent<engine::BoxCollider>()->size = {1, 1, 1};
        auto* counter = o->AddComponent<TapCounter>();
        o->AddComponent<engine::TapBinding>()->bindings.push_back({counter, "OnTap"});
        return counter;
    };
    TapCounter* bodyShop = room("Room_100201", 0);
    TapCounter* wash = room("Room_100301", 2);
    VoEventPermeate* blocker = Blocker();
    int hookRuns = 0;
    bodyShop->gameObject()->AddComponent<VoGuidButton>()->SetListener([&] { ++hookRuns; });
    blocker->SetTarget(bodyShop->gameObject());

    const Vector3 washScreen = cam->WorldToScreenPoint({2, 0, 0});
    Tap({washScreen.x, washScreen.y});
    EXPECT_EQ(wash->taps, 0);
    EXPECT_EQ(hookRuns, 0);

    const Vector3 shopScreen = cam->WorldToScreenPoint({0, 0, 0});
    Tap({shopScreen.x, shopScreen.y});
    EXPECT_EQ(hookRuns, 1);
    EXPECT_EQ(bodyShop->taps, 1);  // the room still opens
}

TEST_F(GuideWidgets, TheHandSitsBesideItsPointBobsByTwiceTheOffsetAndShowsAMomentLater) {
    GameObject* o = Make("Hand", canvas, {}, {80, 80});
    auto* hand = o->AddComponent<VoGuidHand>();
    hand->Hide();
    hand->ToPosition({100, 200, 0}, VoGuidDirection::Down);
    Step();
    EXPECT_FLOAT_EQ(o->transform()->position().x, 100);
    EXPECT_NEAR(o->transform()->position().y, 225, 0.5f);
    EXPECT_NEAR(o->transform()->localEulerAngles().z, 180, 0.01f);
    EXPECT_FALSE(o->activeSelf());
    Run(0.125);
    EXPECT_TRUE(o->activeSelf());
    // 0.5 s each way: the far end, then back.
    float highest = 0, lowest = 1e9f;
    for (int i = 0; i < 64; ++i) {
        Step();
        highest = std::max(highest, o->transform()->position().y);
        lowest = std::min(lowest, o->transform()->position().y);
    }
    EXPECT_NEAR(highest, 275, 1.0f);
    EXPECT_NEAR(lowest, 225, 1.0f);

    // Another placement replaces the bobbing; no direction keeps the turn.
    hand->ToPosition({-50, 0, 0}, VoGuidDirection::None);
    Step();
    Run(1);
    EXPECT_NEAR(o->transform()->position().x, -50, 0.01f);
    EXPECT_NEAR(o->transform()->position().y, 0, 0.01f);
    EXPECT_NEAR(o->transform()->localEulerAngles().z, 180, 0.01f);
}

// On a window smaller than the canvas's reference size a screen target's centre,
// away from its pivot, is in its canvas's scaled units: the hand goes there, not
// that far in world units from the pivot.
TEST_F(GuideWidgets, TheHandGoesToTheCentreOfAScreenTargetOnAScaledCanvas) {
    auto& d = engine::Display::Of(world());
    d.width = 540;
    d.height = 960;
    int clicks = 0;
    engine::ui::Button* button = ScreenButton("Buy", {0, -300}, &clicks);
    auto* rt = button->gameObject()->rectTransform();
    rt->SetPivot({0.5f, 0});  // its centre 50 units above its pivot
    GameObject* handObject = Make("Hand", canvas, {}, {80, 80});
    auto* hand = handObject->AddComponent<VoGuidHand>();
    Step();
    hand->ShowAtTarget(rt, VoGuidDirection::None);
    Step();
    const auto corners = rt->GetWorldCorners();
    const Vector3 centre = (corners[0] + corners[2]) * 0.5f;
    EXPECT_NEAR(handObject->transform()->position().x, centre.x, 0.01f);
    EXPECT_NEAR(handObject->transform()->position().y, centre.y, 0.01f);
}

TEST_F(GuideWidgets, TheSceneArrowPutsTheHandOverTheScenePointOnAScaledCanvas) {
    auto& d = engine::Display::Of(world());
    d.width = 540;  // half the canvas's reference size: canvas units are not pixels
    d.height = 960;
    GameObject* camObj = world().CreateObject("Main Camera", nullptr, false);
    camObj->transform()->SetPosition({0, 0, -10});
    auto* cam = camObj->AddComponent<engine::Camera>();
    cam->orthographic = true;
    GameObject* handObject = Make("Hand", canvas, {}, {80, 80});
    auto* hand = handObject->AddComponent<VoGuidHand>();
    hand->Hide();
    auto* arrow = canvas->AddComponent<VoGuidSceneArrow>();
    arrow->hand = hand;
    arrow->sceneCamera = cam;
    Step();

    const Vector3 point{2, 1, 0};
    arrow->ShowAt(point);
    Run(0.5);
    EXPECT_FALSE(handObject->activeSelf());  // the camera is still on its way
    Run(0.25);
    ASSERT_TRUE(handObject->activeSelf());
    const Vector3 screen = cam->WorldToScreenPoint(point);
    const Vector2 handOnScreen =
        engine::ui::RectTransformUtility::WorldToScreenPoint(hand, handObject->transform()->position());
    // LeftDown: 12.5 canvas units right and up of the point, bobbing twice that further.
    const float unit = 0.5f;  // screen pixels per canvas unit
    EXPECT_GE(handOnScreen.x - screen.x, 12.5f * unit - 0.5f);
    EXPECT_LE(handOnScreen.x - screen.x, 37.5f * unit + 0.5f);
    EXPECT_GE(handOnScreen.y - screen.y, 12.5f * unit - 0.5f);
    EXPECT_LE(handOnScreen.y - screen.y, 37.5f * unit + 0.5f);

    // Hidden before its placement, it stays hidden.
    hand->Hide();
    arrow->ShowAt(point);
    Run(0.25);
    arrow->Hide();
    Run(1);
    EXPECT_FALSE(handObject->activeSelf());
}

TEST_F(GuideWidgets, TheTypewriterKeepsItsPaceAndATapFinishesTheLineOnce) {
    GameObject* o = Make("DialogText", canvas, {}, {800, 200});
    o->AddComponent<engine::ui::Text>();
    auto* dialog = o->AddComponent<VoGuidDialog>();
    dialog->Init();
    int completions = 0;
    const std::string line(30, 'a');
    EXPECT_FLOAT_EQ(VoGuidDialog::TypingTime(line), 2.0f);
    EXPECT_FLOAT_EQ(VoGuidDialog::TypingTime("欢迎来到车行"), 0.4f);  // UTF-16 units, not bytes

    dialog->SetDialogContent(line, [&] { ++completions; });
    EXPECT_FALSE(dialog->IsDialogComplete);
    Run(1.0);
    EXPECT_EQ(o->GetComponent<engine::ui::Text>()->text().size(), 15u);
    Run(1.0 + 1.0 / 32);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(o->GetComponent<engine::ui::Text>()->text(), line);

    // A tap while it types: done 0.25 s later, once, whatever else is tapped.
    dialog->SetDialogContent(line, [&] { ++completions; });
    Run(0.5);
    Tap(At(0, 0));
    Run(0.125);
    EXPECT_EQ(completions, 1);
    Run(0.125 + 1.0 / 32);
    EXPECT_EQ(completions, 2);
    Tap(At(0, 0));
    Run(3);
    EXPECT_EQ(completions, 2);
    EXPECT_EQ(o->GetComponent<engine::ui::Text>()->text(), line);

    // An empty line completes at once.
    dialog->SetDialogContent("", [&] { ++completions; });
    Step();
    EXPECT_EQ(completions, 3);
}

TEST_F(GuideWidgets, AMascotPosePlaysOnceThenTheSmileLoops) {
    GameObject* o = Make("Mascot", canvas, {}, {300, 300});
    auto* g = o->AddComponent<engine::ui::SkeletonGraphic>();
    g->skeletonData = engine::ui::SkeletonData::Parse(
        "mascot", R"({"clips": {"weixiao": 1.0, "jiayou": 0.5, "kunao": 0.5, "paishou": 0.5, "zan": 0.5}})", nullptr);
    auto* mascot = o->AddComponent<Tools::VoGuid::Scripts::VoGuidAnimator>();
    Step();
    mascot->PlayAnimation("zan");
    EXPECT_EQ(g->CurrentAnimation(), "zan");
    Run(0.25);
    EXPECT_EQ(g->CurrentAnimation(), "zan");
    Run(0.5);
    EXPECT_EQ(g->CurrentAnimation(), "weixiao");
    ASSERT_TRUE(g->GetCurrent(0));
    EXPECT_TRUE(g->GetCurrent(0)->loop);
    // Another pose before the first one ended: only the last one goes back to the smile.
    mascot->PlayAnimation("kunao");
    Run(0.25);
    mascot->PlayAnimation("jiayou");
    Run(0.75);
    EXPECT_EQ(g->CurrentAnimation(), "weixiao");
    EXPECT_EQ(g->Complete.Size(), 0u);
}

}  // namespace
