#pragma once
// Tweens: values moved over time by an ease, stepped once per frame in the frame
// loop's tween phase (the run's TweenManager::Update; each engine::Runtime owns
// one, and tweens made while a run is bound belong to it).
//
// Timing rules (the game relies on them):
// - A tween starts playing when made. Its first step is the next tween phase:
//   made before this frame's tween phase, it already moves by this frame's time;
//   made inside the tween phase (in a callback), it first moves in the next frame.
//   Its start value is read from the getter at that first step (after the delay).
// - A zero-length tween applies its end value and runs its completion at its
//   first step, never inside the call that made it. Made before the tween phase,
//   that is in the same frame: code that reads the value after the tween phase
//   of that frame sees the end value.
// - Scaled time by default (a time scale of 0 freezes the tween);
//   SetIgnoreTimeScale() moves it by real frame time instead.
// - Kill() stops a tween where it is: no callback runs, the value stays.
//   Complete() jumps to the end (of the last loop; of the current loop for an
//   endless one), runs the update and completion callbacks, and ends the tween.
//   KillTarget(target) kills every tween and sequence made for a target.
// - Tweens keep running while their target is inactive. Every tween dies
//   silently (no callback) once one of its lives ends: the target's life given
//   at creation and any owner life added with SetLife (engine::Ref targets and
//   components expose LifeToken()).
// - An exception from a callback is caught and logged; the frame goes on.
// - Loops: SetLoops(n) plays n times, -1 forever; Restart jumps back to the
//   start each time, Yoyo plays every second loop backwards (same ease).
// - The default ease is kDefaultEase (OutQuad); sequences run their own time
//   linearly, each tween in them keeps its ease.
//
// Sequences: Append (after what is there), Join (at the start of the last
// element added: tween, interval or callback),
// AppendInterval, Insert(at time), AppendCallback and InsertCallback. A tween in
// a sequence is driven by it alone (its own handle's controls do nothing) and
// its delay counts as part of its length; endless loops inside a sequence play
// once. Callbacks inside a sequence run when its time passes them going forward.
// Restart() rewinds every tween of the sequence to its start, latest first, and
// plays again; each tween keeps the start value it read the first time it ran.
#include <cstddef>
#include <functional>
#include <memory>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/object/Math.h"
#include "engine/tween/Ease.h"

namespace engine {

enum class LoopType { Restart, Yoyo };

namespace detail {
class TweenCore;
class SequenceCore;
}  // namespace detail

// A handle to a tween or a sequence. Copies refer to the same tween; a handle to
// a tween that ended (killed, completed) reads as inactive and its controls do
// nothing. A default handle refers to nothing.
class Tween {
public:
    Tween() = default;

    // Settings, meant right after creation (before the first step).
    Tween& SetEase(Ease ease, float overshoot = kDefaultOvershoot);
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    Tween& SetDelay(float seconds);
    Tween& SetIgnoreTimeScale(bool ignore = true);
    // The end value is an offset from the start value read at the first step.
    Tween& SetRelative(bool relative = true);
    // False keeps the tween after it completes, so it can be restarted.
    Tween& SetAutoKill(bool autoKill);
    // What KillTarget matches (the target given at creation by default).
    Tween& SetTarget(const void* target);
    // One more life the tween dies with (an owner of its callbacks).
    Tween& SetLife(std::weak_ptr<const void> life);
    Tween& OnUpdate(std::function<void()> callback);
    Tween& OnComplete(std::function<void()> callback);

    // Controls.
    void Pause();
    void Play();
    // Back to the start (and its delay again when includeDelay), then playing.
    void Restart(bool includeDelay = true);
    void Kill();
    void Complete();

    // Alive: made and not ended.
    bool IsActive() const;
    bool IsPlaying() const;
    bool IsComplete() const;
    // Length of one loop, in seconds (for a sequence: up to its last element).
    float Duration() const;
    // Seconds into the current loop, delay excluded.
    float Elapsed() const;
    int CompletedLoops() const;

