#pragma once
// The car collection: a card for every car model of the table, unlocked models
// first, each group by car level; each step of a model (its unlock, then levels
// 2 to 4) has a requirement (another model's level, or an item's level) and a
// price. The card's pop-up shows the step: paid for, or taken for a claimed
// reward (1008), once its requirement is met; otherwise its go button leads to
// what must be raised (the other model's card, or the building, room or item in
// the garage). Steps are completed through CollectionActions.h.
#include <any>
#include <string_view>
#include <vector>

#include "core/IRewardAdCallBack.h"
#include "panels/features/CollectionActions.h"
#include "data/config/Rows.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/render/Effects.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/util/BigInt.h"
#include "ui/UIAttribute.h"
#include "ui/ViewBase.h"

// Registers the collection's component types (the views are declared with the others).
void RegisterCollection();

enum class CarState : int { LOCK = 0, UNLOCK = 1, PRODUCT = 2 };

class TuJianCarditem;

// What a card hands its pop-up.
struct CarPanelInfo {
    const RowPakSpace::CarConfigData* carConfigData = nullptr;
    engine::Ref<TuJianCarditem> curItemScript;
    std::shared_ptr<const engine::Sprite> carIcon;
    std::shared_ptr<const engine::Sprite> grade;
    int carNameId = 0;
    int carLevel = 0;  // the stored level, 0 when not owned
    float carPrice = 0;
    CarState state = CarState::LOCK;
};

// The collection's rules, apart from any screen.
namespace CollectionRules {

// The model's stored level (0 when not owned) and its step: min(level, 3).
int Level(const RowPakSpace::CarConfigData& car);
int Step(int level);
// The step's requirement: its target (a model or an item id) and the level it must reach.
int Target(const RowPakSpace::CarConfigData& car, int step);
int NeedLevel(const RowPakSpace::CarConfigData& car, int step);
// The target's level: a 4-digit target is a model (its stored level), any other an item.
int TargetLevel(int target);
bool RequirementMet(const RowPakSpace::CarConfigData& car, int step);
double StepPrice(const RowPakSpace::CarConfigData& car, int step);
// LOCK or PRODUCT for a model not owned (by the requirement of its unlock), else UNLOCK.
CarState StateOf(const RowPakSpace::CarConfigData& car);
// What the pop-up shows of a model: its name, stored level, price and state
// (a card adds its pictures and the state it shows).
CarPanelInfo PanelInfo(const RowPakSpace::CarConfigData& car);
// The cards' order: unlocked models first, then the others; each by car level (stable).
std::vector<const RowPakSpace::CarConfigData*> CardOrder();

}  // namespace CollectionRules

// A card: its three looks' buttons (unlocked, locked, ready to unlock) open its pop-up.
class TuJianCarditem : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "TuJianCarditem";
    static void Describe(engine::Schema& s) {
        s.Field("unLockBtn", &TuJianCarditem::unLockBtn)
            .Field("lockBtn", &TuJianCarditem::lockBtn)
            .Field("productBtn", &TuJianCarditem::productBtn)
            .Field("carIcon", &TuJianCarditem::carIcon)
            .Field("carBg", &TuJianCarditem::carBg)
            .Field("carLevel", &TuJianCarditem::carLevel)
            .Field("carPrice", &TuJianCarditem::carPrice)
            .Field("carName", &TuJianCarditem::carName)
            .Field("rightIcon", &TuJianCarditem::rightIcon)
            .Field("waitForLevel", &TuJianCarditem::waitForLevel)
            .Field("lockPanel", &TuJianCarditem::lockPanel)
            .Field("ProductPanel", &TuJianCarditem::ProductPanel);
    }

    engine::Ref<engine::ui::Button> unLockBtn, lockBtn, productBtn;
    engine::Ref<engine::ui::Image> carIcon, carBg;
    engine::Ref<engine::ui::Text> carLevel, carPrice, carName;
    engine::Ref<engine::ui::Image> rightIcon;
    engine::Ref<engine::GameObject> waitForLevel, lockPanel, ProductPanel;
    const RowPakSpace::CarConfigData* dataC = nullptr;
    CarState state = CarState::LOCK;

    void SetModel(const RowPakSpace::CarConfigData& car);
    void ShowUI();
    CarPanelInfo Interregional(CarState shownState) const;
    void OpenPopup(CarState shownState);
    // A requirement's go button asked for this model's card.
    void JumpCarPage(int carId);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OpenUnlocked() { OpenPopup(CarState::UNLOCK); }
    void OpenLocked() { OpenPopup(CarState::LOCK); }
    void OpenProduct() { OpenPopup(CarState::PRODUCT); }
    bool listening_ = false;
    const RowPakSpace::CarConfigData* pictured_ = nullptr;  // the model whose pictures are shown
};

class TuJianPanelUIQ : public Veltrix::UI::ViewBase {
public:
    static constexpr std::string_view kTypeName = "TuJianPanelUIQ";
    static void DescribeBindings(Veltrix::ViewBindings<TuJianPanelUIQ>& b) {
        b.Path("btnBack", &TuJianPanelUIQ::btnBack)
            .Path("Panel/Body/btnGoToPartMarket", &TuJianPanelUIQ::btnGoToPartMarket)
            .Path("Templates/TuJianCarditem", &TuJianPanelUIQ::itemObj)
            .Path("Panel/Body/mScrollView/Viewport/Content", &TuJianPanelUIQ::content)
            .Path("Panel/Body/mScrollView", &TuJianPanelUIQ::mScrollView)
            .Path("Panel/Body/coins/moenyText", &TuJianPanelUIQ::moenyText)
            .Path("Panel/Body/diamonds/carHouseText", &TuJianPanelUIQ::carHouseText);
    }

