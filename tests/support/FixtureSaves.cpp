/*
 * Makes each saved game by running the real start-up, stepping frames until loading is done,
 * editing the live game state and letting the quit write the save. WriteFixture drives that
 * sequence and Change holds what differs between the variants. One table pairs variants with names
 * and serves the listing and both lookups. Start-up, loading, editing and saving report their
 * failures as FixtureError, whose code tells a refused start (2) from a failed run (1).
 */
#include "tests/support/FixtureSaves.h"

#include <cmath>
#include <memory>
#include <system_error>

#include "Startup.h"
#include "data/config/ConfigManager.h"
#include "core/GameActions.h"
#include "data/state/DataManager.h"
#include "engine/util/Text.h"
#include "engine/util/WallClock.h"
#include "tests/support/TestGame.h"
#include "world/PlayerActions.h"

namespace testsupport {

namespace fs = std::filesystem;
using Veltrix::ConfigManager;
using Veltrix::Data::DataManager;

namespace {

struct Variant {
    Fixture fixture;
    std::string_view name;
};

// The order here is the order AllFixtures returns. A new variant needs an entry here as well as
// its case in Change, or it is neither listed nor found by name.
constexpr Variant kVariants[] = {
    {Fixture::Default, "Default"},
    {Fixture::GarageThreeCars, "GarageThreeCars"},
    {Fixture::EveryPartKind, "EveryPartKind"},
    {Fixture::HighTier, "HighTier"},
    {Fixture::BeforeMergeGuide, "BeforeMergeGuide"},
    {Fixture::BeforeTalentGuide, "BeforeTalentGuide"},
    {Fixture::BigGarageFull, "BigGarageFull"},
};

// The save's file name and the names of its copies start so (world/GameStart.h).
constexpr std::string_view kSaveName = "Kest-Ron";

// Matches the name only at its start, so "Kest-Ron.bak" counts and "old-Kest-Ron" does not. A
// folder that does not exist holds no save.
bool HoldsASave(const fs::path& dir) {
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) return false;
    for (const auto& entry : fs::directory_iterator(dir, ec))
        if (entry.path().filename().string().rfind(kSaveName, 0) == 0) return true;
    return false;
}

// Throws on an unknown id, so callers can use the returned row without a null check.
const RowPakSpace::CardConfigData& Part(int id) {
    const auto* row = ConfigManager::Instance().GetCardByID(id);
    if (!row) throw FixtureError(1, "the part table has no part " + std::to_string(id));
    return *row;
}

// Each call makes its own record, so two stored cars of equal model and score stay separate
// objects.
std::shared_ptr<Veltrix::CarSaveData> StoredCar(int model, int score) {
    auto car = std::make_shared<Veltrix::CarSaveData>();
    car->id = model;
    car->score = score;
    return car;
}

constexpr int kFirstModel = 1001;  // the one model of a new game's collection

void Change(Fixture fixture, DataManager& dm) {
    std::vector<int> guides{1001, 1201, 1301, 1701};
    bool freeBoxMessageShown = true;
    switch (fixture) {
        case Fixture::Default: break;
        case Fixture::GarageThreeCars:
            // Not counted as repairs of this game: the statistics stay a new game's.
            dm.CarGarageInCar(StoredCar(kFirstModel, 60), false);
            dm.CarGarageInCar(StoredCar(kFirstModel, 60), false);
            dm.CarGarageInCar(StoredCar(kFirstModel, 84), false);
            break;
        case Fixture::EveryPartKind:
            // The part id is slot * 100 + quality: slot 3 at quality 4 is part 304. Two copies of
            // 4 times 5 kinds make 40 parts.
            for (int slot = 1; slot <= 4; ++slot)
                for (int quality = 1; quality <= 5; ++quality)
                    for (int copy = 0; copy < 2; ++copy) dm.SavePart(Part(slot * 100 + quality), false);
            for (int special : {1006, 1106, 1206, 1306})
                for (int copy = 0; copy < 2; ++copy) dm.SavePart(Part(special), false);
            break;
        case Fixture::HighTier:
            // Models already unlocked are passed over, as the new game's first model may be.
            for (const auto& car : ConfigManager::Instance().GetCarConfigDataAll())
                if (car.carLevel >= 1 && car.carLevel <= 3 && !dm.IsUnlockCar(car)) dm.UnlockCar(car);
            for (int slot = 1; slot <= 4; ++slot) dm.SavePart(Part(slot * 100 + 1), false);
            break;
        case Fixture::BeforeMergeGuide:
            guides = {1001, 1301};
            freeBoxMessageShown = false;
            break;
        case Fixture::BeforeTalentGuide:
            guides = {1001, 1201, 1701};
            dm.AddMasterLv(1);
            dm.Currency().AddTianFuNum(1);
            break;
        case Fixture::BigGarageFull: {
            // As two paid expansions leave it, the coins given back.
            dm.GetMapData()->garage.level = 3;
            // The limit comes from the table for the level set above, so the two agree, and it is
            // raised before the fifteen cars go in.
            dm.GetMapData()->garage.maxCount = ConfigManager::Instance().GetGarageMaxCount(3);
            // The first room's tools bought: most customers now ask for a score
            // of 10, which the stored cars do not reach.
            for (int item : {10010102, 10010103, 10010104}) {
                const Veltrix::RepairItemInfo* info = dm.GetMapData()->repairItemDic.get(item);
                // The price is credited just before the purchase, so the new game's own coins need
                // not pay for it.
                if (info) dm.Currency().AddCoin(engine::BigInt(info->levelUpMoney));
                if (!Veltrix::Actions::Run(LevelItem(item))) throw FixtureError(1, "the tool " + std::to_string(item) + " could not be bought");
            }
            // Scores 2 to 9 give eight cars and 2 to 8 seven more: 15 in all.
            for (int score = 2; score <= 9; ++score) dm.CarGarageInCar(StoredCar(kFirstModel, score), false);
            for (int score = 2; score <= 8; ++score) dm.CarGarageInCar(StoredCar(kFirstModel, score), false);
            break;
        }
    }
    // Clearing comes after the variant's changes, so the saved list holds just the steps chosen
    // above.
    dm.Guide.ClearAllGuides();
    for (int step : guides) dm.Guide.SaveGuidStep(step);
    dm.systemData->cardFreeBoxGuideDone = freeBoxMessageShown;
}

}  // namespace

