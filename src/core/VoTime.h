#pragma once
// A list of delayed and repeating calls on the engine's scaled clock. The
// per-frame step that fires due calls is Update(); nothing in the game runs it,
// so no call handed to VoTime ever fires.
#include <any>
#include <memory>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/RunStatic.h"
#include "core/VoSingleton.h"
#include "engine/util/Delegate.h"

namespace VoWork {

// A stored call of any signature, compared by (owner, method).
class TimerMethod {
public:
    virtual ~TimerMethod() = default;
    virtual bool Equals(const TimerMethod& other) const = 0;
    virtual void Call(const std::vector<std::any>& args) const = 0;
};

template <class... A>
class TimerMethodOf final : public TimerMethod {
public:
    explicit TimerMethodOf(engine::Delegate<A...> d) : delegate(std::move(d)) {}
    bool Equals(const TimerMethod& other) const override {
        auto* same = dynamic_cast<const TimerMethodOf*>(&other);
        return same && same->delegate == delegate;
    }
    void Call(const std::vector<std::any>& args) const override { CallWith(args, std::index_sequence_for<A...>{}); }

    engine::Delegate<A...> delegate;

private:
    template <size_t... I>
    void CallWith(const std::vector<std::any>& args, std::index_sequence<I...>) const {
        delegate(std::any_cast<A>(args[I])...);
    }
};

struct TimerHandler {
    float delay = 0;
    float interval = 0;
    float end = 0;     // time of the next firing on the engine clock
    float remain = 0;  // seconds left while paused
    bool repeat = false;
    bool pause = false;
    int count = 0;  // repeats left; -1 without end
    std::shared_ptr<TimerMethod> method;
    std::vector<std::any> args;
    int UUID = 0;

    static inline RunStatic<int, struct GUUIDField> GUUID{0};  // one counter per run
};

class VoTime : public VoSingleton<VoTime> {
    SG_VO_SINGLETON(VoTime);

public:
    static constexpr std::string_view kTypeName = "VoWork.VoTime";

    template <class... A>
    void InvokeOnce(engine::Delegate<A...> handler, float delay, std::type_identity_t<A>... args) {
        Append(std::move(handler), delay, 0, false, 1, std::move(args)...);
    }
    template <class... A>
    void InvokeRepeat(engine::Delegate<A...> handler, float delay, float interval, int count,
                      std::type_identity_t<A>... args) {
        Append(std::move(handler), delay, interval, true, count, std::move(args)...);
    }
    template <class... A>
    void PauseInvoke(const engine::Delegate<A...>& handler) {
        PauseFirst(TimerMethodOf<A...>(handler));
    }
    template <class... A>
    void ResumeInvoke(const engine::Delegate<A...>& handler) {
        ResumeFirst(TimerMethodOf<A...>(handler));
    }
    template <class... A>
    void RemoveInvoke(const engine::Delegate<A...>& handler) {
        RemoveFirst(TimerMethodOf<A...>(handler));
    }

    // Fires the due records: a one-shot one is removed, a repeating one is due
    // again an interval later until its count runs out.
    void Update();

    const std::vector<TimerHandler>& Handlers() const { return _handlers; }

private:
    VoTime() = default;

    template <class... A>
    void Append(engine::Delegate<A...> handler, float delay, float interval, bool repeat, int count, A... args) {
        TimerHandler h;
        h.delay = delay;
        h.interval = interval;
        h.end = Now() + delay;
        h.repeat = repeat;
        h.count = count;
        h.method = std::make_shared<TimerMethodOf<A...>>(std::move(handler));
        (h.args.emplace_back(std::move(args)), ...);
        h.UUID = TimerHandler::GUUID++;
        _handlers.push_back(std::move(h));
    }

    static float Now();
    TimerHandler* FindFirst(const TimerMethod& method);
    void PauseFirst(const TimerMethod& method);
    void ResumeFirst(const TimerMethod& method);
    void RemoveFirst(const TimerMethod& method);

    std::vector<TimerHandler> _handlers;
};

}  // namespace VoWork
