#pragma once
// The developer grants of the options window and its keyboard tools: coins,
// talent points, master experience, parts, the time scale, the every-trouble
// switch, and the market's and the workshop's buttons. They go the
// player's one way (Veltrix::Actions::Run) so that a grant is logged like any
// action, and each is refused in a player's run (a run without --dev).
#include <optional>
#include <string>

#include "core/GameActions.h"
#include "engine/util/BigInt.h"

class DeveloperGrant final : public Veltrix::GameAction {
public:
    enum class Kind { Coins, TalentPoints, Exp, Parts, TimeScale, Troubles, MarketButton, MergeButton };

    static DeveloperGrant Coins(engine::BigInt amount) { return DeveloperGrant(Kind::Coins, std::move(amount)); }
    static DeveloperGrant TalentPoints(int points) { return DeveloperGrant(Kind::TalentPoints, {}, points); }
    static DeveloperGrant Exp(double exp) { return DeveloperGrant(Kind::Exp, {}, exp); }
    // Five random parts of each quality 1 to 6, then a save.
    static DeveloperGrant Parts() { return DeveloperGrant(Kind::Parts); }
    // The engine's time scale (the options keep 1 to 16).
    static DeveloperGrant TimeScale(float scale) { return DeveloperGrant(Kind::TimeScale, {}, scale); }
    // New cars get every trouble, or a random choice again.
    static DeveloperGrant Troubles() { return DeveloperGrant(Kind::Troubles); }
    // The main screen's part-market or workshop button shown before the guide opens it (keys 1 and 2).
    static DeveloperGrant MarketButton() { return DeveloperGrant(Kind::MarketButton); }
    static DeveloperGrant MergeButton() { return DeveloperGrant(Kind::MergeButton); }

    Kind kind() const { return kind_; }

    void Describe(std::string& line) const override;
    std::optional<Veltrix::Refusal> Check() const override;
    void Apply() override;

private:
    explicit DeveloperGrant(Kind kind, engine::BigInt coins = {}, double value = 0)
        : kind_(kind), coins_(std::move(coins)), value_(value) {}

    Kind kind_;
    engine::BigInt coins_;
    double value_;
};
