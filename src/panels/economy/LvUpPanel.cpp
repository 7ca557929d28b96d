/*
 * Shows the unlocked car models as cards and, on a tap, a pop-up where parts are fed to raise the
 * model's level. A tap on a part item runs FeedLvUpPart, whose broadcast moves the pop-up's
 * previewed level and bars and resets the other items. The level-up button stores that preview
 * through ConfirmLvUp, and the one-click button spends parts directly through OneClickLvUp. The
 * pop-up's own numbers run beside the pending record in DataManager, so both have to be reset
 * together. Leaving by the back button drops the preview and tells the model's card to redraw.
 */
#include "panels/economy/LvUpPanel.h"

#include <algorithm>
#include <string>

#include "core/DorvTool.h"
#include "core/EventManager.h"
#include "data/config/ConfigEvents.h"
#include "core/VoResource.h"
#include "data/config/ConfigManager.h"
#include "data/state/DataManager.h"
#include "engine/object/World.h"
#include "engine/util/Log.h"
#include "panels/economy/LvUpActions.h"
#include "ui/LayerBase.h"
#include "ui/UIManager.h"
#include "ui/ViewFill.h"

using RowPakSpace::CarConfigData;
using RowPakSpace::CardConfigData;
using Veltrix::EventManager;
using Veltrix::EventType;
using Veltrix::UI::UIManager;
using Veltrix::Data::DataManager;

using namespace Veltrix::UI::Fill;

namespace {

constexpr int kOpenSound = 101, kClickSound = 102;
constexpr int kLevelText = 260037, kCapText = 210301;
// As the argument of MergeLvUpMaxLV, kAll addresses all part items at once, while a part ID
// addresses the item of that part.
constexpr int kMaxLevel = 4, kAll = -999;
constexpr float kBarTime = 0.3f, kStoredBarTime = 0.4f;

// The level is clamped to 1 to 4 before it becomes an index, so level 5 reads entry 3 just as
// level 4 does. A table too short for the level gives 0.
int CapAt(const CarConfigData& car, int level) {
    const size_t i = static_cast<size_t>(std::clamp(level, 1, kMaxLevel) - 1);
    return i < car.carScoreShangxian.size() ? car.carScoreShangxian[i] : 0;
}

int LastNeed(const CarConfigData& car) { return car.costExArr.empty() ? 0 : car.costExArr.back(); }

// The result is not capped: 25 of 20 gives 1.25, and callers limit it where a fill is set. A need
// of 0 counts as full, which also avoids the division by zero.
float Fraction(int have, int need) { return need > 0 ? static_cast<float>(have) / static_cast<float>(need) : 1.0f; }

// A tween of an image's fill, owned by `owner`.
engine::Tween TweenFill(const engine::Component* owner, const engine::Ref<engine::ui::Image>& image, float to, float time) {
    // Without an image the result is an empty tween. Otherwise the two callbacks test their
    // reference on each call, so they do nothing to an image that is already gone.
    engine::ui::Image* img = image.Get();
    if (!img) return {};
    engine::Ref<engine::ui::Image> target(img);
    engine::Tween t = engine::TweenFloat([target] { return target ? target->fillAmount() : 0.0f; },
                                         [target](float v) {
                                             if (target) target->SetFillAmount(v);
                                         },
                                         to, time, img, img->LifeToken());
    t.SetLife(owner->LifeToken());
    return t;
}

void SetFill(const engine::Ref<engine::ui::Image>& image, float value) {
    if (engine::ui::Image* img = image.Get()) img->SetFillAmount(value);
}

MergeLvupPopupPanelUIQ* Popup() { return UIManager::GetView<MergeLvupPopupPanelUIQ>(); }

}  // namespace

void RegisterLvUpPanel() {
    engine::RegisterComponent<MergeLvUpCarditem>();
    engine::RegisterComponent<MergeLvUpPopUpitem>();
}

// ---- LvUpPanel ----

