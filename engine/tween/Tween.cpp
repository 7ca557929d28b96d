/*
 * Runs tweens and sequences on a shared clock. TweenManager::Update steps each free-standing core;
 * Step uses up the delay, runs Startup once and passes a position to ApplyPosition, which splits
 * it into a loop number and a time within that loop. A sequence is itself a core whose loop time
 * moves its elements, and it drives their tweens through NestedGoto instead of Step. Once a tween
 * has a parent, the manager and the handle's playback controls leave it alone. Ending or killing
 * only sets flags; the list is cleaned after the stepping loop, so callbacks may kill or create
 * tweens.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>
#include <string>

#include "engine/util/RunContext.h"
#include "engine/util/Log.h"

namespace engine {
namespace detail {

// The elements of a sequence on its own time line.
class SequenceCore final : public TweenCore {
public:
    struct Element {
        float start = 0;
        std::shared_ptr<TweenCore> tween;  // or a callback
        std::function<void()> callback;
        float last = -1;  // local time last applied; -1: not reached in this pass
    };
    std::vector<Element> elements;
    float length = 0;
    // Where the next Join goes: the start of what was last appended or inserted.
    float lastStart = 0;
    // Starting below 0 lets a callback placed at 0 count as passed on the first move.
    float contentPos = -1;  // -1: before the start

    float LoopLength() const override { return length; }
    bool NeedsLoopEnds() const override { return true; }

    void Add(Element e) {
        // The span is read once, here; changing the tween's timing afterwards does not move the
        // sequence's length.
        const float end = e.start + (e.tween ? e.tween->NestedSpan() : 0.0f);
        length = std::max(length, end);
        // Keeps the list sorted by start, which MoveTo relies on. Elements with equal starts stay
        // in the order they were added.
        auto at = std::upper_bound(elements.begin(), elements.end(), e.start,
                                   [](float s, const Element& x) { return s < x.start; });
        elements.insert(at, std::move(e));
    }

    void ApplyLoopTime(float legTime, bool reversedLeg, bool runCallbacks) override {
        MoveTo(reversedLeg ? length - legTime : legTime, runCallbacks);
    }

    void Rewind() override {
        // Must come before the marks are reset: the backward pass skips elements whose last is -1,
        // so their tweens would not be put back.
        MoveTo(0, false);
        contentPos = -1;
        for (auto& e : elements) e.last = -1;
    }

    void Release() override {
        TweenCore::Release();
        // The manager drops adopted tweens without releasing them, so the sequence has to do it.
        for (auto& e : elements)
            if (e.tween) e.tween->Release();
        elements.clear();
    }

private:
    // Moves the content from contentPos to target. Going forward, callbacks with a start after the
    // old position and up to the new one run: a step from 0.4 to 0.6 fires one at 0.5 but not one
    // at 0.4. Going back, no callbacks run.
    void MoveTo(float target, bool runCallbacks) {
        if (target >= contentPos) {
            const float from = contentPos;
            for (auto& e : elements) {
                if (e.start > target) break;
                if (!e.tween) {
                    if (from < e.start && runCallbacks && e.callback) RunCallback(e.callback);
                    continue;
                }
                // Capped at the span, so a tween jumped over in one large step still lands on its
                // end.
                const float local = std::min(target - e.start, e.tween->NestedSpan());
                // A tween that has reached its end is not applied again, which leaves its property
                // free for later elements.
                if (local == e.last || !e.tween->LivesOk()) continue;
                e.last = local;
                e.tween->NestedGoto(local, runCallbacks);
            }
        } else {
            // Undone from last to first, so where several tweens share a property the earliest one
            // writes last and its value stands.
            for (auto it = elements.rbegin(); it != elements.rend(); ++it) {
                auto& e = *it;
                if (!e.tween || e.last < 0 || !e.tween->LivesOk()) continue;
                const float local = std::clamp(target - e.start, 0.0f, e.tween->NestedSpan());
                if (local == e.last) continue;
                e.last = local;
                e.tween->NestedGoto(local, false);
            }
        }
        contentPos = target;
    }
};

bool TweenCore::LivesOk() const {
    // One expired owner is enough to end the tween; with no owners it lives until it is ended
    // otherwise.
    for (const auto& l : lives)
        if (l.expired()) return false;
    return true;
}

float TweenCore::TotalLength(bool nested) const {
    // Inside a sequence an endless tween counts as a single loop, because the sequence needs a
    // finite length.
    if (loops < 0) return nested ? LoopLength() : std::numeric_limits<float>::infinity();
    return LoopLength() * static_cast<float>(loops);
}

void TweenCore::RunCallback(const std::function<void()>& callback) {
    // One failing callback must not stop the rest of the tween phase.
    try {
        callback();
    } catch (const std::exception& e) {
        Log::Error(std::string("Exception in a tween callback: ") + e.what());
    } catch (...) {
        Log::Error("Exception in a tween callback");
    }
}

// Splits a position, counted from the end of the delay, into loop and local time. With a loop
// length of 1, position 2.3 is loop 2 at 0.3. With three loops, position 3 is held in loop 2 at
// local time 1, so the tween rests on its end and does not begin a fourth loop.
void TweenCore::ApplyPosition(float position, bool runCallbacks) {
    const float L = LoopLength();
    const int lastLoop = loops < 0 ? std::numeric_limits<int>::max() : std::max(loops, 1) - 1;
    // A zero length cannot be divided by; the tween goes straight to its last loop.
    if (!(L > 0)) {
        cycle = loops < 0 ? 0 : lastLoop;
        elapsed = 0;
        ApplyLoopTime(0, false, runCallbacks);
        return;
    }
    const double cyc = std::floor(static_cast<double>(position) / L);
    // Compared before the cast, as a huge quotient would not fit an int.
    int newCycle = cyc > lastLoop ? lastLoop : static_cast<int>(cyc);
    float local = position - static_cast<float>(newCycle) * L;
    if (newCycle == lastLoop && loops >= 0) local = std::min(local, L);
    if (local > L) local = L;
    const auto reversed = [&](int c) { return loopType == LoopType::Yoyo && c % 2 == 1; };
    if (newCycle > cycle) {
        // Passing loop ends: a sequence plays each loop out and starts the next.
        for (int c = cycle; c < newCycle; ++c) {
            if (NeedsLoopEnds()) {
                ApplyLoopTime(L, reversed(c), runCallbacks);
                // Yoyo needs no rewind: the next leg runs back from where this one ended.
                if (loopType == LoopType::Restart) Rewind();
            }
            ++completedLoops;
        }
    } else if (newCycle < cycle && NeedsLoopEnds() && loopType == LoopType::Restart) {
        // Stepping back into an earlier loop: the content is rewound, then played forward to its
        // place in that loop.
        Rewind();
    }
    cycle = newCycle;
    elapsed = position;
    ApplyLoopTime(local, reversed(cycle), runCallbacks);
    if (loops < 0 && cycle >= 2) {
        // Endless: keep the clock small so float time never stalls.
        const int k = cycle / 2 * 2;
        // An even number of loops is removed, which keeps the direction of a yoyo: loop 5 becomes
        // loop 1, still a reversed one.
        cycle -= k;
        elapsed -= static_cast<float>(k) * L;
    }
}

void TweenCore::Step(float dt) {
    if (!alive || !playing || complete) return;
    if (delayElapsed < delay) {
        delayElapsed += dt;
        if (delayElapsed < delay) return;
        // Time left over from the delay goes into the tween: 0.4 passed of 0.5 and a step of 0.2
        // leave 0.1.
        dt = delayElapsed - delay;
        delayElapsed = delay;
    }
    if (!started) {
        started = true;
        Startup();
    }
    const float total = TotalLength(false);
    float position = elapsed + dt;
    const bool ends = loops >= 0 && position >= total;
    if (ends) position = total;
    ApplyPosition(position, true);
    if (killed) return;  // by a callback inside a sequence
    if (ends) {
        // The end state is set before the callbacks, so an onComplete that restarts a tween kept
        // by SetAutoKill(false) is not overwritten afterwards.
        complete = true;
        playing = false;
        // ApplyPosition counts only the passes from one loop to the next; the last loop is added
        // here.
        completedLoops = std::max(loops, 1);
        if (autoKill) alive = false;
    }
    if (onUpdate) RunCallback(onUpdate);
    // onUpdate may have killed the tween or destroyed its owner, so both are checked again. The
    // test uses killed because auto-kill has already cleared alive.
    if (ends && onComplete && !killed && LivesOk()) RunCallback(onComplete);
}

// Places a tween at an absolute time of its slot in the sequence, forward or back. Its own delay
// is part of that time, and the playing flag is not consulted.
void TweenCore::NestedGoto(float local, bool runCallbacks) {
    if (local < delay) {
        // Before its start: rewound when it had moved.
        if (started && (elapsed > 0 || complete || cycle > 0)) {
            Rewind();
            elapsed = 0;
            cycle = 0;
            complete = false;
        }
        return;
    }
    if (!started) {
        started = true;
        Startup();
    }
    const float total = TotalLength(true);
    const float position = std::min(local - delay, total);
    ApplyPosition(position, runCallbacks);
    const bool ends = position >= total;
    // onComplete runs on reaching the end, not on each later visit there; moving back clears
    // complete, so it can run again.
    const bool justEnded = ends && !complete;
    complete = ends;
    if (runCallbacks && onUpdate) RunCallback(onUpdate);
    if (runCallbacks && justEnded && onComplete) RunCallback(onComplete);
}

void TweenCore::CompleteNow() {
    // A tween in a sequence is refused, since the sequence would move it again at its next step.
    if (!alive || complete || parent || !LivesOk()) return;
    delayElapsed = delay;
    if (!started) {
        started = true;
        Startup();
    }
    if (loops < 0) {
        // Endless: the end of the loop it is in.
        ApplyLoopTime(std::max(0.0f, LoopLength()), loopType == LoopType::Yoyo && cycle % 2 == 1, true);
    } else {
        ApplyPosition(TotalLength(false), true);
        completedLoops = std::max(loops, 1);
    }
    complete = true;
    playing = false;
    if (autoKill) alive = false;
    if (onUpdate) RunCallback(onUpdate);
    if (onComplete && !killed && LivesOk()) RunCallback(onComplete);
}

void TweenCore::RestartNow(bool includeDelay) {
    if (!alive || parent || !LivesOk()) return;
    // started stays set, so Startup does not run a second time. A tween that auto-kill has ended
    // is no longer alive and cannot be restarted.
    if (started) Rewind();
    elapsed = 0;
    cycle = 0;
    completedLoops = 0;
    complete = false;
    playing = true;
    delayElapsed = includeDelay ? 0 : delay;
}

}  // namespace detail

// Tween handle.
Tween& Tween::SetEase(Ease ease, float overshoot) {
    // On an empty handle the setters do nothing and still return it, so chains need no check.
    if (core_) {
        core_->ease = ease;
        core_->overshoot = overshoot;
    }
    return *this;
}
Tween& Tween::SetLoops(int loops, LoopType type) {
    if (core_) {
        // Any negative count means endless; 0 is raised to one loop.
        core_->loops = loops < 0 ? -1 : std::max(loops, 1);
        core_->loopType = type;
    }
    return *this;
}
Tween& Tween::SetDelay(float seconds) {
    if (core_) core_->delay = seconds > 0 ? seconds : 0;
    return *this;
}
Tween& Tween::SetIgnoreTimeScale(bool ignore) {
    if (core_) core_->ignoreTimeScale = ignore;
    return *this;
}
Tween& Tween::SetRelative(bool relative) {
    if (core_) core_->relative = relative;
    return *this;
}
Tween& Tween::SetAutoKill(bool autoKill) {
    if (core_) core_->autoKill = autoKill;
    return *this;
}
Tween& Tween::SetTarget(const void* target) {
    if (core_) core_->target = target;
    return *this;
}
Tween& Tween::SetLife(std::weak_ptr<const void> life) {
    // Adds an owner beside those already there; the tween ends with the first of them to go.
    if (core_) core_->lives.push_back(std::move(life));
    return *this;
}
Tween& Tween::OnUpdate(std::function<void()> callback) {
    if (core_) core_->onUpdate = std::move(callback);
    return *this;
}
Tween& Tween::OnComplete(std::function<void()> callback) {
    if (core_) core_->onComplete = std::move(callback);
    return *this;
}

void Tween::Pause() {
    if (core_ && core_->alive && !core_->parent) core_->playing = false;
}
void Tween::Play() {
    // A completed tween needs Restart; Play alone does not revive it.
    if (core_ && core_->alive && !core_->parent && !core_->complete) core_->playing = true;
}
void Tween::Restart(bool includeDelay) {
    if (core_) core_->RestartNow(includeDelay);
}
void Tween::Kill() {
    if (core_ && !core_->parent) {
        core_->alive = false;
        // Tells a kill from a normal end, so that onComplete is held back.
        core_->killed = true;
    }
}
void Tween::Complete() {
    if (core_) core_->CompleteNow();
}

bool Tween::IsActive() const { return core_ && core_->alive && core_->LivesOk(); }
bool Tween::IsPlaying() const { return IsActive() && core_->playing; }
bool Tween::IsComplete() const { return core_ && core_->complete; }
float Tween::Duration() const { return core_ ? core_->LoopLength() : 0.0f; }
float Tween::Elapsed() const {
    // Time within the current loop: 2.3 elapsed in loop 2 of length 1 gives 0.3.
    return core_ ? core_->elapsed - static_cast<float>(core_->cycle) * core_->LoopLength() : 0.0f;
}
int Tween::CompletedLoops() const { return core_ ? core_->completedLoops : 0; }

// Sequence.
detail::SequenceCore* Sequence::Seq() const { return static_cast<detail::SequenceCore*>(core_.get()); }

namespace {
bool Adoptable(const Tween& t, const std::shared_ptr<detail::TweenCore>& seq,
               const std::shared_ptr<detail::TweenCore>& core) {
    // Also turns away an empty handle and the sequence itself. One parent at most, or two time
    // lines would drive the same tween.
    if (!core || !core->alive || core->parent || core == seq) {
        Log::Warning("A tween that is ended or already in a sequence cannot join a sequence");
        return false;
    }
    (void)t;
    return true;
}
}  // namespace

Sequence& Sequence::Append(const Tween& tween) {
    if (!core_ || !Adoptable(tween, core_, tween.core_)) return *this;
    auto* s = Seq();
    tween.core_->parent = s;
    // Taken before Add extends the length: appending 1 s to a 2 s sequence starts it at 2, and a
    // following Join starts at 2 as well.
    s->lastStart = s->length;
    s->Add({s->length, tween.core_, {}, -1});
    return *this;
}

Sequence& Sequence::Join(const Tween& tween) {
    if (!core_ || !Adoptable(tween, core_, tween.core_)) return *this;
    auto* s = Seq();
    tween.core_->parent = s;
    // lastStart is left as it is, so several joins in a row begin together.
    s->Add({s->lastStart, tween.core_, {}, -1});
    return *this;
}

Sequence& Sequence::Insert(float at, const Tween& tween) {
    if (!core_ || !Adoptable(tween, core_, tween.core_)) return *this;
    auto* s = Seq();
    tween.core_->parent = s;
    s->lastStart = std::max(0.0f, at);
    s->Add({s->lastStart, tween.core_, {}, -1});
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (!core_) return *this;
    auto* s = Seq();
    // A Join after an interval runs alongside the pause, not after it.
    s->lastStart = s->length;
    s->length += std::max(0.0f, seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    if (!core_) return *this;
    auto* s = Seq();
    s->lastStart = s->length;
    s->Add({s->length, nullptr, std::move(callback), -1});
    return *this;
}

Sequence& Sequence::InsertCallback(float at, std::function<void()> callback) {
    if (!core_) return *this;
    auto* s = Seq();
    s->lastStart = std::max(0.0f, at);
    // A callback placed beyond the end lengthens the sequence, so it is still reached.
    s->Add({s->lastStart, nullptr, std::move(callback), -1});
    return *this;
}

Sequence MakeSequence(const void* target, std::weak_ptr<const void> life) {
    auto core = std::make_shared<detail::SequenceCore>();
    core->ease = Ease::Linear;
    core->target = target;
    // An empty weak pointer reads as expired and would end the sequence at its first update.
    if (detail::HasLife(life)) core->lives.push_back(std::move(life));
    TweenManager::Shared().Add(core);
    return Sequence(core);
}

// Manager.
TweenManager& TweenManager::Shared() { return Bound<TweenManager>(); }

void TweenManager::Add(std::shared_ptr<detail::TweenCore> core) { tweens_.push_back(std::move(core)); }

void TweenManager::Update(float deltaTime, float unscaledDeltaTime) {
    // Tweens made by callbacks of this phase wait for the next one.
    const size_t count = tweens_.size();
    for (size_t i = 0; i < count; ++i) {
        // A counted copy, because a callback may add tweens and so move the vector's storage while
        // this core is running.
        const std::shared_ptr<detail::TweenCore> core = tweens_[i];
        if (!core->alive || core->parent) continue;
        if (!core->LivesOk()) {
            core->alive = false;
            continue;
        }
        core->Step(core->ignoreTimeScale ? unscaledDeltaTime : deltaTime);
    }
    std::erase_if(tweens_, [](const auto& c) {
        // An adopted tween now belongs to its sequence and is dropped here without Release, which
        // would come too early.
        if (c->parent) return true;
        if (c->alive) return false;
        c->Release();
        return true;
    });
}

int TweenManager::KillTarget(const void* target) {
    int n = 0;
    for (const auto& c : tweens_) {
        // Tweens inside a sequence are passed over; to be found, the sequence needs the target
        // itself.
        if (c->alive && !c->parent && c->target == target) {
            c->alive = false;
            c->killed = true;
            ++n;
        }
    }
    return n;
}

int TweenManager::CompleteTarget(const void* target) {
    int n = 0;
    // Completing runs callbacks that may add tweens; the fixed count leaves those out.
    const size_t count = tweens_.size();
    for (size_t i = 0; i < count; ++i) {
        const auto c = tweens_[i];
        if (c->alive && !c->parent && c->target == target && !c->complete) {
            c->CompleteNow();
            ++n;
        }
    }
    return n;
}

void TweenManager::KillAll() {
    for (const auto& c : tweens_) {
        c->alive = false;
        c->killed = true;
    }
    // Dropped at the next tween phase: a callback running now may belong to one.
}

size_t TweenManager::ActiveCount() const {
    size_t n = 0;
    // A sequence counts once, without its elements; paused tweens count too.
    for (const auto& c : tweens_) n += c->alive && !c->parent && c->LivesOk() ? 1 : 0;
    return n;
}

}  // namespace engine
