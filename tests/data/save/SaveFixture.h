#pragma once
// A small game for the save service and the ticker: a table of map 1 filled in
// code (plus one building of map 2 that a new game must leave out), a save
// folder of its own, a wall clock fixed at T0 and a frame loop. The screens,
// the guide and the native bridge are fakes that record what they were asked.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include <optional>
#include <vector>

#include "data/config/Table.h"
#include "data/save/SaveSeams.h"
#include "data/state/SystemData.h"
#include "tests/support/FakeTexts.h"
#include "tests/support/TestGame.h"

namespace Veltrix::Data {
class DataManager;
}
class EventManagerQ;

namespace savetest {

// 2026-03-10 12:00:00 UTC; tests run with TZ=UTC.
constexpr int64_t T0 = 1773144000;

struct FakeGuide final : Veltrix::GuideQueries {
    bool guiding = false;
    bool IsGuiding() override { return guiding; }
    bool DoseNeedGuid() override { return false; }
    bool DoseCloseAIPool() override { return true; }
};

// Reports as "id=value".
struct FakeBridge final : Veltrix::NativeBridge {
    std::vector<std::string> reports;
    void Report(const std::string& id, const std::string&, const std::string& value) override {
        reports.push_back(id + "=" + value);
    }
};

class SaveTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // Ends this run and starts another on the same save folder, as a second
    // launch of the game would (the fakes keep what they recorded).
    void NewRun();

    // The fixture's tables (see SaveFixture.cpp for the rows).
    static std::unique_ptr<RowPakSpace::Table> FixtureTable();
    // Hands a table to the configuration service; SetUp gives FixtureTable().
    void UseTable(std::unique_ptr<RowPakSpace::Table> table);

    // Selects "Kest-Ron" in the test folder, as the start-up does.
    void OpenSave();
    // A stored record for the next start.
    void StoreRecord(const Veltrix::SystemData& record);
    Veltrix::SystemData ReadStored();
    // A record a player who passed the first guide stage would have saved.
    static Veltrix::SystemData PlayedRecord();
    std::filesystem::path SaveFile() const { return dir_ / "Kest-Ron"; }

    // Opens the save, loads it and starts the ticker as the load-done sequence
    // does (accounting on, offline check, double-profit and market with the
    // time away); the ticker's Start runs in the first frame.
    void StartGame();

    Veltrix::Data::DataManager& dm();
    Veltrix::SystemData& sys();
    Veltrix::MapData& map();
    EventManagerQ& ticker();

    // Frames of dt real seconds; the wall clock moves with them.
    void Frames(int n, double dt);
    testsupport::TestGame& player() { return *player_; }

    testsupport::RecordedScreens screens;
    FakeGuide guide;
    FakeBridge bridge;
    std::filesystem::path dir_;
    // Set before SetUp: the run's resource root, and whether the configuration
    // comes from FixtureTable() (else from the root's packed tables).
    std::optional<std::filesystem::path> resourceRoot_;
    bool fixtureTable_ = true;

private:
    void StartRun();
    std::unique_ptr<testsupport::TestGame> player_;
};

std::string ReadBytes(const std::filesystem::path& file);

}  // namespace savetest