void LvUpPanel::OnEnable() {
    engine::World* world = gameObject()->world();
    // The old cards go before the checks below, so an early return leaves an empty list and not a
    // stale one.
    for (const auto& card : itemInsList)
        if (engine::GameObject* go = card.Get()) world->Destroy(go);
    itemInsList.clear();
    DataManager* dm = DataManager::Instance();
    if (!dm->GetMapData() || !itemObj || !content) return;
    const auto& config = Veltrix::ConfigManager::Instance();
    std::vector<const CarConfigData*> cars;
    for (int id : dm->GetUnlockCarList())
        if (const CarConfigData* car = config.GetCarConfigDataById(id)) cars.push_back(car);
    // The sort is stable, so models of the same carLevel keep the order of the unlock list.
    std::stable_sort(cars.begin(), cars.end(), [](const auto* a, const auto* b) { return a->carLevel < b->carLevel; });
    for (const CarConfigData* car : cars) {
        engine::GameObject* go = world->Instantiate(itemObj.Get(), content->gameObject(), false);
        // Named by its model, so that a tap names it: "itemObj(Clone)1001".
        go->SetName(go->name() + std::to_string(car->ID));
        go->SetActive(true);
        itemInsList.emplace_back(go);
        if (auto* card = go->GetComponent<MergeLvUpCarditem>()) card->Init(*car);
    }
}

// ---- MergeLvUpCarditem ----

void MergeLvUpCarditem::Init(const CarConfigData& car) {
    // Taken before dataC is set, because an empty dataC is the sign of a first Init. Without this
    // a second Init would add the listeners twice.
    const bool bound = dataC != nullptr;
    dataC = &car;
    SetPicture(imgIcon, "carPic/" + car.carMergeModelName);
    if (!bound) {
        if (engine::ui::Button* b = btn.Get()) b->onClick.AddListener(this, &MergeLvUpCarditem::Btn_Click);
        EventManager::Instance().AddListener<EventType::MergeLvupOutSideUpdate>(this, &MergeLvUpCarditem::MergeLvupOutSideUpdate);
    }
    // A carLevel of 7 shows the fifth background. A carLevel of 0 wraps to a huge index, so no
    // background is shown.
    const size_t shown = static_cast<size_t>(std::min(car.carLevel, 5) - 1);
    for (size_t i = 0; i < bgList.size(); ++i) Activate(bgList[i], i == shown);
    SetTxt();
}

void MergeLvUpCarditem::OnDestroy() {
    // A card without data was not initialised and has no listeners to remove.
    if (!dataC) return;
    EventManager::Instance().RemoveListener<EventType::MergeLvupOutSideUpdate>(this, &MergeLvUpCarditem::MergeLvupOutSideUpdate);
    if (engine::ui::Button* b = btn.Get()) b->onClick.RemoveListener(this, &MergeLvUpCarditem::Btn_Click);
}

void MergeLvUpCarditem::SetTxt() {
    if (!dataC) return;
    SetText(txtTest, Lan(dataC->desid));
    SetText(txtCarName, Lan(dataC->nameid));
    const Veltrix::CarDataSave* saved = DataManager::Instance()->GetCarSaveData(dataC->ID);
    // A model with no saved state still gets its names, but keeps the level and experience texts
    // it had.
    if (!saved) return;
    // The slider only displays the value, so it is set without raising its change event.
    if (engine::ui::Slider* s = slider3.Get()) s->SetValueWithoutNotify(Fraction(saved->expHave, saved->expNeed));
    SetText(txtExValue, std::to_string(saved->expHave) + "/" + std::to_string(saved->expNeed));
    SetText(txtLV, "lv." + std::to_string(saved->level));
}

// The pop-up sends this from its back button. Each card hears it, and the one showing that model
// reads the stored bar again.
void MergeLvUpCarditem::MergeLvupOutSideUpdate(int carId) {
    if (dataC && carId == dataC->ID) SetTxt();
}