const std::vector<Fixture>& AllFixtures() {
    // Built once, on the first call; the returned reference stays valid afterwards.
    static const std::vector<Fixture> all = [] {
        std::vector<Fixture> v;
        for (const Variant& x : kVariants) v.push_back(x.fixture);
        return v;
    }();
    return all;
}

std::string_view FixtureName(Fixture fixture) {
    for (const Variant& x : kVariants)
        if (x.fixture == fixture) return x.name;
    return "?";
}

// The match is exact, including case: "default" finds nothing.
std::optional<Fixture> FixtureByName(std::string_view name) {
    for (const Variant& x : kVariants)
        if (x.name == name) return x.fixture;
    return std::nullopt;
}

FixtureWritten WriteFixture(Fixture fixture, const fs::path& dataDir, uint32_t saveIterations) {
    // Checked before the game starts, so a refused folder is not touched by a run.
    if (HoldsASave(dataDir))
        throw FixtureError(2, "the folder " + engine::Quote(dataDir.string()) + " holds a save already (left as it is)");
    TestGame run;
    secondgear::Options options;
    options.dataDir = dataDir;
    options.newGame = true;
    options.seed = kFixtureSeed;
    options.startTime = kFixtureStartTime;
    // Declared after run, so it is destroyed first, while the game it was started on still exists.
    std::optional<secondgear::Started> started;
    try {
        started.emplace(secondgear::StartGame(run.game(), options, SG_BINARY_DIR "/resources", {}, saveIterations));
    } catch (const secondgear::StartupError& e) {
        throw FixtureError(e.code() == 2 ? 2 : 1, e.what());
    }
    // Clock and frame advance by the same step, so t counts simulated seconds: 60 turns make one.
    // A stalled load ends the loop by throwing.
    for (double t = 0; !secondgear::Loading().done; t += 1.0 / 60) {
        if (auto stalled = secondgear::LoadStalled(t)) throw FixtureError(1, *stalled);
        run.wallClock().Advance(1.0 / 60);
        run.Step(1.0 / 60);
    }
    Change(fixture, *started->dm);
    FixtureWritten written;
    written.save = started->savePath;
    // Rounded up, so a start at this second is not earlier than the time read here: 12.25 becomes
    // 13.
    written.savedAt = static_cast<int64_t>(std::ceil(run.wallClock().Now()));
    if (auto failed = secondgear::QuitAndSave(run, *started)) throw FixtureError(1, *failed);
    return written;
}

}  // namespace testsupport
