/*
 * Shows the car models as a scrolling collection of cards, with a pop-up that unlocks or upgrades
 * one model. CollectionRules works out a model's level, its current step and whether that step's
 * requirement is met, and both cards and pop-up draw from it. A card sends its data to the pop-up
 * as a CarPanelInfo carrying a Ref back to itself, so a completed step can refresh the card and
 * then the pop-up. When a requirement is unmet, the pop-up leads to what is needed: another
 * model's card through the JumpCarPage event, or a building, room or item in the scene. The panel
 * keeps its cards between shows and counts its coin and diamond texts up or down after currency
 * events.
 */
#include "panels/features/TuJian.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "core/DorvTool.h"
#include "core/EventManager.h"
#include "core/Extension.h"
#include "core/ResourceManager.h"
#include "core/VoNumber.h"
#include "data/config/ConfigManager.h"
#include "data/save/EventManagerQ.h"
#include "data/state/DataManager.h"
#include "engine/loop/Clock.h"
#include "engine/loop/Delay.h"
#include "engine/object/World.h"
#include "engine/util/Log.h"
#include "panels/economy/CoinUI.h"
#include "panels/features/CollectionActions.h"
#include "panels/features/SceneJump.h"
#include "ui/LayerBase.h"
#include "ui/UIManager.h"
#include "world/RenderCamera.h"

using RowPakSpace::CarConfigData;
using Veltrix::EventManager;
using Veltrix::EventType;
using Veltrix::Data::DataManager;
using Veltrix::UI::UIManager;

namespace {

constexpr int kOpenSound = 101, kCloseSound = 102;
// The wait before a card answers JumpCarPage. The pop-up that sends the event has just begun to
// hide, and the card shows that same pop-up again.
constexpr float kJumpDelay = 1;
constexpr int kTextUnlock = 271705, kTextUpgrade = 240032, kTextModelNeed = 271702, kTextItemNeed = 271703,
              kTextNoNeed = 271704;

// An unset or destroyed reference is skipped, so callers need no checks of their own; SetText
// below does the same.
void Activate(const engine::Ref<engine::GameObject>& obj, bool on) {
    if (engine::GameObject* go = obj.Get()) go->SetActive(on);
}

void SetText(const engine::Ref<engine::ui::Text>& text, std::string value) {
    if (engine::ui::Text* t = text.Get()) t->SetText(std::move(value));
}

// A button usable or not, drawn normally or in the grey of what cannot be used.
void SetInteractable(const engine::Ref<engine::ui::Button>& button, bool on) {
    engine::ui::Button* b = button.Get();
    if (!b) return;
    b->SetInteractable(on);
    const EventManagerQ* ticker = EventManagerQ::Instance();
    // A null material means normal drawing. The grey one comes from EventManagerQ, so without it
    // an unusable button still refuses clicks but looks normal.
    if (auto* graphic = b->gameObject()->GetComponent<engine::ui::Graphic>())
        graphic->material = on || !ticker ? nullptr : ticker->cardGray;
}

std::shared_ptr<const engine::Sprite> Sprite(const std::string& path) {
    return Veltrix::ResourceManager::Instance().LoadSprite(path);
}

// A picture of the tables' art; one that is not there shows nothing rather than a blank tile.
void SetPicture(const engine::Ref<engine::ui::Image>& image, const std::string& path) {
    engine::ui::Image* img = image.Get();
    if (!img) return;
    img->sprite = Sprite(path);
    img->SetEnabled(img->sprite != nullptr);
}

// A price or score as the cards show it: whole numbers without a decimal point.
std::string NumberText(double v) {
    // %g alone would write 2500000 as 2.5e+06, so whole numbers go through %.0f. Below 1e15 these
    // have at most 15 digits and fit the buffer; 12.5 takes the %g way and stays "12.5".
    char buf[32];
    if (v == std::floor(v) && std::fabs(v) < 1e15) std::snprintf(buf, sizeof buf, "%.0f", v);
    else std::snprintf(buf, sizeof buf, "%g", v);
    return buf;
}

}  // namespace

void RegisterCollection() { engine::RegisterComponent<TuJianCarditem>(); }

// ---- the rules ----

