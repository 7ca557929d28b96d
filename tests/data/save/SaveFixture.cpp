/*
 * Gives each save test a private folder and a complete game whose clock, random seed and config
 * table are fixed. SetUp makes the folder and starts a run; NewRun replaces the game but keeps the
 * folder, as a restart would. Tests prepare files with StoreRecord, load them directly or through
 * StartGame, move time with Frames and look at the disk with ReadStored or ReadBytes. The game
 * must exist before the accessors are used, since they go through the managers' shared instances.
 */
#include "SaveFixture.h"

#include <cstdlib>
#include <ctime>
#include <fstream>
#include <sstream>
#include <unistd.h>

#include "core/SoundSeams.h"
#include "core/VoSave.h"
#include "data/config/ConfigSeams.h"
#include "data/config/ConfigManager.h"
#include "data/save/EventManagerQ.h"
#include "data/save/OfflineRevenue.h"
#include "data/save/RecordManager.h"
#include "data/save/TimeCDTool.h"
#include "data/state/DataManager.h"
#include "data/state/StateSeams.h"
#include "engine/util/Random.h"
#include "engine/util/WallClock.h"

namespace savetest {

namespace fs = std::filesystem;
using namespace RowPakSpace;

namespace {

// The staff flag follows from the type, so the two cannot disagree in a fixture row.
WupinConfigData Item(int id, int level, int sortNum, GoodsTypeEnum type = GoodsTypeEnum::XiuLi) {
    WupinConfigData row;
    row.ID = id;
    row.level = level;
    row.sortNum = sortNum;
    row.goodsTypeEnum = type;
    row.isWokrer = type == GoodsTypeEnum::Staff;
    return row;
}

// The zero in getadd3 keeps a salary at its base: the one staff row is expected to cost exactly
// 40.
WuPinGetCostConfigData Cost(int id, int item, float costbase, float costadd, float salary) {
    WuPinGetCostConfigData row;
    row.ID = id;
    row.wupinID = item;
    row.costbase = costbase;
    row.costadd = costadd;
    row.getbase3 = salary;
    row.getadd3 = 0;
    return row;
}

}  // namespace

// Ids are nested: item 10010101 is in room 100101, which is in building 1001 of map 1. The tests
// repeat many of these values as expected results, so changing a row means changing them too.
std::unique_ptr<Table> SaveTest::FixtureTable() {
    auto t = std::make_unique<Table>();
    auto building = [&](int id, int level) {
        BuildConfigData row;
        row.ID = id;
        row.level = level;
        t->BuildConfigData.push_back(row);
    };
    building(1001, 3);
    building(1002, 1);
    building(2001, 3);  // map 2

    auto room = [&](int id, int level, std::vector<int> icons, std::vector<bool> locks) {
        RoomConfigData row;
        row.ID = id;
        row.level = level;
        row.iconList = std::move(icons);
        row.iconIsLockList = std::move(locks);
        t->RoomConfigData.push_back(row);
    };
    // Three icons but only two lock flags; the tests expect two lock entries for this room.
    room(100101, 3, {1, 2, 3}, {true, false});
    room(100201, 1, {}, {});
    room(200101, 3, {}, {});  // map 2

    // Room 100101: items of every starting grade, a staff member and a bad row.
    auto withExtras = Item(10010101, 1, 3);
    withExtras.extraGoodsList = {10010102};
    t->WupinConfigData.push_back(withExtras);
    t->WupinConfigData.push_back(Item(10010102, 2, 1));
    t->WupinConfigData.push_back(Item(10010103, 0, 2));
    t->WupinConfigData.push_back(Item(10010104, 1, 4, GoodsTypeEnum::Staff));
    t->WupinConfigData.push_back(Item(10010105, 7, 5));
    t->WupinConfigData.push_back(Item(10020101, 3, 1));  // room 100201, not built
    t->WupinConfigData.push_back(Item(10020102, 4, 6));
    t->WuPinGetCostConfigData = {Cost(1, 10010101, 100, 10, 0), Cost(2, 10010102, 200, 20, 0),
                                 Cost(3, 10010103, 300, 30, 0), Cost(4, 10010104, 50, 0, 40),
                                 Cost(5, 10020101, 500, 50, 0), Cost(6, 10020102, 600, 60, 0)};
    // No cost row for 10010105: its prices fall back to 0.

    auto car = [&](int id, int carLevel, int state) {
        CarConfigData row;
        row.ID = id;
        row.carLevel = carLevel;
        row.state = state;
        row.carType = "putong";
        row.costExArr = {10, 20, 30, 40};
        t->CarConfigData.push_back(row);
    };
    // State 3 makes a model owned from the start, state 0 does not.
    car(101, 1, 3);
    car(102, 1, 0);
    car(201, 2, 3);
    car(101, 1, 3);  // the same model twice: its level rises

    auto talent = [&](int id, int state) {
        TianFuConfigData row;
        row.ID = id;
        row.state = state;
        t->TianFuConfigData.push_back(row);
    };
    talent(1, 1);
    talent(2, 0);

    t->BargainConfigData = {{1, 500, 1}, {2, 501, 1}, {3, 502, 2}};

    auto part = [&](int id, int cardType, int pingzhi) {
        CardConfigData row;
        row.ID = id;
        row.cardType = cardType;
        row.pingzhi = pingzhi;
        t->CardConfigData.push_back(row);
    };
    // The last two arguments are the keys a part is stored under, so 3002 belongs in
    // partDict[2][3].
    part(3001, 1, 1);
    part(3002, 2, 3);

    // The only rank row, for an item in the room that is built from the start, so the customers'
    // rank score comes to 70.
    RankAndDropPartConfigData rank;
    rank.ID = 10010101;
    rank.rankScore = 70;
    rank.pingzhi = 1;
    t->RankAndDropPartConfigData.push_back(rank);
    return t;
}

// The table has to be handed over before Instance is called, so that the manager is set up with it
// and not with the packed tables. Ownership passes to the manager.
void SaveTest::UseTable(std::unique_ptr<Table> table) {
    Veltrix::ConfigManager::SetConfigForTests(std::move(table));
    Veltrix::ConfigManager::Instance();
}

void SaveTest::SetUp() {
    ::setenv("TZ", "UTC", 1);
    ::tzset();
    // The process id and test name keep tests running at the same time apart. A parameterised test
    // has a slash in its name, so the path may be nested, which create_directories allows for.
    // Removing the folder first clears leftovers of an aborted run.
    dir_ = fs::path(::testing::TempDir()) / ("sg-save-" + std::to_string(::getpid()) + "-" +
                                             ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    StartRun();
}

// Leaves the folder alone, so it serves both a first launch and a restart. The clock goes back to
// T0 and the seed to 1 each time, which makes runs repeatable.
void SaveTest::StartRun() {
    player_ = std::make_unique<testsupport::TestGame>();
    player_->random().Seed(1);
    player_->wallClock().Set(static_cast<double>(T0));
    if (resourceRoot_) player_->paths().SetResourceRoot(*resourceRoot_);
    secondgear::Game& game = player_->game();
    Veltrix::BindConfigurationSeams(game);
    Veltrix::Data::BindGameStateSeams(game);
    Veltrix::BindSaveSeams(game);
    game.Bind<Screens>(screens);
    game.Bind<Veltrix::GuideQueries>(guide);
    game.Bind<Veltrix::NativeBridge>(bridge);
    game.Bind<SceneAudio>(std::make_unique<SceneAudioStandIn>());
    VoWork::VoSave::Instance().Configure({.password = std::nullopt, .folder = dir_, .iterations = 1000});
    // Suites that run on the shipped tables clear fixtureTable_ and set a resource root before
    // SetUp.
    if (fixtureTable_) UseTable(FixtureTable());
}

void SaveTest::NewRun() {
    // Without this, the assignment in StartRun would build the new game while the old one was
    // still alive.
    player_.reset();
    StartRun();
}

void SaveTest::TearDown() {
    // The game goes first, so that it never runs on without its folder.
    player_.reset();
    fs::remove_all(dir_);
}

// Opens the save but loads no record: until LoadSystemRecord has run, RecordManager has nothing to
// save.
void SaveTest::OpenSave() { VoWork::VoSave::Instance().InitRecord("Kest-Ron"); }

// Writes straight through VoSave, so RecordManager's save count does not move. The save stays open
// afterwards, and a test may load at once.
void SaveTest::StoreRecord(const Veltrix::SystemData& record) {
    OpenSave();
    VoWork::VoSave::Instance().SaveRecord("ZtRecord", record);
}

Veltrix::SystemData SaveTest::ReadStored() {
    // A store of its own: what is on disk, not what this run remembers.
    engine::SaveStore::Settings s;
    s.folder = dir_;
    // Has to be the default password, which is what StartRun selects by passing none.
    s.password = std::string(VoWork::VoSave::kDefaultPassword);
    s.iterations = 1000;
    engine::SaveStore store(std::move(s));
    return store.Load<Veltrix::SystemData>("ZtRecord", "Kest-Ron");
}

// A record the load will keep: initialised and past the first guide, 1001. Its 5000 coins differ
// from a new game's 1000, and its absence of 60 s is too short for the offline panel.
Veltrix::SystemData SaveTest::PlayedRecord() {
    Veltrix::SystemData record;
    record.isInit = true;
    record.completeGuideList = {1001};
    record.coinNum = "5000";
    record.offlineTime = T0 - 60;
    Veltrix::MapData m;
    m.buildingLvDic = {{1001, 3}, {1002, 1}};
    m.roomLvDic = {{100101, 3}};
    m.partMarketFreeBoxNum = 1;
    m.partHadDoneDict[1][1] = {3001};
    record.mapDataDic.insert(1, std::move(m));
    record.peiJianMarketTimeFirst = false;
    record.peiJianMarketTime = 600;
    return record;
}

// Follows the start-up order. The accounting flag must be set before ShowOffline, which otherwise
// measures and stamps nothing; the double-profit and market times are brought up to date after the
// absence is known.
void SaveTest::StartGame() {
    OpenSave();
    Veltrix::RecordManager::Instance().LoadSystemRecord();
    EventManagerQ* q = EventManagerQ::Instance();
    q->canUpdateTimeHouTai = true;
    Veltrix::Data::OfflineRevenue::ShowOffline(false);
    dm().MinusOfflineTime();
    q->StartPeiJianMarketTimerWithOffline();
}

void SaveTest::Frames(int n, double dt) {
    for (int i = 0; i < n; ++i) {
        // The wall clock moves before the step, so code run in a frame sees the time at the
        // frame's end. Frames(61, 1.0) therefore passes 61 seconds on both clocks.
        engine::WallClock::Shared().Advance(dt);
        player_->Step(dt);
    }
}

Veltrix::Data::DataManager& SaveTest::dm() { return *Veltrix::Data::DataManager::Instance(); }
Veltrix::SystemData& SaveTest::sys() { return *dm().systemData; }
Veltrix::MapData& SaveTest::map() { return *dm().GetMapData(); }
EventManagerQ& SaveTest::ticker() { return *EventManagerQ::Instance(); }

// Binary mode keeps the bytes exact for comparison. A file that cannot be opened gives an empty
// string, not an error.
std::string ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

}  // namespace savetest
