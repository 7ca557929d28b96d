/*
 * Carries out one developer grant as a game action, with `kind_` choosing the case in all three
 * methods. `Describe` gives the log text, `Check` decides whether the grant may go ahead, and
 * `Apply` makes the change through the DataManager, the engine's clock or a GameConfig flag.
 * `Check` has to pass first, because `Apply` uses the loaded game without testing for one.
 */
#include "platform/DevActions.h"

#include "core/EventManager.h"
#include "data/config/GameConfig.h"
#include "data/state/DataManager.h"
#include "engine/loop/Clock.h"
#include "engine/util/Format.h"

using Veltrix::Data::DataManager;

void DeveloperGrant::Describe(std::string& line) const {
    switch (kind_) {
        case Kind::Coins: line += "DeveloperGrant coins " + coins_.ToString(); break;
        // An int survives the trip through the double `value_` exactly, so the cast gives back the
        // number passed to `TalentPoints`.
        case Kind::TalentPoints: line += "DeveloperGrant talent points " + std::to_string(static_cast<int>(value_)); break;
        case Kind::Exp: line += engine::Format("DeveloperGrant exp {0}", value_); break;
        case Kind::Parts: line += "DeveloperGrant parts"; break;
        case Kind::TimeScale: line += engine::Format("DeveloperGrant time scale {0}", value_); break;
        case Kind::Troubles: line += "DeveloperGrant every trouble"; break;
        case Kind::MarketButton: line += "DeveloperGrant market button"; break;
        case Kind::MergeButton: line += "DeveloperGrant workshop button"; break;
    }
}

std::optional<Veltrix::Refusal> DeveloperGrant::Check() const {
    using Veltrix::Refusal;
    using Veltrix::RefusalReason;
    if (!GameConfig::isDebug) return Refusal::Silent(RefusalReason::Locked, "developer options are off (no --dev)");
    // The time scale and the trouble switch use nothing of the DataManager, so they work before a
    // game is loaded.
    const bool needsRecord = kind_ != Kind::TimeScale && kind_ != Kind::Troubles;
    if (needsRecord) {
        const DataManager* dm = DataManager::Existing();
        if (!dm || !dm->systemData) return Refusal::Silent(RefusalReason::Missing, "no game loaded");
    }
    return std::nullopt;
}

void DeveloperGrant::Apply() {
    DataManager* dm = DataManager::Existing();
    switch (kind_) {
        case Kind::Coins: dm->Currency().AddCoin(coins_, 0); break;
        case Kind::TalentPoints: dm->Currency().AddTianFuNum(static_cast<int>(value_)); break;
        case Kind::Exp:
            dm->Currency().AddExp(value_);
            // Sent after the experience is added, so a handler that reads it gets the new amount.
            Veltrix::EventManager::Instance().Broadcast<Veltrix::EventType::UpdateExpSlider>();
            break;
        case Kind::Parts: dm->TestChouKa(); break;
        case Kind::TimeScale: engine::Time::SetTimeScale(static_cast<float>(value_)); break;
        // Flips the flag: a second grant undoes the first.
        case Kind::Troubles: GameConfig::debugCreateAllTrouble = !GameConfig::debugCreateAllTrouble; break;
        case Kind::MarketButton: dm->ShowMarketBoxBtn(); break;
        case Kind::MergeButton: dm->ShowMergeBoxBtn(); break;
    }
}