void MergeLvUpCarditem::Btn_Click() {
    // OnShow casts the data to exactly this pointer type, so passing another type here would leave
    // the pop-up on its previous model.
    if (dataC) UIManager::Show<MergeLvupPopupPanelUIQ, PopupPanelLayerSetting>(std::any(dataC), nullptr);
}

// ---- MergeLvupPopupPanelUIQ ----

void MergeLvupPopupPanelUIQ::OnAwake(const std::any&) {
    if (engine::ui::Button* b = btnBack.Get()) b->onClick.AddListener(this, &MergeLvupPopupPanelUIQ::Btn_Back_Click);
    if (engine::ui::Button* b = btnOneClick.Get()) b->onClick.AddListener(this, &MergeLvupPopupPanelUIQ::Btn_One_Click);
    if (engine::ui::Button* b = btnLvUp.Get()) b->onClick.AddListener(this, &MergeLvupPopupPanelUIQ::Btn_LvUp_Click);
    // Heard from the first show on, so before every part item.
    EventManager::Instance().AddListener<EventType::MergeLvupItemClick>(this, &MergeLvupPopupPanelUIQ::MergeLvupItemClick);
    listening_ = true;
}

void MergeLvupPopupPanelUIQ::RemoveListeners() {
    // The flag makes a second call harmless.
    if (!listening_) return;
    listening_ = false;
    EventManager::Instance().RemoveListener<EventType::MergeLvupItemClick>(this, &MergeLvupPopupPanelUIQ::MergeLvupItemClick);
    if (engine::ui::Button* b = btnBack.Get()) b->onClick.RemoveListener(this, &MergeLvupPopupPanelUIQ::Btn_Back_Click);
    if (engine::ui::Button* b = btnOneClick.Get()) b->onClick.RemoveListener(this, &MergeLvupPopupPanelUIQ::Btn_One_Click);
    if (engine::ui::Button* b = btnLvUp.Get()) b->onClick.RemoveListener(this, &MergeLvupPopupPanelUIQ::Btn_LvUp_Click);
}

void MergeLvupPopupPanelUIQ::OnShow(const std::any& data) {
    DorvTool::PlaySound(kOpenSound);
    // Data of another type leaves dataC as it was, so the model of the last show is shown again.
    if (const auto* car = std::any_cast<const CarConfigData*>(&data)) dataC = *car;
    DataManager* dm = DataManager::Instance();
    if (!dataC || !dm->GetCarSaveData(dataC->ID)) return;
    SetText(txtCarName, Lan(dataC->nameid));
    // The list made again: the items of the last show are used again in order
    // (a copy costs more than a refill), the rest made, the surplus destroyed.
    engine::World* world = gameObject()->world();
    std::vector<engine::Ref<engine::GameObject>> kept;
    // Items destroyed since the last show, such as those whose part ran out, have empty references
    // and are left out here.
    for (const auto& item : itemInsList)
        if (item) kept.push_back(item);
    itemInsList.clear();
    size_t reused = 0;
    const auto& config = Veltrix::ConfigManager::Instance();
    if (itemObj && content)
        for (const auto& [partId, count] : dm->GetAllHaveParts()) {
            const CardConfigData* part = config.GetCardByID(partId);
            // Parts missing from the configuration or with no copies get no item, and they use up
            // none of the kept ones.
            if (!part || count <= 0) continue;
            engine::GameObject* go = reused < kept.size() ? kept[reused++].Get()
                                                          : world->Instantiate(itemObj.Get(), content->gameObject(), false);
            // Named by its part, so that a tap names it: "itemObj(Clone)101".
            go->SetName(itemObj->name() + "(Clone)" + std::to_string(partId));
            go->SetActive(true);
            itemInsList.emplace_back(go);
            if (auto* item = go->GetComponent<MergeLvUpPopUpitem>()) item->Init(*part);
        }
    // With 5 kept items and 3 parts to show, the items at 3 and 4 are destroyed here.
    for (size_t i = reused; i < kept.size(); ++i)
        if (engine::GameObject* go = kept[i].Get()) world->DestroyImmediate(go);
    // The broadcast has to follow the loop above: Init clears isMAX on each item and would undo a
    // maximum announced earlier. InitData then reads isMax to choose its branch.
    isMax = dm->IsMaxLvCar(dataC->ID);
    if (isMax) EventManager::Instance().Broadcast<EventType::MergeLvUpMaxLV>(kAll);
    InitData();
    SetInteractable(btnLvUp, !isMax);
    SetInteractable(btnOneClick, !isMax);
    SetPicture(imgIcon, "carPic/" + dataC->carMergeModelName);
    ShowBackground(dataC->carLevel);
}

