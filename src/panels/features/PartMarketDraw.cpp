/*
 * Runs the card draw of a bought box and the two skill switches that go with it. Enabling the draw
 * page takes the selected box from DataManager, runs the draw action into draw and starts the
 * opening effect, whose callback lays the cards out. insObjList and draw.selList run in parallel
 * by index, so a redone draw can refresh the cards already on the page. The switches share their
 * state with the rest of the game through DataManager: they publish whether each skill is on,
 * start its cooldown on the purchase event and copy the remaining time back every frame.
 */
#include "panels/features/PartMarketDraw.h"

#include <algorithm>
#include <string>

#include "core/DorvTool.h"
#include "core/EventManager.h"
#include "core/GameActions.h"
#include "core/VoNumber.h"
#include "core/VoResource.h"
#include "data/save/EventManagerQ.h"
#include "data/save/TimeCDTool.h"
#include "data/state/DataManager.h"
#include "engine/input/Input.h"
#include "engine/object/World.h"
#include "engine/tween/TransformTweens.h"
#include "engine/util/Log.h"
#include "panels/features/MarketActions.h"
#include "ui/ViewFill.h"

using Veltrix::EventManager;
using Veltrix::EventType;
using Veltrix::Data::DataManager;

using namespace Veltrix::UI::Fill;

namespace {

constexpr float kCardFlight = 0.3f;
constexpr int kSwitchSound = 110;
constexpr float kMaskFullAt = 300;

// One mark per card, the first match winning: a card touched by both plus one and golden finger
// returns 2, so its golden finger mark stays hidden.
int MarkOf(const CardConfigDataMy& card) {
    if (card.skillGoldenEye) return 1;
    if (card.skillOnePlus) return 2;
    if (card.skillGoldenFinger) return 3;
    return 0;
}

}  // namespace

// ---- PartMarketSkillChouKaItem ----

void PartMarketSkillChouKaItem::Init(const RowPakSpace::CardConfigData& data3, int skillType) {
    dataC = &data3;
    if (engine::ui::Text* t = txtDes.Get()) t->SetText(data3.PathName);
    // Quality counts from 1 and the list from 0, so quality 3 lights bgsList[2] and turns the
    // others off. A quality outside the list leaves every background off.
    for (size_t i = 0; i < bgsList.size(); ++i) Activate(bgsList[i], static_cast<int>(i) == data3.pingzhi - 1);
    if (engine::ui::Image* img = imgIcon.Get()) {
        img->sprite = VoWork::VoResource::Instance()->LoadRes<engine::Sprite>("partPic/" + data3.PathName);
        if (!img->sprite) engine::Log::Error("图片没有找见");
    }
    SwitchSkillMarks(skillType);
}

void PartMarketSkillChouKaItem::SwitchSkillMarks(int skillType) {
    Activate(skillMark1, skillType == 1);
    Activate(skillMark2, skillType == 2);
    Activate(skillMark3, skillType == 3);
}

// ---- PartMarketSkillChouKaBox ----

void PartMarketSkillChouKaBox::Start() {
    EventManager::Instance().AddListener<EventType::MarketParpenlClearCard>(this, &PartMarketSkillChouKaBox::MarketParpenlClearCard);
    // Set only once the listener is in place, so OnDestroy can tell a page that never started and
    // has nothing to remove.
    listening_ = true;
}

void PartMarketSkillChouKaBox::OnDestroy() {
    if (listening_)
        EventManager::Instance().RemoveListener<EventType::MarketParpenlClearCard>(this, &PartMarketSkillChouKaBox::MarketParpenlClearCard);
}

void PartMarketSkillChouKaBox::OnEnable() {
    Activate(btnBackMaskObj, true);
    // The box is read only here, so selBoxPart must be set before the page is activated; a later
    // change has no effect until the next enabling.
    dataC = DataManager::Instance()->selBoxPart;
    BornCard();
}

int PartMarketSkillChouKaBox::EffectIndex(const RowPakSpace::CardBoxConfigData& box) {
    if (box.BoxType == "初级") return 2;
    if (box.BoxType == "中级") return 3;
    if (box.BoxType == "高级") return 4;
    return 1;
}

void PartMarketSkillChouKaBox::BornCard() {
    if (!dataC) {
        // With no box there is no opening to end, and ShowCardResult, which normally lifts the
        // mask, is never reached. It has to come off here or it would stay up.
        Activate(btnBackMaskObj, false);
        return;
    }
    ShowEffect();
    draw = {};
    insObjList.clear();
    Veltrix::Actions::Run(DrawPartCards(draw));
}

