/*
 * Runs the engine's object model against a live test runtime: the hierarchy, transforms, component
 * hooks, destruction, searches and copying. Probe components append a line to a shared trace from
 * each hook they override, and most hook tests compare that trace with an exact string. The usual
 * path is to build a small tree, clear the trace so that setup hooks drop out, change something or
 * step a frame, then read the trace, the refs or the captured log. Hooks can run inside SetActive,
 * AddComponent and Instantiate as well as inside a step, so where a test clears the trace decides
 * what it proves.
 */
#include <gtest/gtest.h>

#include "tests/support/Trace.h"

#include <cmath>
#include <functional>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

#include "tests/support/TestRuntime.h"
#include "engine/object/World.h"
#include "engine/util/Log.h"

namespace {

using engine::Component;
using engine::GameObject;
using engine::Quaternion;
using engine::Ref;
using engine::Vector3;

using testsupport::Joined;
using testsupport::Trace;

// Records every hook as "<object>.<tag>:<hook>".
class Probe : public Component {
public:
    // ToString and log contexts print this name, as in "Bad (Test.Probe)", so changing it breaks
    // the tests that compare those strings.
    static constexpr std::string_view kTypeName = "Test.Probe";
    std::string tag = "p";
    bool deactivateInAwake = false;
    bool throwInAwake = false;
    bool throwInUpdate = false;
    // Only tag is declared, so a copied probe keeps its tag but starts with the three flags false.
    static void Describe(engine::Schema& s) { s.Field("tag", &Probe::tag); }

protected:
    // The object's name is read when the hook runs, so a copy or a renamed object is traced under
    // its current name. Object "O" with the default tag gives "O.p:Awake".
    void Note(const char* hook) { Trace().push_back(name() + "." + tag + ":" + hook); }
    void Awake() override {
        // Noted before the throw, so the trace also shows a hook that went on to fail. Update
        // keeps the same order.
        Note("Awake");
        if (throwInAwake) throw std::runtime_error("awake failed");
        // This runs before the component's OnEnable, so the object goes inactive halfway through
        // its own activation.
        if (deactivateInAwake) gameObject()->SetActive(false);
    }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override {
        Note("Update");
        if (throwInUpdate) throw std::runtime_error("update failed");
    }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
};

// Order -5 puts it ahead of plain probes, even those that were added earlier.
class EarlyProbe : public Probe {
public:
    static constexpr std::string_view kTypeName = "Test.EarlyProbe";
    static constexpr int kExecutionOrder = -5;
};
class EarlyChild : public EarlyProbe {  // inherits the order
public:
    static constexpr std::string_view kTypeName = "Test.EarlyChild";
};
// The 7 hides the inherited -5, so this type runs after plain probes although it derives from an
// early one.
class LateProbe : public EarlyProbe {  // declares its own
public:
    static constexpr std::string_view kTypeName = "Test.LateProbe";
    static constexpr int kExecutionOrder = 7;
};

// Not a Component, so a query by this type can match only through a component that also derives
// from it.
struct IView {
    virtual ~IView() = default;
    virtual int Id() const = 0;
};
class View : public Component, public IView {
public:
    static constexpr std::string_view kTypeName = "Test.View";
    // Not declared in a schema, so tests set it by hand after AddComponent.
    int id = 0;
    int Id() const override { return id; }
};

// Holds references so copies can show how they remap.
class Linker : public Component {
public:
    static constexpr std::string_view kTypeName = "Test.Linker";
    // The tests point child and probe inside the copied tree, outside beyond it, and list at one
    // of each, so both remapped and untouched references are covered.
    Ref<GameObject> child;
    Ref<Probe> probe;
    Ref<GameObject> outside;
    std::vector<Ref<GameObject>> list;
    int number = 0;
    // Left out of Describe, so a copy shows the default 0 here whatever the source holds.
    int unserialized = 0;
    static void Describe(engine::Schema& s) {
        s.Field("child", &Linker::child).Field("probe", &Linker::probe).Field("outside", &Linker::outside);
        s.Field("list", &Linker::list).Field("number", &Linker::number);
    }
};

// Order -100 makes its Update run before those of default-order components, so the target is
// already inactive when its own turn in the same pass comes.
struct Switcher : Component {
    static constexpr std::string_view kTypeName = "Test.Switcher";
    static constexpr int kExecutionOrder = -100;
    // A plain pointer that does nothing while null. The tests let one frame pass before setting
    // it, so the target has started by then.
    GameObject* target = nullptr;
    void Update() override {
        if (target) target->SetActive(false);
    }
};
// Destroys its own object while its Update is still on the stack, then writes to a member.
struct SelfDestruct : Component {
    static constexpr std::string_view kTypeName = "Test.SelfDestruct";
    int after = 0;
    void Update() override {
        engine::DestroyImmediate(gameObject());
        after = 1;  // the memory is still ours until the frame unwinds
    }
};

// Overrides that call their base, as a subtype extending a behaviour does.
struct CallsBase : Component {
    static constexpr std::string_view kTypeName = "Test.CallsBase";
    // Each counter rises before the base call, so a count that matches the number of frames shows
    // that reaching the base hook did not end the calls.
    int updates = 0, lates = 0, fixed = 0;

protected:
    void Update() override {
        ++updates;
        Component::Update();
    }
    void LateUpdate() override {
        ++lates;
        Component::LateUpdate();
    }
    void FixedUpdate() override {
        ++fixed;
        Component::FixedUpdate();
    }
};

// A type whose copies may be refused, as a singleton refuses a second instance.
struct OnlyOne : Component {
    static constexpr std::string_view kTypeName = "Test.OnlyOne";
    // Shared by all instances and by later tests, so whoever sets it must clear it again.
    inline static bool refuse = false;
    OnlyOne() {
        // Throwing from the constructor means that no instance ever exists, which is how
        // AddComponent or a copy meets the refusal.
        if (refuse) throw std::runtime_error("one lives already");
    }
};

// The test framework builds a new fixture for each test, so every test starts with its own runtime
// and world. Free functions such as Find and Destroy act on that same world.
class ObjectTest : public ::testing::Test {
protected:
    void SetUp() override { Trace().clear(); }
    // Must stay above world, since members initialise in declaration order and the reference is
    // taken from player.
    testsupport::TestRuntime player;
    engine::World& world = player.world();
};

TEST_F(ObjectTest, HierarchyActivityAndSiblingOrder) {
    GameObject* a = GameObject::Create("A");
    GameObject* b = GameObject::Create("B", a);
    GameObject* c = GameObject::Create("C", a);
    GameObject* d = GameObject::Create("D", b);
    EXPECT_EQ(a->childCount(), 2u);
    EXPECT_EQ(b->GetSiblingIndex(), 0);
    // The children of A go from [B, C] to [C, B], so C takes index 0 and B index 1.
    b->SetAsLastSibling();
    EXPECT_EQ(a->GetChild(0), c);
    EXPECT_EQ(b->GetSiblingIndex(), 1);

    // An object's own flag and its effective state are separate: D stays active in itself but is
    // off in the hierarchy because an ancestor is off.
    a->SetActive(false);
    EXPECT_TRUE(d->activeSelf());
    EXPECT_FALSE(d->activeInHierarchy());
    // B's own flag is cleared while A already hides it. It must survive A's return, so D stays off
    // until it leaves B for C, whose ancestors are all active.
    b->SetActive(false);
    a->SetActive(true);
    EXPECT_FALSE(d->activeInHierarchy());
    d->SetParent(c);
    EXPECT_TRUE(d->activeInHierarchy());
    EXPECT_EQ(d->parent(), c);

    // A cycle is refused and changes nothing.
    engine::LogCapture log;
    // D sits under C, which sits under A, so placing A under D would close a loop.
    a->SetParent(d);
    EXPECT_EQ(a->parent(), nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
    EXPECT_EQ(a->ToString(), "A (GameObject)");
}

TEST_F(ObjectTest, TransformsKeepWorldOrLocalPlacement) {
    GameObject* parent = GameObject::Create("P");
    parent->transform()->SetPosition({10, 0, 0});
    parent->transform()->SetEulerAngles({0, 90, 0});
    parent->transform()->SetLocalScale({2, 2, 2});
    GameObject* child = GameObject::Create("C");
    child->transform()->SetPosition({10, 0, 2});

    // True keeps the world placement, so the local values are worked out again. The parent's scale
    // of 2 turns the child's world scale of 1 into a local 0.5.
    child->SetParent(parent, true);
    const Vector3 p = child->transform()->position();
    EXPECT_NEAR(p.x, 10, 1e-4);
    EXPECT_NEAR(p.z, 2, 1e-4);
    const Vector3 lp = child->transform()->localPosition();
    EXPECT_NEAR(lp.x, -1, 1e-4);  // (0,0,2) rotated back by -90 about y, halved
    EXPECT_NEAR(child->transform()->localScale().x, 0.5f, 1e-5);

    GameObject* other = GameObject::Create("O");
    other->transform()->SetLocalPosition({1, 2, 3});
    // False keeps the local numbers as they are, so the object moves in world space instead.
    other->SetParent(parent, false);
    EXPECT_EQ(other->transform()->localPosition(), Vector3(1, 2, 3));

    // Forward of a 90° yaw is +x; Euler reads in [0, 360).
    EXPECT_NEAR(parent->transform()->forward().x, 1, 1e-5);
    parent->transform()->SetEulerAngles({0, -90, 0});
    EXPECT_NEAR(parent->transform()->eulerAngles().y, 270, 1e-3);
    EXPECT_NEAR(parent->transform()->eulerAngles().x, 0, 1e-3);

    GameObject* eye = GameObject::Create("Eye");
    // From the origin, the target lies straight along -z, half a turn from the default forward +z,
    // hence a yaw of 180.
    eye->transform()->LookAt(Vector3(0, 0, -5));
    EXPECT_NEAR(eye->transform()->eulerAngles().y, 180, 1e-3);
    eye->transform()->SetPosition({1, 0, 0});
    // A turn that takes +z to +x takes +x to -z, so (1, 0, 0) ends at (0, 0, -1).
    eye->transform()->RotateAround(Vector3::zero(), Vector3::up(), 90);
    EXPECT_NEAR(eye->transform()->position().z, -1, 1e-5);
}

TEST_F(ObjectTest, RectTransformLayout) {
    GameObject* canvas = GameObject::CreateUI("Canvas");
    canvas->rectTransform()->SetSizeDelta({800, 600});
    GameObject* bar = GameObject::CreateUI("Bar", canvas);
    auto* r = bar->rectTransform();
    // The anchors span the full width and lie on the bottom edge. Width is therefore 800 - 20 =
    // 780, while height comes from the size delta alone, 0 + 50.
    r->SetAnchorMin({0, 0});
    r->SetAnchorMax({1, 0});
    r->SetPivot({0.5f, 0});
    r->SetSizeDelta({-20, 50});
    r->SetAnchoredPosition({0, 10});
    EXPECT_EQ(r->rect().width, 780);
    EXPECT_EQ(r->rect().height, 50);
    // Anchored position minus size delta times pivot: x is 0 - (-20 * 0.5) = 10 and y is 10 - 50 *
    // 0 = 10.
    EXPECT_EQ(r->offsetMin(), engine::Vector2(10, 10));
    EXPECT_EQ(r->localPosition(), Vector3(0, -290, 0));  // bottom edge of the canvas + 10
    // Moving the lower corner leaves the upper one in place. Its offset is (10 - 20, 10 + 50) =
    // (-10, 60), so the new size delta is (-30, 60) and the width 800 - 30 = 770.
    r->SetOffsetMin({20, 0});
    EXPECT_EQ(r->rect().width, 770);
    EXPECT_EQ(r->offsetMin(), engine::Vector2(20, 0));
    EXPECT_EQ(r->rect().height, 60);  // the bottom edge moved down by 10
    // The rect is measured from the pivot at the middle of the bottom edge, so it runs from -385
    // to 385 across and from 0 to 60 up.
    EXPECT_EQ(r->rect().center(), engine::Vector2(0, 30));
}

TEST_F(ObjectTest, ComponentQueriesByTypeInterfaceAndPlace) {
    GameObject* root = GameObject::Create("Root");
    GameObject* hidden = GameObject::Create("Hidden", root);
    hidden->SetActive(false);
    auto* v1 = root->AddComponent<View>();
    v1->id = 1;
    auto* v2 = root->AddComponent<View>();
    v2->id = 2;
    auto* v3 = hidden->AddComponent<View>();
    v3->id = 3;

    // With several matches the one added first is returned.
    EXPECT_EQ(root->GetComponent<IView>()->Id(), 1);
    std::vector<int> ids;
    for (auto* v : root->GetComponents<IView>()) ids.push_back(v->Id());
    EXPECT_EQ(ids, (std::vector<int>{1, 2}));
    // Inactive children are skipped unless asked for, and the search includes the object it is
    // called on.
    EXPECT_EQ(root->GetComponentsInChildren<View>().size(), 2u);
    EXPECT_EQ(root->GetComponentsInChildren<View>(true).size(), 3u);
    // The upward search starts at the object itself, so it finds v3 before the views on the root.
    EXPECT_EQ(hidden->GetComponentInParent<View>(true), v3);
    EXPECT_EQ(v3->ToString(), "Hidden (Test.View)");
    EXPECT_NE(root->transform(), nullptr);
    EXPECT_EQ(root->GetComponent<engine::Transform>(), root->transform());
}

TEST_F(ObjectTest, BatchRunsAwakeEnableByOrderThenHierarchyAndStartsNextPass) {
    GameObject* root = GameObject::Create("R");
    // While the tree is inactive, components can be added and tagged before any hook runs, and in
    // an order unlike the expected one.
    root->SetActive(false);
    GameObject* kid = GameObject::Create("K", root);
    kid->AddComponent<Probe>()->tag = "a";
    kid->AddComponent<LateProbe>()->tag = "late";
    root->AddComponent<Probe>()->tag = "b";
    root->AddComponent<EarlyChild>()->tag = "early";
    EXPECT_TRUE(Trace().empty());  // inactive: nothing runs

    // One batch is sorted by execution order and then by hierarchy: early (-5), b and a (both 0,
    // parent first), late (7). Each component gets Awake and OnEnable together before the next one
    // wakes.
    root->SetActive(true);
    EXPECT_EQ(Joined(),
              "R.early:Awake R.early:OnEnable R.b:Awake R.b:OnEnable K.a:Awake K.a:OnEnable "
              "K.late:Awake K.late:OnEnable");
    Trace().clear();
    // Within the frame the phases do not interleave: all Starts finish before the first Update,
    // and all Updates before the first LateUpdate.
    player.Step(0.25);
    EXPECT_EQ(Joined(),
              "R.early:Start R.b:Start K.a:Start K.late:Start "
              "R.early:Update R.b:Update K.a:Update K.late:Update "
              "R.early:LateUpdate R.b:LateUpdate K.a:LateUpdate K.late:LateUpdate");
}

TEST_F(ObjectTest, AddComponentOnActiveObjectWakesInsideTheCall) {
    GameObject* o = GameObject::Create("O");
    player.Step(0.25);
    // Both hooks have run by the time the pointer comes back, so a tag or flag set afterwards is
    // too late for Awake. Tests that need one set earlier add the component to an inactive object.
    auto* p = o->AddComponent<Probe>();
    EXPECT_EQ(Joined(), "O.p:Awake O.p:OnEnable");
    EXPECT_TRUE(p->isActiveAndEnabled());
    EXPECT_FALSE(p->started());
    Trace().clear();
    player.Step(0.25);
    EXPECT_EQ(Joined(), "O.p:Start O.p:Update O.p:LateUpdate");
}

TEST_F(ObjectTest, DisabledComponentWakesButDoesNotEnable) {
    GameObject* o = GameObject::Create("O");
    o->SetActive(false);
    o->AddComponent<Probe>()->SetEnabled(false);
    // Awake depends on the object being active and not on the component being enabled, so a
    // disabled probe wakes but gets no OnEnable, Start or Update.
    o->SetActive(true);
    EXPECT_EQ(Joined(), "O.p:Awake");
    Trace().clear();
    player.Step(0.25);
    EXPECT_TRUE(Trace().empty());
    // OnEnable follows at once, without a second Awake, and the first Start waits for the step.
    o->GetComponent<Probe>()->SetEnabled(true);
    player.Step(0.25);
    EXPECT_EQ(Joined(), "O.p:OnEnable O.p:Start O.p:Update O.p:LateUpdate");
}

TEST_F(ObjectTest, DeactivatingInAwakeEndsTheBatchForThatObject) {
    GameObject* o = GameObject::Create("O");
    o->SetActive(false);
    o->AddComponent<Probe>()->deactivateInAwake = true;
    o->AddComponent<Probe>()->tag = "second";
    // The first probe switches the object off in its Awake, so its own OnEnable and the whole
    // second probe are skipped.
    o->SetActive(true);
    EXPECT_EQ(Joined(), "O.p:Awake");
    EXPECT_FALSE(o->activeSelf());
    Trace().clear();
    o->GetComponent<Probe>()->deactivateInAwake = false;
    // The first probe has already had its one Awake and goes straight to OnEnable, while the
    // second wakes for the first time.
    o->SetActive(true);
    EXPECT_EQ(Joined(), "O.p:OnEnable O.second:Awake O.second:OnEnable");
}

TEST_F(ObjectTest, AnOverrideCallingItsBaseHookKeepsGettingIt) {
    auto* c = GameObject::Create("C")->AddComponent<CallsBase>();
    for (int i = 0; i < 3; ++i) player.Step(0.25);
    EXPECT_EQ(c->updates, 3);
    EXPECT_EQ(c->lates, 3);
    // The fixed pass may run more than once per frame, so only a lower bound is checked.
    EXPECT_GE(c->fixed, 3);
}

TEST_F(ObjectTest, DeactivatedDuringUpdatePassGetsNoLaterCall) {
    GameObject* a = GameObject::Create("A");
    GameObject* b = GameObject::Create("B");
    b->AddComponent<Probe>();
    auto* s = a->AddComponent<Switcher>();
    // This frame takes B through Start with no target set. In the next one, any Start, Update or
    // LateUpdate in the trace would be a call made after deactivation.
    player.Step(0.25);
    Trace().clear();
    s->target = b;
    player.Step(0.25);
    EXPECT_EQ(Joined(), "B.p:OnDisable");
}

TEST_F(ObjectTest, DestroyDefersToFrameEndAndRefsReadNullAfter) {
    GameObject* a = GameObject::Create("A");
    GameObject* kid = GameObject::Create("Kid", a);
    kid->AddComponent<Probe>();
    GameObject* sleeper = GameObject::Create("Sleeper", a);
    sleeper->SetActive(false);
    // Added under an inactive object, so it never wakes, and its destruction must leave no
    // OnDisable or OnDestroy in the trace.
    sleeper->AddComponent<Probe>()->tag = "never";
    player.Step(0.25);
    Trace().clear();

    Ref<GameObject> ra(a);
    Ref<Probe> rp(kid->GetComponent<Probe>());
    // Only marks the tree: refs, searches and hooks go on working until the end of the next step.
    engine::Destroy(a);
    EXPECT_TRUE(ra);
    EXPECT_TRUE(a->isDestroying());
    EXPECT_EQ(engine::Find("Kid"), kid);  // still findable until the frame ends
    EXPECT_TRUE(Trace().empty());
    player.Step(0.25);
    // It still updated in that frame, then went: disable, then destroy, only for the woken.
    EXPECT_EQ(Joined(), "Kid.p:Update Kid.p:LateUpdate Kid.p:OnDisable Kid.p:OnDestroy");
    EXPECT_FALSE(ra);
    EXPECT_FALSE(rp);
    // A ref whose target has died can still be told from one that was never set.
    EXPECT_TRUE(rp.Expired());
    EXPECT_EQ(engine::Find("Kid"), nullptr);
    // Destroying the root took both children with it, the inactive one included.
    EXPECT_EQ(world.objectCount(), 0u);
}

TEST_F(ObjectTest, DestroyImmediateInsideOwnHookIsSafe) {
    GameObject* o = GameObject::Create("O");
    Ref<SelfDestruct> r(o->AddComponent<SelfDestruct>());
    GameObject* other = GameObject::Create("Other");
    other->AddComponent<Probe>();
    player.Step(0.25);
    EXPECT_FALSE(r);
    EXPECT_EQ(engine::Find("O"), nullptr);
    // A second frame shows that removing an object in the middle of a pass left the later passes
    // intact.
    player.Step(0.25);  // the remaining object runs on
    EXPECT_EQ(Trace().back(), "Other.p:LateUpdate");
}

TEST_F(ObjectTest, CallbacksBoundToAComponentDieWithIt) {
    GameObject* o = GameObject::Create("O");
    auto* v = o->AddComponent<View>();
    int calls = 0;
    engine::MulticastDelegate<> chain;
    // Binding to v ties the callback to the component's life and not to its activity. The first
    // three invocations count, and the fourth comes after the destruction and does not.
    chain.Add(engine::Delegate<>::Owned(v, 1, [&calls] { ++calls; }));
    chain.Invoke();
    o->SetActive(false);  // inactive owners still hear
    chain.Invoke();
    engine::Destroy(o);
    chain.Invoke();  // pending destroy: still alive
    player.Step(0.25);
    chain.Invoke();
    EXPECT_EQ(calls, 3);
}

TEST_F(ObjectTest, RefStaysValidWhileInactive) {
    GameObject* o = GameObject::Create("O");
    Ref<GameObject> r(o);
    o->SetActive(false);
    EXPECT_EQ(r.Get(), o);
    // A handle converts to one of a base type and still reaches the same object.
    engine::Ref<engine::Object> base = r;
    EXPECT_TRUE(base);
    // A map keyed by a handle keeps the entry after the target dies.
    std::unordered_map<Ref<GameObject>, int> ids{{r, 7}};
    // The ref and the map key are not told about this. They read null because the target is gone,
    // while the entry itself remains.
    engine::DestroyImmediate(o);
    EXPECT_FALSE(r);
    EXPECT_EQ(ids.size(), 1u);
    EXPECT_EQ(ids.begin()->first.Get(), nullptr);
}

TEST_F(ObjectTest, DestroyComponentOnlyRunsHooksWhenWoken) {
    GameObject* o = GameObject::Create("O");
    o->SetActive(false);
    auto* p = o->AddComponent<Probe>();
    // The component never woke, so it goes without hooks, and the object stops reporting it at
    // once.
    engine::DestroyImmediate(p);
    EXPECT_TRUE(Trace().empty());
    EXPECT_EQ(o->GetComponent<Probe>(), nullptr);
    engine::LogCapture log;
    // Asking to destroy an object's transform by itself is answered with an error.
    engine::DestroyImmediate(o->transform());
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
}

TEST_F(ObjectTest, ExceptionInHookIsLoggedAndTheBatchGoesOn) {
    engine::LogCapture log;
    GameObject* o = GameObject::Create("Bad");
    o->SetActive(false);
    // The flag has to be set while the object is inactive, because waking inside AddComponent
    // would come before it.
    o->AddComponent<Probe>()->throwInAwake = true;
    o->AddComponent<Probe>()->tag = "next";
    o->SetActive(true);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "awake failed"), 1u);
    EXPECT_EQ(log.Entries().at(0).context, "Bad (Test.Probe)");
    EXPECT_NE(log.Entries().at(0).message.find("Bad (Test.Probe)"), std::string::npos);
    // The second probe completing both hooks shows that the exception stopped neither the batch
    // nor the object's other components.
    EXPECT_EQ(Trace().back(), "Bad.next:OnEnable");
}

