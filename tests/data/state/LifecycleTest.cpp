// The state manager in the frame loop: played time, pause and quit, delayed
// currency notices, and the reward grants reached through the configuration.
#include <string>
#include <vector>

#include "core/SoundSeams.h"
#include "core/VoAudio.h"
#include "data/config/ConfigManager.h"
#include "engine/util/WallClock.h"
#include "StateFixture.h"

namespace statetest {
namespace {

using Strings = std::vector<std::string>;

// Time passes only when a test steps the player, so delays and played time can be checked at exact
// moments without waiting.
class LifecycleTest : public StateTest {};

TEST_F(LifecycleTest, PlayedTimeCountsWholeSecondsOfGameTime) {
    // Seven half-second steps make 3.5 seconds, of which the 3 whole ones are counted.
    for (int i = 0; i < 7; ++i) player().Step(0.5);
    EXPECT_EQ(map().nowPlayerGameAllTime, 3);
    // With the time scale at 0, a step of 5 seconds adds no game time and the count stays put.
    player().clock().SetTimeScale(0);
    player().Step(5);
    EXPECT_EQ(map().nowPlayerGameAllTime, 3);
}

TEST_F(LifecycleTest, PauseGoesToTheOfflineAccountingAndQuitStampsAndSaves) {
    std::vector<bool> offline;
    int saves = 0;
    // Both the pause and the return from it are passed on with their flag, and neither one saves.
    above().showOffline = [&offline](bool paused) { offline.push_back(paused); };
    above().save = [&saves] { ++saves; };
    player().Step(0.1);
    player().SetPause(true);
    player().SetPause(false);
    EXPECT_EQ(offline, (std::vector<bool>{true, false}));
    EXPECT_EQ(saves, 0);
    // A fixed wall clock makes the stamp predictable, and its fraction shows that whole seconds
    // are stored.
    engine::WallClock::Shared().Set(1700000000.2);
    player().Quit();
    // One more frame after quitting must not stamp or save again, so the save count stays at 1.
    player().Step(0.1);
    EXPECT_EQ(sys().offlineTime, 1700000000);
    EXPECT_EQ(saves, 1);
}

TEST_F(LifecycleTest, CurrencyNoticeWaitsWhenAsked) {
    dm().Currency().AddCoin(engine::BigInt(10), 0.5f);
    EXPECT_EQ(sys().coinNum, "1010");  // the coins change at once
    EXPECT_TRUE(events().Log().empty());
    // 0.3 seconds is short of the 0.5 second delay. The second step brings the total to 0.6 and
    // releases the notice.
    player().Step(0.3);
    EXPECT_TRUE(events().Log().empty());
    player().Step(0.3);
    EXPECT_EQ(events().Log(), Strings{"UpdateCurrency(1)"});
}

TEST_F(LifecycleTest, RewardsChosenByTheConfigurationAreGrantedHere) {
    for (int day : {1, 8, 8}) {
        RowPakSpace::LoginConfigData row;
        row.ID = day;
        row.bonusType = 0;
        // The amount grows with the row's position, 1, 2 and 3, so the two rows for day 8 can be
        // told apart in the result.
        row.bonusNum = static_cast<int>(T().LoginConfigData.size()) + 1;
        T().LoginConfigData.push_back(row);
    }
    Commit();
    // The later row holds 3 and the second argument multiplies it by 2, which gives the 6 in the
    // event. The earlier row for day 8 would have given 4.
    Veltrix::ConfigManager::Instance().GetLoginReward(12, 2);  // day 8, the later row
    Veltrix::ConfigManager::Instance().GetOnlineReward(5);      // no row: grants nothing
    EXPECT_EQ(events().Log(), Strings{"PlayCoinBloomWithParameter(6)"});
}

}  // namespace
}  // namespace statetest

namespace statetest {
namespace {

TEST_F(LifecycleTest, LowerLayersReadTheGameStateThroughItsSeams) {
    AddCarRow(1001, 1, "suv").costExArr = {5};
    AddCarRow(1002, 1, "suv").costExArr = {5};
    RowPakSpace::MultiLanguage text;
    text.ID = 7;
    text.engLan = "seven";
    text.chineseLan = "七";
    T().MultiLanguage.push_back(text);
    T().AudioConfigData.push_back({101, "Audio/UI/ShowUI"});
    Commit();
    // Unlocking the first of two models of level 1 leaves 1002 as the one locked model the
    // configuration can offer. It learns what is unlocked from the game state.
    dm().UnlockCar(T().CarConfigData[0]);
    const auto locked = Veltrix::ConfigManager::Instance().GetCarConfigDataByLevel(1, 9);
    ASSERT_EQ(locked.size(), 1u);
    EXPECT_EQ(locked[0]->ID, 1002);
    dm().CurLanguage = Veltrix::Data::CurLanguageEnum::Chinese;
    EXPECT_EQ(Veltrix::ConfigManager::Instance().GetCurLan(7), "七");
    dm().AddWuPinState(10020101);
    EXPECT_EQ(SoundData::Bound().WuPinLevel(10020101), 1);
    // The sound switch is saved as off while music stays on. Ending the mute must therefore bring
    // back music alone, not turn both on.
    sys().canPlaySound = false;
    EXPECT_FALSE(SoundData::Bound().SystemSEStatus());
    EXPECT_EQ(SoundData::Bound().AudioName(101), "Audio/UI/ShowUI");
    EXPECT_EQ(SoundData::Bound().AudioName(102), "");
    dm().MuteSoundAndMusic(true);
    EXPECT_FALSE(VoWork::VoAudio::MusicSwitch());
    dm().MuteSoundAndMusic(false);  // back to the saved switches
    EXPECT_TRUE(VoWork::VoAudio::MusicSwitch());
    EXPECT_FALSE(VoWork::VoAudio::SoundSwitch());
}

}  // namespace
}  // namespace statetest