void MergeLvupPopupPanelUIQ::ShowBackground(int carLevel) {
    const engine::Ref<engine::GameObject>* bgs[] = {&bg1, &bg2, &bg3, &bg4, &bg5};
    // Level 1 is index 0, and levels above 5 share the last background. Level 0 gives -1, which
    // hides all five.
    const int shown = std::min(carLevel, 5) - 1;
    for (int i = 0; i < 5; ++i) Activate(*bgs[i], i == shown);
}

void MergeLvupPopupPanelUIQ::FillBars(float value, bool tween) {
    // The direct way leaves running tweens alone, so a caller that has one on these images must
    // stop it first, as InitData does with t3.
    if (!tween) {
        SetFill(imgFillG, value);
        SetFill(imgFillY, value);
        return;
    }
    // The old tweens are stopped first, since two tweens on one image would overwrite each other's
    // fill.
    t3.Kill();
    tG_.Kill();
    // A bar over full shows full.
    value = std::clamp(value, 0.0f, 1.0f);
    t3 = TweenFill(this, imgFillY, value, kBarTime);
    tG_ = TweenFill(this, imgFillG, value, kBarTime);
}

void MergeLvupPopupPanelUIQ::RankText(int level) {
    if (dataC) SetText(txtRankNow, Veltrix::ConfigManager::Instance().GetCurLan(kCapText, CapAt(*dataC, level)).value_or(""));
}

// The top level has no next need, so the last one is shown as reached: costs {10, 20, 30} give
// "30/30", whatever experience is stored.
void MergeLvupPopupPanelUIQ::MaxTexts() {
    lvNum = kMaxLevel;
    SetText(txtLv, Lan(kLevelText) + " 4  MAX");
    RankText(kMaxLevel);
    const int last = dataC ? LastNeed(*dataC) : 0;
    SetText(txtExp, std::to_string(last) + "/" + std::to_string(last));
}

// Loads the pop-up's numbers from the stored bar, on show and again when the bar tween of a
// confirmed level-up ends. A pending preview is dropped on the way, unless the model is at the
// maximum.
void MergeLvupPopupPanelUIQ::InitData() {
    if (!dataC) return;
    if (isMax) {
        FillBars(1, false);
        MaxTexts();
        return;
    }
    DataManager* dm = DataManager::Instance();
    dm->nowUsedCardConfigForMergeLvup = {};
    const Veltrix::CarDataSave* saved = dm->GetCarSaveData(dataC->ID);
    if (!saved) return;
    // The Init copies keep the stored state, to which MergeLvupItemClick returns when another part
    // is fed.
    lvNumInit = lvNum = saved->level;
    expLInit = expL = saved->expHave;
    expRInit = expR = saved->expNeed;
    sliderValue = sliderValueInit = Fraction(expL, expR);
    // isAnim is set when a full bar was confirmed. The bars are emptied first, so that they grow
    // from 0 to the stored fraction and do not slide from full.
    if (isAnim) {
        isAnim = false;
        FillBars(0, false);
        FillBars(sliderValue, true);
    } else {
        t3.Kill();
        FillBars(sliderValue, false);
    }
    SetText(txtLv, Lan(kLevelText) + std::to_string(lvNum));
    RankText(lvNum);
    SetText(txtExp, std::to_string(expL) + "/" + std::to_string(expR));
}

