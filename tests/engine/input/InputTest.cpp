/*
 * Checks that input fed between frames becomes visible only at the next BeginFrame and that
 * presses, releases and movement then last for that one frame. Most tests drive an Input directly:
 * feed events, call BeginFrame, read the state. The last one leaves that call to the runtime's
 * frame loop. The pointer appears both as mouse button 0 and as a touch.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "tests/support/TestRuntime.h"

namespace {

using engine::Input;
using engine::Key;
using engine::TouchPhase;
using engine::Vector2;

TEST(Input, EdgesLastOneFrameAndAQuickClickKeepsBoth) {
    Input in;
    in.PointerDown({10, 20});
    in.BeginFrame();
    EXPECT_TRUE(in.GetMouseButtonDown(0));
    EXPECT_TRUE(in.GetMouseButton(0));
    EXPECT_FALSE(in.GetMouseButtonUp(0));
    in.BeginFrame();
    EXPECT_FALSE(in.GetMouseButtonDown(0));
    EXPECT_TRUE(in.GetMouseButton(0));

    // Released and pressed again between two frames: both edges, held after.
    in.SetButton(0, false);
    // The button is held before and after, so comparing the two states would show no change. Both
    // edges can be seen only if the events themselves are recorded.
    in.SetButton(0, true);
    in.BeginFrame();
    EXPECT_TRUE(in.GetMouseButtonUp(0));
    EXPECT_TRUE(in.GetMouseButtonDown(0));
    EXPECT_TRUE(in.GetMouseButton(0));

    // Pressed and released between two frames: both edges, not held.
    in.SetButton(0, false);
    // Takes in the release of button 0 in a frame of its own, before button 1 is tried.
    in.BeginFrame();
    in.SetButton(1, true);
    in.SetButton(1, false);
    in.BeginFrame();
    EXPECT_TRUE(in.GetMouseButtonDown(1));
    EXPECT_TRUE(in.GetMouseButtonUp(1));
    EXPECT_FALSE(in.GetMouseButton(1));
    EXPECT_FALSE(in.GetMouseButton(7));  // no such button
}

TEST(Input, WhatIsFedDuringAFrameWaitsForTheNext) {
    Input in;
    in.BeginFrame();
    in.SetPointerPosition({5, 5});
    in.SetKey(Key::Space, true);
    EXPECT_EQ(in.mousePosition(), Vector2(0, 0));
    EXPECT_FALSE(in.GetKeyDown(Key::Space));
    in.BeginFrame();
    EXPECT_EQ(in.mousePosition(), Vector2(5, 5));
    // The delta is measured from the position of the frame before, here the initial (0, 0), and
    // falls back to zero once a frame brings no movement.
    EXPECT_EQ(in.mouseDelta(), Vector2(5, 5));
    EXPECT_TRUE(in.GetKeyDown(Key::Space));
    EXPECT_TRUE(in.anyKeyDown());
    in.BeginFrame();
    EXPECT_EQ(in.mouseDelta(), Vector2(0, 0));
    EXPECT_TRUE(in.GetKey(Key::Space));
    EXPECT_FALSE(in.GetKeyDown(Key::Space));
    in.TapKey(Key::A);
    in.BeginFrame();
    EXPECT_TRUE(in.GetKeyDown(Key::A));
    EXPECT_TRUE(in.GetKeyUp(Key::A));
    EXPECT_FALSE(in.GetKey(Key::A));
}

// Scroll steps within a frame add up, 1 + 2 = 3. The axes give a tenth of the raw movement: 3
// becomes 0.3, 30 becomes 3.0 and -10 becomes -1.0.
TEST(Input, WheelAndAxesAreThisFramesMovement) {
    Input in;
    in.BeginFrame();
    in.Scroll({0, 1});
    in.Scroll({0, 2});
    in.SetPointerPosition({30, -10});
    in.BeginFrame();
    EXPECT_EQ(in.mouseScrollDelta(), Vector2(0, 3));
    EXPECT_FLOAT_EQ(in.GetAxis("Mouse ScrollWheel"), 0.3f);
    EXPECT_FLOAT_EQ(in.GetAxis("Mouse X"), 3.0f);
    EXPECT_FLOAT_EQ(in.GetAxis("Mouse Y"), -1.0f);
    EXPECT_EQ(in.GetAxis("Horizontal"), 0.0f);
    in.BeginFrame();
    EXPECT_EQ(in.mouseScrollDelta(), Vector2(0, 0));
}

// A touch outlives its release by one frame: it is still counted while its phase is Ended and
// disappears at the next BeginFrame. A pointer held without moving reads Stationary, not Moved.
TEST(Input, ThePrimaryPointerIsFingerZero) {
    Input in;
    in.BeginFrame();
    EXPECT_EQ(in.touchCount(), 0);
    in.PointerDown({100, 100});
    in.BeginFrame();
    ASSERT_EQ(in.touchCount(), 1);
    EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(in.GetTouch(0).deltaPosition, Vector2(0, 0));
    in.BeginFrame();
    EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Stationary);
    in.SetPointerPosition({110, 100});
    in.BeginFrame();
    EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(in.GetTouch(0).deltaPosition, Vector2(10, 0));
    in.PointerUp({110, 100});
    in.BeginFrame();
    ASSERT_EQ(in.touchCount(), 1);
    EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Ended);
    in.BeginFrame();
    EXPECT_EQ(in.touchCount(), 0);
}

// Each listed key must survive the way to its name and back; an unknown name gives Key::None.
TEST(Input, KeyNames) {
    for (Key k : {Key::A, Key::Z, Key::Alpha0, Key::Alpha9, Key::Space, Key::F12, Key::LeftShift})
        EXPECT_EQ(engine::KeyFromName(engine::KeyName(k)), k) << engine::KeyName(k);
    EXPECT_EQ(engine::KeyFromName("H"), Key::H);
    EXPECT_EQ(engine::KeyFromName("4"), Key::Alpha4);
    EXPECT_EQ(engine::KeyFromName("hyper"), Key::None);
}

TEST(Input, TheFrameLoopTakesInputInBeforeTheFrameReadsIt) {
    testsupport::TestRuntime player;
    Input& in = Input::Of(player.world());
    bool seenInUpdate = false;
    // The hook copies the edge from inside the Update phase, since by the time Step returns it
    // would be too late to tell when the key became visible. The second step must overwrite it
    // with false.
    player.AddPhaseHook(engine::Phase::Update, [&] { seenInUpdate = in.GetKeyDown(Key::H); });
    in.TapKey(Key::H);
    player.Step(1.0 / 60);
    EXPECT_TRUE(seenInUpdate);
    player.Step(1.0 / 60);
    EXPECT_FALSE(seenInUpdate);
}

}  // namespace