// A frame's pass: the one that throws is reported, those after it still run, and so it goes each frame.
TEST_F(ObjectTest, ExceptionInAnUpdateIsLoggedAndThePassGoesOn) {
    engine::LogCapture log;
    GameObject::Create("Before")->AddComponent<Probe>();
    GameObject::Create("Throws")->AddComponent<Probe>()->throwInUpdate = true;
    GameObject::Create("After")->AddComponent<Probe>();
    for (int frame = 1; frame <= 2; ++frame) {
        Trace().clear();
        player.Step(1.0 / 60);
        std::vector<std::string> updates;
        // The colon in the suffix keeps LateUpdate entries out, and the first frame's Start
        // entries are dropped as well.
        for (const auto& t : Trace())
            if (t.ends_with(":Update")) updates.push_back(t);
        EXPECT_EQ(updates, (std::vector<std::string>{"Before.p:Update", "Throws.p:Update", "After.p:Update"}));
        // The count equals the frame number, so the failure is reported once per frame and the
        // component keeps being called.
        EXPECT_EQ(log.Count(engine::LogLevel::Error, "Update of Throws (Test.Probe) threw: update failed"),
                  static_cast<size_t>(frame));
    }
}

TEST_F(ObjectTest, FindVariants) {
    GameObject* env = GameObject::Create("Environment");
    GameObject* a = GameObject::Create("A", env);
    GameObject* b = GameObject::Create("B", a);
    GameObject* other = GameObject::Create("A");  // a second root "A"
    GameObject* b2 = GameObject::Create("B", other);
    GameObject* off = GameObject::Create("Off", b);
    off->SetActive(false);
    GameObject* prefixed = GameObject::Create("Target_7", b2);

    // Two objects are named B. Environment was created before the second root A, so the one
    // beneath it comes first.
    EXPECT_EQ(engine::Find("B"), b);  // first in hierarchy order
    EXPECT_EQ(engine::Find("Off"), nullptr);
    EXPECT_EQ(world.FindPath("Off", true), off);
    // A leading slash ties the first name to a root. The A under Environment is not one, so the
    // match is the B under the second A.
    EXPECT_EQ(engine::Find("/A/B"), b2);  // a root path
    EXPECT_EQ(engine::Find("/Environment/A/B"), b);
    EXPECT_EQ(engine::Find("/B"), nullptr);  // not a root
    // Without the slash, the path may start at any depth, and the first match in hierarchy order
    // wins.
    EXPECT_EQ(engine::Find("A/B"), b);  // "A" anywhere
    EXPECT_EQ(engine::Find("/Environment/A/B/Off"), nullptr);
    EXPECT_EQ(world.FindPath("/Environment/A/B/Off", true), off);
    EXPECT_EQ(env->Find("A/B/Off"), off);  // relative, inactive included
    EXPECT_EQ(env->Find("A/X"), nullptr);
    EXPECT_EQ(env->FindInDescendants("Off"), off);
    EXPECT_EQ(world.FindPrefix("Target_", false), prefixed);
    EXPECT_EQ(other->FindPrefixInDescendants("Targ"), prefixed);
    EXPECT_EQ(world.FindAll("B", false), (std::vector<GameObject*>{b, b2}));

    // A rename must take effect in searches at once: the old name falls through to the other B.
    b->SetName("Renamed");
    EXPECT_EQ(engine::Find("B"), b2);
    EXPECT_EQ(engine::Find("Renamed"), b);
    env->SetActive(false);
    EXPECT_EQ(engine::Find("Renamed"), nullptr);
}

