/*
 * Shows the currency figures and counts them up after a reward. When a bar becomes active it takes
 * the record's figures as its starting point and registers its listeners. A currency event then
 * only raises a flag, and the per-frame step moves the text from the old figure to the current one
 * until a timer reaches 1. `listening_` keeps adding and removing in step across base and derived
 * class. The main bar adds diamonds and the car count through overrides; the panels' bar hides it
 * on entry and brings it back after a delay.
 */
#include "panels/economy/CoinUI.h"

#include <cmath>
#include <string>

#include "core/DorvTool.h"
#include "core/EventManager.h"
#include "core/VoNumber.h"
#include "data/state/DataManager.h"
#include "data/state/SystemData.h"
#include "engine/loop/Clock.h"
#include "ui/LayerBase.h"
#include "ui/UIManager.h"

using Veltrix::EventManager;
using Veltrix::EventType;
using Veltrix::Data::DataManager;
using Veltrix::UI::UIManager;

namespace {
constexpr int kCurrencySound = 109;

void Play(const engine::Ref<engine::ParticleSystem>& effect) {
    if (engine::ParticleSystem* p = effect.Get()) p->Play();
}

// A text that is not bound is skipped, so callers need no check of their own.
void SetText(const engine::Ref<engine::ui::Text>& field, std::string text) {
    if (engine::ui::Text* t = field.Get()) t->SetText(std::move(text));
}

DataManager* Game() { return DataManager::Instance(); }
}  // namespace

// ---- both bars ----

void CoinBarBase::OnEnable() {
    DataManager* dm = Game();
    systemData = dm ? dm->systemData : nullptr;
    // Both calls are virtual: on the main bar they also write the diamond text and register the
    // garage listener.
    ShowCoinAndOthers();
    AddActiveListeners();
}

void CoinBarBase::OnDisable() { RemoveActiveListeners(); }

// Since the start figures are taken afresh here, a reward credited while the bar was inactive
// appears at once, without a count-up.
void CoinBarBase::ShowCoinAndOthers() {
    if (!systemData) return;
    SetText(txtCoin, StringExtension::GetCoinDanWei(systemData->coinNum));
    showCoinNum = Game()->Currency().GetCoin();
    showDiaNum = systemData->diaNum;
}

void CoinBarBase::AddActiveListeners() {
    if (listening_) return;
    listening_ = true;
    auto& bus = EventManager::Instance();
    bus.AddListener<EventType::UpdateCurrency>(this, &CoinBarBase::UpdateCurrencyCallback);
    // The pointer names the base method, but the call is still virtual, so the main bar's override
    // with the diamond effects runs.
    bus.AddListener<EventType::PlayDiamondBloom>(this, &CoinBarBase::PlayDiamondBloomCallback);
    bus.AddListener<EventType::PlayCoinBloom>(this, &CoinBarBase::PlayCoinBloomCallback);
    bus.AddListener<EventType::PlayDiamondBloomWithParameter>(this, &CoinBarBase::PlayDiamondBloom2Callback);
    bus.AddListener<EventType::PlayCoinBloomWithParameter>(this, &CoinBarBase::PlayCoinBloom2Callback);
}

void CoinBarBase::RemoveActiveListeners() {
    if (!listening_) return;
    listening_ = false;
    auto& bus = EventManager::Instance();
    bus.RemoveListener<EventType::UpdateCurrency>(this, &CoinBarBase::UpdateCurrencyCallback);
    bus.RemoveListener<EventType::PlayDiamondBloom>(this, &CoinBarBase::PlayDiamondBloomCallback);
    bus.RemoveListener<EventType::PlayCoinBloom>(this, &CoinBarBase::PlayCoinBloomCallback);
    bus.RemoveListener<EventType::PlayDiamondBloomWithParameter>(this, &CoinBarBase::PlayDiamondBloom2Callback);
    bus.RemoveListener<EventType::PlayCoinBloomWithParameter>(this, &CoinBarBase::PlayCoinBloom2Callback);
}

// Type 1 releases the coin count-up, type 2 the diamond one; other types change nothing. The texts
// move later, in StepCountUp.
void CoinBarBase::UpdateCurrencyCallback(int type) {
    if (type == 1) canUpdateCoin = true;
    else if (type == 2) canUpdateDia = true;
}

void CoinBarBase::PlayCoinBloomCallback() {
    DorvTool::PlaySound(kCurrencySound);
    Play(cashParticleSystem);
    Play(cashGlowParticleSystem);
}

void CoinBarBase::PlayDiamondBloomCallback() { DorvTool::PlaySound(kCurrencySound); }

void CoinBarBase::PlayCoinBloom2Callback(double) {
    // The amount is ignored; this variant stays silent, sound included, while the bar is inactive.
    if (!gameObject()->activeInHierarchy()) return;
    PlayCoinBloomCallback();
}

void CoinBarBase::PlayDiamondBloom2Callback(int) { PlayDiamondBloomCallback(); }

void CoinBarBase::OnUpdate() {
    // ShowAllUI deactivates the bar without hiding the view: it then counts nothing.
    if (gameObject()->activeInHierarchy()) StepCountUp(engine::Time::deltaTime());
}

