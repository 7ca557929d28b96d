/*
 * Runs the part market screen and its box pop-up. The panel builds the entries, and its OnUpdate
 * is their clock: each reads its time left from the timer registry and writes it back to
 * DataManager, from where an entry built later resumes. A purchase reaches the paid entry as a
 * broadcast, while the free entry has no listeners on the bus and is started from its action's
 * callable. The pop-up turns to the draw page once the box and switches are in DataManager, and
 * shows its done button after a delay.
 */
#include "panels/features/PartMarket.h"

#include <string>

#include "core/DorvTool.h"
#include "core/EventManager.h"
#include "core/VoNumber.h"
#include "core/VoResource.h"
#include "data/config/ConfigManager.h"
#include "data/save/EventManagerQ.h"
#include "data/save/TimeCDTool.h"
#include "data/state/DataManager.h"
#include "engine/loop/Delay.h"
#include "engine/object/World.h"
#include "engine/util/BigInt.h"
#include "engine/util/Log.h"
#include "panels/economy/EconomyViews.h"
#include "panels/features/MarketActions.h"
#include "panels/features/PartMarketDraw.h"
#include "ui/LayerBase.h"
#include "ui/UIManager.h"
#include "ui/ViewFill.h"

using RowPakSpace::CardBoxConfigData;
using Veltrix::EventManager;
using Veltrix::EventType;
using Veltrix::UI::UIManager;
using Veltrix::Data::DataManager;

using namespace Veltrix::UI::Fill;

namespace {

constexpr int kOpenSound = 101, kCloseSound = 102;
constexpr float kEntryGap = 24;
constexpr float kDoneButtonDelay = 2, kClearCardsDelay = 0.1f;

// The seconds left of a countdown of the registry, truncated; none when it is not there.
std::optional<int> SecondsLeft(int timerId) {
    TimeCDTool* timers = TimeCDTool::Instance();
    const std::optional<float> left = timers ? timers->TimeOf(timerId) : std::nullopt;
    if (!left) return std::nullopt;
    // 0.8 seconds left reads as 0, so a countdown counts as over within its last second.
    return static_cast<int>(*left);
}

void DeleteTimer(int& timerId) {
    if (timerId != -999)
        if (TimeCDTool* timers = TimeCDTool::Instance()) timers->DeleteTimerByID(timerId);
    timerId = -999;
}

// A new countdown for an entry, the entry's old one deleted first (else it
// would run on under its old id for nothing).
void StartEntryTimer(int& timerId, int seconds) {
    DeleteTimer(timerId);
    // The counter is shared, so each new countdown gets an id of its own.
    timerId = Veltrix::ConfigManager::startTimerID++;
    // The entry notices the end itself: CDAD2 and CDADFree find it by reading the time left.
    TimeCDTool::Instance()->CreateTimer(timerId, false, seconds, nullptr, 0);
}

}  // namespace

void RegisterPartMarket() {
    engine::RegisterComponent<PartMarketitemUIQ>();
    engine::RegisterComponent<PartMarketFreeitemUIQ>();
    engine::RegisterComponent<PartNumCtrlShow>();
    engine::RegisterComponent<PartMarketSkillChouKaBox>();
    engine::RegisterComponent<PartMarketSkillChouKaItem>();
    engine::RegisterComponent<PartMarketSkillItem>();
    // The pop-up's box opening, also registered by the scene's effects.
    engine::RegisterComponent<ChestOpenEffect>();
}

// ---- PartMarketitemUIQ ----

void PartMarketitemUIQ::Init(const CardBoxConfigData& row) {
    // Set first, as StartPartCardBoxCDTime returns while dataC is null. The row's address is kept,
    // so the row must outlive the entry.
    dataC = &row;
    if (engine::ui::Button* b = btn.Get()) b->onClick.AddListener(this, &PartMarketitemUIQ::Btn_Click);
    SetPicture(imgIcon, "partBoxPic/close/" + row.boxPic);
    const int t = DataManager::Instance()->GetCardBoxCDLastTime(row.ID);
    if (t <= 0) {
        ShowBuyObj(true);
    } else {
        ShowBuyObj(false);
        // A cooldown stored earlier goes on where it stood: 90 seconds left start a new 90 second
        // timer.
        StartPartCardBoxCDTime(row.ID, t);
    }
    EventManager& bus = EventManager::Instance();
    bus.AddListener<EventType::StartPartCardBoxCDTime>(this, &PartMarketitemUIQ::StartPartCardBoxCDTime);
    bus.AddListener<EventType::RefreshPartCardBox>(this, &PartMarketitemUIQ::RefreshPartCardBox);
}

