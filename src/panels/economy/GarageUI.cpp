/*
 * Runs three views over the saved cars: the garage list with its capacity and expansion, the
 * dialog of one car, and the sale of the whole garage. The views read the save data, and taps that
 * change it run an action from GaragePanelActions. A sale or expansion then comes back as an
 * event, upon which GarageUI rebuilds its rows and broadcasts UpdateCarPrice, which makes the
 * sell-all view recompute its total. A tap on a row hands its shared record to the dialog, which
 * keeps checking that the record is still in the garage.
 */
#include "panels/economy/GarageUI.h"

#include <algorithm>
#include <string>

#include "core/DorvTool.h"
#include "core/EventManager.h"
#include "core/Extension.h"
#include "core/ResourceManager.h"
#include "core/VoNumber.h"
#include "data/config/ConfigManager.h"
#include "data/config/RepairConstant.h"
#include "data/save/EventManagerQ.h"
#include "data/state/DataManager.h"
#include "engine/object/World.h"
#include "engine/util/BigInt.h"
#include "engine/util/Log.h"
#include "panels/economy/CoinUI.h"
#include "platform/ADManager.h"
#include "ui/LayerBase.h"
#include "ui/UIManager.h"
#include "world/RenderCamera.h"

using Veltrix::CarSaveData;
using Veltrix::EventManager;
using Veltrix::EventType;
using Veltrix::Data::DataManager;
using Veltrix::UI::UIManager;

namespace {

constexpr int kCloseSound = 102;
constexpr size_t kLevelLooks = 5;  // row backgrounds and badges: car levels 1 to 5, specials take the fifth

void SetText(const engine::Ref<engine::ui::Text>& t, const std::string& s) {
    if (engine::ui::Text* x = t.Get()) x->SetText(s);
}

void SetActive(const engine::Ref<engine::GameObject>& o, bool on) {
    if (engine::GameObject* g = o.Get()) g->SetActive(on);
}

void SetSprite(engine::ui::Image* img, const std::string& path) {
    if (!img) return;
    img->sprite = Veltrix::ResourceManager::Instance().LoadSprite(path);
}

// The level look of a model: 1 to 5.
size_t LevelLook(const RowPakSpace::CarConfigData* row) {
    // A model without a row counts as level 1; a level of 0 looks like 1 and one of 7 like 5.
    const int level = row ? row->carLevel : 1;
    return static_cast<size_t>(std::clamp(level, 1, static_cast<int>(kLevelLooks)));
}

bool InGarage(const std::shared_ptr<CarSaveData>& car) {
    const Veltrix::MapData* map = DataManager::Instance()->GetMapData();
    return map && car && std::find(map->mCarSaveList.begin(), map->mCarSaveList.end(), car) != map->mCarSaveList.end();
}

}  // namespace

void RegisterGarageWidgets() { engine::RegisterComponent<GarageItemUI>(); }

// ---- GarageItemUI ----

void GarageItemUI::Init(std::shared_ptr<CarSaveData> item) {
    // The row shares ownership, so the record outlives its removal from the save list until the
    // row is filled again or destroyed.
    mData = std::move(item);
    if (!mData) return;
    const auto& config = Veltrix::ConfigManager::Instance();
    if (engine::ui::Image* img = carImage.Get()) {
        // A model without a row has no picture.
        const std::string path = config.GetCarImagePathByID(mData->id);
        img->sprite = path.empty() ? nullptr : Veltrix::ResourceManager::Instance().LoadSprite("carPic/" + path);
    }
    SetText(scoreText, std::to_string(mData->score));
    // All are switched off first because a reused row may still show the level of the car it held
    // before.
    for (const auto& bg : bgList) SetActive(bg, false);
    const size_t look = LevelLook(config.GetCarConfigDataById(mData->id));
    // `look` starts at 1, so the index cannot go below 0; a prefab with fewer backgrounds than the
    // look asks for shows none.
    if (look <= bgList.size()) SetActive(bgList[look - 1], true);
    if (auto* b = gameObject()->GetComponent<engine::ui::Button>()) {
        // A row is filled in again at each rebuild: one listener.
        b->onClick.RemoveAllListeners();
        b->onClick.AddListener(this, &GarageItemUI::OnSelfClick);
    }
}

void GarageItemUI::OnSelfClick() {
    // The any must hold exactly a shared_ptr<CarSaveData>: GarageCarDialog::OnShow casts to that
    // type and finds no car otherwise.
    if (mData) UIManager::Show<GarageCarDialog, PopupPanelLayerSetting>(std::any(mData), {});
}

