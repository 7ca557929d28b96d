// The developer tools of a --dev run, on the shipped tables through the real
// start-up: the options grant what their names say, the time scale speeds up
// every scaled timer, a language switch holds for the next start, the keyboard
// tools act only once switched on and never together on one key; in a player's
// run none of it exists, and no developer key or grant acts.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Startup.h"
#include "core/EventManager.h"
#include "core/IRewardAdCallBack.h"
#include "data/config/GameConfig.h"
#include "data/state/DataManager.h"
#include "engine/input/Input.h"
#include "engine/io/Preferences.h"
#include "engine/loop/Clock.h"
#include "engine/object/World.h"
#include "engine/render/Camera.h"
#include "engine/util/Log.h"
#include "platform/ADManager.h"
#include "platform/DebugOptions.h"
#include "platform/DevActions.h"
#include "platform/DevComponents.h"
#include "tests/support/Process.h"
#include "tests/support/TestGame.h"

namespace {

namespace fs = std::filesystem;
using Veltrix::EventManager;
using Veltrix::EventType;
using Veltrix::Data::CurLanguageEnum;
using Veltrix::Data::DataManager;

// Counts the deliveries of a reward request.
class Requester : public engine::Component, public IRewardAdCallBack {
public:
    static constexpr std::string_view kTypeName = "DevToolsTest.Requester";
    int successes = 0;
    void WatchSuccess(int) override { ++successes; }
    // A failed request is not counted, so it shows up as FramesToReward running to its limit.
    void WatchFailed(int, int, int) override {}
};

// What the developer keys broadcast.
struct Heard : engine::Object {
    // An engine object so that it can stand as the owner of its delegates, each of which carries a
    // number of its own under that owner.
    std::string ToString() const override { return "heard"; }
    std::vector<std::string> events;
    // Writes the events into one list, so a test can check their order as well as their number.
    // The item event adds its argument: id 1001 becomes "23:1001".
    void Listen() {
        EventManager& bus = EventManager::Instance();
        using Veltrix::EventSignatureOf;
        bus.AddListener<EventType::AI_TuanGouMan_Reach>(
            EventSignatureOf<EventType::AI_TuanGouMan_Reach>::CallBackType::Owned(this, 1, [this] {
                events.push_back("3003");
            }));
        bus.AddListener<EventType::G_Update_Item_Lv>(EventSignatureOf<EventType::G_Update_Item_Lv>::CallBackType::Owned(
            this, 2, [this](int id) { events.push_back("23:" + std::to_string(id)); }));
        bus.AddListener<EventType::AD_TriggerAIPool_Car>(
            EventSignatureOf<EventType::AD_TriggerAIPool_Car>::CallBackType::Owned(this, 3, [this] {
                events.push_back("2001");
            }));
        bus.AddListener<EventType::AI_VIP_Car_Leave>(
            EventSignatureOf<EventType::AI_VIP_Car_Leave>::CallBackType::Owned(this, 4, [this] {
                events.push_back("3011");
            }));
    }
};

class DevToolsTest : public ::testing::Test {
protected:
    // A fixed seed and start time keep the runs alike, and the one data folder lets a restart find
    // what the run before it saved.
    DevToolsTest() : folder_("sg-devtools") {
        options_.dataDir = folder_.path() / "data";
        options_.seed = 1;
        options_.startTime = 1798761600;
    }

    // A run to load done; `dev` as --dev gives it.
    void Start(bool dev, bool newGame = true) {
        // The old start goes before the game it was started on, and both are gone before the next
        // game is built.
        started_.reset();
        run_.reset();
        run_.emplace();
        options_.newGame = newGame;
        // Cleared first, so that nothing set for an earlier run of the same test carries over. The
        // two flags then go on or off together.
        options_.dev = {};
        options_.dev.isDebug = options_.dev.IsDebuger = dev;
        started_.emplace(secondgear::StartGame(run_->game(), options_, SG_BINARY_DIR "/resources", {}, 1000));
        // Gives the load at most 600 frames, 10 s of game time. The assertion below only leaves
        // Start, which is why the tests wrap the call in ASSERT_NO_FATAL_FAILURE.
        for (int f = 0; f < 60 * 10 && !secondgear::Loading().done; ++f) Frames(1);
        ASSERT_TRUE(secondgear::Loading().done);
    }
    // Ends the run with its save and starts again in the same data folder without a new game, so
    // what the next run knows has come from disk. A true answer from QuitAndSave counts as a
    // failed save and stops the restart.
    void Restart(bool dev) {
        ASSERT_FALSE(secondgear::QuitAndSave(*run_, *started_));
        Start(dev, false);
    }
    // Moves the wall clock and the game by the same step, so timers on either one agree.
    void Frames(int n, double dt = 1.0 / 60) {
        for (int i = 0; i < n; ++i) {
            run_->wallClock().Advance(dt);
            run_->Step(dt);
        }
    }
    // The tap is only noted here. The frame after it is when the tools get to see the key.
    void Tap(engine::Key key) {
        engine::Input::Of(run_->world()).TapKey(key);
        Frames(1);
    }
    DataManager& dm() { return *started_->dm; }
    engine::BigInt Coins() { return dm().Currency().GetCoin(); }

