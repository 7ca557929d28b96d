/*
 * Draws the talent tree and turns taps into selection, purchase and reset. A tap on a node or
 * header broadcasts TianFuBtnSelWillBuy, on which the panel picks the small or big description
 * box, the boxes fill themselves and the background takes its height; TianFuBtnSwicthSel then
 * moves the ring and opens or locks headers. The buy button runs BuyTalent, whose
 * TianFuBtnSelBuyDone makes the nodes redraw. Looks are worked out afresh from DataManager's
 * state, while points and button usability are polled in the update methods. Components add their
 * listeners in Start or Awake and take them off in OnDestroy.
 */
#include "panels/features/TalentPanel.h"

#include <cmath>
#include <string>

#include "core/DorvTool.h"
#include "core/EventManager.h"
#include "core/TextIds.h"
#include "core/VoResource.h"
#include "data/config/ConfigManager.h"
#include "data/save/EventManagerQ.h"
#include "data/state/DataManager.h"
#include "engine/util/Log.h"
#include "panels/economy/EconomyViews.h"
#include "panels/features/MarketActions.h"
#include "panels/features/TalentActions.h"
#include "ui/LayerBase.h"
#include "ui/UIManager.h"
#include "ui/ViewFill.h"

using RowPakSpace::TianFuConfigData;
using Veltrix::EventManager;
using Veltrix::EventType;
using Veltrix::UI::UIManager;
using Veltrix::Data::DataManager;

using namespace Veltrix::UI::Fill;

namespace {

// The close sound also serves as the click sound of nodes, headers and the buy button.
constexpr int kOpenSound = 101, kCloseSound = 102;
constexpr int kPointsText = 260009, kResetText = 100335;
constexpr int kExpEnoughText = 271401, kExpShortText = 271402;

const TianFuConfigData* Row(int id) { return Veltrix::ConfigManager::Instance().GetTianFuDataByID(id); }

// A button usable with its normal look, or disabled and grey.
void SetUsable(const engine::Ref<engine::ui::Button>& button, std::initializer_list<engine::ui::Image*> images,
               bool usable) {
    if (engine::ui::Button* b = button.Get()) b->SetInteractable(usable);
    // The grey material belongs to this object; if it doesn't exist, a disabled button keeps its
    // images' default material.
    EventManagerQ* ticker = EventManagerQ::Instance();
    for (engine::ui::Image* img : images)
        if (img) img->material = usable || !ticker ? nullptr : ticker->cardGray;
}

}  // namespace

// The state is the index into the table: state 0 gives look 3, state 2 gives look 1. States 1 and
// 3 share look 2, so only the description box tells them apart. Any other state gives 0, which
// matches none of the three objects in TianFuBtnItem::SwicthObj and hides them all.
int TalentLookOf(int state) {
    static constexpr int kLooks[] = {3, 2, 1, 2};
    return state >= 0 && state < 4 ? kLooks[state] : 0;
}

void RegisterTalentPanel() {
    engine::RegisterComponent<TianFuBtnItem>();
    engine::RegisterComponent<TianFuFenLeiItem>();
    engine::RegisterComponent<TianFuDesBtnState>();
    engine::RegisterComponent<MyTestVerticalLayout>();
}

// ---- TianFuPanekUIQ ----

void TianFuPanekUIQ::OnAwake(const std::any&) {
    if (engine::ui::Button* b = btnBack.Get()) b->onClick.AddListener(this, &TianFuPanekUIQ::Btn_Back_Click);
    if (engine::ui::Button* b = btnReset.Get()) b->onClick.AddListener(this, &TianFuPanekUIQ::Btn_Reset_Click);
    EventManager::Instance().AddListener<EventType::TianFuBtnSelWillBuy>(this, &TianFuPanekUIQ::TianFuBtnSelWillBuy);
    listening_ = true;
    Activate(buyDesObjLittle, true);
    Activate(buyDesObjBig, false);
}