void PartMarketitemUIQ::OnDestroy() {
    // The template itself was never bound.
    if (!dataC) return;
    // The bus and the button were given `this`, so what Init added is removed here; a broadcast
    // would otherwise still call the destroyed entry.
    EventManager& bus = EventManager::Instance();
    bus.RemoveListener<EventType::StartPartCardBoxCDTime>(this, &PartMarketitemUIQ::StartPartCardBoxCDTime);
    bus.RemoveListener<EventType::RefreshPartCardBox>(this, &PartMarketitemUIQ::RefreshPartCardBox);
    if (engine::ui::Button* b = btn.Get()) b->onClick.RemoveListener(this, &PartMarketitemUIQ::Btn_Click);
}

void PartMarketitemUIQ::ShowBuyObj(bool canBuy) {
    Activate(buyObj, canBuy);
    Activate(cdObj, !canBuy);
}

void PartMarketitemUIQ::StartPartCardBoxCDTime(int boxID, int time3) {
    // The broadcast reaches every paid entry; the ID picks the one whose box was bought.
    if (!dataC || boxID != dataC->ID) return;
    DataManager::Instance()->SetCardBoxCDLastTime(dataC->ID, time3);
    StartEntryTimer(timerID1, time3);
    ShowBuyObj(false);
}

void PartMarketitemUIQ::CDAD2() {
    if (!dataC) return;
    const std::optional<int> s = SecondsLeft(timerID1);
    if (!s) return;
    SetText(txtTimer, VoNumber::GetTimeFormat2(*s));
    // Stored at each update, so the pop-up, the purchase check and a rebuilt entry read the
    // current time left.
    DataManager::Instance()->SetCardBoxCDLastTime(dataC->ID, *s);
    if (*s <= 0) RefreshPartCardBox();
}

void PartMarketitemUIQ::RefreshPartCardBox() {
    SetInteractable(btn, true);
    ShowBuyObj(true);
    if (dataC) DataManager::Instance()->SetCardBoxCDLastTime(dataC->ID, 0);
    // Runs at the countdown's end and also when the market's refresh frees the box early; a timer
    // left running would have CDAD2 write its time over the 0.
    DeleteTimer(timerID1);
}

void PartMarketitemUIQ::Btn_Click() {
    // A cooling box opens its pop-up too; there the purchase is refused.
    if (dataC) UIManager::Show<PartMarketBuyPanelUIQ, PopupPanelLayerSetting>(std::any(dataC), nullptr);
}

// ---- PartMarketFreeitemUIQ ----

void PartMarketFreeitemUIQ::Init(const CardBoxConfigData& row) {
    dataC = &row;
    if (engine::ui::Button* b = btn.Get()) b->onClick.AddListener(this, &PartMarketFreeitemUIQ::Btn_Click);
    DataManager* dm = DataManager::Instance();
    SetPicture(imgIcon, "partBoxPic/close/" + row.boxPic);
    // Asked before the cooldown: with no opening left today the entry shows state 3, clears the
    // stored cooldown and starts no timer.
    const bool over = dm->IsPartMarketFreeBoxUsedNumOver();
    SetInteractable(btn, !over);
    if (over) {
        ShowBuyObj(3);
        dm->SetCardBoxCDLastTime(row.ID, 0);
        return;
    }
    const int t = dm->GetCardBoxCDLastTime(row.ID);
    if (t <= 0) {
        ShowBuyObj(1);
    } else {
        ShowBuyObj(2);
        StartPartCardBoxCDTime(row.ID, t);
    }
}

void PartMarketFreeitemUIQ::OnDestroy() {
    if (!dataC) return;
    if (engine::ui::Button* b = btn.Get()) b->onClick.RemoveListener(this, &PartMarketFreeitemUIQ::Btn_Click);
}

// State 1 shows Buy, 2 the countdown, 3 that no opening is left today; one object is on at a time.
void PartMarketFreeitemUIQ::ShowBuyObj(int typeObj) {
    Activate(buyObj, typeObj == 1);
    Activate(cdObj, typeObj == 2);
    Activate(overObj, typeObj == 3);
}

