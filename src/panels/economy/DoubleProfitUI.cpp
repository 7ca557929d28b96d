/*
 * Drives the pop-up that sells doubled income for watched ads. Showing it either pays a completed
 * streak or lights the marks, and each frame then updates the time text and the button, while the
 * slider follows at longer intervals. A tap runs the purchase action, which shows the ad through
 * its callback; a successful watch runs the action that adds the time, and its callback refreshes
 * the marks and tweens the slider. `ask_` is shared by both actions and by the test that disables
 * the button.
 */
#include "panels/economy/DoubleProfitUI.h"

#include <string>

#include "core/EventManager.h"
#include "core/Extension.h"
#include "core/VoNumber.h"
#include "data/config/ConfigManager.h"
#include "data/save/EventManagerQ.h"
#include "data/state/DataManager.h"
#include "engine/loop/Clock.h"
#include "engine/loop/Delay.h"
#include "engine/ui/Graphic.h"
#include "platform/ADManager.h"
#include "platform/NativeBridgeManager.h"
#include "ui/UIManager.h"

using Veltrix::ConfigManager;
using Veltrix::EventManager;
using Veltrix::EventType;
using Veltrix::Data::DataManager;

namespace {

constexpr float kSliderTweenSeconds = 0.3f;

// The cast avoids integer division: 1800 s of a 7200 s maximum gives 0.25, not 0.
float Share(int seconds) { return static_cast<float>(seconds) / ConfigManager::doubleProfitMaxTime; }

Veltrix::SystemData* Record() {
    DataManager* dm = DataManager::Existing();
    return dm ? dm->systemData.get() : nullptr;
}

}  // namespace

void DoubleProfitUI::OnAwake(const std::any&) {
    for (const char* name : {"image1", "image2", "image3"})
        images.emplace_back(gameObject()->FindInDescendants(name));
    Extension::AddListeners(watchADButton.Get(), this, &DoubleProfitUI::OnWatchAD);
    Extension::AddListeners(hideButton.Get(), this, &DoubleProfitUI::OnHide);
}

void DoubleProfitUI::OnShow(const std::any&) {
    // Starting at the full interval makes the first OnUpdate set the slider at once instead of
    // after `waitTime`.
    currentTime = waitTime;
    Veltrix::SystemData* record = Record();
    if (!record) return;
    // For a full streak the marks are left alone until the payout calls back, which then turns
    // them all off.
    if (record->watchAds >= kStreakLength) Veltrix::Actions::Run(PayDoubleProfitStreak(this, [this] { ShowMarks(0); }));
    else ShowMarks(record->watchAds);
}

// A count of 2 lights the first two marks and turns the third off; 0 turns all off.
void DoubleProfitUI::ShowMarks(int count) {
    for (size_t i = 0; i < images.size(); ++i)
        if (engine::GameObject* mark = images[i].Get()) mark->SetActive(static_cast<int>(i) < count);
}

void DoubleProfitUI::OnUpdate() {
    Veltrix::SystemData* record = Record();
    if (!record) return;
    if (engine::ui::Text* text = timeText.Get()) text->SetText(VoNumber::GetTimeFormat2(record->allDoubleTimeSec));
    // Only the slider waits for the interval; the text above is written every frame.
    if (currentTime >= waitTime) {
        if (engine::ui::Slider* slider = timeSlider.Get()) slider->SetValue(Share(record->allDoubleTimeSec));
        currentTime = 0;
    } else {
        currentTime += engine::Time::deltaTime();
    }
    // Usable while a reward can be shown and none is on its way.
    const bool usable = NativeBridgeManager::IsReady() && !RewardPending(ask_.asked, kDoubleProfitPos);
    if (engine::ui::Button* button = watchADButton.Get()) {
        button->SetInteractable(usable);
        if (auto* graphic = button->gameObject()->GetComponent<engine::ui::Graphic>()) {
            const EventManagerQ* ticker = EventManagerQ::Instance();
            // Null puts the default material back; the gray one is used only while the button is
            // disabled and the ticker exists.
            graphic->material = usable || !ticker ? nullptr : ticker->cardGray;
        }
    }
}

void DoubleProfitUI::OnWatchAD() {
    // The callback holds a Ref, not `this`, since the view may be gone when it runs.
    engine::Ref<DoubleProfitUI> self(this);
    Veltrix::Actions::Run(BuyDoubleProfit(ask_, [self] {
        if (ADManager* manager = ADManager::Instance()) manager->ShowAD(self.Get(), kDoubleProfitPos);
    }));
}

void DoubleProfitUI::OnHide() { Veltrix::UI::UIManager::Hide<DoubleProfitUI>(); }

void DoubleProfitUI::WatchSuccess(int) {
    engine::Ref<DoubleProfitUI> self(this);
    Veltrix::Actions::Run(AddDoubleProfitTime(ask_, [self] {
        DoubleProfitUI* v = self.Get();
        Veltrix::SystemData* record = Record();
        if (!v || !record) return;
        // Restarts the interval, so that the periodic update does not set the slider while the
        // tween below is moving it.
        v->currentTime = 0;
        v->ShowMarks(record->watchAds);
        engine::ui::Slider* slider = v->timeSlider.Get();
        if (!slider) return;
        // Ends a tween still running from an earlier reward; two would write the same slider.
        v->sliderTween_.Kill();
        engine::Ref<engine::ui::Slider> target(slider);
        // Runs from the slider's present value to the new share: going from 900 s to 1800 s of
        // 7200 s moves it from 0.125 to 0.25. Ignoring the time scale keeps it moving while game
        // time is slowed or paused.
        v->sliderTween_ = engine::TweenFloat([target] { return target ? target->value() : 0.0f; },
                                             [target](float value) {
                                                 if (target) target->SetValue(value);
                                             },
                                             Share(record->allDoubleTimeSec), kSliderTweenSeconds, slider,
                                             slider->LifeToken())
                              .SetIgnoreTimeScale();
    }));
}
