#include "engine/util/WallClock.h"

#include <chrono>

namespace engine {
namespace {

struct State {
    bool fixed = false;
    double fixedAt = 0;
    double offset = 0;
};

State& S() {
    static State s;
    return s;
}

double SystemNow() {
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

}  // namespace

double WallClock::Now() { return S().fixed ? S().fixedAt : SystemNow() + S().offset; }

void WallClock::Set(double unixSeconds) {
    S().fixed = true;
    S().fixedAt = unixSeconds;
}

void WallClock::Advance(double seconds) {
    if (S().fixed) S().fixedAt += seconds;
    else S().offset += seconds;
}

void WallClock::UseSystem() { S() = State{}; }

bool WallClock::IsFixed() { return S().fixed; }

}  // namespace engine
