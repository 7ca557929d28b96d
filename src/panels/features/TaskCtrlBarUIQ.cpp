/*
 * Picks one task from the config rows, measures it against the game state and drives the bar that
 * shows it, leads to it and pays it. The rules work from the config rows and DataManager afresh at
 * each call, so progress needs no bookkeeping here. Start loads the first task; Update then polls
 * it until progress reaches 1 and sets canGet, which stops both the polling and the go button. A
 * claim runs as a ClaimTask, which records the task as done before it calls back into the bar,
 * because the callback chooses the next task from the rows not yet done. Once none is left,
 * dataNow is null and Update and both buttons do nothing.
 */
#include "panels/features/TaskCtrlBarUIQ.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "core/DorvTool.h"
#include "core/EventManager.h"
#include "core/Extension.h"
#include "core/RunStatic.h"
#include "core/VoNumber.h"
#include "data/config/ConfigManager.h"
#include "data/save/RecordManager.h"
#include "data/state/DataManager.h"
#include "engine/util/BigInt.h"
#include "engine/util/Log.h"
#include "panels/features/SceneJump.h"
#include "ui/UIManager.h"

using RowPakSpace::TaskConfigData;
using Veltrix::EventManager;
using Veltrix::EventType;
using Veltrix::Data::DataManager;

namespace {

// Matches the word anywhere in the kind, unlike the exact comparisons in Count and JumpId, so one
// word can cover several longer kinds.
bool Has(const std::string& kind, std::string_view word) { return kind.find(word) != std::string::npos; }

// The sub-kind's number in its list (from 1), or 0 when it is not there.
int SubKind(const std::string& sub, std::initializer_list<std::string_view> names) {
    // Counting from 1 leaves 0 free for "not there", which lets callers test the result as a
    // condition before they use it as a number.
    int n = 1;
    for (std::string_view name : names) {
        if (sub == name) return n;
        ++n;
    }
    return 0;
}

// An unknown sub-kind counts as 0, so such a task stays unfinished instead of becoming claimable.
int EventCount(DataManager& dm, const std::string& sub) {
    if (sub == "合成车辆") return dm.GetMergeCarNum();
    if (sub == "车辆甩卖") return dm.GetCarSaleDisNum();
    if (sub == "土豪游戏") return dm.GetTuHaoGameNum();
    if (sub == "天赋点") return dm.GetTianFuUsedNum();
    if (sub == "车辆团购") return dm.GetCarSaleTuanGouNum();
    return 0;
}

// The first id of the list that `done` does not hold yet, or -1.
template <class Done>
int FirstNotDone(const std::vector<int>& ids, Done done) {
    // List order decides: with ids 1001, 1002, 1003 and 1001 done, the answer is 1002. An empty
    // list gives -1, just like one that is wholly done.
    for (int id : ids)
        if (!done(id)) return id;
    return -1;
}

}  // namespace