TEST_F(ObjectTest, FirstActiveComponentAndCount) {
    GameObject* a = GameObject::Create("A");
    a->SetActive(false);
    auto* hidden = a->AddComponent<View>();
    GameObject* b = GameObject::Create("B");
    auto* shown = b->AddComponent<View>();
    GameObject* c = GameObject::Create("C");
    // An object moved to the survivors is still found and counted along with the rest.
    engine::DontDestroyOnLoad(c);
    c->AddComponent<View>();
    EXPECT_EQ(engine::FindFirstComponent<View>(), shown);
    EXPECT_EQ(engine::FindFirstComponent<View>(true), hidden);
    EXPECT_EQ(engine::CountComponents<View>(), 2u);
    EXPECT_EQ(engine::CountComponents<View>(true), 3u);
    EXPECT_EQ(engine::CountComponents<IView>(), 2u);
}

// Finds by type against a walk of the tree, through moves that reorder it.
TEST_F(ObjectTest, FindsByTypeKeepHierarchyOrderThroughMoves) {
    // The reference answer: it visits the objects in hierarchy order and gathers their views,
    // without using the typed search under test.
    auto walked = [&](bool includeInactive) {
        std::vector<View*> out;
        world.ForEachObject(
            [&](GameObject* o) {
                for (View* v : o->GetComponents<View>()) out.push_back(v);
                // Returning true keeps the walk going.
                return true;
            },
            includeInactive);
        return out;
    };
    // Compares the list, first match and count with the walk, with and without inactive objects.
    // The step name is added to any failure message.
    auto check = [&](const char* step) {
        SCOPED_TRACE(step);
        for (bool inactive : {false, true}) {
            const std::vector<View*> expected = walked(inactive);
            EXPECT_EQ(world.FindComponents<View>(inactive), expected);
            EXPECT_EQ(world.FindComponents<IView>(inactive).size(), expected.size());
            EXPECT_EQ(world.FindFirstComponent<View>(inactive), expected.empty() ? nullptr : expected.front());
            EXPECT_EQ(world.CountComponents<View>(inactive), expected.size());
        }
    };
    // A few members are looked through, many are placed in order first.
    for (int members : {3, 40}) {
        SCOPED_TRACE(members);
        GameObject* a = GameObject::Create("A");
        GameObject* b = GameObject::Create("B");
        std::vector<GameObject*> kids;
        // There must be at least three kids, since later steps use indices 0 to 2. With exactly
        // three, the last kid is also kids[2], so the one moved between scenes is already hidden.
        for (int k = 0; k < members; ++k) {
            kids.push_back(GameObject::Create("K", b));
            kids.back()->AddComponent<View>()->id = k;
        }
        GameObject* late = GameObject::Create("Late", a);
        auto* lateView = late->AddComponent<View>();  // made last, first in order
        check("made");
        EXPECT_EQ(world.FindFirstComponent<View>(), lateView);

        late->SetParent(b);  // now after every K
        check("moved to the end of another parent");
        EXPECT_EQ(world.FindFirstComponent<View>(), kids[0]->GetComponent<View>());
        kids.back()->SetAsFirstSibling();
        check("last kid made first");
        EXPECT_EQ(world.FindFirstComponent<View>(), kids.back()->GetComponent<View>());
        kids.back()->SetActive(false);
        check("first kid hidden");
        late->SetParent(kids[1]);
        late->SetSiblingIndex(0);
        kids[1]->AddComponent<View>();  // a second on the same object comes after its first
        check("nested and a second view");
        // The copied subtree holds three views: two on the kid and one on Late beneath it.
        engine::Instantiate(kids[1], a);  // a copy under A, before all of B
        check("copied into the middle");
        // Late has left A, so the copy is its only child and sits at index 0.
        engine::DestroyImmediate(a->GetChild(0));
        check("copy destroyed");

        // Keep prepending: the gaps between keys run out and every key is dealt again.
        for (int i = 0; i < 100; ++i) {
            GameObject* front = GameObject::Create("F", b);
            if (i % 10 == 0) front->AddComponent<View>();
            // New children are appended, so this call is what turns each one into a prepend.
            front->SetAsFirstSibling();
        }
        check("many prepends");

        // Scenes in load order, survivors last.
        engine::Scene* second = world.CreateScene("Second");
        GameObject* there = GameObject::Create("There");
        there->SetParent(nullptr);
        // New root objects join the active scene, so There, made just before, stays in the first
        // scene and Other goes into the second.
        world.SetActiveScene(second);
        GameObject* other = GameObject::Create("Other");
        other->AddComponent<View>();
        // A child belongs to its parent's scene, so this takes the kid and its view across.
        kids[2]->SetParent(other);
        check("moved into a later scene");
        engine::DontDestroyOnLoad(a);
        check("a root made a survivor");
        // Added last, yet it must sort ahead of the views on B's children, because a parent comes
        // before its descendants.
        b->AddComponent<View>();
        check("added to a parent");
        // Destroys Other together with kids[2], so that pointer must not be used from here on.
        world.UnloadScene(second);
        check("later scene unloaded");
        engine::DestroyImmediate(a);
        engine::DestroyImmediate(b);
        engine::DestroyImmediate(there);
        // The unloaded scene was the active one. The next round builds its objects in the active
        // scene, so the first scene is made active again.
        world.SetActiveScene(world.scenes().front().get());
        check("all gone");
        EXPECT_EQ(world.FindFirstComponent<View>(true), nullptr);
    }
}