namespace CollectionRules {

int Level(const CarConfigData& car) {
    DataManager* dm = DataManager::Instance();
    return dm ? dm->GetCurCarLevel(car.ID) : 0;
}

// Turns a level into an index for the per-step lists: levels 0 to 3 map to themselves, and 4 or
// more stays on step 3.
int Step(int level) { return std::clamp(level, 0, 3); }

int Target(const CarConfigData& car, int step) {
    // A negative step becomes a huge size_t and fails the bounds test below, so it yields 0 just
    // as a step past the end does. NeedLevel and StepPrice rely on the same conversion.
    const auto s = static_cast<size_t>(step);
    return s < car.UnLockItemID.size() ? car.UnLockItemID[s] : 0;
}

int NeedLevel(const CarConfigData& car, int step) {
    const auto s = static_cast<size_t>(step);
    return s < car.UnLockItemLevel.size() ? car.UnLockItemLevel[s] : 0;
}

// A four-digit target is another car model and its level is that model's; any other target is read
// as a repair item.
int TargetLevel(int target) {
    DataManager* dm = DataManager::Instance();
    if (!dm) return 0;
    return SceneJump::Digits(target) == 4 ? dm->GetCurCarLevel(target) : dm->GetRepairItemLevel(target);
}

// Reaching the level is enough: with a need of 2, a target at level 1 fails and one at level 2
// passes. A step without a need entry is compared with 0.
bool RequirementMet(const CarConfigData& car, int step) {
    return TargetLevel(Target(car, step)) >= NeedLevel(car, step);
}

double StepPrice(const CarConfigData& car, int step) {
    const auto s = static_cast<size_t>(step);
    return s < car.UpgradePrice.size() ? car.UpgradePrice[s] : 0;
}

// UNLOCK means the car is already unlocked, whether or not its next step can be taken. PRODUCT is
// a car still to be unlocked whose requirement is met, LOCK one whose requirement is not.
CarState StateOf(const CarConfigData& car) {
    DataManager* dm = DataManager::Instance();
    if (dm && dm->IsUnlockCar(car)) return CarState::UNLOCK;
    return RequirementMet(car, Step(Level(car))) ? CarState::PRODUCT : CarState::LOCK;
}

// Leaves the pictures and curItemScript unset, since those belong to a card; Interregional adds
// them.
CarPanelInfo PanelInfo(const CarConfigData& car) {
    CarPanelInfo info;
    info.carConfigData = &car;
    info.carNameId = car.nameid;
    info.carLevel = Level(car);
    DataManager* dm = DataManager::Instance();
    info.carPrice = dm ? dm->GetCurCarPrice(car.ID) : 0;
    info.state = StateOf(car);
    return info;
}

// Unlocked cars come first, each group by carLevel: unlocked cars of levels 3 and 1 with a locked
// one of level 2 give 1, 3, 2. Ties keep table order. The result points at config rows, which must
// stay in place as long as cards hold them.
std::vector<const CarConfigData*> CardOrder() {
    DataManager* dm = DataManager::Instance();
    std::vector<const CarConfigData*> unlocked, locked;
    for (const CarConfigData& car : Veltrix::ConfigManager::Instance().GetCarConfigDataAll())
        (dm && dm->IsUnlockCar(car) ? unlocked : locked).push_back(&car);
    auto byLevel = [](const CarConfigData* a, const CarConfigData* b) { return a->carLevel < b->carLevel; };
    std::stable_sort(unlocked.begin(), unlocked.end(), byLevel);
    std::stable_sort(locked.begin(), locked.end(), byLevel);
    unlocked.insert(unlocked.end(), locked.begin(), locked.end());
    return unlocked;
}

}  // namespace CollectionRules

// ---- a card ----

void TuJianCarditem::Start() {
    // SetModel must therefore come before Start, or the card gets no listeners and never answers a
    // click.
    if (!dataC) return;  // the template itself
    if (engine::ui::Button* b = unLockBtn.Get()) b->onClick.AddListener(this, &TuJianCarditem::OpenUnlocked);
    if (engine::ui::Button* b = lockBtn.Get()) b->onClick.AddListener(this, &TuJianCarditem::OpenLocked);
    if (engine::ui::Button* b = productBtn.Get()) b->onClick.AddListener(this, &TuJianCarditem::OpenProduct);
    EventManager::Instance().AddListener<EventType::JumpCarPage>(this, &TuJianCarditem::JumpCarPage);
    listening_ = true;
}

