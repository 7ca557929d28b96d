/*
 * Creates two worlds or two players at once and checks which one the engine's global state refers
 * to, both after they are destroyed in creation order and while both live.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/loop/Player.h"
#include "engine/tween/Tween.h"

namespace {

TEST(RunOwnership, WorldsDestroyedOutOfOrderLeaveNoDanglingWorld) {
    auto first = std::make_unique<engine::World>();
    auto second = std::make_unique<engine::World>();
    first.reset();
    second.reset();
    EXPECT_EQ(engine::World::Current(), nullptr);
}

TEST(RunOwnership, PlayersDestroyedOutOfOrderLeaveNoDanglingPlayer) {
    auto first = std::make_unique<engine::Player>();
    auto second = std::make_unique<engine::Player>();
    // The older player goes first, so a newer one that restored a remembered predecessor would
    // bring back a freed pointer.
    first.reset();
    second.reset();
    EXPECT_EQ(engine::Player::Current(), nullptr);
}

TEST(RunOwnership, ATweenMovesInThePlayerMadeFirst) {
    engine::Player first;
    engine::Player second;
    float v = 0;
    engine::TweenFloat([&] { return v; }, [&](float x) { v = x; }, 1.0f, 1.0f).SetEase(engine::Ease::Linear);
    // Half of the one-second linear tween passes, so v reaches 0.5 although second was made later
    // and is not stepped.
    first.Step(0.5);
    EXPECT_FLOAT_EQ(v, 0.5f);
}

}  // namespace
