/*
 * Checks the widgets that float over scene objects: progress rings, rising texts, speech bubbles,
 * property bars, touch signs and price labels. A test makes a target, asks the fixture for a
 * widget bound to it, starts the widget and then steps frames, comparing fill, position,
 * visibility and callback counts. Time is counted at 64 frames a second, so a deadline is tested
 * by stopping one frame early and then stepping once more. Widgets are used again after they hide,
 * which is why several tests check that state is put back and that an old timer does not touch a
 * new showing.
 */
#include <cmath>
#include <string>

#include "core/EventManager.h"
#include "engine/ui/Selectable.h"
#include "tests/world/EffectsFixture.h"
#include "world/EffectLookups.h"
#include "world/UIEffectCircleProgress.h"
#include "world/UIEffectDialog.h"
#include "world/UIEffectMoneyText.h"
#include "world/UIEffectPropertyBar.h"
#include "world/UIEffectTouchableSign.h"

namespace {

using effecttest::EffectsTest;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using Veltrix::EventManager;
using Veltrix::EventType;

// Stands in for the object that owns a tappable ring and counts the taps forwarded to it.
struct TouchAction : engine::Component, ITouchProgressOwner {
    static constexpr std::string_view kTypeName = "TestTouchAction";
    int taps = 0;
    void TouchProgress() override { ++taps; }
};

// Plays both roles that a touch sign looks for on its target: the service call when a robot exists
// and the offer when none does. Separate counters show which path a press took.
struct CallMarker : engine::Component, IServiceCallMarker, IRobotOffer {
    static constexpr std::string_view kTypeName = "TestCallMarker";
    int calls = 0, offers = 0;
    void SetCallbackEvent() override { ++calls; }
    void SendOpenADEvent() override { ++offers; }
};

class Widgets : public EffectsTest {
protected:
    // A callback that counts its calls, alive for the test.
    engine::Delegate<> Counter(int& n) { return engine::Delegate<>::Owned(&owner_, ++tags_, [&n] { ++n; }); }
    // Positions come out of float projection arithmetic, so they are compared within a thousandth
    // of a unit and not for equality.
    static void ExpectNear(Vector2 a, Vector2 b) {
        EXPECT_NEAR(a.x, b.x, 1e-3f);
        EXPECT_NEAR(a.y, b.y, 1e-3f);
    }
    // Far outside the camera's view.
    static constexpr Vector3 kOffScreen{400, 0, 400};

