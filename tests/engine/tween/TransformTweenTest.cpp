/*
 * Checks the tweens that move, turn, scale and colour objects by stepping whole frames of a
 * TestRuntime, so their place between Update and LateUpdate counts too. Each test creates objects,
 * starts tweens on their transforms and reads the values back after steps of known length. The
 * tweens live in the shared TweenManager, which the fixture empties before and after every test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/TestRuntime.h"
#include "engine/object/GameObject.h"
#include "engine/object/World.h"
#include "engine/tween/TransformTweens.h"

namespace {

using engine::Ease;
using engine::GameObject;
using testsupport::TestRuntime;
using engine::TweenManager;
using engine::Vector3;

// Makes tweens in its Update and reads the value in LateUpdate of the same frame.
class Mover : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "Test.Mover";
    std::vector<std::string> log;
    bool make = false;

protected:
    void Update() override {
        if (!make) return;
        // Cleared before the tween is made, so that later frames do not make another.
        make = false;
        engine::TweenMoveY(transform(), 5.0f, 0.0f).OnComplete([this] { log.push_back("done"); });
        // The tween has zero length, yet the position read here is still the old one, because
        // nothing moves inside the creating call.
        log.push_back("made y=" + std::to_string(static_cast<int>(transform()->position().y)));
    }
    void LateUpdate() override {
        if (!log.empty()) log.push_back("late y=" + std::to_string(static_cast<int>(transform()->position().y)));
    }
};

class TransformTweenTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Kills what the manager still holds and runs one empty phase, so no tween carries over
        // between tests. TearDown repeats this while player is still alive.
        TweenManager::Shared().KillAll();
        TweenManager::Shared().Update(0, 0);
    }
    void TearDown() override { SetUp(); }
    TestRuntime player;
};

TEST_F(TransformTweenTest, ZeroLengthTweenMadeInUpdateEndsInThatFramesTweenPhase) {
    auto* o = GameObject::Create("Car");
    auto* m = o->AddComponent<Mover>();
    m->make = true;
    player.Step(0.02);
    EXPECT_EQ(m->log, (std::vector<std::string>{"made y=0", "done", "late y=5"}));
}

TEST_F(TransformTweenTest, RunsWhileInactiveDiesWithTheObject) {
    auto* o = GameObject::Create("Knob");
    engine::TweenLocalMove(o->transform(), {10, 0, 0}, 1.0f).SetEase(Ease::Linear);
    int done = 0;
    engine::TweenScale(o->transform(), 3.0f, 1.0f).SetEase(Ease::Linear).OnComplete([&] { ++done; });
    player.Step(0.25);
    o->SetActive(false);
    player.Step(0.25);
    // Half of the one second has passed, inactive frames included: x is half of 10, and the scale
    // is halfway from 1 to 3.
    EXPECT_FLOAT_EQ(o->transform()->localPosition().x, 5.0f);
    EXPECT_FLOAT_EQ(o->transform()->localScale().y, 2.0f);
    engine::Destroy(o);  // at the end of this frame; the tweens still step in it
    player.Step(0.25);
    player.Step(1.0);
    // The tweens had reached 0.75 s when the object went, so the last step would have completed
    // them had they lived on.
    EXPECT_EQ(done, 0);
    EXPECT_EQ(TweenManager::Shared().ActiveCount(), 0u);
}

TEST_F(TransformTweenTest, KillTargetTimeScaleAndRotations) {
    auto* a = GameObject::Create("A");
    auto* b = GameObject::Create("B");
    a->transform()->SetLocalEulerAngles({0, 350, 0});
    engine::TweenLocalRotate(a->transform(), {0, 10, 0}, 1.0f).SetEase(Ease::Linear);  // through 0, not back round
    // Relative, so the 720 degrees count as two whole turns and are not reduced to the nearest
    // equal angle.
    engine::TweenLocalRotate(b->transform(), {0, 0, 720}, 1.0f).SetEase(Ease::Linear).SetRelative();
    auto* c = GameObject::Create("C");
    engine::TweenMoveX(c->transform(), 4.0f, 1.0f).SetEase(Ease::Linear).SetIgnoreTimeScale();
    engine::TweenMoveX(b->transform(), 4.0f, 1.0f).SetEase(Ease::Linear);
    player.Step(0.5);
    EXPECT_NEAR(a->transform()->localEulerAngles().y, 0.0f, 1e-3f);
    EXPECT_NEAR(b->transform()->localEulerAngles().z, 0.0f, 1e-3f);  // one full turn
    // The result is the number of tweens killed; this transform has one.
    EXPECT_EQ(TweenManager::Shared().KillTarget(a->transform()), 1);
    player.clock().SetTimeScale(0);
    player.Step(0.25);
    // Unscaled time goes on to 0.75 s, giving 3 of 4, while the scaled tween on the other object
    // waits at 2.
    EXPECT_FLOAT_EQ(c->transform()->position().x, 3.0f);
    EXPECT_FLOAT_EQ(b->transform()->position().x, 2.0f);
    player.clock().SetTimeScale(1);
    player.Step(1.0);
    EXPECT_NEAR(a->transform()->localEulerAngles().y, 0.0f, 1e-3f);  // killed: stays where it was
    EXPECT_FLOAT_EQ(b->transform()->position().x, 4.0f);
}

TEST_F(TransformTweenTest, AnchorPosAndColor) {
    auto* ui = GameObject::CreateUI("Toast");
    auto* rt = static_cast<engine::RectTransform*>(ui->transform()->AsRect());
    engine::TweenAnchorPosY(rt, 100.0f, 1.0f).SetEase(Ease::Linear);
    engine::Color c{1, 1, 1, 1};
    // The getter and setter hold c by reference, so it must outlive the steps. Just the alpha
    // differs between start and end, and red must stay exactly 1.
    engine::TweenColor([&] { return c; }, [&](engine::Color v) { c = v; }, {1, 1, 1, 0}, 1.0f).SetEase(Ease::Linear);
    player.Step(0.5);
    EXPECT_FLOAT_EQ(rt->anchoredPosition().y, 50.0f);
    EXPECT_FLOAT_EQ(c.a, 0.5f);
    EXPECT_EQ(c.r, 1.0f);
}

}  // namespace
