#pragma once
// The screens and panels, as far as the layers below the UI reach them: a seam
// that the UI binds at start-up. Until it exists, ScreensStandIn logs each
// request and opens nothing.
#include <string>
#include <string_view>
#include <vector>

#include "engine/object/Math.h"
#include "engine/util/RunContext.h"

// What a panel opener hands over: the camera's zoom and position, and the ids
// (room, or building; for the repair panel [room id, item id]).
struct PanelRecord {
    int id = 0;
    float zoom = 0;
    engine::Vector3 pos;
    std::vector<int> infoList;
};

class Screens {
public:
    static constexpr std::string_view kTypeName = "Screens";
    virtual ~Screens() = default;

    // The text toast.
    virtual void ShowTipBar(const std::string& message) = 0;
    // The repair panel on the popup layer (hiding the main panel).
    virtual void ShowRepairUI(const PanelRecord& record) = 0;
    // The room and building purchase panels.
    virtual void ShowBuildRoomPanel(const PanelRecord& record) = 0;
    virtual void ShowBuildBuildingPanel(const PanelRecord& record) = 0;
    // The offline revenue panel on the popup layer.
    virtual void ShowOfflineRevenueUI() = 0;
    // The coin bar, then the main screen: what stays over the garage once the
    // map is loaded.
    virtual void ShowMainScreens() = 0;

    static Screens& Bound() { return engine::Seam<Screens>(); }
};

class ScreensStandIn : public Screens {
public:
    void ShowTipBar(const std::string& message) override;
    void ShowRepairUI(const PanelRecord& record) override;
    void ShowBuildRoomPanel(const PanelRecord& record) override;
    void ShowBuildBuildingPanel(const PanelRecord& record) override;
    void ShowOfflineRevenueUI() override;
    void ShowMainScreens() override;
};