void TuJianCarditem::OnDestroy() {
    // Start sets this after adding its listeners, so the template, which added none, has nothing
    // to remove.
    if (!listening_) return;
    EventManager::Instance().RemoveListener<EventType::JumpCarPage>(this, &TuJianCarditem::JumpCarPage);
    if (engine::ui::Button* b = unLockBtn.Get()) b->onClick.RemoveListener(this, &TuJianCarditem::OpenUnlocked);
    if (engine::ui::Button* b = lockBtn.Get()) b->onClick.RemoveListener(this, &TuJianCarditem::OpenLocked);
    if (engine::ui::Button* b = productBtn.Get()) b->onClick.RemoveListener(this, &TuJianCarditem::OpenProduct);
}

// Changes no visuals by itself; ShowUI has to follow, as it does in BuildCards.
void TuJianCarditem::SetModel(const CarConfigData& car) { dataC = &car; }

// Safe to repeat: it reads the level, price and state anew, and stores the state that the delayed
// jump and the pop-up's refresh later use.
void TuJianCarditem::ShowUI() {
    if (!dataC) return;
    const CarConfigData& car = *dataC;
    // The art is numbered by carLevel but capped at 5, so a model of level 7 takes carbg_5 and
    // jiaobiao_5.
    const int b = std::min(car.carLevel, 5);
    // The pictures are the model's own: looked up again only for another model.
    if (pictured_ != dataC) {
        pictured_ = dataC;
        if (engine::ui::Image* img = carIcon.Get()) {
            img->sprite = Sprite("carPic/" + car.carMergeModelName);
            if (!img->sprite) engine::Log::Error("图片没有找见");
        }
        SetPicture(carBg, "UI/carbg/carbg_" + std::to_string(b));
        SetPicture(rightIcon, "UI/carproduct/jiaobiao_" + std::to_string(b));
    }
    // Hidden first because just the unlocked branch can turn it on; a reused card could otherwise
    // keep the mark of its former model.
    Activate(waitForLevel, false);
    SetText(carName, Extension::GetLanguage(car.nameid));
    const int level = CollectionRules::Level(car);
    SetText(carLevel, "LV." + std::to_string(level));
    const int s = CollectionRules::Step(level);
    DataManager* dm = DataManager::Instance();
    SetText(carPrice, NumberText(dm ? dm->GetCurCarPrice(car.ID) : 0));
    const bool met = CollectionRules::RequirementMet(car, s);
    // Without a DataManager the car counts as not unlocked. The two panels exclude each other, and
    // an unlocked car shows neither.
    if (!dm || !dm->IsUnlockCar(car)) {
        state = met ? CarState::PRODUCT : CarState::LOCK;
        Activate(lockPanel, !met);
        Activate(ProductPanel, met);
    } else {
        state = CarState::UNLOCK;
        Activate(lockPanel, false);
        Activate(ProductPanel, false);
        // Marks an unlocked car whose next step is open. Level 4 is the top, as in the pop-up, so
        // a car at level 3 can carry the mark and one at level 4 cannot.
        Activate(waitForLevel, met && level < 4);
    }
}

CarPanelInfo TuJianCarditem::Interregional(CarState shownState) const {
    CarPanelInfo info = dataC ? CollectionRules::PanelInfo(*dataC) : CarPanelInfo{};
    // The Ref needs a non-const card, hence the cast in this const method. The pop-up calls ShowUI
    // through it after a completed step.
    info.curItemScript = engine::Ref<TuJianCarditem>(const_cast<TuJianCarditem*>(this));
    if (const engine::ui::Image* img = carIcon.Get()) info.carIcon = img->sprite;
    if (const engine::ui::Image* img = rightIcon.Get()) info.grade = img->sprite;
    info.state = shownState;
    return info;
}

void TuJianCarditem::OpenPopup(CarState shownState) {
    if (!dataC) return;
    // The std::any must hold exactly a CarPanelInfo, because the pop-up's OnShow casts to that
    // type and ignores anything else.
    UIManager::Show<TuJianPopupPanelUIQ, PopupPanelLayerSetting>(std::any(Interregional(shownState)), nullptr);
}

void TuJianCarditem::JumpCarPage(int carId) {
    // The event reaches each listening card, and the one showing the requested model answers.
    if (!dataC || carId != dataC->ID) return;
    engine::Ref<TuJianCarditem> self(this);
    // The card may be destroyed during the wait, so the Ref is checked when the delay ends. The
    // state is also read then, not when the event came.
    engine::Delay(this, kJumpDelay, [self] {
        if (TuJianCarditem* card = self.Get()) card->OpenPopup(card->state);
    });
}

