/*
 * Shows one configured offer, lets the player claim it and pays when the reward manager reports
 * success. Each OnShow takes a new serial, and the claim keys of ClaimOffer and PayOffer are built
 * from it, so one showing is claimed once and paid once. The reward may come after the panel has
 * moved on to another offer; therefore Claimed copies serial, row and coins, and PayOffer pays
 * from that copy and not from what is on screen. Release then tells the offer strip, through an
 * event and DataManager flags, that the offer is over.
 */
#include "platform/PopupPanelUIQ.h"

#include <string>

#include "core/DorvTool.h"
#include "core/EventManager.h"
#include "engine/util/Log.h"
#include "core/ResourceManager.h"
#include "core/VoNumber.h"
#include "data/config/ConfigManager.h"
#include "data/config/Rows.h"
#include "data/save/EventManagerQ.h"
#include "data/state/DataManager.h"
#include "engine/loop/Delay.h"
#include "engine/util/BigInt.h"
#include "platform/ADManager.h"
#include "platform/NativeBridgeManager.h"
#include "ui/LayerBase.h"
#include "ui/UIManager.h"
#include "world/SceneItemManager.h"

using Veltrix::ConfigManager;
using Veltrix::EventManager;
using Veltrix::EventType;
using Veltrix::Refusal;
using Veltrix::RefusalReason;
using Veltrix::Data::DataManager;

namespace {

constexpr int kShowSound = 101, kCloseSound = 102;
constexpr int kSpeedUpRow = 3;

void SetText(const engine::Ref<engine::ui::Text>& field, std::string text) {
    if (engine::ui::Text* t = field.Get()) t->SetText(std::move(text));
}
void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* o = object.Get()) o->SetActive(shown);
}

}  // namespace

void PopupPanelUIQ::OnAwake(const std::any&) {
    if (engine::ui::Button* b = btnBack.Get()) b->onClick.AddListener(this, &PopupPanelUIQ::Btn_Back_Click);
    if (engine::ui::Button* b = btnADGet.Get()) {
        b->onClick.AddListener(this, &PopupPanelUIQ::Btn_ADGet_Click);
        b->SetInteractable(false);
    }
    if (engine::ui::Button* b = btnBackMask.Get()) b->onClick.AddListener(this, &PopupPanelUIQ::Btn_BackMask_Click);
}

void PopupPanelUIQ::OnShow(const std::any& data) {
    // Raised before UpdateClaimButton, which reads it through ShowClaim: with the old serial, an
    // offer claimed in the last showing would leave the button off in this one.
    ++showSerial_;
    UpdateClaimButton();
    DorvTool::PlaySound(kShowSound);
    // any_cast compares types exactly, so the caller must pass a pointer to a const row; a pointer
    // to a non-const row would give null and end the call below.
    const auto* const* row = std::any_cast<const RowPakSpace::PopADConfigData*>(&data);
    if (!row || !*row) return;
    dataC = *row;
    auto picture = Veltrix::ResourceManager::Instance().LoadSprite("弹窗广告/" + dataC->iconPicName);
    if (!picture) {
        engine::Log::Error("没有找见这个图片 id " + dataC->iconPicName);
        return;
    }
    if (engine::ui::Image* i = imgIcon.Get()) i->sprite = picture;
    // Worked out once per showing and kept: the label shows this amount and Claimed copies it, so
    // the player is paid what was shown even if the same call would give another amount by then.
    getcoinNum = DataManager::Instance()->GetCoinByMinGet(static_cast<float>(dataC->bonusNum));
    const bool speedUp = dataC->ID == kSpeedUpRow;
    SetShown(imgCoinObj, !speedUp);
    SetShown(imgTimerObj, speedUp);
    SetText(txtBonusNum, speedUp ? std::string("X2") : "+" + VoNumber::serializeNumber(engine::BigInt::FromDouble(getcoinNum)));
    const ConfigManager& config = ConfigManager::Instance();
    SetText(txtTitle, config.GetCurLan(dataC->titleID).value_or(""));
    SetText(txtDes, config.GetCurLan(dataC->desID).value_or(""));
}

void PopupPanelUIQ::OnUpdate() { UpdateClaimButton(); }

void PopupPanelUIQ::UpdateClaimButton() {
    // Off once this showing is claimed: its reward is on the way or paid.
    const bool ready = NativeBridgeManager::IsReady() && !Veltrix::Actions::Instance().IsClaimed(ShowClaim());
    if (engine::ui::Button* b = btnADGet.Get()) b->SetInteractable(ready);
    SetShown(btnADNo, !ready);
}

void PopupPanelUIQ::Btn_ADGet_Click() {
    Veltrix::Actions::Run(ClaimOffer(*this));
    UpdateClaimButton();
}

void PopupPanelUIQ::Claimed() {
    claimedSerial_ = showSerial_;
    claimedRow_ = dataC;
    claimedCoins_ = getcoinNum;
}

void PopupPanelUIQ::WatchSuccess(int) { Veltrix::Actions::Run(PayOffer(*this)); }

