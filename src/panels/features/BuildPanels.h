#pragma once
// The two build pop-ups: a building, or a room, that the map still lacks. Each
// is opened with a PanelRecord (the target's id and the camera's view to return
// to), shows the target's picture, name, description, property icons and
// price, and builds it through BuyBuilding / BuyRoom.
#include <any>
#include <string>
#include <string_view>
#include <vector>

#include "core/Screens.h"
#include "data/config/Rows.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/util/BigInt.h"
#include "ui/UIAttribute.h"
#include "ui/ViewBase.h"

// One property icon of a build pop-up, shown when the target has its property.
class BuildingPropertyIconItem : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "BuildingPropertyIconItem";
    static void Describe(engine::Schema& s) { s.Field("itemID", &BuildingPropertyIconItem::itemID); }
    int itemID = 1;
    void Init(bool camShow) { gameObject()->SetActive(camShow); }
};

// What the two pop-ups share; each names its rows, events and action.
class BuildPanelBase : public Veltrix::UI::ViewBase {
public:
    engine::Ref<engine::ui::Button> btnBack, btnBuy, btnBuyNo;
    engine::Ref<engine::ui::Image> imgIcon;
    engine::Ref<engine::ui::Text> txtTitle, txtDes, txtCost1, txtCost2;
    engine::Ref<engine::GameObject> propertyRow;
    std::vector<BuildingPropertyIconItem*> propertyList;
    engine::BigInt costmoney;

    void Btn_Back_Click() { HidePanel(); }
    void Btn_BuyNo_Click();
    virtual void Btn_Buy_Click() = 0;
    virtual void HidePanel() = 0;

    template <class V>
    static void BindCommon(Veltrix::ViewBindings<V>& b) {
        b.Path("btnBack", &BuildPanelBase::btnBack)
            .Path("Panel/Body/btnBuy", &BuildPanelBase::btnBuy)
            .Path("Panel/Body/btnBuyNo", &BuildPanelBase::btnBuyNo)
            .Path("Panel/Body/imgIcon", &BuildPanelBase::imgIcon)
            .Path("Panel/Body/txtTitle", &BuildPanelBase::txtTitle)
            .Path("Panel/Body/txtDes", &BuildPanelBase::txtDes)
            .Path("Panel/Body/btnBuy/txtCost1", &BuildPanelBase::txtCost1)
            .Path("Panel/Body/btnBuyNo/txtCost2", &BuildPanelBase::txtCost2)
            .Path("Panel/Body/propertyList", &BuildPanelBase::propertyRow);
    }

protected:
    void OnAwake(const std::any& data) override;
    // The row's parts: price, title and description ids, picture, properties.
    void ShowTarget(int price, int titleId, int desId, const std::string& picture, const std::vector<int>& properties);
    void OnUpdate() override { CheckCoinIsEnough(); }
    void CheckCoinIsEnough();
    void AnimateIn(Veltrix::UI::Action finish) override { PlayChildAnimationsIn(std::move(finish)); }
    void AnimateOut(Veltrix::UI::Action finish) override { PlayChildAnimationsOut(std::move(finish)); }
    int price_ = 0;
};

class BuildBuildingPanelUIQ : public BuildPanelBase {
public:
    static constexpr std::string_view kTypeName = "BuildBuildingPanelUIQ";
    static void DescribeBindings(Veltrix::ViewBindings<BuildBuildingPanelUIQ>& b) { BindCommon(b); }
    const RowPakSpace::BuildConfigData* dataC = nullptr;
    PanelRecord camBuildInFo;

    void Btn_Buy_Click() override;
    void HidePanel() override;

protected:
    void OnShow(const std::any& data) override;
    // The guide waits for the pop-up to be in place.
    void AnimateIn(Veltrix::UI::Action finish) override;
};

class BuildRoomPanelUIQ : public BuildPanelBase {
public:
    static constexpr std::string_view kTypeName = "BuildRoomPanelUIQ";
    static void DescribeBindings(Veltrix::ViewBindings<BuildRoomPanelUIQ>& b) { BindCommon(b); }
    const RowPakSpace::RoomConfigData* dataC = nullptr;
    PanelRecord camRoomInFo;

    void Btn_Buy_Click() override;
    void HidePanel() override;

protected:
    void OnShow(const std::any& data) override;
};

// Makes the pop-ups' widgets known to template files.
void RegisterBuildWidgets();
