// The cross-table rules of the configuration: what the game's reading code
// needs of the data so that nothing fails, hangs, logs and skips, or silently
// does nothing. Each finding names the table, the row id and the field.
#include "tools/rowpak/Checks.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "core/TextIds.h"

namespace rowpak {
namespace {

using namespace RowPakSpace;

// The mark for "no id" in the tables. unlockID, pingzhi and disable may hold it in place of a real
// value, and the first openPanelIDPosArr entry of a scene task must be it.
constexpr int kNone = -999;

// Zero counts as one digit and a negative number as none, so a negative id fails whichever digit
// count a caller asks for. The checks use the count to tell a building or car id (4) from a room
// id (6) and an item id (8).
int Digits(long long v) {
    if (v < 0) return 0;
    int n = 1;
    while (v >= 10) {
        v /= 10;
        ++n;
    }
    return n;
}

// The prop names the workers can hold: a base name plus the item's level digit.
const std::set<std::string, std::less<>>& EquipNames() {
    // Built on the first call and shared afterwards. "Hand_L_CQ_0" yields "Hand_L_CQ_01" to
    // "Hand_L_CQ_04"; 14 bases by 4 levels plus the 3 whole names make 59 entries. The whole names
    // exist for digit 1 only, so a base cut from one of them fails the PutOnEquip check, which
    // wants all four levels.
    static const std::set<std::string, std::less<>> names = [] {
        std::set<std::string, std::less<>> out;
        for (const char* base : {"Hand_L_CQ_0", "Hand_R_CQ_0", "Hand_L_PQ_0", "Hand_L_BJ_0", "Hand_L_YKQ_0",
                                 "Hand_R_PM_0", "Hand_L_Oil_0", "Hand_L_DPWX_0", "Hand_L_LunTai_0", "Hand_L_DLJX_0",
                                 "Hand_R_DLJX_0", "Hand_L_PM_0", "Hand_R_DPWX_0", "Hand_L_PB_0"})
            for (char lv = '1'; lv <= '4'; ++lv) out.insert(std::string(base) + lv);
        for (const char* one : {"Hand_L_Superme_01", "Hand_R_Superme_01", "Hand_R_Dollr_01"}) out.insert(one);
        return out;
    }();
    return names;
}

// Car agent kinds a car model may use: not the special visitor's car, the group-buy
// carrier or the guide cars.
bool IsCarAgentKind(std::string_view name) {
    // Four stems with the digits 1 to 8 and nine single names, 41 in all. The transparent
    // std::less<> lets count take the string_view directly, without building a std::string for the
    // lookup.
    static const std::set<std::string, std::less<>> names = [] {
        std::set<std::string, std::less<>> out;
        for (const char* stem : {"CarSuv", "CarPk", "CarJc", "CarPc"})
            for (char n = '1'; n <= '8'; ++n) out.insert(std::string(stem) + n);
        for (const char* one : {"CarAE86", "CarBFC", "CarHDWL", "CarRZSG", "CarBJDWL", "CarBMC", "CarLBJN", "Car5A",
                                "CarLYC"})
            out.insert(one);
        return out;
    }();
    return names.count(name) != 0;
}

// Texts that code asks for by id, with the number of parameters it passes.
const std::map<int, int>& FixedTexts() {
    // Maps a text id to its parameter count. Texts feeds this map through NeedText, so a text used
    // only by code is held to the same rules as one that a table row names.
    static const std::map<int, int> ids = [] {
        std::map<int, int> out;
// Turns one list entry into a run of consecutive ids with the same parameter count: an entry with
// id 500, count 3 and 1 parameter would fill 500, 501 and 502, each with 1. If two runs
// overlapped, the later entry would win.
#define ROWPAK_FIXED_TEXT_(name, id, count, parameters) \
    for (int k = 0; k < (count); ++k) out[(id) + k] = (parameters);
        SG_TEXT_IDS(ROWPAK_FIXED_TEXT_)
#undef ROWPAK_FIXED_TEXT_
        return out;
    }();
    return ids;
}

// Audio ids that code plays.
std::vector<int> FixedSounds() {
    // The range gives 20 ids and the list 4 more. Sounds requires an AudioConfigData row with a
    // non-empty AudioName for each of them, so an id added here becomes a demand on the data.
    std::vector<int> ids;
    for (int id = 101; id <= 120; ++id) ids.push_back(id);
    for (int id : {1000, 1001, 4001, 4002}) ids.push_back(id);
    return ids;
}

// The highest placeholder index of a composite format text plus one, or nullopt
// when the text is not a valid format (a lone brace, an unclosed item).
std::optional<int> FormatArity(std::string_view s) {
    // Doubled braces are literals and are stepped over in pairs. "{0} of {1:N0}" gives 2, and
    // "{2}" alone gives 3, because the highest index counts and not the number of items. Texts
    // compares the result with the number of parameters the caller passes.
    int arity = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '}') {
            if (i + 1 < s.size() && s[i + 1] == '}') {
                ++i;
                continue;
            }
            return std::nullopt;
        }
        if (s[i] != '{') continue;
        if (i + 1 < s.size() && s[i + 1] == '{') {
            ++i;
            continue;
        }
        size_t j = i + 1;
        int index = 0;
        bool digits = false;
        while (j < s.size() && s[j] >= '0' && s[j] <= '9') {
            // The cap keeps a long run of digits from overflowing int: the largest intermediate
            // value is 1000000 * 10 + 9. A capped index is still far above any parameter count
            // passed here, so the text is reported all the same.
            index = std::min(index * 10 + (s[j] - '0'), 1000000);
            digits = true;
            ++j;
        }
        // An item must begin with its index, so "{}" and "{name}" are invalid. Whatever follows
        // the digits, such as an alignment or a format after a colon, is skipped unread up to the
        // closing brace.
        if (!digits) return std::nullopt;
        while (j < s.size() && s[j] != '}' && s[j] != '{') ++j;
        // The scan stopped at the end of the text (unclosed item) or at a second '{' inside the
        // item; both make the text invalid.
        if (j >= s.size() || s[j] != '}') return std::nullopt;
        arity = std::max(arity, index + 1);
        i = j;
    }
    return arity;
}

// A resource path taken from data: relative, no parent steps, no backslashes.
bool IsSafePath(std::string_view p) {
    // An empty path passes here. Whether a field may be empty is decided by that field's own
    // check, so an empty value does not produce two findings.
    if (p.empty()) return true;
    // Refusing ':' rules out drive prefixes such as "C:/x", which do not start with a slash and
    // would otherwise look relative.
    if (p.front() == '/' || p.find('\\') != std::string_view::npos || p.find(':') != std::string_view::npos)
        return false;
    size_t start = 0;
    // Compares whole segments, so "a/../b" fails while "a..b/c" passes. The bound is <= so that
    // the last segment is examined too; after it, start becomes size + 1 and the loop ends.
    while (start <= p.size()) {
        size_t end = p.find('/', start);
        if (end == std::string_view::npos) end = p.size();
        const std::string_view seg = p.substr(start, end - start);
        if (seg == ".." || seg == ".") return false;
        start = end + 1;
    }
    return true;
}

std::string Str(int v) { return std::to_string(v); }

// Runs the checks over one Table and collects the findings in issues_. Most checks read only t_,
// but some share state: StartLevels fills the start levels and the items per room, Parts counts
// the parts that Boxes asks about, and NeedText gathers text uses that Texts settles at the end.
// The Table is held by reference and must outlive the object.
class Checker {
public:
    explicit Checker(const Table& t) : t_(t) {}

    // The order matters in three places. StartLevels comes first because later checks read
    // buildLevel_, roomLevel_ and itemsOfRoom_. Parts precedes Boxes because it fills
    // partsPerQuality_. Texts follows the checks that call NeedText, since it judges the collected
    // uses. The findings are moved out at the end, so a Checker is good for one Run.
    std::vector<CheckIssue> Run() {
        StartLevels();
        Keys();
        Ids();
        BuildingsAndRooms();
        Purchases();
        Items();
        CostRows();
        Choreography();
        Cars();
        Parts();
        Boxes();
        Rewards();
        Offers();
        Garage();
        Master();
        Talents();
        Tasks();
        Bargains();
        Guide();
        Sounds();
        Paths();
        Texts();
        Balance();
        return std::move(issues_);
    }

private:
    // Records an error. By convention here, id is the row's id, or 0 where the finding concerns
    // the table as a whole; a missing row is named by the id it should have had.
    void Issue(std::string_view table, int id, std::string_view field, std::string message) {
        issues_.push_back({std::string(table), id, std::string(field), std::move(message)});
    }
    // Same as Issue, but the trailing true marks the finding as a warning. Only Balance uses it,
    // for data that is playable yet doubtful.
    void Warn(std::string_view table, int id, std::string_view field, std::string message) {
        issues_.push_back({std::string(table), id, std::string(field), std::move(message), true});
    }
    // A text id that a caller will look up with `params` parameters.
    void NeedText(std::string_view table, int id, std::string_view field, int textId, int params = 0,
                  bool lineBreaks = false) {
        // Merges the calls for one text id. params keeps the highest count passed by a caller.
        // lineBreaks stays true only if all callers make line breaks, so one caller that does not
        // is enough to forbid \n in the text. The table, row and field of the first caller are
        // kept, and a missing text is reported there.
        auto& use = textUses_[textId];
        use.params = std::max(use.params, params);
        use.lineBreaks = use.lineBreaks && lineBreaks;
        // The first call sets lineBreaks outright, because the default false would otherwise stick
        // through the && above.
        if (!use.seen) {
            use.seen = true;
            use.lineBreaks = lineBreaks;
            use.table = std::string(table);
            use.row = id;
            use.field = std::string(field);
        }
    }

    template <class Row>
    const Row* First(const std::vector<Row>& rows, int id) const {
        for (const auto& r : rows)
            if (r.ID == id) return &r;
        return nullptr;
    }

    bool IsBuilding(int id) const { return t_.BuildConfigDataByID.Find(id) != nullptr; }
    bool IsRoom(int id) const { return t_.RoomConfigDataByID.Find(id) != nullptr; }
    bool IsItem(int id) const { return t_.WupinConfigDataByID.Find(id) != nullptr; }

    // Levels of a new game: first row per id.
    void StartLevels() {
        // emplace ignores an id that is already present, so a duplicate row does not change the
        // start level. Keys reports the duplicates.
        for (const auto& b : t_.BuildConfigData) buildLevel_.emplace(b.ID, b.level);
        for (const auto& r : t_.RoomConfigData) roomLevel_.emplace(r.ID, r.level);
        for (const auto& w : t_.WupinConfigData) {
            // Dropping the last two digits of an item id gives its room: 10010130 belongs to room
            // 100101. The stored pointers refer to rows inside the table, which must not be
            // changed while the checks run.
            itemsOfRoom_[w.ID / 100].push_back(&w);
        }
    }
    // Needs both the building and the room at level 3. For room 100101 the building looked up is
    // 100101 / 100 = 1001. A missing row on either side counts as not built.
    bool RoomBuiltAtStart(int room) const {
        auto b = buildLevel_.find(room / 100);
        auto r = roomLevel_.find(room);
        return b != buildLevel_.end() && b->second == 3 && r != roomLevel_.end() && r->second == 3;
    }
    // An item level above 0 is not enough: the item counts as owned only when its room stands in a
    // new game. Choreography uses this for the guide car's repairs and Balance for the rank of the
    // start items.
    bool OwnedAtStart(int item) const {
        const WupinConfigData* w = t_.WupinConfigDataByID.Find(item);
        return w && w->level > 0 && RoomBuiltAtStart(item / 100);
    }
    // A room without a row yields None, so the station test in Choreography, which compares with a
    // particular work area, fails without a separate null check.
    FunctionalAreaEnum AreaOf(int room) const {
        const RoomConfigData* r = t_.RoomConfigDataByID.Find(room);
        return r ? r->FunctionalAreaType : FunctionalAreaEnum::None;
    }

    // ------------------------------------------------------------ keys
    template <class Row, class Key>
    void Unique(std::string_view table, const std::vector<Row>& rows, std::string_view field, Key key) {
        // Reports the second and each later row with the same key, not the first. key maps a row
        // to the int that lookups use, so one table can be tested on several fields by several
        // calls.
        std::unordered_set<int> seen;
        for (const auto& r : rows) {
            const int k = key(r);
            if (!seen.insert(k).second) Issue(table, k, field, "duplicate key; lookups would read different rows");
        }
    }

