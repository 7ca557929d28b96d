#pragma once
// Where the save layer reaches the layers above it: the guide's queries and the
// native bridge (bound by the platform layer). And the seams the save layer
// implements for the layers below it (BindSaveSeams).
#include <string>
#include <string_view>

#include "engine/util/RunContext.h"

namespace secondgear {
class Game;
}

namespace Veltrix {

// The new-player guide's queries (the guide layer answers them from the scene's
// guide manager).
class GuideQueries {
public:
    static constexpr std::string_view kTypeName = "GuideQueries";
    virtual ~GuideQueries() = default;

    // Whether a guide stage runs now.
    virtual bool IsGuiding() = 0;
    // Whether the first-run guide is still pending.
    virtual bool DoseNeedGuid() = 0;
    // Whether the automatic spawner pools are shut.
    virtual bool DoseCloseAIPool() = 0;
};

// The native platform: the analytics reports (event id, event name, value).
class NativeBridge {
public:
    static constexpr std::string_view kTypeName = "NativeBridge";
    virtual ~NativeBridge() = default;

    virtual void Report(const std::string& id, const std::string& name, const std::string& value) = 0;
};

// Binds what the save layer implements: the analytics reports and the record
// service (RecordManager), the timer registry (TimeCDTool).
void BindSaveSeams(secondgear::Game& game);

}  // namespace Veltrix