// Moves the preview by one copy, with the same LvUpFeed that ConfirmLvUp later uses, so what is
// shown and what is stored agree.
void MergeLvupPopupPanelUIQ::MergeLvupItemClick(const CardConfigData* part) {
    if (!part || !dataC || !IsVisible()) return;
    // Here -999 means that no part has been fed since the pop-up was last closed by its back
    // button.
    if (itemId == -999) {
        itemId = part->ID;
    } else if (itemId == part->ID) {
        if (lvNum > 3) return;
    } else {
        // Another part starts again from the stored bar, matching FeedLvUpPart::Apply, which sets
        // its count back to zero for a new part.
        lvNum = lvNumInit;
        expL = expLInit;
        expR = expRInit;
        FillBars(sliderValueInit, false);
        itemId = part->ID;
    }
    const LvUpBar bar = LvUpFeed({lvNum, expL, expR}, dataC->costExArr, part->expForTuJian);
    lvNum = bar.level;
    expL = bar.exp;
    expR = bar.need;
    // A preview at the maximum ends when another part is fed. SetMax below sets the flag again if
    // this copy reaches level 4.
    isMax = false;
    RankText(lvNum);
    SetText(txtLv, Lan(kLevelText) + std::to_string(lvNum));
    sliderValue = Fraction(expL, expR);
    // The running tween is completed and not killed, so that quick taps start from the fraction of
    // the previous tap.
    t3.Complete();
    t3 = TweenFill(this, imgFillY, std::min(sliderValue, 1.0f), kBarTime);
    tG_.Kill();
    // This bar falls to 0 during a preview. The two fills then differ, which is what makes
    // OnUpdate show the next level.
    tG_ = TweenFill(this, imgFillG, 0, kBarTime);
    SetText(txtExp, std::to_string(expL) + "/" + std::to_string(expR));
    if (lvNum > 3) SetMax(part->ID);
}

// The event carries the part's ID, so just that part's item is blocked. Other parts can still be
// tapped, which starts the preview over.
void MergeLvupPopupPanelUIQ::SetMax(int partId) {
    EventManager::Instance().Broadcast<EventType::MergeLvUpMaxLV>(partId);
    isMax = true;
    t3.Kill();
    SetFill(imgFillY, 1);
    MaxTexts();
}

void MergeLvupPopupPanelUIQ::Btn_LvUp_Click() {
    DorvTool::PlaySound(kClickSound);
    if (!dataC) return;
    engine::Ref<MergeLvupPopupPanelUIQ> self(this);
    // ConfirmLvUp calls this before it spends or stores anything, so the bar moves to the
    // previewed fraction. When that tween ends, InitData reads back what was stored. The reference
    // is tested in both callbacks because the pop-up may be gone by then.
    Veltrix::Actions::Run(ConfirmLvUp(*dataC, [self] {
        MergeLvupPopupPanelUIQ* pop = self.Get();
        if (!pop) return;
        // Tested before the cap below, though a value over 1 and a value of exactly 1 both count
        // as full.
        if (pop->sliderValue >= 1) pop->isAnim = true;
        pop->sliderValue = std::min(pop->sliderValue, 1.0f);
        pop->tG_.Kill();
        pop->tG_ = TweenFill(pop, pop->imgFillG, pop->sliderValue, kBarTime);
        pop->tG_.OnComplete([self] {
            if (MergeLvupPopupPanelUIQ* p = self.Get()) p->InitData();
        });
    }));
}

