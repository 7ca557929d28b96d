/*
 * Runs the special visitors' screens: the left strip's buttons and countdowns, the price haggle,
 * the rich visitor's gift and the NPC's offer. An arrival event shows a strip button and starts
 * its timer, a tap moves the camera and opens a panel, and that panel hands its result to the
 * Actions runner with a callback that closes it. DataManager holds what the pieces share: the
 * hearts that the heart widgets read every frame, and the flag that keeps the rich visitor's
 * button while its pop-up is open. The haggle is a chain of delayed steps taking turns between
 * buyer and boss, so the order in which its flags are read and changed matters. Callbacks that can
 * run late hold a Ref and test it, because the panel may be gone by then.
 */
#include "panels/economy/VisitorPanels.h"

#include <algorithm>

#include "core/DorvTool.h"
#include "core/EventManager.h"
#include "core/Extension.h"
#include "core/Game.h"
#include "core/VoNumber.h"
#include "data/config/ConfigManager.h"
#include "data/config/Rows.h"
#include "data/save/TimeCDTool.h"
#include "data/state/DataManager.h"
#include "engine/loop/Clock.h"
#include "engine/loop/Delay.h"
#include "engine/object/World.h"
#include "engine/tween/TransformTweens.h"
#include "engine/util/Random.h"
#include "platform/ADManager.h"
#include "ui/LayerBase.h"
#include "ui/UIManager.h"
#include "world/EffectSeams.h"

using Veltrix::ConfigManager;
using Veltrix::EventManager;
using Veltrix::EventType;
using Veltrix::Data::DataManager;
using Veltrix::UI::UIManager;

namespace {

constexpr int kOpenSound = 101, kCloseSound = 102;
// PopBtnHideLeft carries one of these as its first argument, and OnHide compares against the same
// values.
constexpr int kButtonTuHao = 1, kButtonTuanGou = 2;

void SetActive(const engine::Ref<engine::GameObject>& o, bool on) {
    if (engine::GameObject* g = o.Get()) g->SetActive(on);
}
// A Ref to a GameObject picks the plain overload above, so this one gets references to components
// and switches the object that carries them.
template <class C>
void SetActive(const engine::Ref<C>& c, bool on) {
    if (C* x = c.Get()) x->gameObject()->SetActive(on);
}
void SetText(const engine::Ref<engine::ui::Text>& t, const std::string& s) {
    if (engine::ui::Text* x = t.Get()) x->SetText(s);
}
// The cast drops the fraction before formatting, so 1234.9 is shown as 1234.
std::string Money(double v) { return VoNumber::serializeNumber(engine::BigInt(static_cast<int64_t>(v))); }

// "\n" written in a line's text is a line break.
std::string WithBreaks(std::string s) {
    // The search is for two characters, a backslash and an n, which become one line feed. It
    // resumes at at + 1, just past that line feed: in a\nb the match is at 1 and the next search
    // starts at 2, on the b.
    for (size_t at = s.find("\\n"); at != std::string::npos; at = s.find("\\n", at + 1)) s.replace(at, 2, "\n");
    return s;
}

// The camera goes to the visitor, then `open` runs. The tap that pressed the
// strip's button also reaches the scene later in its frame, and a camera move
// of the scene's would cancel this one and the panel with it: the focus starts
// after the frame's taps.
template <EventType E>
void FocusLater(const engine::Component* owner, std::function<void()> open) {
    engine::Delay(owner, 0, [owner, open = std::move(open)] {
        EventManager::Instance().Broadcast<E>(Veltrix::Action::Owned(owner, 0, open));
    });
}

}  // namespace

void RegisterVisitorWidgets() {
    engine::RegisterComponent<LeftPopParentCtrl>();
    engine::RegisterComponent<BtnTuangouUIQ>();
    engine::RegisterComponent<BargainDiaItem>();
    engine::RegisterComponent<BargainGuangFlash>();
    engine::RegisterComponent<BargainHeartSwitch>();
}

// ---- the left strip ----