    explicit operator bool() const { return IsActive(); }
    bool operator==(const Tween& other) const { return core_ == other.core_; }

    // For the makers of tweens (this file and the convenience tweens).
    static Tween Wrap(std::shared_ptr<detail::TweenCore> core) { return Tween(std::move(core)); }

protected:
    explicit Tween(std::shared_ptr<detail::TweenCore> core) : core_(std::move(core)) {}
    friend class Sequence;
    std::shared_ptr<detail::TweenCore> core_;
};

class Sequence : public Tween {
public:
    Sequence() = default;
    Sequence& Append(const Tween& tween);
    Sequence& Join(const Tween& tween);
    Sequence& Insert(float at, const Tween& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float at, std::function<void()> callback);

private:
    friend Sequence MakeSequence(const void*, std::weak_ptr<const void>);
    explicit Sequence(std::shared_ptr<detail::TweenCore> core) : Tween(std::move(core)) {}
    detail::SequenceCore* Seq() const;
};

// Every standalone tween and sequence of a run; its frame loop steps them once
// per frame.
class TweenManager {
public:
    static constexpr std::string_view kTypeName = "TweenManager";

    // The bound run's manager.
    static TweenManager& Shared();

    // One tween phase: scaled and real frame times in seconds.
    void Update(float deltaTime, float unscaledDeltaTime);
    // Kills (without completion) every tween and sequence made for the target;
    // returns how many.
    int KillTarget(const void* target);
    int CompleteTarget(const void* target);
    void KillAll();
    // Tweens and sequences alive and not nested in a sequence.
    size_t ActiveCount() const;

    void Add(std::shared_ptr<detail::TweenCore> core);

private:
    std::vector<std::shared_ptr<detail::TweenCore>> tweens_;
};

namespace detail {

class TweenCore {
public:
    virtual ~TweenCore() = default;

    // Settings.
    float delay = 0;
    float duration = 0;
    int loops = 1;  // -1: endless
    LoopType loopType = LoopType::Restart;
    Ease ease = kDefaultEase;
    float overshoot = kDefaultOvershoot;
    bool ignoreTimeScale = false;
    bool relative = false;
    bool autoKill = true;
    const void* target = nullptr;
    std::vector<std::weak_ptr<const void>> lives;
    std::function<void()> onUpdate, onComplete;

    // State.
    bool alive = true;      // not killed and not ended
    bool killed = false;
    bool playing = true;
    bool started = false;   // start values read
    bool complete = false;
    SequenceCore* parent = nullptr;
    float delayElapsed = 0;
    float elapsed = 0;      // position over the loops (endless: within the last two), delay excluded
    int cycle = 0;          // the loop `elapsed` is in
    int completedLoops = 0;

    bool LivesOk() const;
    // Loop length; for a sequence its span up to the last element.
    virtual float LoopLength() const { return duration; }
    // Length of every loop together; endless counts once inside a sequence.
    float TotalLength(bool nested) const;
    // Delay and loops, as a sequence sees the tween.
    float NestedSpan() const { return delay + TotalLength(true); }

    // One standalone step.
    void Step(float dt);
    // Driven by a sequence: moves to `local` seconds from the element's start.
    void NestedGoto(float local, bool runCallbacks);
    void CompleteNow();
    void RestartNow(bool includeDelay);