void MergeLvupPopupPanelUIQ::Btn_One_Click() {
    DorvTool::PlaySound(kClickSound);
    // isMax is also set by a preview at level 4, so such a preview has to be confirmed or dropped
    // before this button works.
    if (!dataC || isMax) return;
    const CarConfigData* car = dataC;
    // Each part's redraw reads the stored bar back: the pending preview is gone with the first.
    engine::Ref<MergeLvupPopupPanelUIQ> self(this);
    const Veltrix::ActionOutcome out = Veltrix::Actions::Run(OneClickLvUp(*car, [self, car] {
        MergeLvupPopupPanelUIQ* pop = self.Get();
        const Veltrix::CarDataSave* saved = DataManager::Instance()->GetCarSaveData(car->ID);
        if (!pop || !saved) return;
        // The Init copies move along with the shown numbers, because each part is already stored
        // and a later preview must start from here.
        pop->lvNumInit = pop->lvNum = saved->level;
        pop->expLInit = pop->expL = saved->expHave;
        pop->expRInit = pop->expR = saved->expNeed;
        pop->sliderValue = pop->sliderValueInit = Fraction(saved->expHave, saved->expNeed);
        SetText(pop->txtLv, Lan(kLevelText) + std::to_string(saved->level));
        SetText(pop->txtExp, std::to_string(saved->expHave) + "/" + std::to_string(saved->expNeed));
        // MaxTexts replaces the level and experience texts written just above.
        if (saved->level > 3) {
            pop->isMax = true;
            pop->sliderValue = 1;
            pop->MaxTexts();
        }
    }));
    // A refused run changed nothing, so bars and buttons stay as they are.
    if (!out) return;
    t3.Complete();
    // The bars move once, after the last part, and not once per part. The second one takes 0.4
    // against 0.3, so it arrives later.
    t3 = TweenFill(this, imgFillY, std::min(sliderValue, 1.0f), kBarTime);
    tG_.Kill();
    tG_ = TweenFill(this, imgFillG, std::min(sliderValue, 1.0f), kStoredBarTime);
    RankText(lvNum);
    SetInteractable(btnLvUp, !isMax);
    SetInteractable(btnOneClick, !isMax);
}

void MergeLvupPopupPanelUIQ::OnUpdate() {
    const float g = imgFillG ? imgFillG->fillAmount() : 0, y = imgFillY ? imgFillY->fillAmount() : 0;
    // Equal fills mean that no preview is open and no bar is moving apart from the other. Both
    // tweens end on the same value after a level-up, so the exact comparison holds then.
    if (isMax || g == y || !dataC) {
        Activate(lvNextObj, false);
        Activate(rankNextObj, false);
        return;
    }
    Activate(lvNextObj, true);
    Activate(rankNextObj, true);
    // From level 3 the next level is 4, and it goes no higher.
    lvNumNext = std::min(lvNum + 1, kMaxLevel);
    SetText(txtLVNext, std::to_string(lvNumNext));
    SetText(txtRankNext, std::to_string(CapAt(*dataC, lvNumNext)));
}

void MergeLvupPopupPanelUIQ::Btn_Back_Click() {
    // The card behind the pop-up shows the stored bar, which may have changed while the pop-up was
    // open.
    if (dataC) EventManager::Instance().Broadcast<EventType::MergeLvupOutSideUpdate>(dataC->ID);
    DorvTool::PlaySound(kClickSound);
    // An unconfirmed preview is dropped: nothing was consumed.
    DataManager::Instance()->nowUsedCardConfigForMergeLvup = {};
    // Cleared together with the pending record, so that the first tap of the next show counts as a
    // first feed.
    itemId = -999;
    UIManager::Hide<MergeLvupPopupPanelUIQ, PopupPanelLayerSetting>();
}

// ---- MergeLvUpPopUpitem ----

