#pragma once
// The bridge to the phone's native layer. This build has none: the debug
// question answers false, and the local answers need no native call.
#include <string>

#include "core/RunStatic.h"

class NativeBridgeManager {
public:
    // The player's A/B configuration group; nothing assigns one.
    static inline RunStatic<int, struct UserCategoryField> userCategory{0};

    static bool IsDebug() { return false; }
    static bool IsReady() { return true; }
    static void LoadRewardAd() {}
    // The analytics sink: nothing is sent; with the debug log on, a line.
    static void SendEventToServer(const std::string& eventID, const std::string& eventName,
                                  const std::string& eventValue);
    // The interval of the money gift to a player short of coins (the configuration's).
    static int GetSendMoneyCDInterval();
    static bool IsBarNeverSleep() { return true; }
    static void GoToQQGroup() {}
};
