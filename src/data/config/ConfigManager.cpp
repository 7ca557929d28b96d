/*
 * Loads the configuration table through ResourceManager and answers the game's questions about it.
 * LoadConfig parses the resource into a Table, then BuildRowIndexes groups cost rows by item and
 * card rows by quality. Lookups use the table's ID indexes, these two groupings or plain scans,
 * and mostly hand out pointers into the table, so those pointers live no longer than its rows stay
 * in place. Questions that depend on play, such as language, current map or unlocked cars, go
 * through seams that must be bound before those methods run. Rewards and building reports leave
 * through seams too.
 */
#include "data/config/ConfigManager.h"

#include <algorithm>
#include <filesystem>

#include "core/LanguageText.h"
#include "data/config/ConfigSeams.h"
#include "core/ResourceManager.h"
#include "engine/io/Assets.h"
#include "engine/io/Paths.h"
#include "engine/util/Log.h"

namespace Veltrix {

using namespace RowPakSpace;

namespace {

// The file behind a resource path, for error texts.
std::string FileOfResource(std::string_view path) {
    // The resource path carries no extension, so the known ones are tried in turn and the first
    // regular file wins. When none exists the bare path is returned, which still tells the reader
    // where the file was expected.
    const std::filesystem::path base = engine::Paths::Shared().ResourceRoot() / std::filesystem::path(path);
    std::error_code ec;
    for (std::string_view ext : engine::TextAsset::kAssetExtensions) {
        std::filesystem::path candidate = base;
        candidate += std::string(ext);
        if (std::filesystem::is_regular_file(candidate, ec)) return candidate.string();
    }
    return base.string();
}

// Compares decimal text, not digit groups: 101101 starts with "101", and also with "10" and "1".
bool StartsWithNumber(int id, const std::string& prefix) { return std::to_string(id).starts_with(prefix); }

// The id without its last two decimal digits: the parent of a room or an item.
int ParentId(int id) { return id / 100; }

// Collects pointers to the matching rows in list order. They point into the list itself, so adding
// rows to it afterwards can leave them dangling.
template <class Row, class Pred>
std::vector<const Row*> Filter(const std::vector<Row>& list, Pred pred) {
    std::vector<const Row*> out;
    for (const Row& row : list)
        if (pred(row)) out.push_back(&row);
    return out;
}

template <class Row, class Pred>
const Row* First(const std::vector<Row>& list, Pred pred) {
    for (const Row& row : list)
        if (pred(row)) return &row;
    return nullptr;
}

// Scans from the back, so among rows with the same id the one latest in the file wins, the
// opposite of First.
template <class Row, class Pred>
const Row* Last(const std::vector<Row>& list, Pred pred) {
    for (auto it = list.rbegin(); it != list.rend(); ++it)
        if (pred(*it)) return &*it;
    return nullptr;
}

void LogGuideMiss(int id) { engine::Log::Error("新手引导 未包含ID为 " + std::to_string(id) + " 的数据"); }

}  // namespace

// Replaces config_ before parsing, so a failed parse leaves a partly filled table behind; the
// exception thrown out of Init is what keeps it from being used.
void ConfigManager::LoadConfig() {
    // The second file needs a developer switch and a user category that nothing sets.
    const std::string& path = _configPathA;
    const auto asset = ResourceManager::Instance().LoadTextAsset(path);
    if (!asset) {
        const std::string file = FileOfResource(path);
        engine::Log::Error("configuration file not found", file);
        throw ConfigLoadError(file, "configuration file not found");
    }
    // The reader works on a view of these bytes, so asset has to stay alive until Deserialize
    // returns.
    const std::string& bytes = asset->Bytes();
    TableReader reader(std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
    config_ = std::make_unique<Table>();
    try {
        config_->Deserialize(reader);
    } catch (const RowPakError& e) {
        const std::string file = FileOfResource(path);
        engine::Log::Error(e.what(), file);
        throw ConfigLoadError(file, e.what());
    }
    // Must come after parsing, because the groupings store addresses of the finished rows.
    BuildRowIndexes();
}

// Both groupings are cleared first, so a second run neither doubles entries nor keeps pointers to
// rows that have moved.
void ConfigManager::BuildRowIndexes() {
    costRowsByItem_.clear();
    for (const WuPinGetCostConfigData& row : config_->WuPinGetCostConfigData)
        costRowsByItem_[row.wupinID].push_back(&row);
    cardsByQuality_.clear();
    for (const CardConfigData& row : config_->CardConfigData) {
        // Finds the quality's group by a linear walk or appends an empty one. Groups therefore
        // stand in order of first appearance: qualities 2, 1, 2 give group 2 with two rows, then
        // group 1 with one.
        auto it = std::find_if(cardsByQuality_.begin(), cardsByQuality_.end(),
                               [&](const auto& q) { return q.first == row.pingzhi; });
        // insert returns the new element's position; the old iterator may be invalid once the
        // vector has grown.
        if (it == cardsByQuality_.end()) it = cardsByQuality_.insert(it, {row.pingzhi, {}});
        it->second.push_back(&row);
    }
}

// Adding rows can move the table's vectors in memory, so the ID indexes and the groupings both
// have to be rebuilt before the next lookup.
void ConfigManager::RebuildIndexesForTests() {
    config_->BuildIndexes();
    BuildRowIndexes();
}

// Moving the unique_ptr hands over the same Table object, so the indexes built on it beforehand
// stay valid.
void ConfigManager::SetConfigForTests(std::unique_ptr<Table> table) {
    table->BuildIndexes();
    secondgear::Game& game = secondgear::Game::Bound();
    ConfigManager* cm = game.Find<ConfigManager>();
    if (!cm) cm = &game.Adopt(std::make_unique<ConfigManager>());  // no Init: no file is read
    // Assigning destroys the previous table, so the old groupings dangle until BuildRowIndexes on
    // the next line.
    cm->config_ = std::move(table);
    cm->BuildRowIndexes();
}

// The row is looked up before the language, so an unknown id gives nullopt whatever the language
// is. A known id with a language value outside 0 to 4 gives the fixed "error123----" text instead
// of nullopt.
std::optional<std::string> ConfigManager::GetCurLan(int id, std::span<const engine::FormatArg> parameters) const {
    const MultiLanguage* row = config_->MultiLanguageByID.Find(id);
    if (!row) {
        engine::Log::Error(engine::Format("未找到 ID 为 {0} 对应的多语言", id));
        return std::nullopt;
    }
    const int language = engine::Seam<GameStateQueries>().CurLanguage();
    const std::string* text = nullptr;
    switch (language) {
        case 0: text = &row->engLan; break;
        case 1: text = &row->chineseLan; break;
        case 2: text = &row->chineseFanTiLan; break;
        case 3: text = &row->koreanLan; break;
        case 4: text = &row->japaneseLan; break;
        default: return engine::FormatArgs("error123----", parameters);
    }
    return engine::FormatArgs(*text, parameters);
}

const AudioConfigData* ConfigManager::GetAudioConfig(int id) const { return config_->AudioConfigDataByID.Find(id); }
const BuildConfigData* ConfigManager::GetBuild(int id) const { return config_->BuildConfigDataByID.Find(id); }
const RoomConfigData* ConfigManager::GetRoom(int id) const { return config_->RoomConfigDataByID.Find(id); }
// The same lookup as GetRoom: it returns the identical row for an id.
const RoomConfigData* ConfigManager::GetHaflRoomConfig(int id) const { return config_->RoomConfigDataByID.Find(id); }
const WupinConfigData* ConfigManager::GetWuPin(int id) const { return config_->WupinConfigDataByID.Find(id); }
const CarConfigData* ConfigManager::GetCarConfigDataById(int id) const { return config_->CarConfigDataByID.Find(id); }
const CardConfigData* ConfigManager::GetCardByID(int id) const { return config_->CardConfigDataByID.Find(id); }
const TianFuConfigData* ConfigManager::GetTianFuDataByID(int id) const {
    return config_->TianFuConfigDataByID.Find(id);
}
const RankAndDropPartConfigData* ConfigManager::GetWuPinForRank(int itemId) const {
    return config_->RankAndDropPartConfigDataByID.Find(itemId);
}
const PopADConfigData* ConfigManager::GetPopADConfigByID(int id) const {
    return config_->PopADConfigDataByID.Find(id);
}

const VoGuidData* ConfigManager::GetGuidData(int id) const {
    const VoGuidData* row = config_->VoGuidDataByID.Find(id);
    if (!row) LogGuideMiss(id);
    return row;
}

// An unknown step is logged and answered with Auto, so the caller cannot tell it from a real Auto
// step by the result alone.
VoGuidNextDialogCondition ConfigManager::GetNextGuidCondition(int id) const {
    const VoGuidData* row = config_->VoGuidDataByID.Find(id);
    if (!row) {
        LogGuideMiss(id);
        return VoGuidNextDialogCondition::Auto;
    }
    return row->NextDialogCondition;
}

// Only the upper end is capped: level 25 reads row 20, while 0 or a negative level is looked up as
// it is and gives null if no such row exists.
const MasterConfigData* ConfigManager::GetMasterConfigList(int lv) const {
    return config_->MasterConfigDataByID.Find(std::min(lv, 20));
}

// Turns a grade into a position: grade 3 reads index 2, grades 0 and 1 read index 0. A negative
// grade gives a negative index and throws, as does an unknown item, whose row list is the shared
// empty one.
const WuPinGetCostConfigData& ConfigManager::GetWuPinConst(int itemId, int grade) const {
    static const std::vector<const WuPinGetCostConfigData*> kNone;
    const auto found = costRowsByItem_.find(itemId);
    const auto& rows = found == costRowsByItem_.end() ? kNone : found->second;
    const long index = grade == 0 ? 0 : static_cast<long>(grade) - 1;
    if (index < 0 || index >= static_cast<long>(rows.size()))
        throw std::out_of_range("GetWuPinConst: item " + std::to_string(itemId) + " has no cost row for grade " +
                                std::to_string(grade) + " (it has " + std::to_string(rows.size()) + ")");
    return *rows[static_cast<size_t>(index)];
}

// Uses the grade 1 row, so the result does not depend on the staff member's current grade. An item
// without cost rows throws out of GetWuPinConst.
int ConfigManager::GetStaffSalary(int itemId) const {
    const WuPinGetCostConfigData& row = GetWuPinConst(itemId, 1);
    const float salary = row.getbase3 + row.getadd3;
    return engine::TruncToInt(salary);
}

// Linear in the level: with costbase 100 and costadd 50, level 3 costs 100 + 50 * 3 = 250, and
// level 0 costs just costbase. Throws for an item without cost rows.
int ConfigManager::LevelUpMoney(int itemId, int currentLevel) const {
    const WuPinGetCostConfigData& row = GetWuPinConst(itemId, 1);
    const float money = row.costbase + row.costadd * static_cast<float>(currentLevel);
    return engine::TruncToInt(money);
}

std::string ConfigManager::GetCarImagePathByID(int id) const {
    const CarConfigData* row = First(config_->CarConfigData, [&](const CarConfigData& r) { return r.ID == id; });
    return row ? row->carMergeModelName : std::string();
}

// 0 stands for a level without a row, so a caller cannot tell it from a row whose cost is 0.
int ConfigManager::GetKuoJianMoney(int level) const {
    const GarageConfigData* row =
        First(config_->GarageConfigData, [&](const GarageConfigData& r) { return r.lv == level; });
    return row ? row->CostBuy : 0;
}

int ConfigManager::GetGarageMaxCount(int level) const {
    const GarageConfigData* row =
        First(config_->GarageConfigData, [&](const GarageConfigData& r) { return r.lv == level; });
    return row ? row->Capacity : 0;
}

const std::vector<CarConfigData>& ConfigManager::GetCarConfigDataAll() const { return config_->CarConfigData; }
const std::vector<CardBoxConfigData>& ConfigManager::GetCardBoxList() const { return config_->CardBoxConfigData; }

// Matches the exact Chinese text of the BoxType column, so changing that word in the table makes
// this return null.
const CardBoxConfigData* ConfigManager::GetCardBoxFree() const {
    return First(config_->CardBoxConfigData, [](const CardBoxConfigData& r) { return r.BoxType == "免费"; });
}

// Returns a reference into the grouping, or to a shared empty list for an unknown quality, so no
// list is copied per draw. The reference holds until the groupings are rebuilt.
const std::vector<const CardConfigData*>& ConfigManager::GetCardByCardType(int quality) const {
    static const std::vector<const CardConfigData*> none;
    for (const auto& [q, rows] : cardsByQuality_)
        if (q == quality) return rows;
    return none;
}

namespace {
bool IsUnlocked(int carId) { return engine::Seam<GameStateQueries>().IsUnlockCar(carId); }
}  // namespace

// The level is tested first, so the game state is asked only about cars of the two wanted levels.
// The result shrinks as cars are unlocked and can be empty.
std::vector<const CarConfigData*> ConfigManager::GetCarConfigDataByLevel(int level, int specialLevel) const {
    return Filter(config_->CarConfigData, [&](const CarConfigData& r) {
        return (r.carLevel == level || r.carLevel == specialLevel) && !IsUnlocked(r.ID);
    });
}

std::vector<const CarConfigData*> ConfigManager::GetCarConfigDataByLevelForOver() const {
    return Filter(config_->CarConfigData,
                  [](const CarConfigData& r) { return r.carType == "teshu" && !IsUnlocked(r.ID); });
}

// Reads the table's own state column, not the player's unlocks, so the answer does not change
// during play.
std::vector<const CarConfigData*> ConfigManager::GetCarConfigDataAllInitUnlock() const {
    return Filter(config_->CarConfigData, [](const CarConfigData& r) { return r.state == 3; });
}

// The stable sort keeps file order among rows with equal sortNum. The sort moves pointers only,
// leaving the table untouched.
std::vector<const WupinConfigData*> ConfigManager::GetAllRepairItem() const {
    auto rows = Filter(config_->WupinConfigData, [](const WupinConfigData&) { return true; });
    std::stable_sort(rows.begin(), rows.end(),
                     [](const WupinConfigData* a, const WupinConfigData* b) { return a->sortNum < b->sortNum; });
    return rows;
}

// A room's building is its id without the last two digits: building 1011 owns rooms 101100 to
// 101199.
std::vector<const RoomConfigData*> ConfigManager::GetAllRoomConfigInBuilding(int buildingId) const {
    return Filter(config_->RoomConfigData, [&](const RoomConfigData& r) { return ParentId(r.ID) == buildingId; });
}

std::vector<const WupinConfigData*> ConfigManager::GetCurMapAllItemConfigs() const {
    const std::string map = std::to_string(engine::Seam<GameStateQueries>().CurMapId());
    return Filter(config_->WupinConfigData,
                  [&](const WupinConfigData& r) { return StartsWithNumber(r.ID, map) && !r.isWokrer; });
}

// Walks the ID index rather than the row list, so the result follows the index's order. For
// example, taskID 1203 gives "12" and belongs to set 12.
std::vector<const TaskConfigData*> ConfigManager::GetAllTask(int taskSet) const {
    std::vector<const TaskConfigData*> out;
    for (const auto& [key, row] : config_->TaskConfigDataByID) {
        // The first two characters of the decimal text; shorter ids belong to no set.
        const std::string text = std::to_string(row->taskID);
        if (text.size() >= 2 && std::stoi(text.substr(0, 2)) == taskSet) out.push_back(row);
    }
    return out;
}

std::vector<const PopADConfigData*> ConfigManager::GetAllPopADConfig() const {
    std::vector<const PopADConfigData*> out;
    for (const auto& [key, row] : config_->PopADConfigDataByID) out.push_back(row);
    return out;
}

// Not a pure query: each matching row above level 2 also sends an analytics event, so calling it
// again reports those buildings again.
engine::OrderedMap<int, int> ConfigManager::GetMapBuildingInitLvDic(int mapId) const {
    const std::string map = std::to_string(mapId);
    engine::OrderedMap<int, int> out;
    for (const BuildConfigData& row : config_->BuildConfigData) {
        if (!StartsWithNumber(row.ID, map)) continue;
        out.insert(row.ID, row.level);
        if (row.level > 2) engine::Seam<Analytics>().SendBuildingEvent(row.ID);
    }
    return out;
}

engine::OrderedMap<int, int> ConfigManager::GetMapRoomInitLvDic(int mapId) const {
    const std::string map = std::to_string(mapId);
    engine::OrderedMap<int, int> out;
    for (const RoomConfigData& row : config_->RoomConfigData)
        if (StartsWithNumber(row.ID, map)) out.insert(row.ID, row.level);
    return out;
}

// Keeps rooms that start at level 3 or higher. The contains check comes before the report, so a
// repeated id is neither stored nor reported twice, and the size after insertion serves as a
// running count: the first room reports 1, the second 2.
engine::OrderedMap<int, int> ConfigManager::GetMapRoomInitDone(int mapId) const {
    const std::string map = std::to_string(mapId);
    engine::OrderedMap<int, int> out;
    for (const RoomConfigData& row : config_->RoomConfigData) {
        if (!StartsWithNumber(row.ID, map) || row.level < 3 || out.contains(row.ID)) continue;
        out.insert(row.ID, row.level);
        engine::Seam<Analytics>().SendRoomBuildEvent(row.ID, static_cast<int>(out.size()));
    }
    return out;
}

// Items at level 0 and rows marked isWokrer are left out, so a missing key does not mean an
// unknown item. Room 101101 covers ids 10110100 to 10110199.
engine::OrderedMap<int, int> ConfigManager::GetRoomItemInitLvDic(int roomId) const {
    engine::OrderedMap<int, int> out;
    for (const WupinConfigData& row : config_->WupinConfigData)
        if (ParentId(row.ID) == roomId && row.level > 0 && !row.isWokrer) out.insert(row.ID, row.level);
    return out;
}

// Days past 8 keep using row 8, so day 12 reads the same row as day 8. Day 0 or below is not
// raised, and without a matching row the grant receives a value-initialized one.
void ConfigManager::GetLoginReward(int day, int multiple) const {
    const int id = std::min(day, 8);
    const LoginConfigData* row = Last(config_->LoginConfigData, [&](const LoginConfigData& r) { return r.ID == id; });
    const LoginConfigData fresh{};
    engine::Seam<RewardGrants>().GrantLoginReward(row ? *row : fresh, multiple);
}

// Unlike the login reward, the id is not capped; one past the table falls back to the default row.
void ConfigManager::GetOnlineReward(int id) const {
    const OnLineRewardConfigData* row =
        Last(config_->OnLineRewardConfigData, [&](const OnLineRewardConfigData& r) { return r.ID == id; });
    const OnLineRewardConfigData fresh{};
    engine::Seam<RewardGrants>().GrantOnlineReward(row ? *row : fresh);
}

namespace {
// Asks for Instance() at each call instead of holding a pointer, so binding this object does not
// itself load the configuration.
class ConfigTexts final : public LanguageText {
public:
    std::optional<std::string> Text(int id, std::span<const engine::FormatArg> params) override {
        return ConfigManager::Instance().GetCurLan(id, params);
    }
};
}  // namespace

void BindConfigurationSeams(secondgear::Game& game) { game.Bind<LanguageText>(std::make_unique<ConfigTexts>()); }

}  // namespace Veltrix
