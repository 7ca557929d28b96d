#pragma once
// The mini-map of the main screen: one canvas group per building (named with
// its id), opaque once it is built or unlocked, half transparent before; the
// map picture moves with the main camera.
#include <string>
#include <string_view>

#include "engine/object/Component.h"
#include "engine/ui/Graphic.h"
#include "engine/util/OrderedMap.h"

class MinimapCtrl : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "MinimapCtrl";
    // After the camera's clamp (10) has placed the camera for the frame.
    static constexpr int kExecutionOrder = 12;
    static void Describe(engine::Schema& s) {
        s.Field("mOffsetPos", &MinimapCtrl::mOffsetPos).Field("mBuildRoot", &MinimapCtrl::mBuildRoot);
        s.Method("OnMapClick", &MinimapCtrl::OnMapClick);
    }

    engine::Vector2 mOffsetPos;
    engine::Ref<engine::Transform> mBuildRoot;
    engine::OrderedMap<std::string, engine::Ref<engine::ui::CanvasGroup>> mBuildList;
    engine::Ref<engine::Transform> mapImage;

    // Bound to the mini-map's button: a click sound and the map panel.
    void OnMapClick();

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    void OnUnlockBuild(int id);
};
