#pragma once
// The sex of an agent model (or the sex filter of a waypoint group).
#include <string_view>

#include "engine/object/Component.h"
#include "sim/agents/AgentEnums.h"

namespace VoWork {

class PropertySex : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "VoWork.PropertySex";
    static void Describe(engine::Schema& s) { s.Field("Sex", &PropertySex::Sex); }

    VoAIPropertySex Sex = VoAIPropertySex::None;
};

}  // namespace VoWork
