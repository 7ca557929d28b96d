#pragma once
// Where the save layer reaches the layers above it that are not built yet: the
// guide's queries and the native bridge. Until they exist the start-up binds
// the stand-ins below. And the seams the save layer implements for the layers
// below it (BindSaveSeams).
#include <string>
#include <string_view>

#include "engine/util/RunContext.h"

namespace secondgear {
class Game;
}

namespace Veltrix {

// The new-player guide's queries.
class GuideQueries {
public:
    static constexpr std::string_view kTypeName = "GuideQueries";
    virtual ~GuideQueries() = default;

    // Whether a guide stage runs now.
    virtual bool IsGuiding() = 0;
};

// Until the guide exists no stage ever runs.
class GuideQueriesStandIn final : public GuideQueries {
public:
    bool IsGuiding() override { return false; }
};

// The native platform: the analytics reports (event id, event name, value).
class NativeBridge {
public:
    static constexpr std::string_view kTypeName = "NativeBridge";
    virtual ~NativeBridge() = default;

    virtual void Report(const std::string& id, const std::string& name, const std::string& value) = 0;
};

// Without a native platform the reports go to the log (information level).
class NativeBridgeStandIn final : public NativeBridge {
public:
    void Report(const std::string& id, const std::string& name, const std::string& value) override;
};

// Binds what the save layer implements: the analytics reports and the record
// service (RecordManager), the timer registry (TimeCDTool).
void BindSaveSeams(secondgear::Game& game);

}  // namespace Veltrix
