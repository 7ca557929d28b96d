/*
 * Now() has two modes, a stored time that stands still or the system time plus a shift, and
 * Advance changes whichever value the current mode reads.
 */
#include "engine/util/WallClock.h"

#include <chrono>

#include "engine/util/RunContext.h"

namespace engine {
namespace {

double SystemNow() {
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

}  // namespace

WallClock& WallClock::Shared() { return Bound<WallClock>(); }

double WallClock::Now() const { return fixed_ ? fixedAt_ : SystemNow() + offset_; }

void WallClock::Set(double unixSeconds) {
    fixed_ = true;
    fixedAt_ = unixSeconds;
}

void WallClock::Advance(double seconds) {
    if (fixed_) fixedAt_ += seconds;
    else offset_ += seconds;
}

void WallClock::UseSystem() {
    fixed_ = false;
    fixedAt_ = 0;
    // Clears a shift made before Set as well, so it cannot return.
    offset_ = 0;
}

}  // namespace engine
