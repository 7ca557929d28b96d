// The cross-table rules of `rowpak check`: the shipped tables pass, and each rule
// catches a small broken copy of them.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "tools/rowpak/Checks.h"
#include "tools/rowpak/Source.h"

namespace rowpak {
namespace {

using namespace RowPakSpace;

// The shipped CSV folder is packed and read back into a Table, and RunChecks must find nothing
// wrong with it. Each entry of a case list then breaks a freshly loaded copy in one small way, and
// RunChecks must report the issue the entry names. The packed bytes are made once and shared,
// while the Table is new for each case, so no damage carries over to the next. The order in a case
// is load, break, rebuild the indexes, check. The ids and row positions used here belong to the
// shipped data, so editing that data can mean editing the cases.
const char* const kShipped = SG_SOURCE_DIR "/content/config";

// Gives one line per issue for failure output, and an empty string for no issues. It does not show
// the warning flag, so a case that fails only on that flag prints a line that otherwise looks
// right.
std::string Describe(const std::vector<CheckIssue>& issues) {
    std::ostringstream out;
    for (const auto& i : issues) out << i.table << " row " << i.rowId << " field " << i.field << ": " << i.message << "\n";
    return out.str();
}

// The shipped sources as the game reads them: packed once, then read back.
void LoadShipped(Table& table) {
    // The function-local static is filled by the first call in the process, and later calls reuse
    // the bytes. A packing error is therefore recorded in whichever test happens to load first.
    static const std::vector<std::uint8_t> bytes = [] {
        std::vector<SourceError> errors;
        std::vector<std::uint8_t> out;
        // EXPECT rather than ASSERT, because a fatal gtest assertion returns without a value and
        // this lambda returns a vector. The empty() test keeps errors[0] from being read if
        // packing fails without listing an error.
        EXPECT_TRUE(PackDir(kShipped, out, errors)) << (errors.empty() ? "" : errors[0].Text());
        return out;
    }();
    TableReader reader(bytes);
    table.Deserialize(reader);
}

// Finds a row by ID with a linear search and returns the first match. The reference points into
// the vector, so adding or erasing rows can invalidate it. A missing row throws, which ends the
// running test and names the id, instead of letting a case change nothing. In the case list that
// also means the cases after it do not run.
template <class Row>
Row& At(std::vector<Row>& rows, int id) {
    auto it = std::find_if(rows.begin(), rows.end(), [&](const Row& r) { return r.ID == id; });
    if (it == rows.end()) throw std::runtime_error("the shipped data has no row " + std::to_string(id));
    return *it;
}

// Removes every row the predicate accepts and keeps the others in their order. Unlike At, it says
// nothing when no row matches: the table stays whole, and the case then fails because its issue is
// not found.
template <class Row, class Pred>
void EraseIf(std::vector<Row>& rows, Pred pred) {
    rows.erase(std::remove_if(rows.begin(), rows.end(), pred), rows.end());
}

// The baseline for the broken copies: if an issue were present before any change, a case could
// find it there and pass without its rule working. Warnings count here too, since the list must be
// empty whatever the flag.
TEST(RowPakChecks, ShippedTablesPass) {
    Table table;
    LoadShipped(table);
    // Stops the test if the texts did not load, so that a clean result cannot come from an empty
    // text table.
    ASSERT_FALSE(table.MultiLanguage.empty());
    const auto issues = RunChecks(table);
    EXPECT_TRUE(issues.empty()) << Describe(issues);
}

// One broken copy and the issue it must cause. The table, row, field and warning flag are matched
// exactly, while the message text is left free to change.
struct Case {
    const char* name;
    std::function<void(Table&)> breakIt;
    const char* table;
    // The id the issue carries, which is not always the row that was changed. Clearing the unlock
    // of room 100203 is reported at 100204, and an erased row such as event 3005 is still reported
    // under its old id. 0 is expected where the rule is about the table as a whole, such as no car
    // model being owned.
    int row;
    const char* field;
    bool warning = false;
};

const std::vector<Case>& Cases() {
    // Some entries pick rows by position, with [0], [1] or back(), and so rely on the order of
    // rows in the shipped files: the first action step must be 310101 for its case to match. The
    // ids nest by decimal digits: item 10020101 / 100 is room 100201, and cost row 100201014 / 10
    // is item 10020101.
    static const std::vector<Case> cases = {
        // keys and enumerations
        {"duplicate audio id", [](Table& t) { t.AudioConfigData.push_back(At(t.AudioConfigData, 101)); },
         "AudioConfigData", 101, "ID"},
        {"bargain text used twice", [](Table& t) { t.BargainConfigData[1].strID = t.BargainConfigData[0].strID; },
         "BargainConfigData", 57000001, "strID"},
        {"step kind None", [](Table& t) { t.ActionStepData[0].StepType = ActionStepType::None; },
         "ActionStepData", 310101, "StepType"},
        {"model swap without behaviour", [](Table& t) { t.PrefabLevelData.back().Behavior = BehaviorEnum::None; },
         "PrefabLevelData", 10100102, "Behavior"},
        {"guide pose out of range", [](Table& t) { At(t.VoGuidData, 1002).MascotPose = static_cast<VoGuideMascotPose>(9); },
         "VoGuidData", 1002, "MascotPose"},
        // ids, buildings and rooms
        {"room of a missing building",
         [](Table& t) {
             // Taken by value, so that giving the copy a new ID leaves room 100204 in place. The
             // new ID 109901 / 100 gives building 1099, the same id the unlock case below uses for
             // a building that does not exist.
             RoomConfigData r = At(t.RoomConfigData, 100204);
             r.ID = 109901;
             t.RoomConfigData.push_back(r);
         },
         "RoomConfigData", 109901, "ID"},
        {"building level 2", [](Table& t) { At(t.BuildConfigData, 1003).level = 2; }, "BuildConfigData", 1003, "level"},
        {"intake not built", [](Table& t) { At(t.RoomConfigData, 100101).level = 1; }, "RoomConfigData", 100101, "level"},
        {"room never unlocked", [](Table& t) { At(t.RoomConfigData, 100203).unlockID = -999; },
         "RoomConfigData", 100204, "level"},
        {"unlock of a missing building", [](Table& t) { At(t.BuildConfigData, 1003).unlockID = 1099; },
         "BuildConfigData", 1003, "unlockID"},
        {"unlock of a built room", [](Table& t) { At(t.RoomConfigData, 100202).unlockID = 100201; },
         "RoomConfigData", 100202, "unlockID"},
        {"free room", [](Table& t) { At(t.RoomConfigData, 100202).costBuy = 0; }, "RoomConfigData", 100202, "costBuy"},
        {"room without items", [](Table& t) { EraseIf(t.WupinConfigData, [](auto& w) { return w.ID / 100 == 100204; }); },
         "RoomConfigData", 100204, "ID"},
        {"intake of the wrong area",
         [](Table& t) { At(t.RoomConfigData, 100101).FunctionalAreaType = FunctionalAreaEnum::RepairArea1; },
         "RoomConfigData", 100101, "FunctionalAreaType"},
        {"building without scene path", [](Table& t) { At(t.BuildConfigData, 1002).Path.clear(); },
         "BuildConfigData", 1002, "Path"},
        // items and cost rows
        {"staff not a worker", [](Table& t) { At(t.WupinConfigData, 10020130).isWokrer = false; },
         "WupinConfigData", 10020130, "isWokrer"},
        {"item grade 5", [](Table& t) { At(t.WupinConfigData, 10020101).level = 5; }, "WupinConfigData", 10020101, "level"},
        {"bonus icons of another kind", [](Table& t) { At(t.WupinConfigData, 10020101).additionIdList = {0}; },
         "WupinConfigData", 10020101, "additionIdList"},
        {"icon not in the room", [](Table& t) { At(t.WupinConfigData, 10020101).iconId = 99; },
         "WupinConfigData", 10020101, "iconId"},
        {"no rank row", [](Table& t) { EraseIf(t.RankAndDropPartConfigData, [](auto& r) { return r.ID == 10020101; }); },
         "WupinConfigData", 10020101, "ID"},
        {"three cost rows", [](Table& t) { EraseIf(t.WuPinGetCostConfigData, [](auto& c) { return c.ID == 100201014; }); },
         "WupinConfigData", 10020101, "ID"},
        {"tool works before it is bought", [](Table& t) { At(t.WuPinGetCostConfigData, 100201051).getbase1 = 0.1f; },
         "WuPinGetCostConfigData", 100201051, "getbase1"},
        {"level-up for free",
         [](Table& t) {
             // A reference, so both changes land in the table's own row. Two fields are changed,
             // but the issue is expected at costadd.
             auto& c = At(t.WuPinGetCostConfigData, 100201012);
             c.costbase = 0.5f;
             c.costadd = 0.0f;
         },
         "WuPinGetCostConfigData", 100201012, "costadd"},
        {"perfect chance above 1", [](Table& t) { At(t.WuPinGetCostConfigData, 100201014).getbase1 = 0.9f; },
         "WuPinGetCostConfigData", 100201014, "getbase1"},
        {"time cuts reach 0",
         [](Table& t) {
             // The two cost rows belong to different items of one room: 100201054 / 10 is item
             // 10020105, 100201304 / 10 is item 10020130, and both items / 100 give 100201. As the
             // damage spans two items, the issue is expected on the room and not on either cost
             // row.
             At(t.WuPinGetCostConfigData, 100201054).getbase1 = 0.6f;
             At(t.WuPinGetCostConfigData, 100201304).getbase1 = 0.3f;
         },
         "RoomConfigData", 100201, "ID"},
        {"item without model rows", [](Table& t) { EraseIf(t.PrefabLevelData, [](auto& p) { return p.ID == 10020101; }); },
         "WupinConfigData", 10020101, "ID"},
        {"level-4 model added",
         [](Table& t) {
             // At would stop at the first row with this ID whatever its Level, so the loop tests
             // both to reach the level-4 row.
             for (auto& p : t.PrefabLevelData)
                 if (p.ID == 10020101 && p.Level == 4) p.Behavior = BehaviorEnum::Add;
         },
         "PrefabLevelData", 10020101, "Behavior"},
        // repair choreography
        {"trouble without job", [](Table& t) { EraseIf(t.EventActionData, [](auto& e) { return e.ID == 3005; }); },
         "EventActionData", 3005, "ID"},
        {"station of another area", [](Table& t) { At(t.EventActionData, 3001).ItemIdList[0] = 10070101; },
         "EventActionData", 3001, "ItemIdList"},
        {"slot 0", [](Table& t) { At(t.EventActionData, 3001).ItemIndexID = 0; }, "EventActionData", 3001, "ItemIndexID"},
        {"missing step", [](Table& t) { At(t.EventActionData, 3001).StepActionList.push_back(999999); },
         "EventActionData", 3001, "StepActionList"},
        {"unknown prop",
         [](Table& t) {
             // The step is found by its kind, and the break limits the damage to the first one.
             // The expected row holds only while 310102 is the first PutOnEquip step in the table.
             for (auto& s : t.ActionStepData)
                 if (s.StepType == ActionStepType::PutOnEquip) {
                     s.EquipName = "Hand_L_Foo_0";
                     break;
                 }
         },
         "ActionStepData", 310102, "EquipName"},
        {"wait of 0 s",
         [](Table& t) {
             // The same approach as for the unknown prop: only the first WaitTime step is changed,
             // and it has to be 310105.
             for (auto& s : t.ActionStepData)
                 if (s.StepType == ActionStepType::WaitTime) {
                     s.Time = 0;
                     break;
                 }
         },
         "ActionStepData", 310105, "Time"},
        {"guide car's paint not owned", [](Table& t) { At(t.WupinConfigData, 10020104).level = 0; },
         "EventActionData", 3004, "ItemID"},
        // cars
        {"special type on a tier-1 model", [](Table& t) { At(t.CarConfigData, 1002).carType = "teshu"; },
         "CarConfigData", 1002, "carType"},
        {"no model owned", [](Table& t) { At(t.CarConfigData, 1001).state = 0; }, "CarConfigData", 0, "state"},
        {"three base scores", [](Table& t) { At(t.CarConfigData, 1002).BaseScore.pop_back(); },
         "CarConfigData", 1002, "BaseScore"},
        {"unlock for free", [](Table& t) { At(t.CarConfigData, 1002).UpgradePrice[0] = 0; },
         "CarConfigData", 1002, "UpgradePrice"},
        {"models waiting on each other", [](Table& t) { At(t.CarConfigData, 1002).UnLockItemID[0] = 1003; },
         "CarConfigData", 1002, "UnLockItemID"},
        {"agent kind used twice", [](Table& t) { At(t.CarConfigData, 1002).AIName = "CarSuv1"; },
         "CarConfigData", 1002, "AIName"},
        // parts, boxes, rewards and offers
        {"two tyres of one quality", [](Table& t) { At(t.CardConfigData, 201).cardType = 1; }, "CardConfigData", 0, "cardType"},
        {"free box not 6", [](Table& t) { At(t.CardBoxConfigData, 6).ID = 7; }, "CardBoxConfigData", 7, "ID"},
        {"five quality weights", [](Table& t) { At(t.CardBoxConfigData, 1).OddsArr.pop_back(); },
         "CardBoxConfigData", 1, "OddsArr"},
        {"three login parts", [](Table& t) { At(t.LoginConfigData, 2).bonusNum = 3; }, "LoginConfigData", 2, "bonusNum"},
        {"login car owned from the start",
         [](Table& t) {
             // In this case bonusNum carries a car ID and not an amount: 1001 is the car whose
             // state the "no model owned" case clears. The login parts case above uses the same
             // field as a count.
             auto& d = At(t.LoginConfigData, 7);
             d.bonusType = 7;
             d.bonusNum = 1001;
         },
         "LoginConfigData", 7, "bonusNum"},
        {"online parts count 3", [](Table& t) { At(t.OnLineRewardConfigData, 2).count = 3; },
         "OnLineRewardConfigData", 2, "count"},
        {"offers out of order", [](Table& t) { std::swap(t.PopADConfigData[0], t.PopADConfigData[1]); },
         "PopADConfigData", 1, "ID"},
        // garage, master, talents
        {"expansion past the last level", [](Table& t) { t.GarageConfigData.back().CostBuy = 1000; },
         "GarageConfigData", 10, "CostBuy"},
        {"master level needing nothing", [](Table& t) { At(t.MasterConfigData, 5).expNeed = 0; },
         "MasterConfigData", 5, "expNeed"},
        {"reset price row missing", [](Table& t) { EraseIf(t.MasterConfigData, [](auto& m) { return m.ID == 20; }); },
         "MasterConfigData", 20, "ID"},
        {"branch end not last", [](Table& t) { At(t.TianFuConfigData, 100108).IsLast = false; },
         "TianFuConfigData", 100108, "IsLast"},
        {"effect without value", [](Table& t) { At(t.TianFuConfigData, 100102).skillValueArr.clear(); },
         "TianFuConfigData", 100102, "skillValueArr"},
        // tasks, bargains, texts, sounds, paths
        {"task of nothing", [](Table& t) { At(t.TaskConfigData, 1001).taskNeedNum = 0; }, "TaskConfigData", 1001, "taskNeedNum"},
        {"unknown task kind", [](Table& t) { At(t.TaskConfigData, 1001).taskFenLie1 = "修车"; },
         "TaskConfigData", 1001, "taskFenLie1"},
        {"too few player lines",
         [](Table& t) {
             // Finds where the lines of wordType 2 begin. The loop below erases up to two rows
             // from that point, and the second is simply the next row, whatever its wordType.
             auto it = std::find_if(t.BargainConfigData.begin(), t.BargainConfigData.end(),
                                    [](auto& b) { return b.wordType == 2; });
             // erase invalidates the old iterator and returns the one after the removed row, so
             // the result has to be assigned back. The end() test comes before each erase because
             // erasing end() is undefined.
             for (int n = 0; n < 2 && it != t.BargainConfigData.end(); ++n) it = t.BargainConfigData.erase(it);
         },
         "BargainConfigData", 0, "wordType"},
        {"text missing", [](Table& t) { EraseIf(t.MultiLanguage, [](auto& m) { return m.ID == 240031; }); },
         "MultiLanguage", 240031, "ID"},
        {"traditional Chinese missing", [](Table& t) { At(t.MultiLanguage, 240032).chineseFanTiLan.clear(); },
         "MultiLanguage", 240032, "chineseFanTiLan"},
        {"placeholder the caller lacks", [](Table& t) { At(t.MultiLanguage, 210301).engLan = "Cap {0} of {1}"; },
         "MultiLanguage", 210301, "engLan"},
        {"lone brace", [](Table& t) { At(t.MultiLanguage, 240031).engLan = "Buy {now"; }, "MultiLanguage", 240031, "engLan"},
        {"sound missing", [](Table& t) { EraseIf(t.AudioConfigData, [](auto& a) { return a.ID == 110; }); },
         "AudioConfigData", 110, "ID"},
        {"path out of the resources", [](Table& t) { At(t.AudioConfigData, 101).AudioName = "../secret"; },
         "AudioConfigData", 101, "AudioName"},
        // guide
        {"stage ends early", [](Table& t) { At(t.VoGuidData, 1017).NextID = 0; }, "VoGuidData", 1017, "NextID"},
        {"last step not recorded", [](Table& t) { At(t.VoGuidData, 1030).IsRecord = VoGuidYesNoEnum::NO; },
         "VoGuidData", 1030, "IsRecord"},
        {"next step missing", [](Table& t) { At(t.VoGuidData, 1002).NextID = 1099; }, "VoGuidData", 1002, "NextID"},
        {"silent step without target", [](Table& t) { At(t.VoGuidData, 1004).FollowTarget.clear(); },
         "VoGuidData", 1004, "DialogContentID"},
        {"click that only hides",
         [](Table& t) { At(t.VoGuidData, 1001).DialogCompleteState = VoGuidDialogCompleteStateEnum::Hide; },
         "VoGuidData", 1001, "DialogCompleteState"},
        {"follow with event",
         [](Table& t) { At(t.VoGuidData, 1004).NextDialogCondition = VoGuidNextDialogCondition::Event; },
         "VoGuidData", 1004, "NextDialogCondition"},
        {"stage that never starts",
         [](Table& t) {
             // Stages are picked by StartStep, and that number is also the row id expected in the
             // issue.
             for (auto& s : t.VoGuidStageData)
                 if (s.StartStep == 1201) s.TriggerCondition = VoGuidTriggerCondition::Robot;
         },
         "VoGuidStageData", 1201, "TriggerCondition"},
        {"message stage before 1701",
         [](Table& t) {
             // Only the places of the two stages in the vector change, not their contents, so this
             // case covers the rule on stage order. Both stages must exist, because iter_swap
             // dereferences both iterators.
             auto& v = t.VoGuidStageData;
             auto a = std::find_if(v.begin(), v.end(), [](auto& s) { return s.StartStep == 1701; });
             auto b = std::find_if(v.begin(), v.end(), [](auto& s) { return s.StartStep == 1401; });
             std::iter_swap(a, b);
         },
         "VoGuidStageData", 1401, "StartStep"},
        {"pause without resume", [](Table& t) { At(t.VoGuidData, 1202).PauseResumeAI = VoGuidPauseResume::Pause; },
         "VoGuidStageData", 1201, "StartStep"},
        // balance
        {"start items scare customers away", [](Table& t) { At(t.RankAndDropPartConfigData, 10020103).rankScore = 500; },
         "RankAndDropPartConfigData", 0, "rankScore", true},
    };
    return cases;
}

TEST(RowPakChecks, EachRuleCatchesItsBrokenCopy) {
    // All cases run in one test, and the trace adds the case name to any failure. The EXPECT at
    // the end lets the loop go on after a case that fails.
    for (const Case& c : Cases()) {
        SCOPED_TRACE(c.name);
        Table table;
        LoadShipped(table);
        c.breakIt(table);
        // The cases add, erase, swap and edit rows directly in the vectors, so the indexes have to
        // be built again before the checks use the table.
        table.BuildIndexes();
        const auto issues = RunChecks(table);
        // One matching issue is enough. A single change may break several rules at once, so
        // further issues are allowed and show up only in the failure output.
        const bool found = std::any_of(issues.begin(), issues.end(), [&](const CheckIssue& i) {
            return i.table == c.table && i.rowId == c.row && i.field == c.field && i.warning == c.warning;
        });
        EXPECT_TRUE(found) << "expected " << c.table << " row " << c.row << " field " << c.field << "; got:\n"
                           << Describe(issues);
    }
}

}  // namespace
}  // namespace rowpak
