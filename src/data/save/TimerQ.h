#pragma once
// One numbered countdown (or count-up) of the timer registry, stepped every
// frame on the scaled game clock. A countdown with condition 0 calls its
// callback once, in the frame in which its time left reaches 0 or less, and
// then stays registered, stopped, until its owner deletes it; a countdown
// without callback is polled through `timer`.
#include <functional>
#include <string_view>

#include "engine/object/Component.h"

class TimerQ : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "TimerQ";

    // Callers capture only objects that outlive the countdown (the ticker, the
    // game state) or delete the countdown before they go.
    std::function<void()> callback;
    bool isAdd = true;  // counts up; false counts down
    int callbackCondition = 0;
    float timer = 0;  // seconds counted, or left
    int timeCD = 0;   // the duration

    void Init(int timeCD, bool isAdd, std::function<void()> callback, int callbackCondition);
    void AddTime(int seconds) { timer += static_cast<float>(seconds); }

protected:
    void Update() override;
};
