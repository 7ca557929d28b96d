// The reward manager in a new game played to load done on the shipped tables:
// a claimed reward is granted once, 0.2 s of game time later, to the screen
// that asked last; the native layer's mute lasts until the next delivery; a
// stray result, or a screen gone meanwhile, pays nothing.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Startup.h"
#include "core/IRewardAdCallBack.h"
#include "core/VoAudio.h"
#include "data/config/ConfigManager.h"
#include "data/config/GameConfig.h"
#include "data/state/DataManager.h"
#include "engine/loop/Clock.h"
#include "engine/object/World.h"
#include "engine/util/Log.h"
#include "platform/ADManager.h"
#include "tests/support/NewGameTest.h"
#include "world/EffectSeams.h"

namespace {

namespace fs = std::filesystem;
using Veltrix::Data::DataManager;
using VoWork::VoAudio;

// A screen offering the first timed offer's coins.
class OfferScreen : public engine::Component, public IRewardAdCallBack {
public:
    static constexpr std::string_view kTypeName = "RewardTest.OfferScreen";
    int successes = 0, failures = 0;

    // Pays through the real currency, so a delivery shows both in the counter and in the balance.
    // The amount is worked out at the time of the call, with the same GetCoinByMinGet(2) the tests
    // use for their expectation.
    void WatchSuccess(int) override {
        ++successes;
        DataManager& dm = *DataManager::Instance();
        dm.Currency().AddCoin(engine::BigInt::FromDouble(dm.GetCoinByMinGet(2)));
    }
    void WatchFailed(int, int, int) override { ++failures; }
};

class RewardTest : public testsupport::NewGameTest {
protected:
    void SetUp() override {
        StartNewGame("sg-reward");
        // A failed ASSERT inside StartNewGame returns from that function alone, so SetUp has to
        // ask for the failure itself before it uses the game.
        if (HasFatalFailure()) return;
        manager_ = ADManager::Instance();
        ASSERT_TRUE(manager_);
    }
    // Puts the screen on an object of its own in the running world. The world owns it; the pointer
    // is good for as long as that object lives.
    OfferScreen* Screen(const std::string& name) {
        return run_.world().CreateObject(name, nullptr, false)->AddComponent<OfferScreen>();
    }
    engine::BigInt Coins() { return dm().Currency().GetCoin(); }