// The flag makes a second call, or one before OnAwake, do nothing.
void TianFuPanekUIQ::RemoveListeners() {
    if (!listening_) return;
    listening_ = false;
    EventManager::Instance().RemoveListener<EventType::TianFuBtnSelWillBuy>(this, &TianFuPanekUIQ::TianFuBtnSelWillBuy);
    if (engine::ui::Button* b = btnBack.Get()) b->onClick.RemoveListener(this, &TianFuPanekUIQ::Btn_Back_Click);
    if (engine::ui::Button* b = btnReset.Get()) b->onClick.RemoveListener(this, &TianFuPanekUIQ::Btn_Reset_Click);
}

void TianFuPanekUIQ::OnShow(const std::any&) {
    DorvTool::PlaySound(kOpenSound);
    // AnimateOut shows CoinUI again, so the two calls must stay paired.
    UIManager::Hide<CoinUI>();
    // Each showing starts with no node selected; a box appears only after the next
    // TianFuBtnSelWillBuy.
    Activate(buyDesObjLittle, false);
    Activate(buyDesObjBig, false);
    dataC = nullptr;
}

void TianFuPanekUIQ::OnUpdate() {
    DataManager* dm = DataManager::Instance();
    const Veltrix::MapData* map = dm->GetMapData();
    // The points and the reset come from the record: nothing to show before a game is loaded.
    if (!map) return;
    // Polled rather than pushed, so a purchase or a refund shows up here without an event of its
    // own.
    SetText(txtTFHaveNum, Lan(kPointsText) + std::to_string(dm->Currency().GetTianFuNum()));
    SetUsable(btnReset, {btnImg.Get()}, map->canResetTianFuPanel);
}

// IsLast alone decides which box is seen, for headers as well as nodes. An id without a row hides
// both.
void TianFuPanekUIQ::TianFuBtnSelWillBuy(int btnid) {
    dataC = Row(btnid);
    Activate(buyDesObjLittle, dataC && !dataC->IsLast);
    Activate(buyDesObjBig, dataC && dataC->IsLast);
}

// Nothing is reset yet: the pop-up shows the price, and its enter button runs ResetTalents.
void TianFuPanekUIQ::Btn_Reset_Click() {
    DorvTool::PlaySound(kCloseSound);
    UIManager::Show<TianFuResetPanelUIQ, PopupPanelLayerSetting>();
}

void TianFuPanekUIQ::Btn_Back_Click() {
    DorvTool::PlaySound(kCloseSound);
    UIManager::Hide<TianFuPanekUIQ, PopupPanelLayerSetting>();
}

void TianFuPanekUIQ::AnimateIn(Veltrix::UI::Action finish) { PlayChildAnimationsIn(std::move(finish)); }

void TianFuPanekUIQ::AnimateOut(Veltrix::UI::Action finish) {
    PlayChildAnimationsOut(std::move(finish));
    // Called directly rather than from finish, so it isn't tied to the end of the closing
    // animation.
    UIManager::Show<CoinUI>();
}

// ---- TianFuBtnItem ----

void TianFuBtnItem::Start() {
    EventManager& bus = EventManager::Instance();
    bus.AddListener<EventType::TianFuBtnSwicthSel>(this, &TianFuBtnItem::TianFuBtnSwicthSel);
    bus.AddListener<EventType::TianFuBtnSelBuyDone>(this, &TianFuBtnItem::TianFuBtnSelBuyDone);
    if (engine::ui::Button* b = btn.Get()) b->onClick.AddListener(this, &TianFuBtnItem::Btn_CLick);
    // Set before the early return below, so that OnDestroy still removes the listeners of a node
    // without a row.
    started_ = true;
    dataC = Row(peizhiID);
    // The state look comes before the row check, so a node without a row still gets its look and
    // only lacks the icon.
    SetDefaultBg();
    if (!dataC) return;
    const auto sprite = VoWork::VoResource::Instance()->LoadRes<engine::Sprite>("tianfuPic/" + dataC->iconName);
    if (!sprite) {
        engine::Log::Info("dataC.iconName==》" + dataC->iconName);
        engine::Log::Error("图片没有找见");
    }
    for (const auto& icon : iconList)
        if (engine::ui::Image* img = icon.Get()) img->sprite = sprite;
}