    void Keys() {
        auto id = [](const auto& r) { return r.ID; };
// ROWPAK_INDEXES applies this macro to its list of tables and key fields, so an index added to
// that list is checked for duplicates with no edit here. The calls after it name their tables and
// keys by hand.
#define CHECK_UNIQUE_(Name, Key) Unique(#Name, t_.Name, #Key, [](const auto& r) { return r.Key; });
        ROWPAK_INDEXES(CHECK_UNIQUE_)
#undef CHECK_UNIQUE_
        Unique("GarageConfigData", t_.GarageConfigData, "lv", [](const auto& r) { return r.lv; });
        Unique("OnLineRewardConfigData", t_.OnLineRewardConfigData, "ID", id);
        Unique("VoGuidStageData", t_.VoGuidStageData, "StartStep", [](const auto& r) { return r.StartStep; });
        Unique("BargainConfigData", t_.BargainConfigData, "strID", [](const auto& r) { return r.strID; });
        for (const auto& m : t_.MultiLanguage)
            if (m.ID == 0) Issue("MultiLanguage", 0, "ID", "a text id of 0 is never looked up");
    }

    // ------------------------------------------------------------ id layout
    void Ids() {
        // Ids are nested by two digits a step: building 1001, room 100101, item 10010130. Dividing
        // by 100 leads to the parent, and the whole checker relies on this. The parent is looked
        // up only when the id has the right shape, because the quotient of a misshapen id would
        // name a meaningless parent.
        for (const auto& b : t_.BuildConfigData)
            if (Digits(b.ID) != 4 || Str(b.ID)[0] != '1')
                Issue("BuildConfigData", b.ID, "ID", "a building id of map 1 has 4 digits and begins with 1");
        for (const auto& r : t_.RoomConfigData) {
            if (Digits(r.ID) != 6 || Str(r.ID)[0] != '1')
                Issue("RoomConfigData", r.ID, "ID", "a room id of map 1 has 6 digits and begins with 1");
            else if (!IsBuilding(r.ID / 100))
                Issue("RoomConfigData", r.ID, "ID", "building " + Str(r.ID / 100) + " has no row");
        }
        for (const auto& w : t_.WupinConfigData) {
            if (Digits(w.ID) != 8 || Str(w.ID)[0] != '1')
                Issue("WupinConfigData", w.ID, "ID", "an item id of map 1 has 8 digits and begins with 1");
            else if (!IsRoom(w.ID / 100))
                Issue("WupinConfigData", w.ID, "ID", "room " + Str(w.ID / 100) + " has no row");
        }
    }

    // ------------------------------------------------------------ buildings and rooms
    void BuildingsAndRooms() {
        // Levels as Purchases uses them: 0 is locked, 1 can be bought, 3 is built. Level 2 is no
        // start value.
        for (const auto& b : t_.BuildConfigData) {
            if (b.level != 0 && b.level != 1 && b.level != 3)
                Issue("BuildConfigData", b.ID, "level", "must be 0, 1 or 3");
            if (b.Path.empty()) Issue("BuildConfigData", b.ID, "Path", "empty: the building has no scene object");
            // Purchases follows a building's unlockID only for type 1, where the target is another
            // building. Rooms have type 2 as well, for a room target.
            if (b.unlockType != 1) Issue("BuildConfigData", b.ID, "unlockType", "buying a building unlocks only type 1");
            if (b.unlockID != kNone && !IsBuilding(b.unlockID))
                Issue("BuildConfigData", b.ID, "unlockID", "no building " + Str(b.unlockID));
            // A price matters only if something is still to be bought, so a building that starts
            // built may have any costMoney.
            if (b.level != 3 && b.costMoney <= 0)
                Issue("BuildConfigData", b.ID, "costMoney", "must be above 0: a price of 0 is never paid");
            if (b.picName.empty()) Issue("BuildConfigData", b.ID, "picName", "empty picture name");
            NeedText("BuildConfigData", b.ID, "titleID", b.titleID);
            NeedText("BuildConfigData", b.ID, "desID", b.desID);
        }
        // The end test stands first in the condition so that l->second is not read when the row is
        // missing; a missing row and a wrong level give the same finding.
        if (auto l = buildLevel_.find(1001); l == buildLevel_.end() || l->second != 3)
            Issue("BuildConfigData", 1001, "level", "building 1001 must exist and start built (3)");
        if (auto l = roomLevel_.find(100101); l == roomLevel_.end() || l->second != 3)
            Issue("RoomConfigData", 100101, "level", "the intake room 100101 must exist and start built (3)");
        // Each flag records that at least one room of that area was seen. They can be judged only
        // after the loop, so the findings below it carry id 0 instead of a row.
        bool area1 = false, area2 = false, area3 = false, wash = false;
        for (const auto& r : t_.RoomConfigData) {
            if (r.level != 0 && r.level != 1 && r.level != 3) Issue("RoomConfigData", r.ID, "level", "must be 0, 1 or 3");
            // Looks only at contradictions between two existing rows. A room whose building is
            // missing has already been reported by Ids.
            if (r.level == 3) {
                auto b = buildLevel_.find(r.ID / 100);
                if (b != buildLevel_.end() && b->second != 3)
                    Issue("RoomConfigData", r.ID, "level", "a built room needs its building built at the start");
            }
            if (r.Path.empty()) Issue("RoomConfigData", r.ID, "Path", "empty: the room has no scene object");
            // Buying a building also builds its room 01, as Purchases does with id * 100 + 1. If
            // building 1002 starts unbuilt, room 100201 needs no price of its own, while 100202
            // still needs costBuy above 0 unless it starts built.
            const bool firstRoom = r.ID % 100 == 1;
            auto b = buildLevel_.find(r.ID / 100);
            const bool builtByBuilding = firstRoom && b != buildLevel_.end() && b->second != 3;
            if (r.level != 3 && !builtByBuilding && r.costBuy <= 0)
                Issue("RoomConfigData", r.ID, "costBuy", "must be above 0: a price of 0 is never paid");
            if (r.unlockType != 1 && r.unlockType != 2) Issue("RoomConfigData", r.ID, "unlockType", "must be 1 or 2");
            if (r.unlockID != kNone) {
                // Type 1 points at a building and the rest are treated as room targets. A type
                // other than 1 or 2 is reported above and its target is still looked up as a room.
                const bool ok = r.unlockType == 1 ? IsBuilding(r.unlockID) : IsRoom(r.unlockID);
                if (!ok)
                    Issue("RoomConfigData", r.ID, "unlockID",
                          std::string(r.unlockType == 1 ? "no building " : "no room ") + Str(r.unlockID));
            }
            if (r.iconList.size() != r.iconIsLockList.size())
                Issue("RoomConfigData", r.ID, "iconIsLockList", "must have as many entries as iconList");
            if (r.roomBuildPicName.empty()) Issue("RoomConfigData", r.ID, "roomBuildPicName", "empty picture name");
            // The enum fields come from table data, so a cast value can lie outside the
            // enumerators. The range is tested as int before the switch below relies on the names.
            const int area = static_cast<int>(r.FunctionalAreaType);
            if (area < 0 || area > 7) Issue("RoomConfigData", r.ID, "FunctionalAreaType", "not a FunctionalAreaEnum value");
            const int build = static_cast<int>(r.buildType);
            if (build < 0 || build > 4) Issue("RoomConfigData", r.ID, "buildType", "not a BuildTypeEnum value");
            switch (r.FunctionalAreaType) {
            case FunctionalAreaEnum::RepairArea1:
            case FunctionalAreaEnum::RepairArea2:
            case FunctionalAreaEnum::RepairArea3:
                // The id alone separates repair rooms from wash rooms, at 100701: 100601 must be a
                // repair and 100701 a wash, if either is a work area of those kinds. The
                // conditional chain that follows selects one of the three flags as an lvalue and
                // sets it.
                if (r.ID >= 100701)
                    Issue("RoomConfigData", r.ID, "FunctionalAreaType",
                          "a repair room from 100701 up would be scored as a wash");
                (r.FunctionalAreaType == FunctionalAreaEnum::RepairArea1   ? area1
                 : r.FunctionalAreaType == FunctionalAreaEnum::RepairArea2 ? area2
                                                                           : area3) = true;
                break;
            case FunctionalAreaEnum::WashArea:
                if (r.ID < 100701)
                    Issue("RoomConfigData", r.ID, "FunctionalAreaType", "a wash room below 100701 would be scored as a repair");
                wash = true;
                break;
            default:
                break;
            }
            if (r.ID == 100101 && r.FunctionalAreaType != FunctionalAreaEnum::CheckArea)
                Issue("RoomConfigData", r.ID, "FunctionalAreaType", "the intake room must be CheckArea (2)");
            // Rooms 100101 and 101001 are exempt. For the others the test is whether StartLevels
            // filed at least one item under the room's id.
            if (r.ID != 100101 && r.ID != 101001 && !itemsOfRoom_.count(r.ID))
                Issue("RoomConfigData", r.ID, "ID", "a room that counts for progress needs at least one item");
            NeedText("RoomConfigData", r.ID, "titleID", r.titleID);
            NeedText("RoomConfigData", r.ID, "desID", r.desID);
        }
        if (!area1) Issue("RoomConfigData", 0, "FunctionalAreaType", "no RepairArea1 room");
        if (!area2) Issue("RoomConfigData", 0, "FunctionalAreaType", "no RepairArea2 room");
        if (!area3) Issue("RoomConfigData", 0, "FunctionalAreaType", "no RepairArea3 room");
        if (!wash) Issue("RoomConfigData", 0, "FunctionalAreaType", "no WashArea room");
    }

    // Buys everything that can be bought, from the start levels, the way the build
    // panels do: every building at 1, every room at 1 whose building is built.
    void Purchases() {
        // Works on copies of the start levels, so roomLevel_ and buildLevel_ still describe a new
        // game for later checks. Ordered maps are needed for another reason too: the loops below
        // insert entries while walking them, and std::map keeps its iterators and references valid
        // through an insertion.
        std::map<int, int> b(buildLevel_.begin(), buildLevel_.end());
        std::map<int, int> r(roomLevel_.begin(), roomLevel_.end());
        auto unlockFirstRooms = [&] {
            // A building that can be bought opens its first room: 1002 at level 1 raises 100201 to
            // at least 1. std::max keeps a room that is already at 3 from falling back.
            for (auto& [id, lv] : b)
                if (lv == 1) r[id * 100 + 1] = std::max(r[id * 100 + 1], 1);
        };
        auto unlock = [&](std::string_view table, int from, int type, int target) {
            // The target is raised to 1, or created at 1 if it has no entry. A target already at 3
            // is reported and left alone; because levels never fall from 3 here, each entry is
            // bought at most once and the loop below must end.
            if (target == kNone) return;
            int& lv = type == 1 ? b[target] : r[target];
            if (lv == 3) {
                Issue(table, from, "unlockID", "unlocks " + Str(target) + ", which is built by then: it would go back to 1");
                return;
            }
            lv = 1;
        };
        // Marks the room as built before following its unlock, so a room that unlocks itself is
        // reported as unlocking something already built.
        std::function<void(int)> buyRoom = [&](int id) {
            r[id] = 3;
            if (const RoomConfigData* row = t_.RoomConfigDataByID.Find(id)) unlock("RoomConfigData", id, row->unlockType, row->unlockID);
            unlockFirstRooms();
        };
        unlockFirstRooms();
        // Repeats full passes until one buys nothing. An unlock may create or raise an entry that
        // the current pass has already gone by; the changed flag makes sure that a further pass
        // picks it up.
        for (bool changed = true; changed;) {
            changed = false;
            for (auto& [id, lv] : b) {
                if (lv != 1) continue;
                // The building is built first, then its room 01, then its own unlock is followed.
                // A first room and a building that open the same target are fine, as the target
                // merely stays at 1.
                lv = 3;
                buyRoom(id * 100 + 1);
                if (const BuildConfigData* row = t_.BuildConfigDataByID.Find(id))
                    if (row->unlockType == 1) unlock("BuildConfigData", id, 1, row->unlockID);
                unlockFirstRooms();
                changed = true;
            }
            for (auto& [id, lv] : r) {
                // A room at level 1 waits until its building is at 3. It keeps level 1 and is
                // tried again in the next pass, if there is one.
                if (lv != 1) continue;
                auto bl = b.find(id / 100);
                if (bl == b.end() || bl->second != 3) continue;
                buyRoom(id);
                changed = true;
            }
        }
        // Entries without a row are passed over here: unlock creates them for unknown targets, and
        // BuildingsAndRooms has already reported those. What remains are real rows that no chain
        // of purchases reaches.
        for (const auto& [id, lv] : b)
            if (lv != 3 && IsBuilding(id)) Issue("BuildConfigData", id, "level", "can never be built from the start levels");
        for (const auto& [id, lv] : r)
            if (lv != 3 && IsRoom(id)) Issue("RoomConfigData", id, "level", "can never be built from the start levels");
    }

