#pragma once
// Stand-ins for the seams the core reaches above itself, for tests.
#include <any>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/LanguageText.h"
#include "core/Screens.h"

namespace testsupport {

// Texts from a function; none for every id without one.
class FakeTexts final : public LanguageText {
public:
    using Provider = std::function<std::optional<std::string>(int, std::span<const engine::FormatArg>)>;
    explicit FakeTexts(Provider provider = {}) : provider_(std::move(provider)) {}
    std::optional<std::string> Text(int id, std::span<const engine::FormatArg> params) override {
        return provider_ ? provider_(id, params) : std::nullopt;
    }

private:
    Provider provider_;
};

// Records what the screens were asked to show and hide.
class RecordedScreens final : public Screens {
public:
    struct Shown {
        std::string view;
        std::any data;
    };
    std::vector<std::string> tips;
    std::vector<Shown> shown;
    std::vector<std::string> hidden;
    void ShowTipBar(const std::string& message) override { tips.push_back(message); }
    void Show(std::string_view view, std::any data) override { shown.push_back({std::string(view), std::move(data)}); }
    void Hide(std::string_view view) override { hidden.emplace_back(view); }

    int Count(std::string_view view) const {
        int n = 0;
        for (const Shown& s : shown) n += s.view == view;
        return n;
    }
    // The records the view was shown with.
    std::vector<PanelRecord> Records(std::string_view view) const {
        std::vector<PanelRecord> out;
        for (const Shown& s : shown)
            if (const auto* r = std::any_cast<PanelRecord>(&s.data); r && s.view == view) out.push_back(*r);
        return out;
    }
};

}  // namespace testsupport
