#include "AgentView.h"

#include <map>

#include "engine/nav/NavGraph.h"
#include "engine/object/World.h"
#include "sim/agents/VoAILerp.h"
#include "sim/actions/ActionBase.h"
#include "sim/waypoints/TargetBase.h"

namespace secondgear {

namespace {

using VoWork::AIEnum;

struct Kind {
    const char* one;
    const char* many;
    ImU32 color;
};

// The kinds a player tells apart, in the order the status line lists them.
constexpr Kind kCustomer{"customer", "customers", IM_COL32(60, 140, 255, 255)};
constexpr Kind kWorker{"worker", "workers", IM_COL32(255, 140, 30, 255)};
constexpr Kind kAttendant{"attendant", "attendants", IM_COL32(60, 200, 110, 255)};
constexpr Kind kHead{"factory head", "factory heads", IM_COL32(170, 90, 230, 255)};
constexpr Kind kVisitor{"visitor", "visitors", IM_COL32(250, 210, 40, 255)};
constexpr Kind kCar{"car", "cars", IM_COL32(200, 200, 200, 255)};
constexpr Kind kOther{"other", "others", IM_COL32(255, 255, 255, 255)};
constexpr const Kind* kOrder[] = {&kCustomer, &kWorker, &kAttendant, &kHead, &kVisitor, &kCar, &kOther};

const Kind& KindOf(const VoWork::VoAILerp& ai) {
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
    if (ai.AiType == VoWork::VoAIType::Car || ai.AiType == VoWork::VoAIType::SpecialCar) return kCar;
    if (ai.AiType == VoWork::VoAIType::Customer) return kCustomer;
    if (ai.AiType == VoWork::VoAIType::Worker) return kWorker;
    return kOther;
}

}  // namespace

void AgentMarkers(engine::World& world, std::vector<window::WorldMarker>& out) {
    out.clear();
    for (const VoWork::VoAILerp* ai : world.FindComponents<VoWork::VoAILerp>(false)) {
        const engine::Transform* t = ai->transform();
        const bool car = &KindOf(*ai) == &kCar;
        out.push_back({t->position() + engine::Vector3{0, 0.05f, 0}, t->forward(), KindOf(*ai).color, car ? 1.2f : 0.55f});
    }
}

void NetworkView(engine::World& world, std::vector<window::WorldLine>& lines, std::vector<window::WorldMarker>& points) {
    lines.clear();
    points.clear();
    const engine::Vector3 up{0, 0.04f, 0};
    for (const engine::NavGraph* g : world.FindComponents<engine::NavGraph>(true)) {
        const int n = static_cast<int>(g->nodes.size());
        for (size_t k = 0; k + 1 < g->links.size(); k += 2) {
            const int a = g->links[k], b = g->links[k + 1];
            if (a < 0 || b < 0 || a >= n || b >= n) continue;
            lines.push_back({g->nodes[static_cast<size_t>(a)] + up, g->nodes[static_cast<size_t>(b)] + up,
                             IM_COL32(255, 255, 255, 150)});
        }
    }
    // Waypoints that are on: where agents leave in red, queues in cyan, the rest in pale yellow.
    for (const VoWork::TargetBase* t : world.FindComponents<VoWork::TargetBase>(false)) {
        ImU32 color = IM_COL32(255, 245, 170, 230);
        if (t->GetComponent<ActionDestroy>()) color = IM_COL32(235, 70, 60, 240);
        else if (t->IsQueue) color = IM_COL32(70, 230, 230, 240);
        points.push_back({t->transform()->position() + up, {}, color, 0.3f});
    }
}

std::string AgentCounts(engine::World& world) {
    std::map<const Kind*, int> counts;
    for (const VoWork::VoAILerp* ai : world.FindComponents<VoWork::VoAILerp>(false)) ++counts[&KindOf(*ai)];
    std::string line;
    for (const Kind* k : kOrder) {
        const int n = counts[k];
        if (n == 0) continue;
        line += (line.empty() ? "" : ", ") + std::to_string(n) + " " + (n == 1 ? k->one : k->many);
    }
    return "agents: " + (line.empty() ? std::string("none") : line);
}

}  // namespace secondgear
