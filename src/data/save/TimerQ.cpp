/*
 * Moves one timer up or down by the frame time and runs its callback once the condition is met.
 */
#include "data/save/TimerQ.h"

#include "engine/loop/Clock.h"
#include "engine/util/Numeric.h"

void TimerQ::Init(int timeCD_, bool isAdd_, std::function<void()> callback_, int callbackCondition_) {
    timeCD = timeCD_;
    isAdd = isAdd_;
    callback = std::move(callback_);
    callbackCondition = callbackCondition_;
    timer = isAdd ? 0.0f : static_cast<float>(timeCD);
}

void TimerQ::Update() {
    const float dt = engine::Time::deltaTime();
    bool fire = false;
    if (isAdd) {
        if (timer >= static_cast<float>(timeCD)) return;
        timer += dt;
        // A count-up fires in each frame from the condition until timeCD is reached: with timeCD
        // 10, condition 10 fires once, while condition 8 repeats from second 8.
        fire = callback && engine::TruncToInt(timer) >= callbackCondition;
    } else {
        if (timer <= 0) return;
        timer -= dt;
        fire = callback && timer <= static_cast<float>(callbackCondition);
    }
    if (!fire) return;
    // The callback may delete this countdown (and so clear `callback`).
    const std::function<void()> run = callback;
    run();
}