    // ------------------------------------------------------------ items
    static const std::vector<int>& Additions(GoodsTypeEnum g) {
        // The effect codes an item of each goods type must list in additionIdList, for instance 3,
        // 4 and 5 for Staff. A type that is not in the map gets the empty list, so an item of such
        // a type must list nothing. The references returned point to statics and stay valid.
        static const std::map<GoodsTypeEnum, std::vector<int>> lists = {
            {GoodsTypeEnum::Staff, {3, 4, 5}},       {GoodsTypeEnum::XiuLi, {1, 2, 3}},
            {GoodsTypeEnum::TimeTool, {3}},          {GoodsTypeEnum::StaffMoneyTool, {5}},
            {GoodsTypeEnum::PerfectTool, {1}},       {GoodsTypeEnum::CheWei, {0}},
            {GoodsTypeEnum::ClearCar1, {1, 3}},      {GoodsTypeEnum::ClearCar2, {1}},
            {GoodsTypeEnum::Qiantai, {3}},           {GoodsTypeEnum::Extra, {0}},
        };
        static const std::vector<int> none;
        auto it = lists.find(g);
        return it == lists.end() ? none : it->second;
    }

    void Items() {
        for (const auto& w : t_.WupinConfigData) {
            const int g = static_cast<int>(w.goodsTypeEnum);
            if (g < 1 || g > 10) Issue("WupinConfigData", w.ID, "goodsTypeEnum", "must be a GoodsTypeEnum value 1 to 10");
            const bool staff = w.goodsTypeEnum == GoodsTypeEnum::Staff;
            // Three marks of a staff item have to agree, because different checks use different
            // ones: 10010130 ends in 30, so it must be of type Staff and have isWokrer set. Any
            // other ending must have neither.
            if (staff != w.isWokrer || staff != (w.ID % 100 == 30))
                Issue("WupinConfigData", w.ID, "isWokrer", "staff type, isWokrer and the id ending in 30 must agree");
            if (w.level < 0 || w.level > 4) Issue("WupinConfigData", w.ID, "level", "must be 0 to 4");
            if (w.level == 0 && w.Buy < 1.0f) Issue("WupinConfigData", w.ID, "Buy", "an item not owned at the start needs a price of at least 1");
            if (staff && w.level < 1) Issue("WupinConfigData", w.ID, "level", "a staff item is paid a wage even before it is bought: start it at 1");
            // Both lists are copied so that sorting leaves the table and the shared static list
            // untouched. The order in the data does not matter, but a code listed twice does count
            // as a mismatch.
            std::vector<int> got = w.additionIdList, want = Additions(w.goodsTypeEnum);
            std::sort(got.begin(), got.end());
            std::sort(want.begin(), want.end());
            if (got != want) Issue("WupinConfigData", w.ID, "additionIdList", "does not match the goods type");
            // A missing room is passed over because Ids has reported it. Otherwise the item's icon
            // has to be one of those its room lists.
            if (const RoomConfigData* room = t_.RoomConfigDataByID.Find(w.ID / 100)) {
                if (std::find(room->iconList.begin(), room->iconList.end(), w.iconId) == room->iconList.end())
                    Issue("WupinConfigData", w.ID, "iconId", "not in the room's iconList");
            }
            // e / 100 == w.ID / 100 means the same room: 10010105 may list 10010106 but not
            // 10010206.
            for (int e : w.extraGoodsList)
                if (e / 100 != w.ID / 100 || !IsItem(e))
                    Issue("WupinConfigData", w.ID, "extraGoodsList", Str(e) + " is not an item of the same room");
            if (w.iconName.empty()) Issue("WupinConfigData", w.ID, "iconName", "empty icon");
            NeedText("WupinConfigData", w.ID, "titleID", w.titleID);
            NeedText("WupinConfigData", w.ID, "desID", w.desID);
            // The link between items and rank rows is one to one by id. This side finds items
            // without a rank row; the loop after this one finds rank rows without an item.
            const RankAndDropPartConfigData* rank = t_.RankAndDropPartConfigDataByID.Find(w.ID);
            if (!rank) {
                Issue("WupinConfigData", w.ID, "ID", "no RankAndDropPartConfigData row");
            } else {
                if (rank->rankScore < 0) Issue("RankAndDropPartConfigData", w.ID, "rankScore", "must not be negative");
                // The cap is looked at only for items in slot 01 of their room, such as 10020101.
                // -999 stands for no cap.
                if (w.ID % 100 == 1 && rank->pingzhi != kNone && (rank->pingzhi < 1 || rank->pingzhi > 5))
                    Issue("RankAndDropPartConfigData", w.ID, "pingzhi", "the drop cap is 1 to 5 or -999");
            }
        }
        for (const auto& r : t_.RankAndDropPartConfigData)
            if (!IsItem(r.ID)) Issue("RankAndDropPartConfigData", r.ID, "ID", "no item with this id");
        // One modifier of each kind per room, and a staff item where workers are.
        for (const auto& [room, items] : itemsOfRoom_) {
            // count[g] yields 0 for a type the room does not have, so absent types need no special
            // case.
            std::map<GoodsTypeEnum, int> count;
            for (const auto* w : items) ++count[w->goodsTypeEnum];
            // CostRows keeps a single maximum per room for the time tool, the staff and the
            // perfect tool and adds them up. Those sums describe the room only if it has one item
            // of each kind.
            for (GoodsTypeEnum g : {GoodsTypeEnum::Staff, GoodsTypeEnum::TimeTool, GoodsTypeEnum::StaffMoneyTool,
                                    GoodsTypeEnum::PerfectTool})
                if (count[g] > 1)
                    Issue("WupinConfigData", room * 100, "goodsTypeEnum",
                          "room " + Str(room) + " has more than one item of modifier type " + Str(static_cast<int>(g)));
            const FunctionalAreaEnum area = AreaOf(room);
            // The range test relies on the order of the enumerators: everything from CheckArea
            // through WashArea is a room with a worker.
            if (area >= FunctionalAreaEnum::CheckArea && area <= FunctionalAreaEnum::WashArea && count[GoodsTypeEnum::Staff] == 0)
                Issue("RoomConfigData", room, "ID", "a room with a worker needs its staff item (id ending in 30)");
        }
        // Model swaps.
        std::set<int> itemsWithModels;
        // One table holds the model changes of items, rooms and buildings. The digit count of the
        // id decides which it is, and with it the levels allowed: 0 to 4 for an item, but 0, 1 or
        // 3 for a room or building.
        for (const auto& p : t_.PrefabLevelData) {
            const int b = static_cast<int>(p.Behavior);
            if (b < 1 || b > 3) Issue("PrefabLevelData", p.ID, "Behavior", "must be Add, Remove or Replace");
            if (p.ParentName.empty()) Issue("PrefabLevelData", p.ID, "ParentName", "empty parent path");
            if (p.AssetPath.empty() && p.Behavior != BehaviorEnum::Remove)
                Issue("PrefabLevelData", p.ID, "AssetPath", "empty model path");
            const int digits = Digits(p.ID);
            if (digits == 8) {
                if (!IsItem(p.ID)) Issue("PrefabLevelData", p.ID, "ID", "no item with this id");
                if (p.Level < 0 || p.Level > 4) Issue("PrefabLevelData", p.ID, "Level", "an item level is 0 to 4");
                if (p.Level == 4 && p.Behavior == BehaviorEnum::Add)
                    Issue("PrefabLevelData", p.ID, "Behavior", "a level-4 Add runs again at level 100 and doubles the model");
                itemsWithModels.insert(p.ID);
            } else if (digits == 6 || digits == 4) {
                if (digits == 6 ? !IsRoom(p.ID) : !IsBuilding(p.ID))
                    Issue("PrefabLevelData", p.ID, "ID", "no building or room with this id");
                if (p.Level != 0 && p.Level != 1 && p.Level != 3)
                    Issue("PrefabLevelData", p.ID, "Level", "a building or room level is 0, 1 or 3");
            } else {
                Issue("PrefabLevelData", p.ID, "ID", "not a building, room or item id");
            }
        }
        // Staff items are left out because they need no model row; the set was filled from the
        // 8-digit rows in the loop above.
        for (const auto& w : t_.WupinConfigData)
            if (!w.isWokrer && !itemsWithModels.count(w.ID))
                Issue("WupinConfigData", w.ID, "ID", "no PrefabLevelData row: the scene cannot find the item");
    }

    // ------------------------------------------------------------ cost rows and formulas
    struct Grade {
        // The level range that one cost row covers, counted from the start of its grade. Both ends
        // are inclusive.
        int lo, hi;  // the level within the grade
    };
    // Indexed by the position of a cost row among its item's four rows. The spans hold 10, 20, 30
    // and 41 levels, 101 in all, which fits item levels 0 to 100. The price and effect checks
    // evaluate each row over its own span.
    static constexpr Grade kGrades[4] = {{0, 9}, {0, 19}, {0, 29}, {0, 40}};

