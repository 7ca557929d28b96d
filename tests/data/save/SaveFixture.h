#pragma once
// A small game for the save service and the ticker: a table of map 1 filled in
// code (plus one building of map 2 that a new game must leave out), a save
// folder of its own, a wall clock fixed at T0 and a frame loop.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "data/config/Table.h"
#include "data/state/SystemData.h"
#include "engine/loop/Player.h"

namespace Veltrix::Data {
class DataManager;
}
class EventManagerQ;

namespace savetest {

// 2026-03-10 12:00:00 UTC; tests run with TZ=UTC.
constexpr int64_t T0 = 1773144000;

class SaveTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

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
    engine::Player& player() { return *player_; }

    std::filesystem::path dir_;

private:
    std::unique_ptr<engine::Player> player_;
};

std::string ReadBytes(const std::filesystem::path& file);

}  // namespace savetest