    ADManager* manager_ = nullptr;
};

TEST_F(RewardTest, TheManagerLivesOnItsOwnObjectAcrossTheSceneLoads) {
    engine::GameObject* object = run_.world().Find("ADManager");
    ASSERT_TRUE(object);
    EXPECT_EQ(object->GetComponent<ADManager>(), manager_);  // made before "LoadScene" and the map
    EXPECT_FALSE(GameConfig::isNativeDebug);
    EXPECT_EQ(engine::CountComponents<ADManager>(true), 1u);
}

// The claim falls due on the first frame that reaches 0.2 s. With frames of 0.03 s, six end at
// 0.18 s and pay nothing, and the seventh ends at 0.21 s and pays; with 0.1 s the second frame
// pays.
TEST_F(RewardTest, AClaimPaysOnce0Point2SecondsLaterWhateverTheFrames) {
    struct Case {
        double dt;
        int framesBefore;  // frames that end before 0.2 s
    };
    for (const Case c : {Case{0.03, 6}, Case{0.1, 1}}) {
        SCOPED_TRACE(c.dt);
        OfferScreen* screen = Screen("Offer");
        const engine::BigInt before = Coins();
        // Worked out before the claim, so that the payment itself cannot shift the expected
        // amount.
        const engine::BigInt reward = engine::BigInt::FromDouble(dm().GetCoinByMinGet(2));
        manager_->ShowAD(screen, 1001);
        Frames(c.dt, c.framesBefore);
        EXPECT_EQ(screen->successes, 0);
        EXPECT_EQ(Coins(), before);
        Frames(c.dt, 1);
        EXPECT_EQ(screen->successes, 1);
        EXPECT_EQ(Coins(), before + reward);
        // Thirty more frames are 0.9 s or 3 s, several times the delay, so a repeated delivery
        // would show up here.
        Frames(c.dt, 30);
        EXPECT_EQ(screen->successes, 1);
        EXPECT_EQ(screen->failures, 0);
        EXPECT_EQ(Coins(), before + reward);
        EXPECT_FALSE(manager_->ResultDue());
    }
}

// The second claim takes over the callback and the position but does not restart the wait. It is
// made at 0.1 s, and the result comes at 0.2 s, which is just 0.1 s after it.
TEST_F(RewardTest, OfTwoClaimsWithin0Point2SecondsOnlyTheSecondIsCalledBackOnTheFirstsTime) {
    OfferScreen* first = Screen("First");
    OfferScreen* second = Screen("Second");
    manager_->ShowAD(first, 1001);
    Frames(0.1, 1);
    manager_->ShowAD(second, 1003);
    Frames(0.1, 1);
    EXPECT_EQ(first->successes + first->failures, 0);
    EXPECT_EQ(second->successes, 1);
    EXPECT_EQ(manager_->LastPosition(), 1003);
    // Another second passes to show that the second claim brings no delivery of its own later.
    Frames(0.1, 10);
    EXPECT_EQ(second->successes, 1);
    EXPECT_EQ(first->successes + first->failures + second->failures, 0);
}

TEST_F(RewardTest, AStoppedClockHoldsTheClaim) {
    OfferScreen* screen = Screen("Offer");
    engine::Time::SetTimeScale(0);
    manager_->ShowAD(screen, 1001);
    // Twenty frames of 0.1 s would be ten times the delay, but at time scale 0 they add no game
    // time. The claim stays due and needs its full 0.2 s once the scale is back at 1.
    Frames(0.1, 20);
    EXPECT_EQ(screen->successes, 0);
    EXPECT_TRUE(manager_->ResultDue());
    engine::Time::SetTimeScale(1);
    Frames(0.1, 2);
    EXPECT_EQ(screen->successes, 1);
}

TEST_F(RewardTest, TheNativeMuteLastsUntilTheDeliveryRestoresThePlayersSwitches) {
    struct Case {
        bool music, sound;
    };
    // Both switches off is not among the cases, because the muted state and the restored one would
    // then look the same.
    for (const Case c : {Case{true, true}, Case{true, false}, Case{false, true}}) {
        SCOPED_TRACE(std::to_string(c.music) + " " + std::to_string(c.sound));
        dm().systemData->canPlayMusic = c.music;
        dm().systemData->canPlaySound = c.sound;
        manager_->Native2Game("5");
        // The record still holds the player's choice at this point; the mute acts on the audio
        // switches, and the delivery sets them from the record again.
        EXPECT_FALSE(VoAudio::MusicSwitch());
        EXPECT_FALSE(VoAudio::SoundSwitch());
        OfferScreen* screen = Screen("Offer");
        manager_->ShowAD(screen, 1004);
        Frames(0.1, 1);
        EXPECT_FALSE(VoAudio::MusicSwitch());  // not yet delivered
        Frames(0.1, 1);
        ASSERT_EQ(screen->successes, 1);
        EXPECT_EQ(VoAudio::MusicSwitch(), c.music);
        EXPECT_EQ(VoAudio::SoundSwitch(), c.sound);
    }
}

TEST_F(RewardTest, TheSpeedUpMusicStartsWithADeliveryOnlyWhileTheSpeedUpRuns) {
    const auto* speedUp = Veltrix::ConfigManager::Instance().GetAudioConfig(4002);
    ASSERT_TRUE(speedUp);
    const std::optional<std::string> sceneMusic = VoAudio::BgmAudioSourceName();
    ASSERT_TRUE(sceneMusic);
    // The two tracks must differ, or the checks below could not tell whether the music changed.
    ASSERT_NE(*sceneMusic, speedUp->AudioName);
    OfferScreen* screen = Screen("Offer");
    manager_->ShowAD(screen, 1002);
    Frames(0.1, 3);
    // With canPlaySpeedBgMusic still unset, this delivery leaves the scene's music playing.
    EXPECT_EQ(VoAudio::BgmAudioSourceName(), sceneMusic);
    dm().canPlaySpeedBgMusic = true;
    manager_->ShowAD(screen, 1002);
    Frames(0.1, 3);
    EXPECT_EQ(screen->successes, 2);
    EXPECT_EQ(VoAudio::BgmAudioSourceName(), speedUp->AudioName);
}

TEST_F(RewardTest, AStrayResultOrAScreenGoneMeanwhilePaysNothing) {
    OfferScreen* screen = Screen("Offer");
    manager_->ShowAD(screen, 1001);
    Frames(0.1, 3);
    ASSERT_EQ(screen->successes, 1);
    const engine::BigInt paid = Coins();
    // The native layer's "earned" and "due" after the delivery reach no one.
    manager_->Native2Game("3");
    manager_->Native2Game("4");
    Frames(0.1, 3);
    EXPECT_EQ(screen->successes, 1);
    EXPECT_EQ(screen->failures, 0);
    EXPECT_EQ(Coins(), paid);
    EXPECT_FALSE(manager_->ResultDue());
    // Nor does an interstitial keep its caller for them.
    RewardAds::Bound().ShowInterAd(screen);
    manager_->Native2Game("3");
    manager_->Native2Game("4");
    Frames(0.1, 3);
    EXPECT_EQ(screen->successes + screen->failures, 1);
    // A screen closed before its result is not called.
    OfferScreen* closing = Screen("Closing");
    manager_->ShowAD(closing, 1001);
    // The claim is pending when its screen goes. The pointer is not read after this, so the
    // unchanged coins stand in for the screen's counters, and ResultDue shows that the claim was
    // used up.
    engine::DestroyImmediate(closing->gameObject());
    Frames(0.1, 3);
    EXPECT_EQ(Coins(), paid);
    EXPECT_FALSE(manager_->ResultDue());
    // Unknown codes change nothing.
    manager_->Native2Game("6");
    manager_->Native2Game("");
    EXPECT_FALSE(manager_->ResultDue());
}

}  // namespace
