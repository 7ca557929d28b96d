/*
 * Fills two progress bars and grants a step when one gets full: a master level from exp, or a shop
 * star from summed equipment levels. An update event makes the component read the current state,
 * set its shown values and start a tween towards the new ratio. Below the top step, a ratio of 1
 * or more sets isFull, which holds off further updates until the tween's completion grants the
 * step, clears the flag and refreshes again, so a large surplus is paid out one step at a time.
 */
#include "panels/economy/ExpLvCtrl.h"

#include <algorithm>
#include <string>

#include "core/EventManager.h"
#include "data/config/ConfigManager.h"
#include "data/config/Rows.h"
#include "data/config/Table.h"
#include "data/state/DataManager.h"

using Veltrix::ConfigManager;
using Veltrix::EventManager;
using Veltrix::EventType;
using Veltrix::Data::DataManager;

namespace {
constexpr float kTweenTime = 0.3f;

// The slider moved to `value` over the tween time; `done` when it gets there.
engine::Tween TweenSlider(engine::Component* owner, engine::ui::Slider* slider, float value, std::function<void()> done) {
    engine::Ref<engine::ui::Slider> target(slider);
    engine::Tween t = engine::TweenFloat([target] { return target ? target->value() : 0.0f; },
                                         [target](float v) {
                                             if (target) target->SetValue(v);
                                         },
                                         value, kTweenTime, slider, slider->LifeToken());
    // `done` captures the component, so the tween must end with it; the slider's own end is
    // covered by the Ref tested in both lambdas.
    t.SetLife(owner->LifeToken());
    t.OnComplete(std::move(done));
    return t;
}
}  // namespace

// ---- the master's level ----

void ExpLvCtrl::Start() {
    EventManager::Instance().AddListener<EventType::UpdateExpSlider>(this, &ExpLvCtrl::UpdateExpSlider);
    listening_ = true;
    list3.clear();
    for (const auto& row : ConfigManager::Instance().Config()->MasterConfigData) list3.push_back(&row);
    if (!list3.empty()) ConfigManager::masterMaxLvExpNeed = list3.back()->expNeed;
    UpdateExpSlider();
}

void ExpLvCtrl::OnDestroy() {
    // Destroyed before Start means there is nothing to remove.
    if (listening_) EventManager::Instance().RemoveListener<EventType::UpdateExpSlider>(this, &ExpLvCtrl::UpdateExpSlider);
}

void ExpLvCtrl::UpdateExpSlider() {
    // A level-up is on its way: its own refresh follows it.
    if (isFull || list3.empty()) return;
    DataManager* dm = DataManager::Instance();
    if (!dm) return;
    const int lv = dm->GetMasterLv();
    if (engine::ui::Text* t = txtLV.Get()) t->SetText("LV." + std::to_string(lv));
    int exp = dm->GetAllCurrentExp();
    // A level beyond the table reads the last row: with 10 rows, level 12 uses position 9.
    const int need = list3[static_cast<size_t>(std::clamp(lv, 0, static_cast<int>(list3.size()) - 1))]->expNeed;
    if (lv >= kMaxLv && exp > need) exp = need;
    if (engine::ui::Text* t = txtExp.Get()) t->SetText(std::to_string(exp) + "/" + std::to_string(need));
    const float ratio = need > 0 ? static_cast<float>(exp) / static_cast<float>(need) : 0.0f;
    // Below the top level, 150 exp against a need of 100 gives 1.5 and starts a grant; a need of 0
    // gives ratio 0 and never does.
    if (ratio >= 1 && lv < kMaxLv) isFull = true;
    engine::ui::Slider* slider = slider3.Get();
    if (!slider) {
        isFull = false;  // a layout without its bar grants nothing, and is never stuck
        return;
    }
    tween_.Kill();
    tween_ = TweenSlider(this, slider, ratio, [this, need] {
        if (!isFull) return;
        DataManager* game = DataManager::Instance();
        game->Currency().MinusExp(need);
        game->AddMasterLv(1);
        game->Currency().AddTianFuNum(1);
        EventManager::Instance().Broadcast<EventType::AI_ChangZhang_Lv_Change>();
        // Cleared before the refresh, which would return at its first test otherwise.
        isFull = false;
        UpdateExpSlider();
    });
}

// ---- the shop stars ----

void StarCtrlUIQ::Start() {
    EventManager::Instance().AddListener<EventType::UpdateStarSlider>(this, &StarCtrlUIQ::UpdateStarSlider);
    listening_ = true;
    UpdateStarSlider();
}

void StarCtrlUIQ::OnDestroy() {
    if (listening_)
        EventManager::Instance().RemoveListener<EventType::UpdateStarSlider>(this, &StarCtrlUIQ::UpdateStarSlider);
}

void StarCtrlUIQ::ShowStar(int index) {
    if (index < 0 || index >= static_cast<int>(starList.size())) return;
    if (engine::GameObject* star = starList[static_cast<size_t>(index)].Get()) star->SetActive(true);
}

void StarCtrlUIQ::UpdateStarSlider() {
    DataManager* dm = DataManager::Instance();
    if (!dm) return;
    const int stars = dm->GetStarNum();
    num33 = stars;
    engine::ui::Slider* slider = slider3.Get();
    // Must come before the lookup of starLvList[stars] below, which has no entry past the last
    // star.
    if (stars >= kStars || stars >= static_cast<int>(starLvList.size())) {
        for (int i = 0; i < stars; ++i) ShowStar(i);
        tween_.Kill();
        if (slider) slider->SetValue(1);
        return;
    }
    if (isFull) return;
    // With the default 2920 a star, 2 stars and 7300 levels leave 7300 - 5840 = 1460, half a bar.
    int rest = dm->GetAllCurrentLevel();
    for (int i = 0; i < stars; ++i) {
        ShowStar(i);
        rest -= starLvList[static_cast<size_t>(i)];
    }
    const int need = starLvList[static_cast<size_t>(stars)];
    const float value = need > 0 ? static_cast<float>(std::max(rest, 0)) / static_cast<float>(need) : 0.0f;
    if (value >= 1) isFull = true;
    if (!slider) {
        isFull = false;
        return;
    }
    tween_.Kill();
    tween_ = TweenSlider(this, slider, value, [this] {
        if (!isFull) return;
        // Unlike exp, no levels are spent: the next refresh counts one star more and so subtracts
        // its share.
        DataManager::Instance()->AddStarNum(1);
        isFull = false;
        UpdateStarSlider();
    });
}
