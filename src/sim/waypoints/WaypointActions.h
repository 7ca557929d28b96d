#pragma once
// What waypoints, groups and holds ask of the actions that stand beside them
// on a waypoint object. The actions that answer implement these interfaces; a
// waypoint finds them among its object's components. Without such an action
// the answers are those of a waypoint that has none.
#include <string_view>
#include <vector>

#include "data/state/AIEnum.h"

namespace VoWork {

class VoAILerp;

// A progress circle on the waypoint (the effect-progress action).
class WaypointProgress {
public:
    virtual ~WaypointProgress() = default;
    virtual bool IsProgressRunning() const = 0;
    virtual void StopProgress() = 0;
};

// A service call made from the waypoint (the call action): a dispatched worker
// goes to a waypoint whose call was made.
class WaypointCall {
public:
    virtual ~WaypointCall() = default;
    virtual bool HasCalled() const = 0;
    // The kinds the call serves; empty serves every kind.
    virtual const std::vector<AIEnum>& CallSpecifyAIList() const = 0;
};

// An animation action on the waypoint that animates an arriving agent itself
// (unless a connected action triggers it).
class WaypointAnimation {
public:
    virtual ~WaypointAnimation() = default;
    virtual bool TriggerByConnect() const = 0;
};

// The spawn action of a boarding waypoint: its agent leaves with the one that
// drives away.
class BoardingLeave {
public:
    virtual ~BoardingLeave() = default;
    virtual void Leave() = 0;
};

}  // namespace VoWork
