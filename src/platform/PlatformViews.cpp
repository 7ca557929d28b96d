#include "platform/PlatformViews.h"

#include "platform/RewardOffers.h"
#include "ui/UIAttribute.h"

void RegisterPlatformViews() {
    using Veltrix::UIAttribute;
    UIAttribute::DeclareView<AdMoneyPanel>("Prefab/uiprefabs/dorv/AdMoneyPanel", "PopupPanelLayerSetting");
    UIAttribute::DeclareView<PopupPanelUIQ>("Prefab/uiprefabs/dorv/PopupPanel", "PopupPanelLayerSetting");
    // The offer strip and buttons of the main screen's template.
    RegisterPlatformComponents();
}