void PartMarketSkillChouKaBox::ShowEffect() {
    ChestOpenEffect* effect = effectObj.Get();
    if (!effect) {
        ShowCardResult();
        return;
    }
    effect->ShowEffect(EffectIndex(*dataC), engine::Delegate<>::Bind(this, &PartMarketSkillChouKaBox::ShowCardResult));
}

void PartMarketSkillChouKaBox::ShowCardResult() {
    // Lifted before the checks below, so the mask comes off even when there is no template or
    // world to build cards from.
    Activate(btnBackMaskObj, false);
    PartMarketSkillChouKaItem* source = obj.Get();
    engine::World* world = gameObject()->world();
    if (!source || !world) return;
    for (size_t i = 0; i < draw.selList.size(); ++i) {
        const CardConfigDataMy& card = draw.selList[i];
        PartMarketSkillChouKaItem* item = world->Instantiate(source, gameObject(), false);
        item->gameObject()->SetActive(true);
        // Added in draw order, one for each card, since Update pairs insObjList[i] with
        // draw.selList[i].
        insObjList.emplace_back(item->gameObject());
        item->Init(*card.dataC, MarkOf(card));
        // The places and the template share the page's centre as their anchor.
        if (i < listDesPos.size())
            if (engine::Transform* to = listDesPos[i].Get())
                if (engine::RectTransform* from = item->transform()->AsRect(); from && to->AsRect())
                    engine::TweenAnchorPos(from, to->AsRect()->anchoredPosition(), kCardFlight);
    }
}

// Destroys the cards themselves, whereas BornCard only empties the list. The event therefore has
// to arrive before the next opening, or the earlier cards stay on the page with nothing pointing
// at them.
void PartMarketSkillChouKaBox::MarketParpenlClearCard() {
    for (const auto& obj : insObjList)
        if (engine::GameObject* go = obj.Get()) engine::Destroy(go);
    insObjList.clear();
}

// Key 4 runs the golden finger again on the current draw. The cards are filled anew in place,
// keeping their objects and positions, and only when the action reports that it ran.
void PartMarketSkillChouKaBox::Update() {
    engine::World* world = gameObject()->world();
    if (!world || draw.selList.empty()) return;
    if (!engine::Input::Of(*world).GetKeyDown(engine::Key::Alpha4)) return;
    if (!Veltrix::Actions::Run(RedoGoldenFinger(draw))) return;
    // The cards shown follow the draw.
    for (size_t i = 0; i < insObjList.size() && i < draw.selList.size(); ++i)
        if (engine::GameObject* go = insObjList[i].Get())
            if (auto* item = go->GetComponent<PartMarketSkillChouKaItem>())
                item->Init(*draw.selList[i].dataC, MarkOf(draw.selList[i]));
}

// ---- PartMarketSkillItem ----

void PartMarketSkillItem::Start() {
    if (engine::ui::Button* b = btn.Get()) b->onClick.AddListener(this, &PartMarketSkillItem::Btn_Click);
    EventManager::Instance().AddListener<EventType::StartTianFuSkillDTime>(this, &PartMarketSkillItem::ClickBuyBoxBtn);
    listening_ = true;
}

void PartMarketSkillItem::OnDestroy() {
    // A switch destroyed before it started listens to nothing.
    if (!listening_) return;
    if (engine::ui::Button* b = btn.Get()) b->onClick.RemoveListener(this, &PartMarketSkillItem::Btn_Click);
    EventManager::Instance().RemoveListener<EventType::StartTianFuSkillDTime>(this, &PartMarketSkillItem::ClickBuyBoxBtn);
}

void PartMarketSkillItem::OnEnable() { ActivationSteps(); }

