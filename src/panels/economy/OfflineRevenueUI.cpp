/*
 * Shows the coins earned during an absence and lets the player collect them plainly or doubled
 * after an ad. ShowOfflineTime makes an offer with a fresh id, and OnGet and WatchSuccess both
 * settle that offer through CollectOfflineRevenue. OnUpdate watches the same id to rest the
 * buttons. Leave hides the panel, or waits for the show animation to end first.
 */
#include "panels/economy/OfflineRevenueUI.h"

#include <algorithm>
#include <limits>

#include "core/Extension.h"
#include "core/TextIds.h"
#include "core/VoNumber.h"
#include "data/save/EventManagerQ.h"
#include "data/state/DataManager.h"
#include "engine/loop/Delay.h"
#include "engine/ui/Graphic.h"
#include "engine/util/BigInt.h"
#include "platform/ADManager.h"
#include "ui/UIManager.h"

using Veltrix::Data::DataManager;

namespace {

constexpr engine::Color kShortAbsenceColour{65 / 255.0f, 216 / 255.0f, 65 / 255.0f};
constexpr engine::Color kLongAbsenceColour{1, 0, 0};
// The login reward window, a panel of a higher layer: opened by its name.
constexpr const char* kRewardWindow = "RewardUI";
constexpr float kRewardWindowDelay = 0.5f;

// A button usable or not, drawn normally or with the grey of unusable cards.
void SetUsable(engine::ui::Button* button, bool usable) {
    // Without a ticker there is no grey material, so an unusable button keeps its normal look but
    // still takes no clicks.
    if (!button) return;
    button->SetInteractable(usable);
    auto* graphic = button->gameObject()->GetComponent<engine::ui::Graphic>();
    if (!graphic) return;
    const EventManagerQ* ticker = EventManagerQ::Instance();
    graphic->material = usable || !ticker ? nullptr : ticker->cardGray;
}

// Today's login reward still open while the first guide stage is done.
bool LoginRewardOpen() {
    // Existing may give null, which counts as no reward open.
    DataManager* dm = DataManager::Existing();
    return dm && dm->systemData && !dm->systemData->isGetLoginReward && dm->Guide.DoesFirstGuideStagePassed();
}

}  // namespace

void OfflineRevenueUI::OnAwake(const std::any&) {
    Extension::AddListeners(getButton.Get(), this, &OfflineRevenueUI::OnGet);
    Extension::AddListeners(doubleGetButton.Get(), this, &OfflineRevenueUI::OnDoubleGet);
}

void OfflineRevenueUI::OnShow(const std::any&) { ShowOfflineTime(); }

void OfflineRevenueUI::ShowOfflineTime() {
    DataManager* dm = DataManager::Instance();
    const int64_t sec = dm->systemData ? dm->systemData->offlineInterval : 0;
    const double minGet = dm->GetMapData() ? dm->GetMapData()->minGet : 0;
    // The limit itself already counts as long. Colour, wording and warning picture all follow this
    // one flag, so they cannot disagree.
    const bool longAbsence = sec >= kOfflineWarnFrom;
    // The duration text counts in int seconds: a longer absence shows as the longest.
    const int shown = static_cast<int>(std::clamp<int64_t>(sec, 0, std::numeric_limits<int>::max()));
    if (engine::ui::Text* text = offlineText.Get()) {
        text->SetColor(longAbsence ? kLongAbsenceColour : kShortAbsenceColour);
        Extension::GetLanguage(text, longAbsence ? TextIds::OfflineCapped : TextIds::OfflineAway,
                               VoNumber::GetTimeFormatDayHanZi(shown));
    }
    if (engine::GameObject* warning = waringImage.Get()) warning->SetActive(longAbsence);
    // Minutes and coins are worked out from the full interval, not from the value clamped for
    // display.
    min = OfflineMinutes(sec);
    moneyProfit = OfflineCoins(sec, minGet);
    if (engine::ui::Text* text = moneyProfitText.Get())
        text->SetText("+" + VoNumber::serializeNumber(engine::BigInt(moneyProfit)));
    // The counter is raised first, so ids start at 1 and a claim on an earlier offer does not
    // block this one. No doubling has been asked for yet.
    offer_ = OfflineOffer{++offers_, moneyProfit, false};
    // A leave held back in an earlier show must not close this one.
    leaveWhenShown_ = false;
    SetUsable(getButton.Get(), true);
    SetUsable(doubleGetButton.Get(), true);
}

// Polls the state, so the buttons come back by themselves when a doubling is no longer pending and
// the offer is still unpaid.
void OfflineRevenueUI::OnUpdate() {
    // Both ways to pay rest while the doubling is on its way, and once paid.
    const bool usable = !RewardPending(offer_.doubleAsked, kOfflineDoublePos) &&
                        !Veltrix::Actions::Instance().IsClaimed({"OfflineRevenue", offer_.id});
    SetUsable(getButton.Get(), usable);
    SetUsable(doubleGetButton.Get(), usable);
}

void OfflineRevenueUI::OnGet() {
    engine::Ref<OfflineRevenueUI> self(this);
    Veltrix::Actions::Run(CollectOfflineRevenue(offer_, false, [self] {
        if (OfflineRevenueUI* v = self.Get()) v->Leave();
    }));
}

void OfflineRevenueUI::OnDoubleGet() {
    engine::Ref<OfflineRevenueUI> self(this);
    // The ad gets this view as its receiver, so a watched ad comes back through WatchSuccess.
    const Veltrix::ActionOutcome out = Veltrix::Actions::Run(DoubleOfflineRevenue(offer_, [self] {
        if (ADManager* manager = ADManager::Instance()) manager->ShowAD(self.Get(), kOfflineDoublePos);
    }));
    // Refreshes the buttons at once instead of leaving them usable until the next update.
    if (out) OnUpdate();
}

// Settles the same offer as OnGet, with true asking for the doubled amount.
void OfflineRevenueUI::WatchSuccess(int) {
    engine::Ref<OfflineRevenueUI> self(this);
    Veltrix::Actions::Run(CollectOfflineRevenue(offer_, true, [self] {
        if (OfflineRevenueUI* v = self.Get()) v->Leave();
    }));
}

void OfflineRevenueUI::Leave() {
    // While the panel is still animating in, the wish to leave is just noted, and AnimateInFinish
    // carries it out.
    if (IsAnimating() && !IsVisible()) {
        leaveWhenShown_ = true;
        return;
    }
    Veltrix::UI::UIManager::Hide<OfflineRevenueUI>();
}

void OfflineRevenueUI::AnimateInFinish() {
    ViewBase::AnimateInFinish();
    if (!leaveWhenShown_) return;
    leaveWhenShown_ = false;
    Leave();
}

void OfflineRevenueUI::AnimateOutFinish() {
    ViewBase::AnimateOutFinish();
    if (!LoginRewardOpen()) return;
    // The test is made again after the wait, since the reward may have been taken in the meantime.
    engine::Delay(this, kRewardWindowDelay, [] {
        if (LoginRewardOpen()) Veltrix::UI::UIManager::ShowById(kRewardWindow);
    });
}
