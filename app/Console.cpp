/*
 * Prints lines stamped with game time as the game loads and opens panels. ConsoleScreens sits in
 * front of another Screens, tells of certain views and hands every request on. LoadingLines polls
 * Loading() on each Frame and latches each step in a flag, so a condition that stays true for many
 * frames prints one line. Both flush after a line, so it appears at once even when the output goes
 * to a pipe.
 */
#include "Console.h"

#include <cmath>
#include <cstdio>

#include "Startup.h"
#include "data/state/DataManager.h"

namespace secondgear {

std::string ClockText(double seconds) {
    // Rounded before it is split, so 59.6 gives 00:01:00 and not 60 in the seconds. Hours do not
    // wrap at a day: 90000 gives 25:00:00.
    const long long s = std::llround(seconds);
    char text[32];
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", s / 3600, s / 60 % 60, s % 60);
    return text;
}

void ConsoleScreens::Tell(const std::string& what) const {
    std::printf("[%s] %s\n", ClockText(now_()).c_str(), what.c_str());
    std::fflush(stdout);
}

void ConsoleScreens::Show(std::string_view view, std::any data) {
    // The pointer form of any_cast yields null for another type or no data instead of throwing; a
    // panel request without a record is then passed on untold.
    const auto* r = std::any_cast<PanelRecord>(&data);
    if (view == "RepairUI" && r) {
        // The record names [room, item]; item 0 is the room itself.
        const int room = r->infoList.empty() ? r->id : r->infoList[0];
        // A list of {100201, 3} names room 100201 and item 3, {100201, 0} the room alone; an empty
        // list falls back to the record's id.
        const int item = r->infoList.size() > 1 ? r->infoList[1] : 0;
        Tell("tap: the equipment panel of room " + std::to_string(room) +
             (item ? ", item " + std::to_string(item) : std::string()));
    } else if (view == "BuildRoomPanelUIQ" && r) {
        Tell("tap: the purchase panel of room " + std::to_string(r->id));
    } else if (view == "BuildBuildingPanelUIQ" && r) {
        Tell("tap: the purchase panel of building " + std::to_string(r->id));
    } else if (view == "OfflineRevenueUI") {
        Veltrix::Data::DataManager* dm = Veltrix::Data::DataManager::Instance();
        char line[160];
        std::snprintf(line, sizeof line, "away for %lld s: the offline revenue panel opens (%.0f per minute)",
                      static_cast<long long>(dm->OfflineInterval), dm->GetMapData() ? dm->GetMapData()->minGet : 0.0);
        Tell(line);
    }
    // Last, because r points into data and the move may leave nothing there to read.
    screens_.Show(view, std::move(data));
}

void LoadingLines::Frame(double simSeconds) {
    if (done_) return;
    const LoadingState now = Loading();
    auto say = [&](const std::string& what) {
        std::printf("[%s] %s\n", ClockText(simSeconds).c_str(), what.c_str());
        std::fflush(stdout);
    };
    // At exactly 30 nothing is printed yet. The steps are separate tests, so a frame that jumps
    // from 20 to 70 prints both lines in order.
    if (!held_ && now.percent > 30) {
        held_ = true;
        say("loading 30 %: the map scene loads");
    }
    if (!woke_ && now.percent >= 60) {
        woke_ = true;
        say("loading 60 %: the map's guide and waypoints wake");
    }
    if (now.done) {
        done_ = true;
        const Veltrix::Data::DataManager* dm = Veltrix::Data::DataManager::Instance();
        say("load done: map " + std::to_string(dm->systemData ? dm->systemData->curMapId : 0) + " in the scene");
    }
}

std::string LoadingLines::Unfinished(double simSeconds) const {
    if (done_) return {};
    char line[96];
    std::snprintf(line, sizeof line, "[%s] the run ended while loading (%.0f %%)", ClockText(simSeconds).c_str(),
                  Loading().percent);
    return line;
}

}  // namespace secondgear