    // Runs an option by its listed name, through the member function pointer in its entry. It
    // needs a --dev run, because without one there is no current DebugOptions to call it on.
    static void Press(std::string_view name) {
        const auto members = DebugOptions::Members();
        const auto m = std::find_if(members.begin(), members.end(), [&](const auto& x) { return x.name == name; });
        ASSERT_NE(m, members.end()) << name;
        // An entry may have no action to press. It fails here by name instead of calling through a
        // null pointer.
        ASSERT_TRUE(m->invoke) << name;
        (DebugOptions::Current()->*(m->invoke))();
    }
    // Frames of 1/60 s from a reward request to its delivery.
    int FramesToReward() {
        // A new requester for each call, so its count begins at 0 and an earlier delivery cannot
        // end the wait. Without a delivery the loop gives up and returns 600, which fails the
        // comparisons in the test.
        Requester* r = run_->world().CreateObject("requester", nullptr, false)->AddComponent<Requester>();
        ADManager::Instance()->ShowAD(r, 1001);
        int frames = 0;
        while (r->successes == 0 && frames < 600) {
            Frames(1);
            ++frames;
        }
        return frames;
    }

    testsupport::TestFolder folder_;
    secondgear::Options options_;
    engine::LogCapture quiet_;
    std::optional<testsupport::TestGame> run_;
    // Members are destroyed from the last one up: started_ goes before run_, and the folder with
    // the save goes after both.
    std::optional<secondgear::Started> started_;
};

TEST_F(DevToolsTest, EveryOptionIsListedUnderItsCategoryAndTheGrantsAddWhatTheirNamesSay) {
    ASSERT_NO_FATAL_FAILURE(Start(true));
    ASSERT_TRUE(DebugOptions::Current());
    const auto members = DebugOptions::Members();
    // Besides the number, the first and the last entry are checked, so a change in the order of
    // the list shows up too.
    ASSERT_EQ(members.size(), 21u);
    EXPECT_EQ(members.front().category, "调试功能");
    EXPECT_EQ(members.front().name, "游戏速度");
    EXPECT_EQ(members.back().category, "录制相关");
    EXPECT_EQ(members.back().name, "切换至中文");

    // Both grants are measured from this one balance: 10^18 after the first, 10^18 + 1000 after
    // the second.
    const engine::BigInt before = Coins();
    Press("1Quint");
    EXPECT_EQ((Coins() - before).ToString(), "1000000000000000000");
    Press("1K");
    EXPECT_EQ((Coins() - before).ToString(), "1000000000000001000");

    const int points = dm().Currency().GetTianFuNum();
    Press("天赋数目");
    EXPECT_EQ(dm().Currency().GetTianFuNum(), points + 10);

    // Checked before the press as well, so that the option is seen to turn the flag on.
    EXPECT_FALSE(GameConfig::debugCreateAllTrouble);
    Press("全生成/随机生成");
    EXPECT_TRUE(GameConfig::debugCreateAllTrouble);
}

TEST_F(DevToolsTest, TimeScaleFourBringsScaledTimersFourTimesSoonerAndTheResetGoesBackToOne) {
    ASSERT_NO_FATAL_FAILURE(Start(true));
    DebugOptions& options = *DebugOptions::Current();
    const int plain = FramesToReward();
    EXPECT_EQ(plain, 12);  // 0.2 s at 1/60 s a frame
    // The frames keep their length of 1/60 s and only the game's time runs faster: 0.8 s pass in
    // 12 frames, so the 0.2 s of the reward are over after 12 / 4 = 3.
    options.SetTimeScale(4);
    EXPECT_EQ(engine::Time::timeScale(), 4.0f);
    EXPECT_EQ(options.TimeScale(), 4.0f);
    EXPECT_EQ(FramesToReward(), plain / 4);
    // The slider keeps to its range.
    options.SetTimeScale(40);
    // 40 is brought down to 16, the top of the range, and not refused.
    EXPECT_EQ(engine::Time::timeScale(), 16.0f);
    Press("恢复游戏速度");
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_EQ(options.TimeScale(), 1.0f);
    EXPECT_EQ(FramesToReward(), plain);
}

TEST_F(DevToolsTest, ALanguageSwitchStoresItsPreferenceAndTheNextStartSpeaksIt) {
    ASSERT_NO_FATAL_FAILURE(Start(true));
    Press("切换至中文");
    EXPECT_EQ(dm().CurLanguage, CurLanguageEnum::Chinese);
    // Restarted without --dev on purpose: the stored language must hold in a player's run as well,
    // where the options that set it are gone.
    ASSERT_NO_FATAL_FAILURE(Restart(false));
    EXPECT_EQ(dm().CurLanguage, CurLanguageEnum::Chinese);

    // Back to a --dev run, because Press needs the options that the player's run did not have.
    ASSERT_NO_FATAL_FAILURE(Restart(true));
    Press("切换至英文");
    EXPECT_EQ(engine::Preferences::Shared().GetInt("debug_language"), 2);
    EXPECT_EQ(dm().CurLanguage, CurLanguageEnum::English);
    ASSERT_NO_FATAL_FAILURE(Restart(false));
    EXPECT_EQ(dm().CurLanguage, CurLanguageEnum::English);

    ASSERT_NO_FATAL_FAILURE(Restart(true));
    Press("切换至繁体");
    // This switch is checked only after the restart. The two before it are also seen to act at
    // once in the running game.
    ASSERT_NO_FATAL_FAILURE(Restart(false));
    EXPECT_EQ(dm().CurLanguage, CurLanguageEnum::ChieseFanTi);
}

TEST_F(DevToolsTest, KeyboardToolsActOnlyOnceSwitchedOnAndNeverTwoOnOneKey) {
    ASSERT_NO_FATAL_FAILURE(Start(true));
    DevTools* tools = DevTools::Find();
    ASSERT_TRUE(tools);
    // Every tool begins switched off, which the two silent taps below depend on.
    for (size_t i = 0; i < DevTools::kToggles.size(); ++i) EXPECT_FALSE(tools->IsOn(i)) << DevTools::kToggles[i].label;
    Heard heard;
    heard.Listen();
    Tap(engine::Key::Alpha1);
    Tap(engine::Key::A);
    EXPECT_TRUE(heard.events.empty());

    // Places in DevTools::kToggles, in that table's order. A toggle added or moved there shifts
    // these numbers.
    constexpr size_t kFps = 0, kViewer = 1, kDorv = 2, kBus = 3, kCar = 4, kGame = 5, kLvUp = 6;
    tools->Set(kDorv, true);
    tools->Set(kLvUp, true);
    Tap(engine::Key::Alpha1);
    Tap(engine::Key::A);
    Tap(engine::Key::F);
    // The 1 key sends 3003 through kDorv, while A and F raise items 1001 and 1004 through kLvUp.
    // These two tools share no key, so both stay on.
    EXPECT_EQ(heard.events, (std::vector<std::string>{"3003", "23:1001", "23:1004"}));
    EXPECT_TRUE(dm().GetMapData()->canShowMarketBtn);
    // 1 unlocks the market button alone, and the merge button has to wait for 2.
    EXPECT_FALSE(dm().GetMapData()->canShowMergeBtn);
    Tap(engine::Key::Alpha2);
    EXPECT_TRUE(dm().GetMapData()->canShowMergeBtn);

    // A has four claimants: switching one on switches the others off; the 1 and 2 of TestDorv share nothing.
    for (size_t on : {kBus, kCar, kGame, kLvUp}) {
        // kLvUp is still on from above, so the first round already has to switch a rival off.
        // kDorv must come through every round untouched.
        tools->Set(on, true);
        for (size_t other : {kBus, kCar, kGame, kLvUp}) EXPECT_EQ(tools->IsOn(other), other == on) << on << " " << other;
        EXPECT_TRUE(tools->IsOn(kDorv));
    }
    heard.events.clear();
    tools->Set(kBus, true);
    // kLvUp was the last one on after the loop. Now A sends only 2001 and no "23:1001", so the
    // displaced tool really has let go of the key.
    Tap(engine::Key::A);
    EXPECT_EQ(heard.events, (std::vector<std::string>{"2001"}));

    // The frame-rate display caps the front end at 10 frames a second while it is on.
    EXPECT_LE(engine::Time::targetFrameRate(), 0);
    tools->Set(kFps, true);
    EXPECT_EQ(engine::Time::targetFrameRate(), 10);
    // 70 frames of 1/60 s are about 1.17 s. The test steps the frames itself, so the cap of 10
    // does not slow them and the display must read their true rate, 60.
    Frames(70);
    EXPECT_NEAR(tools->fps()->fps, 60, 1);
    tools->Set(kFps, false);
    // Zero or less means no cap: switching the display off gives back the rate it found.
    EXPECT_LE(engine::Time::targetFrameRate(), 0);

    // The model viewer's camera is its own: the garage's main camera stays where it was.
    engine::Camera* main = engine::Camera::Main(run_->world());
    ASSERT_TRUE(main);
    const engine::Vector3 at = main->transform()->position();
    tools->Set(kViewer, true);
    Frames(5);
    EXPECT_TRUE(tools->IsOn(kViewer));
    EXPECT_EQ(engine::Camera::Main(run_->world()), main);
    EXPECT_EQ(main->transform()->position(), at);
    const auto cameras = engine::Camera::All(run_->world());
    // The viewer's camera is added as the last in the list, while Main goes on finding the
    // garage's.
    EXPECT_EQ(cameras.back(), tools->modelViewer()->GetComponent<engine::Camera>());
}

TEST_F(DevToolsTest, WithoutDevNothingOfItExistsAndNoDeveloperKeyOrGrantActs) {
    ASSERT_NO_FATAL_FAILURE(Start(false));
    EXPECT_FALSE(DebugOptions::Current());
    EXPECT_FALSE(DevTools::Find());
    // Even a direct request gets null in a player's run, so no caller can bring the tools in.
    EXPECT_FALSE(DevTools::Create());
    // Tools a scene would carry, switched on.
    engine::GameObject* scene = run_->world().CreateObject("tools", nullptr, false);
    // Added by hand, past the check in Create, so each component has to hold back by itself.
    // ShowFPS must not cap the frame rate either.
    scene->AddComponent<TestDorv>();
    scene->AddComponent<TestLvUp>();
    scene->AddComponent<TestADEvent_Car>();
    scene->AddComponent<ShowFPS>();
    Frames(1);
    Heard heard;
    heard.Listen();
    for (engine::Key k : {engine::Key::Alpha1, engine::Key::A, engine::Key::T, engine::Key::G, engine::Key::F12}) Tap(k);
    EXPECT_TRUE(heard.events.empty());
    EXPECT_LE(engine::Time::targetFrameRate(), 0);

    const engine::BigInt coins = Coins();
    const float scale = engine::Time::timeScale();
    // Each grant is refused with the reason Locked. The checks after the loop make sure that the
    // refusal also left the coins, the time scale and the trouble flag as they were.
    for (DeveloperGrant grant : {DeveloperGrant::Coins(engine::BigInt::Pow10(18)), DeveloperGrant::TalentPoints(10),
                                 DeveloperGrant::Exp(1000), DeveloperGrant::Parts(), DeveloperGrant::TimeScale(16),
                                 DeveloperGrant::Troubles(), DeveloperGrant::MarketButton(),
                                 DeveloperGrant::MergeButton()})
        EXPECT_TRUE(Veltrix::Actions::Run(grant).Refused(Veltrix::RefusalReason::Locked));
    EXPECT_EQ(Coins(), coins);
    EXPECT_EQ(engine::Time::timeScale(), scale);
    EXPECT_FALSE(GameConfig::debugCreateAllTrouble);
}

TEST_F(DevToolsTest, TheCameraShortcutsActWithDev) {
    ASSERT_NO_FATAL_FAILURE(Start(true));
    Heard heard;
    heard.Listen();
    // The counterpart of the silent G in the player's run above: the same key does send its event
    // here, so the silence there comes from the missing --dev.
    Tap(engine::Key::G);
    EXPECT_EQ(heard.events, (std::vector<std::string>{"3011"}));
}

// The model viewer's configuration file and its idle turn.
TEST(ModelViewerTest, TheShippedFileAndTheDefaultLinesAgreeAndABadLineEndsTheReading) {
    testsupport::TestGame run;
    ModelViewer* viewer = run.world().CreateObject("viewer", nullptr, false)->AddComponent<ModelViewer>();
    // The built-in settings, copied before ApplyConfig can change them, as the measure for both
    // texts below.
    const ModelViewer::MouseSettings mouse = viewer->mouseSettings, touch = viewer->touchSettings;
    auto same = [](const ModelViewer::MouseSettings& a, const ModelViewer::MouseSettings& b) {
        return a.pointerSensitivity == b.pointerSensitivity && a.moveSensitivity == b.moveSensitivity &&
               a.wheelSensitivity == b.wheelSensitivity;
    };
    const std::string shipped = testsupport::Read(fs::path(SG_SOURCE_DIR) / "content/resources" / ModelViewer::kConfigFile);
    EXPECT_TRUE(viewer->ApplyConfig(shipped));
    EXPECT_TRUE(same(viewer->mouseSettings, mouse) && same(viewer->touchSettings, touch)) << shipped;
    // Six lines, the pointer, move and wheel values of the mouse and then those of the touch. The
    // Windows line ends must not spoil the numbers.
    EXPECT_TRUE(viewer->ApplyConfig("10\r\n0.3\r\n10\r\n2.5\r\n0.1\r\n4"));
    EXPECT_TRUE(same(viewer->mouseSettings, mouse) && same(viewer->touchSettings, touch));

    // Values are taken line by line until one fails. 20 and 0.6 stay in force, the wheel keeps its
    // 10 at "fast", and the 5 after it is never reached, so the touch keeps 2.5.
    EXPECT_FALSE(viewer->ApplyConfig("20\n0.6\nfast\n5\n"));
    EXPECT_EQ(viewer->mouseSettings.pointerSensitivity, 20);
    EXPECT_EQ(viewer->mouseSettings.moveSensitivity, 0.6f);
    EXPECT_EQ(viewer->mouseSettings.wheelSensitivity, 10);
    EXPECT_EQ(viewer->touchSettings.pointerSensitivity, 2.5f);

    // Left alone, it turns at 5 degrees a second once 2 s have passed, without a limit.
    for (int i = 0; i < 19; ++i) viewer->IdleTurn(0.1f);
    // 19 steps of 0.1 s make 1.9 s, just short of the wait.
    EXPECT_EQ(viewer->targetAngles.y, 0);
    for (int i = 0; i < 1000; ++i) viewer->IdleTurn(0.1f);
    // 100 s at 5 degrees a second give 500, not wrapped at 360. One step turns 0.5 degrees, more
    // than the tolerance, so the step that completes the 2 s must already turn.
    EXPECT_NEAR(viewer->targetAngles.y, 500, 0.1);
}

// As a player starts it: the tree of a run without --dev holds no developer
// component, that of a --dev run holds them all.
TEST(DevToolsRunTest, TheTreeHoldsTheDeveloperComponentsOnlyWithDev) {
    const testsupport::TestFolder folder("sg-devtools-run");
    for (const bool dev : {false, true}) {
        // Each run has a data folder of its own and so starts fresh. The tree file is shared: the
        // second run writes over the first one's after it has been read.
        const fs::path data = folder.path() / (dev ? "dev" : "plain"), tree = folder.path() / "t.json";
        // Runs the built program itself through a shell. Dropping the password variable and fixing
        // LANG keeps the caller's environment from deciding the result.
        const testsupport::Outcome r = testsupport::Run(
            "env -u SECONDGEAR_SAVE_PASSWORD LANG=C '" SG_SECONDGEAR_EXE "' --headless --seconds 5 --new-game --seed 1 "
            "--data-dir '" + data.string() + "' --dump-tree '" + tree.string() + "'" + (dev ? " --dev" : ""),
            folder.path());
        ASSERT_EQ(r.code, 0) << r.err;
        ASSERT_NE(r.out.find("load done"), std::string::npos) << r.out;
        // A set, so a type carried by several objects counts as 1 and the check below can ask for
        // exactly 1 or 0.
        std::set<std::string> types;
        const nlohmann::json j = nlohmann::json::parse(testsupport::Read(tree));
        for (const auto& scene : j["scenes"])
            for (const auto& o : scene["objects"])
                for (const auto& c : o["components"]) types.insert(c["type"].get<std::string>());
        for (const char* t : {"DevTools", "ShowFPS", "ModelViewer", "TestDorv", "TestADEvent_Bus", "TestADEvent_Car",
                              "TestGame", "TestLvUp", "TestRowpak_Mono"})
            EXPECT_EQ(types.count(t), dev ? 1u : 0u) << t << (dev ? " with" : " without") << " --dev";
    }
}

}  // namespace