namespace TaskRules {

// Nothing is cached, so a claim or a passed guide shows up at the next call. Without a DataManager
// both guides count as not passed and no task counts as done.
std::vector<const TaskConfigData*> OpenTasks() {
    DataManager* dm = DataManager::Instance();
    std::vector<const TaskConfigData*> rows = Veltrix::ConfigManager::Instance().GetAllTask(kTaskSet);
    const bool merged = dm && dm->Guide.DoesMergeGuidePassed();
    const bool talents = dm && dm->Guide.DoesTianFuGuidePassed();
    std::erase_if(rows, [&](const TaskConfigData* t) {
        if (IsDone(t->ID)) return true;
        if (!merged) return Has(t->taskFenLie1, "拥有车") || Has(t->taskFenLie1, "拥有零件");
        if (!talents) return Has(t->taskFenLie1, "活动");
        return false;
    });
    std::stable_sort(rows.begin(), rows.end(),
                     [](const TaskConfigData* a, const TaskConfigData* b) { return a->sortNum < b->sortNum; });
    return rows;
}

const TaskConfigData* NowTask() {
    const auto rows = OpenTasks();
    // The vector ends with this call, but its elements point at config rows rather than into the
    // vector, so the returned pointer does not depend on it.
    return rows.empty() ? nullptr : rows.front();
}

// The kind must match exactly. Kinds with an id list count how many of their ids are done, so
// three ids with two built give 2; the other kinds read a single figure.
int Count(const TaskConfigData& task) {
    DataManager* dm = DataManager::Instance();
    if (!dm) return 0;
    const std::string& kind = task.taskFenLie1;
    const std::string& sub = task.taskFenLie2;
    const std::vector<int>& ids = task.desCheckIDArr;
    auto count = [&](auto done) {
        return static_cast<int>(std::count_if(ids.begin(), ids.end(), done));
    };
    if (kind == "建造") return count([&](int id) { return dm->IsBuyDone(id); });
    if (kind == "解锁房间") return count([&](int id) { return dm->IsRoomUnlocked(id); });
    if (kind == "解锁建筑") return count([&](int id) { return dm->IsBuildBuildingDone(id); });
    // Here the figure is a level, not a number of ids: just the first id is read, and taskNeedNum
    // is the level to reach.
    if (kind == "升级") {
        if (ids.empty()) return 0;
        const Veltrix::RepairItemInfo* item = dm->GetRepairItemInfoByID(ids.front());
        return item ? item->level : 0;
    }
    if (kind == "活动") return EventCount(*dm, sub);
    if (kind == "修理厂升星") return dm->GetStarNum();
    if (kind == "拥有车") {
        // The position in this list is passed on as the level, so "3级车" asks for 3. Reordering the
        // names would change which cars are counted.
        const int level = SubKind(sub, {"1级车", "2级车", "3级车", "4级车"});
        return level ? dm->GetCarNumByCarPinZhi(level) : 0;
    }
    if (kind == "市场宝箱") return dm->GetPartBoxNum();
    if (kind == "拥有零件") {
        // The order is again the meaning: "高级零件" is third and so asks for quality 3. A new name
        // belongs at the position of its number.
        const int quality = SubKind(sub, {"普通级零件", "中级零件", "高级零件", "传奇级零件", "史诗级零件", "特殊级零件"});
        return quality ? dm->GetPartYouHadDoneByPingZhi(quality) : 0;
    }
    if (kind == "车辆数目处理") {
        // Position gives the type number here too: "售出跑车车辆" is fourth and reads counter 4.
        const int type = SubKind(sub, {"修理车辆", "清洗车辆", "售出皮卡车辆", "售出跑车车辆", "售出轿车车辆",
                                       "售出完美车辆", "售出特殊车辆"});
        return type ? dm->GetTaskCarNum(type) : 0;
    }
    return 0;
}

float Progress(const TaskConfigData& task) {
    if (task.taskNeedNum <= 0) {
        // The tables refuse such a row; one that slips through must not divide by zero.
        static RunStatic<std::set<int>, struct ReportedZeroNeeds> reported;
        // Progress runs every frame while a task is shown; insert reports true just the first time
        // an id goes in, which keeps the log from filling up.
        if (reported->insert(task.ID).second)
            engine::Log::Error("task " + std::to_string(task.ID) + ": taskNeedNum must be above 0");
        return 0;
    }
    // Both sides become float before the division, so 3 of 4 gives 0.75 and not 0. The clamp turns
    // 7 of 5 into exactly 1, which the comparisons with 1 in Update and ClaimTask::Check rely on.
    const float p = static_cast<float>(Count(task)) / static_cast<float>(task.taskNeedNum);
    return std::clamp(p, 0.0f, 1.0f);
}

// A count of 7 for a need of 5 reads "5/5", and a need of 0 or below reads "0/0".
std::string NumText(const TaskConfigData& task) {
    const int need = std::max(task.taskNeedNum, 0);
    const int done = task.taskNeedNum > 0 ? std::clamp(Count(task), 0, need) : 0;
    return std::to_string(done) + "/" + std::to_string(need);
}

// The meaning of the result depends on the kind, and DoTaskJump tells scene ids from panel
// numbers. For the list kinds it is the first unfinished id, so the target moves on as the player
// completes them.
int JumpId(const TaskConfigData& task) {
    DataManager* dm = DataManager::Instance();
    if (!dm) return -1;
    const std::string& kind = task.taskFenLie1;
    const std::vector<int>& ids = task.desCheckIDArr;
    if (kind == "建造") return FirstNotDone(ids, [&](int id) { return dm->IsBuyDone(id); });
    if (kind == "解锁房间") return FirstNotDone(ids, [&](int id) { return dm->IsRoomUnlocked(id); });
    if (kind == "解锁建筑") return FirstNotDone(ids, [&](int id) { return dm->IsBuildBuildingDone(id); });
    if (kind == "升级") return ids.empty() ? -1 : ids.front();
    if (kind == "活动" || kind == "拥有车" || kind == "拥有零件")
        return task.openPanelIDPosArr.empty() ? -1 : task.openPanelIDPosArr.front();
    return -1;
}

// With no save data loaded, a task counts as unclaimed.
bool IsDone(int taskId) {
    DataManager* dm = DataManager::Instance();
    if (!dm || !dm->systemData) return false;
    const auto& done = dm->systemData->taskData.taskDoneList;
    return std::find(done.begin(), done.end(), taskId) != done.end();
}

}  // namespace TaskRules

