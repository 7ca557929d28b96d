/*
 * Sorts the agents of the world into the kinds shown to a player and counts them for a status
 * line. KindOf returns a reference to one of the constants below, and AgentCounts uses the address
 * of that constant as its map key, so a kind is told by its address and not by its text. A kind
 * added here must also go into kOrder, or its agents are counted but left out of the line.
 */
#include "AgentKinds.h"

#include <map>

#include "engine/object/World.h"
#include "sim/agents/VoAILerp.h"

namespace secondgear {

namespace {

using VoWork::AIEnum;

constexpr AgentKind kCustomer{"customer", "customers", 60, 140, 255};
constexpr AgentKind kWorker{"worker", "workers", 255, 140, 30};
constexpr AgentKind kAttendant{"attendant", "attendants", 60, 200, 110};
constexpr AgentKind kHead{"factory head", "factory heads", 170, 90, 230};
constexpr AgentKind kVisitor{"visitor", "visitors", 250, 210, 40};
constexpr AgentKind kCar{"car", "cars", 200, 200, 200};
constexpr AgentKind kOther{"other", "others", 255, 255, 255};
// The order the status line lists them in.
constexpr const AgentKind* kOrder[] = {&kCustomer, &kWorker, &kAttendant, &kHead, &kVisitor, &kCar, &kOther};

}  // namespace

const AgentKind& KindOf(const VoWork::VoAILerp& ai) {
    switch (ai.AIName) {
        case AIEnum::Customer: return kCustomer;
        case AIEnum::Worker: return kWorker;
        case AIEnum::FuWuYuan: return kAttendant;
        case AIEnum::ChangZhang: return kHead;
        case AIEnum::TuanGouMan:
        case AIEnum::TuHao:
        case AIEnum::VIPMan:
        case AIEnum::VIPTuNvLang: return kVisitor;
        default: break;
    }
    // Reached when AIName has no case above, so AiType decides; a name matched there wins over the
    // type.
    if (ai.AiType == VoWork::VoAIType::Car || ai.AiType == VoWork::VoAIType::SpecialCar) return kCar;
    if (ai.AiType == VoWork::VoAIType::Customer) return kCustomer;
    if (ai.AiType == VoWork::VoAIType::Worker) return kWorker;
    return kOther;
}

std::string AgentCounts(engine::World& world) {
    std::map<const AgentKind*, int> counts;
    for (const VoWork::VoAILerp* ai : world.FindComponents<VoWork::VoAILerp>(false)) ++counts[&KindOf(*ai)];
    std::string line;
    for (const AgentKind* k : kOrder) {
        // The lookup inserts a zero for a kind nobody has, which the next line drops. Two
        // customers and one car give "agents: 2 customers, 1 car".
        const int n = counts[k];
        if (n == 0) continue;
        line += (line.empty() ? "" : ", ") + std::to_string(n) + " " + (n == 1 ? k->one : k->many);
    }
    return "agents: " + (line.empty() ? std::string("none") : line);
}

}  // namespace secondgear
