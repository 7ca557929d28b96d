#include "platform/PlatformViews.h"

#include "ui/UIAttribute.h"

void RegisterPlatformViews() {
    using Veltrix::UIAttribute;
    UIAttribute::DeclareView<AdMoneyPanel>("Prefab/uiprefabs/dorv/AdMoneyPanel", "PopupPanelLayerSetting");
    UIAttribute::DeclareView<PopupPanelUIQ>("Prefab/uiprefabs/dorv/PopupPanel", "PopupPanelLayerSetting");
}