    struct Owner : engine::Object {
        std::string ToString() const override { return "test owner"; }
    } owner_;
    uintptr_t tags_ = 0;
};

TEST_F(Widgets, ARingCompletesWhenFullOnceAndGoesBack) {
    auto* ring = Widget<UIEffectCircleProgress>(EffectEnum::CircleProgress, Target({0, 0, 0}));
    int done = 0;
    ring->StartProgress(4);
    ring->CompleteAction = Counter(done);
    EXPECT_EQ(ring->gameObject()->parent(), manager().UIRoot1->gameObject());
    // 255 frames are 255/64 = 3.98 seconds of the 4, which leaves the ring at 255/256 of its
    // circle.
    Frames(255);
    EXPECT_EQ(done, 0);
    EXPECT_NEAR(ring->CircleImg->fillAmount(), 255.0f / 256, 1e-6f);
    Frames(1);  // 4 s filled
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(ring->gameObject()->activeSelf());
    EXPECT_EQ(ring->CircleImg->fillAmount(), 0);
    // Longer than a whole 256 frame run, so a ring that kept filling after it was hidden would
    // call back a second time.
    Frames(300);
    EXPECT_EQ(done, 1);
}

TEST_F(Widgets, ARingKeepsItsFractionWhenItsTimeChangesAndEndsByItsLimit) {
    auto* ring = Widget<UIEffectCircleProgress>(EffectEnum::CircleProgress, Target({0, 0, 0}));
    int done = 0;
    ring->StartProgress(10);
    ring->CompleteAction = Counter(done);
    Frames(320);  // half of 10 s
    ring->UpdateFillTime(5);
    // The fraction is kept and not the seconds: 5 of 10 seconds becomes 2.5 of 5. That leaves 2.5
    // seconds, or 160 frames.
    EXPECT_FLOAT_EQ(ring->curFillTime, 2.5f);
    Frames(159);
    EXPECT_EQ(done, 0);
    Frames(1);  // 2.5 s later
    EXPECT_EQ(done, 1);

    auto* slow = Widget<UIEffectCircleProgress>(EffectEnum::CircleProgress, Target({0, 0, 0}));
    int slowDone = 0;
    slow->StartProgress(100);
    slow->CompleteAction = Counter(slowDone);
    // At 30 seconds this ring is only 30 % full, so it is the time limit that ends it and not the
    // fill. The callback still runs and the ring still hides.
    Frames(64 * 30 - 1);
    EXPECT_EQ(slowDone, 0);
    Frames(1);
    EXPECT_EQ(slowDone, 1);
    EXPECT_FALSE(slow->gameObject()->activeSelf());
}

TEST_F(Widgets, AWorkerRingTakesTheGameSpeedEvenWhileItWaitsInItsPool) {
    map().gameSpeedUpFactor = 2;
    // Sent before the ring is requested, so the ring has to come out with the new speed already
    // applied.
    EventManager::Instance().Broadcast<EventType::G_UpdatePassengerSpeed>();
    auto* ring = Widget<UIEffectWorkerCircleProgress>(EffectEnum::WorkerCircleProgress, Target({0, 0, 0}));
    EXPECT_EQ(ring->timeScale, 2);
    int done = 0;
    ring->StartProgress(4, EffectWorkerType::SellCar);
    ring->CompleteAction = Counter(done);
    EXPECT_EQ(ring->Icon->sprite, ring->IconSprites[2]);
    // At double speed the 4 second ring needs 2 seconds of game time, which is 128 frames.
    Frames(128);
    EXPECT_EQ(done, 1);
}

TEST_F(Widgets, ATappableRingFillsOnlyWhileItsCarIsInView) {
    engine::Transform* car = Target(kOffScreen);
    auto* action = car->gameObject()->AddComponent<TouchAction>();
    auto* ring = Widget<UIEffectCircleProgressTouchable>(EffectEnum::TouchableCircleProgress, car);
    int done = 0;
    ring->StartProgress(action, TouchableSignEnum::WeiXiu, 2, {0, 40});
    ring->CompleteAction = Counter(done);
    EXPECT_EQ(ring->Icon->color(), SignSpriteManager::Instance()->GetSignColor(TouchableSignEnum::WeiXiu));
    // Twice the ring's 2 seconds. The time spent out of view is not lost, only the ending is held
    // back, which is why a single frame in view completes it below.
    Frames(64 * 4);
    EXPECT_EQ(done, 0);  // off screen: past its time, not complete
    car->SetPosition({0, 0, 0});
    Frames(1);
    EXPECT_EQ(done, 1);

    // Taps go to the action; with the car away for good the limit ends it.
    car->SetPosition(kOffScreen);
    ring = Widget<UIEffectCircleProgressTouchable>(EffectEnum::TouchableCircleProgress, car);
    ring->StartProgress(action, TouchableSignEnum::LaJi, 5, {});
    ring->CompleteAction = Counter(done);
    ring->GetComponent<engine::ui::Button>()->Press();
    EXPECT_EQ(action->taps, 1);
    // The 5 second fill is long past, but out of view only the 30 second limit can end the ring;
    // done goes from 1 to 2.
    Frames(64 * 30);
    EXPECT_EQ(done, 2);
}

TEST_F(Widgets, AMoneyTextRisesAndFadesOnScreenAndIsRemovedOffScreen) {
    // Run at two frame rates, because the rise and the duration must depend on elapsed time and
    // not on the number of frames.
    for (int fps : {30, 60}) {
        auto* text = Widget<UIEffectMoneyText>(EffectEnum::MoneyText, Target({0, 0, 0}));
        text->StartMoneyText("+50");
        const float base = Expected({0, 0, 0}).y;
        float rise = 0;
        int frames = 0;
        // The bound of 10 seconds turns a text that never hides into a failed check instead of an
        // endless loop.
        while (text->gameObject()->activeSelf() && frames < 10 * fps) {
            player().Step(1.0 / fps);
            ++frames;
            // The highest point is kept because the offset is back at zero once the text has
            // hidden, so the last position would not show the rise.
            rise = std::max(rise, text->rectTr()->anchoredPosition().y - base);
        }
        const float seconds = static_cast<float>(frames) / static_cast<float>(fps);
        EXPECT_LT(seconds, 1.5f) << fps;
        EXPECT_GT(seconds, 1.0f) << fps;
        EXPECT_GT(rise, 29.0f) << fps;
        EXPECT_LE(rise, 30.0f) << fps;
        EXPECT_EQ(text->moneyText->color(), text->colorOrigin);  // put back for the next use
        EXPECT_EQ(text->offSet, Vector2(0, 0));
    }
    // Out of view there is no animation to end the text, so a 3 second limit removes it: still
    // there after 191 frames, gone after 192.
    auto* far = Widget<UIEffectText>(EffectEnum::ScoreText, Target(kOffScreen));
    far->StartEffectText("95");
    const Vector2 placed = far->rectTr()->anchoredPosition();
    Frames(64 * 3 - 1);
    EXPECT_TRUE(far->gameObject()->activeSelf());
    EXPECT_EQ(far->rectTr()->anchoredPosition(), placed);  // never moved
    EXPECT_EQ(far->showText->color().a, far->colorOrigin.a);
    Frames(1);
    EXPECT_FALSE(far->gameObject()->activeSelf());
}

TEST_F(Widgets, ABubbleSpeaksForTwoSecondsAndCallsBackOnceBeforeItHides) {
    auto* bubble = Widget<UIEffectDialog>(EffectEnum::Dialog, Target({0, 0, 0}));
    bool activeAtCallback = false;
    int calls = 0;
    // Built by hand and not with Counter, because the callback also has to record whether the
    // bubble is still visible at the moment of the call.
    bubble->Show(EmojiSpriteManager::Instance()->GetEmojiSprite(ActionEffectEmojiEnum::Smile), "Nice car!", {20, 60},
                 engine::Delegate<>::Owned(&owner_, 1, [&] {
                     ++calls;
                     activeAtCallback = bubble->gameObject()->activeSelf();
                 }));
    EXPECT_EQ(bubble->Text->text(), "Nice car!");
    const float z0 = bubble->emojiTr->localEulerAngles().z;
    Frames(32);
    EXPECT_NE(bubble->emojiTr->localEulerAngles().z, z0);  // the face rocks
    Frames(95);
    EXPECT_EQ(calls, 0);
    Frames(1);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(activeAtCallback);
    EXPECT_FALSE(bubble->gameObject()->activeSelf());
    // More than another full 2 second showing, so a repeated callback would be counted.
    Frames(200);
    EXPECT_EQ(calls, 1);
}

// A widget handed out again while a hide of its last use is still pending:
// that hide must not end the new use.
TEST_F(Widgets, AStaleHideDoesNotEndTheNextShowing) {
    engine::Transform* a = Target({0, 0, 0}, "A");
    auto* bubble = Widget<UIEffectDialog>(EffectEnum::Dialog, a);
    int first = 0, second = 0;
    bubble->Show(nullptr, "one", {}, Counter(first));
    Frames(64);
    // Shown again a second later (the pool gave the same bubble to a second
    // requester before the first had started it, or its owner shows it again).
    bubble->Show(nullptr, "two", {}, Counter(second));
    // The first hide was due at frame 128, which is 64 frames after the second Show. One frame
    // past it the bubble must still be up, and neither callback may have run.
    Frames(65);  // the first showing's hide was due
    EXPECT_TRUE(bubble->gameObject()->activeSelf());
    EXPECT_EQ(first + second, 0);
    // Now 129 frames after the second Show, just past its own 2 seconds.
    Frames(64);
    EXPECT_FALSE(bubble->gameObject()->activeSelf());
    EXPECT_EQ(second, 1);

    auto* bar = Widget<UIEffectPropertyBar>(EffectEnum::PropertyMood, a);
    bar->Show(0.2f, 0.5f, {});
    // 96 frames of filling plus 16 make 112, which is 16 frames before the first hide at 128. The
    // second Show has to fall in that gap for the test to mean anything.
    Frames(64 * 3 / 2 + 16);  // filled, its hide pending
    bar->Show(0.7f, 0.2f, {});
    Frames(32);  // the old hide's time
    EXPECT_TRUE(bar->gameObject()->activeSelf());
    // 160 frames after the second Show, past its hide at 128. The fill stays at its end value, 0.7
    // + 0.2 = 0.9.
    Frames(64 * 2);
    EXPECT_FALSE(bar->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(bar->FillImage->fillAmount(), 0.9f);
}

TEST_F(Widgets, APropertyBarShowsTheDropAtOnceAndFollowsItThenHides) {
    auto* bar = Widget<UIEffectPropertyBar>(EffectEnum::PropertyAlcohol, Target({0, 0, 0}));
    // The arguments are the old value and the change. The preload image jumps to 0.4 - 0.1 = 0.3
    // while the main one starts at 0.4 and slides down to meet it.
    bar->Show(0.4f, -0.1f, {0, -30});
    EXPECT_FLOAT_EQ(bar->FillImagePreload->fillAmount(), 0.3f);
    EXPECT_FLOAT_EQ(bar->FillImage->fillAmount(), 0.4f);
    EXPECT_EQ(bar->gameObject()->parent(), manager().UIRoot1->gameObject());
    // Half of the 1.5 second slide, so half of the 0.1 drop has been made.
    Frames(48);
    EXPECT_NEAR(bar->FillImage->fillAmount(), 0.35f, 1e-5f);
    Frames(48);  // 1.5 s
    EXPECT_FLOAT_EQ(bar->FillImage->fillAmount(), 0.3f);
    EXPECT_TRUE(bar->gameObject()->activeSelf());
    Frames(31);
    EXPECT_TRUE(bar->gameObject()->activeSelf());
    Frames(1);  // 2 s after it was shown
    EXPECT_FALSE(bar->gameObject()->activeSelf());
}

TEST_F(Widgets, ATouchSignCallsARobotOnlyWhenOneExists) {
    engine::Transform* customer = Target({2, 0, 1});
    auto* marker = customer->gameObject()->AddComponent<CallMarker>();
    auto* sign = Widget<UIEffectTouchableSign>(EffectEnum::GuideTouchableSign, customer);
    sign->Show(marker, TouchableSignEnum::GuideLaJi, {0, 50});
    // The guide's litter sign looks like the ordinary one.
    EXPECT_EQ(sign->SignType, TouchableSignEnum::LaJi);
    EXPECT_EQ(sign->CircleBg->color(), SignSpriteManager::Instance()->GetSignColor(TouchableSignEnum::LaJi));
    EXPECT_EQ(sign->Icon->sprite, SignSpriteManager::Instance()->GetSignSprite(TouchableSignEnum::LaJi));
    for (auto& p : sign->PointList) EXPECT_FALSE(p->enabled());

    auto* button = sign->GetComponent<engine::ui::Button>();
    button->Press();  // no robot: only the offer
    // With no robot the sign stays at stage 1, so a later press can try again.
    EXPECT_EQ(sign->curStage, 1);
    EXPECT_EQ(marker->offers, 1);
    EXPECT_EQ(marker->calls, 0);
    // The robots are asked for the ordinary litter type, so the guide's variant has been converted
    // before the lookup and not just in its looks.
    EXPECT_EQ(robots.asked.back(), TouchableSignEnum::LaJi);

    // With a robot available the same button takes the other path: it calls the service, moves to
    // stage 2 and swaps the icon for the dots.
    robots.count = 1;
    button->Press();
    EXPECT_EQ(sign->curStage, 2);
    EXPECT_EQ(marker->calls, 1);
    EXPECT_FALSE(sign->Icon->enabled());
    for (auto& p : sign->PointList) EXPECT_TRUE(p->enabled());
    Frames(8);
    EXPECT_LT(sign->PointList[0]->color().a, 1);  // the dots blink
    button->Press();  // stage 2: the toast again only
    EXPECT_EQ(marker->calls, 1);
    EXPECT_EQ(marker->offers, 1);

    // Still placed while off screen; hidden by its owner, back at stage 1.
    customer->SetPosition(kOffScreen);
    // The position is refreshed by a frame step, so the move shows up only after one.
    Frames(1);
    ExpectNear(sign->rectTr()->anchoredPosition(), Expected(kOffScreen, {0, 50}));
    sign->HideSign();
    EXPECT_FALSE(sign->gameObject()->activeSelf());
    // The stage has to be reset on hiding, or the next use would start at stage 2, where a press
    // no longer calls a robot.
    EXPECT_EQ(sign->curStage, 1);

    // Leaving the building turns its tap target off; coming back on.
    EventManager::Instance().Broadcast<EventType::U_OutOfBuilding>();
    // The sign was hidden above, so these checks also show that it goes on reacting to the events
    // while inactive.
    EXPECT_FALSE(sign->image->raycastTarget);
    EventManager::Instance().Broadcast<EventType::U_ShowOutOfBuildingButton>(true);
    EXPECT_TRUE(sign->image->raycastTarget);
    EventManager::Instance().Broadcast<EventType::ShowTaskOut>(false);
    EXPECT_FALSE(sign->image->raycastTarget);
}

TEST_F(Widgets, AWidgetStaysOverAMovingTargetWhileTheCameraPansAndZooms) {
    engine::Transform* car = Target({-6, 0, 3});
    auto* price = Widget<UIEffectCarFllowPrice>(EffectEnum::CarFllowPrice, car);
    price->Init("12K");
    price->SetOffest({0, 25});
    // Target, camera and zoom all change before each step, and the label is compared right after
    // it. A label placed from the previous frame's values would be off.
    for (int i = 0; i < 40; ++i) {
        car->SetPosition(car->position() + Vector3{0.3f, 0, -0.1f});
        camera().transform()->SetPosition(camera().transform()->position() + Vector3{0.2f, 0, 0.15f});
        // Zooms in from 22 to 22 - 0.2 * 39 = 14.2 over the loop, so the scale from world to
        // canvas differs in every pass while the offset of 25 stays the same.
        camera().orthographicSize = 22 - 0.2f * static_cast<float>(i);
        Frames(1);
        ExpectNear(price->rectTr()->anchoredPosition(), Expected(car->position(), {0, 25}));
    }
}

}  // namespace