    void CostRows() {
        // Gathers the cost rows per item in table order. A row's position in its vector is its
        // grade, so moving rows within the table changes their meaning.
        std::map<int, std::vector<const WuPinGetCostConfigData*>> rows;
        for (const auto& c : t_.WuPinGetCostConfigData) {
            if (!IsItem(c.wupinID)) Issue("WuPinGetCostConfigData", c.ID, "wupinID", "no item " + Str(c.wupinID));
            rows[c.wupinID].push_back(&c);
        }
        // The strongest value a room's modifiers can reach, for the sums below.
        std::map<int, float> maxT1, maxT2, maxP2;
        for (const auto& w : t_.WupinConfigData) {
            auto& rs = rows[w.ID];
            // Skipping the item is necessary: the code below indexes rs[0] to rs[3]. The second
            // pass at the end repeats this test for the same reason.
            if (rs.size() != 4) {
                Issue("WupinConfigData", w.ID, "ID", "needs exactly 4 cost rows, one per grade; has " + Str(int(rs.size())));
                continue;
            }
            // A minlv of 0 counts as not set, and a pair is compared only when both neighbours
            // have one. Equal values are refused as well, so 10, 30, 60 passes and 10, 10, 60 does
            // not.
            for (size_t g = 1; g < rs.size(); ++g)
                if (rs[g]->minlv != 0 && rs[g - 1]->minlv != 0 && rs[g]->minlv <= rs[g - 1]->minlv)
                    Issue("WuPinGetCostConfigData", rs[g]->ID, "minlv", "cost rows must stand in grade order");
            const int room = w.ID / 100;
            for (int g = 0; g < 4; ++g) {
                const WuPinGetCostConfigData& c = *rs[g];
                // The price is costbase + costadd * level, cut to whole coins. With costbase 10
                // and costadd -2, level 4 costs 2 and level 5 costs 0, so the finding names level
                // 5. The break limits this to one finding per row. Level 0 of the first grade is
                // left out: for an item not owned at the start, Items checks the separate Buy
                // price.
                for (int l = kGrades[g].lo; l <= kGrades[g].hi; ++l) {
                    const float L = static_cast<float>(l);
                    const float price = c.costbase + c.costadd * L;
                    if ((g > 0 || l > 0) && std::trunc(price) < 1.0f) {
                        Issue("WuPinGetCostConfigData", c.ID, "costadd", "the level-up price falls below 1 at level " + Str(l) + " of the grade");
                        break;
                    }
                }
                // An effect is linear in the level, so its extremes lie at the two ends of the
                // span; min and max cover a negative add. With floorHalf the level is halved in
                // whole numbers first: base 0.1 and add 0.02 in the second grade (0 to 19) end at
                // 0.1 + 0.02 * 9 = 0.28, not at 0.48.
                auto range = [&](float base, float add, int lo, int hi, bool floorHalf) {
                    const float a = base + add * static_cast<float>(floorHalf ? lo / 2 : lo);
                    const float b = base + add * static_cast<float>(floorHalf ? hi / 2 : hi);
                    return std::pair{std::min(a, b), std::max(a, b)};
                };
                // Only the first effect of a staff item grows every second level. Its second and
                // third effects use the full level and pass false below.
                const auto range1 = range(c.getbase1, c.getadd1, kGrades[g].lo, kGrades[g].hi, w.goodsTypeEnum == GoodsTypeEnum::Staff);
                const float lo1 = range1.first, hi1 = range1.second;  // named: lambdas may not capture bindings everywhere
                // For effects that are fractions or chances. It looks at both ends of range1, so a
                // value that leaves 0 to 1 anywhere within the grade is caught.
                auto unit = [&](std::string_view what) {
                    if (lo1 < 0.0f || hi1 > 1.0f) Issue("WuPinGetCostConfigData", c.ID, "getbase1", std::string(what) + " must stay within 0 and 1");
                };
                switch (w.goodsTypeEnum) {
                case GoodsTypeEnum::Staff: {
                    // A staff item has three effects: the time cut in getbase1, the worker's speed
                    // in getbase2 and the wage in getbase3. Only the time cut is kept per room,
                    // because it adds up with the time tool later.
                    unit("the time cut");
                    maxT2[room] = std::max(maxT2[room], hi1);
                    const auto [lo3, hi3] = range(c.getbase3, c.getadd3, kGrades[g].lo, kGrades[g].hi, false);
                    if (lo3 < 0.0f) Issue("WuPinGetCostConfigData", c.ID, "getbase3", "a negative wage");
                    const auto [lo2, hi2] = range(c.getbase2, c.getadd2, kGrades[g].lo, kGrades[g].hi, false);
                    if (lo2 <= -1.0f) Issue("WuPinGetCostConfigData", c.ID, "getbase2", "the worker speed factor 1 + speed must stay above 0");
                    // Asked only of staff that start at level 0, since the level-0 value then
                    // applies to a worker nobody has hired. For the tools below the same rule
                    // holds whatever their start level.
                    if (g == 0 && w.level == 0 && c.getbase1 != 0.0f)
                        Issue("WuPinGetCostConfigData", c.ID, "getbase1", "a modifier not owned at the start works before it is bought: grade-1 getbase1 must be 0");
                    break;
                }
                case GoodsTypeEnum::XiuLi: {
                    unit("the perfect chance");
                    // For a repair station the first effect is the perfect chance and the second
                    // an extra score. The chance is tested here on its own and again in the last
                    // pass together with the room's perfect tool.
                    const auto [lo2, hi2] = range(c.getbase2, c.getadd2, kGrades[g].lo, kGrades[g].hi, false);
                    if (lo2 < 0.0f) Issue("WuPinGetCostConfigData", c.ID, "getbase2", "a negative extra score");
                    if (c.timebase <= 0.0f) Issue("WuPinGetCostConfigData", c.ID, "timebase", "the job time must be above 0");
                    break;
                }
                case GoodsTypeEnum::TimeTool:
                case GoodsTypeEnum::StaffMoneyTool:
                case GoodsTypeEnum::PerfectTool:
                    unit(w.goodsTypeEnum == GoodsTypeEnum::TimeTool ? "the time cut"
                         : w.goodsTypeEnum == GoodsTypeEnum::StaffMoneyTool ? "the wage cut" : "the perfect bonus");
                    // getbase1 of the first grade is the effect at level 0, before the purchase.
                    // It must be exactly 0; later grades may start anywhere within 0 and 1.
                    if (g == 0 && c.getbase1 != 0.0f)
                        Issue("WuPinGetCostConfigData", c.ID, "getbase1", "a modifier works before it is bought: grade-1 getbase1 must be 0");
                    // Keeps the highest value over all four grades. The wage cut is not kept,
                    // because it is not summed with another effect.
                    if (w.goodsTypeEnum == GoodsTypeEnum::TimeTool) maxT1[room] = std::max(maxT1[room], hi1);
                    if (w.goodsTypeEnum == GoodsTypeEnum::PerfectTool) maxP2[room] = std::max(maxP2[room], hi1);
                    break;
                case GoodsTypeEnum::CheWei:
                    unit("the buy-in discount");
                    if (c.timebase <= 0.0f) Issue("WuPinGetCostConfigData", c.ID, "timebase", "the inspection time must be above 0");
                    break;
                case GoodsTypeEnum::ClearCar1:
                    unit("the wash chance");
                    if (c.timebase <= 0.0f) Issue("WuPinGetCostConfigData", c.ID, "timebase", "the wash time must be above 0");
                    break;
                case GoodsTypeEnum::ClearCar2:
                    unit("the wash chance");
                    break;
                case GoodsTypeEnum::Extra:
                    // A handling fee is an amount and not a share, so it has a lower bound only.
                    if (lo1 < 0.0f) Issue("WuPinGetCostConfigData", c.ID, "getbase1", "a negative handling fee");
                    break;
                default:
                    break;
                }
            }
        }
        // A second pass is needed because the maxima of a room are complete only after all of its
        // items have been read.
        for (const auto& [room, items] : itemsOfRoom_) {
            // Both cuts are taken at their highest, even if they belong to different grades. A
            // tool reaching 0.5 and staff reaching 0.5 give 1.0, which leaves no job time and is
            // reported.
            if (maxT1[room] + maxT2[room] >= 1.0f)
                Issue("RoomConfigData", room, "ID", "the time tool and the staff can cut the job time to 0 or below");
            for (const auto* w : items) {
                if (w->goodsTypeEnum != GoodsTypeEnum::XiuLi) continue;
                auto& rs = rows[w->ID];
                if (rs.size() != 4) continue;
                for (int g = 0; g < 4; ++g) {
                    const WuPinGetCostConfigData* c = rs[g];
                    // The best chance within this grade, at whichever end is higher. A top above 1
                    // has already been reported as out of range, so the condition below asks for
                    // top <= 1 to avoid a second finding.
                    const float top = std::max(c->getbase1, c->getbase1 + c->getadd1 * static_cast<float>(kGrades[g].hi));
                    // Float sums of table values round; a chance past 1 by less than a millionth is 1.
                    if (top <= 1.0f && top + maxP2[room] > 1.0f + 1e-6f)
                        Issue("WuPinGetCostConfigData", c->ID, "getbase1", "with the room's perfect tool the chance passes 1");
                }
            }
        }
    }

    // ------------------------------------------------------------ repair choreography
    void Choreography() {
        // last holds the highest id so far and not merely the previous one, so each row below an
        // earlier peak is reported: in 3001, 3005, 3003, 3004 both of the last two are.
        int last = 0;
        for (const auto& e : t_.EventActionData) {
            if (e.ID < last) Issue("EventActionData", e.ID, "ID", "rows must stand in ascending id order");
            last = std::max(last, e.ID);
        }
        // Rows 3001 to 3013 are required. The loop below also accepts 3014, so trouble 14 may have
        // a row but need not.
        for (int id = 3001; id <= 3013; ++id)
            if (!t_.EventActionDataByID.Find(id)) Issue("EventActionData", id, "ID", "missing: trouble " + Str(id - 3000) + " has no repair job");
        for (const auto& e : t_.EventActionData) {
            // The trouble number is the id less 3000: 1 to 12 are repairs, 13 is the wash, and 14
            // gets no check of its stations.
            const int trouble = e.ID - 3000;
            if (trouble < 1 || trouble > 14) {
                Issue("EventActionData", e.ID, "ID", "must be 3001 to 3014");
                continue;
            }
            for (int s : e.StepActionList)
                if (!t_.ActionStepDataByID.Find(s)) Issue("EventActionData", e.ID, "StepActionList", "no step " + Str(s));
            if (e.ItemIndexID == 0) Issue("EventActionData", e.ID, "ItemIndexID", "must not be 0");
            if (e.ItemIdList.size() != 4) Issue("EventActionData", e.ID, "ItemIdList", "needs exactly 4 stations");
            auto goodItem = [&](int item) {
                const WupinConfigData* w = t_.WupinConfigDataByID.Find(item);
                if (!w) return false;
                const FunctionalAreaEnum area = AreaOf(item / 100);
                if (trouble <= 12) {
                    // Four troubles share an area: 1 to 4 belong to RepairArea1, 5 to 8 to
                    // RepairArea2, 9 to 12 to RepairArea3. Trouble 6 gives (6 - 1) / 4 = 1, one
                    // step past RepairArea1. This relies on the three enumerators being
                    // consecutive.
                    const auto want = static_cast<FunctionalAreaEnum>(static_cast<int>(FunctionalAreaEnum::RepairArea1) + (trouble - 1) / 4);
                    return w->goodsTypeEnum == GoodsTypeEnum::XiuLi && area == want;
                }
                return (w->goodsTypeEnum == GoodsTypeEnum::ClearCar1 || w->goodsTypeEnum == GoodsTypeEnum::ClearCar2) &&
                       area == FunctionalAreaEnum::WashArea;
            };
            if (trouble <= 13) {
                const std::string kind = trouble <= 12 ? "a repair station of the trouble's area" : "a wash item";
                if (!goodItem(e.ItemID)) Issue("EventActionData", e.ID, "ItemID", Str(e.ItemID) + " is not " + kind);
                // Beyond being a fitting station, each entry's room must have an item in slot
                // ItemIndexID. Station 10020101 with index 5 gives 10020100 + 5, so item 10020105
                // has to exist. A zero index is left out here because it is reported above.
                for (int item : e.ItemIdList) {
                    if (!goodItem(item)) Issue("EventActionData", e.ID, "ItemIdList", Str(item) + " is not " + kind);
                    else if (e.ItemIndexID != 0 && !IsItem(item / 100 * 100 + e.ItemIndexID))
                        Issue("EventActionData", e.ID, "ItemIndexID", "station room " + Str(item / 100) + " has no item in slot " + Str(e.ItemIndexID));
                }
            }
        }
        // Owned means that the item has a level above 0 and that its room and building both start
        // built. A missing row is not repeated here, as the search for 3001 to 3013 has reported
        // it.
        for (int id : {3003, 3004}) {
            const EventActionData* e = t_.EventActionDataByID.Find(id);
            if (e && !OwnedAtStart(e->ItemID))
                Issue("EventActionData", id, "ItemID", "the guide car needs this repair: its item must be owned at the start");
        }
        for (const auto& s : t_.ActionStepData) {
            // An unknown type ends the checks for this step, since which fields count depends on
            // the type.
            const int type = static_cast<int>(s.StepType);
            if (type < 1 || type > 18) {
                Issue("ActionStepData", s.ID, "StepType", "must be an ActionStepType 1 to 18: the car would wait for ever");
                continue;
            }
            // Ids in this range are reserved for one particular move. The PersonMove case tests
            // its target, and the test after the switch refuses the range to all other step types.
            // The same walk under an id outside the range is not refused.
            const bool tyreWalk = s.ID >= 300500 && s.ID <= 300599;
            switch (s.StepType) {
            case ActionStepType::PersonMove:
                if (s.IsCarPoint && (s.Target < 1 || s.Target > 20))
                    Issue("ActionStepData", s.ID, "Target", "a car point is 1 to 20");
                if (tyreWalk && !(s.IsCarPoint && s.Target == 3))
                    Issue("ActionStepData", s.ID, "ID", "ids 300500 to 300599 are kept for the tyre walk to Point3");
                break;
            case ActionStepType::PutOnEquip:
                if (s.TargetEquip < 1 || s.TargetEquip > 3) Issue("ActionStepData", s.ID, "TargetEquip", "a hand is 1 to 3");
                // EquipName is only the base; the item's level digit is added to it. "Hand_R_PM_0"
                // has to give a known prop for 1, 2, 3 and 4. One finding per step is enough, so
                // the loop stops at the first miss.
                for (char lv = '1'; lv <= '4'; ++lv)
                    if (!EquipNames().count(s.EquipName + lv)) {
                        Issue("ActionStepData", s.ID, "EquipName", "'" + s.EquipName + lv + "' is not a prop");
                        break;
                    }
                break;
            case ActionStepType::PutDownEquip:
            case ActionStepType::ShowEquipEffect:
            case ActionStepType::HideEquipEffect:
                if (s.TargetEquip < 1 || s.TargetEquip > 3) Issue("ActionStepData", s.ID, "TargetEquip", "a hand is 1 to 3");
                break;
            case ActionStepType::PlayPersonAnimation:
            case ActionStepType::PlayCarAnimation:
            case ActionStepType::CloseCarAnimation:
                if (s.AniTriggerName.empty()) Issue("ActionStepData", s.ID, "AniTriggerName", "empty animation trigger");
                break;
            case ActionStepType::PlaySceneAnimation:
            case ActionStepType::CloseSceneAnimation:
                if (s.AnimationID.empty()) Issue("ActionStepData", s.ID, "AnimationID", "no scene animation");
                for (int a : s.AnimationID)
                    if (a < 0 || a > 999) Issue("ActionStepData", s.ID, "AnimationID", "an id is 0 to 999");
                break;
            case ActionStepType::PlayCarSpecialAnimation:
                if (s.AnimationName.empty()) Issue("ActionStepData", s.ID, "AnimationName", "empty animation name");
                break;
            case ActionStepType::ShowCarEffect:
            case ActionStepType::HideCarEffect:
                if (s.CarEffectPath.empty()) Issue("ActionStepData", s.ID, "CarEffectPath", "empty effect path");
                break;
            case ActionStepType::RepairCarEffect:
                if (s.CarTroubleIndex < 1 || s.CarTroubleIndex > 14) Issue("ActionStepData", s.ID, "CarTroubleIndex", "a trouble is 1 to 14");
                // A repair effect also lasts for a time, so it shares the Time check of WaitTime.
                [[fallthrough]];
            case ActionStepType::WaitTime:
                // Written as a negation so that a NaN, for which every comparison is false, is
                // reported as well.
                if (!(s.Time > 0.0f)) Issue("ActionStepData", s.ID, "Time", "must be above 0");
                break;
            default:
                break;
            }
            if (tyreWalk && s.StepType != ActionStepType::PersonMove)
                Issue("ActionStepData", s.ID, "ID", "ids 300500 to 300599 are kept for the tyre walk to Point3");
        }
    }