// Enabling the node drops an old selection ring; only a new selection event brings it back.
void TianFuBtnItem::OnEnable() { Activate(lvQuanObj, false); }

// A node destroyed before Start ran has no listeners to remove.
void TianFuBtnItem::OnDestroy() {
    if (!started_) return;
    EventManager& bus = EventManager::Instance();
    bus.RemoveListener<EventType::TianFuBtnSwicthSel>(this, &TianFuBtnItem::TianFuBtnSwicthSel);
    bus.RemoveListener<EventType::TianFuBtnSelBuyDone>(this, &TianFuBtnItem::TianFuBtnSelBuyDone);
    if (engine::ui::Button* b = btn.Get()) b->onClick.RemoveListener(this, &TianFuBtnItem::Btn_CLick);
}

// At most one of the three objects is active, since the look is compared with a different number
// for each.
void TianFuBtnItem::SwicthObj(int look) {
    Activate(unlockObj, look == 1);
    Activate(canBuyObj, look == 2);
    Activate(noCanBuyObj, look == 3);
}

void TianFuBtnItem::SetDefaultBg() {
    SwicthObj(TalentLookOf(DataManager::Instance()->GetTianFuState(peizhiID)));
    Activate(lvQuanObj, false);
}

void TianFuBtnItem::SetSelBg() {
    SwicthObj(TalentLookOf(DataManager::Instance()->GetTianFuState(peizhiID)));
    Activate(lvQuanObj, true);
}

// Each node hears each selection, so the one that held the ring clears itself without anyone
// keeping track of it.
void TianFuBtnItem::TianFuBtnSwicthSel(int id) {
    if (id == peizhiID) SetSelBg();
    else SetDefaultBg();
}

// Nodes other than the bought one redraw as well, in case the purchase changed their state. The
// bought node gets its ring back last.
void TianFuBtnItem::TianFuBtnSelBuyDone(int btnid) {
    SetDefaultBg();
    if (btnid == peizhiID) SetSelBg();
}

// Selecting spends nothing. The first event fills the description box, the second moves the ring.
void TianFuBtnItem::Btn_CLick() {
    DorvTool::PlaySound(kCloseSound);
    EventManager& bus = EventManager::Instance();
    bus.Broadcast<EventType::TianFuBtnSelWillBuy>(peizhiID);
    bus.Broadcast<EventType::TianFuBtnSwicthSel>(peizhiID);
}

// ---- TianFuFenLeiItem ----

void TianFuFenLeiItem::Start() {
    EventManager::Instance().AddListener<EventType::TianFuBtnSwicthSel>(this, &TianFuFenLeiItem::TianFuBtnSwicthSel);
    if (engine::ui::Button* b = btn.Get()) b->onClick.AddListener(this, &TianFuFenLeiItem::Btn_CLick);
    started_ = true;
    dataC = Row(peizhiID);
    // The starting look uses the stored state alone; selection counts only from the first
    // TianFuBtnSwicthSel on.
    SwicthObj(DataManager::Instance()->GetTianFuState(peizhiID));
}

void TianFuFenLeiItem::OnDestroy() {
    if (!started_) return;
    EventManager::Instance().RemoveListener<EventType::TianFuBtnSwicthSel>(this, &TianFuFenLeiItem::TianFuBtnSwicthSel);
    if (engine::ui::Button* b = btn.Get()) b->onClick.RemoveListener(this, &TianFuFenLeiItem::Btn_CLick);
}

// The value 4 is what TianFuBtnSwicthSel passes for a selected header that isn't in state 1; it
// looks the same as open. A value such as 2 or 3 hides both objects.
void TianFuFenLeiItem::SwicthObj(int state) {
    Activate(unlockObj, state == 1 || state == 4);
    Activate(lockObj, state == 0);
}

// A header in state 1 stays open whatever is selected; any other opens only while selected. With
// header 100101 in state 0, selecting 100101 passes 4 and opens it, and selecting 100102 passes 0
// and locks it again.
void TianFuFenLeiItem::TianFuBtnSwicthSel(int id) {
    if (DataManager::Instance()->GetTianFuState(peizhiID) == 1) SwicthObj(1);
    else SwicthObj(id == peizhiID ? 4 : 0);
}