void CoinBarBase::StepCountUp(float dt) {
    // Diamonds step first, because the coin part below returns early when it has nothing to count.
    StepDiamondCountUp(dt);
    DataManager* dm = Game();
    if (!dm || !systemData || !canUpdateCoin) return;
    const engine::BigInt coins = dm->Currency().GetCoin();
    if (coins == showCoinNum) return;
    // The timer is also the interpolation factor. With frames of 0.125 s it reads 0.25, 0.5, 0.75,
    // and the fourth frame ends the count.
    _showMoneyTimer += 2 * dt;
    if (_showMoneyTimer >= 1) {
        // The last step writes the real figure, not an interpolated one, and makes it the start of
        // the next count.
        canUpdateCoin = false;
        _showMoneyTimer = 0;
        showCoinNum = coins;
        SetText(txtCoin, VoNumber::serializeNumber(coins));
    } else {
        // `showCoinNum` stays at the start figure during the count while `coins` is read each
        // frame, so a reward arriving midway moves the end point without restarting the timer.
        SetText(txtCoin, VoNumber::serializeNumber(Veltrix::Data::CurrencyData::Lerp(showCoinNum, coins, _showMoneyTimer)));
    }
}

// ---- the main bar ----

void CoinUI::OnAwake(const std::any&) {
    if (engine::ui::Button* b = changZhang.Get()) b->onClick.AddListener(this, &CoinUI::Btn_Changzhang);
}

void CoinUI::OnShow(const std::any&) { RefreshCarCount(); }

void CoinUI::AddListeners() { EventManager::Instance().AddListener<EventType::ShowAllUI>(this, &CoinUI::ShowAllUi); }

void CoinUI::RemoveListeners() {
    EventManager::Instance().RemoveListener<EventType::ShowAllUI>(this, &CoinUI::ShowAllUi);
}

void CoinUI::AddActiveListeners() {
    // Tested before the base call, which sets the flag; tested after it, the garage listener would
    // not be added.
    if (listening_) return;
    CoinBarBase::AddActiveListeners();
    EventManager::Instance().AddListener<EventType::RefreshCarGarage>(this, &CoinUI::RefreshCarCount);
}

void CoinUI::RemoveActiveListeners() {
    // Same order as above: the base call clears the flag, so a later test would leave the garage
    // listener registered.
    if (!listening_) return;
    CoinBarBase::RemoveActiveListeners();
    EventManager::Instance().RemoveListener<EventType::RefreshCarGarage>(this, &CoinUI::RefreshCarCount);
}

void CoinUI::ShowCoinAndOthers() {
    CoinBarBase::ShowCoinAndOthers();
    if (systemData) SetText(txtDia, std::to_string(systemData->diaNum));
}

void CoinUI::PlayDiamondBloomCallback() {
    DorvTool::PlaySound(kCurrencySound);
    Play(diamondParticleSystem);
    Play(diamondGlowParticleSystem);
}

void CoinUI::StepDiamondCountUp(float dt) {
    if (!systemData || !canUpdateDia || showDiaNum == systemData->diaNum) return;
    _showDiamondTimer += 2 * dt;
    if (_showDiamondTimer >= 1) {
        canUpdateDia = false;
        _showDiamondTimer = 0;
        showDiaNum = systemData->diaNum;
        SetText(txtDia, std::to_string(showDiaNum));
    } else {
        // From 10 to 15 at timer 0.5 this gives 12.5, shown as 12. Casting first keeps the
        // subtraction in floating point.
        const double shown = showDiaNum + (static_cast<double>(systemData->diaNum) - showDiaNum) * _showDiamondTimer;
        SetText(txtDia, std::to_string(static_cast<long long>(std::floor(shown))));
    }
}

// Three saved cars in a garage with a maximum of 8 read "3/8". Without map data the text keeps its
// last value.
void CoinUI::RefreshCarCount() {
    DataManager* dm = Game();
    const Veltrix::MapData* map = dm ? dm->GetMapData() : nullptr;
    if (!map) return;
    SetText(carCountText, std::to_string(map->mCarSaveList.size()) + "/" + std::to_string(map->garage.maxCount));
}

void CoinUI::ShowAllUi(bool show) { gameObject()->SetActive(show); }

// The talent panel is a feature panel, a layer above: opened by its name.
void CoinUI::Btn_Changzhang() { UIManager::ShowById("TianFuPanekUIQ"); }

void CoinUI::Btn_Back_Click() { UIManager::Hide<CoinUI, CoinPanelLayer>(); }

// ---- the panels' bar ----

void CoinUIInside::AnimateIn(Veltrix::UI::Action finish) {
    finish();
    // Cancelled before the hide; otherwise a return still pending from an earlier AnimateOut would
    // show the main bar over this one.
    engine::CancelDelay(showMainBar_);
    showMainBar_ = {};
    UIManager::Hide<CoinUI>();
}

void CoinUIInside::AnimateOut(Veltrix::UI::Action finish) {
    finish();
    // The handle is kept so that AnimateIn can cancel the return, and emptied once the delay has
    // run.
    showMainBar_ = engine::Delay(this, 0.3f, [this] {
        showMainBar_ = {};
        UIManager::Show<CoinUI>();
    });
}
