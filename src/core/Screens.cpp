/*
 * Writes each screen request to the log as one line, adding a panel's id when the data holds a
 * PanelRecord.
 */
#include "core/Screens.h"

#include "engine/util/Log.h"

namespace {
void NotBuilt(const std::string& what) { engine::Log::Info("(no screens yet) " + what); }
}  // namespace

void ScreensStandIn::ShowTipBar(const std::string& message) { NotBuilt("tip bar: " + message); }

void ScreensStandIn::Show(std::string_view view, std::any data) {
    std::string what = "show " + std::string(view);
    // An id of 0 gives way to the first list entry: id 0 with infoList {7, 12} logs 7.
    if (const auto* r = std::any_cast<PanelRecord>(&data))
        what += " for " + std::to_string(r->id || r->infoList.empty() ? r->id : r->infoList[0]);
    NotBuilt(what);
}

void ScreensStandIn::Hide(std::string_view view) { NotBuilt("hide " + std::string(view)); }