void PartMarketFreeitemUIQ::StartPartCardBoxCDTime(int boxID, int time3) {
    if (!dataC || boxID != dataC->ID) return;
    DataManager* dm = DataManager::Instance();
    // An opening has already been counted when it comes here, so the day's last one ends without a
    // countdown.
    if (dm->IsPartMarketFreeBoxUsedNumOver()) {
        dm->canShowMarketRedDot = false;
        ShowBuyObj(3);
        return;
    }
    dm->SetCardBoxCDLastTime(dataC->ID, time3);
    StartEntryTimer(timerID1, time3);
    dm->StartFreeBoxCD();
    ShowBuyObj(2);
}

void PartMarketFreeitemUIQ::CDADFree() {
    if (!dataC) return;
    const std::optional<int> s = SecondsLeft(timerID1);
    if (!s) return;
    SetText(txtTimer, VoNumber::GetTimeFormat2(*s));
    DataManager::Instance()->SetCardBoxCDLastTime(dataC->ID, *s);
    if (*s <= 0) RefreshPartCardBox();
}

void PartMarketFreeitemUIQ::RefreshPartCardBox() {
    SetInteractable(btn, true);
    ShowBuyObj(1);
    if (dataC) DataManager::Instance()->SetCardBoxCDLastTime(dataC->ID, 0);
    DeleteTimer(timerID1);
}

void PartMarketFreeitemUIQ::Btn_Click() {
    if (!dataC) return;
    const CardBoxConfigData* row = dataC;
    // The callable holds a Ref and looks it up again, as the entry may be gone when it runs.
    engine::Ref<PartMarketFreeitemUIQ> self(this);
    Veltrix::Actions::Run(OpenFreePartBox(*row, [self, row] {
        PartMarketFreeitemUIQ* entry = self.Get();
        if (!entry) return;
        SetInteractable(entry->btn, false);
        entry->StartPartCardBoxCDTime(row->ID, CardBoxCooldown(*row));
        // Show comes first: OnShow sets the pop-up's row and page 1, and ClickFreeItemCall needs
        // that row and then turns to the draw page.
        UIManager::Show<PartMarketBuyPanelUIQ, PopupPanelLayerSetting>(std::any(row), nullptr);
        if (PartMarketBuyPanelUIQ* pop = PartMarketBuyPanelUIQ::Instance) pop->ClickFreeItemCall();
    }));
}

// ---- PartMarketPanelUIq ----

void PartMarketPanelUIq::OnAwake(const std::any&) {
    if (engine::ui::Button* b = btnBack.Get()) b->onClick.AddListener(this, &PartMarketPanelUIq::Btn_Back_Click);
    if (engine::ui::Button* b = btnTimer.Get()) b->onClick.AddListener(this, &PartMarketPanelUIq::Btn_TimerOk_CLick);
    content = transform();
    // The entries come from the tables and the record: none before a game is loaded.
    if (!DataManager::Instance()->GetMapData()) return;
    const Veltrix::ConfigManager& config = Veltrix::ConfigManager::Instance();
    engine::World* world = gameObject()->world();
    for (const CardBoxConfigData& row : config.GetCardBoxList()) {
        if (row.BoxType == "免费" || !itemObj) continue;
        // The name takes the raised number and the place one less, so after the loop nameIndex is
        // the next free place, where CreateFreeItem puts the free box.
        ++nameIndex;
        PartMarketitemUIQ* entry = world->Instantiate(itemObj.Get(), content->gameObject(), false);
        entry->gameObject()->SetName(entry->gameObject()->name() + std::to_string(nameIndex));
        Place(entry->gameObject(), nameIndex - 1);
        entry->Init(row);
        itemList.emplace_back(entry);
    }
    CreateFreeItem();
}

void PartMarketPanelUIq::CreateFreeItem() {
    const CardBoxConfigData* row = Veltrix::ConfigManager::Instance().GetCardBoxFree();
    if (!row || !itemObjFree) return;
    PartMarketFreeitemUIQ* entry = gameObject()->world()->Instantiate(itemObjFree.Get(), content->gameObject(), false);
    Place(entry->gameObject(), nameIndex);
    entry->Init(*row);
    freeItem = entry;
}