// ---- claiming a task ----

void ClaimTask::Describe(std::string& line) const { line += "ClaimTask " + std::to_string(task_.ID); }

std::optional<Veltrix::Refusal> ClaimTask::Check() const {
    using Veltrix::Refusal;
    using Veltrix::RefusalReason;
    // Tested before progress, because a claimed task can still read a progress of 1 and would
    // otherwise pass.
    if (TaskRules::IsDone(task_.ID)) return Refusal::Silent(RefusalReason::Claimed, "claimed already");
    if (TaskRules::Progress(task_) < 1) return Refusal::Silent(RefusalReason::Locked, "not finished");
    return std::nullopt;
}

void ClaimTask::Apply() {
    EventManager::Instance().Broadcast<EventType::PlayCoinBloomWithParameter>(static_cast<double>(task_.bonusNum));
    DataManager* dm = DataManager::Instance();
    // This must come before next_: the bar's callback asks NowTask, which skips tasks in this
    // list. Entered later, the task just claimed would be picked again.
    dm->systemData->taskData.taskDoneList.push_back(task_.ID);
    dm->AddTaskDoneNum(task_.ID);
    if (next_) next_();
    Veltrix::RecordManager::Instance().SendTaskEvent();
}

// ---- the bar ----

void TaskCtrlBarUIQ::Start() {
    if (engine::ui::Button* b = btnGet.Get()) b->onClick.AddListener(this, &TaskCtrlBarUIQ::Btn_Get_Click);
    if (engine::ui::Button* b = btnDoing.Get()) b->onClick.AddListener(this, &TaskCtrlBarUIQ::Btn_Doing_Click);
    // Tells OnDestroy that there are listeners to remove; a bar destroyed before Start has none.
    bound_ = true;
    GetFirstData();
}

void TaskCtrlBarUIQ::OnDestroy() {
    if (!bound_) return;
    if (engine::ui::Button* b = btnGet.Get()) b->onClick.RemoveListener(this, &TaskCtrlBarUIQ::Btn_Get_Click);
    if (engine::ui::Button* b = btnDoing.Get()) b->onClick.RemoveListener(this, &TaskCtrlBarUIQ::Btn_Doing_Click);
}

void TaskCtrlBarUIQ::SwicthObj(int index3) {
    if (engine::GameObject* o = doingObj.Get()) o->SetActive(index3 == 1);
    if (engine::GameObject* o = getObj.Get()) o->SetActive(index3 == 2);
    if (engine::GameObject* o = allDoneObj.Get()) o->SetActive(index3 == 3);
    // The reward is written when the claimable look comes up, so it belongs to the task in dataNow
    // at that moment.
    if (index3 == 2 && dataNow)
        if (engine::ui::Text* t = txtGetCoinNum.Get())
            t->SetText("+" + VoNumber::serializeNumber(engine::BigInt(dataNow->bonusNum)));
}

