#pragma once
// The player's actions in the car workshop: placing a part into its merge slot,
// giving it back, the merge with its roll, and confirming the merge's result.
// The inventory, the slots (`willUseCardMergeList`) and the merge being resolved
// (`mergeCardList`, and `pendingMergeCardList` in the record for a failure until
// its confirm) hold every part between them; only these actions move parts
// among them. The screens run them from their buttons; a step that belongs to a
// screen (the flying icons, the effect) is handed in as a callable.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/GameActions.h"
#include "data/config/Rows.h"

namespace MergeRule {

// A source of random integers in [0, n); n <= 0 gives 0.
class Rolls {
public:
    virtual ~Rolls() = default;
    virtual int Below(int n) = 0;
};

// The bound run's generator.
class RunRolls final : public Rolls {
public:
    int Below(int n) override;
};

// The slot a part goes into: 6 for a special part (quality 6), else its type.
int SlotOf(const RowPakSpace::CardConfigData& part);

// The pity bonus a roll uses: at most 0.4.
float CappedPity(float pity);
// The highest roll that still succeeds: (success factor + (pity + 1)) x the
// parts' weight, in single precision in this order, truncated.
int Threshold(float successAdd, float pity, int oddsSum);

// What a merge of these parts decides, given the talents, the pity bonus (the
// capped value is used), whether a guide stage runs and the rolls.
struct Verdict {
    const RowPakSpace::CarConfigData* car = nullptr;  // the chosen model (shown also on a failure)
    bool ok = false;
};
Verdict Decide(const std::vector<const RowPakSpace::CardConfigData*>& parts, int carTier, float successAdd, float pity,
               bool guiding, Rolls& rolls);

}  // namespace MergeRule

// The part goes into its slot, the part that slot held going back first; the
// part leaves the inventory. Refused when every model is unlocked (toast 260050)
// and for a part not held.
class PlaceMergePart final : public Veltrix::GameAction {
public:
    explicit PlaceMergePart(const RowPakSpace::CardConfigData& part) : part_(part) {}
    void Describe(std::string& line) const override;
    std::optional<Veltrix::Refusal> Check() const override;
    void Apply() override;

private:
    const RowPakSpace::CardConfigData& part_;
};

// A placed part goes back into the inventory. Never refused for a placed part.
class GiveBackMergePart final : public Veltrix::GameAction {
public:
    explicit GiveBackMergePart(const RowPakSpace::CardConfigData& part) : part_(part) {}
    void Describe(std::string& line) const override;
    std::optional<Veltrix::Refusal> Check() const override;
    void Apply() override;

private:
    const RowPakSpace::CardConfigData& part_;
};

// The merge of the placed parts. Refused when the placed special part's models
// are all unlocked (260040), when no model of the tier is locked and no special
// part is placed (260041), with fewer than four ordinary parts, and while an
// earlier merge's result waits for its confirm. `fly` runs when the parts leave
// their slots (their icons fly to the centre); `effect` starts the effect once
// the roll is made.
class MergeParts final : public Veltrix::GameAction {
public:
    struct Screen {
        std::function<void()> fly;
        std::function<void(const MergeRule::Verdict&)> effect;
    };
    explicit MergeParts(Screen screen, MergeRule::Rolls* rolls = nullptr) : screen_(std::move(screen)), rolls_(rolls) {}
    void Describe(std::string& line) const override { line += "MergeParts"; }
    std::optional<Veltrix::Refusal> Check() const override;
    void Apply() override;
    const MergeRule::Verdict& verdict() const { return verdict_; }

private:
    Screen screen_;
    MergeRule::Rolls* rolls_;
    MergeRule::Verdict verdict_;
};

// The confirm of a merge's result panel, once per merge: a failure's parts are
// refunded in coins (3022), except the one the reborn talent saves, which goes
// back into the inventory; the pending merge is cleared and saved; then the
// effect ends (72) and `close` hides the panel.
class ConfirmMergeResult final : public Veltrix::GameAction {
public:
    struct Card {
        const RowPakSpace::CardConfigData* part = nullptr;
        bool saved = false;  // returned by the reborn talent
        double coins = 0;    // the refund otherwise
    };
    ConfirmMergeResult(std::vector<Card> cards, std::function<void()> close)
        : cards_(std::move(cards)), close_(std::move(close)) {}
    void Describe(std::string& line) const override;
    std::optional<Veltrix::ClaimKey> Claim() const override;
    std::optional<Veltrix::Refusal> Check() const override;
    void Apply() override;

private:
    std::vector<Card> cards_;
    std::function<void()> close_;
};

// What a failed merge's part refunds: GetCoinByMinGet(failReturnCoin).
double MergeRefund(const RowPakSpace::CardConfigData& part);
