#pragma once
// The player's claims of the daily login reward, plain or doubled by a claimed
// reward (1007), and of an online-time reward. Each runs through
// Veltrix::Actions::Run; tests run them the same way.
//
// A doubled claim comes 0.2 s after it is asked for: while it is pending the
// plain claim is refused too (both buttons are off), so that one day pays once
// and takes one day of the row.
#include <functional>
#include <optional>
#include <string>

#include "core/GameActions.h"

struct OnlineItemUIData;

inline constexpr int kLoginDoublePos = 1007;

// One window's ask for the doubled login reward.
struct LoginAsk {
    bool asked = false;
};

// Whether today's login reward is claimed already.
bool LoginRewardClaimed();
// Whether the window's doubled claim waits for its reward.
bool LoginDoublePending(const LoginAsk& ask);

// The login tab's marks after `claimedDays` claims: the day items in the
// claimed look (the first min(days, 7), and the item of every later day once
// past seven with today claimed), and the item marked as the day to claim (0 to
// 6 a day item, 7 the later days' item; -1 once today is claimed).
struct LoginMarks {
    int claimedItems = 0;
    bool moreClaimed = false;
    int current = -1;
};
LoginMarks LoginMarksOf(int claimedDays, bool todayClaimed);

// Asks for the reward that doubles today's login reward; refused once today is
// claimed and while an ask is pending. `ask` requests the reward.
class AskDoubleLoginReward final : public Veltrix::GameAction {
public:
    AskDoubleLoginReward(LoginAsk& ask, std::function<void()> request) : ask_(ask), request_(std::move(request)) {}
    void Describe(std::string& line) const override { line += "AskDoubleLoginReward"; }
    std::optional<Veltrix::Refusal> Check() const override;
    void Apply() override;

private:
    LoginAsk& ask_;
    std::function<void()> request_;
};

// Claims today's login reward: marks today claimed (with its date), counts the
// day and pays the row of that day (day 8 for every later one), doubled when
// `doubled`; then `after` (the window's refresh). Refused once today is
// claimed; the plain claim also while a doubled one is pending, the doubled
// one unless it was asked for.
class ClaimLoginReward final : public Veltrix::GameAction {
public:
    ClaimLoginReward(LoginAsk& ask, bool doubled, std::function<void()> after = {})
        : ask_(ask), doubled_(doubled), after_(std::move(after)) {}
    void Describe(std::string& line) const override;
    std::optional<Veltrix::ClaimKey> Claim() const override;
    std::optional<Veltrix::Refusal> Check() const override;
    void Apply() override;

private:
    LoginAsk& ask_;
    bool doubled_;
    std::function<void()> after_;
};

// Claims an online-time reward: refused while it is not due (time left above 0)
// and once it was claimed.
class ClaimOnlineReward final : public Veltrix::GameAction {
public:
    explicit ClaimOnlineReward(OnlineItemUIData& item) : item_(item) {}
    void Describe(std::string& line) const override;
    std::optional<Veltrix::Refusal> Check() const override;
    void Apply() override;

private:
    OnlineItemUIData& item_;
};
