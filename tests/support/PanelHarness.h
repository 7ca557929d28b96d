#pragma once
// A started game in a test, from a fixture save (FixtureSaves.h), played to
// load done at 1/60 s a frame. It opens views as the game does (UIManager) and
// taps as a finger does: Click, ClickScene and Hold aim with the tap script's
// Finger (app/TapScript.h) and feed the run's input, so a tap fails as a script
// line does (missing, inactive, not interactable, off the screen, covered).
//
//     testsupport::PanelHarness h(testsupport::Fixture::GarageThreeCars);
//     auto* panel = h.Open<StatisticsUI>();
//     EXPECT_TRUE(h.Click("StatisticsUI(Clone)/btnBack"));
//     EXPECT_TRUE(h.Until([&] { return !h.Shown<StatisticsUI>(); }, 1));
//     EXPECT_EQ(h.events().Count(Veltrix::EventType::UpdateCurrency), 0);
//
// Each harness plays in a data folder of its own, removed with it; the fixture
// itself is written once per test process and copied.
#include <gtest/gtest.h>

#include <any>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Startup.h"
#include "core/EventManager.h"
#include "data/state/DataManager.h"
#include "engine/util/BigInt.h"
#include "tests/support/FixtureSaves.h"
#include "tests/support/TestGame.h"
#include "ui/UIManager.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace testsupport {

// The ids broadcast on the run's bus while recording, in order.
class EventRecorder {
public:
    explicit EventRecorder(Veltrix::EventManager& bus);
    ~EventRecorder();
    EventRecorder(const EventRecorder&) = delete;
    EventRecorder& operator=(const EventRecorder&) = delete;

    const std::vector<Veltrix::EventType>& ids() const { return ids_; }
    int Count(Veltrix::EventType id) const;
    // The recorded ids that are among `watched`, in their order.
    std::vector<Veltrix::EventType> Only(std::initializer_list<Veltrix::EventType> watched) const;
    void Clear() { ids_.clear(); }

private:
    Veltrix::EventManager& bus_;
    std::vector<Veltrix::EventType> ids_;
};

class PanelHarness {
public:
    struct Settings {
        Fixture fixture = Fixture::Default;
        // The language the game starts in (as the developer preference picks it).
        Veltrix::Data::CurLanguageEnum language = Veltrix::Data::CurLanguageEnum::English;
        // The start comes this long after the fixture was saved (offline time).
        int64_t awaySeconds = 0;
    };
    static constexpr double kFrame = 1.0 / 60;
    static constexpr double kShowTimeout = 3;  // game seconds a view's show may take

    explicit PanelHarness(Fixture fixture = Fixture::Default);
    explicit PanelHarness(const Settings& settings);
    ~PanelHarness();
    PanelHarness(const PanelHarness&) = delete;
    PanelHarness& operator=(const PanelHarness&) = delete;

    TestGame& run() { return *run_; }
    engine::World& world();
    Veltrix::Data::DataManager& data() { return *started_->dm; }
    const secondgear::Started& started() const { return *started_; }
    const std::filesystem::path& folder() const { return folder_->path; }

    // Shows the view through UIManager (with `data` when given) and plays
    // frames until its show has ended; null, with a test failure, when it does
    // not end within kShowTimeout.
    template <class View>
    View* Open(std::any data = {}) {
        auto finished = std::make_shared<bool>(false);
        auto done = [finished] { *finished = true; };
        if (data.has_value()) Veltrix::UI::UIManager::Show<View>(std::move(data), done);
        else Veltrix::UI::UIManager::Show<View>(done);
        const bool shown = Until([&] { return *finished || Shown<View>(); }, kShowTimeout);
        if (!shown) {
            ADD_FAILURE() << "the view " << View::kTypeName << " was not shown within " << kShowTimeout << " s";
            return nullptr;
        }
        return Veltrix::UI::UIManager::GetView<View>();
    }
    // The view when it is shown (visible, its show animation over), else null.
    template <class View>
    View* Shown() const {
        View* v = Veltrix::UI::UIManager::GetView<View>();
        return v && v->IsVisible() && !v->IsAnimating() && v->gameObject() && v->gameObject()->activeInHierarchy()
                   ? v
                   : nullptr;
    }

    // The active object at the path (World::Find: the first step any active
    // object of that name, each later one a direct active child), or null.
    engine::GameObject* Object(std::string_view path) const;
    // A finger's tap on the screen object at the path: pressed at the next
    // frame, released at the one after.
    ::testing::AssertionResult Click(std::string_view path);
    // A finger's tap on a scene object's tap area, through the main camera.
    ::testing::AssertionResult ClickScene(std::string_view path);
    // The screen object pressed for `seconds` of game time, then released.
    ::testing::AssertionResult Hold(std::string_view path, double seconds);
    // The text shown at the path (its own, else the first active one below it).
    std::optional<std::string> Text(std::string_view path) const;
    // The object is there, active, and its button takes taps (grey ones do not).
    bool Interactable(std::string_view path) const;

    void Frame();
    // Plays frames for `seconds` of game time.
    void Frames(double seconds);
    // Plays frames until `done` holds (checked before each) or `timeout` game
    // seconds have passed; whether it held.
    bool Until(const std::function<bool()>& done, double timeout);

    // What the bus carried since load done (Clear() to start afresh).
    EventRecorder& events() { return *events_; }

    engine::BigInt Coins();
    // Brings the coins to `coins` through the currency's own credit or charge.
    void SetCoins(const engine::BigInt& coins);

    Veltrix::Data::CurLanguageEnum Language();
    // Texts looked up from now on are in `language`; what is on screen stays.
    void SetLanguage(Veltrix::Data::CurLanguageEnum language);

private:
    struct Folder {
        std::filesystem::path path;
        ~Folder();
    };
    ::testing::AssertionResult Tap(std::string_view path, bool scene, std::optional<double> hold);

    std::unique_ptr<Folder> folder_;  // outlives the run: the run's log is in it
    std::unique_ptr<TestGame> run_;
    std::optional<secondgear::Started> started_;
    std::unique_ptr<EventRecorder> events_;
};

}  // namespace testsupport
