/*
 * The first half checks a component singleton: Instance uses a component found in the scenes, or
 * makes an object for one if there is none, and caches it until it is destroyed. A second
 * component is refused once an instance is cached. The second half checks the game loop object,
 * itself such a singleton, whose delegate chains are run by the frame, focus, pause and quit
 * hooks. Results are read from the log and from a shared trace string.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "core/GameLoop.h"
#include "core/VoSingletonMono.h"
#include "tests/support/TestGame.h"
#include "engine/util/Log.h"

namespace {

class Probe : public VoWork::VoSingletonMono<Probe> {
public:
    static constexpr std::string_view kTypeName = "VoWork.Probe";
    int inits = 0;

protected:
    void Init() override { ++inits; }
};

TEST(VoSingletonMono, MakesOneSurvivingObjectWhenNoneIsInTheScene) {
    testsupport::TestGame player;
    engine::LogCapture log;
    Probe* p = Probe::Instance();
    ASSERT_TRUE(p);
    EXPECT_EQ(p->gameObject()->name(), "(singleton) VoWork.Probe");
    EXPECT_EQ(p->gameObject()->scene(), player.world().SurvivorsScene());
    EXPECT_EQ(p->inits, 1);
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_EQ(log.Entries()[0].level, engine::LogLevel::Info);
    EXPECT_EQ(log.Entries()[0].message,
              "[Singleton] An instance of VoWork.Probe is needed in the scene, so '(singleton) VoWork.Probe "
              "(GameObject)' was created.");

    EXPECT_EQ(Probe::Instance(), p);
    // The second read comes from the cache: same object, no further log entry and no second Init
    // message to expect.
    EXPECT_EQ(log.Entries().size(), 1u);
    EXPECT_EQ(engine::CountComponents<Probe>(), 1u);
}

TEST(VoSingletonMono, UsesThePlacedOneAndFindsAgainAfterItIsDestroyed) {
    testsupport::TestGame player;
    engine::GameObject* placed = engine::GameObject::Create("Placed");
    // Adding the component directly is allowed here because no instance has been cached yet.
    Probe* first = placed->AddComponent<Probe>();
    engine::LogCapture log;
    EXPECT_EQ(Probe::Instance(), first);
    EXPECT_TRUE(log.Contains("[Singleton] Using instance already created: Placed"));
    // A placed instance stays in its own scene; only an object made by Instance goes to the
    // survivors' scene.
    EXPECT_NE(placed->scene(), player.world().SurvivorsScene());

    engine::Destroy(placed);
    // The step completes the destroy, so the cached instance is dead and the next read has to
    // search again and then make a new object.
    player.Step(0.1);
    log.Clear();
    Probe* fresh = Probe::Instance();
    ASSERT_TRUE(fresh);
    EXPECT_NE(fresh->gameObject()->name(), "Placed");
    EXPECT_TRUE(log.Contains("is needed in the scene"));
}

TEST(VoSingletonMono, TwoInTheScenesLogAnErrorAndTheFirstActiveIsUsed) {
    // Every copy counts, also one on an inactive object; the instance is the first active one.
    struct Case {
        bool aActive, bActive;
        char expected;  // 'a', 'b' or '-' for none
    };
    for (const Case c : {Case{true, true, 'a'}, Case{true, false, 'a'}, Case{false, true, 'b'},
                         Case{false, false, '-'}}) {
        SCOPED_TRACE(std::string(c.aActive ? "active" : "inactive") + " and " + (c.bActive ? "active" : "inactive"));
        // A new game for each case, since an instance cached by the case before would be returned
        // without a search.
        testsupport::TestGame player;
        engine::GameObject* a = engine::GameObject::Create("A");
        engine::GameObject* b = engine::GameObject::Create("B");
        Probe* pa = a->AddComponent<Probe>();
        Probe* pb = b->AddComponent<Probe>();  // nothing is cached yet
        a->SetActive(c.aActive);
        b->SetActive(c.bActive);
        engine::LogCapture log;
        // With both copies inactive the answer is null: an existing inactive copy keeps a new
        // object from being made, yet is not used itself.
        EXPECT_EQ(Probe::Instance(), c.expected == 'a' ? pa : c.expected == 'b' ? pb : nullptr);
        EXPECT_EQ(log.Count(engine::LogLevel::Error,
                            "[Singleton] Something went really wrong  - there should never be more than 1 singleton! "
                            "Reopening the scene might fix it."),
                  1u);
        // Passing true counts inactive objects too. Both copies must still be there, as the error
        // removes neither.
        EXPECT_EQ(engine::CountComponents<Probe>(true), 2u);
    }
}

TEST(VoSingletonMono, ASecondComponentIsRefusedWhileTheFirstLives) {
    testsupport::TestGame player;
    Probe* p = Probe::Instance();
    try {
        // The constructor throws and the exception passes through AddComponent to the caller,
        // unlike in the copy case below, where it is caught and logged.
        engine::GameObject::Create("Other")->AddComponent<Probe>();
        FAIL() << "a second instance was made";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "VoWork.Probe的单例实体已经存在了");
    }
    EXPECT_EQ(Probe::Instance(), p);
    EXPECT_EQ(engine::CountComponents<Probe>(), 1u);
}

TEST(VoSingletonMono, ACopyMadeWhileTheInstanceLivesDropsTheSecondComponentAndGoesOn) {
    testsupport::TestGame player;
    Probe* p = Probe::Instance();
    engine::LogCapture log;
    // Copying the singleton's own object: the constructor refuses the copy's
    // component; the copy is still made and the refusal is logged.
    engine::GameObject* copy = nullptr;
    EXPECT_NO_THROW(copy = engine::Instantiate(p->gameObject()));
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->name(), "(singleton) VoWork.Probe(Clone)");
    // Only the component is missing from the copy; the object itself exists and has its name.
    EXPECT_EQ(copy->GetComponent<Probe>(), nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "VoWork.Probe的单例实体已经存在了"), 1u);
    EXPECT_EQ(Probe::Instance(), p);
    EXPECT_EQ(engine::CountComponents<Probe>(), 1u);
}

// ---- the loop object ----

struct Hearer {
    engine::Lifetime life;
    std::string name;
    std::string* trace;
    std::weak_ptr<const void> LifeToken() const { return life.Weak(); }
    void Tick() { *trace += name; }
};

class Loop : public ::testing::Test {
protected:
    testsupport::TestGame player;
    Veltrix::GameLoop* loop = Veltrix::GameLoop::Instance();
    std::string trace;
    Hearer a{{}, "a", &trace}, b{{}, "b", &trace}, c{{}, "c", &trace};
    // Delegates bound to the same listener and method compare equal, so a newly built Of(b) is
    // enough to remove an earlier one.
    static engine::Delegate<> Of(Hearer& h) { return engine::Delegate<>::Bind(&h, &Hearer::Tick); }
    // Runs one frame of 1/60 s and returns what was traced in it. That is shorter than a fixed
    // step of 0.02 s, so the first frame of a game has no fixed step.
    std::string Frame() {
        trace.clear();
        player.Step(1.0 / 60);
        return trace;
    }
};

TEST_F(Loop, ChainsRelayTheirHooksInOrder) {
    EXPECT_EQ(Frame(), "");  // no registrant: nothing happens
    loop->updateAct.Add(engine::Delegate<>::Make([&] { trace += "u"; }, this, 1));
    loop->lateUpdateAct.Add(engine::Delegate<>::Make([&] { trace += "l"; }, this, 2));
    loop->fixedUpdateAct.Add(engine::Delegate<>::Make([&] { trace += "f"; }, this, 3));
    loop->appFocus.Add(engine::Delegate<bool>::Make([&](bool f) { trace += f ? "F" : "f"; }, this, 4));
    loop->appPause.Add(engine::Delegate<bool>::Make([&](bool p) { trace += p ? "P" : "p"; }, this, 5));
    loop->appExit.Add(engine::Delegate<>::Make([&] { trace += "x"; }, this, 6));
    trace.clear();
    // 1/60 + 0.05 is about 0.0667 s, which holds three steps of 0.02 s and leaves a rest. The
    // fixed steps come first, then update, then late update.
    player.Step(0.05);  // with the first frame's 1/60 s: three fixed steps of 0.02 s
    EXPECT_EQ(trace, "ffful");
    trace.clear();
    // Focus, pause and quit reach their chains at once, without a frame. The lower-case f now
    // stands for lost focus, since the trace was cleared.
    player.SetFocus(false);
    player.SetPause(true);
    player.Quit();
    EXPECT_EQ(trace, "fPx");
}

TEST_F(Loop, ARunUsesTheChainAsItStoodAndDuplicatesRunTwice) {
    loop->updateAct.Add(engine::Delegate<>::Make(
        [&] {
            trace += "r";
            // Changes the chain from inside its own run. The run goes on with the entries it
            // started with, so b is still called and c is not.
            loop->updateAct.Remove(Of(b));
            loop->updateAct.Add(Of(c));
        },
        this, 1));
    loop->updateAct.Add(Of(a));
    loop->updateAct.Add(Of(b));
    loop->updateAct.Add(Of(a));
    EXPECT_EQ(Frame(), "raba");
    // The chain is now r, a, a, c. Removing b again finds nothing and does no harm, and the c
    // added in this run waits for the next one.
    EXPECT_EQ(Frame(), "raac");  // b gone, c added once more during this run
}

TEST_F(Loop, AThrowingEntryEndsItsChainForThatFrameOnly) {
    bool fail = true;
    loop->updateAct.Add(Of(a));
    loop->updateAct.Add(engine::Delegate<>::Make(
        [&] {
            if (fail) throw std::runtime_error("tick failed");
        },
        this, 1));
    loop->updateAct.Add(Of(b));
    loop->lateUpdateAct.Add(Of(c));
    engine::LogCapture log;
    // The exception stops b but not the late update chain, so c still runs in the same frame.
    EXPECT_EQ(Frame(), "ac");
    EXPECT_TRUE(log.Contains("tick failed"));
    fail = false;
    // The throwing entry was not dropped from the chain; it runs again and b after it gets its
    // turn.
    EXPECT_EQ(Frame(), "abc");
}

TEST_F(Loop, EntriesOfADeadOwnerNeverRun) {
    loop->updateAct.Add(Of(a));
    loop->updateAct.Add(Of(b));
    a.life.End();
    EXPECT_EQ(Frame(), "b");
    // The dead entry is also taken out of the chain, not just skipped.
    EXPECT_EQ(loop->updateAct.Size(), 1u);
}

TEST_F(Loop, TheLoopObjectSurvivesSceneLoads) {
    EXPECT_EQ(loop->gameObject()->name(), "(singleton) Veltrix.GameLoop");
    // No scene is loaded here; belonging to the survivors' scene stands for surviving a load.
    EXPECT_EQ(loop->gameObject()->scene(), player.world().SurvivorsScene());
}

}  // namespace
