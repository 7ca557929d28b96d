#pragma once
// The player's answers to the special visitors: an offer in the group buyer's
// haggle and the haggle's end, the rich visitor's gift, and the scene NPC's
// reward (diamonds, or coins after a claimed reward). Each runs through
// Veltrix::Actions::Run from its panel's buttons; tests run them the same way.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/GameActions.h"

// ---- the haggle's numbers ----

// Per-car prices of one haggle, from the held cars' scores and the draws
// r1 in [1.1, 1.3], r2 in [0.25, 0.75] and d in [1, spread) (1 when the
// spread is 1 or less).
struct HaggleNumbers {
    int count = 0;
    int64_t sum = 0;              // the scores' sum: the market price
    double basePrice = 0;         // the lowest score: the buyer's price
    double maxPrice = 0;          // b: the slider's top
    double firstRange1Price = 0;  // a: at or below it the buyer agrees
    double firstRange2Price = 0;  // a + c + d: above it an offer costs two hearts
    int spread = 0;               // c
};
HaggleNumbers HaggleFrom(const std::vector<int>& scores, float r1, float r2);
// The buyer's upper bound once d is drawn.
void HaggleDrawRange2(HaggleNumbers& n, int d);
// The price per car at slider value `value` (0 to 1).
double HagglePrice(const HaggleNumbers& n, float value);
// Hearts an offer costs: 0 at or below a, 1 up to a + c + d, 2 above.
int HaggleDamage(const HaggleNumbers& n, double price);
// The kind of the buyer's answer for the hearts left after the damage.
int HaggleAnswerKind(int heartsLeft, int damage);
// What a success pays for `count` cars at `price`: the talent factor is
// added in single precision, the product taken in double.
double HagglePayout(double price, int count, float sellFactor);

inline constexpr int kHaggleHearts = 5;

// One haggle: a new number at each show of the panel.
struct Haggle {
    int64_t id = 0;
    bool linePlaying = false;  // a line is typed or answered: the tap mask is up
};

// Offers the slider's price: refused while a line plays and once the haggle
// has ended. `play` plays the player's line (the buyer answers after it).
class OfferHagglePrice final : public Veltrix::GameAction {
public:
    OfferHagglePrice(Haggle& haggle, std::function<void()> play) : haggle_(haggle), play_(std::move(play)) {}
    void Describe(std::string& line) const override;
    std::optional<Veltrix::Refusal> Check() const override;
    void Apply() override;

private:
    Haggle& haggle_;
    std::function<void()> play_;
};

// Ends the haggle, once. A success pays `payout` (3022), sells the held cars
// and counts one more group buy; a failure (also the back button) releases
// them. `hide` (the sound, the panel hidden) runs where each outcome has it;
// then the buyer leaves (3002).
class EndHaggle final : public Veltrix::GameAction {
public:
    EndHaggle(Haggle& haggle, bool success, double payout, std::function<void()> hide)
        : haggle_(haggle), success_(success), payout_(payout), hide_(std::move(hide)) {}
    void Describe(std::string& line) const override;
    std::optional<Veltrix::ClaimKey> Claim() const override { return Veltrix::ClaimKey{"Haggle", haggle_.id}; }
    std::optional<Veltrix::Refusal> Check() const override { return std::nullopt; }
    void Apply() override;

private:
    Haggle& haggle_;
    bool success_;
    double payout_;
    std::function<void()> hide_;
};

// Takes the rich visitor's gift, once per visit: the coins (3022), the button
// hidden and the visitor sent away content (104 with 1, true), the visit
// counted, then `close`.
class TakeRichVisitorGift final : public Veltrix::GameAction {
public:
    TakeRichVisitorGift(int64_t visit, double coins, std::function<void()> close)
        : visit_(visit), coins_(coins), close_(std::move(close)) {}
    void Describe(std::string& line) const override;
    std::optional<Veltrix::ClaimKey> Claim() const override { return Veltrix::ClaimKey{"RichVisitorGift", visit_}; }
    std::optional<Veltrix::Refusal> Check() const override { return std::nullopt; }
    void Apply() override;

private:
    int64_t visit_;
    double coins_;
    std::function<void()> close_;
};

// One showing of the NPC's offer.
struct NpcOffer {
    int64_t id = 0;
    double coins = 0;   // the reward after the ad: eight minutes of income
    bool adAsked = false;
};

inline constexpr int kNpcDiamonds = 25;
inline constexpr int kNpcAdPos = 330;
// The NPC's coins: eight minutes of income, with the rewards' floor.
double NpcAdCoins();

// Asks for the reward (330) that pays the coins; refused once the offer was
// taken and while an ask is pending.
class AskNpcReward final : public Veltrix::GameAction {
public:
    AskNpcReward(NpcOffer& offer, std::function<void()> ask) : offer_(offer), ask_(std::move(ask)) {}
    void Describe(std::string& line) const override;
    std::optional<Veltrix::Refusal> Check() const override;
    void Apply() override;

private:
    NpcOffer& offer_;
    std::function<void()> ask_;
};

// Takes the NPC's reward, once per showing: 25 diamonds (3021), or the coins
// (3022) when the asked reward came; then `hide`. The diamonds are refused
// while the coins are on their way.
class TakeNpcReward final : public Veltrix::GameAction {
public:
    TakeNpcReward(NpcOffer& offer, bool coins, std::function<void()> hide)
        : offer_(offer), coins_(coins), hide_(std::move(hide)) {}
    void Describe(std::string& line) const override;
    std::optional<Veltrix::ClaimKey> Claim() const override { return Veltrix::ClaimKey{"NpcReward", offer_.id}; }
    std::optional<Veltrix::Refusal> Check() const override;
    void Apply() override;

private:
    NpcOffer& offer_;
    bool coins_;
    std::function<void()> hide_;
};