void LeftPopParentCtrl::Start() {
    // Both buttons stay hidden until their visitor's reach event arrives.
    SetActive(tuangouObj, false);
    SetActive(btnTuHao, false);
    if (engine::ui::Button* b = btnTuHao.Get()) b->onClick.AddListener(this, &LeftPopParentCtrl::OnTuHaoClick);
    EventManager& bus = EventManager::Instance();
    bus.AddListener<EventType::AI_TuanGouMan_Reach>(this, &LeftPopParentCtrl::OnTuanGouReach);
    bus.AddListener<EventType::AI_TuHao_Reach>(this, &LeftPopParentCtrl::OnTuHaoReach);
    bus.AddListener<EventType::PopBtnHideLeft>(this, &LeftPopParentCtrl::OnHide);
    // Tells OnDestroy that there are listeners to remove; a strip destroyed before Start has none.
    listening_ = true;
}

void LeftPopParentCtrl::OnDestroy() {
    if (!listening_) return;
    EventManager& bus = EventManager::Instance();
    bus.RemoveListener<EventType::AI_TuanGouMan_Reach>(this, &LeftPopParentCtrl::OnTuanGouReach);
    bus.RemoveListener<EventType::AI_TuHao_Reach>(this, &LeftPopParentCtrl::OnTuHaoReach);
    bus.RemoveListener<EventType::PopBtnHideLeft>(this, &LeftPopParentCtrl::OnHide);
    listening_ = false;
}

// The id is passed by reference, so one routine serves both visitors' timers. A repeated arrival
// of the same kind deletes its running timer first and gets the full time again; otherwise the old
// timer would stay behind with nobody holding its id.
void LeftPopParentCtrl::StartCountdown(int& id) {
    TimeCDTool* timers = TimeCDTool::Instance();
    if (id != kNoTimer) timers->DeleteTimerByID(id);
    id = TimeCDTool::NewTimerID();
    timers->CreateTimer(id, false, ConfigManager::tuanGouOrTuHaoTimerDuration, {}, 0);
}

void LeftPopParentCtrl::DeleteCountdown(int& id) {
    if (id == kNoTimer) return;
    // Existing() can give null, for instance when the timers are gone before the strip is. The id
    // is forgotten either way, so Update no longer looks for it.
    if (TimeCDTool* timers = TimeCDTool::Existing()) timers->DeleteTimerByID(id);
    id = kNoTimer;
}

void LeftPopParentCtrl::OnTuanGouReach() {
    SetActive(tuangouObj, true);
    StartCountdown(tuanGouTimerID);
}

void LeftPopParentCtrl::OnTuHaoReach() {
    SetActive(btnTuHao, true);
    StartCountdown(tuHaoTimerID);
}

// Takes a visitor's button off the strip at another screen's request. Button values other than the
// two known ones are ignored.
void LeftPopParentCtrl::OnHide(int button, bool success) {
    if (button == kButtonTuHao) {
        SetActive(btnTuHao, false);
        EventManager::Instance().Broadcast<EventType::AI_TuHao_Leave>(success);
        DeleteCountdown(tuHaoTimerID);
    } else if (button == kButtonTuanGou) {
        // No leave event is sent here and success is not used: the group buyer's own button comes
        // this way just before the haggle opens. Dropping the countdown keeps Update from failing
        // the group buy while the player is still bargaining.
        SetActive(tuangouObj, false);
        DeleteCountdown(tuanGouTimerID);
    }
}

void LeftPopParentCtrl::Update() {
    TimeCDTool* timers = TimeCDTool::Existing();
    if (!timers) return;
    auto ran_out = [timers](int id) {
        // An unset id, or one the timers don't know, gives no value and so never counts as run
        // out. The cast drops the fraction, so 0.9 s left already counts as zero while 1.0 s does
        // not.
        const std::optional<float> left = id == kNoTimer ? std::nullopt : timers->TimeOf(id);
        return left && static_cast<int>(*left) <= 0;
    };
    if (ran_out(tuanGouTimerID)) {
        if (DataManager* dm = DataManager::Existing()) dm->TuanGouFail();
        EventManager::Instance().Broadcast<EventType::AI_TuanGouMan_Leave>();
        SetActive(tuangouObj, false);
        // Deleting the timer is what makes this happen once; with the id kept, the failure and the
        // leave event would repeat on the next frame.
        DeleteCountdown(tuanGouTimerID);
    }
    // The rich visitor waits while its pop-up is open.
    DataManager* dm = DataManager::Existing();
    // The pop-up lowers canHideTuHaoBtn when shown and raises it when closed. A countdown that
    // ends in between keeps its id, so the first Update after closing sends the visitor away.
    if (ran_out(tuHaoTimerID) && dm && dm->canHideTuHaoBtn) {
        SetActive(btnTuHao, false);
        EventManager::Instance().Broadcast<EventType::AI_TuHao_Leave>(false);
        DeleteCountdown(tuHaoTimerID);
    }
}