void PopupPanelUIQ::Btn_Back_Click() {
    Release(dataC);
    Btn_BackMask_Click();
}

// The row is a parameter because the callers differ: the close button releases the row on screen,
// PayOffer the row that was claimed.
void PopupPanelUIQ::Release(const RowPakSpace::PopADConfigData* row) {
    if (!row) return;
    EventManager& bus = EventManager::Instance();
    bus.Broadcast<EventType::PopBtnHide>(row->ID);
    DataManager* dm = DataManager::Instance();
    // Offers 1 and 3 get a flag that RightADPopuiq::RestartPoll waits for before counting again;
    // offer 2 needs none, as its button comes with the next VIP car.
    switch (row->ID) {
        case 1: dm->canStartCDTest = true; break;
        case 2: bus.Broadcast<EventType::AI_VIP_Car_Leave>(); break;
        case 3: dm->canStartCDTest3 = true; break;
        default: break;
    }
}

void PopupPanelUIQ::Btn_BackMask_Click() {
    DorvTool::PlaySound(kCloseSound);
    Veltrix::UI::UIManager::Hide<PopupPanelUIQ, PopupPanelLayerSetting>();
}

void PopupPanelUIQ::StartSpeedUp() {
    DataManager* dm = DataManager::Instance();
    dm->SetAIMoveSpeed(ConfigManager::speedBeiShu);
    EventManager::Instance().Broadcast<EventType::ShowAllSceneSpeedUpEF>(static_cast<float>(ConfigManager::speedTimeDuration));
    dm->canPlaySpeedBgMusic = true;
    dm->isAddSpeed = true;
    engine::Delay(this, static_cast<float>(ConfigManager::speedTimeDuration), [] {
        DataManager* state = DataManager::Instance();
        state->canPlaySpeedBgMusic = false;
        state->SetAIMoveSpeed(1);
        state->haveStartedSpeedUp = false;
        if (SceneItemManager* scene = SceneItemManager::Existing())
            scene->PlayBGM(SceneItemManager::BGMType::MuShaLin, 0.8f);
        if (EventManagerQ* ticker = EventManagerQ::Existing()) ticker->StartMinGetCD();
        // Cleared last: while it is set, ClaimOffer refuses a second speed-up and RightADPopuiq
        // holds offer 3 back, so both wait until the speed is restored.
        state->isAddSpeed = false;
    });
    // The sped-up minutes do not count as income.
    dm->haveStartedSpeedUp = true;
    if (EventManagerQ* ticker = EventManagerQ::Existing()) ticker->RemoveMinTimerBySpeed();
}

// ---- ClaimOffer ----

void ClaimOffer::Describe(std::string& line) const {
    line += "ClaimOffer ";
    line += panel_.dataC ? std::to_string(panel_.dataC->ID) : std::string("none");
}

std::optional<Refusal> ClaimOffer::Check() const {
    const RowPakSpace::PopADConfigData* row = panel_.dataC;
    // Apply uses the row and the manager without testing them, so a null one must be refused here.
    if (!row || row->ID < 1 || row->ID > 3 || !ADManager::Existing()) return Refusal::Silent(RefusalReason::Missing);
    // Two speed-ups would overlap, and the first one's end would cut the second short.
    if (row->ID == kSpeedUpRow && DataManager::Instance()->isAddSpeed)
        return Refusal::Silent(RefusalReason::Cooldown, "a speed-up runs");
    return std::nullopt;
}

void ClaimOffer::Apply() {
    // Recorded before the request goes out, so that a reward reported from within ShowAD would
    // already find its row.
    panel_.Claimed();
    ADManager::Existing()->ShowAD(&panel_, 1000 + panel_.dataC->ID);
}

// ---- PayOffer ----

void PayOffer::Describe(std::string& line) const {
    line += "PayOffer ";
    line += panel_.claimedRow_ ? std::to_string(panel_.claimedRow_->ID) : std::string("none");
}

std::optional<Refusal> PayOffer::Check() const {
    if (!panel_.claimedRow_) return Refusal::Silent(RefusalReason::Missing, "no offer claimed");
    return std::nullopt;
}

void PayOffer::Apply() {
    // What was claimed, though the pop-up may show another offer by now.
    const RowPakSpace::PopADConfigData* row = panel_.claimedRow_;
    // Cleared before anything is broadcast: a second success report, even one raised by a
    // listener, then fails Check.
    panel_.claimedRow_ = nullptr;
    EventManager& bus = EventManager::Instance();
    bus.Broadcast<EventType::PopBtnHide>(row->ID);
    if (row->ID == kSpeedUpRow) panel_.StartSpeedUp();
    else bus.Broadcast<EventType::PlayCoinBloomWithParameter>(panel_.claimedCoins_);
    panel_.Release(row);
    // Rows are compared, not showings. Claim row 1 and reopen the panel on row 3, and row 1 is
    // paid while the panel stays; reopened on row 1, it closes.
    if (row == panel_.dataC) panel_.Btn_BackMask_Click();
}