// ---- the collection ----

void TuJianPanelUIQ::OnAwake(const std::any&) {
    if (engine::ui::Button* b = btnBack.Get()) b->onClick.AddListener(this, &TuJianPanelUIQ::Btn_Back_Click);
    if (engine::ui::Button* b = btnGoToPartMarket.Get())
        b->onClick.AddListener(this, &TuJianPanelUIQ::Btn_GoToPartMarket_Click);
    EventManager& bus = EventManager::Instance();
    bus.AddListener<EventType::ReshefAllTuJianPeiZhi>(this, &TuJianPanelUIQ::ReshefAllTuJianPeiZhi);
    bus.AddListener<EventType::UpdateCurrency>(this, &TuJianPanelUIQ::UpdateCurrency);
    listening_ = true;
}

void TuJianPanelUIQ::RemoveListeners() {
    if (!listening_) return;
    // Cleared at once, so a second call does not remove the listeners again.
    listening_ = false;
    EventManager& bus = EventManager::Instance();
    bus.RemoveListener<EventType::ReshefAllTuJianPeiZhi>(this, &TuJianPanelUIQ::ReshefAllTuJianPeiZhi);
    bus.RemoveListener<EventType::UpdateCurrency>(this, &TuJianPanelUIQ::UpdateCurrency);
}

void TuJianPanelUIQ::OnShow(const std::any&) {
    // This panel shows the currencies itself; AnimateOut brings the coin bar back.
    UIManager::Hide<CoinUI>();
    DorvTool::PlaySound(kOpenSound);
    // The coin and diamond texts start at the current figures and count on at
    // each currency change, as the coin bars do.
    if (DataManager* dm = DataManager::Instance(); dm && dm->systemData) {
        showCoinNum = dm->Currency().GetCoin();
        showDiaNum = dm->systemData->diaNum;
        SetText(moenyText, VoNumber::serializeNumber(showCoinNum));
        SetText(carHouseText, std::to_string(showDiaNum));
    }
    // The texts are already current, so a change announced earlier must not start a count now.
    canUpdateCoin = canUpdateDia = false;
    _showMoneyTimer = _showDiamondTimer = 0;
    BuildCards();
}

void TuJianPanelUIQ::BuildCards() {
    engine::World* world = gameObject()->world();
    // Drops Refs whose cards are gone. The fill loop below uses the kept cards without a null
    // check and depends on this.
    std::erase_if(itemInsList, [](const engine::Ref<TuJianCarditem>& card) { return !card; });
    DataManager* dm = DataManager::Instance();
    // If the template, the parent or the map data is missing, the car list stays empty and the
    // loop below removes all existing cards.
    const bool ready = itemObj && content && dm && dm->GetMapData();
    const std::vector<const CarConfigData*> cars = ready ? CollectionRules::CardOrder() : std::vector<const CarConfigData*>{};
    // The cards of the last show are filled in again in order rather than copied
    // anew: copying a card from its template is most of a show's cost.
    while (itemInsList.size() > cars.size()) {
        if (TuJianCarditem* c = itemInsList.back().Get()) world->Destroy(c->gameObject());
        itemInsList.pop_back();
    }
    for (size_t i = 0; i < cars.size(); ++i) {
        // Reached once the kept cards run out: with 3 cards and 5 cars, indexes 0 to 2 are reused
        // and 3 and 4 are copied from the template.
        if (i == itemInsList.size())
            itemInsList.emplace_back(world->Instantiate(itemObj.Get(), content->gameObject(), false));
        TuJianCarditem* card = itemInsList[i].Get();
        card->gameObject()->SetName(std::to_string(cars[i]->ID));
        card->SetModel(*cars[i]);
        card->ShowUI();
    }
    if (!ready) return;
    // Since cards are reused, the scroll position is set explicitly, so each show starts from the
    // same place.
    if (engine::ui::ScrollRect* s = mScrollView.Get()) s->SetNormalizedPosition({0, 1});
}

// Redraws the cards in place without sorting them, so a car unlocked meanwhile moves up to the
// unlocked group at the next BuildCards.
void TuJianPanelUIQ::ReshefAllTuJianPeiZhi() {
    for (auto& card : itemInsList)
        if (TuJianCarditem* c = card.Get()) c->ShowUI();
}