// ---- GarageUI ----

void GarageUI::DescribeBindings(Veltrix::ViewBindings<GarageUI>& b) {
    // The paths name nodes of the prefab, so a node renamed there needs its string changed here.
    // The last one is not a row of the list but the template that Refresh copies rows from.
    b.Path("closeButton", &GarageUI::closeButton)
        .Path("Panel/Body/capacityText", &GarageUI::capacityText)
        .Path("Panel/Body/capacityBar/capacitySlider", &GarageUI::capacitySlider)
        .Path("Panel/Body/carMaxCountTip", &GarageUI::carMaxCountTip)
        .Path("Panel/Body/toggleScore", &GarageUI::toggleScore)
        .Path("Panel/Body/toggleCar", &GarageUI::toggleCar)
        .Path("Panel/Body/parentTransform/Viewport/Content", &GarageUI::parentTransform)
        .Path("Panel/Body/kuojianButton", &GarageUI::kuojianButton)
        .Path("Panel/Body/kuojianButton/levelUpMoney", &GarageUI::levelUpMoney)
        .Path("Panel/Body/maxImage", &GarageUI::maxImage)
        .Path("Panel/Body/AllGarageButton", &GarageUI::AllGarageButton)
        .Path("Templates/GarageItemUI", &GarageUI::itemPrefab);
}

void GarageUI::OnAwake(const std::any&) {
    if (engine::ui::Button* b = closeButton.Get()) b->onClick.AddListener(this, &GarageUI::Close);
    if (engine::ui::Button* b = kuojianButton.Get()) b->onClick.AddListener(this, &GarageUI::Kuojian);
    if (engine::ui::Button* b = AllGarageButton.Get())
        b->onClick.AddListener(std::function<void()>([] { UIManager::Show<ScaleCarGarageUI, PopupPanelLayer>(); }));
    if (engine::ui::Toggle* t = toggleScore.Get()) t->onValueChanged.AddListener(this, &GarageUI::SetSocre);
    if (engine::ui::Toggle* t = toggleCar.Get()) t->onValueChanged.AddListener(this, &GarageUI::SetCar);
}

void GarageUI::OnShow(const std::any&) {
    UIManager::Show<CoinUIInside, CoinPanelLayer>();
    currentType = ToggleCType::Score;
    // The list opens on the score tab each time. Setting the toggles without notice keeps SetSocre
    // and SetCar out of it; the refresh below fills the list.
    if (engine::ui::Toggle* t = toggleScore.Get()) t->SetIsOnWithoutNotify(true);
    if (engine::ui::Toggle* t = toggleCar.Get()) t->SetIsOnWithoutNotify(false);
    // Guards against a second show without a disable between, which would add the listeners twice
    // and rebuild twice per event.
    if (!listening_) {
        auto& bus = EventManager::Instance();
        bus.AddListener<EventType::RefreshCarGarage>(this, &GarageUI::Refresh);
        bus.AddListener<EventType::ResetCarGarageData>(this, &GarageUI::Refresh);
        bus.AddListener<EventType::UpdateCurrency>(this, &GarageUI::OnCurrency);
        listening_ = true;
    }
    Refresh();
    RefreshKuojian();
}

// Once disabled, the panel no longer hears the bus; OnShow catches up with whatever changed in
// between by refreshing in full.
void GarageUI::OnDisable() { StopListening(); }

void GarageUI::StopListening() {
    if (!listening_) return;
    auto& bus = EventManager::Instance();
    bus.RemoveListener<EventType::RefreshCarGarage>(this, &GarageUI::Refresh);
    bus.RemoveListener<EventType::ResetCarGarageData>(this, &GarageUI::Refresh);
    bus.RemoveListener<EventType::UpdateCurrency>(this, &GarageUI::OnCurrency);
    listening_ = false;
}

void GarageUI::OnCurrency(int) { RefreshKuojian(); }

