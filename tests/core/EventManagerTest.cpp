/*
 * Pins the behaviour of the event bus, which maps an event id to one chain of callbacks sharing a
 * single signature. Compile-time assertions cover the typed calls, where the id fixes the argument
 * types; runtime calls, where a mismatch throws, are covered by the tests. Listeners append to a
 * shared trace, so its contents show who ran and in what order. Later tests change the chain,
 * throw, or end an owner's life in the middle of a broadcast, and the last one uses scene
 * components that register on enable and remove themselves on destruction.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/EventManager.h"
#include "tests/support/TestGame.h"
#include "engine/object/GameObject.h"
#include "engine/object/World.h"

namespace {

using Veltrix::EventManager;
using Veltrix::EventType;

// The requires expression turns a call that would not compile into plain false, so a refusal can
// be asserted without breaking the build.
template <EventType E, class... A>
concept CanBroadcast = requires(EventManager& bus, A&&... a) { bus.Broadcast<E>(std::forward<A>(a)...); };
template <EventType E, class C>
concept CanAdd = requires(EventManager& bus, C c) { bus.AddListener<E>(c); };

// The typed forms refuse a wrong argument list at compile time.
static_assert(CanBroadcast<EventType::UpdateCurrency, int>);
// C++ would convert float to int silently; the typed form must refuse it instead of cutting the
// value.
static_assert(!CanBroadcast<EventType::UpdateCurrency, float>);
static_assert(!CanBroadcast<EventType::UpdateCurrency>);
static_assert(!CanBroadcast<EventType::UpdateCurrency, int, int>);
static_assert(CanBroadcast<EventType::UpdateExpSlider>);
static_assert(CanBroadcast<EventType::MergeCarStart, const char (&)[4]>);
// Even the lossless step from float to double is refused; the sender has to pass a double.
static_assert(!CanBroadcast<EventType::PlayCoinBloomWithParameter, float>);
static_assert(CanBroadcast<EventType::PlayCoinBloomWithParameter, double>);
static_assert(CanBroadcast<EventType::Worker_PutOn_Equip, int, VoWork::AIEquipTargetEnum, std::string>);
static_assert(!CanBroadcast<EventType::Worker_PutOn_Equip, int, int, std::string>);
// An id whose arguments are types of a layer above cannot be used without that
// layer's declaration of its signature.
static_assert(!CanBroadcast<EventType::VoPath_Area2_Trigger, std::nullptr_t>);
static_assert(!CanBroadcast<EventType::AddHistory>);
static_assert(CanAdd<EventType::UpdateCurrency, EventManager::CallBack<int>>);
static_assert(!CanAdd<EventType::UpdateCurrency, EventManager::CallBack<float>>);
static_assert(!CanAdd<EventType::UpdateCurrency, EventManager::CallBack<>>);

// Adding or removing an id changes this count, so the number here has to move together with the
// event list.
static_assert(std::size(EnumMembers<EventType>::kList) == 224);
static_assert(static_cast<int>(EventType::ShowAllUI) == 3093);
static_assert(static_cast<int>(EventType::AD_ShowICon_Car) == 2021);
static_assert(EnumName(EventType::halfPanelShow) == "halfPanelShow");

// A listener with a life of its own, like a component.
struct Listener {
    std::string name;
    std::vector<std::string>* trace;
    // Runs inside OnVoid, which lets a test alter the bus while a broadcast is under way.
    std::function<void()> during = {};
    // Ended by Die while the Listener itself stays in memory, so a test can have a dead owner
    // whose address is still valid for RemoveListener.
    std::unique_ptr<engine::Lifetime> life = std::make_unique<engine::Lifetime>();

    std::weak_ptr<const void> LifeToken() const { return life->Weak(); }
    void Die() { life->End(); }

    // The name is recorded before the hook runs, so whatever a nested broadcast records comes
    // after it.
    void OnVoid() {
        trace->push_back(name);
        if (during) during();
    }
    void OnInt(int v) { trace->push_back(name + std::to_string(v)); }
    void OnFloat(float) { trace->push_back(name + "f"); }
};

// Members are built in declaration order: the game run exists before the bus instance is fetched,
// and trace exists before the listeners that are handed its address. Destruction goes the other
// way, so the listeners go before the run.
class Bus : public ::testing::Test {
protected:
    testsupport::TestGame run_;
    EventManager& bus = EventManager::Instance();
    std::vector<std::string> trace;
    Listener a{"a", &trace}, b{"b", &trace}, c{"c", &trace};

    // Broadcasts without arguments and joins the recorded names, so a chain of a, b, a reads as
    // "aba". The trace is cleared first, which makes each call independent of the one before.
    std::string Run(EventType id) {
        trace.clear();
        bus.Broadcast(id);
        std::string out;
        for (auto& s : trace) out += s;
        return out;
    }
};

TEST_F(Bus, ErrorsCarryTheirMessagesAndLeaveTheTableAsItWas) {
    const auto X = EventType::UpdateExpSlider;
    // One failing call: setup prepares the table and may be empty, op must throw, and message is
    // the complete expected text, including the callback type names.
    struct Case {
        const char* what;
        std::function<void(EventManager&, Listener&)> setup, op;
        std::string message;
    };
    const std::vector<Case> cases = {
        {"remove without entry", {}, [&](EventManager& m, Listener& l) { m.RemoveListener(X, &l, &Listener::OnVoid); },
         "移除监听错误：没有事件码UpdateExpSlider"},
        {"remove on an unnamed id", {},
         [](EventManager& m, Listener& l) { m.RemoveListener(static_cast<EventType>(3088), &l, &Listener::OnVoid); },
         "移除监听错误：没有事件码3088"},
        {"add of another type", [&](EventManager& m, Listener& l) { m.AddListener(X, &l, &Listener::OnVoid); },
         [&](EventManager& m, Listener& l) { m.AddListener(X, &l, &Listener::OnInt); },
         "尝试为事件UpdateExpSlider添加不同类型的委托，当前事件所对应的委托是CallBack，要添加的委托类型为CallBack<int>"},
        {"remove of another type", [&](EventManager& m, Listener& l) { m.AddListener(X, &l, &Listener::OnInt); },
         [&](EventManager& m, Listener& l) { m.RemoveListener(X, &l, &Listener::OnFloat); },
         "移除监听错误：尝试为事件UpdateExpSlider移除不同类型的委托，当前委托类型为CallBack<int>，要移除的委托类型为CallBack<float>"},
        {"broadcast with an argument to listeners of none",
         [&](EventManager& m, Listener& l) { m.AddListener(X, &l, &Listener::OnVoid); },
         [&](EventManager& m, Listener&) { m.Broadcast(X, 5); }, "广播事件错误：事件UpdateExpSlider对应委托具有不同的类型"},
        {"broadcast of a float to int listeners", [&](EventManager& m, Listener& l) { m.AddListener(X, &l, &Listener::OnInt); },
         [&](EventManager& m, Listener&) { m.Broadcast(X, 1.5f); }, "广播事件错误：事件UpdateExpSlider对应委托具有不同的类型"},
        {"broadcast to an entry holding none",
         [&](EventManager& m, Listener&) { m.AddListener(X, EventManager::CallBack<>()); },
         [&](EventManager& m, Listener&) { m.Broadcast(X); }, "广播事件错误：事件UpdateExpSlider对应委托具有不同的类型"},
        {"remove from an entry holding none",
         [&](EventManager& m, Listener&) { m.AddListener(X, EventManager::CallBack<>()); },
         [&](EventManager& m, Listener& l) { m.RemoveListener(X, &l, &Listener::OnVoid); },
         "移除监听错误：事件UpdateExpSlider没有对应的委托"},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        EventManager& m = bus;
        // The cases share one bus, so a chain left by the previous case would change which error
        // comes next.
        m.Init();  // an empty table
        Listener l{"l", &trace};
        if (k.setup) k.setup(m, l);
        // Read after setup and compared after the failure: a refused call may neither create an
        // entry nor drop one. An entry can exist without listeners, as the cases that add an empty
        // CallBack show.
        const bool hadEntry = m.HasEntry(X);
        trace.clear();
        try {
            k.op(m, l);
            ADD_FAILURE() << "no exception";
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(std::string(e.what()), k.message);
        }
        EXPECT_TRUE(trace.empty()) << "a listener ran";
        EXPECT_EQ(m.HasEntry(X), hadEntry);
    }
}

TEST_F(Bus, FailedAddKeepsTheStoredChain) {
    bus.AddListener(EventType::UpdateExpSlider, &a, &Listener::OnVoid);
    EXPECT_THROW(bus.AddListener(EventType::UpdateExpSlider, &b, &Listener::OnInt), std::runtime_error);
    // The chain still accepts a broadcast without arguments and still runs a alone, so the refused
    // int listener changed neither its type nor its content.
    EXPECT_EQ(Run(EventType::UpdateExpSlider), "a");
}

TEST_F(Bus, IdWithoutEntryIsSilent) {
    // Sending to an id nobody listens to is normal and silent, whereas removing from such an id is
    // an error.
    EXPECT_NO_THROW(bus.Broadcast(EventType::ShowStarPanel));
    EXPECT_NO_THROW(bus.Broadcast<EventType::UpdateCurrency>(3));
}

TEST_F(Bus, DuplicatesRunPerRegistrationAndRemovalTakesTheLastEqual) {
    const auto X = EventType::ShowStarPanel;
    bus.AddListener(X, &a, &Listener::OnVoid);
    bus.AddListener(X, &b, &Listener::OnVoid);
    bus.AddListener(X, &a, &Listener::OnVoid);
    EXPECT_EQ(Run(X), "aba");
    // Taking the last equal registration leaves "ab"; taking the first would leave "ba".
    bus.RemoveListener(X, &a, &Listener::OnVoid);
    EXPECT_EQ(Run(X), "ab");

    bus.RemoveListener(X, &c, &Listener::OnVoid);  // not registered: nothing happens
    EXPECT_EQ(Run(X), "ab");

    bus.RemoveListener(X, &a, &Listener::OnVoid);
    bus.RemoveListener(X, &b, &Listener::OnVoid);
    EXPECT_FALSE(bus.HasEntry(X));
    EXPECT_EQ(Run(X), "");
    // With the entry present, removing a stranger was silent; now that the last removal has
    // dropped the entry, the same kind of call throws.
    EXPECT_THROW(bus.RemoveListener(X, &b, &Listener::OnVoid), std::runtime_error);
    // With the entry gone the id may take another signature.
    EXPECT_NO_THROW(bus.AddListener(X, &b, &Listener::OnInt));
}

TEST_F(Bus, TypedAndRuntimeFormsShareOneChain) {
    bus.AddListener<EventType::UpdateCurrency>(&a, &Listener::OnInt);
    // A callback made with Bind equals one given as object and method, which is why the typed
    // RemoveListener below can find and remove it.
    bus.AddListener(EventType::UpdateCurrency, EventManager::CallBack<int>::Bind(&b, &Listener::OnInt));
    trace.clear();
    bus.Broadcast<EventType::UpdateCurrency>(7);
    bus.Broadcast(EventType::UpdateCurrency, 8);
    EXPECT_EQ(trace, (std::vector<std::string>{"a7", "b7", "a8", "b8"}));
    bus.RemoveListener<EventType::UpdateCurrency>(&a, &Listener::OnInt);
    bus.RemoveListener<EventType::UpdateCurrency>(&b, &Listener::OnInt);
    EXPECT_FALSE(bus.HasEntry(EventType::UpdateCurrency));
}

TEST_F(Bus, TextsAndRecordsTravelByTheirDeclaredTypes) {
    std::vector<std::string> seen;
    // Hearer has no LifeToken, so an object without a tracked life can listen as well.
    struct Hearer {
        std::vector<std::string>* seen;
        void OnText(std::string s) { seen->push_back(s); }
        void OnEquip(int room, VoWork::AIEquipTargetEnum hand, std::string prop) {
            seen->push_back(std::to_string(room) + EnumText(hand) + prop);
        }
    } h{&seen};
    bus.AddListener<EventType::MergeCarStart>(&h, &Hearer::OnText);
    bus.Broadcast<EventType::MergeCarStart>("suv");
    bus.Broadcast(EventType::MergeCarStart, "pika");  // a literal is heard as a string
    bus.AddListener<EventType::Worker_PutOn_Equip>(&h, &Hearer::OnEquip);
    // The enum arrives as its own type and not as a number, so EnumText can print its name: 3,
    // HandLeft, Wrench.
    bus.Broadcast<EventType::Worker_PutOn_Equip>(3, VoWork::AIEquipTargetEnum::HandLeft, "Wrench");
    EXPECT_EQ(seen, (std::vector<std::string>{"suv", "pika", "3HandLeftWrench"}));
}

TEST_F(Bus, ABroadcastRunsTheChainStoredWhenItBegan) {
    const auto X = EventType::ShowStarPanel;
    // a removes itself and b, and adds c; b still runs this time, c only next time.
    a.during = [&] {
        bus.RemoveListener(X, &a, &Listener::OnVoid);
        bus.RemoveListener(X, &b, &Listener::OnVoid);
        bus.AddListener(X, &c, &Listener::OnVoid);
    };
    bus.AddListener(X, &a, &Listener::OnVoid);
    bus.AddListener(X, &b, &Listener::OnVoid);
    // The running broadcast keeps the chain [a, b] it started with, although a has already
    // replaced the stored one with [c].
    EXPECT_EQ(Run(X), "ab");
    EXPECT_EQ(Run(X), "c");

    // Removing the whole entry mid-run does not stop the run.
    c.during = [&] { bus.RemoveListener(X, &c, &Listener::OnVoid); };
    // The chain is now [c, b]. c removes itself while running, and b still gets its turn, leaving
    // [b] for the next run.
    bus.AddListener(X, &b, &Listener::OnVoid);
    EXPECT_EQ(Run(X), "cb");
    b.during = [&] { bus.RemoveListener(X, &b, &Listener::OnVoid); };
    EXPECT_EQ(Run(X), "b");
    EXPECT_FALSE(bus.HasEntry(X));
}

TEST_F(Bus, InnerBroadcastCompletesBeforeTheOuterChainGoesOn) {
    // Broadcasts are not queued: c, a listener of the inner event, runs inside a's call, hence
    // "acb" and not "abc".
    a.during = [&] { bus.Broadcast(EventType::ShowTaskOutDone); };
    bus.AddListener(EventType::ShowStarPanel, &a, &Listener::OnVoid);
    bus.AddListener(EventType::ShowStarPanel, &b, &Listener::OnVoid);
    bus.AddListener(EventType::ShowTaskOutDone, &c, &Listener::OnVoid);
    EXPECT_EQ(Run(EventType::ShowStarPanel), "acb");
}

TEST_F(Bus, ThrowingListenerStopsTheBroadcastAndReachesTheSender) {
    a.during = [] { throw std::logic_error("boom"); };
    bus.AddListener(EventType::ShowStarPanel, &a, &Listener::OnVoid);
    bus.AddListener(EventType::ShowStarPanel, &b, &Listener::OnVoid);
    trace.clear();
    // The listener's own exception type reaches the sender unwrapped, and b, which is behind a in
    // the chain, is not called.
    EXPECT_THROW(bus.Broadcast(EventType::ShowStarPanel), std::logic_error);
    EXPECT_EQ(trace, std::vector<std::string>{"a"});
}

TEST_F(Bus, DeadOwnersAreNeverCalledAndMayStillRemoveTheirEntries) {
    const auto X = EventType::ShowStarPanel;
    bus.AddListener(X, &a, &Listener::OnVoid);
    bus.AddListener(X, &b, &Listener::OnVoid);
    a.Die();
    EXPECT_EQ(Run(X), "b");

    // A later add drops a's dead entry; a's own removal afterwards is harmless.
    bus.AddListener(X, &c, &Listener::OnVoid);
    EXPECT_EQ(Run(X), "bc");
    // The entry exists and no longer holds a, so this is the silent case of removing a stranger.
    EXPECT_NO_THROW(bus.RemoveListener(X, &a, &Listener::OnVoid));

    // Both remaining owners die, then remove themselves from their destroy hooks.
    b.Die();
    c.Die();
    EXPECT_EQ(Run(X), "");
    // Broadcasting skips dead owners but does not clear them out, so the entry stays until they
    // are removed.
    EXPECT_TRUE(bus.HasEntry(X));
    // Only b's registration may go here. If c's dead one were purged too, the entry would vanish
    // and c's own removal would throw.
    EXPECT_NO_THROW(bus.RemoveListener(X, &b, &Listener::OnVoid));
    EXPECT_NO_THROW(bus.RemoveListener(X, &c, &Listener::OnVoid));
    EXPECT_FALSE(bus.HasEntry(X));
}

TEST_F(Bus, OwnerDyingDuringABroadcastIsSkipped) {
    // Life is checked just before each call, not once at the start. A listener removed during a
    // broadcast still runs in it, but one whose owner died does not.
    a.during = [&] { b.Die(); };
    bus.AddListener(EventType::ShowStarPanel, &a, &Listener::OnVoid);
    bus.AddListener(EventType::ShowStarPanel, &b, &Listener::OnVoid);
    EXPECT_EQ(Run(EventType::ShowStarPanel), "a");
}

// A scene component that hears while enabled, as the game's components do, and
// one that never removes its listener.
struct Sign : engine::Component {
    static constexpr std::string_view kTypeName = "Test.Sign";
    // Static because the components are created through AddComponent; it has to point at a trace
    // before a Sign hears an event.
    static inline std::vector<std::string>* heard = nullptr;
    static inline int removeErrors = 0;
    // When false, OnDestroy leaves the registration behind, and the bus has to notice the death by
    // itself.
    bool tidy = true;
    void OnCurrency(int v) { heard->push_back(name() + std::to_string(v)); }

protected:
    void OnEnable() override { EventManager::Instance().AddListener<EventType::UpdateCurrency>(this, &Sign::OnCurrency); }
    void OnDestroy() override {
        if (!tidy) return;
        // An error is counted instead of leaving the destroy hook, so the test can assert
        // afterwards that there was none.
        try {
            EventManager::Instance().RemoveListener<EventType::UpdateCurrency>(this, &Sign::OnCurrency);
        } catch (const std::exception&) {
            ++removeErrors;
        }
    }
};

TEST_F(Bus, DestroyedComponentsAreDroppedAndTheirOwnRemovalStillWorks) {
    testsupport::TestGame& player = run_;
    Sign::heard = &trace;
    Sign::removeErrors = 0;
    auto* tidy = engine::GameObject::Create("Tidy")->AddComponent<Sign>();
    auto* sloppy = engine::GameObject::Create("Sloppy")->AddComponent<Sign>();
    sloppy->tidy = false;
    auto* last = engine::GameObject::Create("Last")->AddComponent<Sign>();
    engine::Destroy(sloppy->gameObject());
    engine::Destroy(tidy->gameObject());
    // The step lets both Destroy calls take effect; DestroyImmediate below needs none.
    player.Step(0.1);
    trace.clear();
    bus.Broadcast<EventType::UpdateCurrency>(1);
    EXPECT_EQ(trace, std::vector<std::string>{"Last1"});
    // Last removes its own registration while being destroyed. No add follows, so nothing clears
    // out Sloppy's dead one, and the entry remains.
    engine::DestroyImmediate(last->gameObject());
    EXPECT_EQ(Sign::removeErrors, 0);
    // The sloppy one's dead entry keeps the id's entry; it never runs.
    EXPECT_TRUE(bus.HasEntry(EventType::UpdateCurrency));
    trace.clear();
    bus.Broadcast<EventType::UpdateCurrency>(2);
    EXPECT_TRUE(trace.empty());
}

}  // namespace
