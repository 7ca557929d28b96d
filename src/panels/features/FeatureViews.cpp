/*
 * Registers the feature panels' component types, then ties each view class declared here to its
 * template path and layer.
 */
#include "panels/features/FeatureViews.h"

#include "panels/features/TaskCtrlBarUIQ.h"
#include "ui/UIAttribute.h"

void RegisterFeatureViews() {
    using Veltrix::UIAttribute;
    RegisterPartMarket();
    RegisterBuildWidgets();
    // Registered directly as a component; it gets no DeclareView below.
    engine::RegisterComponent<TaskCtrlBarUIQ>();
    RegisterTalentPanel();
    RegisterSettingWidgets();
    RegisterCollection();
    RegisterRewardWidgets();
    // The layer name must agree with the layer type used to hide the view:
    // BuildBuildingPanelUIQ::HidePanel passes PopupPanelLayer, so moving the pop-up to another
    // layer means changing both places. The same holds for BuildRoomPanelUIQ.
    UIAttribute::DeclareView<BuildBuildingPanelUIQ>("Prefab/uiprefabs/dorv/BuildBuildingPanel", "PopupPanelLayer");
    UIAttribute::DeclareView<BuildRoomPanelUIQ>("Prefab/uiprefabs/dorv/BuildRoomPanel", "PopupPanelLayer");
    UIAttribute::DeclareView<MapPanel>("Prefab/UIView/MapPanel", "PopupPanelLayer");
    UIAttribute::DeclareView<PartMarketBuyPanelUIQ>("Prefab/uiprefabs/dorv/PartMarketBuyPanel", "PopupPanelLayerSetting");
    UIAttribute::DeclareView<PartMarketPanelUIq>("Prefab/uiprefabs/dorv/PartMarketPanel", "PopupPanelLayerSetting");
    UIAttribute::DeclareView<RewardUI>("Prefab/uiprefabs/RewardUI", "PopupPanelLayer");
    UIAttribute::DeclareView<SettingPanelUIQ>("Prefab/uiprefabs/dorv/SettingPanel", "PopupPanelLayerSetting");
    UIAttribute::DeclareView<TianFuPanekUIQ>("Prefab/uiprefabs/dorv/TianFuPanel", "PopupPanelLayerSetting");
    UIAttribute::DeclareView<TianFuResetPanelUIQ>("Prefab/uiprefabs/dorv/TianFuResetPanel", "PopupPanelLayerSetting");
    UIAttribute::DeclareView<TuJianPanelUIQ>("Prefab/uiprefabs/dorv/TuJianPanel", "PopupPanelLayerSetting");
    UIAttribute::DeclareView<TuJianPopupPanelUIQ>("Prefab/uiprefabs/dorv/TuJianPopupPanel", "PopupPanelLayerSetting");
}
