#pragma once
// The player's actions in the car collection: completing a model's current step
// (its unlock, or its next level) paid or for a claimed reward, and asking for
// that reward (position 1008). The collection's pop-up runs them from its
// buttons; the steps that belong to the pop-up come in as callables, in their
// place in the order.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "core/GameActions.h"
#include "data/config/Rows.h"

class IRewardAdCallBack;

// One ask for the reward that completes a step: a new number at each ask.
struct CollectionRewardAsk {
    int64_t id = 0;
    bool asked = false;
};

// Refused at level 4, while the step's requirement is unmet and, when paid, when
// the coins do not cover the price (compared exactly); for the reward, unless
// `ask` asked for it, and once per ask. Charges the price when paid; a model not
// owned is unlocked (level 1, the newly unlocked car), an owned one rises a
// level and the record is saved. Then `after` runs (the pop-up's effect and its
// card filled again), every card refreshes (3092), and `again` runs (the pop-up
// filled again).
class CompleteCollectionStep final : public Veltrix::GameAction {
public:
    enum class Route { Paid, Reward };
    CompleteCollectionStep(const RowPakSpace::CarConfigData& car, Route route, std::function<void()> after = {},
                           std::function<void()> again = {}, CollectionRewardAsk* ask = nullptr)
        : car_(car), route_(route), after_(std::move(after)), again_(std::move(again)), ask_(ask) {}
    void Describe(std::string& line) const override;
    std::optional<Veltrix::ClaimKey> Claim() const override;
    std::optional<Veltrix::Refusal> Check() const override;
    void Apply() override;

private:
    const RowPakSpace::CarConfigData& car_;
    Route route_;
    std::function<void()> after_, again_;
    CollectionRewardAsk* ask_;
};

// Asks for the reward that completes the model's step; the reward manager calls
// `screen` back. Refused at level 4, while the requirement is unmet and while a
// claim is pending.
class AskCollectionReward final : public Veltrix::GameAction {
public:
    AskCollectionReward(const RowPakSpace::CarConfigData& car, IRewardAdCallBack* screen, CollectionRewardAsk& ask)
        : car_(car), screen_(screen), ask_(ask) {}
    void Describe(std::string& line) const override;
    std::optional<Veltrix::Refusal> Check() const override;
    void Apply() override;

private:
    const RowPakSpace::CarConfigData& car_;
    IRewardAdCallBack* screen_;
    CollectionRewardAsk& ask_;
};
