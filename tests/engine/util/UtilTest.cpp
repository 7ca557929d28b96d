/*
 * Tests several small engine utilities that do not depend on each other: an insertion-ordered map,
 * a seeded random generator, number rounding, type names, log capture and delegate chains. The
 * delegate part at the end needs the most care, since it fixes what happens when owners die or a
 * chain is changed while it runs.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "engine/util/Log.h"
#include "engine/util/Numeric.h"
#include "engine/util/OrderedMap.h"
#include "engine/util/Random.h"
#include "engine/util/TypeName.h"

namespace {

struct Named {
    static constexpr std::string_view kTypeName = "VoWork.VoPool";
};

TEST(OrderedMap, KeepsInsertionOrderThroughAssignAndErase) {
    engine::OrderedMap<int, std::string> m;
    m[30] = "a";
    m[10] = "b";
    m[20] = "c";
    m[10] = "B";  // assignment keeps the place
    EXPECT_EQ(m.erase(30), 1u);
    EXPECT_EQ(m.erase(30), 0u);
    m[30] = "d";  // re-added goes last
    std::string order;
    // Keys went in as 30, 10, 20. Assigning to 10 moves nothing, while erasing and re-adding 30
    // sends it to the end.
    for (auto& [k, v] : m) order += std::to_string(k) + v + ",";
    EXPECT_EQ(order, "10B,20c,30d,");
    EXPECT_EQ(m.at(20), "c");
    EXPECT_EQ(m.get(99), nullptr);
    // insert refuses a key that is present and leaves its value alone, unlike assignment through
    // [].
    EXPECT_FALSE(m.insert(20, "x"));
    EXPECT_EQ(m.at(20), "c");
}

TEST(Random, RangesAndSeeding) {
    engine::Random a(7), b(7);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(a.NextU64(), b.NextU64());
    engine::Random r(1);
    bool sawLo = false, sawHi = false;
    // The seed is fixed, so the run repeats. With four equally likely values, 2000 draws leave
    // practically no chance of missing either end.
    for (int i = 0; i < 2000; ++i) {
        int v = r.IntInclusive(1, 4);
        ASSERT_GE(v, 1);
        ASSERT_LE(v, 4);
        sawLo |= v == 1;
        sawHi |= v == 4;
        int e = r.IntExclusive(0, 3);
        ASSERT_GE(e, 0);
        ASSERT_LT(e, 3);
        float f = r.FloatInclusive(0.7f, 1.0f);
        ASSERT_GE(f, 0.7f);
        ASSERT_LE(f, 1.0f);
    }
    EXPECT_TRUE(sawLo && sawHi);
    // Empty ranges give their lower end.
    EXPECT_EQ(r.IntExclusive(5, 5), 5);
    EXPECT_EQ(r.IntExclusive(1, 1), 1);
    // A reversed range counts as empty too and gives its first argument.
    EXPECT_EQ(r.IntInclusive(3, 2), 3);
}

TEST(Numeric, TruncationAndRounding) {
    EXPECT_EQ(engine::TruncToInt(-1.9f), -1);
    EXPECT_EQ(engine::TruncToInt(131.9999f), 131);
    // NaN becomes 0, and values outside int32_t stop at its limits, where a plain cast would be
    // undefined.
    EXPECT_EQ(engine::TruncToInt(std::numeric_limits<float>::quiet_NaN()), 0);
    EXPECT_EQ(engine::TruncToInt(1e20), std::numeric_limits<int32_t>::max());
    EXPECT_EQ(engine::TruncToInt(-1e20), std::numeric_limits<int32_t>::min());
    // 100 + 10.5 * 3 in single precision, no fused multiply-add.
    volatile float a = 100.0f, b = 10.5f, l = 3.0f;
    // 100 + 31.5 = 131.5, cut to 131; volatile makes the program do the sum at run time.
    EXPECT_EQ(engine::TruncToInt(a + b * l), 131);
    // Ties go to the even neighbour: 62.5 thousandths become 62, and 63.5 become 64.
    EXPECT_DOUBLE_EQ(engine::Round3(0.0625), 0.062);
    EXPECT_DOUBLE_EQ(engine::Round3(0.0635), 0.064);
}

TEST(TypeName, FullAndShort) {
    EXPECT_EQ(engine::FullTypeName<Named>(), "VoWork.VoPool");
    // The short name is the part after the last dot.
    EXPECT_EQ(engine::ShortTypeName<Named>(), "VoPool");
}

TEST(Log, CaptureRecordsLevelsAndContext) {
    engine::LogCapture capture;
    engine::Log::Info("hello");
    engine::Log::Error("VoPool.Get(X) not exist!", "obj (GameObject)");
    // ASSERT stops the test if an entry is missing, since Entries()[1] is read below.
    ASSERT_EQ(capture.Entries().size(), 2u);
    EXPECT_EQ(capture.Count(engine::LogLevel::Error, "not exist"), 1u);
    EXPECT_EQ(capture.Entries()[1].context, "obj (GameObject)");
}

}  // namespace

#include "engine/util/Delegate.h"

namespace {

// Delegates reach the owner's life through a weak token and can tell when it has ended. Hit and
// Other count in opposite directions, so calling the wrong method would show in hits.
struct Owner {
    engine::Lifetime life;
    std::weak_ptr<const void> LifeToken() const { return life.Weak(); }
    int hits = 0;
    void Hit(int n) { hits += n; }
    void Other(int n) { hits -= n; }
};

TEST(Delegate, ChainRulesAndOwnerLifetime) {
    Owner a, b;
    engine::MulticastDelegate<int> chain;
    auto ah = engine::Delegate<int>::Bind(&a, &Owner::Hit);
    chain.Add(ah);
    chain.Add(engine::Delegate<int>::Bind(&b, &Owner::Hit));
    chain.Add(ah);  // duplicate runs twice
    chain.Invoke(1);
    EXPECT_EQ(a.hits, 2);
    EXPECT_EQ(b.hits, 1);
    // Equality covers the method as well as the object: a with Other matches no entry bound to
    // Hit.
    EXPECT_FALSE(chain.Remove(engine::Delegate<int>::Bind(&a, &Owner::Other)));
    EXPECT_TRUE(chain.Remove(ah));  // the last equal one goes
    EXPECT_EQ(chain.Size(), 2u);
    b.life.End();  // a dead owner is never called
    chain.Invoke(1);
    EXPECT_EQ(a.hits, 3);
    EXPECT_EQ(b.hits, 1);
    // Pruning drops the entry of the dead b and leaves the one remaining Hit of a.
    chain.Prune();
    EXPECT_EQ(chain.Size(), 1u);
}

TEST(Delegate, RunUsesTheChainAsItStoodWhenItBegan) {
    Owner a;
    engine::MulticastDelegate<> chain;
    int late = 0, self = 0;
    engine::Delegate<> lateD = engine::Delegate<>::Make([&] { ++late; }, &a, 2);
    // Declared before it is assigned, because its lambda captures it by reference to remove itself
    // from the chain.
    engine::Delegate<> selfD;
    selfD = engine::Delegate<>::Make(
        [&] {
            ++self;
            chain.Remove(selfD);
            chain.Remove(lateD);    // later entry still runs in this run
            chain.Add(engine::Delegate<>::Make([&] { late += 100; }, &a, 3));  // first runs next time
        },
        &a, 1);
    chain.Add(selfD);
    chain.Add(lateD);
    // After this run the chain holds just the entry that adds 100, so the second run takes late
    // from 1 to 101 and leaves self at 1.
    chain.Invoke();
    EXPECT_EQ(self, 1);
    EXPECT_EQ(late, 1);
    chain.Invoke();
    EXPECT_EQ(self, 1);
    EXPECT_EQ(late, 101);
}

}  // namespace
