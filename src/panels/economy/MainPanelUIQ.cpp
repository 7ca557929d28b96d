/*
 * Runs the main screen: buttons open the feature panels, a ticker lists money movements, and
 * countdowns, dots and warnings follow the game state. Bus events and the map's saved entries both
 * reach the ticker through AddHistory, which sets a line's entry before calling its Init. Opening
 * and folding the ticker share one tween and an idle timer, which Update advances and scrolling
 * resets. The other indicators are read from DataManager, some per frame, some about once a
 * second, some on events. A separate component holds back the dock and two buttons by polling
 * flags in the map record.
 */
#include "panels/economy/MainPanelUIQ.h"

#include <algorithm>
#include <functional>
#include <string>

#include "core/EventManager.h"
#include "core/Game.h"
#include "core/Extension.h"
#include "core/ResourceManager.h"
#include "core/VoNumber.h"
#include "data/config/ConfigManager.h"
#include "data/state/DataManager.h"
#include "data/state/StateEvents.h"
#include "data/state/SystemData.h"
#include "engine/input/Input.h"
#include "engine/loop/Clock.h"
#include "engine/loop/Delay.h"
#include "engine/object/World.h"
#include "engine/ui/Layout.h"
#include "panels/economy/EconomyViews.h"
#include "ui/LayerBase.h"
#include "ui/UIManager.h"

using Veltrix::EventManager;
using Veltrix::EventType;
using Veltrix::HistoryItemData;
using Veltrix::HistoryType;
using Veltrix::Data::DataManager;
using Veltrix::UI::UIManager;

// ---- one ticker line ----

void HistoryItemUI::Init() {
    // Sign, label, picture and colour are all chosen before a widget is touched, so the early
    // return cannot leave a line half filled.
    const char* sign = nullptr;
    int label = 0;
    const std::string* picture = nullptr;
    engine::Color background;
    switch (historyItemData.historyType) {
        case HistoryType::SellCar: sign = "+", label = 240018, picture = &moneyImagePath, background = green; break;
        case HistoryType::Shouche: sign = "- ", label = 240019, picture = &moneyImagePath, background = red; break;
        case HistoryType::StaffSalary:
            sign = "- ", label = 240020, picture = &staffSalaryImagePath, background = red;
            break;
        default: return;
    }
    // A sprite that fails to load leaves the present picture in place.
    if (engine::ui::Image* i = icon.Get())
        if (auto sprite = Veltrix::ResourceManager::Instance().LoadSprite(*picture)) i->sprite = std::move(sprite);
    if (auto* image = gameObject()->GetComponent<engine::ui::Image>()) image->SetColor(background);
    if (engine::ui::Text* t = typeText.Get()) t->SetText(Extension::GetLanguage(label));
    if (engine::ui::Text* t = moneyText.Get())
        t->SetText(sign + StringExtension::GetCoinDanWei(std::to_string(historyItemData.money)));
}

// ---- the guide's hold on the buttons ----

void MainPanelBtnCtrl::Start() {
    // Both flags are overwritten from the guide's state here. Update then reads them through the
    // same stored pointer, which is not fetched again, so the record must outlive this component's
    // polling.
    DataManager* dm = DataManager::Instance();
    info = dm ? dm->GetMapData() : nullptr;
    if (!info) return;
    const bool merged = dm->Guide.DoesMergeGuidePassed();
    info->canShowMarketBtn = merged;
    info->canShowMergeBtn = merged;
}

// Polls because the flags and the guide's stage can change after Start. Without a map record
// nothing is touched, and the objects keep the state they had.
void MainPanelBtnCtrl::Update() {
    DataManager* dm = DataManager::Instance();
    if (!info || !dm) return;
    if (engine::GameObject* o = marketBtn.Get()) o->SetActive(info->canShowMarketBtn);
    if (engine::GameObject* o = mergerBtn.Get()) o->SetActive(info->canShowMergeBtn);
    const bool firstStage = dm->Guide.DoesFirstGuideStagePassed();
    if (engine::GameObject* o = bottomObj.Get()) o->SetActive(firstStage);
    // All three objects were switched on just above in this same pass, so polling can stop without
    // leaving one hidden.
    if (firstStage && info->canShowMarketBtn && info->canShowMergeBtn) SetEnabled(false);
}

// ---- the main screen ----

