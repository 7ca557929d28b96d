/*
 * Offers a short player coins worth some minutes of income and pays them after the reward manager
 * answers. OnShow works out the offer and starts a new showing; the get button runs
 * TakeCoinsWhenShort, which keeps a copy of the offer and asks ADManager. Its WatchSuccess runs
 * PayCoinsWhenShort, which uses up that copy, broadcasts the coins and hides the panel.
 */
#include "platform/AdMoneyPanel.h"

#include <cmath>
#include <limits>
#include <string>

#include "core/DorvTool.h"
#include "core/EventManager.h"
#include "data/state/DataManager.h"
#include "data/state/MapData.h"
#include "platform/ADManager.h"
#include "ui/LayerBase.h"
#include "ui/UIManager.h"

using Veltrix::EventManager;
using Veltrix::EventType;
using Veltrix::Refusal;
using Veltrix::RefusalReason;
using Veltrix::Data::DataManager;

namespace {
constexpr int kCloseSound = 102;
constexpr int kRewardPosition = 1010;
}  // namespace

// An income of 12.57 a minute gives 125.7, so 125 coins are offered.
int AdMoneyPanel::CoinsFor(double minGet) {
    const double coins = std::trunc(minGet * kIncomeMinutes);
    // NaN fails both range tests below and would reach the cast, which is undefined for it.
    if (std::isnan(coins)) return 0;
    // The limits are tested before the cast because converting a double outside the int range is
    // undefined. An income of 300,000,000 gives 3,000,000,000 and is held to 2,147,483,647.
    if (coins >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    if (coins <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    return static_cast<int>(coins);
}

void AdMoneyPanel::OnAwake(const std::any&) {
    if (engine::ui::Button* b = btnGet.Get()) b->onClick.AddListener(this, &AdMoneyPanel::OnGetMoneyClick);
    if (engine::ui::Button* b = btnBack.Get()) b->onClick.AddListener(this, &AdMoneyPanel::Btn_Back_Click);
}

void AdMoneyPanel::OnShow(const std::any&) {
    // Changes the key of ShowClaim, so this showing can be claimed even if an earlier one was.
    ++showSerial_;
    DataManager* dm = DataManager::Existing();
    auto* map = dm ? dm->GetMapData() : nullptr;
    getMoney = CoinsFor(map ? map->minGet : 0);
    if (engine::ui::Text* t = GetMoneyTxt.Get()) t->SetText("+" + std::to_string(getMoney));
    if (engine::ui::Button* b = btnGet.Get()) b->SetInteractable(true);
}

void AdMoneyPanel::OnGetMoneyClick() {
    // A refused claim leaves the button usable, so the player can press again.
    if (Veltrix::Actions::Run(TakeCoinsWhenShort(*this)))
        if (engine::ui::Button* b = btnGet.Get()) b->SetInteractable(false);
}

void AdMoneyPanel::Btn_Back_Click() {
    DorvTool::PlaySound(kCloseSound);
    Veltrix::UI::UIManager::Hide<AdMoneyPanel, PopupPanelLayerSetting>();
}

void AdMoneyPanel::WatchSuccess(int) { Veltrix::Actions::Run(PayCoinsWhenShort(*this)); }

// ---- TakeCoinsWhenShort ----

void TakeCoinsWhenShort::Describe(std::string& line) const {
    line += "TakeCoinsWhenShort ";
    line += std::to_string(panel_.getMoney);
}

std::optional<Refusal> TakeCoinsWhenShort::Check() const {
    // Apply dereferences the manager without a test and relies on this refusal.
    if (!ADManager::Existing()) return Refusal::Silent(RefusalReason::Missing);
    return std::nullopt;
}

void TakeCoinsWhenShort::Apply() {
    // Serial and amount are copied together because OnShow may overwrite both before the reward
    // arrives. If 500 is claimed in showing 3 and the panel reopens offering 800 as showing 4, the
    // pending reward still pays 500 under serial 3.
    panel_.claimedSerial_ = panel_.showSerial_;
    panel_.claimedMoney_ = panel_.getMoney;
    ADManager::Existing()->ShowAD(&panel_, kRewardPosition);
}

// ---- PayCoinsWhenShort ----

void PayCoinsWhenShort::Describe(std::string& line) const {
    line += "PayCoinsWhenShort ";
    line += panel_.claimedMoney_ ? std::to_string(*panel_.claimedMoney_) : std::string("none");
}

std::optional<Refusal> PayCoinsWhenShort::Check() const {
    if (!panel_.claimedMoney_) return Refusal::Silent(RefusalReason::Missing, "no coins claimed");
    return std::nullopt;
}

void PayCoinsWhenShort::Apply() {
    const int coins = *panel_.claimedMoney_;
    // Emptied before the broadcast, so a second payment started by a listener is refused by Check.
    panel_.claimedMoney_.reset();
    EventManager::Instance().Broadcast<EventType::PlayCoinBloomWithParameter>(static_cast<double>(coins));
    Veltrix::UI::UIManager::Hide<AdMoneyPanel, PopupPanelLayerSetting>();
}
