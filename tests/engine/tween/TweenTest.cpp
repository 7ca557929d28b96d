/*
 * Checks the easing curves and the tween engine by calling the manager's Update with chosen time
 * steps, without running whole frames. Tweens read and write local floats through a getter and a
 * setter, so each expectation follows from the time elapsed. A tween or sequence is set up through
 * chained calls, does nothing until the next tween phase, and can then be paused, completed,
 * killed or restarted through its handle. Later tests put tweens into sequences, which drive them
 * on a common timeline.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/util/Log.h"
#include "tests/support/TestRuntime.h"

namespace {

using engine::Ease;
using engine::LoopType;
using engine::Tween;
using engine::TweenManager;

class TweenTest : public ::testing::Test {
protected:
    // One tween phase with a time scale of 1.
    void Step(float dt) { run_.tweens().Update(dt, dt); }
    // Supplies the manager that Step drives; the tests also reach it as TweenManager::Shared().
    testsupport::TestRuntime run_;

    // The callbacks keep a reference to v, so the tween must not be stepped once v is gone. Linear
    // easing makes the value proportional to the time elapsed.
    Tween Linear(float& v, float end, float duration) {
        return engine::TweenFloat([&v] { return v; }, [&v](float x) { v = x; }, end, duration)
            .SetEase(Ease::Linear);
    }
};

TEST(Ease, EndpointsAndShapes) {
    // Walks the enum by number, which needs the values from Linear to InOutBounce to be
    // contiguous. Every curve must hit 0 and 1 exactly, and input above 1 counts as 1.
    for (int e = static_cast<int>(Ease::Linear); e <= static_cast<int>(Ease::InOutBounce); ++e) {
        EXPECT_EQ(engine::Evaluate(static_cast<Ease>(e), 0.0f), 0.0f) << e;
        EXPECT_EQ(engine::Evaluate(static_cast<Ease>(e), 1.0f), 1.0f) << e;
        EXPECT_EQ(engine::Evaluate(static_cast<Ease>(e), 2.0f), 1.0f) << e;
    }
    const struct {
        Ease ease;
        float t, value;
    } cases[] = {
        {Ease::Linear, 0.5f, 0.5f},        {Ease::OutQuad, 0.5f, 0.75f},     {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},    {Ease::InCirc, 0.5f, 0.1339746f}, {Ease::InOutSine, 0.5f, 0.5f},
        {Ease::InOutSine, 0.25f, 0.1464466f}, {Ease::InBounce, 0.5f, 0.234375f}, {Ease::InQuad, 0.5f, 0.25f},
    };
    // For example, OutQuad at 0.5 is 1 - 0.5 * 0.5 = 0.75, and InCirc is 1 - sqrt(1 - 0.25) =
    // 0.1339746.
    for (const auto& c : cases) EXPECT_NEAR(engine::Evaluate(c.ease, c.t), c.value, 1e-6f) << static_cast<int>(c.ease);
    // Out-back overshoots its end by about 10 % and comes back.
    float peak = 0;
    for (int i = 0; i <= 100; ++i) peak = std::max(peak, engine::Evaluate(Ease::OutBack, i / 100.0f));
    EXPECT_NEAR(peak, 1.0998f, 1e-3f);
    // The optional third argument sets the strength of the overshoot; a larger one lifts the curve
    // higher at the midpoint.
    EXPECT_GT(engine::Evaluate(Ease::OutBack, 0.5f, 3.0f), engine::Evaluate(Ease::OutBack, 0.5f));
    EXPECT_EQ(engine::kDefaultEase, Ease::OutQuad);
}

TEST_F(TweenTest, FloatTweenFromItsCurrentValueToTheExactEnd) {
    float v = 0.1f;
    int updates = 0, completions = 0;
    Tween t = Linear(v, 0.3f, 1.0f).OnUpdate([&] { ++updates; }).OnComplete([&] { ++completions; });
    v = 0.2f;  // the start is read at the first step, not at creation
    EXPECT_TRUE(t.IsPlaying());
    Step(0.5f);
    EXPECT_FLOAT_EQ(v, 0.25f);
    Step(0.5f);
    // Compared exactly, because the last step must write the end value itself and not a rounded
    // interpolation.
    EXPECT_EQ(v, 0.3f);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(t.IsActive());
    Step(0.5f);
    // The step after the end calls neither callback again.
    EXPECT_EQ(updates, 2);
    EXPECT_EQ(completions, 1);

    float d = 0;
    // The returned handle is dropped, and the tween runs on without it. OutQuad gives 0.75 at half
    // time.
    engine::TweenFloat([&] { return d; }, [&](float x) { d = x; }, 1.0f, 1.0f);  // default ease
    Step(0.5f);
    EXPECT_FLOAT_EQ(d, 0.75f);
}

TEST_F(TweenTest, ZeroLengthCompletesAtTheNextTweenPhaseNeverInsideTheCall) {
    float v = 0;
    std::vector<std::string> log;
    Linear(v, 1.0f, 0.0f).OnComplete([&] {
        log.push_back("first");
        // Made inside the tween phase: waits for the next one.
        Linear(v, 2.0f, 0.0f).OnComplete([&] { log.push_back("second"); });
    });
    // Creation has neither written the value nor called the callback, even though the length is
    // zero.
    EXPECT_EQ(v, 0.0f);
    EXPECT_TRUE(log.empty());
    Step(0.016f);
    EXPECT_EQ(v, 1.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"first"}));
    Step(0.016f);
    EXPECT_EQ(v, 2.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"first", "second"}));
    // With a delay it ends once the delay is over, even at a time scale of 0 for others.
    Linear(v, 3.0f, 0.0f).SetDelay(0.5f);
    // The delay is only half over, so the value has not moved.
    Step(0.25f);
    EXPECT_EQ(v, 2.0f);
    Step(0.25f);
    EXPECT_EQ(v, 3.0f);
}

TEST_F(TweenTest, DelayReadsTheStartWhenItEnds) {
    float v = 0;
    Linear(v, 1.0f, 1.0f).SetDelay(0.5f);
    Step(0.25f);
    v = 0.5f;
    // The time left over from the delay is not lost: 0.75 s less 0.5 s of delay leaves 0.25 s, so
    // v is 0.5 + 0.25 * (1 - 0.5) = 0.625.
    Step(0.5f);  // 0.25 s into the tween from 0.5
    EXPECT_FLOAT_EQ(v, 0.625f);
}

TEST_F(TweenTest, LoopsRestartYoyoAndEndless) {
    float r = 0, y = 0, e = 0;
    int rDone = 0, yDone = 0, eDone = 0;
    Tween tr = Linear(r, 1.0f, 1.0f).SetLoops(2, LoopType::Restart).OnComplete([&] { ++rDone; });
    Tween ty = Linear(y, 1.0f, 1.0f).SetLoops(2, LoopType::Yoyo).OnComplete([&] { ++yDone; });
    Tween te = Linear(e, 1.0f, 1.0f).SetLoops(-1, LoopType::Yoyo).OnComplete([&] { ++eDone; });
    Step(0.75f);
    Step(0.75f);
    // At 1.5 s both are halfway through their second loop; the restarting one is going up again
    // from 0.
    EXPECT_FLOAT_EQ(r, 0.5f);
    EXPECT_FLOAT_EQ(y, 0.5f);  // on its way back
    EXPECT_EQ(tr.CompletedLoops(), 1);
    Step(0.5f);
    EXPECT_EQ(r, 1.0f);
    EXPECT_EQ(y, 0.0f);  // a yoyo of two loops ends where it began
    EXPECT_EQ(rDone, 1);
    EXPECT_EQ(yDone, 1);
    // With the 2 s before, 33 steps make 10.25 s. Ten loops are complete, and after an even number
    // a yoyo runs forward again, hence 0.25.
    for (int i = 0; i < 33; ++i) Step(0.25f);  // 10.25 s in all
    EXPECT_FLOAT_EQ(e, 0.25f);
    EXPECT_TRUE(te.IsPlaying());
    EXPECT_EQ(te.CompletedLoops(), 10);
    EXPECT_EQ(eDone, 0);
}

TEST_F(TweenTest, KillLeavesTheValueCompleteJumpsToTheEnd) {
    float a = 0, b = 0, c = 0, d = 0;
    int aDone = 0, bDone = 0, cDone = 0;
    // Just the addresses of these two matter: they are the keys by which KillTarget tells the
    // tweens apart.
    int target = 0, other = 0;
    Tween ta = Linear(a, 1.0f, 1.0f).OnComplete([&] { ++aDone; });
    Tween tb = Linear(b, 1.0f, 1.0f).OnComplete([&] { ++bDone; });
    engine::TweenFloat([&] { return c; }, [&](float x) { c = x; }, 1.0f, 1.0f, &target)
        .SetEase(Ease::Linear)
        .OnComplete([&] { ++cDone; });
    engine::TweenFloat([&] { return d; }, [&](float x) { d = x; }, 1.0f, 1.0f, &other).SetEase(Ease::Linear);
    Step(0.5f);
    ta.Kill();
    // Complete writes the end value and calls OnComplete inside the call, before any further step.
    tb.Complete();
    EXPECT_EQ(TweenManager::Shared().KillTarget(&target), 1);
    EXPECT_EQ(b, 1.0f);
    EXPECT_EQ(bDone, 1);
    // These steps take the remaining tween to its end and would expose any movement of the killed
    // ones.
    for (int i = 0; i < 4; ++i) Step(0.5f);
    EXPECT_FLOAT_EQ(a, 0.5f);
    EXPECT_FLOAT_EQ(c, 0.5f);
    EXPECT_EQ(d, 1.0f);
    EXPECT_EQ(aDone + cDone, 0);
    EXPECT_EQ(bDone, 1);
    EXPECT_FALSE(ta.IsActive());
    ta.Complete();  // an ended tween stays ended
    tb.Complete();
    EXPECT_EQ(aDone + bDone, 1);
    // Killed by its own update callback on the last step: no completion.
    float f = 0;
    // Declared before it is assigned, because the update callback needs the handle of the very
    // tween it belongs to.
    Tween tf;
    tf = Linear(f, 1.0f, 0.5f).OnUpdate([&] { tf.Kill(); }).OnComplete([&] { ++aDone; });
    auto seq = engine::MakeSequence();
    seq.AppendCallback([&] { seq.Kill(); }).OnComplete([&] { ++aDone; });
    Step(0.5f);
    // The value is written before the update callback runs, so it reaches the end although the
    // tween is killed there.
    EXPECT_EQ(f, 1.0f);
    EXPECT_EQ(aDone, 0);
    // Complete before the first step reads the start and lands on the end.
    float e = 0;
    // Complete also skips the 3 s of delay that have not begun to pass.
    Linear(e, 4.0f, 1.0f).SetDelay(3.0f).Complete();
    EXPECT_EQ(e, 4.0f);
}

TEST_F(TweenTest, IgnoreTimeScalePauseAndRelative) {
    float scaled = 0, real = 0, rel = 5;
    Linear(scaled, 1.0f, 1.0f);
    Tween tReal = Linear(real, 1.0f, 1.0f).SetIgnoreTimeScale();
    Linear(rel, 2.0f, 1.0f).SetRelative();
    // The first argument is scaled time and the second real time. Only the tween that ignores the
    // time scale advances.
    TweenManager::Shared().Update(0.0f, 0.5f);  // time scale 0
    EXPECT_EQ(scaled, 0.0f);
    EXPECT_FLOAT_EQ(real, 0.5f);
    EXPECT_EQ(rel, 5.0f);
    tReal.Pause();
    Step(0.25f);
    // A paused tween takes no time from the step, so after Play it continues from 0.5.
    EXPECT_FLOAT_EQ(real, 0.5f);
    tReal.Play();
    Step(0.25f);
    EXPECT_FLOAT_EQ(real, 0.75f);
    EXPECT_FLOAT_EQ(scaled, 0.5f);
    Step(1.0f);
    // Relative: the given 2 is added to the starting 5.
    EXPECT_EQ(rel, 7.0f);
}

TEST_F(TweenTest, DiesSilentlyWithItsTargetOrOwner) {
    auto target = std::make_shared<int>(0);
    auto owner = std::make_shared<int>(0);
    float a = 0, b = 0;
    int done = 0;
    // The last argument ties the tween to the target's lifetime without keeping the target alive.
    // SetLife below does the same for an owner that is not the target.
    engine::TweenFloat([&] { return a; }, [&](float x) { a = x; }, 1.0f, 1.0f, target.get(), target)
        .SetEase(Ease::Linear)
        .OnComplete([&] { ++done; });
    Tween tb = Linear(b, 1.0f, 1.0f).SetLife(owner).OnComplete([&] { ++done; });
    Step(0.5f);
    target.reset();
    owner.reset();
    // The handle reports the death at once, before another tween phase has run.
    EXPECT_FALSE(tb.IsActive());
    Step(1.0f);
    EXPECT_FLOAT_EQ(a, 0.5f);
    EXPECT_FLOAT_EQ(b, 0.5f);
    EXPECT_EQ(done, 0);
    EXPECT_EQ(TweenManager::Shared().ActiveCount(), 0u);
}

TEST_F(TweenTest, ThrowingCallbackIsLoggedAndTheOthersGoOn) {
    float a = 0, b = 0;
    Linear(a, 1.0f, 0.5f).OnUpdate([] { throw std::runtime_error("boom"); });
    Linear(b, 1.0f, 0.5f);
    engine::LogCapture log;
    Step(0.5f);
    // One message, since the tween lasts one step and so calls its update callback once. The
    // exception stops neither this tween nor the next.
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "boom"), 1u);
    EXPECT_EQ(a, 1.0f);
    EXPECT_EQ(b, 1.0f);
}

TEST_F(TweenTest, SequenceAppendsInsertsAndRunsCallbacksInTimeOrder) {
    float a = 0, b = 0;
    std::vector<std::string> log;
    auto seq = engine::MakeSequence();
    // Appended elements follow one another: a takes 0 to 1 s, the interval ends at 1.5 s and the
    // callback sits there. Inserted elements take an absolute time and do not push the others
    // back.
    seq.Append(Linear(a, 1.0f, 1.0f).OnComplete([&] { log.push_back("a done"); }))
        .AppendInterval(0.5f)
        .AppendCallback([&] { log.push_back("after interval"); })
        .Insert(0.0f, Linear(b, 10.0f, 2.0f))
        .InsertCallback(0.25f, [&] { log.push_back("at 0.25"); })
        .InsertCallback(0.0f, [&] { log.push_back("at 0"); });
    seq.OnComplete([&] { log.push_back("seq done"); });
    // The inserted b ends last, at 2 s, past the 1.5 s of the appended elements.
    EXPECT_FLOAT_EQ(seq.Duration(), 2.0f);
    Step(0.5f);
    EXPECT_FLOAT_EQ(a, 0.5f);
    EXPECT_FLOAT_EQ(b, 2.5f);
    // Callbacks run by their time and not by the order in which they were added.
    EXPECT_EQ(log, (std::vector<std::string>{"at 0", "at 0.25"}));
    Step(1.0f);
    EXPECT_EQ(a, 1.0f);
    EXPECT_EQ(log.back(), "after interval");
    Step(1.0f);
    EXPECT_EQ(b, 10.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"at 0", "at 0.25", "a done", "after interval", "seq done"}));
    EXPECT_FALSE(seq.IsActive());
    // The tweens inside are gone along with their sequence.
    EXPECT_EQ(TweenManager::Shared().ActiveCount(), 0u);
}

TEST_F(TweenTest, JoinStartsWithTheLastElementAddedWhateverItsKind) {
    // Each sequence: a 1 s tween, then an element at 1 s, then b (1 s) joined to it.
    const struct {
        const char* name;
        void (*add)(engine::Sequence&);
    } cases[] = {
        {"interval", [](engine::Sequence& s) { s.AppendInterval(1.0f); }},
        {"appended callback", [](engine::Sequence& s) { s.AppendCallback([] {}); }},
        {"inserted callback", [](engine::Sequence& s) { s.InsertCallback(1.0f, [] {}); }},
    };
    for (const auto& c : cases) {
        float a = 0, b = 0;
        auto seq = engine::MakeSequence();
        seq.Append(Linear(a, 1.0f, 1.0f));
        c.add(seq);
        seq.Join(Linear(b, 1.0f, 1.0f));
        // At 0.5 s only a is running. After the next step the time is 1.5 s, so b, which starts at
        // 1 s, is halfway.
        Step(0.5f);
        EXPECT_EQ(b, 0.0f) << c.name;
        Step(1.0f);
        EXPECT_FLOAT_EQ(b, 0.5f) << c.name;
        // b is unfinished and its tween refers to this iteration's locals, so it has to go before
        // they do.
        run_.tweens().KillAll();
    }
}

TEST_F(TweenTest, PausedEndlessRelativeSequenceRestartsFromItsStart) {
    // The rocking emoji: +15, then by -30 and by +30 in 0.5 s each, without end.
    float angle = 15;
    auto rot = [&](float by) {
        return engine::TweenFloat([&] { return angle; }, [&](float x) { angle = x; }, by, 0.5f)
            .SetEase(Ease::Linear)
            .SetRelative();
    };
    auto seq = engine::MakeSequence();
    // The two turns cancel out, so each loop starts again at 15 without a jump.
    seq.Append(rot(-30)).Append(rot(30)).SetLoops(-1, LoopType::Restart).SetAutoKill(false);
    seq.Pause();
    Step(0.3f);
    EXPECT_EQ(angle, 15.0f);
    seq.Play();
    // Half of the first turn: 15 - 15 = 0.
    Step(0.25f);
    EXPECT_FLOAT_EQ(angle, 0.0f);
    Step(0.5f);
    EXPECT_FLOAT_EQ(angle, 0.0f);  // 0.75 s: halfway back up
    Step(0.5f);
    EXPECT_FLOAT_EQ(angle, 0.0f);  // 1.25 s: second loop, halfway down again
    seq.Restart();
    EXPECT_FLOAT_EQ(angle, 15.0f);  // rewound at once
    // Restart has left the sequence playing, so no Play is needed. After 0.5 s the first turn is
    // over, at 15 - 30 = -15.
    Step(0.5f);
    EXPECT_FLOAT_EQ(angle, -15.0f);
    seq.Pause();
    Step(1.0f);
    EXPECT_FLOAT_EQ(angle, -15.0f);
    EXPECT_TRUE(seq.IsActive());
}

TEST_F(TweenTest, SequenceOfYoyoFadesInsertedByTime) {
    // Waiting dots: dot n fades out and back in (0.25 s each way) from n * 0.25 s.
    float alpha[3] = {1, 1, 1};
    auto seq = engine::MakeSequence();
    // n is captured by value, because the callbacks run after the loop variable has changed and
    // ended.
    for (int n = 0; n < 3; ++n)
        seq.Insert(n * 0.25f, engine::TweenFloat([&, n] { return alpha[n]; }, [&, n](float x) { alpha[n] = x; }, 0.0f, 0.25f)
                                  .SetEase(Ease::Linear)
                                  .SetLoops(2, LoopType::Yoyo));
    seq.SetLoops(-1);
    // This is the length of one loop: the last dot starts at 0.5 s and needs 0.25 s each way.
    EXPECT_FLOAT_EQ(seq.Duration(), 1.0f);
    Step(0.25f);
    EXPECT_EQ(alpha[0], 0.0f);
    EXPECT_EQ(alpha[1], 1.0f);
    Step(0.25f);
    EXPECT_EQ(alpha[0], 1.0f);
    EXPECT_EQ(alpha[1], 0.0f);
    Step(0.375f);
    // Dot 2 was fully out at 0.75 s, and half of its way back has passed since.
    EXPECT_FLOAT_EQ(alpha[2], 0.5f);  // 0.875 s: dot 2 on its way back in
    Step(0.25f);                      // 1.125 s: second loop
    EXPECT_FLOAT_EQ(alpha[0], 0.5f);
    EXPECT_EQ(alpha[2], 1.0f);
}

}  // namespace
