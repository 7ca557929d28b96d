// The world mutated from inside hooks and callbacks: destroys, activity changes,
// additions, copies and moves made while a pass, a batch or a destroy runs.
#include <gtest/gtest.h>

#include "tests/support/Trace.h"

#include <functional>
#include <string>

#include "engine/loop/Delay.h"
#include "tests/support/TestRuntime.h"
#include "engine/loop/Routine.h"
#include "engine/object/World.h"
#include "engine/scene/SceneManager.h"

namespace {

using engine::Component;
using engine::GameObject;
using engine::Ref;
using testsupport::Joined;
using testsupport::Trace;

// Records "<object>:<hook>" and runs the script attached to that hook, if any.
class Script : public Component {
public:
    static constexpr std::string_view kTypeName = "Test.Script";
    std::function<void(Script&)> onAwake, onEnable, onStart, onUpdate, onLate, onDisable, onDestroy;
    int destroys = 0;

protected:
    void Run(const char* hook, const std::function<void(Script&)>& fn) {
        Trace().push_back(name() + ":" + hook);
        if (fn) {
            auto copy = fn;  // the script may replace itself
            copy(*this);
        }
    }
    void Awake() override { Run("Awake", onAwake); }
    void OnEnable() override { Run("OnEnable", onEnable); }
    void Start() override { Run("Start", onStart); }
    void Update() override { Run("Update", onUpdate); }
    void LateUpdate() override { Run("LateUpdate", onLate); }
    void OnDisable() override { Run("OnDisable", onDisable); }
    void OnDestroy() override {
        ++destroys;
        Run("OnDestroy", onDestroy);
    }
};

// Counts hooks per object so a test can require each woken component to end
// with exactly one destroy and as many disables as enables.
int Count(const std::string& entry) {
    int n = 0;
    for (auto& e : Trace()) n += e == entry ? 1 : 0;
    return n;
}

void ExpectBalanced(const std::string& name) {
    EXPECT_EQ(Count(name + ":Awake"), Count(name + ":OnDestroy")) << name << ": " << Joined();
    EXPECT_EQ(Count(name + ":OnEnable"), Count(name + ":OnDisable")) << name << ": " << Joined();
    EXPECT_LE(Count(name + ":OnDestroy"), 1) << name;
}

class Host : public Script {
public:
    static constexpr std::string_view kTypeName = "Test.RoutineHost";
    engine::Routine Tick() {
        for (;;) {
            co_await engine::NextFrame();
            Trace().push_back("tick");
        }
    }
};

// Also records its fixed steps.
class Fixed : public Script {
public:
    static constexpr std::string_view kTypeName = "Test.FixedScript";
    std::function<void(Fixed&)> onFixed;

protected:
    void FixedUpdate() override {
        Trace().push_back(name() + ":FixedUpdate");
        if (onFixed) onFixed(*this);
    }
};

class MutationTest : public ::testing::Test {
protected:
    void SetUp() override { Trace().clear(); }
    Script* Make(const std::string& name, GameObject* parent = nullptr) {
        return GameObject::Create(name, parent)->AddComponent<Script>();
    }
    testsupport::TestRuntime player;
    engine::World& world = player.world();
};

// Destroying self, parent, sibling or child, deferred or at once, from each hook:
// no crash (ASan), every woken component ends with one destroy and balanced
// enable/disable, and nothing runs on an object after its destroy.
TEST_F(MutationTest, DestroyFromEveryHookEndsEachComponentOnce) {
    enum Who { Self, Parent, Sibling, Child };
    enum Hk { Awake, Enable, Start, Update, Late, Disable, Destroy };
    for (int who = Self; who <= Child; ++who)
        for (int hk = Awake; hk <= Destroy; ++hk)
            for (bool now : {false, true}) {
                SCOPED_TRACE("who " + std::to_string(who) + " hook " + std::to_string(hk) + " now " +
                             std::to_string(now));
                Trace().clear();
                Script* parent = Make("P");
                Script* sib = Make("S", parent->gameObject());
                // The actor is made inactive so its script can be set before it wakes.
                GameObject* actorObj = GameObject::Create("A", parent->gameObject());
                actorObj->SetActive(false);
                Script* actor = actorObj->AddComponent<Script>();
                Script* child = Make("C", actorObj);
                GameObject* target = who == Self     ? actorObj
                                     : who == Parent ? parent->gameObject()
                                     : who == Sibling ? sib->gameObject()
                                                      : child->gameObject();
                Ref<GameObject> targetRef = target;
                Ref<GameObject> parentRef = parent->gameObject(), actorRef = actorObj;
                bool fired = false;
                auto act = [&, target](Script&) {
                    if (fired || !targetRef) return;
                    fired = true;
                    if (now) engine::DestroyImmediate(target);
                    else engine::Destroy(target);
                };
                switch (hk) {
                    case Awake: actor->onAwake = act; break;
                    case Enable: actor->onEnable = act; break;
                    case Start: actor->onStart = act; break;
                    case Update: actor->onUpdate = act; break;
                    case Late: actor->onLate = act; break;
                    case Disable: actor->onDisable = act; break;
                    case Destroy: actor->onDestroy = act; break;
                }
                actorObj->SetActive(true);
                player.Step(0.25);
                player.Step(0.25);
                // Disable fires on a deactivation, destroy on a deferred destroy.
                if (hk == Disable && actorRef) actorObj->SetActive(false);
                if (hk == Destroy && actorRef) engine::Destroy(actorObj);
                player.Step(0.25);
                EXPECT_TRUE(fired);
                EXPECT_FALSE(targetRef);
                // Whatever is left goes too; then every component must be balanced.
                if (parentRef) engine::DestroyImmediate(parentRef.Get());
                world.Teardown();
                for (const char* n : {"P", "S", "A", "C"}) ExpectBalanced(n);
                // Nothing after a component's own destroy.
                for (const char* n : {"P", "S", "A", "C"}) {
                    const std::string dead = std::string(n) + ":OnDestroy";
                    bool seen = false;
                    for (auto& e : Trace()) {
                        if (seen) {
                            EXPECT_NE(e.rfind(std::string(n) + ":", 0), 0u) << e << " after " << dead;
                        }
                        if (e == dead) seen = true;
                    }
                }
            }
}

// Objects made or moved into a subtree while it is being destroyed go with it:
// none is left alive after its parent's destroy, and none woke without ending.
TEST_F(MutationTest, ObjectsAddedToASubtreeBeingDestroyedGoWithIt) {
    auto tmpl = engine::World::CreateDetached("T");
    tmpl->AddComponent<Script>();
    for (int mode = 0; mode < 4; ++mode) {
        SCOPED_TRACE(mode);
        Trace().clear();
        Script* outsider = Make("X");
        Script* root = Make("R");
        Ref<GameObject> made;
        root->onDisable = [&, mode](Script& s) {
            GameObject* g = s.gameObject();
            switch (mode) {
                case 0: made = engine::Instantiate(tmpl.get(), g); break;
                case 1: made = GameObject::Create("N", g); made->AddComponent<Script>(); break;
                case 2: outsider->gameObject()->SetParent(g); break;  // refused
                case 3: s.gameObject()->AddComponent<Script>(); break;
            }
        };
        engine::DestroyImmediate(root->gameObject());
        EXPECT_FALSE(made) << Joined();
        EXPECT_EQ(outsider->gameObject()->parent(), nullptr);
        engine::DestroyImmediate(outsider->gameObject());
        for (const char* n : {"R", "T(Clone)", "N", "X"}) ExpectBalanced(n);
    }
}

// An object moved out of a subtree while the subtree is being destroyed must
// not survive as a zombie whose destroy hooks already ran.
TEST_F(MutationTest, NoObjectLeavesASubtreeBeingDestroyed) {
    Script* root = Make("R");
    Script* kid = Make("K", root->gameObject());
    Script* other = Make("O");
    kid->onDisable = [&](Script& s) { s.gameObject()->SetParent(other->gameObject()); };
    Ref<GameObject> kidRef = kid->gameObject();
    engine::Destroy(root->gameObject());
    player.Step(0.25);
    if (kidRef) {
        // Still alive: then it must not have been told it was destroyed.
        EXPECT_EQ(Count("K:OnDestroy"), 0) << Joined();
        EXPECT_EQ(engine::Find("K"), kidRef.Get());
    }
    engine::DestroyImmediate(other->gameObject());
    EXPECT_FALSE(kidRef);
    ExpectBalanced("K");
}

// Deactivating and reactivating self or parent inside the passes.
TEST_F(MutationTest, ActivityTogglesInsidePassesStayBalanced) {
    for (int hk = 0; hk < 4; ++hk) {
        SCOPED_TRACE(hk);
        Trace().clear();
        Script* parent = Make("P");
        Script* kid = Make("K", parent->gameObject());
        int fired = 0;
        auto flip = [&](Script& s) {
            if (fired++) return;
            GameObject* p = s.gameObject()->parent();
            p->SetActive(false);
            s.gameObject()->SetActive(false);
            p->SetActive(true);
            s.gameObject()->SetActive(true);
        };
        if (hk == 0) kid->onStart = flip;
        if (hk == 1) kid->onUpdate = flip;
        if (hk == 2) kid->onLate = flip;
        if (hk == 3) kid->onEnable = flip;
        if (hk == 3) {
            kid->gameObject()->SetActive(false);
            kid->gameObject()->SetActive(true);
        }
        player.Step(0.25);
        player.Step(0.25);
        EXPECT_EQ(fired > 0, true);
        EXPECT_TRUE(kid->isActiveAndEnabled());
        EXPECT_EQ(Count("K:Start"), 1);
        EXPECT_EQ(Count("K:Awake"), 1);
        engine::DestroyImmediate(parent->gameObject());
        ExpectBalanced("P");
        ExpectBalanced("K");
    }
}

// Routines and delayed calls whose host another callback destroys in the same
// frame; a Ref held across DestroyImmediate.
TEST_F(MutationTest, RoutinesAndDelaysOfAHostDestroyedMeanwhileNeverRun) {
    Host* host = GameObject::Create("H")->AddComponent<Host>();
    Script* killer = Make("K");
    engine::StartRoutine(host, host->Tick());
    engine::Delay(host, 0.0f, [] { Trace().push_back("delay"); });
    Ref<Host> ref = host;
    killer->onUpdate = [&](Script&) { engine::DestroyImmediate(ref.Get()); };
    Trace().clear();
    player.Step(0.25);
    EXPECT_FALSE(ref);
    EXPECT_EQ(Count("tick"), 0) << Joined();
    EXPECT_EQ(Count("delay"), 0) << Joined();
    // A routine that destroys its own host's object mid-body stops there.
    Host* h2 = GameObject::Create("H2")->AddComponent<Host>();
    killer->onUpdate = nullptr;
    struct Self {
        static engine::Routine Run(Host* h) {
            co_await engine::NextFrame();
            engine::DestroyImmediate(h->gameObject());
            co_await engine::NextFrame();
            Trace().push_back("after");
        }
    };
    engine::StartRoutine(h2, Self::Run(h2));
    player.Step(0.25);
    player.Step(0.25);
    EXPECT_EQ(Count("after"), 0);
}

// A scene load triggered from a component's Update: the loaded scene's objects
// end once, the surviving caller keeps updating, the new scene starts next frame.
TEST_F(MutationTest, SceneLoadFromUpdateKeepsSurvivorsAndEndsTheRest) {
    engine::RegisterComponent<Script>();
    engine::SceneManager::Register("MutA", "object \"Old\"\n  component Test.Script\n");
    engine::SceneManager::Register("MutB", "object \"New\"\n  component Test.Script\n");
    ASSERT_TRUE(engine::SceneManager::LoadScene("MutA"));
    Script* keeper = Make("Keep");
    engine::DontDestroyOnLoad(keeper->gameObject());
    Script* loser = Make("Lose");
    Ref<GameObject> old = engine::Find("Old");
    int loads = 0;
    keeper->onUpdate = [&](Script&) {
        if (loads++ == 0) engine::SceneManager::LoadScene("MutB");
    };
    // A dying object asks to survive from its own destroy hook.
    loser->onDestroy = [](Script& s) { engine::DontDestroyOnLoad(s.gameObject()); };
    player.Step(0.25);
    player.Step(0.25);
    player.Step(0.25);
    EXPECT_FALSE(old);
    EXPECT_EQ(engine::Find("Lose"), nullptr);
    EXPECT_NE(engine::Find("New"), nullptr);
    EXPECT_EQ(Count("New:Start"), 1);
    EXPECT_GE(Count("Keep:Update"), 3);
    ExpectBalanced("Old");
    ExpectBalanced("Lose");

    // A background load asked from Update, and a load asked from a destroy hook
    // while that load tears the scene down.
    Trace().clear();
    std::shared_ptr<engine::AsyncOperation> op;
    keeper->onUpdate = [&](Script&) {
        if (!op) op = engine::SceneManager::LoadSceneAsync("MutA");
    };
    Script* nested = engine::Find("New")->GetComponent<Script>();
    nested->onDestroy = [](Script&) { engine::SceneManager::LoadScene("MutB"); };
    player.Step(0.25);
    player.Step(0.25);
    player.Step(0.25);
    ASSERT_TRUE(op && op->isDone());
    EXPECT_NE(engine::Find("Old"), nullptr);
    EXPECT_NE(engine::Find("New"), nullptr);  // the nested load added its scene
    ExpectBalanced("Lose");
    world.Teardown();
    // Two objects named "New" ended here: the one that woke before and the
    // nested load's.
    ExpectBalanced("Old");
    EXPECT_EQ(Count("New:Awake"), 1) << Joined();
    EXPECT_EQ(Count("New:OnDisable"), 2) << Joined();
    EXPECT_EQ(Count("New:OnDestroy"), 2) << Joined();
}

// Copies, additions and moves made during an update pass: what is made there
// wakes inside the call and first starts and updates next frame; what is moved
// under an inactive object gets no later call in the pass.
TEST_F(MutationTest, CopiesAdditionsAndMovesDuringUpdate) {
    Script* a = Make("A");
    Script* b = Make("B");
    GameObject* shelf = GameObject::Create("Shelf");
    shelf->SetActive(false);
    player.Step(0.25);
    int n = 0;
    a->onUpdate = [&](Script& s) {
        if (n++) return;
        engine::Instantiate(s.gameObject());  // scripts are not copied: the copy only records
        s.gameObject()->AddComponent<Script>();
        b->gameObject()->SetParent(shelf);
    };
    Trace().clear();
    player.Step(0.25);
    EXPECT_EQ(Joined(), "A:Update A(Clone):Awake A(Clone):OnEnable A:Awake A:OnEnable B:OnDisable A:LateUpdate");
    Trace().clear();
    player.Step(0.25);
    EXPECT_EQ(Joined(), "A(Clone):Start A:Start A:Update A(Clone):Update A:Update A:LateUpdate A(Clone):LateUpdate A:LateUpdate");
}

// Destroying a component (not its object) while hooks run: the component's own
// destroy hook destroys its owner; a sibling destroys it from its own disable;
// a routine, a delayed call and an invoke made by a dying component never run.
TEST_F(MutationTest, ComponentDestroyMixedWithItsObjectAndLateScheduling) {
    for (int mode = 0; mode < 3; ++mode) {
        SCOPED_TRACE(mode);
        Trace().clear();
        GameObject* g = GameObject::Create("G");
        Ref<GameObject> gRef = g;
        Script* a = g->AddComponent<Script>();
        Host* b = g->AddComponent<Host>();
        Ref<Script> aRef = a;
        if (mode == 0) a->onDestroy = [](Script& s) { engine::DestroyImmediate(s.gameObject()); };
        if (mode == 1) b->onDisable = [&](Script&) { engine::DestroyImmediate(aRef.Get()); };
        if (mode == 2)
            b->onDisable = [](Script& s) {
                auto& h = static_cast<Host&>(s);
                engine::StartRoutine(&h, h.Tick());
                engine::Delay(&h, 0.0f, [] { Trace().push_back("delay"); });
            };
        player.Step(0.25);
        if (mode == 0) engine::DestroyImmediate(a);
        else engine::DestroyImmediate(g);
        player.Step(0.25);
        player.Step(0.25);
        EXPECT_FALSE(aRef);
        EXPECT_FALSE(gRef);
        EXPECT_EQ(Count("tick"), 0) << Joined();
        EXPECT_EQ(Count("delay"), 0) << Joined();
        EXPECT_EQ(Count("G:OnDestroy"), 2) << Joined();
        EXPECT_EQ(Count("G:OnDisable"), 2) << Joined();
    }
}

// A component switched off and on again after its turn in a pass is not called
// again in that pass (it moved to the end of its order's list).
TEST_F(MutationTest, ToggledAfterItsTurnGetsNoSecondCallInThePass) {
    Fixed* first = GameObject::Create("F")->AddComponent<Fixed>();
    Fixed* second = GameObject::Create("S")->AddComponent<Fixed>();
    player.Step(0.25);
    auto toggle = [first] {
        first->SetEnabled(false);
        first->SetEnabled(true);
    };
    second->onUpdate = [&](Script&) { toggle(); };
    second->onLate = [&](Script&) { toggle(); };
    second->onFixed = [&](Fixed&) { toggle(); };
    Trace().clear();
    player.Step(0.03);
    ASSERT_GE(Count("S:FixedUpdate"), 1);
    EXPECT_EQ(Count("F:FixedUpdate"), Count("S:FixedUpdate")) << Joined();
    EXPECT_EQ(Count("F:Update"), 1) << Joined();
    EXPECT_EQ(Count("F:LateUpdate"), 1) << Joined();
}

// Moved or made during an update pass under an object whose destroy is pending:
// they end with it at the frame's end, hooks included. A routine whose host's
// parent another routine deactivates in the same phase does not run.
TEST_F(MutationTest, JoiningAPendingDestroyAndRoutinesStoppedByAnotherRoutine) {
    auto tmpl = engine::World::CreateDetached("T");
    tmpl->AddComponent<Script>();
    Script* doomed = Make("D");
    Script* mover = Make("M");
    Script* pusher = Make("P");
    player.Step(0.25);
    Ref<GameObject> mRef = mover->gameObject(), copy;
    pusher->onUpdate = [&](Script& s) {
        s.onUpdate = nullptr;
        engine::Destroy(doomed->gameObject());
        mover->gameObject()->SetParent(doomed->gameObject());
        copy = engine::Instantiate(tmpl.get(), doomed->gameObject());
    };
    Trace().clear();
    player.Step(0.25);
    EXPECT_FALSE(mRef);
    EXPECT_FALSE(copy);
    for (const char* n : {"M", "T(Clone)"}) EXPECT_EQ(Count(std::string(n) + ":OnDestroy"), 1) << Joined();
    ExpectBalanced("T(Clone)");

    Host* first = Make("Top")->gameObject()->AddComponent<Host>();
    Host* second = GameObject::Create("Low", first->gameObject())->AddComponent<Host>();
    struct Off {
        static engine::Routine Run(GameObject* g) {
            co_await engine::NextFrame();
            g->SetActive(false);
            g->SetActive(true);
        }
    };
    engine::StartRoutine(first, Off::Run(first->gameObject()));
    engine::StartRoutine(second, second->Tick());
    Trace().clear();
    player.Step(0.25);
    player.Step(0.25);
    EXPECT_EQ(Count("tick"), 0) << Joined();
}

// A copy of an object made while that object is being destroyed is whole: the
// source's children and components are dying with it, not left out of the copy.
TEST_F(MutationTest, CopyOfAnObjectBeingDestroyedIsWhole) {
    for (bool fromDestroy : {false, true}) {
        SCOPED_TRACE(fromDestroy);
        Script* r = Make("R");
        r->gameObject()->AddComponent<Script>();
        Make("K", r->gameObject());
        Ref<GameObject> copy;
        auto clone = [&](Script& s) {
            if (!copy) copy = engine::Instantiate(s.gameObject());
        };
        (fromDestroy ? r->onDestroy : r->onDisable) = clone;
        engine::DestroyImmediate(r->gameObject());
        ASSERT_TRUE(copy);
        EXPECT_EQ(copy->childCount(), 1u);
        EXPECT_EQ(copy->GetComponents<Script>().size(), 2u);
        EXPECT_TRUE(copy->GetChild(0)->GetComponent<Script>()->awoken());
        engine::DestroyImmediate(copy.Get());
    }
}

}  // namespace
