#pragma once
// The map's switch for its guide and waypoint network: both roots wait inactive
// in the scene until the loading screen reaches 60 % and calls ShowPath.
#include <string_view>

#include "engine/object/Component.h"
#include "engine/object/GameObject.h"

class ActiveVoPath : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "ActiveVoPath";
    static void Describe(engine::Schema& s) {
        s.Field("guideRoot", &ActiveVoPath::guideRoot).Field("pathRoot", &ActiveVoPath::pathRoot);
    }

    engine::Ref<engine::GameObject> guideRoot;
    engine::Ref<engine::GameObject> pathRoot;

    // Activates the guide root, then the waypoint-network root; a missing one is skipped.
    void ShowPath() {
        if (guideRoot) guideRoot->SetActive(true);
        if (pathRoot) pathRoot->SetActive(true);
    }
};