TEST_F(ObjectTest, InstantiateNamesCopyAndRemapsInnerReferences) {
    GameObject* outside = GameObject::Create("Outside");
    GameObject* tpl = GameObject::Create("Car");
    tpl->transform()->SetPosition({5, 0, 0});
    GameObject* wheel = GameObject::Create("Wheel", tpl);
    auto* probe = wheel->AddComponent<Probe>();
    probe->tag = "w";
    auto* link = tpl->AddComponent<Linker>();
    link->child = wheel;
    link->probe = probe;
    link->outside = outside;
    link->list = {wheel, outside};
    link->number = 861;
    link->unserialized = 5;
    GameObject* holder = GameObject::Create("Holder");
    holder->transform()->SetPosition({0, 0, 10});
    // The probe woke when it was added to the active wheel, and those entries must not mix with
    // the copy's.
    Trace().clear();

    GameObject* copy = engine::Instantiate(tpl, holder, false);
    EXPECT_EQ(copy->name(), "Car(Clone)");
    EXPECT_EQ(copy->GetChild(0)->name(), "Wheel");
    // The tag reads "w" already in Awake, so fields are filled in before the copy's hooks run.
    // Only the root's name gains "(Clone)".
    EXPECT_EQ(Joined(), "Wheel.w:Awake Wheel.w:OnEnable");  // inside the call
    auto* l2 = copy->GetComponent<Linker>();
    EXPECT_EQ(l2->child.Get(), copy->GetChild(0));
    EXPECT_EQ(l2->probe.Get(), copy->GetChild(0)->GetComponent<Probe>());
    // A reference to something outside the copied tree has no counterpart in the copy and keeps
    // its old target.
    EXPECT_EQ(l2->outside.Get(), outside);
    EXPECT_EQ(l2->list[0].Get(), copy->GetChild(0));
    EXPECT_EQ(l2->list[1].Get(), outside);
    EXPECT_EQ(l2->number, 861);
    EXPECT_EQ(l2->unserialized, 0);  // only declared fields travel
    EXPECT_EQ(copy->GetChild(0)->GetComponent<Probe>()->tag, "w");
    // Local placement kept: 5 along x from the holder.
    EXPECT_EQ(copy->transform()->position(), Vector3(5, 0, 10));

    // True keeps the world position, so the holder's offset of 10 along z is cancelled out. The
    // local name hides the fixture's world, which is why BoundWorld is called.
    GameObject* world = engine::BoundWorld().Instantiate(tpl, holder, true);
    EXPECT_EQ(world->transform()->position(), Vector3(5, 0, 0));
    // Copying a component copies its whole object and returns the matching component on the copy.
    Probe* probeCopy = engine::Instantiate(probe);
    EXPECT_EQ(probeCopy->gameObject()->name(), "Wheel(Clone)");
    EXPECT_EQ(probeCopy->tag, "w");

    // An inactive source gives an inactive copy that runs nothing until activated.
    tpl->SetActive(false);
    Trace().clear();
    GameObject* sleeping = engine::Instantiate(tpl);
    EXPECT_FALSE(sleeping->activeSelf());
    EXPECT_TRUE(Trace().empty());
    sleeping->SetActive(true);
    EXPECT_EQ(Joined(), "Wheel.w:Awake Wheel.w:OnEnable");
}