    // Reads start values at the first step.
    virtual void Startup() {}
    // Applies the state `legTime` seconds into a loop (0 .. LoopLength); a
    // reversed leg (yoyo) runs the loop backwards.
    virtual void ApplyLoopTime(float legTime, bool reversedLeg, bool runCallbacks) = 0;
    // Back to the very start, without callbacks.
    virtual void Rewind() {}
    // Whether passing a loop boundary has to play the loop's end (sequences).
    virtual bool NeedsLoopEnds() const { return false; }
    // Drops every callable once the tween has ended, so a callback that holds a
    // handle to its own tween leaves no reference cycle behind.
    virtual void Release() {
        onUpdate = nullptr;
        onComplete = nullptr;
    }

protected:
    void ApplyPosition(float position, bool runCallbacks);
    void RunCallback(const std::function<void()>& callback);
};

// Interpolation and offsets of the tweened value types; a type with + - and
// * float needs nothing more.
template <class T>
T TweenLerp(const T& a, const T& b, float t) {
    return static_cast<T>(a + (b - a) * t);
}
inline Color TweenLerp(const Color& a, const Color& b, float t) { return Color::Lerp(a, b, t); }
template <class T>
T TweenAdd(const T& a, const T& b) {
    return static_cast<T>(a + b);
}
inline Color TweenAdd(const Color& a, const Color& b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }

inline bool HasLife(const std::weak_ptr<const void>& life) {
    const std::weak_ptr<const void> none;
    return life.owner_before(none) || none.owner_before(life);
}

// A value moved from its start to its end by the ease.
template <class T>
class ValueCore final : public TweenCore {
public:
    std::function<T()> getter;
    std::function<void(T)> setter;
    T start{}, end{}, given{};
    bool hasFrom = false;
    // Adjusts an absolute end to the start read (rotations take the short way).
    std::function<void(const T& start, T& end)> fixEnd;

    void Startup() override {
        if (!hasFrom && getter) start = getter();
        if (relative) end = TweenAdd(start, given);
        else if (fixEnd) fixEnd(start, end);
    }
    void ApplyLoopTime(float legTime, bool reversedLeg, bool) override {
        float t = duration > 0 ? legTime / duration : 1.0f;
        if (reversedLeg) t = 1 - t;
        Set(Evaluate(ease, t, overshoot));
    }
    void Rewind() override {
        if (started) Set(0);
    }
    void Release() override {
        TweenCore::Release();
        getter = nullptr;
        setter = nullptr;
    }

private:
    void Set(float e) {
        if (!setter) return;
        if (e == 0) setter(start);
        else if (e == 1) setter(end);
        else setter(TweenLerp(start, end, e));
    }
};

}  // namespace detail

// A tween of any value type with a + (b - a) * t (float, vectors) or a
// TweenLerp / TweenAdd overload (Color). `target` identifies it for KillTarget; `life` is the
// target's life token: the tween dies with it.
template <class T>
Tween MakeValueTween(std::function<T()> getter, std::function<void(T)> setter, T end, float duration,
                     const void* target = nullptr, std::weak_ptr<const void> life = {}) {
    auto core = std::make_shared<detail::ValueCore<T>>();
    core->getter = std::move(getter);
    core->setter = std::move(setter);
    core->end = end;
    core->given = end;
    core->duration = duration > 0 ? duration : 0;
    core->target = target;
    if (detail::HasLife(life)) core->lives.push_back(std::move(life));
    TweenManager::Shared().Add(core);
    return Tween::Wrap(core);
}

// A tween from a given start value (no getter).
template <class T>
Tween MakeValueTweenFromTo(std::function<void(T)> setter, T from, T to, float duration,
                           const void* target = nullptr, std::weak_ptr<const void> life = {}) {
    auto core = std::make_shared<detail::ValueCore<T>>();
    core->setter = std::move(setter);
    core->start = from;
    core->end = to;
    core->given = to;
    core->hasFrom = true;
    core->duration = duration > 0 ? duration : 0;
    core->target = target;
    if (detail::HasLife(life)) core->lives.push_back(std::move(life));
    TweenManager::Shared().Add(core);
    return Tween::Wrap(core);
}

inline Tween TweenFloat(std::function<float()> getter, std::function<void(float)> setter, float end, float duration,
                        const void* target = nullptr, std::weak_ptr<const void> life = {}) {
    return MakeValueTween<float>(std::move(getter), std::move(setter), end, duration, target, std::move(life));
}

// An empty sequence, playing; fill it in the same call chain.
Sequence MakeSequence(const void* target = nullptr, std::weak_ptr<const void> life = {});

}  // namespace engine
