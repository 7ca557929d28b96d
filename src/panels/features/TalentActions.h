#pragma once
// The player's actions in the talent tree: buying a node and resetting the
// tree. Each runs through Veltrix::Actions::Run; the panel's buttons run them,
// and so can tests and the guide.
#include <functional>
#include <optional>
#include <string>

#include "core/GameActions.h"

// Whether a node can be bought now: a row of the tree that is no branch header,
// in state 1, and its points held. Refused, the panel shows Buy grey.
class BuyTalent final : public Veltrix::GameAction {
public:
    // `buttonHidden` hides the box's buy button, in its place before the description is redrawn.
    explicit BuyTalent(int id, std::function<void()> buttonHidden = {}) : id_(id), buttonHidden_(std::move(buttonHidden)) {}
    void Describe(std::string& line) const override;
    std::optional<Veltrix::Refusal> Check() const override;
    void Apply() override;

private:
    int id_;
    std::function<void()> buttonHidden_;
};

// The exp a reset costs now: the master row of the reset count (at most 20).
double TalentResetCost();

// Puts every node back to its configured state and gives back every point
// spent. Costs TalentResetCost() of the master's exp, nothing while a guide
// stage runs; refused when the exp falls short (toast 260049).
class ResetTalents final : public Veltrix::GameAction {
public:
    explicit ResetTalents(std::function<void()> hide = {}) : hide_(std::move(hide)) {}
    void Describe(std::string& line) const override { line += "ResetTalents"; }
    std::optional<Veltrix::Refusal> Check() const override;
    void Apply() override;

private:
    std::function<void()> hide_;
};
