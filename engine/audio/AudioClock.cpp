#include "engine/audio/AudioClock.h"

#include "engine/loop/Player.h"

namespace engine {

double AudioClock::Now() {
    const Player* p = Player::Current();
    return p ? p->unscaledTime() : 0.0;
}

}  // namespace engine