void GarageUI::Refresh() {
    EventManager::Instance().Broadcast<EventType::UpdateCarPrice>();
    const Veltrix::MapData* map = DataManager::Instance()->GetMapData();
    const bool empty = !map || map->mCarSaveList.empty();
    if (engine::ui::Button* b = AllGarageButton.Get()) {
        b->SetInteractable(!empty);
        // Grey while there is nothing to sell, as every button that takes no tap.
        if (auto* img = b->gameObject()->GetComponent<engine::ui::Image>()) {
            EventManagerQ* q = EventManagerQ::Existing();
            img->material = empty && q ? q->cardGray : nullptr;
        }
    }
    GarageItemUI* tpl = itemPrefab.Get();
    engine::Transform* parent = parentTransform.Get();
    // A missing template or parent gives an empty list too: the loop below then clears the rows,
    // and neither pointer is used.
    const auto cars = empty || !tpl || !parent ? std::vector<std::shared_ptr<CarSaveData>>{} : GarageRowOrder(map->mCarSaveList);
    // The rows shown are filled in again rather than copied anew: copying a row
    // from its template is most of a rebuild's cost.
    while (garageItemUIs.size() > cars.size()) {
        // With 8 rows and 5 cars the last 3 go; the object is destroyed before its entry is
        // dropped, as the entry is what leads to it.
        if (GarageItemUI* row = garageItemUIs.back()) world()->Destroy(row->gameObject());
        garageItemUIs.pop_back();
    }
    for (size_t i = 0; i < cars.size(); ++i) {
        // Grows by one at the end, so row i stays paired with cars[i]: 5 rows and 8 cars make
        // copies at i = 5, 6 and 7.
        if (i == garageItemUIs.size()) {
            GarageItemUI* row = world()->Instantiate(tpl, parent->gameObject(), false);
            row->gameObject()->SetActive(true);
            garageItemUIs.push_back(row);
        }
        garageItemUIs[i]->Init(cars[i]);
    }
    RefreshCapacity();
}

void GarageUI::RefreshCapacity() {
    const Veltrix::MapData* map = DataManager::Instance()->GetMapData();
    if (!map) return;
    // 12 cars of 20 read "12/20" and fill 0.6 of the bar; at 20 the tip comes on as well. A
    // capacity of 0 fills the bar instead of dividing by it.
    const int count = static_cast<int>(map->mCarSaveList.size());
    const int capacity = map->garage.maxCount;
    SetText(capacityText, std::to_string(count) + "/" + std::to_string(capacity));
    if (engine::ui::Image* fill = capacitySlider.Get())
        fill->SetFillAmount(capacity > 0 ? static_cast<float>(count) / static_cast<float>(capacity) : 1.0f);
    const int price = Veltrix::ConfigManager::Instance().GetKuoJianMoney(map->garage.level);
    SetText(levelUpMoney, StringExtension::GetCoinDanWei(std::to_string(price)));
    SetActive(carMaxCountTip, count >= capacity);
}

void GarageUI::RefreshKuojian() {
    DataManager* dm = DataManager::Instance();
    const Veltrix::MapData* map = dm->GetMapData();
    if (!map) return;
    engine::ui::Button* button = kuojianButton.Get();
    // The same cap and, below, the same coin test as in ExpandGarage::Check, so the button's state
    // agrees with what the action accepts. Changing one means changing the other.
    const bool atCap = map->garage.maxCount >= kGarageCapacityCap;
    SetActive(maxImage, atCap);
    if (button) button->gameObject()->SetActive(!atCap);
    const int price = Veltrix::ConfigManager::Instance().GetKuoJianMoney(map->garage.level);
    const bool covered = dm->Currency().IsSCoinEnough(engine::BigInt(price));
    if (button) {
        button->SetInteractable(covered);
        if (auto* img = button->gameObject()->GetComponent<engine::ui::Image>())
            SetSprite(img, std::string(covered ? RepairConstant::canBuyPath : RepairConstant::cannotBuyPath));
    }
    RefreshCapacity();
}

void GarageUI::Kuojian() {
    // The callback holds a Ref and tests it, so it does nothing if the panel is gone. It redraws
    // the button and the capacity; the rows follow from the RefreshCarGarage event.
    engine::Ref<GarageUI> self(this);
    Veltrix::Actions::Run(ExpandGarage([self] {
        if (GarageUI* v = self.Get()) v->RefreshKuojian();
    }));
}

void GarageUI::SetSocre(bool value) {
    // A toggle going off reports false, which is ignored, so a switch of tabs rebuilds the list
    // once.
    if (!value || currentType == ToggleCType::Score) return;
    currentType = ToggleCType::Score;
    engine::Log::Info(std::string(TAG) + "SetSocre");
    Refresh();
}

void GarageUI::SetCar(bool value) {
    if (!value || currentType == ToggleCType::Car) return;
    currentType = ToggleCType::Car;
    engine::Log::Info(std::string(TAG) + "SetCar");
    Refresh();
}