void TianFuFenLeiItem::Btn_CLick() {
    DorvTool::PlaySound(kCloseSound);
    EventManager& bus = EventManager::Instance();
    bus.Broadcast<EventType::TianFuBtnSelWillBuy>(peizhiID);
    bus.Broadcast<EventType::TianFuBtnSwicthSel>(peizhiID);
}

// ---- TianFuDesBtnState ----

void TianFuDesBtnState::Awake() {
    EventManager::Instance().AddListener<EventType::TianFuBtnSelWillBuy>(this, &TianFuDesBtnState::TianFuBtnSelWillBuy);
    if (engine::ui::Button* b = btnBuy.Get()) b->onClick.AddListener(this, &TianFuDesBtnState::Btn_Buy_Click);
}

void TianFuDesBtnState::OnDestroy() {
    EventManager::Instance().RemoveListener<EventType::TianFuBtnSelWillBuy>(this, &TianFuDesBtnState::TianFuBtnSelWillBuy);
    if (engine::ui::Button* b = btnBuy.Get()) b->onClick.RemoveListener(this, &TianFuDesBtnState::Btn_Buy_Click);
}

// Both boxes receive the event whichever one the panel shows. An id without a row leaves dataC
// null, which stops Update and the buy click until the next valid selection.
void TianFuDesBtnState::TianFuBtnSelWillBuy(int btnid) {
    dataC = Row(btnid);
    if (!dataC) return;
    SetText(txtCostTF, std::to_string(dataC->costNum));
    // The small box leaves a branch's last node to the big one; by now only its cost text and
    // dataC have changed.
    if (!isBigDes && dataC->IsLast) return;
    const int s = DataManager::Instance()->GetTianFuState(dataC->ID);
    const bool header = dataC->isFenLei;
    // At most one mark shows: the buy button for state 1, and one object each for states 2, 3 and
    // 0. A header shows none of them.
    Activate(btnObj, !header && s == 1);
    Activate(imgDuigou, !header && s == 2);
    Activate(img2Xuan1, !header && s == 3);
    Activate(imgNeedLast, !header && s == 0);
    // Hide the whole set first, or a node with fewer lines would keep some from the node before
    // it. The parent is switched, so whatever else sits under it goes too.
    for (const auto& line : txtDesList)
        if (engine::ui::Text* t = line.Get())
            if (engine::Transform* parent = t->transform()->parent()) parent->gameObject()->SetActive(false);
    SetText(txtName, Lan(dataC->NameID));
    // The shorter list sets the limit: with two text ids and three line slots the third slot stays
    // hidden, and ids beyond the last slot are dropped.
    for (size_t i = 0; i < dataC->desIDArr.size() && i < txtDesList.size(); ++i) {
        engine::ui::Text* t = txtDesList[i].Get();
        if (!t) continue;
        if (engine::Transform* parent = t->transform()->parent()) parent->gameObject()->SetActive(true);
        t->SetText(Lan(dataC->desIDArr[i]));
    }
}

// Checks the points only; whether the button is there at all was settled by the node's state in
// TianFuBtnSelWillBuy. Polling lets it turn usable as soon as the points suffice.
void TianFuDesBtnState::Update() {
    if (!dataC) return;
    const bool enough = DataManager::Instance()->Currency().GetTianFuNum() >= dataC->costNum;
    SetUsable(btnBuy, {btnImg.Get(), imgLeaf.Get()}, enough);
}

void TianFuDesBtnState::Btn_Buy_Click() {
    DorvTool::PlaySound(kCloseSound);
    if (!dataC) return;
    // The callback holds a Ref instead of a bare this and tests it when it runs, so it does
    // nothing if the box no longer resolves.
    engine::Ref<TianFuDesBtnState> self(this);
    // BuyTalent calls back only after the points are taken, so a refused purchase leaves the
    // button in place.
    Veltrix::Actions::Run(BuyTalent(dataC->ID, [self] {
        if (TianFuDesBtnState* box = self.Get())
            if (engine::ui::Button* b = box->btnBuy.Get()) b->gameObject()->SetActive(false);
    }));
}

