#pragma once
// The room's equipment panel: a half-screen pop-up over the garage, opened by a
// tap on a room with the camera's view of the tap (a PanelRecord whose infoList
// is [room id, item id or 0]). It lists the room's items as tiles, rebuilt on
// every show, and buys and levels the selected one through LevelItem.
#include <any>
#include <string>
#include <string_view>
#include <vector>

#include "core/Screens.h"
#include "data/config/Rows.h"
#include "data/state/MapData.h"
#include "data/state/RepairItemInfo.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "ui/Buttons.h"
#include "ui/UIAttribute.h"
#include "ui/ViewBase.h"

// One icon of the room's icon row: lit once an item of its kind is bought.
class RepairIcon : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "RepairIcon";
    static void Describe(engine::Schema& s) { s.Field("ID", &RepairIcon::ID); }
    int ID = 0;
};

// One effect-value box; the panel addresses the boxes by their place (0 to 5).
class RepairAdditionIcon : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "RepairAdditionIcon";
    static void Describe(engine::Schema& s) {
        s.Field("ID", &RepairAdditionIcon::ID).Field("currentValueText", &RepairAdditionIcon::currentValueText);
    }
    int ID = 0;
    engine::Ref<engine::ui::Text> currentValueText;
};

// One tile of the panel: an item of the room with its level and its state look.
class RepairItemUI : public engine::Component, public IRepairTipItem {
public:
    static constexpr std::string_view kTypeName = "RepairItemUI";
    static void Describe(engine::Schema& s) {
        s.Field("icon", &RepairItemUI::icon)
            .Field("backGround", &RepairItemUI::backGround)
            .Field("button", &RepairItemUI::button)
            .Field("doNotHave", &RepairItemUI::doNotHave)
            .Field("canLevelUp", &RepairItemUI::canLevelUp)
            .Field("canNotLevelUp", &RepairItemUI::canNotLevelUp)
            .Field("currentLevelText", &RepairItemUI::currentLevelText)
            .Field("topRightIcon", &RepairItemUI::topRightIcon)
            .Field("doNotHaveDoNotLevelUp", &RepairItemUI::doNotHaveDoNotLevelUp);
    }

    Veltrix::RepairItemInfo* repairItemInfo = nullptr;
    const RowPakSpace::WuPinGetCostConfigData* wuPinCostData = nullptr;
    const RowPakSpace::WupinConfigData* wupinConfigData = nullptr;
    engine::Ref<engine::ui::Image> icon, backGround;
    engine::Ref<engine::ui::Button> button;
    engine::Ref<engine::GameObject> doNotHave, canLevelUp, canNotLevelUp;
    bool isSelect = false;
    engine::Ref<engine::ui::Text> currentLevelText;
    engine::Ref<engine::GameObject> topRightIcon, doNotHaveDoNotLevelUp;

    // The rows of the item at its grade, and its picture.
    void Init();
    // The look: level, background by selection, the affordable and bought marks.
    void UIRefresh();
    // After a level-up: the cost row at the new grade, the price, the effect values.
    void DataRefresh();
    // The price is above 0 and the coins cover it.
    bool Affordable() const;

    const RowPakSpace::WupinConfigData* TipConfig() const override { return wupinConfigData; }
    const Veltrix::RepairItemInfo* TipInfo() const override { return repairItemInfo; }
};

class RepairUI : public Veltrix::UI::ViewBase {
public:
    static constexpr std::string_view kTypeName = "RepairUI";
    static constexpr std::string_view TAG = "[RepairUI]";
    static void DescribeBindings(Veltrix::ViewBindings<RepairUI>& b);

    engine::Ref<engine::GameObject> btnEffectObj;
    engine::Ref<MyButton> levelUpButton;
    engine::Ref<engine::ui::Text> currentRepairLevelText;
    RepairItemUI* currentRepairItem = nullptr;
    std::vector<RepairItemUI*> repairItems;
    engine::Ref<engine::GameObject> repairItemTemplate;
    engine::Ref<engine::Transform> repairItemParent;
    engine::Ref<engine::ui::Text> levelUpButtonText;
    engine::Ref<engine::ui::CanvasGroup> alphyList;
    engine::Ref<engine::GameObject> sliderEF;
    engine::Ref<engine::ui::Text> roomTitle;
    engine::Ref<engine::ui::Slider> currentLevelSlider, allLevelSlider;
    engine::Ref<engine::ui::Text> allLevelPercentText;
    engine::Tween t;
    std::vector<int> wuPinList;
    engine::Ref<engine::ui::Image> processBar, selectImage;
    int levelUpNeedValue = 0, currentLevelValue = 0;
    engine::Ref<engine::ui::Button> hideButton;
    engine::Ref<engine::ui::Text> costMoneyText, titleText, detailedIntroductionText, allMoneyProfitText;
    engine::Ref<engine::GameObject> maxLevelObj, icons, additions;
    Veltrix::RoomIconData* currentRoomIconData = nullptr;
    std::vector<RepairAdditionIcon*> repairAdditionIcons;
    engine::Ref<TipButton> tipButton;
    PanelRecord info;

    void HideButtonClick();
    void OnTileClick(RepairItemUI* tile);
    void SelectItem();
    void CancelSelectItem();
    // The level-up button, by a tap or at each repeat of a hold.
    void LevelUpClick();
    void RefreshUI(bool isAnimation);

    // The figures the panel shows, apart from the screen.
    // Earnings per minute: each term truncated before it is added.
    static int EarningsPerMinute(const std::vector<const RowPakSpace::WuPinGetCostConfigData*>& costs);
    // The room's completion in whole percent (floor of the levels over the tiles' maximum).
    static int CompletionPercent(const std::vector<int>& levels);
    // The effect boxes (place 0 to 5 -> text) of an item by its goods type.
    static std::vector<std::pair<int, std::string>> AdditionTexts(const Veltrix::RepairItemInfo& item);

protected:
    void OnAwake(const std::any& data) override;
    void OnShow(const std::any& data) override;
    void AnimateIn(Veltrix::UI::Action finish) override;
    void AnimateOut(Veltrix::UI::Action finish) override;
    void OnDisable() override;

private:
    void OnCurrency(int kind);
    void BuildTiles(int roomId);
    void ClearTiles();
    void LevelUpDone();
    void RefreshMiddleProcessBar(bool isAnimation);
    void UpdateIcons();
    void UpdateAdditionIcons();
    void RefreshTopRightIcon();
    void RefreshAllTiles();
    bool listening_ = false;
};

// Makes the panel's widgets known to template files.
void RegisterRepairWidgets();