// Unlike the group buyer's button, this one stays on the strip and its countdown goes on running
// behind the pop-up.
void LeftPopParentCtrl::OnTuHaoClick() {
    FocusLater<EventType::G_Focus_Object_TuHao>(this, [] { UIManager::Show<TuHaoPopupPanelUIQ>(); });
}

void BtnTuangouUIQ::Start() {
    if (engine::ui::Button* b = btn.Get()) b->onClick.AddListener(this, &BtnTuangouUIQ::OnClick);
}

void BtnTuangouUIQ::OnClick() {
    EventManager& bus = EventManager::Instance();
    // Goes to the strip's OnHide, which hides the button and stops the countdown before the camera
    // move and the haggle begin.
    bus.Broadcast<EventType::PopBtnHideLeft>(kButtonTuanGou, false);
    FocusLater<EventType::G_Focus_Object_TuanGou>(this, [] { UIManager::Show<BargainPanelUIQ>(); });
}

// ---- the haggle's widgets ----

void BargainDiaItem::Play(const std::string& text, std::function<void()> done) {
    engine::ui::Text* t = txt.Get();
    if (!t) return;
    t->SetText("");
    typing_.Kill();
    engine::Ref<BargainDiaItem> self(this);
    typing_ = engine::ui::TweenText(t, text, kTypeSeconds, true).OnComplete([self, done = std::move(done)] {
        // An empty done is allowed and skipped. Typing and this wait take 0.3 s each, so done runs
        // about 0.6 s after Play.
        if (self && done) engine::Delay(self.Get(), kTypeSeconds, done);
    });
}

void BargainGuangFlash::OnEnable() {
    // Each activation starts over with the first picture and a full period, whatever was showing
    // when the object was switched off.
    elapsed_ = 0;
    Show(true);
}

void BargainGuangFlash::Update() {
    elapsed_ += engine::Time::deltaTime();
    if (elapsed_ < kPeriod) return;
    // Subtracting keeps the overshoot, so the rhythm doesn't drift: a swap at 0.35 s leaves 0.05 s
    // towards the next. A long frame still gives one swap, and the rest is made up on the
    // following frames.
    elapsed_ -= kPeriod;
    Show(!first_);
}

void BargainGuangFlash::Show(bool first) {
    first_ = first;
    if (engine::ui::Image* a = img1.Get()) a->gameObject()->SetActive(first);
    if (engine::ui::Image* b = img2.Get()) b->gameObject()->SetActive(!first);
}

void BargainHeartSwitch::Update() {
    const DataManager* dm = DataManager::Existing();
    // Hearts fill from the lowest number: with 2 left, those numbered 1 and 2 are full and 3 is
    // empty. Without a DataManager the heart shows empty.
    const bool full = dm && dm->heartHaveNum >= heartID;
    SetActive(rObj, full);
    SetActive(wObj, !full);
}

// ---- the haggle ----

