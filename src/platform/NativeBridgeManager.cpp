/*
 * Writes each analytics event as a single log line and answers the gift interval straight from the
 * configuration, keeping no state of its own.
 */
#include "platform/NativeBridgeManager.h"

#include "core/Log.h"
#include "data/config/ConfigManager.h"

void NativeBridgeManager::SendEventToServer(const std::string& eventID, const std::string& eventName,
                                           const std::string& eventValue) {
    Veltrix::Log::Print("analytics " + eventID + " " + eventName + " " + eventValue);
}

int NativeBridgeManager::GetSendMoneyCDInterval() { return Veltrix::ConfigManager::notEnoughCoinGiveTime; }
