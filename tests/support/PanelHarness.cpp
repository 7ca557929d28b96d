/*
 * Starts a saved game for a test and drives it frame by frame. Each fixture is written once per
 * process into a shared cache, and each harness copies it into a folder of its own, so what one
 * test saves does not reach another. The constructor starts the run on that copy and steps it
 * until loading is done. From then on taps, holds and waits all go through Frame(), so game time
 * stands still between a test's calls. The recorder hangs on the run's bus and is emptied once
 * loading ends.
 */
#include "tests/support/PanelHarness.h"

#include <unistd.h>

#include <algorithm>
#include <map>
#include <mutex>
#include <system_error>

#include "app/TapScript.h"
#include "engine/io/Preferences.h"
#include "engine/object/World.h"
#include "engine/ui/Selectable.h"

namespace testsupport {

namespace fs = std::filesystem;
using Veltrix::EventType;
using Veltrix::Data::CurLanguageEnum;

namespace {

// The fixtures this process wrote, each once, in a folder removed at its end.
class FixtureCache {
public:
    ~FixtureCache() {
        std::error_code ec;
        // root_ stays empty until the first Get, so a process that used no fixture removes
        // nothing. The error code keeps a failed removal from throwing out of a destructor.
        if (!root_.empty()) fs::remove_all(root_, ec);
    }
    // The reference stays good while the cache lives: map entries do not move when others are
    // added, and none is erased. The lock is held through the write, so a second caller for the
    // same fixture waits and then finds it. If WriteFixture throws, nothing is stored and the next
    // call tries again.
    const FixtureWritten& Get(Fixture fixture) {
        std::lock_guard lock(mutex_);
        if (root_.empty()) {
            root_ = fs::path(::testing::TempDir()) / ("sg-fixtures-" + std::to_string(::getpid()));
            // Process ids come round again, so a folder left by an earlier process is cleared
            // first.
            fs::remove_all(root_);
        }
        auto it = written_.find(fixture);
        if (it == written_.end())
            it = written_.emplace(fixture, WriteFixture(fixture, root_ / std::string(FixtureName(fixture)))).first;
        return it->second;
    }

private:
    std::mutex mutex_;
    fs::path root_;
    std::map<Fixture, FixtureWritten> written_;
};

FixtureCache& Cache() {
    static FixtureCache cache;
    return cache;
}

// The developer preference's numbers for the languages (world/GameStart.cpp).
int DebugLanguage(CurLanguageEnum language) {
    switch (language) {
        case CurLanguageEnum::Chinese: return 3;
        case CurLanguageEnum::ChieseFanTi: return 1;
        default: return 2;
    }
}

// The counter keeps two harnesses in one test apart, as they share process id and test name: the
// first folder ends in -1, the next in -2.
fs::path HarnessFolder() {
    static int made = 0;
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    return fs::path(::testing::TempDir()) /
           ("sg-harness-" + std::to_string(::getpid()) + "-" + (test ? test->name() : "none") + "-" +
            std::to_string(++made));
}

}  // namespace

// ---- the event recorder ----

EventRecorder::EventRecorder(Veltrix::EventManager& bus) : bus_(bus) {
    // The observer holds this recorder's address, hence no copying and the reset in the
    // destructor. Setting it replaces the observer the bus had, so one recorder listens at a time.
    bus_.broadcastObserver = [this](EventType id) { ids_.push_back(id); };
}

EventRecorder::~EventRecorder() { bus_.broadcastObserver = nullptr; }

int EventRecorder::Count(EventType id) const { return static_cast<int>(std::count(ids_.begin(), ids_.end(), id)); }

// Repeats are kept: with A, C, B, A recorded, watching {B, A} gives A, B, A.
std::vector<EventType> EventRecorder::Only(std::initializer_list<EventType> watched) const {
    std::vector<EventType> out;
    for (EventType id : ids_)
        if (std::find(watched.begin(), watched.end(), id) != watched.end()) out.push_back(id);
    return out;
}

// ---- the harness ----

PanelHarness::Folder::~Folder() {
    std::error_code ec;
    fs::remove_all(path, ec);
}

PanelHarness::PanelHarness(Fixture fixture) : PanelHarness(Settings{.fixture = fixture}) {}

PanelHarness::PanelHarness(const Settings& settings) {
    const FixtureWritten& fixture = Cache().Get(settings.fixture);
    folder_ = std::make_unique<Folder>();
    folder_->path = HarnessFolder();
    fs::remove_all(folder_->path);
    fs::create_directories(folder_->path);
    for (const auto& entry : fs::directory_iterator(fixture.save.parent_path()))
        if (entry.is_regular_file() && entry.path().extension() != ".log")
            fs::copy_file(entry.path(), folder_->path / entry.path().filename());
    // Written after the copy, since copy_file throws when its target exists, and before StartGame,
    // which runs on this folder.
    engine::Preferences(folder_->path / "preferences.json").SetInt("debug_language", DebugLanguage(settings.language));

    run_ = std::make_unique<TestGame>();
    secondgear::Options options;
    options.dataDir = folder_->path;
    options.seed = kFixtureSeed;
    // Saved at 1000 with awaySeconds 3600, the game starts at 4600.
    options.startTime = fixture.savedAt + settings.awaySeconds;
    started_.emplace(secondgear::StartGame(run_->game(), options, SG_BINARY_DIR "/resources", {}, 1000));
    // A constructor cannot use the fatal ASSERT macros, so a failure here is recorded and the test
    // goes on.
    if (started_->newGame) ADD_FAILURE() << "the fixture " << FixtureName(settings.fixture) << " was not loaded";
    events_ = std::make_unique<EventRecorder>(Veltrix::EventManager::Instance());
    for (double t = 0; !secondgear::Loading().done; t += kFrame) {
        if (auto stalled = secondgear::LoadStalled(t)) {
            ADD_FAILURE() << *stalled;
            break;
        }
        Frame();
    }
    events_->Clear();
}

// Members go in reverse order: events_ first, taking its observer off the bus while the run still
// exists, then started_, run_ and the folder.
PanelHarness::~PanelHarness() = default;

engine::World& PanelHarness::world() { return run_->world(); }

engine::GameObject* PanelHarness::Object(std::string_view path) const { return run_->world().Find(path); }

::testing::AssertionResult PanelHarness::Tap(std::string_view path, bool scene, std::optional<double> hold) {
    const secondgear::Finger finger(world());
    const secondgear::TapAim aim = scene ? finger.AimAtSceneObject(path) : finger.AimAtScreenObject(path);
    const char* verb = scene ? "tap-scene " : hold ? "hold " : "tap ";
    // A refused aim returns before the press, with no frame played.
    if (!aim) return ::testing::AssertionFailure() << verb << path << ": " << aim.refusal;
    finger.Press(aim.at);
    Frame();
    // The frame after the press counts towards the hold: 0.5 s is that one and 29 more. A hold of
    // one frame or less adds none.
    if (hold) Frames(*hold - kFrame);
    finger.Release(aim.at);
    Frame();
    return ::testing::AssertionSuccess() << verb << path;
}

::testing::AssertionResult PanelHarness::Click(std::string_view path) { return Tap(path, false, std::nullopt); }
::testing::AssertionResult PanelHarness::ClickScene(std::string_view path) { return Tap(path, true, std::nullopt); }
::testing::AssertionResult PanelHarness::Hold(std::string_view path, double seconds) {
    return Tap(path, false, seconds);
}

std::optional<std::string> PanelHarness::Text(std::string_view path) const {
    std::string why;
    return secondgear::Finger(run_->world()).TextAt(path, why);
}

bool PanelHarness::Interactable(std::string_view path) const {
    engine::GameObject* o = Object(path);
    if (!o) return false;
    const auto* widget = o->GetComponent<engine::ui::Selectable>();
    return widget && widget->isActiveAndEnabled() && widget->IsInteractable();
}

void PanelHarness::Frame() {
    run_->wallClock().Advance(kFrame);
    run_->Step(kFrame);
}

void PanelHarness::Frames(double seconds) {
    // A little slack, so that 0.5 s is 30 frames and not 31 by rounding.
    for (double t = 0; t < seconds - kFrame / 2; t += kFrame) Frame();
}

// The half frame of slack lets a timeout of 1 s play up to 61 frames, and a timeout of 0 still
// plays one. The last check sees the effect of the final frame.
bool PanelHarness::Until(const std::function<bool()>& done, double timeout) {
    for (double t = 0; t < timeout + kFrame / 2; t += kFrame) {
        if (done()) return true;
        Frame();
    }
    return done();
}

engine::BigInt PanelHarness::Coins() { return data().Currency().GetCoin(); }

// Moves just the difference: from 500 to 200 charges 300. When the coins are equal, neither call
// is made.
void PanelHarness::SetCoins(const engine::BigInt& coins) {
    const engine::BigInt now = Coins();
    if (coins > now) data().Currency().AddCoin(coins - now);
    else if (coins < now) data().Currency().MinusCoin(now - coins);
}

CurLanguageEnum PanelHarness::Language() { return data().CurLanguage; }

void PanelHarness::SetLanguage(CurLanguageEnum language) { data().CurLanguage = language; }

}  // namespace testsupport
