/*
 * Files countdowns under their ids and keeps the shared id counter off ids in use. Creation puts a
 * TimerQ on a new child object, registers it and then moves the counter; deletion stops the timer,
 * destroys its object and drops the entry.
 */
#include "data/save/TimeCDTool.h"

#include <string>

#include "data/config/ConfigManager.h"
#include "engine/object/GameObject.h"
#include "engine/object/World.h"
#include "engine/util/Log.h"

using Veltrix::ConfigManager;

int TimeCDTool::NewTimerID() {
    if (TimeCDTool* tool = Instance()) tool->SkipTakenIds();
    return ConfigManager::startTimerID++;
}

void TimeCDTool::SkipTakenIds() {
    // Bounded: at most one step per registered timer.
    while (Has(ConfigManager::startTimerID)) ++ConfigManager::startTimerID;
}

TimerQ* TimeCDTool::GetTimer(int timerId) const {
    auto it = timerDict.find(timerId);
    // An entry whose reference yields null counts as not registered, so CreateTimer overwrites it
    // without a warning.
    return it == timerDict.end() ? nullptr : it->second.Get();
}

std::optional<float> TimeCDTool::TimeOf(int timerId) const {
    if (const TimerQ* t = GetTimer(timerId)) return t->timer;
    return std::nullopt;
}

void TimeCDTool::CreateTimer(int idTimer, bool isAdd, int timeCd, std::function<void()> func, int calbaclCondition) {
    if (Has(idTimer)) {
        engine::Log::Warning("TimeCDTool: timer " + std::to_string(idTimer) + " was still registered; replaced");
        DeleteTimerByID(idTimer);
    }
    engine::GameObject* holder = engine::GameObject::Create("New Game Object", gameObject());
    TimerQ* t = holder->AddComponent<TimerQ>();
    t->Init(timeCd, isAdd, std::move(func), calbaclCondition);
    timerDict[idTimer] = t;
    // The new timer is already registered here, so the counter also steps off the id just used.
    // Example: creating id 1001 resets the counter to 0, and if 0 and 1 are still taken it ends at
    // 2.
    if (idTimer > 1000) ConfigManager::startTimerID = 0;
    SkipTakenIds();
}

void TimeCDTool::DeleteTimerByID(int timerId) {
    auto it = timerDict.find(timerId);
    if (it == timerDict.end()) return;
    if (TimerQ* t = it->second.Get()) {
        // It may be running its own callback right now: stop it, and let the
        // object go at the end of the frame.
        t->callback = nullptr;
        t->SetEnabled(false);
        engine::Destroy(t->gameObject());
    }
    timerDict.erase(it);
}
