#include "engine/audio/AudioClock.h"

namespace engine {
namespace {
double& Clock() {
    static double now = 0;
    return now;
}
}  // namespace

double AudioClock::Now() { return Clock(); }
void AudioClock::Advance(double seconds) {
    if (seconds > 0) Clock() += seconds;
}
void AudioClock::Reset() { Clock() = 0; }

}  // namespace engine