// Type 1 is coins and type 2 diamonds. This just raises a flag; OnUpdate compares the figures and
// does the counting.
void TuJianPanelUIQ::UpdateCurrency(int type) {
    if (type == 1) canUpdateCoin = true;
    else if (type == 2) canUpdateDia = true;
}

void TuJianPanelUIQ::OnUpdate() {
    DataManager* dm = DataManager::Instance();
    if (!dm || !dm->systemData) return;
    const float dt = engine::Time::deltaTime();
    const int dias = dm->systemData->diaNum;
    // The flag stays raised while the figures are equal, so an event that arrives before the new
    // figure still starts the count later.
    if (canUpdateDia && showDiaNum != dias) {
        // The timer gains 2 per second, so a count lasts half a second. showDiaNum keeps the
        // starting figure until the end: from 100 to 150, a timer of 0.5 shows 125.
        _showDiamondTimer += 2 * dt;
        if (_showDiamondTimer >= 1) {
            canUpdateDia = false;
            _showDiamondTimer = 0;
            showDiaNum = dias;
            SetText(carHouseText, std::to_string(dias));
        } else {
            const float v = static_cast<float>(showDiaNum) + (static_cast<float>(dias - showDiaNum)) * _showDiamondTimer;
            SetText(carHouseText, std::to_string(static_cast<int>(std::floor(v))));
        }
    }
    const engine::BigInt coins = dm->Currency().GetCoin();
    // The same half-second count for coins, with the in-between figures worked out by
    // CurrencyData::Lerp because the amounts are BigInt.
    if (canUpdateCoin && coins != showCoinNum) {
        _showMoneyTimer += 2 * dt;
        if (_showMoneyTimer >= 1) {
            canUpdateCoin = false;
            _showMoneyTimer = 0;
            showCoinNum = coins;
            SetText(moenyText, VoNumber::serializeNumber(coins));
        } else {
            SetText(moenyText,
                    VoNumber::serializeNumber(Veltrix::Data::CurrencyData::Lerp(showCoinNum, coins, _showMoneyTimer)));
        }
    }
}

void TuJianPanelUIQ::Btn_Back_Click() {
    DorvTool::PlaySound(kCloseSound);
    UIManager::Hide<TuJianPanelUIQ, PopupPanelLayerSetting>();
}

void TuJianPanelUIQ::Btn_GoToPartMarket_Click() {
    // Remembered until the closing animation ends; AnimateOut's callback then opens the part
    // market in place of this panel.
    needOPen = true;
    Btn_Back_Click();
}

void TuJianPanelUIQ::AnimateOut(Veltrix::UI::Action finish) {
    UIManager::Show<CoinUI>();
    engine::Ref<TuJianPanelUIQ> self(this);
    PlayChildAnimationsOut([self, finish = std::move(finish)] {
        // The panel is looked up after finish, which may have ended its life. Resetting needOPen
        // keeps a later ordinary close from opening the market.
        if (finish) finish();
        TuJianPanelUIQ* panel = self.Get();
        if (!panel || !panel->needOPen) return;
        panel->needOPen = false;
        UIManager::ShowById("PartMarketPanelUIq");
    });
}

// ---- the pop-up ----

void TuJianPopupPanelUIQ::OnAwake(const std::any&) {
    if (engine::ui::Button* b = CloseBtn.Get()) b->onClick.AddListener(this, &TuJianPopupPanelUIQ::HidePanel);
    if (engine::ui::Button* b = upgradeBtn.Get()) b->onClick.AddListener(this, &TuJianPopupPanelUIQ::UpgradeBtnClick);
    if (engine::ui::Button* b = unlockBtn.Get()) b->onClick.AddListener(this, &TuJianPopupPanelUIQ::UnLockBtnClick);
    if (engine::ui::Button* b = adBtn.Get()) b->onClick.AddListener(this, &TuJianPopupPanelUIQ::AdBtnClick);
}

void TuJianPopupPanelUIQ::OnShow(const std::any& data) {
    DorvTool::PlaySound(kOpenSound);
    // Without a CarPanelInfo the previous CurInfo stays and is shown again; if there never was
    // one, Fill returns at once.
    if (const auto* info = std::any_cast<CarPanelInfo>(&data)) CurInfo = *info;
    Fill();
}

