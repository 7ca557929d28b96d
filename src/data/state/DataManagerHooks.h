#pragma once
// Calls the game state makes into layers above it (the save service, the
// analytics reports, the ticker's offline accounting and its timer registry).
// Each layer installs its own entries when it starts; an empty entry does nothing.
#include <functional>
#include <optional>

namespace Veltrix {
struct MapData;
}

namespace Veltrix::Data {

struct DataManagerHooks {
    // Writes the whole record to the save file.
    std::function<void()> SaveSystemRecord;

    // Analytics reports; they carry no game effect.
    std::function<void(int roomID, int num)> SendRoomBuildEvent;
    std::function<void(const MapData&)> SendCarPuTongNumEvent;
    std::function<void(const MapData&)> SendCalAllLevelEvent;
    std::function<void()> SendChangZhangLVEvent;
    std::function<void()> SendTaskEvent;

    // Offline accounting on pause (true) and resume (false).
    std::function<void(bool paused)> ShowOffline;

    // The numbered countdowns: seconds left of a registered timer (none when the
    // id is not registered), and creation of a timer.
    std::function<std::optional<float>(int timerId)> TimerTimeLeft;
    std::function<void(int timerId, bool isAdd, int timeCd, std::function<void()> callback,
                       int callbackCondition)>
        CreateTimer;
};

}  // namespace Veltrix::Data
