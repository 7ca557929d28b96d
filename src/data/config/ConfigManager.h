#pragma once
// The configuration service: loads "Config/ConfigData" once, on the first use of
// Instance(), into a Table that never changes afterwards, and offers the lookups
// the game uses. Lookups by id give null (0, "") for an unknown id; list scans
// take the first matching row in file order, the login and online rewards the last.
//
// A file that cannot be read throws ConfigLoadError out of Instance(), after one
// error log; no instance is kept, so the game cannot run on half a table.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/RunStatic.h"
#include "core/Singleton.h"
#include "data/config/Table.h"
#include "engine/util/Format.h"
#include "engine/util/Numeric.h"
#include "engine/util/OrderedMap.h"

namespace Veltrix {

// The configuration could not be loaded. what() is the reason (for a damaged
// file, the reader's message); File() names the file or resource.
class ConfigLoadError : public std::runtime_error {
public:
    ConfigLoadError(std::string file, const std::string& reason) : std::runtime_error(reason), file_(std::move(file)) {}
    const std::string& File() const { return file_; }

private:
    std::string file_;
};

class ConfigManager : public Singleton<ConfigManager> {
public:
    static constexpr std::string_view kTypeName = "Veltrix.ConfigManager";

    // ---- Tuning constants ------------------------------------------------
    static constexpr std::int64_t Offline_Award_Interval = 300;
    static constexpr int periJianMarketTimer = 1200;
    static constexpr int partMarketFreeBoxNum = 3;
    static constexpr int speedTimeDuration = 120;
    static constexpr int speedBeiShu = 2;
    static constexpr int doubleProfitAddTime = 900;
    static constexpr int doubleProfitMaxTime = 7200;
    static constexpr int tuanGouOrTuHaoTimerDuration = 60;
    static constexpr int notEnoughCoinGiveTime = 5;
    static constexpr float maxmergeFailDieDao = 0.4f;
    static constexpr double minGet = 0.0;
    // Set but read by nothing.
    static constexpr std::int64_t Offline_Award_MaxTime = 5400;
    static constexpr int onlineMaxTime = 2700;
    static constexpr int ActivityCDTime = 300;
    static constexpr int deactiveCoinGetWaitTime = 30;
    static constexpr double notEnoughCoinGive = 8.0;
    static constexpr int notEnoughCoinGiveMoneyMIn = 1000;
    static constexpr int PopADCoinGiveMoneyMIn = 1000;
    static constexpr int offline3GetDiaNum = 300;
    static constexpr float qifenMaxTime = 20;
    static constexpr float qifenBtnBeishu = 10;
    static constexpr int qifenMaxNumber = 60;
    static constexpr int allWupinLvAdd = 1000;
    static constexpr std::string_view ResRootPath = "";
    static constexpr std::string_view CoinNum = "1000";
    static constexpr int DiaNum = 0;
    static constexpr int PowerNum = 0;
    // The players' chat group, which the copy button copies.
    static constexpr std::string_view chatGroupNumber = "000000000";

    // ---- Run-time state (one value per run) ---------------------------------
    // The global timer-id counter: a new timer takes its value, then adds 1.
    static inline RunStatic<int, struct StartTimerIDField> startTimerID{0};
    // The master's experience cap, set by the experience bar when it starts.
    static inline RunStatic<int, struct MasterMaxLvExpNeedField> masterMaxLvExpNeed{0};

    // The game state and the save service above this layer are reached through
    // the seams of ConfigSeams.h (GameStateQueries, RewardGrants, Analytics).

    ConfigManager() = default;
    void Init() override { LoadConfig(); }

    // The loaded configuration (never null once Instance() has returned).
    const RowPakSpace::Table* Config() const { return config_.get(); }

    // ---- Lookups -------------------------------------------------------------
    // The text of an id in the current language, formatted with the parameters
    // ("{0}", "{1,8:0.00}", "{{"); none, with an error log, for an unknown id.
    std::optional<std::string> GetCurLan(int id, std::span<const engine::FormatArg> parameters = {}) const;
    template <class... Args>
        requires(sizeof...(Args) > 0 && (std::is_constructible_v<engine::FormatArg, const Args&> && ...))
    std::optional<std::string> GetCurLan(int id, const Args&... args) const {
        const engine::FormatArg list[] = {engine::FormatArg(args)...};
        return GetCurLan(id, std::span<const engine::FormatArg>(list));
    }

