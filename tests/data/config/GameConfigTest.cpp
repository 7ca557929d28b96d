// Fixed game tables: the spawner's car-tier draw and the item-size offsets.
#include <gtest/gtest.h>

#include "data/config/CardConfigDataMy.h"
#include "data/config/GameConfig.h"
#include "data/config/RepairConstant.h"

namespace {

// The headers of the other constants compile on their own.
static_assert(RepairConstant::SELECT_COLOR == engine::Color::white());
static_assert(CardConfigDataMy{}.dataC == nullptr);

TEST(GameConfig, CarTierDrawByHighestUnlockedTier) {
    struct Case {
        int highestTier;
        int r;
        int position;
    };
    const Case cases[] = {
        {1, 0, 1},   {1, 99, 1},  {1, 100, 2}, {1, 120, 2},  // tier 1 unlocked: 120 is a special car
        {2, 99, 1},  {2, 100, 2}, {2, 199, 2}, {2, 200, 3}, {2, 249, 3},
        {4, 799, 4}, {4, 800, 5}, {9, 110, 2},              // any other tier uses the tier-1 table
    };
    for (const Case& c : cases)
        EXPECT_EQ(GameConfig::CarTierPosition(GameConfig::CarUnlockTable(c.highestTier), c.r), c.position)
            << c.highestTier << " " << c.r;
    EXPECT_EQ(GameConfig::CarUnlockTable(3).back(), 500);
}

TEST(GameConfig, OnlySizeSHasANonZeroMiddleOffset) {
    EXPECT_EQ(GameConfig::ItemOffsetDic.at(GameConfig::ItemSize::S), engine::Vector3(1.8f, -1.8f, 0));
    for (const auto& [size, offset] : GameConfig::ItemOffsetDic)
        if (size != GameConfig::ItemSize::S) {
            EXPECT_EQ(offset.y, 0) << static_cast<int>(size);
        }
    EXPECT_EQ(GameConfig::ItemOffsetDic.size(), 7u);
}

}  // namespace
