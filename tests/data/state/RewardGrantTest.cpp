// The login and online-time rewards.
#include <string>
#include <vector>

#include "StateFixture.h"

namespace statetest {
namespace {

using Strings = std::vector<std::string>;

class RewardGrantTest : public StateTest {
protected:
    // Builds a reward row by hand. It goes straight to the grant call, so it needs no place in the
    // table and no Commit().
    RowPakSpace::LoginConfigData Login(int bonusType, int bonusNum) {
        RowPakSpace::LoginConfigData row;
        row.bonusType = bonusType;
        row.bonusNum = bonusNum;
        return row;
    }
    RowPakSpace::OnLineRewardConfigData Online(int rewardType, int count) {
        RowPakSpace::OnLineRewardConfigData row;
        row.rewardType = rewardType;
        row.count = count;
        return row;
    }
};

TEST_F(RewardGrantTest, LoginRewardsByKind) {
    AddCarRow(1007, 1, "suv").costExArr = {10};
    AddCardRow(201, 2, 1);
    Commit();
    // The rate for rewards counted in coin units. It is set above the floor of 1000 so that the
    // floor does not hide it.
    map().minGetForCoin = 1500;
    // The second argument multiplies the amount: 300 x 2 = 600 plain coins, then 3 x 2 units at
    // 1500 = 9000.
    dm().GrantLoginReward(Login(0, 300), 2);
    dm().GrantLoginReward(Login(1, 3), 2);
    EXPECT_EQ(events().Log(), (Strings{"PlayCoinBloomWithParameter(600)", "PlayCoinBloomWithParameter(9000)"}));
    dm().GrantLoginReward(Login(3, 2), 2);  // quality 2, four parts: each part once
    EXPECT_EQ(dm().GetPartsByPingZhi(2), (std::vector<int>{201}));
    // For kind 7 the number is a car model id, not an amount.
    dm().GrantLoginReward(Login(7, 1007), 1);
    EXPECT_EQ(dm().GetCarLevel(1007), 1);
    dm().GrantLoginReward(Login(7, 1007), 1);  // already unlocked: nothing
    // Unlocked cars are listed by car level, here 1; a size of one shows that the repeat added no
    // duplicate.
    EXPECT_EQ(map().haveUnlockCarIDDict.get(1)->size(), 1u);
    dm().GrantLoginReward(Login(7, 1099), 1);  // no such model
    EXPECT_EQ(dm().GetUnlockCarNum(), 1);
}

TEST_F(RewardGrantTest, OnlineRewardsByKind) {
    AddCardRow(301, 3, 1);
    AddCardRow(302, 3, 2);
    Commit();
    dm().GrantOnlineReward(Online(1, 2));  // coins at the floor rate of 1000
    EXPECT_EQ(events().Log(), Strings{"PlayCoinBloomWithParameter(2000)"});
    dm().GrantOnlineReward(Online(4, 8));
    // Both cards of quality 3 end up with two copies each, and duplicates stay as separate
    // entries.
    EXPECT_EQ(dm().GetPartsByPingZhi(3), (std::vector<int>{301, 301, 302, 302}));
    dm().GrantOnlineReward(Online(0, 0));  // a default row grants nothing
    // The two copies of 301 are still the only parts of type 1.
    EXPECT_EQ(dm().GetPartNum(1), 2);
}

}  // namespace
}  // namespace statetest
