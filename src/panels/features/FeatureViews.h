#pragma once
// Views of the feature panels: each declared with its template path and layer. They show and
// hide through the framework; the panels fill in their behaviour.
#include <any>
#include <string_view>

#include "panels/features/PartMarket.h"
#include "ui/ViewBase.h"
#include "panels/features/BuildPanels.h"
#include "panels/features/SettingPanels.h"
#include "panels/features/TalentPanel.h"
#include "panels/features/TuJian.h"
#include "panels/features/RewardUI.h"

// Declares these views (start-up and tests call it once).
void RegisterFeatureViews();
