/*
 * Checks two ways of logging: the Log facade, which writes only while IsDebuger is on, and
 * LogUtil, which has no such switch. IsDebuger belongs to the current TestGame run, so the first
 * test reads it inside a run, between runs and in a fresh one.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/Log.h"
#include "tests/support/TestGame.h"

namespace {

// Passed as the optional last argument of a log call; its ToString text becomes the entry's
// context.
struct Thing {
    std::string ToString() const { return "Cube (Thing)"; }
};

TEST(LogFacade, WritesOnlyWhileTheRunsSwitchIsOn) {
    Thing t;
    {
        testsupport::TestGame run;
        engine::LogCapture log;
        Veltrix::Log::Error("missing clip");
        Veltrix::Log::Print(3, &t);
        EXPECT_TRUE(log.Entries().empty());

        Veltrix::Log::IsDebuger = true;
        Veltrix::Log::Error("missing clip");
        Veltrix::Log::Warning(2.5);
        Veltrix::Log::Print("here", &t);
        ASSERT_EQ(log.Entries().size(), 3u);
        EXPECT_EQ(log.Entries()[0].level, engine::LogLevel::Error);
        EXPECT_EQ(log.Entries()[1].message, "2.5");
        EXPECT_EQ(log.Entries()[1].level, engine::LogLevel::Warning);
        EXPECT_EQ(log.Entries()[2].context, "Cube (Thing)");
    }
    // The switch went with its run: the next run starts with it off, and code
    // outside any run reads it off.
    EXPECT_FALSE(Veltrix::Log::IsDebuger);
    engine::LogCapture outside;
    // Without a run the switch reads off, so the call is dropped quietly instead of failing.
    Veltrix::Log::Error("missing clip");
    EXPECT_TRUE(outside.Entries().empty());
    testsupport::TestGame next;
    EXPECT_FALSE(Veltrix::Log::IsDebuger);
}

TEST(LogFacade, LogUtilAlwaysWritesAnError) {
    engine::LogCapture log;
    // No TestGame exists here, so this line is written without a run or a switch, with a fixed
    // prefix before the message.
    Game::Script::Utils::LogUtil::e("bad");
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_EQ(log.Entries()[0].message, "==Savro==bad");
    EXPECT_EQ(log.Entries()[0].level, engine::LogLevel::Error);
}

}  // namespace
