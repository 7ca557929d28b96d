#include <gtest/gtest.h>

#include <string>

#include "core/Log.h"

namespace {

struct Thing {
    std::string ToString() const { return "Cube (Thing)"; }
};

TEST(LogFacade, WritesOnlyWhileTheSwitchIsOn) {
    engine::LogCapture log;
    Thing t;
    Veltrix::Log::Error("missing clip");
    Veltrix::Log::Print(3, &t);
    EXPECT_TRUE(log.Entries().empty());

    Veltrix::Log::IsDebuger = true;
    Veltrix::Log::Error("missing clip");
    Veltrix::Log::Warning(2.5);
    Veltrix::Log::Print("here", &t);
    Veltrix::Log::IsDebuger = false;
    ASSERT_EQ(log.Entries().size(), 3u);
    EXPECT_EQ(log.Entries()[0].level, engine::LogLevel::Error);
    EXPECT_EQ(log.Entries()[1].message, "2.5");
    EXPECT_EQ(log.Entries()[1].level, engine::LogLevel::Warning);
    EXPECT_EQ(log.Entries()[2].context, "Cube (Thing)");
}

TEST(LogFacade, LogUtilAlwaysWritesAnError) {
    engine::LogCapture log;
    Game::Script::Utils::LogUtil::e("bad");
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_EQ(log.Entries()[0].message, "==Savro==bad");
    EXPECT_EQ(log.Entries()[0].level, engine::LogLevel::Error);
}

}  // namespace
