#pragma once
// The persistent loop object: relays the engine's per-frame and application
// callbacks to six callback chains. Registrants read a chain from
// GameLoop::Instance(), add or remove their own entry, and the chain runs as it
// stood when its run began. An entry that throws ends its chain for that frame
// (the engine logs it); entries whose owner died are dropped and never run.
#include <string_view>

#include "core/VoSingletonMono.h"
#include "engine/util/Delegate.h"

namespace Veltrix {

class GameLoop : public VoWork::VoSingletonMono<GameLoop> {
public:
    static constexpr std::string_view kTypeName = "Veltrix.GameLoop";

    engine::MulticastDelegate<> updateAct;
    engine::MulticastDelegate<> fixedUpdateAct;
    engine::MulticastDelegate<> lateUpdateAct;
    engine::MulticastDelegate<bool> appFocus;
    engine::MulticastDelegate<bool> appPause;
    engine::MulticastDelegate<> appExit;

protected:
    void Update() override { Run(updateAct); }
    void FixedUpdate() override { Run(fixedUpdateAct); }
    void LateUpdate() override { Run(lateUpdateAct); }
    void OnApplicationFocus(bool hasFocus) override { Run(appFocus, hasFocus); }
    void OnApplicationPause(bool pauseStatus) override { Run(appPause, pauseStatus); }
    void OnApplicationQuit() override { Run(appExit); }

private:
    template <class... A>
    static void Run(engine::MulticastDelegate<A...>& chain, A... args) {
        chain.InvokeAndPrune(args...);
    }
};

}  // namespace Veltrix
