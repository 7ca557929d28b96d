#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "engine/util/MessageDispatcher.h"

namespace {

using engine::Message;
using engine::MessageDispatcher;

// An owner with a life of its own, as components have.
struct Listener {
    engine::Lifetime life;
    std::weak_ptr<const void> LifeToken() const { return life.Weak(); }
    std::vector<std::string>* log = nullptr;
    std::string tag;
    void OnMessage(const Message& m) {
        log->push_back(tag + ":" + m.name + (m.data.has_value() ? std::to_string(std::any_cast<int>(m.data)) : "-"));
    }
};

TEST(MessageDispatcher, SendsSynchronouslyWithAndWithoutDataInRegistrationOrder) {
    MessageDispatcher d;
    std::vector<std::string> log;
    Listener a{{}, &log, "a"}, b{{}, &log, "b"};
    d.AddListener("NextStep", &a, &Listener::OnMessage);
    d.AddListener("NextStep", &b, &Listener::OnMessage);
    d.AddListener("NextStep", &a, &Listener::OnMessage);  // duplicates run as registered
    d.AddListener("Pause", &b, &Listener::OnMessage);
    d.Send("NextStep");
    EXPECT_EQ(log, (std::vector<std::string>{"a:NextStep-", "b:NextStep-", "a:NextStep-"}));
    log.clear();
    d.Send("Pause", 7);
    d.Send("Nobody");
    EXPECT_EQ(log, (std::vector<std::string>{"b:Pause7"}));
    // Removal drops one registration at a time; removing what is not there reports it.
    EXPECT_TRUE(d.RemoveListener("NextStep", &a, &Listener::OnMessage));
    EXPECT_EQ(d.ListenerCount("NextStep"), 2u);
    EXPECT_TRUE(d.RemoveListener("NextStep", &a, &Listener::OnMessage));
    EXPECT_FALSE(d.RemoveListener("NextStep", &a, &Listener::OnMessage));
    EXPECT_FALSE(d.RemoveListener("Unknown", &a, &Listener::OnMessage));
    log.clear();
    d.Send("NextStep");
    EXPECT_EQ(log, (std::vector<std::string>{"b:NextStep-"}));
}

TEST(MessageDispatcher, SendRunsTheListenersOfItsStart) {
    MessageDispatcher d;
    std::vector<std::string> log;
    int tokenSelf = 0, tokenLate = 0, tokenNext = 0;
    MessageDispatcher::Handler late = MessageDispatcher::Handler::Make(
        [&](const Message&) { log.push_back("late"); }, &tokenLate);
    MessageDispatcher::Handler next = MessageDispatcher::Handler::Make(
        [&](const Message&) { log.push_back("next"); }, &tokenNext);
    MessageDispatcher::Handler self;
    self = MessageDispatcher::Handler::Make(
        [&](const Message&) {
            log.push_back("self");
            EXPECT_TRUE(d.RemoveListener("NextStep", self));  // stop listening from inside
            d.RemoveListener("NextStep", next);                // removed, but this send began with it
            d.AddListener("NextStep", late);                   // first hears the next send
            d.AddListener("Other", late);
        },
        &tokenSelf);
    d.AddListener("NextStep", self);
    d.AddListener("NextStep", next);
    d.Send("NextStep");
    EXPECT_EQ(log, (std::vector<std::string>{"self", "next"}));
    log.clear();
    d.Send("NextStep");
    EXPECT_EQ(log, (std::vector<std::string>{"late"}));
}

TEST(MessageDispatcher, DeadOwnersAreSkippedAndDropped) {
    MessageDispatcher d;
    std::vector<std::string> log;
    auto a = std::make_unique<Listener>(Listener{{}, &log, "a"});
    Listener b{{}, &log, "b"};
    d.AddListener("NextStep", a.get(), &Listener::OnMessage);
    d.AddListener("NextStep", &b, &Listener::OnMessage);
    a->life.End();  // the owner is destroyed; nothing removed its entry
    d.Send("NextStep");
    EXPECT_EQ(log, (std::vector<std::string>{"b:NextStep-"}));
    EXPECT_EQ(d.ListenerCount("NextStep"), 1u);
    // An owner destroyed by an earlier listener of the same send is not called.
    log.clear();
    auto c = std::make_unique<Listener>(Listener{{}, &log, "c"});
    int token = 0;
    d.AddListener("Kill", MessageDispatcher::Handler::Make([&](const Message&) { c.reset(); }, &token));
    d.AddListener("Kill", c.get(), &Listener::OnMessage);
    d.Send("Kill");
    EXPECT_TRUE(log.empty());
    // A listener may clear the whole dispatcher while it is sending.
    d.AddListener("Clear", MessageDispatcher::Handler::Make([&](const Message&) { d.Clear(); }, &token));
    d.AddListener("Clear", &b, &Listener::OnMessage);
    d.Send("Clear");
    EXPECT_EQ(log, (std::vector<std::string>{"b:Clear-"}));
    EXPECT_EQ(d.ListenerCount("NextStep"), 0u);
}

}  // namespace
