#pragma once
// The registry of numbered countdowns that the ticker, the part market, the
// reward offers and the visitor offers share. Each countdown is a TimerQ on its
// own child object of the registry's object.
//
// Ids come from the global counter ConfigManager::startTimerID: a creator takes
// its value and adds 1 (NewTimerID does both). The counter returns to 0 once an
// id above 1000 has been used. Countdowns that ran out stay registered until
// their owner deletes them, so after the counter wraps it could meet an id that
// is still taken; the registry keeps the counter off registered ids, and a
// creation under a taken id replaces the old countdown (with a warning).
#include <functional>
#include <optional>
#include <string_view>
#include <unordered_map>

#include "core/VoSingletonMono.h"
#include "data/save/TimerQ.h"
#include "engine/object/Object.h"

class TimeCDTool : public VoWork::VoSingletonMono<TimeCDTool> {
public:
    static constexpr std::string_view kTypeName = "TimeCDTool";

    std::unordered_map<int, engine::Ref<TimerQ>> timerDict;

    // Takes the next id from the global counter.
    static int NewTimerID();

    void CreateTimer(int idTimer, bool isAdd, int timeCd, std::function<void()> func, int calbaclCondition);
    // Does nothing for an id that is not registered.
    void DeleteTimerByID(int timerId);

    // The registered countdown, or null.
    TimerQ* GetTimer(int timerId) const;
    // Seconds counted or left of a registered countdown; none when not registered.
    std::optional<float> TimeOf(int timerId) const;
    bool Has(int timerId) const { return GetTimer(timerId) != nullptr; }

private:
    // Moves the counter past ids that are registered.
    void SkipTakenIds();
};
