/*
 * Checks the animations of UI objects: showing and hiding panels, button pulses and skeleton
 * clips. The tests start an animation, step frames of known length and compare values or the trace
 * that callbacks write to. Joined returns this trace as one line of words, so a missing, repeated
 * or misplaced callback changes the text.
 */
#include "tests/engine/ui/UiFixture.h"

#include <memory>
#include <string>

#include "engine/ui/Skeleton.h"
#include "engine/ui/UiAnimation.h"
#include "engine/util/Log.h"
#include "tests/support/Trace.h"

namespace {

using engine::Vector3;
using engine::ui::SkeletonData;
using engine::ui::SkeletonGraphic;
using engine::ui::TrackEntry;
using engine::ui::UiAnimation;
using testsupport::Joined;
using testsupport::Trace;
using uitest::UiFixture;

class Animations : public UiFixture {
protected:
    // The trace is shared between tests, so each has to start with an empty one.
    Animations() { Trace().clear(); }
};

TEST_F(Animations, ShowAndHideEachCallTheirActionOnceAtTheEnd) {
    auto* a = MakeWith<UiAnimation>("Panel", nullptr);
    a->kind = UiAnimation::Kind::Pop;
    a->duration = 0.25f;
    player.clock().SetTimeScale(0);  // screens animate in real time
    a->Show([] { Trace().push_back("shown"); });
    // Show puts the panel at its starting scale inside the call, before any frame.
    EXPECT_FLOAT_EQ(a->transform()->localScale().x, a->fromScale);
    Step(0.125);
    EXPECT_EQ(Joined(), "");
    Step(0.125);
    EXPECT_EQ(Joined(), "shown");
    EXPECT_EQ(a->transform()->localScale(), Vector3(1, 1, 1));
    // One more full length passes to show that the action does not run twice.
    Step(0.25);
    EXPECT_EQ(Joined(), "shown");
    a->Hide([] { Trace().push_back("hidden"); });
    Step(0.25);
    EXPECT_EQ(Joined(), "shown hidden");
    EXPECT_FLOAT_EQ(a->gameObject()->GetComponent<engine::ui::CanvasGroup>()->alpha, 0);
    // A show that takes over drops the hide's action.
    Trace().clear();
    a->Hide([] { Trace().push_back("hidden"); });
    Step(0.125);
    a->Show([] { Trace().push_back("shown"); });
    // The two steps cover the whole show and also the time at which the dropped hide would have
    // ended.
    Step(0.25);
    Step(0.25);
    EXPECT_EQ(Joined(), "shown");
    // Without an animation the end comes at the next tween step, not inside the call.
    a->kind = UiAnimation::Kind::None;
    a->Hide([] { Trace().push_back("at once"); });
    EXPECT_EQ(Joined(), "shown");
    Step();
    EXPECT_EQ(Joined(), "shown at once");
}

TEST_F(Animations, SlidesComeFromTheirSideToWhereTheObjectRests) {
    auto* a = MakeWith<UiAnimation>("Strip", nullptr, {30, 40});
    a->kind = UiAnimation::Kind::SlideFromTop;
    a->slideDistance = 200;
    a->Show();
    // The resting height 40 plus the slide distance 200 gives 240, and x stays as it is.
    EXPECT_EQ(a->transform()->AsRect()->anchoredPosition(), engine::Vector2(30, 240));
    Step(0.5);
    EXPECT_EQ(a->transform()->AsRect()->anchoredPosition(), engine::Vector2(30, 40));
}

TEST_F(Animations, ButtonAnimationsPulseAndReturnToRest) {
    auto* b = MakeWith<engine::ui::UiButtonAnimation>("Btn", nullptr);
    b->PlayLongClick();
    Step(0.05);
    EXPECT_GT(b->transform()->localScale().x, 1.05f);
    // The scale is above rest here; without a reset the repeat would take the enlarged size as its
    // resting size.
    b->PlayLongClick();  // a repeat restarts from rest
    Step(0.2);
    EXPECT_EQ(b->transform()->localScale(), Vector3(1, 1, 1));
    EXPECT_EQ(b->longClicksPlayed(), 2);
}

TEST_F(Animations, SkeletonClipsCompleteOnceOrEveryLoop) {
    // Each clip is given with its length in seconds.
    auto data = SkeletonData::Parse("fx", R"({"clips": {"green": 0.5, "weixiao": 0.25}, "skins": ["free"]})", nullptr);
    ASSERT_NE(data, nullptr);
    auto* sk = MakeWith<SkeletonGraphic>("Fx", nullptr);
    sk->skeletonData = data;
    sk->Initialize(true);
    auto handler = engine::Delegate<TrackEntry&>::Owned(
        sk, 1, [](TrackEntry& e) { Trace().push_back(e.animation + ":" + std::to_string(e.completions)); });
    sk->Complete.Add(handler);
    sk->SetAnimation(0, "green", false);
    Step(0.25);
    Step(0.25);
    // The clip ended at 0.5 s and does not loop, so this step adds no completion, though the clip
    // stays current.
    Step(0.25);
    EXPECT_EQ(Joined(), "green:1");
    EXPECT_EQ(sk->CurrentAnimation(0), "green");
    Trace().clear();
    sk->SetAnimation(0, "weixiao", true);
    Step(0.25);
    Step(0.5);  // a long frame passes two loop ends
    EXPECT_EQ(Joined(), "weixiao:1 weixiao:2 weixiao:3");
    // A handler may take itself off while it runs; time is scaled.
    Trace().clear();
    SkeletonGraphic* raw = sk;
    // This handler was added second, so the first still runs before it empties the list.
    sk->Complete.Add(engine::Delegate<TrackEntry&>::Owned(sk, 2, [raw](TrackEntry&) {
        Trace().push_back("once");
        raw->Complete.Clear();
    }));
    player.clock().SetTimeScale(0);
    Step(1);
    EXPECT_EQ(Joined(), "");
    player.clock().SetTimeScale(1);
    Step(0.25);
    // Another loop ends here, but no handler is left to record it.
    Step(0.25);
    EXPECT_EQ(Joined(), "weixiao:4 once");
    engine::LogCapture log;
    EXPECT_EQ(sk->SetAnimation(0, "nope", false), nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "nope"), 1u);
    std::string error;
    // A clip length must be a number; otherwise the result is null and the error text is filled
    // in.
    EXPECT_EQ(SkeletonData::Parse("bad", R"({"clips": {"x": "long"}})", &error), nullptr);
    EXPECT_FALSE(error.empty());
}

}  // namespace
