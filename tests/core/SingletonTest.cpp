/*
 * Two kinds of per-game singleton are checked here through small probe classes that count their
 * own creation. Instance makes the object on first use inside the bound game, gives the same one
 * afterwards, and throws where no game is bound. The counters are static and outlive a game, so
 * most checks compare against a value read beforehand.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "core/Singleton.h"
#include "core/VoSingleton.h"
#include "tests/support/TestGame.h"

namespace {

struct Counted : Veltrix::Singleton<Counted> {
    static constexpr std::string_view kTypeName = "Veltrix.Counted";
    static inline int inits = 0;
    // Keeps the value of inits from this object's own Init; -1 would mean that Init was not
    // called.
    int initsSeen = -1;
    void Init() override { initsSeen = ++inits; }
};

struct Recursive : Veltrix::Singleton<Recursive> {
    static constexpr std::string_view kTypeName = "Veltrix.Recursive";
    // Asks for the instance while it is still being made, which must end in a logic_error and not
    // in endless recursion.
    void Init() override { Instance(); }
};

class Hidden : public VoWork::VoSingleton<Hidden> {
    SG_VO_SINGLETON(Hidden);

public:
    static constexpr std::string_view kTypeName = "VoWork.Hidden";
    static inline int made = 0;

private:
    Hidden() { ++made; }
};

class Open : public VoWork::VoSingleton<Open> {
public:
    static constexpr std::string_view kTypeName = "VoWork.Open";
    Open() = default;
};

TEST(Singleton, MadeOnceWithInitAndRefusesASecondObject) {
    testsupport::TestGame run;
    Counted& a = Counted::Instance();
    Counted& b = Counted::Instance();
    EXPECT_EQ(&a, &b);
    // The counter is not reset between games, so 1 relies on no earlier test in the process having
    // made a Counted.
    EXPECT_EQ(Counted::inits, 1);
    EXPECT_EQ(a.initsSeen, 1);
    try {
        Counted second;
        FAIL() << "a second object was made";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Veltrix.Counted的单例实体已经存在了");
    }
    // The refused second object must not disturb the registered first one.
    EXPECT_EQ(&Counted::Instance(), &a);
}

TEST(Singleton, InitReadingItsOwnInstanceFailsInsteadOfRecursing) {
    testsupport::TestGame run;
    EXPECT_THROW(Recursive::Instance(), std::logic_error);
}

TEST(VoSingleton, MakesThroughThePrivateConstructorOnce) {
    testsupport::TestGame run;
    static_assert(!VoWork::HasPublicConstructor<Hidden>);
    const int before = Hidden::made;  // other tests' games made their own
    EXPECT_EQ(&Hidden::Instance(), &Hidden::Instance());
    EXPECT_EQ(Hidden::made, before + 1);
}

TEST(VoSingleton, PublicConstructorIsRefusedOnEveryRead) {
    testsupport::TestGame run;
    static_assert(VoWork::HasPublicConstructor<Open>);
    // The second pass shows that a refusal leaves nothing behind that a later read would return.
    for (int i = 0; i < 2; ++i) {
        try {
            Open::Instance();
            FAIL() << "made a class with a public constructor";
        } catch (const Veltrix::InvalidOperationException& e) {
            EXPECT_STREQ(e.what(), "Open has at least Constructors");
        }
    }
}

// Each game holds its own managers and ends them with itself; without a bound
// run there is none to hand out.
TEST(Singleton, EachGameHasItsOwnInstance) {
    const int before = Counted::inits;
    {
        testsupport::TestGame first;
        Counted::Instance();
        Hidden::Instance();
    }
    // Read after the first game has ended, so only the second game's object is counted: one more
    // here, but two more for inits, whose start value was read before both games.
    const int hiddenBefore = Hidden::made;
    testsupport::TestGame second;
    Counted::Instance();
    Hidden::Instance();
    EXPECT_EQ(Counted::inits, before + 2);
    EXPECT_EQ(Hidden::made, hiddenBefore + 1);
}

TEST(Singleton, NoneWithoutABoundRun) {
    EXPECT_THROW(Counted::Instance(), engine::NotBound);
    engine::Runtime runtime;
    auto bound = runtime.Bind();
    EXPECT_THROW(Counted::Instance(), engine::NotBound);  // a run without a game
}

}  // namespace
