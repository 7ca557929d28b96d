#pragma once
// Views of the native bridge and reward offers: each declared with its template path and layer.
#include "platform/AdMoneyPanel.h"
#include "platform/PopupPanelUIQ.h"

// Declares these views and the offer components of the templates (start-up and tests call it once).
void RegisterPlatformViews();
