/*
 * Fills the two merge result pop-ups and passes their confirmation to ConfirmMergeResult. A
 * success takes its car row from the data given to OnShow; a failure takes its part ids from
 * DataManager's mergeCardList and empties that list once the cards are filled. Init leaves the
 * row, the refund and the saved flag on each card, and Btn_Enter_Click later gathers them from the
 * cards still active. Both panels close from the callback given to the action, not straight from
 * the click.
 */
#include "panels/economy/MergeResult.h"

#include <algorithm>

#include "core/DorvTool.h"
#include "core/EventManager.h"
#include "core/VoNumber.h"
#include "core/VoResource.h"
#include "data/config/ConfigManager.h"
#include "data/state/DataManager.h"
#include "engine/object/World.h"
#include "engine/tween/TransformTweens.h"
#include "engine/util/BigInt.h"
#include "engine/util/Log.h"
#include "engine/util/Random.h"
#include "panels/economy/WorkshopActions.h"
#include "ui/LayerBase.h"
#include "ui/UIManager.h"
#include "ui/ViewFill.h"

using RowPakSpace::CardConfigData;
using Veltrix::ConfigManager;
using Veltrix::EventManager;
using Veltrix::EventType;
using Veltrix::Data::DataManager;
using Veltrix::UI::UIManager;

using namespace Veltrix::UI::Fill;

namespace {

constexpr int kOpenSound = 101, kClickSound = 102;
// Passed to Init when no part is saved. It must differ from every itemId, and those count up from
// 1.
constexpr int kNoSkill = -999;
// The sides swap 0.3 s into the first turn, before the card stands edge-on at 90 degrees.
constexpr float kPopDelay = 0.5f, kFlipTime = 1, kFlipPause = 1, kCoinSideAt = 0.3f;

}  // namespace

// ---- MergeSuccessPanel ----

void MergeSuccessPanel::OnAwake(const std::any&) {
    if (engine::ui::Button* b = btnEnter.Get()) b->onClick.AddListener(this, &MergeSuccessPanel::Btn_Enter_Click);
}

void MergeSuccessPanel::OnShow(const std::any& data) {
    // The any must hold exactly a const CarConfigData pointer. For another type this cast gives
    // null and dataC keeps the row of an earlier show, or stays null on the first.
    if (const auto* car = std::any_cast<const RowPakSpace::CarConfigData*>(&data)) dataC = *car;
    DorvTool::PlaySound(kOpenSound);
    if (!dataC) return;
    SetText(txtName, Lan(dataC->nameid));
    SetPicture(imgIcon.Get(), "carPic/" + dataC->carMergeModelName);
    if (engine::GameObject* list = bgs.Get()) {
        // Level 3 lights child 2; level 7 is clamped to 5 and lights child 4; 0 or less falls back
        // to child 0.
        const size_t shown = static_cast<size_t>(std::clamp(dataC->carLevel, 1, 5) - 1);
        for (size_t i = 0; i < list->transform()->childCount(); ++i)
            list->transform()->GetChild(i)->gameObject()->SetActive(i == shown);
    }
}

void MergeSuccessPanel::AnimateInFinish() {
    ViewBase::AnimateInFinish();
    EventManager::Instance().Broadcast<EventType::VoGuide_UIAnimationFinish>();
}

void MergeSuccessPanel::Btn_Enter_Click() {
    engine::Ref<MergeSuccessPanel> self(this);
    // A success has no parts to settle, so the card list is empty. The panel is looked up again
    // inside the callback because it may be gone by then.
    Veltrix::Actions::Run(ConfirmMergeResult({}, [self] {
        if (MergeSuccessPanel* p = self.Get()) p->Btn_Back_Click();
    }));
}

void MergeSuccessPanel::Btn_Back_Click() {
    DorvTool::PlaySound(kClickSound);
    UIManager::Hide<MergeSuccessPanel>();
}

// ---- MergeFailCarditem ----