void TuJianPopupPanelUIQ::SetButtonTexts(int textId) {
    const std::string text = Extension::GetLanguage(textId);
    for (const auto* button : {&adBtn, &unlockBtn})
        if (engine::ui::Button* b = button->Get())
            if (engine::GameObject* label = b->gameObject()->FindChild("Text"))
                if (auto* t = label->GetComponent<engine::ui::Text>()) t->SetText(text);
}

// Rebuilds the whole pop-up from CurInfo. It also stores lv, from which UpgradeBtnClick later
// finds the target, so Fill must run again after each completed step.
void TuJianPopupPanelUIQ::Fill() {
    if (!CurInfo.carConfigData) return;
    const CarConfigData& car = *CurInfo.carConfigData;
    lv = CollectionRules::Level(car);
    const int s = CollectionRules::Step(lv);
    upgradePrice = CollectionRules::StepPrice(car, s);
    // Starting values for a pop-up that is filled repeatedly; the branches below change just what
    // differs, such as hiding both buttons at the top level.
    Activate(kuang, false);
    Activate(maxObj, false);
    Activate(toggleBg, true);
    Activate(adBtnObj, true);
    Activate(unlockBtnObj, true);

    const int target = CollectionRules::Target(car, s), need = CollectionRules::NeedLevel(car, s);
    const Veltrix::ConfigManager& config = Veltrix::ConfigManager::Instance();
    DataManager* dm = DataManager::Instance();
    // The requirement's wording follows the kind of target: another model by name, or an item
    // together with its room.
    if (SceneJump::Digits(target) == 4) {
        const CarConfigData* other = config.GetCarConfigDataById(target);
        SetText(unLockConditions, Extension::GetLanguage(kTextModelNeed, other ? Extension::GetLanguage(other->nameid) : "",
                                                         std::to_string(need)));
    } else if (dm && dm->GetRepairItemInfoByID(target)) {
        const auto* room = config.GetHaflRoomConfig(DorvTool::Minus2Char(target));
        const auto* item = config.GetWuPin(target);
        SetText(unLockConditions,
                Extension::GetLanguage(kTextItemNeed, room ? Extension::GetLanguage(room->titleID) : "",
                                       item ? Extension::GetLanguage(item->titleID) : "", std::to_string(need)));
    } else {
        engine::Log::Error("TuJianPopupPanelUIQ: no item " + std::to_string(target));
        SetText(unLockConditions, Extension::GetLanguage(kTextNoNeed));
    }
    SetText(titleText, Extension::GetLanguage(CurInfo.state == CarState::UNLOCK ? kTextUpgrade : kTextUnlock));

    if (RenderCamera* cam = RenderCamera::instance->Get()) {
        cam->CreateCarModel(car.AIName, RawImageType::tujian, Dragrect.Get());
        if (engine::ui::RawImage* image = carRender.Get()) image->texture = cam->tujian;
    }
    SetText(carName, Extension::GetLanguage(CurInfo.carNameId));
    SetText(carLevel, "LV." + std::to_string(CurInfo.carLevel));
    SetText(carPrice, NumberText(CurInfo.carPrice));
    // The cast drops any fraction, so 1999.9 shows as 1999. The affordability test at the end
    // converts the price in the same way, so it agrees with the figure shown.
    SetText(unlockPrice, VoNumber::serializeNumber(engine::BigInt(static_cast<int64_t>(upgradePrice))));
    curState = CurInfo.state;

    const bool met = CollectionRules::RequirementMet(car, s);
    // The branches that return have already disabled or hidden both buttons. Those that break have
    // a met requirement and go on to the coin test for the unlock button.
    switch (curState) {
        case CarState::UNLOCK:
            SetButtonTexts(kTextUpgrade);
            // Steps run from 0 to 3, so a car at level 4 has no further step to offer.
            if (lv >= 4) {
                Activate(maxObj, true);
                Activate(adBtnObj, false);
                Activate(unlockBtnObj, false);
                return;
            }
            if (!met) {
                Activate(gouObj, false);
                SetInteractable(adBtn, false);
                SetInteractable(unlockBtn, false);
                // Shown while the requirement is unmet: this button does not upgrade, it leads to
                // the car or item that is needed.
                Activate(upgradeBtnObj, true);
                return;
            }
            Activate(kuang, true);
            Activate(gouObj, true);
            Activate(upgradeBtnObj, false);
            SetInteractable(adBtn, true);
            break;
        case CarState::LOCK:
            SetButtonTexts(kTextUnlock);
            SetInteractable(adBtn, false);
            SetInteractable(unlockBtn, false);
            Activate(upgradeBtnObj, true);
            Activate(gouObj, false);
            return;
        case CarState::PRODUCT:
            SetButtonTexts(kTextUnlock);
            // The ad button asks for the met requirement alone, whatever the coins.
            SetInteractable(adBtn, true);
            Activate(upgradeBtnObj, false);
            Activate(gouObj, true);
            break;
    }
    // The price against the coins, compared exactly (the charge compares so too).
    SetInteractable(unlockBtn, dm && dm->Currency().IsSCoinEnough(engine::BigInt(static_cast<int64_t>(upgradePrice))));
}