    engine::Ref<engine::ui::Button> btnBack, btnGoToPartMarket;
    engine::Ref<TuJianCarditem> itemObj;
    engine::Ref<engine::RectTransform> content;
    engine::Ref<engine::ui::ScrollRect> mScrollView;
    engine::Ref<engine::ui::Text> moenyText, carHouseText;
    engine::BigInt showCoinNum;
    int showDiaNum = 0;
    float _showMoneyTimer = 0, _showDiamondTimer = 0;
    std::vector<engine::Ref<TuJianCarditem>> itemInsList;
    bool needOPen = false;
    bool canUpdateCoin = false, canUpdateDia = false;

    void Btn_Back_Click();
    void Btn_GoToPartMarket_Click();
    // Every card filled again (after a completed step).
    void ReshefAllTuJianPeiZhi();

protected:
    void OnAwake(const std::any&) override;
    void OnShow(const std::any&) override;
    void RemoveListeners() override;
    void OnUpdate() override;
    void AnimateIn(Veltrix::UI::Action finish) override { PlayChildAnimationsIn(std::move(finish)); }
    void AnimateOut(Veltrix::UI::Action finish) override;

private:
    void BuildCards();
    void UpdateCurrency(int type);
    bool listening_ = false;
};

class TuJianPopupPanelUIQ : public Veltrix::UI::ViewBase, public IRewardAdCallBack {
public:
    static constexpr std::string_view kTypeName = "TuJianPopupPanelUIQ";
    static void DescribeBindings(Veltrix::ViewBindings<TuJianPopupPanelUIQ>& b) {
        b.Path("CloseBtn", &TuJianPopupPanelUIQ::CloseBtn)
            .Path("Panel/TitleBar/Title", &TuJianPopupPanelUIQ::titleText)
            .Path("Panel/Body/carName", &TuJianPopupPanelUIQ::carName)
            .Path("Panel/Body/carLevel", &TuJianPopupPanelUIQ::carLevel)
            .Path("Panel/Body/carPrice", &TuJianPopupPanelUIQ::carPrice)
            .Path("Panel/Body/toggleBg/kuang", &TuJianPopupPanelUIQ::kuang)
            .Path("Panel/Body/toggleBg", &TuJianPopupPanelUIQ::toggleBg)
            .Path("Panel/Body/toggleBg/unLockConditions", &TuJianPopupPanelUIQ::unLockConditions)
            .Path("Panel/Body/toggleBg/gouObj", &TuJianPopupPanelUIQ::gouObj)
            .Path("Panel/Body/unlockBtnObj", &TuJianPopupPanelUIQ::unlockBtnObj)
            .Path("Panel/Body/unlockBtnObj/unlockBtn", &TuJianPopupPanelUIQ::unlockBtn)
            .Path("Panel/Body/unlockBtnObj/unlockBtn/unlockPrice", &TuJianPopupPanelUIQ::unlockPrice)
            .Path("Panel/Body/adBtnObj", &TuJianPopupPanelUIQ::adBtnObj)
            .Path("Panel/Body/adBtnObj/adBtn", &TuJianPopupPanelUIQ::adBtn)
            .Path("Panel/Body/toggleBg/upgradeBtnObj", &TuJianPopupPanelUIQ::upgradeBtnObj)
            .Path("Panel/Body/toggleBg/upgradeBtnObj/upgradeBtn", &TuJianPopupPanelUIQ::upgradeBtn)
            .Path("Panel/Body/maxObj", &TuJianPopupPanelUIQ::maxObj)
            .Path("Panel/Body/CarLevelParticle", &TuJianPopupPanelUIQ::CarLevelParticle)
            .Path("Panel/Body/carRender/Dragrect", &TuJianPopupPanelUIQ::Dragrect)
            .Path("Panel/Body/carRender/image", &TuJianPopupPanelUIQ::carRender);
    }

    engine::Ref<engine::ui::Text> titleText, carName, carLevel, carPrice, unlockPrice, unLockConditions;
    CarState curState = CarState::LOCK;
    engine::Ref<engine::GameObject> kuang, gouObj, unlockBtnObj, adBtnObj, upgradeBtnObj, maxObj, toggleBg;
    engine::Ref<engine::ParticleSystem> CarLevelParticle;
    engine::Ref<engine::ui::Button> CloseBtn, upgradeBtn, unlockBtn, adBtn;
    engine::Ref<engine::RectTransform> Dragrect;
    // The picture of the render camera's collection texture.
    engine::Ref<engine::ui::RawImage> carRender;
    CarPanelInfo CurInfo;
    int lv = 0;
    double upgradePrice = 0;
    CollectionRewardAsk rewardAsk;

    void HidePanel();
    void UpgradeBtnClick();
    void UnLockBtnClick();
    void AdBtnClick();
    void WatchSuccess(int plf) override;
    void WatchFailed(int, int, int) override {}

protected:
    void OnAwake(const std::any&) override;
    void OnShow(const std::any& data) override;
    void AnimateIn(Veltrix::UI::Action finish) override { PlayChildAnimationsIn(std::move(finish)); }
    void AnimateOut(Veltrix::UI::Action finish) override { PlayChildAnimationsOut(std::move(finish)); }

private:
    // Fills the pop-up from CurInfo (the requirement, the price, the buttons).
    void Fill();
    void CompletePhase(bool paid);
    void SetButtonTexts(int textId);
};