    const RowPakSpace::AudioConfigData* GetAudioConfig(int id) const;
    const RowPakSpace::BuildConfigData* GetBuild(int id) const;
    const RowPakSpace::RoomConfigData* GetRoom(int id) const;
    const RowPakSpace::RoomConfigData* GetHaflRoomConfig(int id) const;
    const RowPakSpace::WupinConfigData* GetWuPin(int id) const;
    const RowPakSpace::CarConfigData* GetCarConfigDataById(int id) const;
    const RowPakSpace::CardConfigData* GetCardByID(int id) const;
    const RowPakSpace::TianFuConfigData* GetTianFuDataByID(int id) const;
    const RowPakSpace::RankAndDropPartConfigData* GetWuPinForRank(int itemId) const;
    const RowPakSpace::PopADConfigData* GetPopADConfigByID(int id) const;
    // Both log "新手引导 未包含ID为 <id> 的数据" for an unknown step.
    const RowPakSpace::VoGuidData* GetGuidData(int id) const;
    RowPakSpace::VoGuidNextDialogCondition GetNextGuidCondition(int id) const;
    // The row of min(lv, 20).
    const RowPakSpace::MasterConfigData* GetMasterConfigList(int lv) const;

    // The item's cost row at a grade: its rows in file order, taken by position
    // (grade 0 and 1 both give the first). Throws std::out_of_range past its rows.
    const RowPakSpace::WuPinGetCostConfigData& GetWuPinConst(int itemId, int grade) const;
    int GetStaffSalary(int itemId) const;
    // Sets item.levelUpMoney from the item's first cost row and item.currentLevel.
    template <class Item>
    void GetLevelUpMoney(Item& item) const {
        item.levelUpMoney = LevelUpMoney(item.ID, item.currentLevel);
    }
    int LevelUpMoney(int itemId, int currentLevel) const;

    std::string GetCarImagePathByID(int id) const;
    int GetKuoJianMoney(int level) const;
    int GetGarageMaxCount(int level) const;

    const std::vector<RowPakSpace::CarConfigData>& GetCarConfigDataAll() const;
    const std::vector<RowPakSpace::CardBoxConfigData>& GetCardBoxList() const;
    const RowPakSpace::CardBoxConfigData* GetCardBoxFree() const;
    // The rows of a quality in file order (the draw asks for them at every card).
    const std::vector<const RowPakSpace::CardConfigData*>& GetCardByCardType(int quality) const;
    std::vector<const RowPakSpace::CarConfigData*> GetCarConfigDataByLevel(int level, int specialLevel) const;
    std::vector<const RowPakSpace::CarConfigData*> GetCarConfigDataByLevelForOver() const;
    std::vector<const RowPakSpace::CarConfigData*> GetCarConfigDataAllInitUnlock() const;
    std::vector<const RowPakSpace::WupinConfigData*> GetAllRepairItem() const;
    std::vector<const RowPakSpace::RoomConfigData*> GetAllRoomConfigInBuilding(int buildingId) const;
    std::vector<const RowPakSpace::WupinConfigData*> GetCurMapAllItemConfigs() const;
    std::vector<const RowPakSpace::TaskConfigData*> GetAllTask(int taskSet) const;
    std::vector<const RowPakSpace::PopADConfigData*> GetAllPopADConfig() const;

    // Starting levels of a new game: id -> level, in file order, first row wins.
    engine::OrderedMap<int, int> GetMapBuildingInitLvDic(int mapId) const;
    engine::OrderedMap<int, int> GetMapRoomInitLvDic(int mapId) const;
    engine::OrderedMap<int, int> GetMapRoomInitDone(int mapId) const;
    engine::OrderedMap<int, int> GetRoomItemInitLvDic(int roomId) const;

    // Rewards: choose the row (the last with the id; a default row when none)
    // and hand it to the grant hook.
    void GetLoginReward(int day, int multiple) const;
    void GetOnlineReward(int id) const;

    // ---- Test support ----------------------------------------------------------
    // The bound run's configuration becomes this table instead of the file (its
    // indexes are built here); the service is made now when there is none yet.
    // The game never calls it.
    static void SetConfigForTests(std::unique_ptr<RowPakSpace::Table> table);
    // After rows were added to the loaded table: rebuilds its indexes and this
    // service's. The game never calls it.
    void RebuildIndexesForTests();

private:
    void LoadConfig();
    void BuildRowIndexes();

    std::string _configPathA = "Config/ConfigData";
    std::string _configPathB = "Config/ConfigDataB";
    std::unique_ptr<RowPakSpace::Table> config_;
    // Item id -> its cost rows in file order; the table never changes once loaded.
    std::unordered_map<int, std::vector<const RowPakSpace::WuPinGetCostConfigData*>> costRowsByItem_;
    // Quality -> its rows in file order; a few qualities, read at every card drawn,
    // so a short list walked is quicker than a hash.
    std::vector<std::pair<int, std::vector<const RowPakSpace::CardConfigData*>>> cardsByQuality_;
};

}  // namespace Veltrix
