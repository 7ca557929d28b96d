/*
 * Runs one action from check to log line. Perform lets the action describe itself, tests its
 * claim, asks Check, and then either shows the refusal or records the claim and calls Apply. Show
 * turns a refusal into a toast or a pop-up on the bound run's screens.
 */
#include "core/GameActions.h"

#include "core/LanguageText.h"
#include "core/Screens.h"
#include "engine/util/Log.h"

namespace Veltrix {

std::string_view RefusalReasonText(RefusalReason reason) {
    switch (reason) {
        case RefusalReason::Coins: return "coins short";
        case RefusalReason::Diamonds: return "diamonds short";
        case RefusalReason::Points: return "points short";
        case RefusalReason::LevelCap: return "at the highest level";
        case RefusalReason::Cooldown: return "not ready again yet";
        case RefusalReason::Claimed: return "had already";
        case RefusalReason::Locked: return "locked";
        case RefusalReason::Guide: return "held by the guide";
        case RefusalReason::Missing: return "unknown";
    }
    // Reached only by a value outside the enumerators, since every named reason returns above.
    return "refused";
}

bool Actions::IsClaimed(const ClaimKey& claim) const {
    // ClaimOrder is transparent, so the set is searched with a view of the kind and no string is
    // built for the lookup.
    return claims_.find(std::pair<std::string_view, int64_t>(claim.kind, claim.id)) != claims_.end();
}

ActionOutcome Actions::Perform(GameAction& action) {
    // Grows into the one log line: with "BuyRoom 100202" from Describe and a Coins refusal it ends
    // as "action BuyRoom 100202: refused, coins short".
    std::string line = "action ";
    action.Describe(line);

    const std::optional<ClaimKey> claim = action.Claim();
    std::optional<Refusal> refusal;
    // A taken claim wins over Check, which is then not called, so a repeat shows the player
    // nothing even where Check would have asked for a toast.
    if (claim && IsClaimed(*claim)) refusal = Refusal::Silent(RefusalReason::Claimed);
    else refusal = action.Check();

    if (refusal) {
        line += ": refused, ";
        line += RefusalReasonText(refusal->reason);
        if (!refusal->note.empty()) {
            line += ": ";
            line += refusal->note;
        }
        engine::Log::Info(line);
        Show(*refusal);
        return {std::move(refusal)};
    }

    // Taken before the change: an action whose delivery comes later (a reward
    // granted after its delay) is already held against a second claim.
    if (claim) claims_.emplace(std::string(claim->kind), claim->id);
    // A throwing Apply is logged and the exception goes on to the caller; the claim stays taken,
    // so a later run with the same claim is refused.
    try {
        action.Apply();
    } catch (...) {
        engine::Log::Error(line + ": failed");
        throw;
    }
    line += ": done";
    engine::Log::Info(line);
    return {};
}

void Actions::Show(const Refusal& refusal) {
    switch (refusal.shown) {
        case Refusal::Shown::Nothing: return;
        case Refusal::Shown::Toast:
            // A text id without a text shows no toast and leaves a warning in the log.
            if (const std::optional<std::string> text = LanguageText::Get(refusal.toastText))
                Screens::Bound().ShowTipBar(*text);
            else
                engine::Log::Warning("action refusal: text " + std::to_string(refusal.toastText) + " is missing");
            return;
        case Refusal::Shown::Popup: Screens::Bound().Show(refusal.popup, {}); return;
    }
}

}  // namespace Veltrix
