#pragma once
// Saved games for tests and hand play, each written through the real start-up:
// a new game in its own data folder (seed and start time pinned), played to
// load done, changed as its variant says through the game's own data
// operations, and saved by the quit. Every variant starts from `Default`, a new
// game whose guide list holds the first stage (1001), the merge (1201), the
// talent (1301) and the free part-box (1701) steps, with the free part-box
// message shown, so that no guide stage starts unasked; a variant changes only
// what it names:
//
//   Default            a new game's record: 1000 coins, empty garage (0/5), master level 0
//   GarageThreeCars    three stored cars (3/5): two of one model and score, one of a higher score
//   EveryPartKind      two parts of every kind: slot types 1 to 4 at qualities 1 to 5,
//                      special types 10 to 13
//   HighTier           every model of car levels 1 to 3 unlocked (the next are tier 4, the
//                      hardest merges), one quality-1 part per slot: merges mostly fail
//   BeforeMergeGuide   Default without 1201 and 1701, the free part-box message not shown
//   BeforeTalentGuide  Default without 1301, master level 1 and its talent point
//   BigGarageFull      the garage expanded twice (level 3) and full, 15/15: cars of the first
//                      model, scores 2 to 9, under the score of 10 that most customers ask
//                      for once the first room's tools are bought (they are): customers take
//                      minutes to empty it, so a group buyer comes for its cars
#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace testsupport {

enum class Fixture { Default, GarageThreeCars, EveryPartKind, HighTier, BeforeMergeGuide, BeforeTalentGuide, BigGarageFull };

// Every variant, in the order above.
const std::vector<Fixture>& AllFixtures();
std::string_view FixtureName(Fixture fixture);
std::optional<Fixture> FixtureByName(std::string_view name);

// The start of the run that writes a fixture (2027-01-01 00:00:00 UTC), and its seed.
constexpr int64_t kFixtureStartTime = 1798761600;
constexpr uint64_t kFixtureSeed = 1;

struct FixtureWritten {
    std::filesystem::path save;  // the save file in the data folder
    int64_t savedAt = 0;         // the game's wall clock at the save, unix seconds: a start then
                                 // finds no time away
};

// Why a fixture could not be written. `code` 2: the start was refused (the
// folder holds a save already, cannot be claimed or used; a damaged table or
// scene); 1: the run failed (a load that did not finish, a save not made).
class FixtureError : public std::runtime_error {
public:
    FixtureError(int code, const std::string& line) : std::runtime_error(line), code_(code) {}
    int code() const { return code_; }

private:
    int code_;
};

// Writes the fixture's save into `dataDir` (made when missing) and leaves the
// folder as a run leaves it (the save, its previous copy, the log). A folder
// that already holds a save is refused: nothing there is overwritten.
// `saveIterations` is the save's key derivation work (tests use less than a
// player's save).
FixtureWritten WriteFixture(Fixture fixture, const std::filesystem::path& dataDir,
                            uint32_t saveIterations = 1000);

}  // namespace testsupport