void MergeFailCarditem::Init(const CardConfigData& data3, int skillNum) {
    dataC = &data3;
    haveRebornSkill = false;
    // Kept on the card, since Btn_Enter_Click hands this same number to the action and so settles
    // the amount that was shown.
    coinNum = MergeRefund(data3);
    SetText(txtCoin, VoNumber::serializeNumber(engine::BigInt::FromDouble(coinNum)));
    SetText(txtPingzhi, DorvTool::SetPinZhi(data3.pingzhi));
    SetText(txtTest, Lan(data3.DesID));
    gameObject()->SetActive(true);
    // Quality 1 uses cols[0]. A quality outside the list leaves the background in the colour it
    // had.
    if (engine::ui::Image* bg = imgBg.Get())
        if (data3.pingzhi >= 1 && static_cast<size_t>(data3.pingzhi) <= cols.size())
            bg->SetColor(cols[static_cast<size_t>(data3.pingzhi - 1)]);
    SetPicture(imgIcon.Get(), "partPic/" + data3.PathName);
    if (itemId == skillNum) haveRebornSkill = true;
    Activate(imgBreakObj, !haveRebornSkill);
    Activate(imgSkillObj, haveRebornSkill);
    Activate(coinObj, false);
    Activate(partObj, true);
    // The coin side is the card's back: it reads straight once the card has turned.
    if (engine::GameObject* coin = coinObj.Get()) coin->transform()->SetLocalRotation(engine::Quaternion::Euler(0, 180, 0));

    // Pops in, then a broken part flips over to its coins.
    engine::Transform* t = transform();
    // Init runs again for each failed merge. A sequence still running would go on writing the
    // scale and rotation reset below.
    m_sequence.Kill();
    t->SetLocalScale({0, 0, 0});
    t->SetLocalRotation(engine::Quaternion::Euler(0, 0, 0));
    m_sequence = engine::MakeSequence(this, LifeToken());
    m_sequence.AppendInterval(kPopDelay);
    m_sequence.Append(engine::TweenScale(t, 1.0f, scaleDuration));
    if (haveRebornSkill) return;
    // With the default scaleDuration of 0.3 the flip starts at 0.8 s, the sides swap at 1.1 s and
    // the whole sequence ends at 3.8 s.
    const float flipAt = kPopDelay + scaleDuration;
    m_sequence.Append(engine::TweenLocalRotate(t, {0, 90, 0}, kFlipTime).SetEase(engine::Ease::InOutSine));
    m_sequence.AppendInterval(kFlipPause);
    m_sequence.Append(engine::TweenLocalRotate(t, {0, 180, 0}, kFlipTime).SetEase(engine::Ease::InOutSine));
    engine::Ref<MergeFailCarditem> self(this);
    m_sequence.InsertCallback(flipAt + kCoinSideAt, [self] {
        if (MergeFailCarditem* c = self.Get()) {
            Activate(c->coinObj, true);
            Activate(c->partObj, false);
        }
    });
}

// ---- MergeFailPanelUIQ ----

void MergeFailPanelUIQ::OnAwake(const std::any&) {
    if (engine::ui::Button* b = btnEnter.Get()) b->onClick.AddListener(this, &MergeFailPanelUIQ::Btn_Enter_Click);
    std::vector<MergeFailCarditem*> cards = gameObject()->GetComponentsInChildren<MergeFailCarditem>(true);
    // OnShow pairs the i-th used part with the i-th card, while the saved part is matched by
    // itemId, so position and itemId must run in step.
    std::stable_sort(cards.begin(), cards.end(),
                     [](const MergeFailCarditem* a, const MergeFailCarditem* b) { return a->itemId < b->itemId; });
    for (MergeFailCarditem* c : cards) listItems.emplace_back(c);
}

void MergeFailPanelUIQ::OnShow(const std::any&) {
    DorvTool::PlaySound(kOpenSound);
    DataManager* dm = DataManager::Instance();
    std::vector<int>& used = dm->mergeCardList;
    const int count = static_cast<int>(used.size());
    // With three parts a roll of 2 saves the card whose itemId is 2, which shows used[1]. The
    // count test keeps the range from becoming 1 to 0.
    const int skillNum = dm->HaveRebornSkill() && count > 0 ? engine::Random::Shared().IntInclusive(1, count) : kNoSkill;
    for (size_t i = 0; i < used.size() && i < listItems.size(); ++i)
        if (MergeFailCarditem* card = listItems[i].Get())
            if (const CardConfigData* part = ConfigManager::Instance().GetCardByID(used[i])) card->Init(*part, skillNum);
    // This is DataManager's own list, so clearing it keeps these parts out of the next failure.
    used.clear();
}

void MergeFailPanelUIQ::Btn_Enter_Click() {
    std::vector<ConfirmMergeResult::Card> cards;
    // Cards hidden by an earlier confirmation still hold their old dataC; the active test keeps
    // those parts from being counted again.
    for (const auto& ref : listItems)
        if (MergeFailCarditem* c = ref.Get(); c && c->gameObject()->activeSelf() && c->dataC)
            cards.push_back({c->dataC, c->haveRebornSkill, c->coinNum});
    engine::Ref<MergeFailPanelUIQ> self(this);
    Veltrix::Actions::Run(ConfirmMergeResult(std::move(cards), [self] {
        MergeFailPanelUIQ* p = self.Get();
        if (!p) return;
        // Init switches a card on again, so after this a later merge with fewer parts shows just
        // its own cards.
        for (const auto& ref : p->listItems)
            if (MergeFailCarditem* c = ref.Get()) c->gameObject()->SetActive(false);
        p->Btn_Back_Click();
    }));
}

void MergeFailPanelUIQ::Btn_Back_Click() {
    DorvTool::PlaySound(kClickSound);
    UIManager::Hide<MergeFailPanelUIQ, PopupPanelLayerSetting>();
}