void GarageUI::Close() {
    if (!IsVisible() || IsAnimating()) return;
    DorvTool::PlaySound(kCloseSound);
    UIManager::Hide<GarageUI, PopupPanelLayer>();
}

void GarageUI::AnimateOut(Veltrix::UI::Action finish) {
    PlayChildAnimationsOut(std::move(finish));
    // The inner coin bar that OnShow opened starts to leave along with the panel instead of
    // waiting for `finish`.
    UIManager::Hide<CoinUIInside, CoinPanelLayer>();
}

// ---- GarageCarDialog ----

void GarageCarDialog::DescribeBindings(Veltrix::ViewBindings<GarageCarDialog>& b) {
    b.Path("closeButton", &GarageCarDialog::closeButton)
        .Path("Panel/Body/Qualtily", &GarageCarDialog::Qualtily)
        .Path("Panel/Body/Name", &GarageCarDialog::Name)
        .Path("Panel/Body/Level", &GarageCarDialog::Level)
        .Path("Panel/Body/carRender", &GarageCarDialog::carRender)
        .Path("Panel/Body/carRender/Dragrect", &GarageCarDialog::Dragrect)
        .Path("Panel/Body/Score", &GarageCarDialog::Score)
        .Path("Panel/Body/OutPrice", &GarageCarDialog::OutPrice)
        .Path("Panel/Body/btnSell", &GarageCarDialog::btnSell);
}

void GarageCarDialog::OnAwake(const std::any&) {
    if (engine::ui::Button* b = btnSell.Get()) b->onClick.AddListener(this, &GarageCarDialog::OnSellClick);
    if (engine::ui::Button* b = closeButton.Get())
        b->onClick.AddListener(std::function<void()>([self = engine::Ref<GarageCarDialog>(this)] {
            if (GarageCarDialog* d = self.Get(); d && d->IsVisible() && !d->IsAnimating()) {
                DorvTool::PlaySound(kCloseSound);
                // HidePage rather than a bare hide, since it also ends the watch in OnUpdate.
                d->HidePage();
            }
        }));
}

void GarageCarDialog::OnShow(const std::any& data) {
    const auto* car = std::any_cast<std::shared_ptr<CarSaveData>>(&data);
    // Set even when no car came: OnUpdate then finds no record in the garage and closes the dialog
    // once the show has played.
    isOpening = true;
    _saveData = car ? *car : nullptr;
    if (!_saveData) {
        engine::Log::Warning("GarageCarDialog opened without a car");
        return;
    }
    const auto& config = Veltrix::ConfigManager::Instance();
    _ConfigData = config.GetCarConfigDataById(_saveData->id);
    mId = _saveData->id;
    SetText(Name, _ConfigData ? Extension::GetLanguage(_ConfigData->nameid) : std::string());
    SetText(Level, "LV." + std::to_string(DataManager::Instance()->GetCurCarLevel(mId)));
    SetText(Score, std::to_string(_saveData->score));
    if (RenderCamera* camera = RenderCamera::instance->Get()) {
        if (engine::ui::RawImage* picture = carRender.Get()) picture->texture = camera->cheku;
        if (_ConfigData) camera->CreateCarModel(_ConfigData->AIName, RawImageType::cheku, Dragrect.Get());
    }
    SetSprite(Qualtily.Get(), "UI/carproduct/jiaobiao_" + std::to_string(LevelLook(_ConfigData)));
    // The same function prices the sale in SellGarageCar, so the figure shown is the one paid.
    SetText(OutPrice, std::to_string(GarageCarPrice(_saveData->score)));
}

// Notices a car that left by another way, such as the sale of the whole garage. Hiding clears
// isOpening, so the toast comes once.
void GarageCarDialog::OnUpdate() {
    // Not while the show still plays: a hide is refused then, and the toast would leave the dialog open.
    if (!isOpening || IsAnimating() || InGarage(_saveData)) return;
    HidePage();
    DorvTool::ShowTipBar(std::string(kSoldMeanwhile));
}

void GarageCarDialog::OnSellClick() {
    if (!isOpening || !_saveData) return;
    engine::Ref<GarageCarDialog> self(this);
    // The callback's HidePage clears isOpening in the same call that removes the car, so the
    // player's own sale does not raise the sold-meanwhile toast.
    Veltrix::Actions::Run(SellGarageCar(_saveData, [self] {
        if (GarageCarDialog* d = self.Get()) d->HidePage();
    }));
}

