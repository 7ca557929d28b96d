#pragma once
// The player's actions on the boosts: collecting the offline revenue, plain or
// doubled by a claimed reward, and buying double-profit time with one. Each is
// run through Veltrix::Actions::Run from its pop-up's buttons and reward
// callback; tests run them the same way.
//
// A claimed reward comes 0.2 s after it is asked for (the reward manager), so
// an ask stays pending that long: while it is, the offer's other way to pay is
// refused, and so is a second ask.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "core/GameActions.h"

namespace engine {
class Object;
}

// The reward positions of the two pop-ups.
inline constexpr int kOfflineDoublePos = 1006;
inline constexpr int kDoubleProfitPos = 1004;

// The offline revenue of an absence of `seconds`: a minute counts up to 90 of
// them (from 5460 s on, 90), each a sixth of the income per minute (at least
// 100). Computed in 64 bits: a rich garage's offer passes the 32-bit range.
int OfflineMinutes(int64_t seconds);
int64_t OfflineCoins(int64_t seconds, double minGet);
// From this absence on the pop-up warns that only 90 minutes earn.
inline constexpr int64_t kOfflineWarnFrom = 5401;

// One offer of the offline pop-up: a new one at each show.
struct OfflineOffer {
    int64_t id = 0;  // the run's number of this offer
    int64_t coins = 0;
    bool doubleAsked = false;  // the doubling was asked for; its reward may be on its way
};

// Whether an ask at `pos` still waits for its reward: asked, and the reward
// manager's result for that position is due (an ask the manager dropped for a
// newer one, or answered with a failure, waits no longer).
bool RewardPending(bool asked, int pos);

// Asks for the reward that doubles the offer (1006). Refused once the offer
// was collected, and while an ask is pending. `ask` requests the reward.
class DoubleOfflineRevenue final : public Veltrix::GameAction {
public:
    DoubleOfflineRevenue(OfflineOffer& offer, std::function<void()> ask) : offer_(offer), ask_(std::move(ask)) {}
    void Describe(std::string& line) const override;
    std::optional<Veltrix::Refusal> Check() const override;
    void Apply() override;

private:
    OfflineOffer& offer_;
    std::function<void()> ask_;
};

// Collects the offer, plain or (its reward delivered) doubled: broadcasts the
// coins (3022) and runs `leave` (the pop-up hides). One offer pays once: the
// plain collect is refused while the doubling is pending, the doubled one
// unless it is.
class CollectOfflineRevenue final : public Veltrix::GameAction {
public:
    CollectOfflineRevenue(OfflineOffer& offer, bool doubled, std::function<void()> leave = {})
        : offer_(offer), doubled_(doubled), leave_(std::move(leave)) {}
    void Describe(std::string& line) const override;
    std::optional<Veltrix::ClaimKey> Claim() const override { return Veltrix::ClaimKey{"OfflineRevenue", offer_.id}; }
    std::optional<Veltrix::Refusal> Check() const override;
    void Apply() override;

private:
    OfflineOffer& offer_;
    bool doubled_;
    std::function<void()> leave_;
};

// One ask for double-profit time: a new number at each ask.
struct DoubleProfitAsk {
    int64_t id = 0;
    bool asked = false;
};

// Asks for the reward that buys double-profit time (1004); refused while an
// ask is pending. `ask` requests the reward.
class BuyDoubleProfit final : public Veltrix::GameAction {
public:
    BuyDoubleProfit(DoubleProfitAsk& ask, std::function<void()> request) : ask_(ask), request_(std::move(request)) {}
    void Describe(std::string& line) const override;
    std::optional<Veltrix::Refusal> Check() const override;
    void Apply() override;

private:
    DoubleProfitAsk& ask_;
    std::function<void()> request_;
};

// The delivered reward of an ask: 900 s more double profit, up to 7200 s, and
// one more mark of the streak (up to 3); then `after` (the pop-up's bar).
class AddDoubleProfitTime final : public Veltrix::GameAction {
public:
    AddDoubleProfitTime(DoubleProfitAsk& ask, std::function<void()> after = {}) : ask_(ask), after_(std::move(after)) {}
    void Describe(std::string& line) const override;
    std::optional<Veltrix::ClaimKey> Claim() const override { return Veltrix::ClaimKey{"DoubleProfit", ask_.id}; }
    std::optional<Veltrix::Refusal> Check() const override;
    void Apply() override;

private:
    DoubleProfitAsk& ask_;
    std::function<void()> after_;
};

// The streak of delivered double-profit rewards that pays diamonds at its end.
inline constexpr int kStreakLength = 3;
inline constexpr int kStreakDiamonds = 50;
inline constexpr float kStreakPayDelay = 0.1f;

// The streak's end, at the pop-up's show that finds it complete: the streak
// starts again, `marks` shows it empty, and kStreakPayDelay later (while
// `owner` lives) the diamonds come (3021). Refused while the streak is short.
class PayDoubleProfitStreak final : public Veltrix::GameAction {
public:
    PayDoubleProfitStreak(const engine::Object* owner, std::function<void()> marks = {})
        : owner_(owner), marks_(std::move(marks)) {}
    void Describe(std::string& line) const override { line += "PayDoubleProfitStreak"; }
    std::optional<Veltrix::Refusal> Check() const override;
    void Apply() override;

private:
    const engine::Object* owner_;
    std::function<void()> marks_;
};
