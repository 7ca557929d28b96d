// The comment stars on the map of a new game: dropped from their pool where the
// camera looks, tapped with a finger through the scene, or left to collect
// themselves.
#include <gtest/gtest.h>

#include <vector>

#include "TapScript.h"
#include "core/VoPool.h"
#include "engine/gestures/Gestures.h"
#include "engine/object/GameObject.h"
#include "engine/physics/Physics.h"
#include "engine/util/Log.h"
#include "panels/economy/CommentStar.h"
#include "panels/economy/EconomyViews.h"
#include "tests/support/PanelHarness.h"
#include "world/VoCamera.h"

namespace {

using testsupport::Fixture;
using testsupport::PanelHarness;

TEST(CommentStarScale, TheFlightSizeFollowsTheZoom) {
    struct Case {
        float size, clampMin, expected;
    } cases[] = {
        {8, 8, 0.35f},    // zoomed in fully
        {45, 8, 3.01f},   // zoomed out to 45
        {26.5f, 8, 1.68f},
        {45, 5, 3.01f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(CommentStar::TweenScaleFor(c.size, c.clampMin, 45 - c.clampMin), c.expected, 1e-4f) << c.size;
}

class CommentStarTest : public ::testing::Test {
protected:
    void SetUp() override {
        h_.emplace(Fixture::Default);
        pool_ = VoWork::VoPool::Instance();
        ASSERT_TRUE(pool_->ItemsToPool.contains("CommentStar"));
    }
    PanelHarness& h() { return *h_; }
    engine::Camera* Cam() { return VoCamera::Instance()->MainCamera(); }
    // The ground point in the middle of the screen.
    engine::Vector3 Middle(float dx = 0) {
        const engine::Ray r = Cam()->ViewportPointToRay({0.5f, 0.5f, 0});
        const float t = -r.origin.y / r.direction.y;
        return r.GetPoint(t) + engine::Vector3{dx, 1, 0};
    }
    // A star handed out by its pool, as the spawning action drops it.
    CommentStar* Drop(engine::Vector3 at) {
        engine::GameObject* go = pool_->Create("CommentStar");
        if (!go) return nullptr;
        go->transform()->SetPosition(at);
        go->SetActive(true);
        auto* star = go->GetComponent<CommentStar>();
        star->SetBarID(1010);
        return star;
    }
    bool InPool(CommentStar* s) { return !s->gameObject()->activeSelf(); }
    int Layer(CommentStar* s) { return s->gameObject()->layer(); }
    int LayerOf(const char* name) { return engine::LayerTable::Of(h().world()).NameToLayer(name); }
    engine::Vector2 ScreenOf(CommentStar* s) {
        const engine::Vector3 p = Cam()->WorldToScreenPoint(s->transform()->position());
        return {p.x, p.y};
    }

    engine::LogCapture quiet_;
    std::optional<PanelHarness> h_;
    VoWork::VoPool* pool_ = nullptr;
};

TEST_F(CommentStarTest, ALoneStarFliesAfterFifteenSecondsAndOneTappedFliesAtOnce) {
    CommentStar* lone = Drop(Middle(-3));
    CommentStar* tapped = Drop(Middle(3));
    ASSERT_TRUE(lone && tapped);
    h().Frames(3);
    EXPECT_TRUE(lone->isWaiting);
    const secondgear::Finger finger(h().world());
    const engine::Vector2 at = ScreenOf(tapped);
    finger.Press(at);
    h().Frame();
    EXPECT_TRUE(tapped->isFlying);
    EXPECT_FALSE(VoCamera::Instance()->DragCamera()->enabled());  // the press does not pan the camera
    finger.Release(at);
    h().Frame();
    h().Frame();
    EXPECT_TRUE(VoCamera::Instance()->DragCamera()->enabled());
    EXPECT_TRUE(tapped->trailGo->activeSelf());
    EXPECT_EQ(Layer(tapped), LayerOf("CommentStarFX"));
    EXPECT_TRUE(h().Until([&] { return InPool(tapped); }, 1.5));
    EXPECT_FALSE(lone->isFlying);

    EXPECT_TRUE(h().Until([&] { return lone->isFlying; }, 12.5));
    EXPECT_TRUE(h().Until([&] { return InPool(lone); }, 1.5));
    // Back in the pool it has its first look again.
    EXPECT_FALSE(lone->trailGo->activeSelf());
    EXPECT_EQ(Layer(lone), LayerOf("CommentStar"));
    EXPECT_NEAR(lone->transform()->localScale().x, lone->originScale.x, 1e-5f);
}

TEST_F(CommentStarTest, AReusedStarWaitsItsFullTime) {
    CommentStar* star = Drop(Middle());
    ASSERT_TRUE(star);
    h().Frames(10);
    const secondgear::Finger finger(h().world());
    finger.Press(ScreenOf(star));
    h().Frame();
    finger.Release(ScreenOf(star));
    ASSERT_TRUE(h().Until([&] { return InPool(star); }, 1.5));
    // Handed out again, it waits fifteen seconds whatever it had waited before.
    CommentStar* again = Drop(Middle());
    ASSERT_EQ(again, star);
    h().Frames(14);
    EXPECT_TRUE(again->isWaiting);
    EXPECT_TRUE(h().Until([&] { return again->isFlying; }, 1.5));
}

TEST_F(CommentStarTest, AStarOffScreenAtItsTimeGoesBackWithoutFlying) {
    CommentStar* star = Drop(Middle() + engine::Vector3{400, 0, 0});
    ASSERT_TRUE(star);
    h().Frames(14.9);
    EXPECT_FALSE(InPool(star));
    EXPECT_TRUE(h().Until([&] { return InPool(star); }, 0.5));
    EXPECT_FALSE(star->isFlying);
    EXPECT_FALSE(star->trailGo->activeSelf());
}

TEST_F(CommentStarTest, APopupOpenedInFlightMovesTheStarBelowTheScreensUntilItCloses) {
    CommentStar* star = Drop(Middle());
    ASSERT_TRUE(star);
    h().Frames(0.5);
    star->OnSelected();
    ASSERT_TRUE(star->isFlying);
    EXPECT_EQ(Layer(star), LayerOf("CommentStarFX"));
    Veltrix::UI::UIManager::Show<StatisticsUI>();
    h().Frame();
    h().Frame();
    EXPECT_EQ(Layer(star), LayerOf("CommentStar"));
    ASSERT_TRUE(h().Until([&] { return h().Shown<StatisticsUI>() != nullptr; }, 0.5));
    EXPECT_EQ(CommentStar::ShowingViewCount(), 1);
    // One that takes off under the pop-up flies below the screens until the pop-up has closed.
    CommentStar* later = Drop(Middle(2));
    ASSERT_TRUE(later);
    h().Frame();
    later->OnSelected();
    EXPECT_EQ(Layer(later), LayerOf("CommentStar"));
    Veltrix::UI::UIManager::Hide<StatisticsUI>();
    ASSERT_TRUE(h().Until([&] { return CommentStar::ShowingViewCount() == 0; }, 1));
    h().Frame();
    ASSERT_TRUE(later->isFlying);
    EXPECT_EQ(Layer(later), LayerOf("CommentStarFX"));
}

TEST_F(CommentStarTest, ElevenStarsUnderOnePointAreTakenTenAtATime) {
    std::vector<CommentStar*> stars;
    const engine::Vector3 at = Middle();
    // One above another along the camera's line of sight, all under one screen point.
    const engine::Vector3 back = Cam()->transform()->forward() * -1.5f;
    for (int i = 0; i < 11; ++i) {
        CommentStar* s = Drop(at + back * static_cast<float>(i));
        ASSERT_TRUE(s);
        stars.push_back(s);
    }
    h().Frame();
    const secondgear::Finger finger(h().world());
    finger.Press(ScreenOf(stars[5]));
    h().Frame();
    int flying = 0;
    for (CommentStar* s : stars) flying += s->isFlying;
    EXPECT_EQ(flying, 10);
    finger.Release(ScreenOf(stars[5]));
    h().Frame();
}

}  // namespace
