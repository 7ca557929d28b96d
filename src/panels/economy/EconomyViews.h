#pragma once
// Views of the garage and economy panels: each declared with its template path and layer. They show and
// hide through the framework; the panels fill in their behaviour.
#include <any>
#include <string_view>

#include "panels/economy/CoinUI.h"
#include "panels/economy/DoubleProfitUI.h"
#include "panels/economy/MainPanelUIQ.h"
#include "panels/economy/OfflineRevenueUI.h"
#include "panels/economy/StatisticsUI.h"
#include "ui/ViewBase.h"
#include "panels/economy/RepairUI.h"
#include "panels/economy/VisitorPanels.h"
#include "panels/economy/LvUpPanel.h"
#include "panels/economy/GarageUI.h"
#include "panels/economy/CarMerge.h"
#include "panels/economy/MergeResult.h"

// Declares these views (start-up and tests call it once).
void RegisterEconomyViews();