// Every declared field of a transform, set off its default, reaches the copy:
// a field added to the declaration travels without more code.
TEST_F(ObjectTest, CopiesTakeEveryDeclaredTransformField) {
    struct Reads : engine::ReadContext {
        engine::Object* Resolve(const std::string&) override { return nullptr; }
        // Any complaint raised while reading a field fails the test.
        void Error(const std::string& message, int) override { ADD_FAILURE() << message; }
    } reads;
    struct Names : engine::WriteContext {
        std::string Name(const engine::Object*) const override { return ""; }
    } names;
    // Goes into nested items, so every number of a vector changes: a fractional 1 becomes 1.375
    // and an integral 2 becomes 3. A field that holds no number stays as it was and would fail the
    // inequality check below.
    std::function<void(engine::Value&)> shift = [&](engine::Value& v) {
        if (v.kind == engine::Value::Kind::Number) {
            v.number += v.integral ? 1 : 0.375;
            v.integer += 1;
        }
        for (auto& item : v.items) shift(item);
    };
    // Flattens a value and its nested items into one string, so fields of different shapes can be
    // compared the same way.
    std::function<std::string(const engine::Value&)> text = [&](const engine::Value& v) {
        std::string out = v.Describe();
        for (const auto& item : v.items) out += " " + text(item);
        return out;
    };
    for (bool rect : {false, true}) {
        SCOPED_TRACE(rect ? "rect" : "transform");
        GameObject* parent = GameObject::Create("Parent", nullptr, rect);
        GameObject* src = GameObject::Create("Src", parent, rect);
        engine::Transform* t = src->transform();
        const auto& fields = t->type().schema.fields();
        // With no fields the loops would check nothing and the test would pass for no reason.
        ASSERT_FALSE(fields.empty());
        std::vector<std::string> before;
        for (const auto& f : fields) {
            engine::Value v = f.write(static_cast<const Component*>(t), names);
            before.push_back(text(v));
            shift(v);
            ASSERT_TRUE(f.read(static_cast<Component*>(t), v, reads)) << f.name;
        }
        GameObject* copy = engine::Instantiate(src, parent);
        // Must hold before the loop below, since the source type's field list is applied to the
        // copy's transform.
        ASSERT_EQ(copy->transform()->isRect(), rect);
        for (size_t i = 0; i < fields.size(); ++i) {
            const auto& f = fields[i];
            // The source is read back and not compared with the value written, so any adjustment
            // made while storing it counts on both sides alike.
            const std::string source = text(f.write(static_cast<const Component*>(t), names));
            EXPECT_NE(source, before[i]) << f.name;  // the field was set off its default
            EXPECT_EQ(text(f.write(static_cast<const Component*>(copy->transform()), names)), source) << f.name;
        }
    }
}