void MainPanelUIQ::OnAwake(const std::any&) {
    BindButtons();
    EventManager& bus = EventManager::Instance();
    bus.AddListener<EventType::ShowCarCountMaxTip>(this, &MainPanelUIQ::ShowCarCountMaxTip);
    bus.AddListener<EventType::AddHistory>(this, &MainPanelUIQ::AddHistory);
    bus.AddListener<EventType::RefreshCarGarage>(this, &MainPanelUIQ::ShowCarWarning);
    bus.AddListener<EventType::ShowAllUI>(this, &MainPanelUIQ::ShowAllUi);
    // Lets RemoveListeners tell whether there is anything to take off the bus.
    listening_ = true;
    // Scrolling restarts the idle count, so the ticker does not fold while it is being read.
    if (engine::ui::ScrollRect* s = scrollView.Get())
        s->onValueChanged.AddListener(std::function<void(engine::Vector2)>([this](engine::Vector2) { hideHistoryTime = 0; }));
    DataManager* dm = DataManager::Instance();
    if (!dm) return;
    if (Veltrix::MapData* map = dm->GetMapData()) {
        // The loop walks a copy, so it stays valid even if the map's own list changes meanwhile.
        // Calling AddHistory directly, rather than raising the event, keeps other listeners from
        // hearing old entries again.
        const std::vector<HistoryItemData> saved = map->historyItemDatas;
        for (const HistoryItemData& entry : saved) AddHistory(entry);
    }
    dm->StartFreeBoxCD();
}

void MainPanelUIQ::OnShow(const std::any&) { ShowCarWarning(); }

void MainPanelUIQ::RemoveListeners() {
    // A second call, or one before OnAwake, does nothing. The list below must mirror the listeners
    // added in OnAwake.
    if (!listening_) return;
    listening_ = false;
    EventManager& bus = EventManager::Instance();
    bus.RemoveListener<EventType::ShowCarCountMaxTip>(this, &MainPanelUIQ::ShowCarCountMaxTip);
    bus.RemoveListener<EventType::AddHistory>(this, &MainPanelUIQ::AddHistory);
    bus.RemoveListener<EventType::RefreshCarGarage>(this, &MainPanelUIQ::ShowCarWarning);
    bus.RemoveListener<EventType::ShowAllUI>(this, &MainPanelUIQ::ShowAllUi);
}

void MainPanelUIQ::BindButtons() {
    auto bind = [](const engine::Ref<engine::ui::Button>& button, std::function<void()> open) {
        // A button that is not wired up is skipped, and the others still get their actions.
        if (engine::ui::Button* b = button.Get()) b->onClick.AddListener(std::move(open));
    };
    // The feature panels live in a higher layer: opened by their declared names.
    bind(btnSetting, [] { UIManager::ShowById("SettingPanelUIQ"); });
    bind(btnMarket, [] { UIManager::ShowById("PartMarketPanelUIq"); });
    bind(btnMerge, [] { UIManager::Show<CarMergePanelUIQ>(); });
    bind(btnCard, [] { UIManager::ShowById("TuJianPanelUIQ"); });
    bind(doubleTimeButton, [] { UIManager::Show<DoubleProfitUI, PopupPanelLayer>(); });
    bind(btnReward, [] { UIManager::ShowById("RewardUI", "PopupPanelLayer"); });
    bind(btnStatistics, [] { UIManager::Show<StatisticsUI, PopupPanelLayer>(); });
    bind(btnCar, [] { UIManager::Show<GarageUI, PopupPanelLayer>(); });
}

// The method is found by its text name, so this string must match the one registered in Describe.
// The first check comes after one second, then one follows each second.
void MainPanelUIQ::Start() { engine::InvokeRepeating(this, "CheckTuJianRedPoint", 1.0f, 1.0f); }

void MainPanelUIQ::Update() {
    DataManager* dm = DataManager::Instance();
    const float dt = engine::Time::deltaTime();
    CheckRewardDot();
    // The count restarts after each fold, so an idle ticker is folded again about every two
    // seconds, which also brings it back to its bottom.
    hideHistoryTime += dt;
    if (hideHistoryTime >= kCollapseAfter) {
        hideHistoryTime = 0;
        HideHistory();
    }
    if (dm) {
        const auto& open = dm->uiviewNameList;
        // Holds only when exactly two views are listed and this screen is one of them; the flag is
        // then cleared on every frame that this lasts.
        if (open.size() == 2 && std::find(open.begin(), open.end(), "MainPanelUIQ") != open.end() && dm->systemData)
            dm->systemData->peiJianMarketTimeShowTip = false;
    }
    ShowDoubleTime();
    // Sets the count far past the two-second limit. The limit was already tested above, so the
    // fold comes in the next Update unless something resets the count first.
    if (engine::World* w = world())
        if (engine::Input::Of(*w).GetKeyDown(engine::Key::H)) hideHistoryTime = 100;
    if (engine::GameObject* dot = marketRedDotObj.Get()) dot->SetActive(dm && dm->canShowMarketRedDot);
}

