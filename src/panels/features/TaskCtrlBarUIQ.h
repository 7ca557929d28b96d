#pragma once
// The task bar on the main screen: one task of the task table at a time, in
// sortNum order, its progress read live from the game state every frame, a go
// button that takes the player where the task is done, the claim that pays its
// coins, and the all-done look once every task is claimed. Own-car and own-part
// tasks wait for the merge guide, event tasks for the talent guide.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/GameActions.h"
#include "data/config/Rows.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

// The task table's rules, apart from any screen.
namespace TaskRules {

// The set of the task table the bar works through.
inline constexpr int kTaskSet = 10;

// The unclaimed tasks the guide lets through, in the bar's order: by sortNum,
// ties in table order.
std::vector<const RowPakSpace::TaskConfigData*> OpenTasks();
// The task the bar shows; none when every task is claimed.
const RowPakSpace::TaskConfigData* NowTask();
// The count the task's kind reads from the game state; 0 for a kind it does not know.
int Count(const RowPakSpace::TaskConfigData& task);
// Count over need, held within 0 and 1. A need of 0 or less is a table fault:
// progress 0, reported once per task.
float Progress(const RowPakSpace::TaskConfigData& task);
// "done/need", the count capped at the need.
std::string NumText(const RowPakSpace::TaskConfigData& task);
// Where the go button leads: a building, room or item id, a panel number, or -1.
int JumpId(const RowPakSpace::TaskConfigData& task);
// Whether the task's reward was taken.
bool IsDone(int taskId);

}  // namespace TaskRules

// Claims a finished task: refused (nothing shown) while its progress is below 1
// and once it is claimed. Pays its coins through the currency bar (3022), enters
// it in the done list and the analytics tally, runs `next` (the bar's next task)
// and reports the claim.
class ClaimTask final : public Veltrix::GameAction {
public:
    ClaimTask(const RowPakSpace::TaskConfigData& task, std::function<void()> next)
        : task_(task), next_(std::move(next)) {}
    void Describe(std::string& line) const override;
    std::optional<Veltrix::ClaimKey> Claim() const override { return Veltrix::ClaimKey{"Task", task_.ID}; }
    std::optional<Veltrix::Refusal> Check() const override;
    void Apply() override;

private:
    const RowPakSpace::TaskConfigData& task_;
    std::function<void()> next_;
};

class TaskCtrlBarUIQ : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "TaskCtrlBarUIQ";
    static void Describe(engine::Schema& s) {
        s.Field("doingObj", &TaskCtrlBarUIQ::doingObj)
            .Field("getObj", &TaskCtrlBarUIQ::getObj)
            .Field("allDoneObj", &TaskCtrlBarUIQ::allDoneObj)
            .Field("btnDoing", &TaskCtrlBarUIQ::btnDoing)
            .Field("btnGet", &TaskCtrlBarUIQ::btnGet)
            .Field("txtDes", &TaskCtrlBarUIQ::txtDes)
            .Field("txtNum", &TaskCtrlBarUIQ::txtNum)
            .Field("txtGetCoinNum", &TaskCtrlBarUIQ::txtGetCoinNum)
            .Field("slider", &TaskCtrlBarUIQ::slider)
            .Method("CheckTaskIsFinish", &TaskCtrlBarUIQ::CheckTaskIsFinish);
    }

    engine::Ref<engine::GameObject> doingObj, getObj, allDoneObj;
    engine::Ref<engine::ui::Button> btnDoing, btnGet;
    engine::Ref<engine::ui::Text> txtDes, txtNum, txtGetCoinNum;
    engine::Ref<engine::ui::Slider> slider;
    const RowPakSpace::TaskConfigData* dataNow = nullptr;
    float lastSliderValue = -1;
    bool canGet = false;

    // Looks: 1 in progress, 2 claimable, 3 all done.
    void SwicthObj(int index3);
    void GetFirstData();
    void Btn_Get_Click();
    void Btn_Doing_Click() { DoTaskJump(false); }
    void DoTaskJump(bool halpanelShowing);
    // Opens a panel by number: 1 talents, 2 workshop, 3 part market.
    static void ShowPanel(int id3);
    void CheckTaskIsFinish();

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    bool bound_ = false;
};
