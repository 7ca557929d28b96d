#pragma once
// The developer switches of one run, all off in a player's run. The start-up
// sets them (a developer option will); code reads and writes each through the
// static of its class (GameConfig::isDebug, Veltrix::Log::IsDebuger,
// Extension::IsDebug, ...), which acts on the bound run's switches, so two runs
// (or two tests) never share one. Outside any run a switch reads as off.
#include <string_view>

#include "core/Game.h"

struct DevSwitches {
    static constexpr std::string_view kTypeName = "the developer switches";

    bool isDebug = false;                // GameConfig::isDebug
    bool debugCreateAllTrouble = false;  // GameConfig::debugCreateAllTrouble
    bool AbDebugEnable = false;          // GameConfig::AbDebugEnable
    bool IsDebuger = false;              // Veltrix::Log::IsDebuger
    bool extensionIsDebug = false;       // Extension::IsDebug
    int AdPackageType = 0;               // Extension::AdPackageType
    bool IsBuildForVideoTeam = false;    // Extension::IsBuildForVideoTeam

    // The bound run's switches, or null when none is bound or none was set.
    static const DevSwitches* OfBoundRun() {
        secondgear::Game* game = engine::TryBound<secondgear::Game>();
        return game ? game->Find<DevSwitches>() : nullptr;
    }
    // The bound run's switches to change (NotBound outside any run).
    static DevSwitches& OfRun() { return secondgear::Game::Bound().Part<DevSwitches>(); }
};

// One developer switch, read and written like the plain value.
template <class T, T DevSwitches::*Field>
class DevSwitch {
public:
    constexpr DevSwitch() = default;
    DevSwitch(const DevSwitch&) = delete;
    operator T() const {
        const DevSwitches* s = DevSwitches::OfBoundRun();
        return s ? s->*Field : DevSwitches{}.*Field;
    }
    DevSwitch& operator=(T v) {
        DevSwitches::OfRun().*Field = v;
        return *this;
    }
};