void MainPanelUIQ::CheckRewardDot() {
    // Gathers frame time so that the rewards are scanned about once a second rather than each
    // frame.
    rewardWarningTime += engine::Time::deltaTime();
    if (rewardWarningTime < 1) return;
    rewardWarningTime = 0;
    DataManager* dm = DataManager::Instance();
    bool ready = false;
    // One unclaimed reward whose wait has run out is enough: time 0 with isGet false lights the
    // dot, while time 0 with isGet true does not. Missing data leaves it dark.
    if (dm && dm->systemData)
        for (const auto& item : dm->systemData->onlineItemDatas)
            if (!item.isGet && item.time <= 0) ready = true;
    if (engine::GameObject* dot = rewardWarningImage.Get()) dot->SetActive(ready);
}

void MainPanelUIQ::ShowDoubleTime() {
    engine::GameObject* obj = doubleTimeObj.Get();
    if (!obj) return;
    DataManager* dm = DataManager::Instance();
    // Missing data counts as no time left, which hides the countdown.
    const int left = dm && dm->systemData ? dm->systemData->allDoubleTimeSec : 0;
    if (left <= 0) {
        obj->SetActive(false);
        return;
    }
    obj->SetActive(true);
    if (engine::ui::Text* t = doubleTimeText.Get()) t->SetText(VoNumber::GetTimeFormatDayHanZi(left));
}

// ---- the ticker ----

void MainPanelUIQ::AddHistory(HistoryItemData data) {
    engine::World* w = world();
    engine::GameObject* prefab = historyItemPrefab.Get();
    engine::RectTransform* parent = historyItemParent.Get();
    if (!w || !prefab || !parent) return;
    // A full ticker hands its oldest line on as the newest, so that it makes no
    // objects; a line of a type that fills nothing is made afresh (empty).
    const bool known = data.historyType == HistoryType::SellCar || data.historyType == HistoryType::Shouche ||
                       data.historyType == HistoryType::StaffSalary;
    // With 20 lines held, a new entry drops the front one and reuses its object, so the count
    // returns to 20. If that object is already gone, only its reference is dropped and a new line
    // is made below.
    engine::GameObject* line = nullptr;
    while (historyItemUIs.size() >= kMaxLines) {
        engine::GameObject* oldest = historyItemUIs.front().Get();
        historyItemUIs.erase(historyItemUIs.begin());
        if (!oldest) continue;
        if (known && !line) {
            line = oldest;
        } else {
            // Off the layout at once; gone at the frame's end.
            oldest->SetActive(false);
            w->Destroy(oldest);
        }
    }
    if (!line) line = w->Instantiate(prefab, parent->gameObject(), false);
    // A reused line still sits first among its siblings; moving it last keeps the screen in the
    // same order as historyItemUIs, oldest first.
    line->transform()->SetAsLastSibling();
    if (auto* item = line->GetComponent<HistoryItemUI>()) {
        item->historyItemData = data;
        item->Init();
    }
    historyItemUIs.emplace_back(line);
    engine::ui::ScrollRect* scroll = scrollView.Get();
    engine::RectTransform* content = scroll ? scroll->content.Get() : parent;
    // The fifth line turns the pivot to the bottom edge, so the content grows upward from there,
    // and jumps the view to the newest line. From the sixth on the scroll position is left alone.
    // Below five, the layout is rebuilt at once so that a folded ticker is positioned against its
    // new height.
    if (historyItemUIs.size() == 5) {
        if (content) content->SetPivot({0, 0});
        if (scroll) scroll->SetVerticalNormalizedPosition(0);
    } else if (historyItemUIs.size() > 5) {
        if (content) content->SetPivot({0, 0});
    } else {
        engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(parent);
        if (historyIsHide && scroll) scroll->SetVerticalNormalizedPosition(0);
    }
}

// Scrolling is switched off while folded, so the list stays on its newest line until ShowHistory
// allows it again.
void MainPanelUIQ::HideHistory() {
    TweenInset(kHiddenInset);
    engine::ui::ScrollRect* scroll = scrollView.Get();
    if (scroll) scroll->SetVerticalNormalizedPosition(0);
    historyIsHide = true;
    if (scroll) scroll->vertical = false;
}

void MainPanelUIQ::ShowHistory() {
    // Without this reset, an idle count close to its limit would fold the ticker right after it
    // opened.
    hideHistoryTime = 0;
    TweenInset(kShownInset);
    historyIsHide = false;
    if (engine::ui::ScrollRect* scroll = scrollView.Get()) scroll->vertical = true;
}

