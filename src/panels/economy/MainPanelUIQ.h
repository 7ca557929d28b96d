#pragma once
// The main screen over the garage: the dock of feature buttons, the income
// ticker, the double-profit countdown, the red dots and the garage-full
// warning; the guide's hold on the market, workshop and dock buttons; one
// ticker line.
#include <any>
#include <string>
#include <string_view>
#include <vector>

#include "data/state/MapData.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "ui/Buttons.h"
#include "ui/ViewBase.h"

// One line of the ticker: a sale in green, a buy-in or wages in red.
class HistoryItemUI : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "HistoryItemUI";
    static void Describe(engine::Schema& s) {
        s.Field("icon", &HistoryItemUI::icon)
            .Field("moneyText", &HistoryItemUI::moneyText)
            .Field("typeText", &HistoryItemUI::typeText)
            .Field("moneyImagePath", &HistoryItemUI::moneyImagePath)
            .Field("staffSalaryImagePath", &HistoryItemUI::staffSalaryImagePath)
            .Field("red", &HistoryItemUI::red)
            .Field("green", &HistoryItemUI::green);
    }

    Veltrix::HistoryItemData historyItemData;
    engine::Ref<engine::ui::Image> icon;
    engine::Ref<engine::ui::Text> moneyText;
    engine::Ref<engine::ui::Text> typeText;
    std::string moneyImagePath = "RepairUI/历史金钱";
    std::string staffSalaryImagePath = "RepairUI/历史工资";
    engine::Color red{250 / 255.0f, 68 / 255.0f, 68 / 255.0f, 140 / 255.0f};
    engine::Color green{43 / 255.0f, 193 / 255.0f, 43 / 255.0f, 140 / 255.0f};

    // Fills the line from its entry; an unknown type leaves it as it is.
    void Init();
};

// Keeps the market and workshop buttons hidden until the guide reveals them,
// and the dock until the first guide stage is done.
class MainPanelBtnCtrl : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "MainPanelBtnCtrl";
    static void Describe(engine::Schema& s) {
        s.Field("bottomObj", &MainPanelBtnCtrl::bottomObj)
            .Field("marketBtn", &MainPanelBtnCtrl::marketBtn)
            .Field("mergerBtn", &MainPanelBtnCtrl::mergerBtn);
    }

    engine::Ref<engine::GameObject> bottomObj;
    engine::Ref<engine::GameObject> marketBtn;
    engine::Ref<engine::GameObject> mergerBtn;
    // The current map's record, taken at start.
    Veltrix::MapData* info = nullptr;

protected:
    void Start() override;
    void Update() override;
};

class MainPanelUIQ : public Veltrix::UI::ViewBase, public IMainPanelHistory {
public:
    static constexpr std::string_view kTypeName = "MainPanelUIQ";
    static void Describe(engine::Schema& s) {
        s.Field("btnSetting", &MainPanelUIQ::btnSetting)
            .Field("btnMarket", &MainPanelUIQ::btnMarket)
            .Field("btnMerge", &MainPanelUIQ::btnMerge)
            .Field("btnCard", &MainPanelUIQ::btnCard)
            .Field("btnCar", &MainPanelUIQ::btnCar)
            .Field("btnReward", &MainPanelUIQ::btnReward)
            .Field("btnStatistics", &MainPanelUIQ::btnStatistics)
            .Field("doubleTimeObj", &MainPanelUIQ::doubleTimeObj)
            .Field("doubleTimeButton", &MainPanelUIQ::doubleTimeButton)
            .Field("doubleTimeText", &MainPanelUIQ::doubleTimeText)
            .Field("buildButton", &MainPanelUIQ::buildButton)
            .Field("carCountMaxTip", &MainPanelUIQ::carCountMaxTip)
            .Field("historyItemParent", &MainPanelUIQ::historyItemParent)
            .Field("historyItemPrefab", &MainPanelUIQ::historyItemPrefab)
            .Field("scrollView", &MainPanelUIQ::scrollView)
            .Field("carWarningImage", &MainPanelUIQ::carWarningImage)
            .Field("rewardWarningImage", &MainPanelUIQ::rewardWarningImage)
            .Field("marketRedDotObj", &MainPanelUIQ::marketRedDotObj)
            .Field("TuJianRedPoint", &MainPanelUIQ::TuJianRedPoint)
            .Method("CheckTuJianRedPoint", &MainPanelUIQ::CheckTuJianRedPoint);
    }

    // The ticker's viewport inset from the bottom, collapsed and open.
    static constexpr float kHiddenInset = 175, kShownInset = 0;
    static constexpr float kCollapseAfter = 2, kInsetTweenTime = 0.2f;
    static constexpr size_t kMaxLines = 20;

    engine::Ref<engine::ui::Button> btnSetting, btnMarket, btnMerge, btnCard, btnCar, btnReward, btnStatistics;
    engine::Ref<engine::GameObject> doubleTimeObj;
    engine::Ref<engine::ui::Button> doubleTimeButton;
    engine::Ref<engine::ui::Text> doubleTimeText;
    engine::Ref<engine::ui::Button> buildButton;
    engine::Ref<engine::GameObject> carCountMaxTip;
    engine::Ref<engine::RectTransform> historyItemParent;
    engine::Ref<engine::GameObject> historyItemPrefab;
    std::vector<engine::Ref<engine::GameObject>> historyItemUIs;  // oldest first
    engine::Ref<engine::ui::ScrollRect> scrollView;
    float hideHistoryTime = 0;
    bool historyIsHide = false;
    engine::Ref<engine::GameObject> carWarningImage, rewardWarningImage, marketRedDotObj, TuJianRedPoint;
    float rewardWarningTime = 0;

    void ShowHistory() override;
    void AddHistory(Veltrix::HistoryItemData data);
    void ShowCarCountMaxTip();
    void ShowCarWarning();
    void ShowAllUi(bool show);
    // Whether some car model's next level-up requirement is met.
    static bool IsHaveUplv();
    void CheckTuJianRedPoint();

protected:
    void OnAwake(const std::any& data) override;
    void OnShow(const std::any& data) override;
    void RemoveListeners() override;
    void Start() override;
    void Update() override;

private:
    void BindButtons();
    void HideHistory();
    void TweenInset(float inset);
    void CheckRewardDot();
    void ShowDoubleTime();

    engine::Tween insetTween_;
    bool listening_ = false;
};
