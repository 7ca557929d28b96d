#pragma once
// Where the game state reaches the save layer above it: two seams, bound at
// start-up by the save service. And the seams the game state implements for
// the layers below (BindGameStateSeams).
#include <functional>
#include <optional>
#include <string_view>

#include "engine/util/RunContext.h"

namespace secondgear {
class Game;
}

namespace Veltrix::Data {

// The record service (RecordManager) and its offline accounting.
class RecordService {
public:
    static constexpr std::string_view kTypeName = "RecordService";
    virtual ~RecordService() = default;

    // Writes the whole record to the save file; false when it was not written.
    virtual bool SaveSystemRecord() = 0;
    // Offline accounting on pause (true) and resume (false).
    virtual void ShowOffline(bool paused) = 0;
};

// The numbered countdowns (TimeCDTool).
class TimerRegistry {
public:
    static constexpr std::string_view kTypeName = "TimerRegistry";
    virtual ~TimerRegistry() = default;

    // Seconds left of a registered timer; none when the id is not registered.
    virtual std::optional<float> TimeLeft(int timerId) = 0;
    virtual void CreateTimer(int timerId, bool isAdd, int timeCd, std::function<void()> callback,
                             int callbackCondition) = 0;
};

// Binds what the game state answers for the layers below: the sound code's
// SoundData, the configuration's GameStateQueries and RewardGrants. They ask the
// live DataManager; before there is one they answer as a fresh game does
// (English, map 1, nothing unlocked, sounds on, item level 0) and grant nothing.
void BindGameStateSeams(secondgear::Game& game);

}  // namespace Veltrix::Data
