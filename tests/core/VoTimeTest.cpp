/*
 * A timer list keeps one record per scheduled call, with its end time, repeat count and pause
 * state. Records are found again by comparing delegates. They fire only when Update is called,
 * which the game's own frames do not do, so the firing test calls it by hand after each step.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/VoTime.h"
#include "tests/support/TestGame.h"

namespace {

using VoWork::VoTime;

struct Source {
    engine::Lifetime life;
    std::string* trace;
    std::weak_ptr<const void> LifeToken() const { return life.Weak(); }
    void EndAction() { *trace += "e"; }
    void Tagged(int n) { *trace += std::to_string(n); }
};

class Timers : public ::testing::Test {
protected:
    testsupport::TestGame player;
    std::string trace;
    Source s{{}, &trace}, t{{}, &trace};
};

TEST_F(Timers, RecordsKeepTheirFieldsAndNothingFiresUnlessStepped) {
    player.Step(1.0);
    VoTime& vt = VoTime::Instance();
    // The id counter is static and shared by all timers in the process, so its value is read first
    // and not assumed.
    const int first = VoWork::TimerHandler::GUUID;
    vt.InvokeOnce(engine::Delegate<>::Bind(&s, &Source::EndAction), 2.5f);
    vt.InvokeRepeat(engine::Delegate<int>::Bind(&s, &Source::Tagged), 1.0f, 0.5f, 2, 7);
    ASSERT_EQ(vt.Handlers().size(), 2u);
    const auto& once = vt.Handlers()[0];
    // The clock stood at 1.0 s when the call was scheduled, so a delay of 2.5 s ends at 3.5.
    EXPECT_FLOAT_EQ(once.end, 3.5f);
    EXPECT_FALSE(once.repeat);
    EXPECT_EQ(once.count, 1);
    EXPECT_EQ(once.UUID, first);
    EXPECT_EQ(vt.Handlers()[1].UUID, first + 1);
    for (int i = 0; i < 10; ++i) player.Step(1.0);
    EXPECT_EQ(trace, "");  // the game never runs the step
}

TEST_F(Timers, PauseResumeAndRemoveActOnTheFirstEqualRecord) {
    VoTime& vt = VoTime::Instance();
    auto end = engine::Delegate<>::Bind(&s, &Source::EndAction);
    vt.InvokeOnce(end, 2.0f);
    vt.InvokeOnce(engine::Delegate<>::Bind(&t, &Source::EndAction), 2.0f);
    vt.InvokeOnce(end, 4.0f);
    player.Step(0.5);
    vt.PauseInvoke(end);
    EXPECT_TRUE(vt.Handlers()[0].pause);
    // Pausing stores the time left: due at 2.0, paused at 0.5, so 1.5 s remain.
    EXPECT_FLOAT_EQ(vt.Handlers()[0].remain, 1.5f);
    EXPECT_FALSE(vt.Handlers()[2].pause);
    vt.ResumeInvoke(end);
    EXPECT_FALSE(vt.Handlers()[0].pause);
    // Takes out record 0 only. The record of t moves to the front and the later record of s, due
    // at 4.0, becomes number 1.
    vt.RemoveInvoke(end);
    ASSERT_EQ(vt.Handlers().size(), 2u);
    EXPECT_FLOAT_EQ(vt.Handlers()[1].end, 4.0f);  // the later record of the same call stays
}

TEST_F(Timers, TheStepFiresDueRecordsAndCountsRepeats) {
    VoTime& vt = VoTime::Instance();
    vt.InvokeOnce(engine::Delegate<>::Bind(&s, &Source::EndAction), 1.0f);
    vt.InvokeRepeat(engine::Delegate<int>::Bind(&s, &Source::Tagged), 0.5f, 1.0f, 2, 7);
    vt.InvokeOnce(engine::Delegate<>::Bind(&t, &Source::EndAction), 0.5f);
    t.life.End();  // its owner died: never called
    for (int i = 0; i < 6; ++i) {
        player.Step(0.5);
        vt.Update();
    }
    // The repeat has a delay of 0.5 s and then an interval of 1 s, so 7 fires at 0.5 and 1.5 with
    // e between them at 1.0. The record of t was due at 0.5 too but adds nothing, and the used-up
    // records leave the list.
    EXPECT_EQ(trace, "7e7");
    EXPECT_TRUE(vt.Handlers().empty());
}

}  // namespace
