/*
 * Keeps timer records in the order they were added and finds them by comparing stored delegates.
 * Pausing, resuming and removing affect the first match only, so a delegate added twice needs two
 * removals. Update collects the due ids, then reschedules or erases each record before calling it.
 */
#include "core/VoTime.h"

#include <algorithm>

#include "engine/loop/Clock.h"

namespace VoWork {

float VoTime::Now() { return engine::Time::time(); }

// The pointer goes into the vector and is valid only until a record is added or removed.
TimerHandler* VoTime::FindFirst(const TimerMethod& method) {
    for (auto& h : _handlers)
        if (h.method && h.method->Equals(method)) return &h;
    return nullptr;
}

void VoTime::PauseFirst(const TimerMethod& method) {
    if (TimerHandler* h = FindFirst(method)) {
        h->pause = true;
        const float left = h->end - Now();
        if (left > 0) h->remain = left;
    }
}

void VoTime::ResumeFirst(const TimerMethod& method) {
    if (TimerHandler* h = FindFirst(method)) h->pause = false;
}

void VoTime::RemoveFirst(const TimerMethod& method) {
    for (auto it = _handlers.begin(); it != _handlers.end(); ++it) {
        if (it->method && it->method->Equals(method)) {
            it->method.reset();
            it->args.clear();
            _handlers.erase(it);
            return;
        }
    }
}

void VoTime::Update() {
    const float now = Now();
    // Calls may add or remove records; walk a copy and look each one up again.
    std::vector<int> due;
    for (const auto& h : _handlers)
        if (!h.pause && h.method && h.end <= now) due.push_back(h.UUID);
    for (int id : due) {
        auto it = std::find_if(_handlers.begin(), _handlers.end(), [id](const TimerHandler& h) { return h.UUID == id; });
        if (it == _handlers.end()) continue;
        // Method and arguments are copied because the erase below, or the call itself, may
        // invalidate the iterator.
        std::shared_ptr<TimerMethod> method = it->method;
        const std::vector<std::any> args = it->args;
        bool last = !it->repeat;
        if (it->repeat) {
            if (it->count > 0) --it->count;
            // A count of 3 fires three times; -1 never reaches 0 and goes on.
            last = it->count == 0;
            it->end = now + it->interval;
        }
        if (last) _handlers.erase(it);
        method->Call(args);
    }
}

}  // namespace VoWork