// ---- MyTestVerticalLayout ----

void MyTestVerticalLayout::Start() {
    // Start with the small height so that Update has a usable size before anything is selected.
    height = heightLittle;
    EventManager::Instance().AddListener<EventType::TianFuBtnSelWillBuy>(this, &MyTestVerticalLayout::TianFuBtnSelWillBuy);
    started_ = true;
}

void MyTestVerticalLayout::OnDestroy() {
    if (started_)
        EventManager::Instance().RemoveListener<EventType::TianFuBtnSelWillBuy>(this, &MyTestVerticalLayout::TianFuBtnSelWillBuy);
}

void MyTestVerticalLayout::TianFuBtnSelWillBuy(int btnid) {
    dataC = Row(btnid);
    // An unknown id falls back to the small height.
    height = dataC && dataC->IsLast ? heightBig : heightLittle;
}

// The handler only stores the height; the size reaches the rect here, on the next update.
void MyTestVerticalLayout::Update() {
    if (engine::RectTransform* r = rect.Get()) r->SetSizeDelta({kWidth, height});
}

// ---- TianFuResetPanelUIQ ----

void TianFuResetPanelUIQ::OnAwake(const std::any&) {
    if (engine::ui::Button* b = btnBack.Get()) b->onClick.AddListener(this, &TianFuResetPanelUIQ::Btn_Back_Click);
    if (engine::ui::Button* b = btnEnter.Get()) b->onClick.AddListener(this, &TianFuResetPanelUIQ::Btn_Enter_Click);
}

void TianFuResetPanelUIQ::OnShow(const std::any&) {
    DorvTool::PlaySound(kOpenSound);
    DataManager* dm = DataManager::Instance();
    // Without a loaded game the texts and costExp keep their earlier values.
    if (!dm->GetMapData()) return;
    tianfuNum = dm->GetHaveCostedTianFuNum();
    const double e = dm->Currency().GetExp();
    // Kept for the text and for OnUpdate; ResetTalents works out the price again when it runs.
    costExp = TalentResetCost();
    const auto& config = Veltrix::ConfigManager::Instance();
    // Rounded down and turned into an integer so that no decimals show: 99.9 exp reads as 99.
    const std::string exp = std::to_string(static_cast<long long>(std::floor(e)));
    // The text joins two sentences: the points given back, with separate wording for exactly one,
    // and whether the exp suffices. A missing text leaves its half empty.
    SetText(txtDes, config.GetCurLan(tianfuNum == 1 ? TextIds::TalentResetOne : kResetText, tianfuNum).value_or("") +
                        config.GetCurLan(e >= costExp ? kExpEnoughText : kExpShortText, exp).value_or(""));
    SetText(txtBtnCost, std::to_string(static_cast<long long>(costExp)));
}

void TianFuResetPanelUIQ::OnUpdate() {
    // The same rule as ResetTalents::Check, so the button is grey when the reset would be refused
    // for lack of exp. Exp is read live and can enable the button while the pop-up is open.
    const bool usable =
        costExp <= std::floor(DataManager::Instance()->Currency().GetExp()) || MarketGuiding();
    SetUsable(btnEnter, {imgExp.Get(), btnImg.Get()}, usable);
}

void TianFuResetPanelUIQ::Btn_Back_Click() {
    DorvTool::PlaySound(kCloseSound);
    UIManager::Hide<TianFuResetPanelUIQ, PopupPanelLayerSetting>();
}

void TianFuResetPanelUIQ::Btn_Enter_Click() {
    // The callback closes the pop-up from inside Apply, after the payment and the refund; on a
    // refusal it isn't called and the pop-up stays open.
    Veltrix::Actions::Run(ResetTalents([] {
        DorvTool::PlaySound(kCloseSound);
        UIManager::Hide<TianFuResetPanelUIQ, PopupPanelLayerSetting>();
    }));
}
