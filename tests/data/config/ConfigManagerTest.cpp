// The configuration service: loading (and refusing a damaged file), the text
// lookup, and the lookups' first-or-last and edge rules.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "core/LanguageText.h"
#include "data/config/ConfigManager.h"
#include "data/config/ConfigSeams.h"
#include "data/config/RowPakWriter.h"
#include "engine/io/Paths.h"
#include "engine/io/Resources.h"
#include "engine/util/Log.h"
#include "engine/util/Random.h"
#include "tests/support/TestGame.h"

namespace Veltrix {
namespace {

using namespace RowPakSpace;
namespace fs = std::filesystem;

// The fixture answers for the game state and the save service above; by
// default as a fresh game (English, map 1, no car unlocked) that reports and
// grants nothing.
class ConfigManagerTest : public ::testing::Test,
                          public GameStateQueries,
                          public RewardGrants,
                          public Analytics {
protected:
    // The fixture itself is bound as three of the game's services, so a lookup that asks for the
    // language or grants a reward ends up in the overrides below. The game member is already built
    // when this body runs.
    ConfigManagerTest() {
        run_.game().Bind<GameStateQueries>(*this);
        run_.game().Bind<RewardGrants>(*this);
        run_.game().Bind<Analytics>(*this);
    }

    // Read at the moment of the call, so a test can switch the language or the map between two
    // lookups on the same table.
    int CurLanguage() override { return language; }
    int CurMapId() override { return mapId; }
    // Calling an empty std::function would throw, so the hooks are tested first; an unset one
    // means that the car is locked.
    bool IsUnlockCar(int carId) override { return unlocked && unlocked(carId); }
    // Hands the row on to the test's hook, if there is one; otherwise the grant is dropped.
    void GrantLoginReward(const LoginConfigData& row, int multiple) override {
        if (loginGrant) loginGrant(row, multiple);
    }
    void GrantOnlineReward(const OnLineRewardConfigData& row) override {
        if (onlineGrant) onlineGrant(row);
    }
    void SendBuildingEvent(int id) override {
        if (buildingEvent) buildingEvent(id);
    }
    void SendRoomBuildEvent(int id, int count) override {
        if (roomBuildEvent) roomBuildEvent(id, count);
    }
    void SendCarPuTongNumEvent() override {}
    void SendCalAllLevelEvent() override {}
    void SendChangZhangLVEvent() override {}
    void SendTaskEvent() override {}

    testsupport::TestGame run_;
    int language = 0;
    int mapId = 1;
    std::function<bool(int)> unlocked;
    std::function<void(const LoginConfigData&, int)> loginGrant;
    std::function<void(const OnLineRewardConfigData&)> onlineGrant;
    std::function<void(int)> buildingEvent;
    std::function<void(int, int)> roomBuildEvent;

    // Installs the table and returns the service over it.
    static ConfigManager& With(std::unique_ptr<Table> table) {
        ConfigManager::SetConfigForTests(std::move(table));
        return ConfigManager::Instance();
    }
    static std::unique_ptr<Table> NewTable() { return std::make_unique<Table>(); }

    template <class Row>
    static std::vector<int> Ids(const std::vector<const Row*>& rows) {
        std::vector<int> out;
        for (const Row* r : rows) out.push_back(r->ID);
        return out;
    }
    static std::vector<std::pair<int, int>> Pairs(const engine::OrderedMap<int, int>& map) {
        // Keeps the map's own iteration order, so comparing the pairs checks the order as well as
        // the content.
        return {map.begin(), map.end()};
    }
};

// ---- Loading ------------------------------------------------------------------

class ConfigManagerLoadTest : public ConfigManagerTest {
protected:
    // Gives every loading test its own empty resource root. It has to be in place before the first
    // use of Instance, since that is when the file is read.
    void SetUp() override {
        root_ = fs::temp_directory_path() / ("config_load_" + std::to_string(::getpid()) + "_" +
                                             ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root_);
        fs::create_directories(root_ / "Config");
        run_.paths().SetResourceRoot(root_);
    }
    void TearDown() override { fs::remove_all(root_); }
    // Replaces the configuration file as a whole. The resource cache is cleared along with it, or
    // the next load could return the bytes of the file before.
    void WriteFile(const std::vector<std::uint8_t>& bytes) {
        std::ofstream out(root_ / "Config" / "ConfigData.bytes", std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        engine::Resources::ClearCache();
    }

    fs::path root_;
};

TEST_F(ConfigManagerLoadTest, LoadsTheResourceOnFirstUse) {
    // A header and a single block with one audio row are enough for a valid file; the remaining
    // tables may be absent.
    WriteFile(RowPakWriter().Header().TableBlock(std::vector<AudioConfigData>{{4001, "Audio/Music/MuShaLin"}}).Take());
    const ConfigManager& config = ConfigManager::Instance();
    ASSERT_NE(config.Config(), nullptr);
    EXPECT_EQ(config.GetAudioConfig(4001)->AudioName, "Audio/Music/MuShaLin");
    // The second use returns the service that the first one loaded.
    EXPECT_EQ(&ConfigManager::Instance(), &config);
}

// Every case must fail in the same way: one exception and one error log entry, both with the same
// message and file. The cases run one after the other in one game, which works only because a
// failed load keeps no instance that the next call would return.
TEST_F(ConfigManagerLoadTest, DamagedOrMissingFileFailsOnceWithTheFileNamedAndKeepsNoInstance) {
    const std::string file = (root_ / "Config" / "ConfigData.bytes").string();
    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
        std::string message;
        std::string file;
    };
    RowPakWriter truncated;
    truncated.Header().TableBlock(std::vector<AudioConfigData>{{1, "a"}});
    std::vector<std::uint8_t> cut = truncated.Take();
    // Cutting three bytes leaves the header whole but ends the data in the middle of the only row.
    cut.resize(cut.size() - 3);
    const std::vector<Case> cases = {
        {"version", RowPakWriter().Header(3).Take(), "Invalid rowpak version", file},
        {"truncated row", cut, "Out of struct bound", file},
        {"missing", {}, "configuration file not found", (root_ / "Config" / "ConfigData").string()},
    };
    for (const Case& c : cases) {
        if (c.bytes.empty()) {
            fs::remove(file);
            engine::Resources::ClearCache();
        } else {
            WriteFile(c.bytes);
        }
        // A new capture for each case, so the count of exactly one entry below is not disturbed by
        // the cases before.
        engine::LogCapture log;
        try {
            ConfigManager::Instance();
            // Records the failure without leaving the test, so the remaining cases still run; FAIL
            // would return here.
            ADD_FAILURE() << c.name << ": loaded";
        } catch (const ConfigLoadError& e) {
            EXPECT_EQ(e.what(), c.message) << c.name;
            EXPECT_EQ(e.File(), c.file) << c.name;
        }
        ASSERT_EQ(log.Entries().size(), 1u) << c.name;
        EXPECT_EQ(log.Entries()[0].level, engine::LogLevel::Error);
        EXPECT_EQ(log.Entries()[0].message, c.message);
        EXPECT_EQ(log.Entries()[0].context, c.file);
    }
    // Nothing was kept: a repaired file loads on the next use.
    WriteFile(RowPakWriter().Header().Take());
    EXPECT_NE(ConfigManager::Instance().Config(), nullptr);
}

// ---- Texts --------------------------------------------------------------------

TEST_F(ConfigManagerTest, GetCurLanPicksTheLanguageAndFormats) {
    auto table = NewTable();
    // After the id the texts stand in the order of languages 1, 0, 2, 3 and 4, so the second text,
    // not the first, is the English one.
    table->MultiLanguage = {
        {1, "中{0}", "{0} coins, {1,4}|{{x}}", "繁{0}", "", "日"},
        {2, "", "plain {{0}}", "", "", ""},
    };
    const ConfigManager& config = With(std::move(table));
    struct Case {
        int language;
        int id;
        std::optional<std::string> text;
    };
    // In the first case {0} becomes 5, {1,4} pads "ab" on the left to four characters and the
    // doubled braces come out single. A known row with an empty text gives an empty string, while
    // an unknown language gives a fixed error text. The two arguments are passed to every row, and
    // a text that does not use them ignores them.
    const std::vector<Case> cases = {
        {0, 1, "5 coins,   ab|{x}"},
        {1, 1, "中5"},
        {2, 1, "繁5"},
        {3, 1, ""},  // Korean: the file has no text
        {4, 1, "日"},
        {7, 1, "error123----"},
        {0, 2, "plain {0}"},
    };
    for (const Case& c : cases) {
        language = c.language;
        EXPECT_EQ(config.GetCurLan(c.id, 5, "ab"), c.text) << c.language << " " << c.id;
    }
    language = 0;  // a fresh game: English
    // Doubled braces are reduced even when no arguments are given, so a text reads the same either
    // way.
    EXPECT_EQ(config.GetCurLan(2), "plain {0}");

    engine::LogCapture log;
    // An unknown id gives nullopt, which callers can tell from the empty string of an untranslated
    // text, and logs one error.
    EXPECT_EQ(config.GetCurLan(99, 1), std::nullopt);
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_EQ(log.Entries()[0].level, engine::LogLevel::Error);
    EXPECT_EQ(log.Entries()[0].message, "未找到 ID 为 99 对应的多语言");

}

TEST_F(ConfigManagerTest, TheCoresTextsReachTheLookup) {
    auto table = NewTable();
    table->MultiLanguage = {{1, "", "{0} coins", "", "", ""}};
    With(std::move(table));
    // Connects the core's text lookup to the configuration service of this game; LanguageText
    // knows nothing of the table itself.
    BindConfigurationSeams(run_.game());
    EXPECT_EQ(LanguageText::Of(1, 3), "3 coins");
    engine::LogCapture missLog;
    EXPECT_EQ(LanguageText::Of(2), std::nullopt);
}

TEST_F(ConfigManagerTest, GuideLookupsLogAMiss) {
    auto table = NewTable();
    // Click is chosen because it differs from Auto, the answer for a missing row, so a hit cannot
    // be mistaken for the fallback.
    table->VoGuidData.push_back(VoGuidData{.ID = 1001, .NextDialogCondition = VoGuidNextDialogCondition::Click});
    const ConfigManager& config = With(std::move(table));
    engine::LogCapture log;
    EXPECT_EQ(config.GetGuidData(1001)->ID, 1001);
    EXPECT_EQ(config.GetNextGuidCondition(1001), VoGuidNextDialogCondition::Click);
    EXPECT_TRUE(log.Entries().empty());
    // A miss gives null from the row lookup but Auto from the condition lookup. Both log the same
    // message once, which makes two entries.
    EXPECT_EQ(config.GetGuidData(5), nullptr);
    EXPECT_EQ(config.GetNextGuidCondition(5), VoGuidNextDialogCondition::Auto);
    ASSERT_EQ(log.Entries().size(), 2u);
    EXPECT_EQ(log.Entries()[0].message, "新手引导 未包含ID为 5 的数据");
    EXPECT_EQ(log.Entries()[1].message, "新手引导 未包含ID为 5 的数据");
}

// ---- Cost rows ----------------------------------------------------------------

TEST_F(ConfigManagerTest, CostRowsAreTakenByPositionInSinglePrecision) {
    auto table = NewTable();
    // Builds a row with the named values; costadd is fixed at 0.5 and the fields not set here are
    // zero.
    auto cost = [](int id, int item, float costbase, float getbase3 = 0, float getadd3 = 0) {
        WuPinGetCostConfigData r{};
        r.ID = id, r.wupinID = item, r.costbase = costbase, r.costadd = 0.5f, r.getbase3 = getbase3,
        r.getadd3 = getadd3;
        return r;
    };
    // Item 7's rows stand among another item's, and not in ID order.
    table->WuPinGetCostConfigData = {cost(30, 7, 10, 16777215.0f, 0.75f), cost(1, 8, 99), cost(20, 7, 20),
                                     cost(10, 7, 30)};
    const ConfigManager& config = With(std::move(table));
    // Grade 0 and grade 1 both mean the first row of the item, and grade n means the nth. For item
    // 7 the rows in file order are 30, 20 and 10, so grade 3 gives ID 10.
    EXPECT_EQ(config.GetWuPinConst(7, 0).ID, 30);
    EXPECT_EQ(config.GetWuPinConst(7, 1).ID, 30);
    EXPECT_EQ(config.GetWuPinConst(7, 3).ID, 10);
    // Item 7 has three rows, so grade 4 is past the end. A negative grade and an item without rows
    // throw as well; no default row is made up.
    EXPECT_THROW(config.GetWuPinConst(7, 4), std::out_of_range);
    EXPECT_THROW(config.GetWuPinConst(7, -1), std::out_of_range);
    EXPECT_THROW(config.GetWuPinConst(9, 1), std::out_of_range);
    EXPECT_THROW(config.GetStaffSalary(9), std::out_of_range);

    // 16777215 + 0.75 rounds up in single precision (double would give ...215).
    EXPECT_EQ(config.GetStaffSalary(7), 16777216);
    // GetLevelUpMoney works with a type that has these three members, reads the first two and
    // writes its result into the third.
    struct Item {
        int ID = 7;
        int currentLevel = 3;
        int levelUpMoney = 0;
    } item;
    config.GetLevelUpMoney(item);
    // The first row is used whatever the level is, and the level only scales costadd. Row 3 would
    // have given 30 + 1.5, so 31.
    EXPECT_EQ(item.levelUpMoney, 11);  // trunc(10 + 0.5 x 3)
}

// The cost rows of an item as a walk over the whole list finds them: the
// lookup's answer for every item and grade, whichever way the table came in.
namespace {
// Builds 400 rows whose items are mixed at random. The fixed seed gives the same table on every
// run, and the ids 1 to 400 are unique, so comparing an ID is enough to identify a row.
std::unique_ptr<Table> ScatteredCostRows() {
    auto table = std::make_unique<Table>();
    engine::Random rng(7);
    for (int i = 0; i < 400; ++i) {
        WuPinGetCostConfigData r{};
        r.ID = i + 1;
        r.wupinID = rng.IntInclusive(-2, 40);  // some ids get no row at all
        table->WuPinGetCostConfigData.push_back(r);
    }
    return table;
}

using CostRows = std::vector<WuPinGetCostConfigData>;

// The plain reference answer: collect the item's rows in list order, then take position 0 for
// grade 0 and grade - 1 otherwise, so grade 3 means index 2. Null stands for the cases in which
// the lookup must throw. The pointer leads into the list passed in and is valid only as long as
// that list is.
const WuPinGetCostConfigData* ScanCostRow(const CostRows& list, int item, int grade) {
    std::vector<const WuPinGetCostConfigData*> rows;
    for (const auto& r : list)
        if (r.wupinID == item) rows.push_back(&r);
    const long index = grade == 0 ? 0 : grade - 1L;
    return index >= 0 && index < static_cast<long>(rows.size()) ? rows[static_cast<size_t>(index)] : nullptr;
}

void ExpectCostRowsAsScanned(const ConfigManager& config, const CostRows& oracle) {
    int found = 0;
    // The range goes one below and two above the item numbers that can occur, so items that surely
    // have no rows are asked for too. The grades likewise start below zero.
    for (int item = -3; item <= 42; ++item) {
        for (int grade = -2; grade <= 25; ++grade) {
            const WuPinGetCostConfigData* want = ScanCostRow(oracle, item, grade);
            if (want) {
                ++found;
                EXPECT_EQ(config.GetWuPinConst(item, grade).ID, want->ID) << item << " grade " << grade;
            } else {
                EXPECT_THROW(config.GetWuPinConst(item, grade), std::out_of_range) << item << " grade " << grade;
            }
        }
    }
    // An item with nine rows is found for grades 0 to 9, ten times in all, so each item that has
    // rows adds one hit beyond its row count. A total of 400 or less would mean that rows were not
    // reached.
    EXPECT_GT(found, 400);  // every row is reached, grade 0 and 1 both give the first
}
}  // namespace

TEST_F(ConfigManagerTest, CostRowLookupAnswersAsTheScanOfTheInstalledTable) {
    auto table = ScatteredCostRows();
    // Copied before the table is moved into the service, so the reference does not depend on what
    // the service does with its own rows.
    const CostRows oracle = table->WuPinGetCostConfigData;
    ExpectCostRowsAsScanned(With(std::move(table)), oracle);
}

TEST_F(ConfigManagerLoadTest, CostRowLookupAnswersAsTheScanOfTheLoadedFile) {
    const auto table = ScatteredCostRows();
    // The same rows take the way through the file here, so writing, parsing and whatever the
    // service prepares after a load are covered too. The table is only written, not moved, and can
    // serve as the reference itself.
    WriteFile(WriteTableFile(*table));
    ExpectCostRowsAsScanned(ConfigManager::Instance(), table->WuPinGetCostConfigData);
}

// ---- Scans and filters ----------------------------------------------------------

TEST_F(ConfigManagerTest, ScansTakeTheFirstRowAndIndexesTheLast) {
    auto table = NewTable();
    table->GarageConfigData = {{1, 1, 500, 5}, {2, 2, 900, 8}, {3, 2, 1200, 12}};
    table->CarConfigData = {CarConfigData{.ID = 1001, .carMergeModelName = "first"},
                            CarConfigData{.ID = 1001, .carMergeModelName = "second"}};
    // The trailing blank in the first box type is intended: it must not match.
    table->CardBoxConfigData = {CardBoxConfigData{.ID = 1, .BoxType = "免费 "},
                                CardBoxConfigData{.ID = 2, .BoxType = "初级"}};
    for (int id = 1; id <= 20; ++id) table->MasterConfigData.push_back({id, id, id * 10, id * 100});
    const ConfigManager& config = With(std::move(table));

    // Rows 2 and 3 share the value 2 in their second field, which is what these lookups search by,
    // and the first of them wins.
    EXPECT_EQ(config.GetKuoJianMoney(2), 900);
    EXPECT_EQ(config.GetGarageMaxCount(2), 8);
    // There is a row with ID 3, but none with 3 in the second field, so the answer is 0.
    EXPECT_EQ(config.GetKuoJianMoney(3), 0);
    EXPECT_EQ(config.GetGarageMaxCount(3), 0);
    // The same repeated ID gives two answers: the image path comes from a scan that stops at the
    // first row, while the lookup by ID uses an index in which the later row has replaced the
    // earlier one.
    EXPECT_EQ(config.GetCarImagePathByID(1001), "first");
    EXPECT_EQ(config.GetCarConfigDataById(1001)->carMergeModelName, "second");
    EXPECT_EQ(config.GetCarImagePathByID(1), "");
    EXPECT_EQ(config.GetCardBoxFree(), nullptr);  // only exactly "免费" is free
    // A level above the table's 20 rows is held at the last one, whereas level 0 finds nothing and
    // gives null.
    EXPECT_EQ(config.GetMasterConfigList(25)->ID, 20);
    EXPECT_EQ(config.GetMasterConfigList(4)->costExp, 400);
    EXPECT_EQ(config.GetMasterConfigList(0), nullptr);
}

TEST_F(ConfigManagerTest, FiltersKeepFileOrIndexOrder) {
    auto table = NewTable();
    auto item = [](int id, int sortNum, bool worker = false, int level = 0) {
        WupinConfigData r{};
        r.ID = id, r.sortNum = sortNum, r.isWokrer = worker, r.level = level;
        return r;
    };
    // The rows are mixed on purpose: one item ID appears twice with different levels, one row is a
    // worker, one belongs to another map, and the sort numbers do not follow the file order.
    table->WupinConfigData = {item(10010101, 3, false, 1), item(10010130, 1, true, 1), item(10010102, 1),
                              item(20010101, 2, false, 2), item(10010101, 3, false, 4), item(10010201, 0, false, 2)};
    table->CarConfigData = {CarConfigData{.ID = 1001, .carLevel = 1, .state = 3},
                            CarConfigData{.ID = 1002, .carLevel = 2, .carType = "teshu"},
                            CarConfigData{.ID = 1003, .carLevel = 4, .state = 2, .carType = "teshu"},
                            CarConfigData{.ID = 1004, .carLevel = 1}};
    table->TaskConfigData = {TaskConfigData{.ID = 3, .taskID = 1001}, TaskConfigData{.ID = 1, .taskID = 2001},
                             TaskConfigData{.ID = 2, .taskID = 1002}, TaskConfigData{.ID = 3, .taskID = 1003},
                             TaskConfigData{.ID = 4, .taskID = 1}};
    table->PopADConfigData = {PopADConfigData{.ID = 3}, PopADConfigData{.ID = 1}, PopADConfigData{.ID = 3}};
    table->RoomConfigData = {RoomConfigData{.ID = 100101}, RoomConfigData{.ID = 100201}, RoomConfigData{.ID = 100102}};
    table->CardConfigData = {CardConfigData{.ID = 1, .pingzhi = 2}, CardConfigData{.ID = 2, .pingzhi = 1},
                             CardConfigData{.ID = 3, .pingzhi = 2}};
    const ConfigManager& config = With(std::move(table));

    // Sorted by sortNum, with equal numbers left in file order: 0 gives 10010201, 1 gives 10010130
    // before 10010102, 2 gives 20010101, and 3 gives both rows of 10010101.
    EXPECT_EQ(Ids(config.GetAllRepairItem()), (std::vector<int>{10010201, 10010130, 10010102, 20010101, 10010101,
                                                                10010101}));
    // Map 1 by text prefix (so 20010101 is out, a map-10 id would be in); workers out; duplicates kept.
    EXPECT_EQ(Ids(config.GetCurMapAllItemConfigs()), (std::vector<int>{10010101, 10010102, 10010101, 10010201}));
    // The map is asked for again on each call, so the same service now returns the other map's
    // item.
    mapId = 2;
    EXPECT_EQ(Ids(config.GetCurMapAllItemConfigs()), (std::vector<int>{20010101}));

    unlocked = [](int id) { return id == 1004; };
    EXPECT_EQ(Ids(config.GetCarConfigDataByLevel(1, 4)), (std::vector<int>{1001, 1003}));
    EXPECT_EQ(Ids(config.GetCarConfigDataByLevelForOver()), (std::vector<int>{1002, 1003}));
    // Among the four cars only 1001 has state 3.
    EXPECT_EQ(Ids(config.GetCarConfigDataAllInitUnlock()), (std::vector<int>{1001}));
    EXPECT_EQ(config.GetCarConfigDataAll().size(), 4u);

    // Index order: ID 3 first (holding its later row), then 2; set 20 and the short id are out.
    const auto tasks = config.GetAllTask(10);
    ASSERT_EQ(tasks.size(), 2u);
    EXPECT_EQ(tasks[0]->taskID, 1003);
    EXPECT_EQ(tasks[1]->taskID, 1002);
    // ID 3 appears once although the table has two rows for it, and it keeps the place of its
    // first appearance.
    EXPECT_EQ(Ids(config.GetAllPopADConfig()), (std::vector<int>{3, 1}));

    // A room belongs to the building given by its ID without the last two digits: 100101 and
    // 100102 are in 1001, while 100201 is in 1002.
    EXPECT_EQ(Ids(config.GetAllRoomConfigInBuilding(1001)), (std::vector<int>{100101, 100102}));
    EXPECT_EQ(Ids(config.GetCardByCardType(2)), (std::vector<int>{1, 3}));
    EXPECT_TRUE(config.GetCardByCardType(5).empty());
    // Items of room 100101 that are owned at the start and are not staff; first row wins.
    EXPECT_EQ(Pairs(config.GetRoomItemInitLvDic(100101)), (std::vector<std::pair<int, int>>{{10010101, 1}}));
}

TEST_F(ConfigManagerTest, StartingLevelsOfANewGame) {
    auto table = NewTable();
    // Building 1001 comes twice, with levels 3 and 4, and 2001 belongs to map 2. That covers the
    // rule for repeated ids and the map filter in one table.
    table->BuildConfigData = {BuildConfigData{.ID = 1001, .level = 3}, BuildConfigData{.ID = 2001, .level = 3},
                              BuildConfigData{.ID = 1002, .level = 1}, BuildConfigData{.ID = 1001, .level = 4}};
    table->RoomConfigData = {RoomConfigData{.ID = 100101, .level = 3}, RoomConfigData{.ID = 100102, .level = 1},
                             RoomConfigData{.ID = 100201, .level = 3}, RoomConfigData{.ID = 100101, .level = 4},
                             RoomConfigData{.ID = 100301, .level = 3}};
    const ConfigManager& config = With(std::move(table));
    std::vector<int> buildingEvents;
    std::vector<std::pair<int, int>> roomEvents;
    // The lookups also send analytics events while they build their result, so the hooks are set
    // before the first call.
    buildingEvent = [&](int id) { buildingEvents.push_back(id); };
    roomBuildEvent = [&](int id, int n) { roomEvents.emplace_back(id, n); };

    EXPECT_EQ(Pairs(config.GetMapBuildingInitLvDic(1)), (std::vector<std::pair<int, int>>{{1001, 3}, {1002, 1}}));
    // Building 1002 has level 1 and sends no event, while the second row of 1001 sends one
    // although its level is not taken over.
    EXPECT_EQ(buildingEvents, (std::vector<int>{1001, 1001}));  // the repeated id reports too
    EXPECT_EQ(Pairs(config.GetMapRoomInitLvDic(1)),
              (std::vector<std::pair<int, int>>{{100101, 3}, {100102, 1}, {100201, 3}, {100301, 3}}));
    // Room 100102 is left out here because its level is 1, although the lookup before lists it
    // with that level.
    EXPECT_EQ(Pairs(config.GetMapRoomInitDone(1)),
              (std::vector<std::pair<int, int>>{{100101, 3}, {100201, 3}, {100301, 3}}));
    // The second number counts the rooms reported so far. Unlike with buildings, the repeated row
    // of 100101 sends nothing and does not raise the count, so 100301 is number 3 and not 4.
    EXPECT_EQ(roomEvents, (std::vector<std::pair<int, int>>{{100101, 1}, {100201, 2}, {100301, 3}}));
    // A map without buildings gives an empty result, not an error.
    EXPECT_TRUE(config.GetMapBuildingInitLvDic(3).empty());
}

TEST_F(ConfigManagerTest, RewardsGrantTheLastRowOrADefaultOne) {
    auto table = NewTable();
    // Day 8 appears twice with different amounts, 100 and 300, so the granted amount tells which
    // row was used.
    table->LoginConfigData = {{8, 0, 0, 100, 0, 0}, {3, 1, 0, 7, 0, 0}, {8, 2, 0, 300, 0, 0}};
    table->OnLineRewardConfigData = {OnLineRewardConfigData{.ID = 2, .count = 1},
                                     OnLineRewardConfigData{.ID = 2, .count = 9}};
    const ConfigManager& config = With(std::move(table));
    std::vector<std::tuple<int, int, int>> logins;  // bonusType, bonusNum, multiple
    std::vector<int> onlines;
    // The grants end up in these hooks through the fixture, so what is recorded is exactly what
    // the service passed on, including the multiple.
    loginGrant = [&](const LoginConfigData& r, int m) { logins.emplace_back(r.bonusType, r.bonusNum, m); };
    onlineGrant = [&](const OnLineRewardConfigData& r) { onlines.push_back(r.count); };

    config.GetLoginReward(12, 2);  // days past 8 use day 8, the later of its rows
    config.GetLoginReward(3, 1);
    config.GetLoginReward(5, 1);   // no row: a default one
    config.GetOnlineReward(2);
    config.GetOnlineReward(4);
    // Day 12 is treated as day 8 and grants type 2 with 300, doubled by the multiple that is
    // passed along and not yet applied. Day 5 has no row and still causes a grant, with zeros.
    EXPECT_EQ(logins, (std::vector<std::tuple<int, int, int>>{{2, 300, 2}, {1, 7, 1}, {0, 0, 1}}));
    // Row 2 is taken from its later entry with count 9, and the unknown id 4 grants an empty row
    // with count 0.
    EXPECT_EQ(onlines, (std::vector<int>{9, 0}));
}

}  // namespace
}  // namespace Veltrix