// Leaves the look alone while a task remains: the next Update chooses between in progress and
// claimable. With none left no Update would do that, so the all-done look is set here.
void TaskCtrlBarUIQ::GetFirstData() {
    dataNow = TaskRules::NowTask();
    if (dataNow) {
        if (engine::ui::Text* t = txtDes.Get()) t->SetText(Extension::GetLanguage(dataNow->teskDesID));
        lastSliderValue = TaskRules::Progress(*dataNow);
        if (engine::ui::Slider* s = slider.Get()) s->SetValueWithoutNotify(lastSliderValue);
        return;
    }
    // Nothing else follows: the texts and bar of the last task go with its look.
    SwicthObj(3);
    if (DataManager* dm = DataManager::Instance(); dm && dm->systemData) dm->systemData->taskData.done = true;
}

void TaskCtrlBarUIQ::Update() {
    // Once claimable, the look stays until the claim's callback clears canGet, even if the counted
    // figure drops again, as an owned-car count could.
    if (canGet || !dataNow) return;
    const float value = TaskRules::Progress(*dataNow);
    if (engine::ui::Slider* s = slider.Get()) s->SetValueWithoutNotify(value);
    if (engine::ui::Text* t = txtNum.Get()) t->SetText(TaskRules::NumText(*dataNow));
    if (value >= 1) {
        canGet = true;
        SwicthObj(2);
    } else {
        SwicthObj(1);
    }
}

void TaskCtrlBarUIQ::Btn_Get_Click() {
    if (!dataNow) return;
    // The callback holds a Ref instead of a bare this, so a bar destroyed before it runs is
    // noticed.
    engine::Ref<TaskCtrlBarUIQ> self(this);
    Veltrix::Actions::Run(ClaimTask(*dataNow, [self] {
        if (TaskCtrlBarUIQ* bar = self.Get()) {
            bar->GetFirstData();
            // Lets Update poll again. If the next task is already finished, the following Update
            // makes it claimable straight away.
            bar->canGet = false;
        }
    }));
}

void TaskCtrlBarUIQ::DoTaskJump(bool) {
    if (canGet || !dataNow) return;
    const int j = TaskRules::JumpId(*dataNow);
    // A first entry of -999 marks a target in the scene; otherwise the result of JumpId is taken
    // as a panel number.
    const bool scene = !dataNow->openPanelIDPosArr.empty() && dataNow->openPanelIDPosArr.front() == -999;
    if (!scene) {
        ShowPanel(j);
        return;
    }
    if (j == -1) return;
    // The number of digits tells the kind of id: four for a building, six for a room, eight for an
    // item. An item is visited just when its room is unlocked; otherwise the click does nothing.
    switch (SceneJump::Digits(j)) {
        case 4: SceneJump::ToBuilding(*this, j, false); break;
        case 6: SceneJump::ToRoom(*this, j); break;
        case 8:
            if (DataManager* dm = DataManager::Instance(); dm && dm->IsRoomUnlocked(DorvTool::Minus2Char(j)))
                SceneJump::ToItem(*this, j);
            break;
        default: break;
    }
}

// Any other number, including the -1 of a task without a target, opens nothing.
void TaskCtrlBarUIQ::ShowPanel(int id3) {
    // By their declared names, so the bar needs none of those panels' headers.
    switch (id3) {
        case 1: Veltrix::UI::UIManager::ShowById("TianFuPanekUIQ"); break;
        case 2: Veltrix::UI::UIManager::ShowById("CarMergePanelUIQ"); break;
        case 3: Veltrix::UI::UIManager::ShowById("PartMarketPanelUIq"); break;
        default: break;
    }
}

// Moves the slider alone. The count text, the look and canGet remain Update's work.
void TaskCtrlBarUIQ::CheckTaskIsFinish() {
    if (!dataNow) return;
    if (engine::ui::Slider* s = slider.Get()) s->SetValueWithoutNotify(TaskRules::Progress(*dataNow));
}