void PartMarketPanelUIq::Place(engine::GameObject* entry, int n) {
    engine::RectTransform* rt = entry->rectTransform();
    const engine::RectTransform* first = itemObj ? itemObj->gameObject()->rectTransform() : nullptr;
    if (!rt || !first) return;
    const engine::Vector2 origin = first->anchoredPosition(), size = first->sizeDelta();
    // Two columns, rows going down: with an origin of 0, 0 and a size of 200 by 100, place 3 is
    // column 1, row 1, at 224, -124.
    rt->SetAnchoredPosition({origin.x + static_cast<float>(n % 2) * (size.x + kEntryGap),
                             origin.y - static_cast<float>(n / 2) * (size.y + kEntryGap)});
}

void PartMarketPanelUIq::OnShow(const std::any&) {
    UIManager::Show<CoinUIInside, CoinPanelLayer>();
    DorvTool::PlaySound(kOpenSound);
    BroadCastTimerForItem();
}

void PartMarketPanelUIq::OnUpdate() {
    CDAD2();
    CheckADIsOk();
    for (const auto& entry : itemList)
        if (PartMarketitemUIQ* e = entry.Get()) e->CDAD2();
    if (PartMarketFreeitemUIQ* e = freeItem.Get()) e->CDADFree();
}

void PartMarketPanelUIq::CDAD2() {
    DataManager* dm = DataManager::Instance();
    // This timer's id lives in DataManager, not in the panel, so the market's countdown does not
    // depend on the panel being open.
    const std::optional<int> s = SecondsLeft(dm->peiJianMarketTimerID);
    if (!s) return;
    SetText(txtTimer, VoNumber::GetTimeFormat2(*s));
    if (dm->systemData) dm->systemData->peiJianMarketTime = *s;
    if (*s <= 0) CDDone();
}

// Sets the button on at each update without asking the reward manager; a press during a pending
// claim is refused by RefreshPartMarket.
void PartMarketPanelUIq::CheckADIsOk() {
    SetInteractable(btnTimer, true);
    if (engine::ui::Image* img = btnImage.Get()) img->material = nullptr;
}

void PartMarketPanelUIq::CDDone() { RestartPartMarketCountdown(); }

void PartMarketPanelUIq::BroadCastTimerForItem() { FreeRefreshedPartBoxes(); }

void PartMarketPanelUIq::Btn_TimerOk_CLick() {
    DorvTool::PlaySound(kCloseSound);
    // The panel passes itself as the callback, and refreshAsk links this press to the result that
    // WatchSuccess takes.
    Veltrix::Actions::Run(RefreshPartMarket(this, refreshAsk));
}

// The argument is not read: TakeMarketRefresh decides by the ask whether the result counts.
void PartMarketPanelUIq::WatchSuccess(int) { Veltrix::Actions::Run(TakeMarketRefresh(refreshAsk)); }

void PartMarketPanelUIq::Btn_Back_Click() {
    DorvTool::PlaySound(kCloseSound);
    UIManager::Hide<PartMarketPanelUIq, PopupPanelLayerSetting>();
}

void PartMarketPanelUIq::AnimateOut(Veltrix::UI::Action finish) {
    PlayChildAnimationsOut(std::move(finish));
    UIManager::Hide<CoinUIInside, CoinPanelLayer>();
}

// ---- PartMarketBuyPanelUIQ ----

void PartMarketBuyPanelUIQ::Awake() {
    ViewBase::Awake();
    // Lets the free entry reach the pop-up it has just shown.
    Instance = this;
}

void PartMarketBuyPanelUIQ::OnDestroy() {
    // A newer pop-up may have taken Instance already; it is then left in place.
    if (Instance == this) Instance = nullptr;
    ViewBase::OnDestroy();
}

void PartMarketBuyPanelUIQ::OnAwake(const std::any&) {
    if (engine::ui::Button* b = btnBack.Get()) b->onClick.AddListener(this, &PartMarketBuyPanelUIQ::Btn_Back_Click);
    if (engine::ui::Button* b = btnBuy.Get()) b->onClick.AddListener(this, &PartMarketBuyPanelUIQ::Btn_Buy_Click);
    if (engine::ui::Button* b = btnEnter.Get()) b->onClick.AddListener(this, &PartMarketBuyPanelUIQ::Btn_Enter_Click);
}

