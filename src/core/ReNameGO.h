#pragma once
// A component that scenes carry and that does nothing.
#include <string>
#include <string_view>

#include "engine/object/Component.h"

class ReNameGO : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "ReNameGO";
    static void Describe(engine::Schema& s) { s.Field("preStr", &ReNameGO::preStr).Field("startIdx", &ReNameGO::startIdx); }

    std::string preStr;
    int startIdx = 0;
};