// Works out the switch from the record: on when the skill is owned and not cooling. Since this
// runs at every enabling, a skill the player had switched off comes back on when the page is
// opened again. Another skillID keeps the current canuseSkill.
void PartMarketSkillItem::ActivationSteps() {
    DataManager* dm = DataManager::Instance();
    if (!dm->systemData) return;
    if (skillID == 1 || skillID == 2) {
        const bool have = skillID == 1 ? dm->systemData->haveGolenFinger : dm->systemData->havePlusOne;
        const bool cooling = skillID == 1 ? dm->canuseGoldenFingerCding : dm->canusePlusOneCding;
        canuseSkill = have && !cooling;
        engine::GameObject* timer = txtTimer ? txtTimer->gameObject() : nullptr;
        engine::GameObject* name = txtName ? txtName->gameObject() : nullptr;
        if (!cooling) {
            if (engine::ui::Image* m = imgMask.Get()) m->SetFillAmount(0);
            if (timer) timer->SetActive(false);
            if (name) name->SetActive(true);
        } else {
            if (timer) timer->SetActive(true);
            if (name) name->SetActive(false);
        }
    }
    // A skill that is not owned or is still cooling cannot be toggled, which keeps Btn_Click a
    // plain flip without checks of its own.
    if (engine::ui::Button* b = btn.Get()) b->SetInteractable(canuseSkill);
    Swicth();
}

void PartMarketSkillItem::Swicth() {
    Activate(skillOn, canuseSkill);
    Activate(skillOff, !canuseSkill);
    SwicthSkill();
}

void PartMarketSkillItem::SwicthSkill() {
    DataManager* dm = DataManager::Instance();
    if (!dm->systemData) return;
    // Ownership is tested again here, so the shared flag stays false for a skill the record lacks,
    // whatever the switch shows.
    if (skillID == 1) dm->canuseGoldenFinger = dm->systemData->haveGolenFinger && canuseSkill;
    else if (skillID == 2) dm->canusePlusOne = dm->systemData->havePlusOne && canuseSkill;
}

void PartMarketSkillItem::Btn_Click() {
    canuseSkill = !canuseSkill;
    DorvTool::PlaySound(kSwitchSound);
    Swicth();
}

void PartMarketSkillItem::ClickBuyBoxBtn() {
    DataManager* dm = DataManager::Instance();
    // A skill that is switched off does not go into cooldown when the event arrives.
    if (!canuseSkill || !dm->systemData) return;
    EventManagerQ* ticker = EventManagerQ::Instance();
    if (skillID == 2) {
        dm->SetOnePlusCDTimer(dm->systemData->plusOneTimeCD);
        if (ticker) ticker->StartPlusOneCD();
    } else if (skillID == 1) {
        dm->SetGoldFingerCDTimer(dm->systemData->goldFingerTimeCD);
        if (ticker) ticker->StartGoldFingerCD();
    }
}

// For example 150 s gives 0.5 and 450 s is held at 1; a negative time gives 0.
float PartMarketSkillItem::MaskFill(int t) { return std::clamp(static_cast<float>(t) / kMaskFullAt, 0.0f, 1.0f); }

void PartMarketSkillItem::Update() { UpdateTimerText(); }

void PartMarketSkillItem::UpdateTimerText() {
    DataManager* dm = DataManager::Instance();
    if ((skillID != 1 && skillID != 2) || !dm->GetMapData()) return;
    TimeCDTool* timers = TimeCDTool::Instance();
    const int id = skillID == 2 ? dm->onePlusCDID : dm->goldFingerCDID;
    const std::optional<float> left = timers ? timers->TimeOf(id) : std::nullopt;
    engine::GameObject* timer = txtTimer ? txtTimer->gameObject() : nullptr;
    engine::GameObject* name = txtName ? txtName->gameObject() : nullptr;
    // No running timer under this id: the name takes the label's place. The opposite change, name
    // to timer, is made in ActivationSteps and not here.
    if (!left) {
        if (timer) timer->SetActive(false);
        if (name) name->SetActive(true);
        return;
    }
    // Whole seconds, rounded down: 59.8 shows as 59, and anything under one second already counts
    // as finished below.
    const int t = static_cast<int>(*left);
    if (skillID == 2) dm->SetOnePlusCDTimer(t);
    else dm->SetGoldFingerCDTimer(t);
    if (engine::ui::Text* text = txtTimer.Get()) text->SetText(VoNumber::GetTimeFormat2(t));
    if (engine::ui::Image* m = imgMask.Get()) m->SetFillAmount(MaskFill(t));
    if (t <= 0) {
        if (engine::ui::Image* m = imgMask.Get()) m->SetFillAmount(0);
        // The cooling flag must fall before ActivationSteps, which reads it; otherwise the switch
        // would stay off and the timer label would be shown again.
        if (skillID == 2) dm->canusePlusOneCding = false;
        else dm->canuseGoldenFingerCding = false;
        ActivationSteps();
    }
}