void BargainPanelUIQ::DescribeBindings(Veltrix::ViewBindings<BargainPanelUIQ>& b) {
    // diaL and diaR are the patterns for the buyer's and the boss's lines; CreateDia copies them
    // into content.
    b.Path("btnBack", &BargainPanelUIQ::btnBack)
        .Path("Panel/Body/maskForClickObj", &BargainPanelUIQ::maskForClickObj)
        .Path("Panel/Body/btnDialog", &BargainPanelUIQ::btnDialog)
        .Path("Panel/Body/btnSuccess", &BargainPanelUIQ::btnSuccess)
        .Path("Panel/Body/btnFail", &BargainPanelUIQ::btnFail)
        .Path("Templates/diaL", &BargainPanelUIQ::diaL)
        .Path("Templates/diaR", &BargainPanelUIQ::diaR)
        .Path("Panel/Body/bgSet", &BargainPanelUIQ::bgSet)
        .Path("Panel/Body/bgSet/rect", &BargainPanelUIQ::rect)
        .Path("Panel/Body/bgSet/rect/Viewport/Content", &BargainPanelUIQ::content)
        .Path("Panel/Body/bgSet/dialogObj", &BargainPanelUIQ::dialogObj)
        .Path("Panel/Body/bgSet/dialogObj/slider", &BargainPanelUIQ::slider)
        .Path("Panel/Body/bgSet/dialogObj/txtBossPrice", &BargainPanelUIQ::txtBossPrice)
        .Path("Panel/Body/bgSet/successObj", &BargainPanelUIQ::successObj)
        .Path("Panel/Body/bgSet/failObj", &BargainPanelUIQ::failObj)
        .Path("Panel/Body/prices/txtCarNumBox/txtCarNum", &BargainPanelUIQ::txtCarNum)
        .Path("Panel/Body/prices/txtMarketPriceBox/txtMarketPrice", &BargainPanelUIQ::txtMarketPrice)
        .Path("Panel/Body/prices/txtGukePriceBox/txtGukePrice", &BargainPanelUIQ::txtGukePrice)
        .Path("Panel/Body/customer/customerMouthTrans", &BargainPanelUIQ::customerMouthTrans)
        .Path("Panel/Body/boss/bossMouthTrans", &BargainPanelUIQ::bossMouthTrans);
}

void BargainPanelUIQ::OnAwake(const std::any&) {
    Extension::AddListeners(btnDialog.Get(), this, &BargainPanelUIQ::OnOffer);
    Extension::AddListeners(btnSuccess.Get(), this, &BargainPanelUIQ::OnSuccess);
    Extension::AddListeners(btnFail.Get(), this, &BargainPanelUIQ::OnFail);
    // Leaving by the back button ends the haggle as a failure, just like the fail button.
    Extension::AddListeners(btnBack.Get(), this, &BargainPanelUIQ::OnFail);
    if (engine::ui::Slider* s = slider.Get()) s->onValueChanged.AddListener(this, &BargainPanelUIQ::OnSlider);
}

void BargainPanelUIQ::OnShow(const std::any&) {
    haggle_ = {++shows_, false};
    // A haggle closed in the middle of a line can leave the mask up, the offer button off, a mouth
    // moving and old lines in the list. All are reset here, ahead of the early return for an empty
    // garage.
    SetActive(maskForClickObj, false);
    if (engine::ui::Button* b = btnDialog.Get()) b->SetInteractable(true);
    StopMouths();
    ClearLines();
    DataManager* dm = DataManager::Instance();
    const Veltrix::MapData* map = dm->GetMapData();
    // Only held cars still in the garage: one sold meanwhile is not paid again.
    listCar.clear();
    if (map)
        for (const auto& car : map->mCarSellList)
            if (car && std::find(map->mCarSaveList.begin(), map->mCarSaveList.end(), car) != map->mCarSaveList.end())
                listCar.push_back(car);
    // With nothing to sell the panel opens straight on the failure view with zero prices. No
    // opening line is scheduled, and both buttons that remain usable lead to OnFail.
    if (listCar.empty()) {
        numbers_ = {};
        SetText(txtGukePrice, "0");
        SetText(txtMarketPrice, "0");
        SetText(txtCarNum, "X0");
        SetText(txtBossPrice, "0");
        SwitchPanelMode(3);
        return;
    }
    std::vector<int> scores;
    for (const auto& car : listCar) scores.push_back(car->score);
    engine::Random& random = engine::Random::Shared();
    const float r1 = random.FloatInclusive(1.1f, 1.3f);
    const float r2 = random.FloatInclusive(0.25f, 0.75f);
    numbers_ = HaggleFrom(scores, r1, r2);
    // Needs the spread worked out by HaggleFrom, so it comes second. A spread of 5 draws from 1 to
    // 4; a spread of 1 or less would leave nothing to draw from, so 1 is used.
    HaggleDrawRange2(numbers_, numbers_.spread > 1 ? random.IntExclusive(1, numbers_.spread) : 1);
    // Copied only after both steps have filled in numbers_.
    basePrice = numbers_.basePrice;
    maxPrice = numbers_.maxPrice;
    firstRange1Price = numbers_.firstRange1Price;
    firstRange2Price = numbers_.firstRange2Price;
    isSuccess = isFail = false;
    isLeft = isFirst = true;
    // The slider is set silently and OnSlider called by hand, so the starting price is worked out
    // exactly once, and also when there is no slider.
    if (engine::ui::Slider* s = slider.Get()) s->SetValueWithoutNotify(0.5f);
    OnSlider(0.5f);
    // Prices in numbers_ are per car while the panel shows totals: a base of 1200 for 3 cars is
    // written as 3600.
    SetText(txtGukePrice, Money(basePrice * numbers_.count));
    SetText(txtMarketPrice, Money(static_cast<double>(numbers_.sum)));
    SetText(txtCarNum, "X" + std::to_string(numbers_.count));
    SwitchPanelMode(1);
    DorvTool::PlaySound(kOpenSound);
    dm->heartHaveNum = kHaggleHearts;
    dm->haveUsedDiaStridList.clear();
    // The opening line: no offer until it has been said.
    haggle_.linePlaying = true;
    engine::Ref<BargainPanelUIQ> self(this);
    engine::Delay(this, kOpeningDelay, [self] {
        if (!self) return;
        // isFirst must still be true during this call. Cleared earlier, the opening would be
        // treated as an answer to an offer and could cost hearts.
        self->CreateDia();
        self->isFirst = false;
    });
}