void PartMarketBuyPanelUIQ::OnShow(const std::any& data) {
    DataManager* dm = DataManager::Instance();
    // Blocks another free opening while the pop-up is up; AnimateOut lifts it.
    dm->canClickFree = false;
    // The cast matches a const row pointer exactly; with other data it yields null and the row
    // shown before stays.
    if (const auto* row = std::any_cast<const CardBoxConfigData*>(&data)) dataC = *row;
    if (!dataC) return;
    // BuyPartBox does not take this amount; it works out the price again when it charges.
    costCoin = dm->GetCoinByMinGet(static_cast<float>(dataC->CostCount));
    SetText(txtCost, VoNumber::serializeNumber(engine::BigInt::FromDouble(costCoin)));
    SetText(txtName, Veltrix::ConfigManager::Instance().GetCurLan(dataC->NameID).value_or(""));
    // Hidden until EndOfOpening, also when the pop-up is shown again after an earlier opening.
    if (engine::ui::Button* b = btnEnter.Get()) b->gameObject()->SetActive(false);
    SetPic();
    SwicthPanel(true);
    // A cooling box shows Buy grey: its purchase is refused.
    SetInteractable(btnBuy, dm->GetCardBoxCDLastTime(dataC->ID) <= 0);
    DorvTool::PlaySound(kOpenSound);
}

void PartMarketBuyPanelUIQ::SetPic() {
    if (!dataC) return;
    SetPicture(imgBoxClose, "partBoxPic/close/" + dataC->boxPic);
    SetPicture(imgBoxOpen, "partBoxPic/open/" + dataC->boxPic);
}

void PartMarketBuyPanelUIQ::SwicthPanel(bool showPanel1) {
    Activate(panel1, showPanel1);
    // The buy button sits on the pop-up itself (the guide points at it there); it belongs to page 1.
    if (engine::ui::Button* b = btnBuy.Get()) b->gameObject()->SetActive(showPanel1);
    Activate(panel2, !showPanel1);
}

void PartMarketBuyPanelUIQ::Btn_Buy_Click() {
    if (!dataC) return;
    engine::Ref<PartMarketBuyPanelUIQ> self(this);
    // The callable runs inside the purchase, after the box and the golden eye switch are set and
    // before the purchase is counted.
    const Veltrix::ActionOutcome out = Veltrix::Actions::Run(BuyPartBox(*dataC, [self] {
        if (PartMarketBuyPanelUIQ* pop = self.Get()) pop->SwicthPanel(false);
    }));
    if (!out) return;
    engine::Delay(this, kDoneButtonDelay, [self] {
        if (PartMarketBuyPanelUIQ* pop = self.Get()) pop->EndOfOpening();
    });
}

void PartMarketBuyPanelUIQ::ClickFreeItemCall() {
    DataManager* dm = DataManager::Instance();
    // A free opening does not pass through BuyPartBox, so the row and the switches are set here,
    // with all three skills off. This has to come before the page turns, as the draw reads them.
    dm->selBoxPart = dataC;
    dm->canuseGoldenFinger = false;
    dm->canusePlusOne = false;
    dm->canuseGoldenEye = false;
    dm->isFromFreeItem = true;
    SwicthPanel(false);
    engine::Ref<PartMarketBuyPanelUIQ> self(this);
    engine::Delay(this, kDoneButtonDelay, [self] {
        if (PartMarketBuyPanelUIQ* pop = self.Get()) pop->EndOfOpening();
    });
}

void PartMarketBuyPanelUIQ::EndOfOpening() {
    if (engine::ui::Button* b = btnEnter.Get()) b->gameObject()->SetActive(true);
    if (MarketGuiding()) EventManager::Instance().Broadcast<EventType::VoGuide_UIAnimationFinish>();
}

void PartMarketBuyPanelUIQ::Btn_Back_Click() {
    // Captures nothing of the pop-up, which is being hidden while the delay runs.
    engine::Delay(this, kClearCardsDelay, [] { EventManager::Instance().Broadcast<EventType::MarketParpenlClearCard>(); });
    DorvTool::PlaySound(kCloseSound);
    UIManager::Hide<PartMarketBuyPanelUIQ, PopupPanelLayerSetting>();
}

void PartMarketBuyPanelUIQ::AnimateOut(Veltrix::UI::Action finish) {
    PlayChildAnimationsOut([finish = std::move(finish)] {
        // Lifted when the closing animation is over, not at the press, so no free box opens while
        // the pop-up is still closing.
        DataManager::Instance()->canClickFree = true;
        if (finish) finish();
    });
}
