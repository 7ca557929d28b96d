#pragma once
// The player's actions on the garage of repaired cars: expanding it, selling one
// stored car from its dialog, and selling every stored car at once (at 80 %, or
// at the full sum after a claimed reward). Each is run through
// Veltrix::Actions::Run from the garage's views; tests run them the same way.
//
// A sale pays through the coin bar's credit (3022), never by itself.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/GameActions.h"
#include "data/state/CarSaveData.h"

// The reward position of the full-price sale of every car.
inline constexpr int kSellAllRewardPos = 1009;
// The garage grows no further than this.
inline constexpr int kGarageCapacityCap = 50;

// One car's sale price: 80 % of its score, rounded down (a single-precision
// product, as the dialog shows it).
int GarageCarPrice(int score);

// The summed scores of the stored cars and what the two sales of all pay. In
// 64 bits: a full garage of high scores passes what a float holds exactly.
struct GarageTotal {
    int64_t all = 0;     // the full sum: the reward route
    int64_t eighty = 0;  // floor(80 % of it): the plain route
    int64_t Added() const { return all - eighty; }
};
GarageTotal SumGarage(const std::vector<std::shared_ptr<Veltrix::CarSaveData>>& cars);

// The order of the garage's rows: cars free for sale before those a group
// buyer holds, then by agent kind; equal keys keep the garage's order.
std::vector<std::shared_ptr<Veltrix::CarSaveData>> GarageRowOrder(
    const std::vector<std::shared_ptr<Veltrix::CarSaveData>>& cars);

// One level more of the garage: its price charged, the capacity of the new
// level, the garage point opened again when there is room, `refresh` (the
// panel's expansion part), the list told (3082), the record saved. Refused at
// capacity 50, and when the price is 0 or the coins do not cover it.
class ExpandGarage final : public Veltrix::GameAction {
public:
    explicit ExpandGarage(std::function<void()> refresh = {}) : refresh_(std::move(refresh)) {}
    void Describe(std::string& line) const override;
    std::optional<Veltrix::Refusal> Check() const override;
    void Apply() override;

private:
    std::function<void()> refresh_;
};

// Sells this very record from its dialog: the record leaves the garage (and a
// group buy's held list), the list is rebuilt (3089, 3083), the garage point
// lets a waiting car on when there is room, the price is paid and `leave`
// runs (the dialog hides). Refused when the car has left the garage already.
class SellGarageCar final : public Veltrix::GameAction {
public:
    SellGarageCar(std::shared_ptr<Veltrix::CarSaveData> car, std::function<void()> leave = {})
        : car_(std::move(car)), leave_(std::move(leave)) {}
    void Describe(std::string& line) const override;
    std::optional<Veltrix::Refusal> Check() const override;
    void Apply() override;

private:
    std::shared_ptr<Veltrix::CarSaveData> car_;
    std::function<void()> leave_;
};

// One showing of the sell-all view: a new number at each show.
struct GarageSale {
    int64_t id = 0;
    GarageTotal total;         // as last computed
    bool rewardAsked = false;  // the full-price reward was asked for
};

// Asks for the reward of the full-price sale (1009). Refused once this
// showing sold, and while an ask is pending. `ask` requests the reward.
class AskFullPriceSale final : public Veltrix::GameAction {
public:
    AskFullPriceSale(GarageSale& sale, std::function<void()> ask) : sale_(sale), ask_(std::move(ask)) {}
    void Describe(std::string& line) const override;
    std::optional<Veltrix::Refusal> Check() const override;
    void Apply() override;

private:
    GarageSale& sale_;
    std::function<void()> ask_;
};

// Sells every stored car, also those a group buyer holds: at 80 % of the last
// computed total, or (the reward delivered) at the full total; then `leave`
// (the view hides). One showing sells once: the plain sale is refused while
// the reward is pending, the full one unless it was asked for.
class SellAllGarageCars final : public Veltrix::GameAction {
public:
    SellAllGarageCars(GarageSale& sale, bool fullPrice, std::function<void()> leave = {})
        : sale_(sale), full_(fullPrice), leave_(std::move(leave)) {}
    void Describe(std::string& line) const override;
    std::optional<Veltrix::ClaimKey> Claim() const override { return Veltrix::ClaimKey{"SellAllGarageCars", sale_.id}; }
    std::optional<Veltrix::Refusal> Check() const override;
    void Apply() override;

private:
    GarageSale& sale_;
    bool full_;
    std::function<void()> leave_;
};