void BargainPanelUIQ::OnSlider(float value) {
    nowSalePrice = HagglePrice(numbers_, value);
    // The price per car loses its fraction before it is multiplied: 1250.8 for 3 cars shows 3750,
    // not 3752. GetDias does the same, so the boss names the sum shown here.
    SetText(txtBossPrice, Money(static_cast<double>(static_cast<int64_t>(nowSalePrice) * numbers_.count)));
}

// Hands the haggle's state to OfferHagglePrice together with the visible part of an offer. That
// part locks the controls and writes the boss's line, since the opening line has passed the turn
// to the boss; CreateDia unlocks them after the buyer's answer.
void BargainPanelUIQ::OnOffer() {
    engine::Ref<BargainPanelUIQ> self(this);
    Veltrix::Actions::Run(OfferHagglePrice(haggle_, [self] {
        BargainPanelUIQ* v = self.Get();
        if (!v) return;
        SetActive(v->maskForClickObj, true);
        if (engine::ui::Button* b = v->btnDialog.Get()) b->SetInteractable(false);
        v->CreateDia();
    }));
}

// Picks the text of the next line. For a buyer's answer it also judges the offer, taking hearts
// and setting the outcome flags, so it must be called exactly once per line.
std::string BargainPanelUIQ::GetDias(bool buyer) {
    DataManager* dm = DataManager::Instance();
    const int count = numbers_.count;
    if (buyer && isFirst)
        return WithBreaks(Extension::GetLanguage(dm->GetDiaForBargain(1), count,
                                                 static_cast<int64_t>(basePrice) * count));
    if (!buyer)
        return WithBreaks(Extension::GetLanguage(dm->GetDiaForBargain(2), static_cast<int64_t>(nowSalePrice) * count));
    const int damage = HaggleDamage(numbers_, nowSalePrice);
    // Hearts stop at zero: with 1 left and a damage of 2 the result is 0, not -1, and the haggle
    // is lost. The answer's text is chosen from the hearts left after this loss.
    dm->heartHaveNum = std::max(0, dm->heartHaveNum - damage);
    if (damage == 0) isSuccess = true;
    if (dm->heartHaveNum <= 0) isFail = true;
    return WithBreaks(Extension::GetLanguage(dm->GetDiaForBargain(HaggleAnswerKind(dm->heartHaveNum, damage))));
}

