#include "panels/economy/RepairUI.h"

#include "core/DorvTool.h"
#include "core/EventManager.h"
#include "panels/economy/EconomyViews.h"
#include "ui/LayerBase.h"
#include "ui/UIManager.h"

using Veltrix::EventManager;
using Veltrix::EventType;
using Veltrix::UI::UIManager;

namespace {
constexpr int kCloseSound = 102;
}  // namespace

void RepairUI::OnAwake(const std::any&) {
    if (hideButton) hideButton->onClick.AddListener(this, &RepairUI::HideButtonClick);
}

void RepairUI::OnShow(const std::any& data) {
    if (const auto* record = std::any_cast<PanelRecord>(&data)) info = *record;
}

void RepairUI::HideButtonClick() {
    if (!IsVisible() || IsAnimating()) return;
    DorvTool::PlaySound(kCloseSound);
    EventManager::Instance().Broadcast<EventType::G_FocusBackToRoom>(info.zoom, info.pos);
    UIManager::Hide<RepairUI>();
    UIManager::Show<MainPanelUIQ, MainPanelLayer>();
}