    // ------------------------------------------------------------ cars
    void Cars() {
        // Counted over all rows, then judged after the loop: perLevel for the size of each tier,
        // ownedPerLevel for the models a new game starts with.
        std::map<int, int> perLevel, ownedPerLevel;
        std::set<std::string> aiNames;
        bool owned = false;
        for (const auto& c : t_.CarConfigData) {
            // Levels 10 to 13 mark the special models. carType "teshu" has to agree with this in
            // both directions: a special level needs that type, and the type needs a special
            // level.
            const bool special = c.carLevel >= 10 && c.carLevel <= 13;
            if (Digits(c.ID) != 4) Issue("CarConfigData", c.ID, "ID", "a car model id has 4 digits");
            if (!special && (c.carLevel < 1 || c.carLevel > 4)) Issue("CarConfigData", c.ID, "carLevel", "1 to 4, or 10 to 13 for a special model");
            static const std::set<std::string, std::less<>> types = {"suv", "pika", "paoche", "jiaoche", "teshu"};
            if (!types.count(c.carType)) Issue("CarConfigData", c.ID, "carType", "must be suv, pika, paoche, jiaoche or teshu");
            else if ((c.carType == "teshu") != special) Issue("CarConfigData", c.ID, "carType", "\"teshu\" exactly for carLevel 10 to 13");
            if (c.choseOdd <= 0) Issue("CarConfigData", c.ID, "choseOdd", "must be above 0");
            ++perLevel[c.carLevel];
            if (c.state == 3) {
                owned = true;
                ++ownedPerLevel[c.carLevel];
            }
            // The size test comes first, so the indexes 2 and 3 are read only when four entries
            // exist. 100, 200, 300 passes, as does 100, 200, 300, 300.
            const bool fourth = c.costExArr.size() == 4 && c.costExArr[3] == c.costExArr[2];
            if (c.costExArr.size() != 3 && !fourth) Issue("CarConfigData", c.ID, "costExArr", "3 entries (or a 4th equal to the 3rd)");
            for (int v : c.costExArr)
                if (v <= 0) Issue("CarConfigData", c.ID, "costExArr", "entries must be above 0");
            if (c.BaseScore.size() != 4) Issue("CarConfigData", c.ID, "BaseScore", "exactly 4 entries");
            // The pairs hold pointers, so both score lists go through the same checks without
            // being copied. These lists may be longer than 4, unlike BaseScore above.
            for (auto [list, name] : {std::pair{&c.RepairScore, "RepairScore"}, std::pair{&c.WashScore, "WashScore"}}) {
                if (list->size() < 4) Issue("CarConfigData", c.ID, name, "at least 4 entries");
                for (int v : *list)
                    if (v < 1) Issue("CarConfigData", c.ID, name, "entries must be at least 1");
            }
            // std::is_sorted accepts equal neighbours, so a cap may stay the same from one entry
            // to the next.
            if (c.carScoreShangxian.size() != 4 || !std::is_sorted(c.carScoreShangxian.begin(), c.carScoreShangxian.end()))
                Issue("CarConfigData", c.ID, "carScoreShangxian", "4 entries, not decreasing");
            if (c.UnLockItemID.size() != 4) Issue("CarConfigData", c.ID, "UnLockItemID", "exactly 4 entries");
            if (c.UnLockItemLevel.size() != 4) Issue("CarConfigData", c.ID, "UnLockItemLevel", "exactly 4 entries");
            if (c.UpgradePrice.size() != 4) Issue("CarConfigData", c.ID, "UpgradePrice", "exactly 4 entries");
            for (int v : c.UpgradePrice)
                if (v <= 0) Issue("CarConfigData", c.ID, "UpgradePrice", "prices must be above 0");
            // The two lists run in parallel: entry s of the second is the level needed of the car
            // or item in entry s of the first. The loop stops at the shorter one, because a wrong
            // length has already been reported.
            for (size_t s = 0; s < c.UnLockItemID.size() && s < c.UnLockItemLevel.size(); ++s) {
                const int target = c.UnLockItemID[s], need = c.UnLockItemLevel[s];
                // The digit count tells what is required: 4 digits name another car model, with
                // levels 1 to 4, and 8 digits an item, with levels 1 to 100.
                if (Digits(target) == 4) {
                    if (target == c.ID) Issue("CarConfigData", c.ID, "UnLockItemID", "a model cannot require itself");
                    else if (!t_.CarConfigDataByID.Find(target)) Issue("CarConfigData", c.ID, "UnLockItemID", "no car model " + Str(target));
                    if (need < 1 || need > 4) Issue("CarConfigData", c.ID, "UnLockItemLevel", "a car level is 1 to 4");
                } else if (Digits(target) == 8) {
                    if (!IsItem(target)) Issue("CarConfigData", c.ID, "UnLockItemID", "no item " + Str(target));
                    if (need < 1 || need > 100) Issue("CarConfigData", c.ID, "UnLockItemLevel", "an item level is 1 to 100");
                } else {
                    Issue("CarConfigData", c.ID, "UnLockItemID", "a 4-digit car id or an 8-digit item id");
                }
            }
            // Each model needs a kind of its own. The name enters the set only when it is a known
            // kind, so one bad name used twice gives two findings of the first sort and none of
            // the second.
            if (!IsCarAgentKind(c.AIName)) Issue("CarConfigData", c.ID, "AIName", "'" + c.AIName + "' is not a car agent kind");
            else if (!aiNames.insert(c.AIName).second) Issue("CarConfigData", c.ID, "AIName", "used by another model");
            if (c.carMergeModelName.empty()) Issue("CarConfigData", c.ID, "carMergeModelName", "empty model name");
            NeedText("CarConfigData", c.ID, "nameid", c.nameid);
            NeedText("CarConfigData", c.ID, "desid", c.desid);
        }
        if (!owned) Issue("CarConfigData", 0, "state", "no model is owned at the start (3): the spawner has nothing to send");
        if (!t_.CarConfigDataByID.Find(1001)) Issue("CarConfigData", 1001, "ID", "model 1001 is the default car and must exist");
        // Tiers 1 to 3 need at least four models each and tier 4 needs one. Three owned at the
        // start is the most allowed, so at least one model of a lower tier is still to be won.
        for (int lv = 1; lv <= 4; ++lv) {
            if (ownedPerLevel[lv] > 3) Issue("CarConfigData", 0, "state", "more than 3 tier-" + Str(lv) + " models owned at the start");
            if (perLevel[lv] < (lv < 4 ? 4 : 1)) Issue("CarConfigData", 0, "carLevel", "too few tier-" + Str(lv) + " models for the tier to rise");
        }
        for (int lv = 10; lv <= 13; ++lv) {
            if (perLevel[lv] < 1) Issue("CarConfigData", 0, "carLevel", "no special model of level " + Str(lv));
            if (perLevel[lv] > 3) Issue("CarConfigData", 0, "carLevel", "more than 3 special models of level " + Str(lv));
        }
        // The models locked at the start must not wait on each other in a circle.
        std::map<int, int> needs;
        for (const auto& c : t_.CarConfigData)
            if (c.state != 3 && !c.UnLockItemID.empty() && Digits(c.UnLockItemID[0]) == 4) needs[c.ID] = c.UnLockItemID[0];
        std::set<int> reported;
        for (const auto& [start, first] : needs) {
            std::set<int> path{start};
            // Each model has at most one successor, so following needs is a plain chain, and
            // meeting a model twice proves a circle. For 1001 to 1002 to 1003 to 1002 the finding
            // names 1001, and all three go into reported so that the starts 1002 and 1003 stay
            // quiet. A later model that leads into the same circle still gets its own finding.
            for (int at = first; needs.count(at); at = needs[at]) {
                if (!path.insert(at).second) {
                    if (!reported.count(start)) Issue("CarConfigData", start, "UnLockItemID", "the unlock requirements of locked models form a circle");
                    for (int p : path) reported.insert(p);
                    break;
                }
            }
        }
    }

    // ------------------------------------------------------------ parts and boxes
    void Parts() {
        // grid counts the parts per slot and quality, while byQuality keeps the rows in table
        // order. The order matters, as several rules below concern the first row or the first four
        // rows of a quality.
        std::map<std::pair<int, int>, int> grid;
        std::map<int, std::vector<const CardConfigData*>> byQuality;
        for (const auto& p : t_.CardConfigData) {
            const bool special = p.cardType >= 10 && p.cardType <= 13;
            if (!special && (p.cardType < 1 || p.cardType > 4)) Issue("CardConfigData", p.ID, "cardType", "1 to 4, or 10 to 13 for a special part");
            // Special parts have quality 6 and the others 1 to 5. Together with the counts below
            // this fixes the regular parts at 20, four slots by five qualities, and the special
            // ones at four.
            if (special ? p.pingzhi != 6 : (p.pingzhi < 1 || p.pingzhi > 5))
                Issue("CardConfigData", p.ID, "pingzhi", "1 to 5, and 6 exactly for the special parts");
            if (p.mergeSuccessOdds < 0) Issue("CardConfigData", p.ID, "mergeSuccessOdds", "must not be negative");
            if (p.expForTuJian <= 0) Issue("CardConfigData", p.ID, "expForTuJian", "must be above 0");
            if (p.PathName.empty()) Issue("CardConfigData", p.ID, "PathName", "empty picture name");
            ++grid[{p.cardType, p.pingzhi}];
            byQuality[p.pingzhi].push_back(&p);
            NeedText("CardConfigData", p.ID, "DesID", p.DesID);
        }
        for (int slot = 1; slot <= 4; ++slot)
            for (int q = 1; q <= 5; ++q)
                if (grid[{slot, q}] != 1)
                    Issue("CardConfigData", 0, "cardType", "slot " + Str(slot) + " quality " + Str(q) + " needs exactly one part; has " + Str(grid[{slot, q}]));
        for (int type = 10; type <= 13; ++type)
            if (grid[{type, 6}] != 1) Issue("CardConfigData", 0, "cardType", "special type " + Str(type) + " needs exactly one part of quality 6");
        // The drop weight of a quality is read from its first row alone; dropOdds on later rows
        // has no influence on this sum. A quality without rows adds nothing.
        int dropSum = 0;
        for (int q = 1; q <= 5; ++q)
            if (!byQuality[q].empty()) dropSum += static_cast<int>(byQuality[q][0]->dropOdds);
        if (dropSum <= 0) Issue("CardConfigData", 0, "dropOdds", "the first rows of qualities 1 to 5 must carry drop weights above 0");
        for (auto& [q, rows] : byQuality)
            for (size_t i = 0; i < rows.size() && i < 4; ++i)
                if (rows[i]->choesenOdds <= 0) Issue("CardConfigData", rows[i]->ID, "choesenOdds", "must be above 0 on the first four rows of a quality");
        // The set keeps distinct slots, so its size is 4 only if there are at least four rows and
        // no two of the first four share a slot. Slots 1, 2, 2, 3 give 3 and are reported.
        const auto& q1 = byQuality[1];
        std::set<int> slots;
        for (size_t i = 0; i < q1.size() && i < 4; ++i) slots.insert(q1[i]->cardType);
        if (slots.size() != 4) Issue("CardConfigData", q1.empty() ? 0 : q1[0]->ID, "cardType", "the first four quality-1 rows must be four different slots: the guided merge needs them");
        // Hands the counts to Boxes, which asks whether a quality that can be drawn has enough
        // parts.
        partsPerQuality_.clear();
        for (auto& [q, rows] : byQuality) partsPerQuality_[q] = static_cast<int>(rows.size());
    }

