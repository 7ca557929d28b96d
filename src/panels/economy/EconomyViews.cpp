/*
 * Makes the garage and economy screens known to the engine at start-up, so that they can be
 * created later by type. Plain components go in by class alone, while a view also gets the path of
 * its template and the name of the layer it opens in. Several widget groups are registered by
 * functions kept beside their own code, which this one calls in turn. Nothing is created or shown
 * here.
 */
#include "panels/economy/EconomyViews.h"

#include "panels/economy/CommentStar.h"
#include "panels/economy/ExpLvCtrl.h"
#include "ui/UIAttribute.h"

void RegisterEconomyViews() {
    using Veltrix::UIAttribute;
    RegisterRepairWidgets();
    RegisterLvUpPanel();
    // Registers GarageItemUI, the row that GarageUI copies from its template.
    RegisterGarageWidgets();
    RegisterCommentStars();
    RegisterVisitorWidgets();
    RegisterWorkshop();
    engine::RegisterComponent<LvUpPanel>();
    UIAttribute::DeclareView<BargainPanelUIQ>("Prefab/uiprefabs/dorv/BargainPanel", "PopupPanelLayerSetting");
    UIAttribute::DeclareView<CarMergePanelUIQ>("Prefab/uiprefabs/dorv/CarMergePanel", "PopupPanelLayerSetting");
    UIAttribute::DeclareView<CoinUI>("Prefab/uiprefabs/CoinUI", "CoinPanelLayer");
    UIAttribute::DeclareView<CoinUIInside>("Prefab/uiprefabs/CoinUIInside", "CoinPanelLayer");
    engine::RegisterComponent<ExpLvCtrl>();
    engine::RegisterComponent<StarCtrlUIQ>();
    UIAttribute::DeclareView<DoubleProfitUI>("Prefab/uiprefabs/DoubleProfitUI", "PopupPanelLayer");
    // The layer named here is the one callers pass as a type: GarageUI opens this dialog with
    // Show<GarageCarDialog, PopupPanelLayerSetting>, so moving a view to another layer means
    // changing its Show and Hide calls too.
    UIAttribute::DeclareView<GarageCarDialog>("Prefab/uiprefabs/dorv/GarageCarDialog", "PopupPanelLayerSetting");
    UIAttribute::DeclareView<GarageUI>("Prefab/uiprefabs/GarageUI", "PopupPanelLayer");
    UIAttribute::DeclareView<MainPanelUIQ>("Prefab/uiprefabs/dorv/mainPanel", "MainPanelLayer");
    UIAttribute::DeclareView<MergeFailPanelUIQ>("Prefab/uiprefabs/dorv/MergeFailPanel", "PopupPanelLayerSetting");
    UIAttribute::DeclareView<MergeLvupPopupPanelUIQ>("Prefab/uiprefabs/dorv/MergeLvupPopupPanel", "PopupPanelLayerSetting");
    UIAttribute::DeclareView<MergeSuccessPanel>("Prefab/uiprefabs/dorv/MergeSuccessPanel", "PopupPanelLayerSetting");
    UIAttribute::DeclareView<NpcEventPanel>("Prefab/UIView/NpcEventPanel", "PopupPanelLayer");
    UIAttribute::DeclareView<OfflineRevenueUI>("Prefab/uiprefabs/OfflineRevenueUI", "PopupPanelLayer");
    UIAttribute::DeclareView<RepairUI>("Prefab/uiprefabs/RepairUI", "PopupPanelLayer");
    UIAttribute::DeclareView<ScaleCarGarageUI>("Prefab/uiprefabs/ScaleCarGarageUI", "PopupPanelLayer");
    UIAttribute::DeclareView<StatisticsUI>("Prefab/uiprefabs/StatisticsUI", "PopupPanelLayer");
    UIAttribute::DeclareView<TuHaoPopupPanelUIQ>("Prefab/uiprefabs/dorv/TuHaoPopupPanel", "PopupPanelLayerSetting");
    RegisterStatisticsRows();
    engine::RegisterComponent<MainPanelBtnCtrl>();
    engine::RegisterComponent<HistoryItemUI>();
}
