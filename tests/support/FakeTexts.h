#pragma once
// Stand-ins for the seams the core reaches above itself, for tests.
#include <functional>
#include <optional>
#include <span>
#include <string>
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

// Records what the screens were asked to show.
class RecordedScreens final : public Screens {
public:
    std::vector<std::string> tips;
    std::vector<PanelRecord> repair, rooms, buildings;
    int offlinePanels = 0, mainScreens = 0;
    void ShowTipBar(const std::string& message) override { tips.push_back(message); }
    void ShowRepairUI(const PanelRecord& r) override { repair.push_back(r); }
    void ShowBuildRoomPanel(const PanelRecord& r) override { rooms.push_back(r); }
    void ShowBuildBuildingPanel(const PanelRecord& r) override { buildings.push_back(r); }
    void ShowOfflineRevenueUI() override { ++offlinePanels; }
    void ShowMainScreens() override { ++mainScreens; }
};

}  // namespace testsupport