void GarageCarDialog::HidePage() {
    UIManager::Hide<GarageCarDialog, PopupPanelLayerSetting>();
    isOpening = false;
}

// ---- ScaleCarGarageUI ----

void ScaleCarGarageUI::DescribeBindings(Veltrix::ViewBindings<ScaleCarGarageUI>& b) {
    b.Path("closeButton", &ScaleCarGarageUI::closeButton)
        .Path("Panel/Body/eightCard/eigthMoney", &ScaleCarGarageUI::eigthMoney)
        .Path("Panel/Body/eightCard/btnEightSell", &ScaleCarGarageUI::btnEightSell)
        .Path("Panel/Body/fullCard/eightPrice", &ScaleCarGarageUI::eightPrice)
        .Path("Panel/Body/fullCard/originalPrice", &ScaleCarGarageUI::originalPrice)
        .Path("Panel/Body/fullCard/btnWatchAdSell", &ScaleCarGarageUI::btnWatchAdSell);
}

void ScaleCarGarageUI::OnAwake(const std::any&) {
    if (engine::ui::Button* b = btnEightSell.Get()) b->onClick.AddListener(this, &ScaleCarGarageUI::OnEightSell);
    if (engine::ui::Button* b = btnWatchAdSell.Get()) b->onClick.AddListener(this, &ScaleCarGarageUI::OnWatchAdSell);
    if (engine::ui::Button* b = closeButton.Get()) b->onClick.AddListener(this, &ScaleCarGarageUI::Hide);
}

void ScaleCarGarageUI::OnShow(const std::any&) {
    // The id is part of the sale's claim key, so a new number lets this showing sell once more.
    // Clearing the flag makes a reward left from an earlier showing be refused until a new one is
    // asked for.
    ++allPrice.id;
    allPrice.rewardAsked = false;
    if (!listening_) {
        EventManager::Instance().AddListener<EventType::UpdateCarPrice>(this, &ScaleCarGarageUI::CurAllCarPrice);
        listening_ = true;
    }
    CurAllCarPrice();
}

void ScaleCarGarageUI::OnDestroy() {
    if (listening_) EventManager::Instance().RemoveListener<EventType::UpdateCarPrice>(this, &ScaleCarGarageUI::CurAllCarPrice);
    listening_ = false;
    ViewBase::OnDestroy();
}

void ScaleCarGarageUI::CurAllCarPrice() {
    const Veltrix::MapData* map = DataManager::Instance()->GetMapData();
    // Scores 100, 55 and 7 sum to 162: 162 * 4 / 5 = 129 is the plain price, and 33 the extra for
    // the reward. The full card thus reads 129+ and 33, not the full sum.
    allPrice.total = map ? SumGarage(map->mCarSaveList) : GarageTotal{};
    SetText(eigthMoney, std::to_string(allPrice.total.eighty));
    SetText(eightPrice, std::to_string(allPrice.total.eighty) + "+");
    SetText(originalPrice, std::to_string(allPrice.total.Added()));
}

void ScaleCarGarageUI::OnEightSell() {
    engine::Ref<ScaleCarGarageUI> self(this);
    Veltrix::Actions::Run(SellAllGarageCars(allPrice, false, [self] {
        if (ScaleCarGarageUI* v = self.Get()) v->Hide();
    }));
}

void ScaleCarGarageUI::OnWatchAdSell() {
    engine::Ref<ScaleCarGarageUI> self(this);
    // No car is sold here; the sale at the full sum waits for WatchSuccess.
    Veltrix::Actions::Run(AskFullPriceSale(allPrice, [self] {
        if (ScaleCarGarageUI* v = self.Get())
            if (ADManager* ads = ADManager::Existing()) ads->ShowAD(v, kSellAllRewardPos);
    }));
}

// The position passed in is not looked at: this view asks for kSellAllRewardPos alone. The sale
// still depends on rewardAsked, so a call nobody asked for sells nothing.
void ScaleCarGarageUI::WatchSuccess(int) {
    engine::Ref<ScaleCarGarageUI> self(this);
    Veltrix::Actions::Run(SellAllGarageCars(allPrice, true, [self] {
        if (ScaleCarGarageUI* v = self.Get()) v->Hide();
    }));
}

void ScaleCarGarageUI::Hide() { UIManager::Hide<ScaleCarGarageUI, PopupPanelLayer>(); }
