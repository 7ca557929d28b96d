#include "core/Screens.h"

#include "engine/util/Log.h"

namespace {
void NotBuilt(const std::string& what) { engine::Log::Info("(no screens yet) " + what); }
}  // namespace

void ScreensStandIn::ShowTipBar(const std::string& message) { NotBuilt("tip bar: " + message); }
void ScreensStandIn::ShowRepairUI(const PanelRecord& r) { NotBuilt("repair panel of room " + std::to_string(r.id)); }
void ScreensStandIn::ShowBuildRoomPanel(const PanelRecord& r) { NotBuilt("room panel " + std::to_string(r.id)); }
void ScreensStandIn::ShowBuildBuildingPanel(const PanelRecord& r) {
    NotBuilt("building panel " + std::to_string(r.id));
}
void ScreensStandIn::ShowOfflineRevenueUI() { NotBuilt("offline revenue panel"); }
void ScreensStandIn::ShowMainScreens() { NotBuilt("coin bar and main screen"); }