// Says one line for whoever's turn it is, passes the turn on and schedules what follows. After a
// boss's line the buyer answers 0.3 + 0.1 + 1 = 1.4 s later, and the controls come back 0.3 s
// after that.
void BargainPanelUIQ::CreateDia() {
    // Both are copied before anything changes, because the delayed steps below run after isLeft
    // and isFirst have moved on.
    const bool buyer = isLeft;
    const bool opening = buyer && isFirst;
    const std::string text = GetDias(buyer);
    engine::GameObject* tpl = (buyer ? diaL : diaR).Get();
    engine::RectTransform* parent = content.Get();
    engine::Ref<BargainPanelUIQ> self(this);
    if (tpl && parent) {
        engine::GameObject* line = world()->Instantiate(tpl, parent->gameObject(), false);
        line->SetActive(true);
        listDias.emplace_back(line);
        if (auto* item = line->GetComponent<BargainDiaItem>()) {
            // Only the buyer's lines can settle the haggle, so a boss's line passes an empty
            // callback. The outcome waits until the text has been typed, letting the player read
            // the answer before the view changes.
            std::function<void()> after;
            if (buyer)
                after = [self, opening] {
                    if (!self) return;
                    self->CheckOutcome();
                    if (opening) self->haggle_.linePlaying = false;
                };
            item->Play(text, std::move(after));
        }
    }
    // The turn passes even when the template or the content is absent, so the two sides keep
    // alternating.
    isLeft = !buyer;
    engine::RectTransform* mouth = (buyer ? customerMouthTrans : bossMouthTrans).Get();
    engine::Tween& tween = buyer ? customerTween : bossTween;
    if (mouth) {
        tween.Kill();
        // Loops without end, so the mouth moves until StopMouths kills the tween.
        tween = engine::TweenScaleY(mouth, 0.2f, 0.1f).SetLoops(-1, engine::LoopType::Yoyo);
    }
    engine::Delay(this, kMouthSeconds, [self, buyer] {
        if (!self) return;
        self->StopMouths();
        engine::Delay(self.Get(), 0.1f, [self, buyer] {
            if (!self) return;
            if (engine::ui::ScrollRect* r = self->rect.Get()) {
                // The list may be destroyed while the scroll runs, so both the getter and the
                // setter test this Ref. The position goes from wherever the player left it to 0.
                engine::Ref<engine::ui::ScrollRect> target(r);
                engine::TweenFloat([target] { return target ? target->verticalNormalizedPosition() : 0.0f; },
                                   [target](float v) {
                                       if (target) target->SetVerticalNormalizedPosition(v);
                                   },
                                   0.0f, kScrollSeconds, r, r->LifeToken());
            }
            // Ends the chain after a buyer's line. Without this, CreateDia would keep calling
            // itself and the two would talk on without the player.
            if (buyer) return;
            // The buyer answers the player's offer.
            engine::Delay(self.Get(), kAnswerDelay, [self] {
                if (!self) return;
                self->CreateDia();
                engine::Delay(self.Get(), 0.3f, [self] {
                    if (!self) return;
                    if (engine::ui::Button* b = self->btnDialog.Get()) b->SetInteractable(true);
                    SetActive(self->maskForClickObj, false);
                    self->haggle_.linePlaying = false;
                });
            });
        });
    });
}

void BargainPanelUIQ::StopMouths() {
    for (auto [tween, mouth] : {std::pair{&bossTween, bossMouthTrans.Get()}, std::pair{&customerTween, customerMouthTrans.Get()}}) {
        // A mouth at rest is left alone. Killing a running tween leaves the mouth at whatever
        // height it had reached, so its scale is put back to 1.
        if (!tween->IsActive()) continue;
        tween->Kill();
        if (mouth) mouth->SetLocalScale({1, 1, 1});
    }
}

void BargainPanelUIQ::ClearLines() {
    for (auto& line : listDias)
        if (engine::GameObject* o = line.Get()) world()->Destroy(o);
    listDias.clear();
}

void BargainPanelUIQ::CheckOutcome() {
    // Success is tested first, so it wins if both flags are set. With neither set the dialogue
    // simply goes on.
    if (isSuccess) SwitchPanelMode(2);
    else if (isFail) SwitchPanelMode(3);
}