    // The box types are Chinese words compared as written: 免费 is free, 初级 basic, 中级 intermediate
    // and 高级 advanced. Renaming one in the data alone makes its box fail here.
    void Boxes() {
        int free = 0;
        for (const auto& b : t_.CardBoxConfigData) {
            if (b.BoxType == "免费") {
                ++free;
                if (b.ID != 6) Issue("CardBoxConfigData", b.ID, "ID", "the free box must have id 6");
            } else if (b.BoxType != "初级" && b.BoxType != "中级" && b.BoxType != "高级") {
                Issue("CardBoxConfigData", b.ID, "BoxType", "must be 免费, 初级, 中级 or 高级");
            }
            if (b.BoxType != "免费" && b.CostCount <= 0) Issue("CardBoxConfigData", b.ID, "CostCount", "must be above 0");
            if (b.OddsArr.size() < 6) Issue("CardBoxConfigData", b.ID, "OddsArr", "needs 6 weights, qualities 1 to 6");
            long long sum = 0;
            // Index q stands for quality q + 1. Weights 50, 30, 20, 0, 0, 0 mean that qualities 1,
            // 2 and 3 each need at least 4 parts, while the others may have fewer. Entries past
            // the sixth are tested only for their sign and count in the sum.
            for (size_t q = 0; q < b.OddsArr.size(); ++q) {
                sum += b.OddsArr[q];
                if (b.OddsArr[q] < 0) Issue("CardBoxConfigData", b.ID, "OddsArr", "weights must not be negative");
                else if (b.OddsArr[q] > 0 && q < 6 && partsPerQuality_[static_cast<int>(q) + 1] < 4)
                    Issue("CardBoxConfigData", b.ID, "OddsArr", "quality " + Str(int(q) + 1) + " can be drawn but has fewer than 4 parts");
            }
            if (sum <= 0) Issue("CardBoxConfigData", b.ID, "OddsArr", "the weights must sum above 0");
            if (b.TimesArr.empty() || b.TimesArr[0] < 0) Issue("CardBoxConfigData", b.ID, "TimesArr", "the first entry is the cooldown in seconds");
            if (b.boxPic.empty()) Issue("CardBoxConfigData", b.ID, "boxPic", "empty picture name");
            NeedText("CardBoxConfigData", b.ID, "NameID", b.NameID);
        }
        if (free != 1) Issue("CardBoxConfigData", 6, "BoxType", "exactly one box must be 免费; there are " + Str(free));
        // All boxes that are not free count as paid, even one with an unknown type, which has its
        // own finding above.
        if (static_cast<int>(t_.CardBoxConfigData.size()) - free < 3) Issue("CardBoxConfigData", 0, "BoxType", "the market needs the three paid boxes");
    }

    // ------------------------------------------------------------ rewards and offers
    void Rewards() {
        // Counts rows per login day, so that days without a reward can be found after the loop.
        // Several rows for a day do not matter to this count.
        std::map<int, int> days;
        for (const auto& l : t_.LoginConfigData) {
            ++days[l.ID];
            if (l.ID < 1 || l.ID > 8) Issue("LoginConfigData", l.ID, "ID", "a login day is 1 to 8");
            if (l.bonusType == 0 || l.bonusType == 1) {
                if (l.bonusNum <= 0) Issue("LoginConfigData", l.ID, "bonusNum", "a coin reward must be above 0");
            } else if (l.bonusType == 7) {
                // For type 7 bonusNum is not an amount but the id of the car model given. A model
                // that starts in state 3 is already owned, so it is refused as a reward.
                const CarConfigData* c = t_.CarConfigDataByID.Find(l.bonusNum);
                if (!c) Issue("LoginConfigData", l.ID, "bonusNum", "no car model " + Str(l.bonusNum));
                else if (c->state == 3) Issue("LoginConfigData", l.ID, "bonusNum", "the model is owned from the start: the reward grants nothing");
            } else if (l.bonusType >= 2 && l.bonusType <= 6) {
                if (l.bonusNum != 2 && l.bonusNum != 4) Issue("LoginConfigData", l.ID, "bonusNum", "a part reward is 2 or 4 (doubled 4 or 8)");
            } else {
                Issue("LoginConfigData", l.ID, "bonusType", "0, 1, 7 or 2 to 6");
            }
        }
        for (int d = 1; d <= 8; ++d)
            if (days[d] == 0) Issue("LoginConfigData", d, "ID", "login day " + Str(d) + " has no reward");
        // The type codes differ from those of the login rewards: here only 1 means coins, and 7 is
        // a part and not a car. The part amounts include 8.
        for (const auto& o : t_.OnLineRewardConfigData) {
            if (o.rewardType == 1) {
                if (o.count <= 0) Issue("OnLineRewardConfigData", o.ID, "count", "a coin reward must be above 0");
            } else if (o.rewardType >= 2 && o.rewardType <= 7) {
                if (o.count != 2 && o.count != 4 && o.count != 8) Issue("OnLineRewardConfigData", o.ID, "count", "a part reward is 2, 4 or 8");
            } else {
                Issue("OnLineRewardConfigData", o.ID, "rewardType", "1 for coins, 2 to 7 for parts");
            }
            // The negated form reports NaN too, while a time of 0 is allowed.
            if (!(o.time >= 0.0f)) Issue("OnLineRewardConfigData", o.ID, "time", "must not be negative");
            if (o.iconName.empty()) Issue("OnLineRewardConfigData", o.ID, "iconName", "empty picture path");
            if (o.rewardName.empty()) Issue("OnLineRewardConfigData", o.ID, "rewardName", "empty picture path");
            NeedText("OnLineRewardConfigData", o.ID, "nameText", o.nameText);
            NeedText("OnLineRewardConfigData", o.ID, "titleText", o.titleText);
        }
    }

    void Offers() {
        const auto& rows = t_.PopADConfigData;
        // The first three rows are tied to their position and not just their id, so a table with
        // the rows 1, 3, 2 fails twice. Row 4 is looked up by id and may stand anywhere after
        // them. The size test comes first so that rows[pos] is not read past the end.
        for (int pos = 0; pos < 3; ++pos)
            if (static_cast<int>(rows.size()) <= pos || rows[pos].ID != pos + 1)
                Issue("PopADConfigData", pos + 1, "ID", "rows 1, 2 and 3 must come first, in that order");
        if (!t_.PopADConfigDataByID.Find(4)) Issue("PopADConfigData", 4, "ID", "the rich visitor's gift (row 4) is missing");
        for (const auto& p : rows) {
            if (p.ID < 1 || p.ID > 4) continue;
            if (p.btnPicName.empty()) Issue("PopADConfigData", p.ID, "btnPicName", "empty picture name");
            if (p.iconPicName.empty()) Issue("PopADConfigData", p.ID, "iconPicName", "empty picture name");
            // Not all fields count for all offers: row 3 needs no bonus amount, and only rows 1
            // and 3 need a display time. The texts of row 4 are not asked for.
            if (p.ID != 3 && p.bonusNum <= 0) Issue("PopADConfigData", p.ID, "bonusNum", "must be above 0");
            if ((p.ID == 1 || p.ID == 3) && p.cDTimeForShow <= 0) Issue("PopADConfigData", p.ID, "cDTimeForShow", "must be above 0");
            if (p.ID <= 3) {
                NeedText("PopADConfigData", p.ID, "titleID", p.titleID);
                NeedText("PopADConfigData", p.ID, "desID", p.desID);
            }
        }
    }

    // ------------------------------------------------------------ garage, master, talents
    void Garage() {
        // Sorted by level, whatever the order in the table. The first row for a level is kept, and
        // Keys reports any other.
        std::map<int, const GarageConfigData*> levels;
        for (const auto& g : t_.GarageConfigData) levels.emplace(g.lv, &g);
        if (levels.empty()) {
            Issue("GarageConfigData", 0, "lv", "no garage levels");
            return;
        }
        int expect = 1, lastCap = 0;
        for (const auto& [lv, g] : levels) {
            // Stops at the first gap, since the rules below compare a level with its neighbours.
            // For the levels 1, 2, 4 the finding names the row of level 4 and says that 3 was
            // expected.
            if (lv != expect) {
                Issue("GarageConfigData", g->ID, "lv", "levels must run from 1 without gaps; expected " + Str(expect));
                break;
            }
            ++expect;
            if (lv == 1 && g->Capacity != 5) Issue("GarageConfigData", g->ID, "Capacity", "level 1 holds 5 cars in a new game");
            // lastCap starts at 0, so the first level must hold at least one car; from then on
            // each level has to hold strictly more than the one before.
            if (g->Capacity <= lastCap) Issue("GarageConfigData", g->ID, "Capacity", "must grow with the level");
            lastCap = g->Capacity;
            if (g->CostBuy < 0) Issue("GarageConfigData", g->ID, "CostBuy", "must not be negative");
            // CostBuy is the price of going from this level to the next. A price therefore needs a
            // next level, and a next level needs a price. The second rule ends at a capacity of
            // 50: from there on a price of 0 is accepted even if higher rows exist.
            if (g->CostBuy > 0 && !levels.count(lv + 1))
                Issue("GarageConfigData", g->ID, "CostBuy", "an expansion to a level without a row leaves a capacity of 0");
            if (g->CostBuy == 0 && levels.count(lv + 1) && g->Capacity < 50)
                Issue("GarageConfigData", g->ID, "CostBuy", "a price of 0 is never paid: the higher levels are unreachable");
        }
    }

    void Master() {
        const auto& rows = t_.MasterConfigData;
        if (rows.size() < 21) Issue("MasterConfigData", 0, "ID", "needs 21 rows for the levels 0 to 20; has " + Str(int(rows.size())));
        // Also refuses equal ids. The order matters because the last row supplies the experience
        // cap below.
        for (size_t i = 1; i < rows.size(); ++i)
            if (rows[i].ID <= rows[i - 1].ID) Issue("MasterConfigData", rows[i].ID, "ID", "rows must stand in ascending id order");
        for (int id = 1; id <= 20; ++id)
            if (!t_.MasterConfigDataByID.Find(id)) Issue("MasterConfigData", id, "ID", "the reset price of reset " + Str(id) + " needs this row");
        if (rows.empty()) return;
        // Taken from the last row, which must therefore hold the highest expNeed of the table. The
        // empty table has returned already, so back() has a row to read.
        const int cap = rows.back().expNeed;
        for (const auto& m : rows) {
            if (m.expNeed <= 0) Issue("MasterConfigData", m.ID, "expNeed", "must be above 0");
            if (m.expNeed > cap) Issue("MasterConfigData", m.ID, "expNeed", "above the experience cap of the last row");
            // The reset price is checked only for rows 1 to 20, the ones the loop above requires
            // by id. Row 0 and rows past 20 may carry any costExp.
            if (m.ID >= 1 && m.ID <= 20 && (m.costExp < 0 || m.costExp > cap))
                Issue("MasterConfigData", m.ID, "costExp", "a reset price must lie between 0 and the experience cap");
        }
    }

    void Talents() {
        bool buyable = false;
        for (const auto& n : t_.TianFuConfigData) {
            // The first four digits name the branch: 100208 / 100 = 1002. Only the branches 1001,
            // 1002 and 1003 exist.
            const int branch = n.ID / 100;
            if (Digits(n.ID) != 6 || (branch != 1001 && branch != 1002 && branch != 1003))
                Issue("TianFuConfigData", n.ID, "ID", "a node id is 1001xx, 1002xx or 1003xx");
            if (n.iconName.empty()) Issue("TianFuConfigData", n.ID, "iconName", "empty icon");
            if (n.costNum < 1) Issue("TianFuConfigData", n.ID, "costNum", "must be at least 1");
            if (n.state < 0 || n.state > 3) Issue("TianFuConfigData", n.ID, "state", "0 to 3");
            // A node counts as a possible first purchase only in state 1 and without isFenLei. One
            // such node in the whole table is enough.
            if (n.state == 1 && !n.isFenLei) buyable = true;
            if (n.skillValueArr.size() != n.skillArr.size()) Issue("TianFuConfigData", n.ID, "skillValueArr", "one value per effect code");
            // skillArr and skillValueArr are parallel lists. If the values run short, the size
            // check above has reported it, and the loop then tests only the codes that remain.
            for (size_t i = 0; i < n.skillArr.size(); ++i) {
                const int code = n.skillArr[i];
                if (code < 1 || code > 21) {
                    Issue("TianFuConfigData", n.ID, "skillArr", "effect codes are 1 to 21");
                    continue;
                }
                if (i >= n.skillValueArr.size()) continue;
                const float v = n.skillValueArr[i];
                if (code == 4 && (v < 0 || v > 100)) Issue("TianFuConfigData", n.ID, "skillValueArr", "code 4 is a percent, 0 to 100");
                if (code == 13 && (v < 0 || v > 10000)) Issue("TianFuConfigData", n.ID, "skillValueArr", "code 13 is per ten thousand");
                if ((code == 16 || code == 17) && v <= 0) Issue("TianFuConfigData", n.ID, "skillValueArr", "codes 16 and 17 are seconds above 0");
            }
            if (n.IsLast && !n.unlockArr.empty()) Issue("TianFuConfigData", n.ID, "unlockArr", "a last node unlocks nothing");
            for (int u : n.unlockArr)
                if (!t_.TianFuConfigDataByID.Find(u)) Issue("TianFuConfigData", n.ID, "unlockArr", "no node " + Str(u));
            // For a last node disable is not looked up, so it may hold something other than a node
            // id.
            if (n.disable != kNone && !n.IsLast && !t_.TianFuConfigDataByID.Find(n.disable))
                Issue("TianFuConfigData", n.ID, "disable", "no node " + Str(n.disable));
            NeedText("TianFuConfigData", n.ID, "NameID", n.NameID);
            for (int d : n.desIDArr) NeedText("TianFuConfigData", n.ID, "desIDArr", d);
        }
        if (!buyable) Issue("TianFuConfigData", 0, "state", "no node can be bought at the start (state 1)");
        for (int id : {100101, 100102})
            if (!t_.TianFuConfigDataByID.Find(id)) Issue("TianFuConfigData", id, "ID", "the talent panel's default node is missing");
        // The node ending in 08 closes each of the three branches. It must exist and carry IsLast,
        // which in turn forbids it to unlock further nodes.
        for (int id : {100108, 100208, 100308}) {
            const TianFuConfigData* n = t_.TianFuConfigDataByID.Find(id);
            if (!n) Issue("TianFuConfigData", id, "ID", "the last node of a branch (an outfit) is missing");
            else if (!n->IsLast) Issue("TianFuConfigData", id, "IsLast", "the last node of a branch must be IsLast");
        }
    }

