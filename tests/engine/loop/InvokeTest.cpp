#include <gtest/gtest.h>

#include <string>

#include "engine/loop/Delay.h"
#include "tests/support/TestRuntime.h"
#include "engine/util/Log.h"

namespace {

using engine::GameObject;
using testsupport::TestRuntime;

// A repeating invoke that stops itself from inside its own call, as a guide
// step that ends its own auto-advance does.
class SelfStopper : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "Test.SelfStopper";
    static void Describe(engine::Schema& s) { s.Method("Tick", &SelfStopper::Tick); }
    bool cancelAll = false;
    int ticks = 0;
    bool seenInvoking = false;
    void Tick() {
        ++ticks;
        seenInvoking = engine::IsInvoking(this, "Tick");
        if (ticks == 2) {
            if (cancelAll) engine::CancelInvoke(this);
            else engine::CancelInvoke(this, "Tick");
        }
    }
};

TEST(InvokeFromItsOwnCall, ARepeatingInvokeSeesAndCancelsItself) {
    for (bool all : {false, true}) {
        SCOPED_TRACE(all ? "cancel all" : "cancel by name");
        TestRuntime player;
        auto* c = GameObject::Create("Guide")->AddComponent<SelfStopper>();
        c->cancelAll = all;
        ASSERT_TRUE(engine::InvokeRepeating(c, "Tick", 0.25f, 0.25f));
        player.Step(0.25);
        EXPECT_TRUE(c->seenInvoking);  // still scheduled while its call runs
        for (int i = 0; i < 5; ++i) player.Step(0.25);
        EXPECT_EQ(c->ticks, 2);
        EXPECT_FALSE(engine::IsInvoking(c));
    }
}

}  // namespace
