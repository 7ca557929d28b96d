/*
 * Looks up the bound Clock on every call and keeps no state.
 */
#include "engine/audio/AudioClock.h"

#include "engine/loop/Clock.h"
#include "engine/util/RunContext.h"

namespace engine {

double AudioClock::Now() {
    const Clock* c = TryBound<Clock>();
    return c ? c->unscaledTime() : 0.0;
}

}  // namespace engine