    // ------------------------------------------------------------ tasks and bargains
    void Tasks() {
        // Maps a task kind to the sub-kinds it allows. An empty set means that the kind has none,
        // and taskFenLie2 is then not looked at. The kinds in order: build, unlock a room, unlock
        // a building, upgrade, raise the workshop's stars, market boxes, activities, own cars, own
        // parts, and number of cars handled. The strings must match the data exactly.
        static const std::map<std::string, std::set<std::string>, std::less<>> kinds = {
            {"建造", {}}, {"解锁房间", {}}, {"解锁建筑", {}}, {"升级", {}}, {"修理厂升星", {}}, {"市场宝箱", {}},
            {"活动", {"合成车辆", "车辆甩卖", "土豪游戏", "天赋点", "车辆团购"}},
            {"拥有车", {"1级车", "2级车", "3级车", "4级车"}},
            {"拥有零件", {"普通级零件", "中级零件", "高级零件", "传奇级零件", "史诗级零件", "特殊级零件"}},
            {"车辆数目处理", {"修理车辆", "清洗车辆", "售出皮卡车辆", "售出跑车车辆", "售出轿车车辆", "售出完美车辆", "售出特殊车辆"}},
        };
        std::map<int, int> modelsPerTier;
        for (const auto& c : t_.CarConfigData) ++modelsPerTier[c.carLevel];
        for (const auto& k : t_.TaskConfigData) {
            // rfind with position 0 can match only at the start, so this is a prefix test: 1001
            // passes and 2101 does not.
            if (Str(k.taskID).rfind("10", 0) != 0) Issue("TaskConfigData", k.ID, "taskID", "must begin with 10: the task bar shows set 10 only");
            auto kind = kinds.find(k.taskFenLie1);
            if (kind == kinds.end()) {
                Issue("TaskConfigData", k.ID, "taskFenLie1", "'" + k.taskFenLie1 + "' is no task kind");
                continue;
            }
            if (!kind->second.empty() && !kind->second.count(k.taskFenLie2))
                Issue("TaskConfigData", k.ID, "taskFenLie2", "'" + k.taskFenLie2 + "' is no sub-kind of " + k.taskFenLie1);
            if (k.taskNeedNum <= 0) Issue("TaskConfigData", k.ID, "taskNeedNum", "must be above 0");
            if (k.bonusNum <= 0) Issue("TaskConfigData", k.ID, "bonusNum", "must be above 0");
            const std::string& what = k.taskFenLie1;
            // The length of the ids that this kind of task checks: 8 for items, 6 for rooms, 4 for
            // buildings. It stays 0 for the other kinds, which skips the whole block below.
            int digits = 0;
            if (what == "建造" || what == "升级") digits = 8;
            if (what == "解锁房间") digits = 6;
            if (what == "解锁建筑") digits = 4;
            if (digits) {
                if (k.desCheckIDArr.empty()) Issue("TaskConfigData", k.ID, "desCheckIDArr", "this kind needs the ids it checks");
                for (int id : k.desCheckIDArr) {
                    const bool ok = Digits(id) == digits && (digits == 8 ? IsItem(id) : digits == 6 ? IsRoom(id) : IsBuilding(id));
                    if (!ok) Issue("TaskConfigData", k.ID, "desCheckIDArr", Str(id) + " is not an existing " + (digits == 8 ? "item" : digits == 6 ? "room" : "building"));
                }
                if (k.openPanelIDPosArr.empty() || k.openPanelIDPosArr[0] != kNone)
                    Issue("TaskConfigData", k.ID, "openPanelIDPosArr", "a scene task's first entry is -999");
                // For an upgrade the number is a level, at most 100. For the other kinds it is how
                // many of the listed ids must be done, so a task with 2 ids that asks for 3 could
                // not be finished.
                const int most = what == "升级" ? 100 : static_cast<int>(k.desCheckIDArr.size());
                if (k.taskNeedNum > most) Issue("TaskConfigData", k.ID, "taskNeedNum", "can never be reached (at most " + Str(most) + ")");
            }
            if (what == "活动" || what == "拥有车" || what == "拥有零件") {
                if (k.openPanelIDPosArr.empty() || k.openPanelIDPosArr[0] < 1 || k.openPanelIDPosArr[0] > 3)
                    Issue("TaskConfigData", k.ID, "openPanelIDPosArr", "the first entry names a panel: 1 talents, 2 workshop, 3 market");
            }
            if (what == "修理厂升星" && k.taskNeedNum > 5) Issue("TaskConfigData", k.ID, "taskNeedNum", "there are 5 stars");
            if (what == "拥有车" && kind->second.count(k.taskFenLie2)) {
                // The tier is the leading digit of the sub-kind: "2级车" gives 2. The test above has
                // confirmed that the string is one of the four known ones, so its first character
                // is a digit.
                const int tier = k.taskFenLie2[0] - '0';
                if (k.taskNeedNum > modelsPerTier[tier]) Issue("TaskConfigData", k.ID, "taskNeedNum", "more models than tier " + Str(tier) + " has");
            }
            NeedText("TaskConfigData", k.ID, "teskDesID", k.teskDesID);
        }
    }

    void Bargains() {
        // The least number of lines per word kind, indexed by wordType; entry 0 is a filler. Kind
        // 2 needs the most, with 5 lines.
        static const int kNeed[9] = {0, 1, 5, 1, 2, 2, 2, 1, 1};
        std::map<int, int> perKind;
        for (const auto& b : t_.BargainConfigData) {
            if (b.wordType < 1 || b.wordType > 8) {
                Issue("BargainConfigData", b.ID, "wordType", "1 to 8");
                continue;
            }
            ++perKind[b.wordType];
            // strID is itself the text id. Lines of kind 1 are given 2 parameters, kind 2 gets 1
            // and the rest none, so a kind-3 line containing "{0}" is reported by Texts. The final
            // true says that this caller turns a written \n into a line break.
            NeedText("BargainConfigData", b.ID, "strID", b.strID, b.wordType == 1 ? 2 : b.wordType == 2 ? 1 : 0, true);
        }
        for (int k = 1; k <= 8; ++k)
            if (perKind[k] < kNeed[k])
                Issue("BargainConfigData", 0, "wordType", "kind " + Str(k) + " needs at least " + Str(kNeed[k]) + " lines, or a haggle draws for ever");
    }

    // ------------------------------------------------------------ guide
    void Guide() {
        const auto& stages = t_.VoGuidStageData;
        // The first stage is judged by its position in the table. The empty test comes first and
        // guards the reads of stages[0]; an empty table is reported under id 1001.
        if (stages.empty() || stages[0].StartStep != 1001 || stages[0].EndStep != 1030 ||
            stages[0].TriggerCondition != VoGuidTriggerCondition::Scene)
            Issue("VoGuidStageData", stages.empty() ? 1001 : stages[0].StartStep, "StartStep", "the first stage must be 1001 to 1030, triggered by Scene");
        // Finds a stage by its first step, for the three stages with a fixed end below. The first
        // row with a given StartStep is kept.
        std::map<int, const VoGuidStageData*> byStart;
        bool firstMessage = true;
        for (const auto& s : stages) {
            byStart.emplace(s.StartStep, &s);
            if (s.SceneID != 1) Issue("VoGuidStageData", s.StartStep, "SceneID", "only scene 1 runs stages");
            const int cond = static_cast<int>(s.TriggerCondition);
            if (cond < 0 || cond > 7) Issue("VoGuidStageData", s.StartStep, "TriggerCondition", "not a trigger value");
            else if (s.TriggerCondition == VoGuidTriggerCondition::None || s.TriggerCondition == VoGuidTriggerCondition::Robot ||
                     s.TriggerCondition == VoGuidTriggerCondition::FreeMan)
                Issue("VoGuidStageData", s.StartStep, "TriggerCondition", "this trigger never starts a stage");
            else if (s.TriggerCondition == VoGuidTriggerCondition::Star && s.TriggerValue > 1.0f)
                Issue("VoGuidStageData", s.StartStep, "TriggerValue", "a Star trigger above 1 never starts");
            if (s.TriggerCondition == VoGuidTriggerCondition::Message) {
                if (s.StartStep != 1401 && s.StartStep != 1501 && s.StartStep != 1701)
                    Issue("VoGuidStageData", s.StartStep, "TriggerCondition", "Message starts only the stages 1401, 1501 and 1701");
                // Looks only at the first Message stage in table order. Later ones may be 1401 or
                // 1501, so the order of the rows matters.
                if (firstMessage && s.StartStep != 1701)
                    Issue("VoGuidStageData", s.StartStep, "StartStep", "the first Message stage must be 1701: the only message sent starts it");
                firstMessage = false;
            }
            StageChain(s);
        }
        for (auto [start, end] : {std::pair{1201, 1228}, std::pair{1301, 1312}, std::pair{1701, 1710}}) {
            auto it = byStart.find(start);
            if (it == byStart.end()) Issue("VoGuidStageData", start, "StartStep", "the stage " + Str(start) + " is missing");
            else if (it->second->EndStep != end) Issue("VoGuidStageData", start, "EndStep", "must be " + Str(end));
        }
        // Goes over all steps in the table, including those that no stage reaches.
        for (const auto& g : t_.VoGuidData) GuideStep(g);
    }

    // Follows NextID from the first step of a stage. The walk ends in one of three ways: at a step
    // without a successor, which leads to the checks after the loop; at a missing successor, which
    // GuideStep reports; or at a step seen before, which is a circle. The last two return early,
    // because a broken chain has no end to judge.
    void StageChain(const VoGuidStageData& s) {
        const VoGuidData* step = t_.VoGuidDataByID.Find(s.StartStep);
        if (!step) {
            Issue("VoGuidStageData", s.StartStep, "StartStep", "no guide step " + Str(s.StartStep));
            return;
        }
        if (step->NextID <= 0) Issue("VoGuidData", step->ID, "NextID", "a stage's first step needs a successor, or the stage never shows");
        std::set<int> seen;
        bool spawns = false;
        int pauses = 0;
        while (true) {
            if (!seen.insert(step->ID).second) {
                Issue("VoGuidData", step->ID, "NextID", "the steps of stage " + Str(s.StartStep) + " run in a circle");
                return;
            }
            spawns = spawns || !step->InvokeAIPool.empty();
            // Counts the pauses still open. A Resume with none open has no effect, so the order
            // matters: Resume then Pause leaves 1 and is reported, while Pause then Resume leaves
            // 0. Two pauses in a row need two resumes.
            if (step->PauseResumeAI == VoGuidPauseResume::Pause) ++pauses;
            if (step->PauseResumeAI == VoGuidPauseResume::Resume && pauses > 0) --pauses;
            if (step->NextID <= 0) break;
            const VoGuidData* next = t_.VoGuidDataByID.Find(step->NextID);
            if (!next) return;  // reported with the step
            step = next;
        }
        // The step reached by following NextID must be the stage's EndStep. Only when it is does
        // the second test ask for IsRecord.
        if (step->ID != s.EndStep) Issue("VoGuidData", step->ID, "NextID", "stage " + Str(s.StartStep) + " ends here, not at its EndStep " + Str(s.EndStep));
        else if (step->IsRecord != VoGuidYesNoEnum::YES) Issue("VoGuidData", step->ID, "IsRecord", "the last step of a stage must be YES, or the stage is never saved");
        if (pauses > 0) Issue("VoGuidStageData", s.StartStep, "StartStep", "a Pause of this stage has no Resume after it");
        if (s.StartStep == 1001 && !spawns) Issue("VoGuidStageData", 1001, "StartStep", "the first-run stage must spawn its agents (InvokeAIPool): the pools are shut");
        // Uses the set of visited steps, so 1203 and 1214 must really be reached from 1201 and not
        // merely exist in the table.
        if (s.StartStep == 1201)
            for (int id : {1203, 1214})
                if (!seen.count(id)) Issue("VoGuidStageData", 1201, "StartStep", "step " + Str(id) + " must lie in the 1201 stage");
    }

