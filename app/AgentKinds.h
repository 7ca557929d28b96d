#pragma once
// The kinds of agent a player tells apart (customers, workers, attendants, the
// factory head, visitors, cars), with their names and marker colours, and the
// counts of the active ones for the status lines.
#include <cstdint>
#include <string>

namespace engine {
class World;
}
namespace VoWork {
class VoAILerp;
}

namespace secondgear {

struct AgentKind {
    const char* one;   // "customer"
    const char* many;  // "customers"
    uint8_t r, g, b;   // its marker's colour
};

const AgentKind& KindOf(const VoWork::VoAILerp& agent);
// "agents: 4 customers, 5 workers" (kinds with none are left out; "agents: none").
std::string AgentCounts(engine::World& world);

}  // namespace secondgear