void TuJianPopupPanelUIQ::HidePanel() {
    DorvTool::PlaySound(kCloseSound);
    UIManager::Hide<TuJianPopupPanelUIQ, PopupPanelLayerSetting>();
}

void TuJianPopupPanelUIQ::UnLockBtnClick() { CompletePhase(true); }

void TuJianPopupPanelUIQ::AdBtnClick() {
    // Asks for the reward and completes nothing here. The step itself is finished through
    // WatchSuccess, which takes the Reward route.
    if (CurInfo.carConfigData) Veltrix::Actions::Run(AskCollectionReward(*CurInfo.carConfigData, this, rewardAsk));
}

void TuJianPopupPanelUIQ::WatchSuccess(int) { CompletePhase(false); }

// Shared by both routes. The first callback brings the card and CurInfo up to date and the second
// redraws from CurInfo, so they must run in that order. Both hold a Ref, since the pop-up may be
// gone by then.
void TuJianPopupPanelUIQ::CompletePhase(bool paid) {
    if (!CurInfo.carConfigData) return;
    engine::Ref<TuJianPopupPanelUIQ> self(this);
    using Route = CompleteCollectionStep::Route;
    Veltrix::Actions::Run(CompleteCollectionStep(
        *CurInfo.carConfigData, paid ? Route::Paid : Route::Reward,
        [self] {
            TuJianPopupPanelUIQ* popup = self.Get();
            if (!popup) return;
            if (engine::ParticleSystem* p = popup->CarLevelParticle.Get()) p->Play();
            if (TuJianCarditem* card = popup->CurInfo.curItemScript.Get()) {
                // ShowUI recalculates the card's state, so it has to run before that state goes
                // into the new CurInfo.
                card->ShowUI();
                popup->CurInfo = card->Interregional(card->state);
            } else {
                // With the card gone, the level and state are worked out from the rules directly.
                popup->CurInfo.carLevel = CollectionRules::Level(*popup->CurInfo.carConfigData);
                popup->CurInfo.state = CollectionRules::StateOf(*popup->CurInfo.carConfigData);
            }
        },
        [self] {
            if (TuJianPopupPanelUIQ* popup = self.Get()) popup->Fill();
        },
        paid ? nullptr : &rewardAsk));
}

// Leads to whatever the current step requires, using the lv stored by the last Fill.
void TuJianPopupPanelUIQ::UpgradeBtnClick() {
    if (!CurInfo.carConfigData) return;
    HidePanel();
    const int t = CollectionRules::Target(*CurInfo.carConfigData, CollectionRules::Step(lv));
    if (SceneJump::Digits(t) == 4) {
        // The matching card in the collection reopens this pop-up for the required model, so the
        // collection stays open on this path.
        EventManager::Instance().Broadcast<EventType::JumpCarPage>(t);
        return;
    }
    // The remaining targets lie in the scene, so the collection closes as well.
    UIManager::Hide<TuJianPanelUIQ, PopupPanelLayerSetting>();
    DataManager* dm = DataManager::Instance();
    if (!dm) return;
    const int building = DorvTool::Minus4Char(t), room = DorvTool::Minus2Char(t);
    // Goes as deep as the player can reach: to the building while its level is 1 or less, to the
    // room while that is locked, otherwise to the item. The digit count of the chosen id then
    // selects the jump.
    const int j = dm->GetBuildLevel(building) > 1 ? (dm->IsRoomUnlocked(room) ? t : room) : building;
    switch (SceneJump::Digits(j)) {
        case 4: SceneJump::ToBuilding(*this, j, true); break;
        case 6: SceneJump::ToRoom(*this, j); break;
        case 8: SceneJump::ToItem(*this, j); break;
        default: break;
    }
}
