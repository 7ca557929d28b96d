#pragma once
// The guide as the simulation asks it. The scene's guide manager implements
// this; the simulation finds it in its world (through VoPath) and never
// includes the guide.
#include <string_view>

namespace engine {
class Component;
}

namespace VoWork {

class GuideQueries {
public:
    virtual ~GuideQueries() = default;
    // A guide stage has been chosen and not yet released.
    virtual bool IsGuiding() = 0;
    // The first-run guide is still pending.
    virtual bool DoseNeedGuid() = 0;
    // The automatic spawner pools are shut.
    virtual bool DoseCloseAIPool() = 0;
};

// The answers of the scene's guide. A scene without one answers as a guide
// without a stage scheduler does: no stage runs, none is needed, and the
// automatic pools stay shut.
struct Guide {
    static bool IsGuiding();
    static bool DoseNeedGuid();
    static bool DoseCloseAIPool();
};

}  // namespace VoWork