void MergeLvUpPopUpitem::Init(const CardConfigData& part) {
    // A kept item comes here again with another part, so its listeners are added on the first Init
    // and stay.
    const bool bound = dataC != nullptr;
    dataC = &part;
    // Cleared before Reset, which reads it to decide whether the button can be tapped.
    isMAX = false;
    if (!bound) {
        if (engine::ui::Button* b = btn.Get()) b->onClick.AddListener(this, &MergeLvUpPopUpitem::Btn_Click);
        EventManager& bus = EventManager::Instance();
        bus.AddListener<EventType::MergeLvupItemClick>(this, &MergeLvUpPopUpitem::MergeLvupItemClick);
        bus.AddListener<EventType::MergeLvUpEnterClick>(this, &MergeLvUpPopUpitem::MergeLvUpEnterClick);
        bus.AddListener<EventType::MergeLvUpMaxLV>(this, &MergeLvUpPopUpitem::MergeLvUpMaxLV);
    }
    SetPicture(imgIcon, "partPic/" + part.PathName);
    Reset();
}

void MergeLvUpPopUpitem::OnDestroy() {
    if (!dataC) return;
    EventManager& bus = EventManager::Instance();
    bus.RemoveListener<EventType::MergeLvupItemClick>(this, &MergeLvUpPopUpitem::MergeLvupItemClick);
    bus.RemoveListener<EventType::MergeLvUpEnterClick>(this, &MergeLvUpPopUpitem::MergeLvUpEnterClick);
    bus.RemoveListener<EventType::MergeLvUpMaxLV>(this, &MergeLvUpPopUpitem::MergeLvUpMaxLV);
    if (engine::ui::Button* b = btn.Get()) b->onClick.RemoveListener(this, &MergeLvUpPopUpitem::Btn_Click);
}

// With 5 copies held and 2 fed, the texts are "3" and "-2". With none fed, the second text is
// empty.
void MergeLvUpPopUpitem::Texts() {
    SetText(txtNum, std::to_string(haveNum3));
    SetText(txtUsed, useNum > 0 ? "-" + std::to_string(useNum) : std::string());
}

// Drops the item's share of the preview by reading the held number again. After a confirmed
// level-up this shows the copies spent, and an item with none left removes itself.
void MergeLvUpPopUpitem::Reset() {
    if (!dataC) return;
    useNum = 0;
    haveNum = haveNum3 = DataManager::Instance()->GetPartNumByPartId(dataC->ID);
    Texts();
    SetInteractable(btn, haveNum > 0 && !isMAX);
    if (haveNum <= 0) gameObject()->world()->Destroy(gameObject());
}

void MergeLvUpPopUpitem::Btn_Click() {
    DorvTool::PlaySound(kClickSound);
    MergeLvupPopupPanelUIQ* pop = Popup();
    if (!dataC || !pop || !pop->dataC) return;
    engine::Ref<MergeLvUpPopUpitem> self(this);
    // The counts change just when the action is accepted, so a refused tap leaves the texts as
    // they are.
    Veltrix::Actions::Run(FeedLvUpPart(*pop->dataC, *dataC, [self] {
        MergeLvUpPopUpitem* item = self.Get();
        if (!item) return;
        ++item->useNum;
        --item->haveNum3;
        item->Texts();
        SetInteractable(item->btn, item->haveNum3 > 0 && !item->isMAX);
    }));
}

void MergeLvUpPopUpitem::MergeLvupItemClick(const CardConfigData* part) {
    if (!part || !dataC) return;
    // A tap on another part gives this item its copies back. For its own part the flag is cleared
    // but the button is left alone: the pop-up hears the tap first and may just have switched it
    // off, and the cleared flag lets a later Reset switch it on again.
    if (part->ID != dataC->ID) Reset();
    else isMAX = false;
}

void MergeLvUpPopUpitem::MergeLvUpEnterClick() { Reset(); }

void MergeLvUpPopUpitem::MergeLvUpMaxLV(int partId) {
    if (!dataC || (partId != kAll && partId != dataC->ID)) return;
    // The flag outlasts this call, so a Reset that follows, as after a confirmed level 4, keeps
    // the button off.
    isMAX = true;
    SetInteractable(btn, false);
}