void BargainPanelUIQ::SwitchPanelMode(int mode) {
    if (engine::RectTransform* bg = bgSet.Get()) {
        engine::Vector2 size = bg->sizeDelta();
        // Any mode but 1 gets the small height.
        size.y = mode == 1 ? kBigHeight : kLittleHeight;
        bg->SetSizeDelta(size);
        // The lines stay inside the background as it shrinks.
        if (engine::ui::ScrollRect* r = rect.Get())
            if (engine::RectTransform* lines = r->transform() ? r->transform()->AsRect() : nullptr) {
                engine::Vector2 at = lines->sizeDelta();
                // For lines anchored at y = -20 the dialogue gives 800 - 20 - 304 = 476 and an
                // outcome gives 560 - 20 - 16 = 524. The list can thus grow although the
                // background shrinks.
                at.y = size.y + lines->anchoredPosition().y - (mode == 1 ? kBigLinesInset : kLittleLinesInset);
                lines->SetSizeDelta(at);
            }
    }
    // Each of the three modes shows one button and its matching object and hides the other two
    // pairs.
    SetActive(btnDialog, mode == 1);
    SetActive(dialogObj, mode == 1);
    SetActive(btnSuccess, mode == 2);
    SetActive(successObj, mode == 2);
    SetActive(btnFail, mode == 3);
    SetActive(failObj, mode == 3);
}

void BargainPanelUIQ::Hide() {
    DorvTool::PlaySound(kCloseSound);
    UIManager::Hide<BargainPanelUIQ>();
}

void BargainPanelUIQ::OnSuccess() {
    const Veltrix::MapData* map = DataManager::Instance()->GetMapData();
    // The player's sale bonus is read at the moment of payment; without map data it counts as 0.
    const float factor = map ? map->tianFuSkillValue.carSellFinalPriceFactor : 0.0f;
    engine::Ref<BargainPanelUIQ> self(this);
    // The payout is worked out from the last slider price and the number of cars before the haggle
    // is ended. The panel closes through the callback, not directly from the press.
    Veltrix::Actions::Run(EndHaggle(haggle_, true, HagglePayout(nowSalePrice, numbers_.count, factor), [self] {
        if (self) self->Hide();
    }));
}

// Serves the fail button and the back button alike, and ends the haggle with a payout of 0.
void BargainPanelUIQ::OnFail() {
    engine::Ref<BargainPanelUIQ> self(this);
    Veltrix::Actions::Run(EndHaggle(haggle_, false, 0, [self] {
        if (self) self->Hide();
    }));
}

// ---- the rich visitor ----

void TuHaoPopupPanelUIQ::OnAwake(const std::any&) {
    // btnBack takes the gift, while btnBackMask closes the pop-up without it.
    Extension::AddListeners(btnBack.Get(), this, &TuHaoPopupPanelUIQ::OnTake);
    Extension::AddListeners(btnBackMask.Get(), this, &TuHaoPopupPanelUIQ::OnClose);
    dataC = ConfigManager::Instance().GetPopADConfigByID(dataId);
}

void TuHaoPopupPanelUIQ::OnShow(const std::any&) {
    ++shows_;
    DataManager* dm = DataManager::Instance();
    // From here until OnClose the strip may not send the visitor away, even if its countdown ends.
    dm->canHideTuHaoBtn = false;
    DorvTool::PlaySound(kOpenSound);
    // Worked out once per showing and kept, so the amount handed over is the amount on screen.
    // Without a config row or map data it is 0.
    coinNum = dataC && dm->GetMapData() ? dm->GetCoinByMinGet(static_cast<float>(dataC->bonusNum)) : 0;
    SetText(txtCoin, "+" + Money(coinNum));
}

void TuHaoPopupPanelUIQ::OnTake() {
    engine::Ref<TuHaoPopupPanelUIQ> self(this);
    // The showing's number goes along with the amount, and a taken gift closes by the same route
    // as a refusal, which also releases the strip's button.
    Veltrix::Actions::Run(TakeRichVisitorGift(shows_, coinNum, [self] {
        if (self) self->OnClose();
    }));
}

void TuHaoPopupPanelUIQ::OnClose() {
    DorvTool::PlaySound(kCloseSound);
    UIManager::Hide<TuHaoPopupPanelUIQ>();
    if (DataManager* dm = DataManager::Existing()) dm->canHideTuHaoBtn = true;
}

// ---- the NPC ----

void NpcEventPanel::OnAwake(const std::any&) {
    SetBgAlpha(kAlpha);
}

