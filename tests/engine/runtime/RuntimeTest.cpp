/*
 * Checks that several runs can live in one process without touching each other. Bind makes a run
 * the current one until the returned guard goes away, and calls without a run of their own, such
 * as GameObject::Create or Log::Warning, go to that current run. Step acts on its own run whatever
 * is bound and leaves the outer binding as it was.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "engine/runtime/Runtime.h"

namespace {

using engine::GameObject;
using engine::NotBound;
using engine::Runtime;

// Counts its updates and notes whether a global lookup during Update lands in the world that holds
// "Marker".
class Counter : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "Test.Counter";
    int updates = 0;
    std::string sawWorld;

protected:
    void Update() override {
        ++updates;
        // Code without a reference to its run reaches the one being stepped.
        sawWorld = engine::Find("Marker") ? "own" : "other";
    }
};

TEST(Runtime, NothingIsBoundByBeingMade) {
    Runtime first;
    Runtime second;
    EXPECT_EQ(engine::RunContext::Bound(), nullptr);
    EXPECT_THROW(GameObject::Create("Orphan"), NotBound);
    EXPECT_THROW(engine::Time::deltaTime(), NotBound);
    auto bound = first.Bind();
    // One binding at a time: a second Bind throws while the guard lives, even for the run that is
    // already bound, and the first binding stays in force.
    EXPECT_THROW((void)second.Bind(), std::logic_error);
    EXPECT_THROW((void)first.Bind(), std::logic_error);
    EXPECT_EQ(&engine::BoundWorld(), &first.world());
}

TEST(Runtime, RunsDestroyedInAnyOrderLeaveNothingDangling) {
    auto first = std::make_unique<Runtime>();
    auto second = std::make_unique<Runtime>();
    {
        auto bound = second->Bind();
        // Destroying a run that is not the bound one must leave the current binding alone.
        first.reset();
        EXPECT_EQ(&engine::BoundWorld(), &second->world());
        GameObject::Create("Lives");
    }
    second.reset();
    EXPECT_EQ(engine::RunContext::Bound(), nullptr);
    EXPECT_THROW(GameObject::Create("Orphan"), NotBound);

    // A binding that outlives its run points at nothing.
    auto third = std::make_unique<Runtime>();
    // The guard sits on the heap so that it can be released after its run is gone, the reverse of
    // the usual scope order.
    auto binding = std::make_unique<engine::RunContext::Binding>(third->Bind());
    third.reset();
    EXPECT_EQ(engine::RunContext::Bound(), nullptr);
    binding.reset();
    EXPECT_EQ(engine::RunContext::Bound(), nullptr);
}

TEST(Runtime, ATweenMovesInTheRunItWasMadeIn) {
    Runtime first;
    Runtime second;
    float v = 0;
    {
        auto bound = first.Bind();
        // The tween is tied to the run bound at this moment. With linear easing, half of its one
        // second moves the value from 0 to 0.5, while stepping the other run moves nothing.
        engine::TweenFloat([&] { return v; }, [&](float x) { v = x; }, 1.0f, 1.0f).SetEase(engine::Ease::Linear);
    }
    second.Step(0.25);
    EXPECT_EQ(v, 0.0f);
    first.Step(0.5);
    EXPECT_FLOAT_EQ(v, 0.5f);
}

TEST(Runtime, AFrameActsOnItsOwnRunWhateverIsBound) {
    Runtime first;
    Runtime second;
    Counter* counter = nullptr;
    GameObject* object = nullptr;
    {
        auto bound = second.Bind();
        object = GameObject::Create("Host");
        GameObject::Create("Marker");
        counter = object->AddComponent<Counter>();
    }
    auto bound = first.Bind();
    // The first run stays bound during these steps. Only the second world has a "Marker", so "own"
    // shows that Step switched the lookup over for the frame.
    second.Step(0.1);
    second.Step(0.1);
    EXPECT_EQ(counter->updates, 2);
    EXPECT_EQ(counter->sawWorld, "own");
    EXPECT_EQ(&engine::BoundWorld(), &first.world());

    // An object acts on its own world, also while another run is bound.
    object->SetActive(false);
    second.Step(0.1);
    EXPECT_EQ(counter->updates, 2);
    engine::Destroy(object);
    second.Step(0.1);
    EXPECT_EQ(second.world().Find("Host"), nullptr);
    EXPECT_EQ(first.world().objectCount(), 0u);
}

TEST(Runtime, PartsBelongToTheirRun) {
    Runtime first;
    Runtime second;
    first.random().Seed(7);
    second.random().Seed(7);
    first.wallClock().Set(100);
    second.wallClock().Set(200);
    first.paths().SetResourceRoot("a");
    int a = 0, b = 0;
    {
        auto bound = first.Bind();
        // Both generators start from seed 7 and each gives its first number, so the two must
        // match. With one generator between them, the second draw would continue the sequence and
        // almost surely differ.
        a = engine::Random::Shared().IntInclusive(0, 1000000);
        EXPECT_EQ(engine::WallClock::Shared().Now(), 100);
        EXPECT_EQ(engine::Paths::Shared().ResourceRoot(), "a");
    }
    {
        auto bound = second.Bind();
        b = engine::Random::Shared().IntInclusive(0, 1000000);
        EXPECT_EQ(engine::WallClock::Shared().Now(), 200);
        // Setting the first run's root left this one at its default.
        EXPECT_EQ(engine::Paths::Shared().ResourceRoot(), "resources");
    }
    EXPECT_EQ(a, b);
}

TEST(Runtime, LogEntriesGoToTheBoundRunsSink) {
    Runtime run;
    std::vector<std::string> seen;
    run.log().SetOutput([&](const engine::LogEntry& e) { seen.push_back(e.message); });
    engine::LogCapture outside;  // the process's sink
    {
        auto bound = run.Bind();
        engine::Log::Warning("inside");
    }
    engine::Log::Warning("outside");
    // Comparing the whole list also shows that the message logged after the binding ended did not
    // reach the run's sink.
    EXPECT_EQ(seen, std::vector<std::string>{"inside"});
    EXPECT_EQ(outside.Count("outside"), 1u);
    EXPECT_EQ(outside.Count("inside"), 0u);
}

}  // namespace
