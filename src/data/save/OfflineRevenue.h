#pragma once
// The game state's clock checks that need the ticker and the layers above it:
// the offline interval measured at load and on resume (with the offline revenue
// panel from 300 s away), and the new-day check at load.
//
// A clock set back (now earlier than the saved stamp) counts as no time away.
// The saved dates are the local date as "YYYY-MM-DD", the same in every
// language, so only a real change of day counts as a new day.
#include <functional>
#include <string>

namespace Veltrix::Data {

class OfflineRevenue {
public:
    // The engine's pause notification: true when the app goes to the background,
    // false when it returns; the load-done sequence calls it with false.
    static void ShowOffline(bool focus);
    static void IsNewDay();
    // The local date of a unix time, "YYYY-MM-DD".
    static std::string DateText(double unixSeconds);

    // Whether a guide stage runs and the offline revenue panel are reached
    // through the GuideQueries and Screens seams.
};

}  // namespace Veltrix::Data
