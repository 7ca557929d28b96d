#pragma once
// Car level-up: the bar arithmetic, and the player's actions of the level-up
// pop-up (feed one copy of a part to the preview, confirm the preview, feed every
// part of quality 1 and then 2 at once). Each runs through Veltrix::Actions::Run;
// a step that belongs to the pop-up (its bars and counts) is handed in as a
// callable, in its place in the order.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/GameActions.h"
#include "data/config/Rows.h"

// A model's bar: level 1 to 4 (4 the maximum), the experience held and needed.
struct LvUpBar {
    int level = 1;
    int exp = 0;
    int need = 0;
    bool operator==(const LvUpBar&) const = default;
};

// One part's experience added, raising the bar by at most one level: from level
// 1 or 2 the level's need is taken off and the next need shown; from 3 the bar
// becomes 4 with the experience as it was. A bar at 4 takes nothing.
LvUpBar LvUpFeed(LvUpBar bar, const std::vector<int>& costExArr, int exp);

// The model's stored bar (none when the model is not unlocked).
std::optional<LvUpBar> StoredLvUpBar(const RowPakSpace::CarConfigData& car);

// The preview of the pending feeding (`DataManager::nowUsedCardConfigForMergeLvup`)
// from the stored bar: its copies added one by one while below level 4.
std::optional<LvUpBar> PreviewLvUpBar(const RowPakSpace::CarConfigData& car);

// One copy of `part` fed to the preview: refused for a model at level 4, a
// preview of that part at level 4 already, or a part with no copy left. Another
// part kind starts the count again. `counted` updates the part's item, then 67 is broadcast.
class FeedLvUpPart final : public Veltrix::GameAction {
public:
    FeedLvUpPart(const RowPakSpace::CarConfigData& car, const RowPakSpace::CardConfigData& part,
                 std::function<void()> counted = {})
        : car_(car), part_(part), counted_(std::move(counted)) {}
    void Describe(std::string& line) const override;
    std::optional<Veltrix::Refusal> Check() const override;
    void Apply() override;

private:
    const RowPakSpace::CarConfigData& car_;
    const RowPakSpace::CardConfigData& part_;
    std::function<void()> counted_;
};

// The preview stored: the copies fed are consumed and the model keeps the
// previewed level and bar, the experience beyond each level carried over (at
// level 4 a full bar). Refused with nothing fed or at level 4. `bars` runs the
// pop-up's bar tween first; then 69 (-999) when level 4 is reached, 68, one save.
class ConfirmLvUp final : public Veltrix::GameAction {
public:
    explicit ConfirmLvUp(const RowPakSpace::CarConfigData& car, std::function<void()> bars = {})
        : car_(car), bars_(std::move(bars)) {}
    void Describe(std::string& line) const override;
    std::optional<Veltrix::Refusal> Check() const override;
    void Apply() override;

private:
    const RowPakSpace::CarConfigData& car_;
    std::function<void()> bars_;
};

// Every held part of quality 1, then of quality 2, fed one by one and stored at
// once, until level 4; the pending preview is dropped first. Refused at level 4
// or with no such part. `redraw` reads the stored bar back after each part.
class OneClickLvUp final : public Veltrix::GameAction {
public:
    explicit OneClickLvUp(const RowPakSpace::CarConfigData& car, std::function<void()> redraw = {})
        : car_(car), redraw_(std::move(redraw)) {}
    void Describe(std::string& line) const override;
    std::optional<Veltrix::Refusal> Check() const override;
    void Apply() override;

private:
    const RowPakSpace::CarConfigData& car_;
    std::function<void()> redraw_;
};
