#pragma once
// The room's equipment panel: a half-screen pop-up over the garage, opened by a
// tap on a room with the camera's view of the tap (a PanelRecord whose infoList
// is [room id, item id or 0]).
#include <any>
#include <string_view>

#include "core/Screens.h"
#include "engine/ui/Selectable.h"
#include "ui/UIAttribute.h"
#include "ui/ViewBase.h"

class RepairUI : public Veltrix::UI::ViewBase {
public:
    static constexpr std::string_view kTypeName = "RepairUI";
    static void DescribeBindings(Veltrix::ViewBindings<RepairUI>& b) { b.Path("hideButton", &RepairUI::hideButton); }

    engine::Ref<engine::ui::Button> hideButton;
    PanelRecord info;

    // The close button: the camera back to the room, the panel hidden and the
    // main screen shown again.
    void HideButtonClick();

protected:
    void OnAwake(const std::any& data) override;
    void OnShow(const std::any& data) override;
    void AnimateIn(Veltrix::UI::Action finish) override { PlayChildAnimationsIn(std::move(finish)); }
    void AnimateOut(Veltrix::UI::Action finish) override { PlayChildAnimationsOut(std::move(finish)); }
};
