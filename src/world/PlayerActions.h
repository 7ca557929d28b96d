#pragma once
// The player's actions on the garage itself: building a building or a room from
// its pop-up, and buying or levelling a room's item in the equipment panel (one
// action per level; a held button runs it again and again). Each is run through
// Veltrix::Actions::Run; the panels run them, and so can the guide and tests.
#include <functional>
#include <optional>
#include <string>

#include "core/GameActions.h"

namespace Veltrix {
struct RepairItemInfo;
}

// Builds a building that may be bought (level 1): the price is charged, the game
// state builds it with its first room, the scene hears of it, `leave` runs (the
// pop-up's way out: camera back, sound, hide) and the record is saved.
class BuyBuilding final : public Veltrix::GameAction {
public:
    explicit BuyBuilding(int buildingId, std::function<void()> leave = {})
        : id_(buildingId), leave_(std::move(leave)) {}
    void Describe(std::string& line) const override;
    std::optional<Veltrix::ClaimKey> Claim() const override { return Veltrix::ClaimKey{"BuyBuilding", id_}; }
    std::optional<Veltrix::Refusal> Check() const override;
    void Apply() override;

private:
    int id_;
    std::function<void()> leave_;
};

// Builds a room that may be bought (level 1, its building built), as BuyBuilding.
class BuyRoom final : public Veltrix::GameAction {
public:
    explicit BuyRoom(int roomId, std::function<void()> leave = {}) : id_(roomId), leave_(std::move(leave)) {}
    void Describe(std::string& line) const override;
    std::optional<Veltrix::ClaimKey> Claim() const override { return Veltrix::ClaimKey{"BuyRoom", id_}; }
    std::optional<Veltrix::Refusal> Check() const override;
    void Apply() override;

private:
    int id_;
    std::function<void()> leave_;
};

// One level of a room item of a built room: from 0 it is bought. The price
// (the item's levelUpMoney) is charged, then the level rises, the grade steps up
// at levels 10, 30 and 60, and the scene hears a grade-up at levels 1, 10, 30, 60
// and 100 (for staff as a worker update of the room). Saved by the autosave.
class LevelItem final : public Veltrix::GameAction {
public:
    explicit LevelItem(int itemId) : id_(itemId) {}
    void Describe(std::string& line) const override;
    std::optional<Veltrix::Refusal> Check() const override;
    void Apply() override;

private:
    int id_;
};

// The item grades: the levels from one grade to the next (10, 10, 20, 30, 40
// for grades 0 to 4), and how far a level is into its grade.
int GetNeedLevelUpValue(int grade);
int GetCurrentLevelValue(int grade, int level);