void NpcEventPanel::SetBgAlpha(float alpha) {
    if (engine::ui::Image* image = bg.Get()) {
        // The whole colour is read and written back so that only the alpha changes and the tint
        // stays.
        engine::Color c = image->color();
        c.a = alpha;
        image->SetColor(c);
    }
}

void NpcEventPanel::OnShow(const std::any& data) {
    // A fade left from the last closing would keep lowering the alpha after it is set here, so it
    // is killed first. A finished fade has left the alpha at 0, which is why it is restored on
    // each showing.
    fade_.Kill();
    SetBgAlpha(kAlpha);
    // Each showing is a new offer with the next id. Both reward buttons pass this same offer_ on.
    offer_ = {offer_.id + 1, NpcAdCoins(), false};
    rewardMoney = offer_.coins;
    SetText(moneyText, Money(rewardMoney));
    SetText(diaText, Extension::GetLanguage(271210, kNpcDiamonds));
    // Listeners are added on every showing, so the old ones go first; otherwise one press on the
    // second showing would run its handler twice.
    for (auto* button : {closeBtn.Get(), normalBtn.Get(), adBtn.Get()}) Extension::RemoveAllListeners(button);
    Extension::AddListeners(closeBtn.Get(), this, &NpcEventPanel::OnCloseClick);
    Extension::AddListeners(normalBtn.Get(), this, &NpcEventPanel::OnNormalClick);
    Extension::AddListeners(adBtn.Get(), this, &NpcEventPanel::OnAdClick);
    // The pointer form of any_cast gives null instead of throwing when the data is not an int, and
    // npcId then keeps its earlier value.
    if (const int* id = std::any_cast<int>(&data)) npcId = *id;
}

void NpcEventPanel::Hide() { UIManager::Hide<NpcEventPanel>(); }

void NpcEventPanel::OnCloseClick() { Hide(); }

void NpcEventPanel::OnNormalClick() {
    engine::Ref<NpcEventPanel> self(this);
    Veltrix::Actions::Run(TakeNpcReward(offer_, false, [self] {
        if (self) self->Hide();
    }));
}

// Only asks for the ad. The panel passes itself as the ad's callback, and the reward follows in
// WatchSuccess once the ad reports success.
void NpcEventPanel::OnAdClick() {
    engine::Ref<NpcEventPanel> self(this);
    Veltrix::Actions::Run(AskNpcReward(offer_, [self] {
        if (ADManager* manager = ADManager::Instance(); manager && self) manager->ShowAD(self.Get(), kNpcAdPos);
    }));
}

void NpcEventPanel::WatchSuccess(int) {
    engine::Ref<NpcEventPanel> self(this);
    // The true marks the reward as the ad's one; the normal button passes false to the same
    // action.
    Veltrix::Actions::Run(TakeNpcReward(offer_, true, [self] {
        if (self) self->Hide();
    }));
}

void NpcEventPanel::AnimateOut(Veltrix::UI::Action finish) {
    if (engine::ui::Image* image = bg.Get()) {
        engine::Ref<engine::ui::Image> target(image);
        // A second closing replaces the running fade, so two tweens never pull at the same alpha.
        fade_.Kill();
        fade_ = engine::TweenFloat([target] { return target ? target->color().a : 0.0f; },
                                   [target](float a) {
                                       if (!target) return;
                                       engine::Color c = target->color();
                                       c.a = a;
                                       target->SetColor(c);
                                   },
                                   0.0f, kFadeSeconds, image, image->LifeToken());
    }
    // The finish action goes with the child animations; the background fade runs beside them and
    // reports to nobody.
    PlayChildAnimationsOut(std::move(finish));
}

// ---- the scene's sign ----

namespace {
class NpcOfferOpener final : public VisitorPanels {
public:
    // The id must be wrapped as a plain int, since that is the type OnShow looks for; another
    // integer type would be ignored.
    void ShowNpcEventPanel(int npcId) override { UIManager::Show<NpcEventPanel>(std::any(npcId), {}); }
};
}  // namespace

// The game is handed ownership of the opener, and the scene reaches the panel through the
// VisitorPanels interface alone.
void BindVisitorSeams(secondgear::Game& game) { game.Bind<VisitorPanels>(std::make_unique<NpcOfferOpener>()); }