TEST_F(ObjectTest, InstantiatingAComponentGivesItsOwnCopyWhenAnotherIsRefused) {
    GameObject* src = GameObject::Create("Src");
    src->AddComponent<OnlyOne>();
    src->AddComponent<Probe>()->tag = "a";
    auto* b = src->AddComponent<Probe>();
    b->tag = "b";
    // Set only after the source has its own instance, so the refusal hits the copy alone.
    OnlyOne::refuse = true;
    engine::LogCapture log;
    // The copy lacks one component, so matching by position would go wrong: the source holds
    // OnlyOne, a, b and the copy a, b, which puts b where a was.
    Probe* copy = engine::Instantiate(src->GetComponents<Probe>()[0]);
    // Cleared before the assertion, which leaves the test on failure and would otherwise keep the
    // flag set for later tests.
    OnlyOne::refuse = false;
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->gameObject()->name(), "Src(Clone)");
    EXPECT_EQ(copy->tag, "a");
    EXPECT_EQ(engine::Instantiate(b)->tag, "b");
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "one lives already"), 1u);
}

TEST_F(ObjectTest, DontDestroyOnLoadOnlyMovesRoots) {
    GameObject* root = GameObject::Create("Root");
    GameObject* kid = GameObject::Create("Kid", root);
    engine::LogCapture log;
    // A child is turned down with a warning and stays in its scene, as does its root.
    engine::DontDestroyOnLoad(kid);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1u);
    EXPECT_EQ(kid->scene(), world.ActiveScene());
    // Moving the root takes the whole tree along, which is why the kid outlives the unloading of
    // the scene it was created in.
    engine::DontDestroyOnLoad(kid->GetComponent<engine::Transform>()->root()->gameObject());
    EXPECT_EQ(root->scene(), world.SurvivorsScene());
    EXPECT_EQ(kid->scene(), world.SurvivorsScene());
    world.UnloadScene(world.ActiveScene());
    EXPECT_EQ(engine::Find("Kid"), kid);
}

}  // namespace
