#pragma once
// The screens and panels, as far as the layers below the UI reach them: a seam
// that the UI binds at start-up. A lower layer names a view by its declared
// name (its class name, as the view table declares it) and hands over its data;
// it never names the view's type. Until the UI binds it, ScreensStandIn logs
// each request and opens nothing.
#include <any>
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
    // The view declared as `view`, on its declared layer. With `data` (a
    // PanelRecord, say) the view is given it; an empty `data` opens the view
    // without any, which also counts it among the open views.
    virtual void Show(std::string_view view, std::any data) = 0;
    virtual void Hide(std::string_view view) = 0;

    static Screens& Bound() { return engine::Seam<Screens>(); }
};

class ScreensStandIn : public Screens {
public:
    void ShowTipBar(const std::string& message) override;
    void Show(std::string_view view, std::any data) override;
    void Hide(std::string_view view) override;
};