    void GuideStep(const VoGuidData& g) {
        // The enum fields are filled from data and may hold any number. hi is the highest value
        // allowed for the field, and 0 is the lowest for all of them.
        auto inRange = [&](int v, int hi, std::string_view field) {
            if (v < 0 || v > hi) Issue("VoGuidData", g.ID, field, "not a value of its enumeration");
        };
        inRange(static_cast<int>(g.IsRecord), 1, "IsRecord");
        inRange(static_cast<int>(g.DialogCompleteState), 2, "DialogCompleteState");
        inRange(static_cast<int>(g.NextDialogCondition), 3, "NextDialogCondition");
        inRange(static_cast<int>(g.PauseResumeAI), 2, "PauseResumeAI");
        inRange(static_cast<int>(g.UIHandDirection), 8, "UIHandDirection");
        inRange(static_cast<int>(g.WaitUIAnimation), 1, "WaitUIAnimation");
        inRange(static_cast<int>(g.DoseTriggerUI), 1, "DoseTriggerUI");
        inRange(static_cast<int>(g.MascotPose), 5, "MascotPose");
        if (g.NextID > 0 && !t_.VoGuidDataByID.Find(g.NextID)) Issue("VoGuidData", g.ID, "NextID", "no step " + Str(g.NextID));
        if (!g.InvokeAIPool.empty() && g.NextID <= 0) Issue("VoGuidData", g.ID, "NextID", "a spawn step goes on to its NextID: it cannot be last");
        // These three flags say what can carry a step forward: a dialogue, a tap on a UI target or
        // a scene target. A UI target counts only when DoseTriggerUI is YES; otherwise it does not
        // satisfy the rules below.
        const bool dialog = g.DialogContentID > 0;
        const bool uiTap = !g.UITarget.empty() && g.DoseTriggerUI == VoGuidYesNoEnum::YES;
        const bool scene = !g.SceneTarget.empty();
        if (!dialog && g.InvokeAIPool.empty() && !uiTap && !scene && g.FollowTarget.empty())
            Issue("VoGuidData", g.ID, "DialogContentID", "a step without dialogue needs a spawn, a UI tap target, a scene target or a follow target");
        // With the condition None a dialogue does not end the step by itself, so a tap or scene
        // target has to do it.
        if (dialog && g.NextDialogCondition == VoGuidNextDialogCondition::None && !uiTap && !scene)
            Issue("VoGuidData", g.ID, "NextDialogCondition", "None needs a UI tap target or a scene target, or the step never ends");
        if (g.NextDialogCondition == VoGuidNextDialogCondition::Click && g.DialogCompleteState == VoGuidDialogCompleteStateEnum::Hide)
            Issue("VoGuidData", g.ID, "DialogCompleteState", "Click with Hide: the first tap only hides the dialogue");
        if (!g.FollowTarget.empty() && g.NextDialogCondition == VoGuidNextDialogCondition::Event)
            Issue("VoGuidData", g.ID, "NextDialogCondition", "a follow target with Event advances two steps on one message");
        if (g.WaitUIAnimation == VoGuidYesNoEnum::YES && g.UITarget.empty())
            Issue("VoGuidData", g.ID, "WaitUIAnimation", "waits for a screen only when it has a UI target");
        if (dialog) NeedText("VoGuidData", g.ID, "DialogContentID", g.DialogContentID);
    }

    // ------------------------------------------------------------ sounds, paths, texts
    void Sounds() {
        for (int id : FixedSounds()) {
            const AudioConfigData* a = t_.AudioConfigDataByID.Find(id);
            if (!a) Issue("AudioConfigData", id, "ID", "the code plays this sound id");
            else if (a->AudioName.empty()) Issue("AudioConfigData", id, "AudioName", "empty: the sound is silent");
        }
    }

    void Paths() {
        // Reports the table, row and field along with the offending text. Empty strings pass, as
        // the fields that must not be empty are tested elsewhere.
        auto path = [&](std::string_view table, int id, std::string_view field, const std::string& p) {
            if (!IsSafePath(p)) Issue(table, id, field, "'" + p + "' must be a relative path inside the resources");
        };
        for (const auto& a : t_.AudioConfigData) path("AudioConfigData", a.ID, "AudioName", a.AudioName);
        for (const auto& b : t_.BuildConfigData) path("BuildConfigData", b.ID, "picName", b.picName);
        for (const auto& r : t_.RoomConfigData) path("RoomConfigData", r.ID, "roomBuildPicName", r.roomBuildPicName);
        for (const auto& w : t_.WupinConfigData) path("WupinConfigData", w.ID, "iconName", w.iconName);
        for (const auto& p : t_.PrefabLevelData) path("PrefabLevelData", p.ID, "AssetPath", p.AssetPath);
        for (const auto& c : t_.CarConfigData) {
            path("CarConfigData", c.ID, "carMergeModelName", c.carMergeModelName);
            // AIName is tested here as a path besides its test in Cars against the known agent
            // kinds.
            path("CarConfigData", c.ID, "AIName", c.AIName);
        }
        for (const auto& p : t_.CardConfigData) path("CardConfigData", p.ID, "PathName", p.PathName);
        for (const auto& b : t_.CardBoxConfigData) path("CardBoxConfigData", b.ID, "boxPic", b.boxPic);
        for (const auto& o : t_.OnLineRewardConfigData) {
            path("OnLineRewardConfigData", o.ID, "iconName", o.iconName);
            path("OnLineRewardConfigData", o.ID, "rewardName", o.rewardName);
        }
        for (const auto& p : t_.PopADConfigData) {
            path("PopADConfigData", p.ID, "btnPicName", p.btnPicName);
            path("PopADConfigData", p.ID, "iconPicName", p.iconPicName);
        }
        for (const auto& n : t_.TianFuConfigData) path("TianFuConfigData", n.ID, "iconName", n.iconName);
    }

    void Texts() {
        // The ids that code asks for join the uses collected from the tables. An id already named
        // by a table keeps that row as its place of report. Among these, only NewCarModel is
        // entered with line breaks.
        for (const auto& [id, params] : FixedTexts()) NeedText("MultiLanguage", id, "ID", id, params, id == TextIds::NewCarModel);
        for (const auto& m : t_.MultiLanguage) {
            // Each language is checked on its own, so a placeholder that is wrong in one
            // translation is reported under that language's field.
            for (auto [text, field] : {std::pair{&m.engLan, "engLan"}, std::pair{&m.chineseLan, "chineseLan"},
                                       std::pair{&m.chineseFanTiLan, "chineseFanTiLan"}}) {
                if (text->empty()) {
                    Issue("MultiLanguage", m.ID, field, "empty: every text needs English and both Chinese scripts");
                    continue;
                }
                const auto arity = FormatArity(*text);
                if (!arity) {
                    Issue("MultiLanguage", m.ID, field, "not a valid format text (write literal braces doubled)");
                    continue;
                }
                auto use = textUses_.find(m.ID);
                // A text that nobody asks for is still checked for being empty and for its format,
                // but there is no caller to compare its parameters with.
                if (use == textUses_.end()) continue;
                // A text may use fewer parameters than it is given, but not more. "{0} and {1}"
                // has arity 2, so with one parameter the finding names {1}.
                if (*arity > use->second.params)
                    Issue("MultiLanguage", m.ID, field, "uses {" + Str(*arity - 1) + "} but its caller passes " + Str(use->second.params) + " parameter(s)");
                // The literal is a backslash followed by the letter n, two characters as they
                // stand in the table, and not a newline character.
                if (!use->second.lineBreaks && text->find("\\n") != std::string::npos)
                    Issue("MultiLanguage", m.ID, field, "\\n is shown as written here: its caller makes no line break");
            }
        }
        // Covers the ids from FixedTexts as well as those from table rows, and reports the place
        // that asked first, since there is no text row to point at.
        for (const auto& [id, use] : textUses_)
            if (!t_.MultiLanguageByID.Find(id)) Issue(use.table, use.row, use.field, "no MultiLanguage row " + Str(id));
    }

    // Rough economy sanity: a first session that cannot stall.
    void Balance() {
        // The highest rank score among the items owned at the start. It is compared with the
        // lowest first BaseScore of the start cars, so one weak car is enough for the warning.
        // With no start car lowestCar stays -1 and the comparison is skipped.
        int startRank = 0;
        for (const auto& w : t_.WupinConfigData)
            if (OwnedAtStart(w.ID))
                if (const auto* r = t_.RankAndDropPartConfigDataByID.Find(w.ID)) startRank = std::max(startRank, r->rankScore);
        int lowestCar = -1;
        for (const auto& c : t_.CarConfigData)
            if (c.state == 3 && !c.BaseScore.empty()) lowestCar = lowestCar < 0 ? c.BaseScore[0] : std::min(lowestCar, c.BaseScore[0]);
        if (lowestCar >= 0 && startRank > lowestCar)
            Warn("RankAndDropPartConfigData", 0, "rankScore", "the start items ask customers for a score (" + Str(startRank) +
                  ") above the base score of the start cars (" + Str(lowestCar) + "): customers leave");
        // Adds up the level-1 wage of each staff item whose room starts built: getbase3 + getadd3
        // * 1 from the first cost row, cut to whole coins. A base of 20 and an add of 2.5 count as
        // 22. The sum is then compared with the first BaseScore of model 1001.
        long long wages = 0;
        for (const auto& w : t_.WupinConfigData) {
            if (!w.isWokrer || !RoomBuiltAtStart(w.ID / 100)) continue;
            if (const WuPinGetCostConfigData* c = FirstCostRow(w.ID))
                wages += static_cast<long long>(std::trunc(c->getbase3 + c->getadd3));
        }
        if (const CarConfigData* first = t_.CarConfigDataByID.Find(1001);
            first && !first->BaseScore.empty() && wages > first->BaseScore[0])
            Warn("WuPinGetCostConfigData", 0, "getbase3", "the start wages (" + Str(int(wages)) + " a minute) exceed what one car earns");
        // Takes half the first BaseScore as the intake price. The division is in whole numbers, so
        // the warning starts at a BaseScore of 2000.
        if (const CarConfigData* first = t_.CarConfigDataByID.Find(1001); first && !first->BaseScore.empty() && first->BaseScore[0] / 2 >= 1000)
            Warn("CarConfigData", 1001, "BaseScore", "the first car costs more at the intake than a new game's 1000 coins");
    }
    // The first matching row in table order. Since CostRows wants an item's rows in grade order,
    // this is the row of the first grade.
    const WuPinGetCostConfigData* FirstCostRow(int item) const {
        for (const auto& c : t_.WuPinGetCostConfigData)
            if (c.wupinID == item) return &c;
        return nullptr;
    }

    // What is known about the callers of one text id. Looking up an id in textUses_ creates an
    // empty entry, so seen is needed to tell a new entry from one that a caller has filled.
    struct TextUse {
        bool seen = false;
        int params = 0;
        bool lineBreaks = false;
        std::string table;
        int row = 0;
        std::string field;
    };

    const Table& t_;
    std::vector<CheckIssue> issues_;
    // Levels in a new game by building id and by room id, filled by StartLevels and not changed
    // afterwards.
    std::map<int, int> buildLevel_, roomLevel_;
    std::map<int, std::vector<const WupinConfigData*>> itemsOfRoom_;
    // Number of parts per quality. Parts writes it and Boxes reads it; before Parts has run, each
    // quality would look empty.
    std::map<int, int> partsPerQuality_;
    std::map<int, TextUse> textUses_;
};

}  // namespace

// The Checker lives only for this call, and its findings come back by value in the order the
// checks ran. Warnings stand in the same list as errors, and an empty list means that no rule was
// broken.
std::vector<CheckIssue> RunChecks(const RowPakSpace::Table& table) { return Checker(table).Run(); }

}  // namespace rowpak
