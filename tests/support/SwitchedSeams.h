#pragma once
// Seams a test binds over a started game's: the guide as the test wants it (a
// stage runs while `guiding` is set) and the run's screens with the toasts kept.
#include <any>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/Screens.h"
#include "data/save/SaveSeams.h"

namespace testsupport {

class SwitchedGuide final : public Veltrix::GuideQueries {
public:
    bool guiding = false;
    bool IsGuiding() override { return guiding; }
    bool DoseNeedGuid() override { return false; }
    bool DoseCloseAIPool() override { return false; }
};

class ToastLog final : public Screens {
public:
    explicit ToastLog(Screens& inner) : inner_(inner) {}
    std::vector<std::string> tips;
    void ShowTipBar(const std::string& message) override {
        tips.push_back(message);
        inner_.ShowTipBar(message);
    }
    void Show(std::string_view view, std::any data) override { inner_.Show(view, std::move(data)); }
    void Hide(std::string_view view) override { inner_.Hide(view); }

private:
    Screens& inner_;
};

}  // namespace testsupport