void MainPanelUIQ::TweenInset(float inset) {
    engine::ui::ScrollRect* scroll = scrollView.Get();
    engine::RectTransform* viewport = scroll ? scroll->viewport.Get() : nullptr;
    if (!viewport) return;
    // Stops a tween still under way, so that two never pull the inset in opposite directions. The
    // new one starts from the present inset: opening when a fold has reached 100 runs from 100 to
    // 0.
    insetTween_.Kill();
    engine::Ref<engine::RectTransform> v(viewport);
    engine::Ref<engine::ui::ScrollRect> list(scroll);
    // Folding, the list keeps to its bottom as the view shrinks: a short list,
    // which the open view held whole, would else show its oldest line.
    const bool keepBottom = inset == kHiddenInset;
    insetTween_ = engine::MakeValueTween<float>(
                      [v] { return v.Get() ? v.Get()->offsetMin().y : 0.0f; },
                      [v, list, keepBottom](float y) {
                          // Only the bottom inset moves; the left one is written back unchanged.
                          // Both references are checked at each step because the objects may go
                          // before the tween ends.
                          if (engine::RectTransform* t = v.Get()) t->SetOffsetMin({t->offsetMin().x, y});
                          if (engine::ui::ScrollRect* s = list.Get(); s && keepBottom) s->SetVerticalNormalizedPosition(0);
                      },
                      inset, kInsetTweenTime, viewport, viewport->LifeToken())
                      .SetIgnoreTimeScale();
}

// ---- warnings and dots ----

void MainPanelUIQ::ShowCarWarning() {
    DataManager* dm = DataManager::Instance();
    const Veltrix::MapData* map = dm ? dm->GetMapData() : nullptr;
    // Lit as soon as the garage is full, not only beyond it: 10 saved cars with a maxCount of 10
    // show the warning. Without a map it is hidden.
    if (engine::GameObject* warning = carWarningImage.Get())
        warning->SetActive(map && static_cast<int>(map->mCarSaveList.size()) >= map->garage.maxCount);
}

void MainPanelUIQ::ShowCarCountMaxTip() {
    DataManager* dm = DataManager::Instance();
    if (!dm) return;
    // The tip gives way to the market's tip panel by calling this method again after a delay, as
    // often as needed until that panel is gone.
    if (dm->isMarketTipPanelShowing) {
        engine::Delay(this, 2, [this] { ShowCarCountMaxTip(); });
        return;
    }
    if (engine::GameObject* tip = carCountMaxTip.Get()) tip->SetActive(true);
    dm->isShowCarCountMax = true;
    // The tip and its shared flag go on together and are cleared together. DataManager is fetched
    // again because it may no longer exist when the delay ends.
    engine::Delay(this, 1, [this] {
        if (engine::GameObject* tip = carCountMaxTip.Get()) tip->SetActive(false);
        if (DataManager* d = DataManager::Instance()) d->isShowCarCountMax = false;
    });
}

void MainPanelUIQ::ShowAllUi(bool show) {
    // Hiding does not take the view off the bus, so a later event carrying true can bring it back.
    if (engine::GameObject* go = Go()) go->SetActive(show);
}

void MainPanelUIQ::CheckTuJianRedPoint() {
    if (engine::GameObject* dot = TuJianRedPoint.Get()) dot->SetActive(IsHaveUplv());
}

bool MainPanelUIQ::IsHaveUplv() {
    DataManager* dm = DataManager::Instance();
    // Without a game state or its tables (a view shown alone) no model can qualify.
    const auto* config = dm ? secondgear::Game::Bound().Find<Veltrix::ConfigManager>() : nullptr;
    if (!config || !config->Config()) return false;
    for (const auto& car : config->GetCarConfigDataAll()) {
        const int level = dm->GetCurCarLevel(car.ID);
        // The level picks the requirement: a model at level 2 reads entry 2 of both lists. Higher
        // levels are held at entry 3, and a negative one becomes a huge index that the next test
        // skips, as it does models with shorter lists.
        const size_t i = static_cast<size_t>(std::min(level, 3));
        if (i >= car.UnLockItemID.size() || i >= car.UnLockItemLevel.size()) continue;
        // An ID from 1000 to 9999 is checked against a car model's level, and any other against a
        // repair item's. With ID 1005 and need 3, model 1005 must be at level 3 or above. Both
        // branches refuse a model already above level 3, since its entry was only reached through
        // the cap.
        const int id = car.UnLockItemID[i], need = car.UnLockItemLevel[i];
        if (id >= 1000 && id <= 9999) {
            // Another car model.
            if (level > 3) continue;
            if (dm->GetCurCarLevel(id) >= need) return true;
        } else if (dm->GetRepairItemLevel(id) >= need && level <= 3) {
            return true;
        }
    }
    return false;
}
