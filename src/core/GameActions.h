#pragma once
// The one path of the player's actions. Everything the player does that changes
// the game (a purchase, a level-up, a claimed reward) is a small GameAction:
// Check says whether it can be done now and, when it cannot, what the player is
// shown; Apply makes the change in the order its rules give (the charge, the
// game-state rules, the broadcasts, the save request). Panels, the guide, tests
// and the tap script all run them the same way:
//
//     const Veltrix::ActionOutcome out = Veltrix::Actions::Run(BuyRoom(roomId, leave));
//     if (!out) ...   // refused: nothing changed, the player was shown the refusal
//
// Run adds to an action only what every action needs: the check before the
// change, the action's claim, the refusal shown, and one log line. It never
// reorders or merges an action's own steps.
//
// A claim names one delivery (an offer, a day, a task, a reward): the first run
// that gets past its check takes it, and any later run with the same claim is
// refused, whatever action carries it (a double tap, the plain and the doubled
// reward of one day, a second Buy press while a pop-up hides). Claims last for
// the run; what a delivery leaves in the record refuses it after a restart.
//
// The runner and its claims belong to the bound run's game.
#include <compare>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>

#include "core/Singleton.h"

namespace Veltrix {

// Why an action was refused.
enum class RefusalReason {
    Coins,     // the coins do not cover the price
    Diamonds,  // the diamonds do not cover the price
    Points,    // the talent points or the master's exp do not cover the price
    LevelCap,  // at the highest level already
    Cooldown,  // not ready again yet
    Claimed,   // this delivery was had already
    Locked,    // not open to the player yet
    Guide,     // held back while the guide runs
    Missing,   // no such thing in the tables or the record
};
std::string_view RefusalReasonText(RefusalReason reason);

// What the player sees of a refusal: nothing, a toast with a text of the
// tables, or a pop-up (its declared view name). `note` is a line the refusal
// also writes to the log.
struct Refusal {
    enum class Shown { Nothing, Toast, Popup };

    RefusalReason reason = RefusalReason::Missing;
    Shown shown = Shown::Nothing;
    int toastText = 0;
    std::string_view popup;
    std::string_view note;

    static Refusal Silent(RefusalReason reason, std::string_view note = {}) { return {reason, Shown::Nothing, 0, {}, note}; }
    static Refusal Toast(RefusalReason reason, int textId) { return {reason, Shown::Toast, textId, {}, {}}; }
    static Refusal Popup(RefusalReason reason, std::string_view view) { return {reason, Shown::Popup, 0, view, {}}; }
    bool operator==(const Refusal&) const = default;
};

// One delivery: its kind (a literal, "LoginDay") and its number.
struct ClaimKey {
    std::string_view kind;
    int64_t id = 0;
};

struct ActionOutcome {
    std::optional<Refusal> refusal;  // none: done

    explicit operator bool() const { return !refusal; }
    bool Refused(RefusalReason reason) const { return refusal && refusal->reason == reason; }
};

class GameAction {
public:
    virtual ~GameAction() = default;

    // Appends what the log line names: the action and its subject ("BuyRoom 100202").
    virtual void Describe(std::string& line) const = 0;
    // The delivery this action takes, if it takes one.
    virtual std::optional<ClaimKey> Claim() const { return std::nullopt; }
    // Whether it can be done now; changes nothing.
    virtual std::optional<Refusal> Check() const = 0;
    // The change, in its own order. Runs only after a passed check.
    virtual void Apply() = 0;
};

class Actions : public Singleton<Actions> {
public:
    static constexpr std::string_view kTypeName = "Veltrix.Actions";

    // Runs the action in the bound run: checks it, takes its claim, applies it
    // or shows its refusal, and logs one line.
    static ActionOutcome Run(GameAction& action) { return Instance().Perform(action); }
    static ActionOutcome Run(GameAction&& action) { return Instance().Perform(action); }

    ActionOutcome Perform(GameAction& action);
    bool IsClaimed(const ClaimKey& claim) const;

private:
    struct ClaimOrder {
        using is_transparent = void;
        template <class A, class B>
        bool operator()(const A& a, const B& b) const {
            return std::tie(a.first, a.second) < std::tie(b.first, b.second);
        }
    };
    static void Show(const Refusal& refusal);

    std::set<std::pair<std::string, int64_t>, ClaimOrder> claims_;
};

}  // namespace Veltrix
