/*
 * Checks how enum values turn into text and back, and how a dictionary passes through two parallel
 * lists. Each enum is spelled once as an X-macro list, which is expanded first into the members
 * and then, through SG_ENUM_TRAITS, into what EnumCache reads. The last test stores a
 * SerializableDictionary into keyData and valueData and rebuilds it from them.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "core/EnumCache.h"
#include "core/SerializableDictionary.h"

namespace {

#define UNIT_LIST(X) X(A, 0) X(K, 3) X(M, 6) X(ZZ, 30)
enum class Unit : int { UNIT_LIST(SG_ENUM_MEMBER) };

// BoldItalic is exactly Bold | Italic and Plain has no bits, so a single value can match several
// names at once.
#define STYLE_LIST(X) X(Plain, 0) X(Bold, 1) X(Italic, 2) X(Under, 4) X(BoldItalic, 3)
enum class Style : unsigned { STYLE_LIST(SG_ENUM_MEMBER) };

#define TWICE_LIST(X) X(First, 1) X(Second, 1)
enum class Twice : int { TWICE_LIST(SG_ENUM_MEMBER) };

// Declared out of value order, with a negative member.
#define SIGNED_LIST(X) X(High, 5) X(Low, 1) X(Minus, -1)
enum class Signed : int { SIGNED_LIST(SG_ENUM_MEMBER) };

}  // namespace

SG_ENUM_TRAITS(Unit, UNIT_LIST, false);
SG_ENUM_TRAITS(Style, STYLE_LIST, true);
SG_ENUM_TRAITS(Twice, TWICE_LIST, false);
SG_ENUM_TRAITS(Signed, SIGNED_LIST, false);

namespace {

TEST(EnumCache, NamesOfMembersAndFailureForOthers) {
    EXPECT_EQ(EnumExtension::FastEnumToString(Unit::ZZ), "ZZ");
    EXPECT_EQ(EnumCache<Unit>::ValueCache().at("M"), Unit::M);
    // 31 is one past ZZ: the strict lookup throws, while EnumText falls back to the number.
    EXPECT_THROW(EnumExtension::FastEnumToString(static_cast<Unit>(31)), std::out_of_range);
    EXPECT_EQ(EnumText(static_cast<Unit>(31)), "31");
    EXPECT_THROW(EnumExtension::FastEnumToStringArray(Unit::K), std::invalid_argument);
}

TEST(EnumCache, NameCacheWalksByUnsignedValue) {
    std::vector<std::string> order;
    for (const auto& [v, name] : EnumCache<Signed>::NameCache()) order.push_back(name);
    // Compared as unsigned, -1 becomes the largest value, so the walk is 1, 5, then Minus.
    EXPECT_EQ(order, (std::vector<std::string>{"Low", "High", "Minus"}));
}

TEST(EnumCache, FlagsEnumerationListsEverySetMember) {
    EXPECT_TRUE(EnumCache<Style>::Flaged());
    EXPECT_THROW(EnumExtension::FastEnumToString(Style::Bold), std::invalid_argument);
    // A member is listed when its bits are all contained in the value: 3 holds 0, 1, 2 and 3, but
    // not 4.
    EXPECT_EQ(EnumExtension::FastEnumToStringArray(static_cast<Style>(3)),
              (std::vector<std::string>{"Plain", "Bold", "Italic", "BoldItalic"}));
    EXPECT_EQ(EnumExtension::FastEnumToStringArray(Style::Plain), std::vector<std::string>{"Plain"});
}

TEST(EnumCache, TwoNamesForOneValueFailEveryUse) {
    EXPECT_THROW(EnumCache<Twice>::NameCache(), std::logic_error);
    EXPECT_THROW(EnumExtension::FastEnumToString(Twice::First), std::logic_error);
}

TEST(SerializableDictionary, StoreAndLoadRoundTripAndUnevenListsLoadThePrefix) {
    SerializableDictionary<std::string, int> d;
    d["b"] = 2;
    d["a"] = 1;
    d.OnBeforeSerialize();
    EXPECT_EQ(d.keyData, (std::vector<std::string>{"b", "a"}));
    SerializableDictionary<std::string, int> loaded;
    loaded.keyData = d.keyData;
    loaded.valueData = d.valueData;
    loaded["stale"] = 9;
    loaded.OnAfterDeserialize();
    EXPECT_EQ(loaded.size(), 2u);
    EXPECT_EQ(loaded.at("b"), 2);

    // Four keys but three values: x=1, y=2, then the second x overwrites with 3, and z has no
    // value to pair with.
    loaded.keyData = {"x", "y", "x", "z"};
    loaded.valueData = {1, 2, 3};
    loaded.OnAfterDeserialize();
    EXPECT_EQ(loaded.size(), 2u);
    EXPECT_EQ(loaded.at("x"), 3);
    EXPECT_FALSE(loaded.contains("z"));
}

}  // namespace
