/*
 * Keeps a building map on screen in step with the game. Awake finds the picture, listens for
 * unlocks and fills mBuildList from the canvas groups below mBuildRoot, each keyed by its object
 * name. OnUnlockBuild then looks groups up by id in that list, and LateUpdate shifts the picture
 * against the camera's position.
 */
#include "world/MinimapCtrl.h"

#include <charconv>

#include "core/DorvTool.h"
#include "core/EventManager.h"
#include "data/config/ConfigManager.h"
#include "data/state/DataManager.h"
#include "engine/object/GameObject.h"
#include "engine/util/Log.h"
#include "ui/UIManager.h"
#include "world/VoCamera.h"

namespace {
// The camera height the mini-map's picture is laid out for: the scene camera's.
constexpr float kPictureCameraHeight = 60;
}  // namespace

using Veltrix::EventManager;
using Veltrix::EventType;

void MinimapCtrl::Awake() {
    if (engine::GameObject* image = gameObject()->FindChild("Image")) mapImage = image->transform();
    EventManager::Instance().AddListener<EventType::G_Unlock_Build>(this, &MinimapCtrl::OnUnlockBuild);
    if (!mBuildRoot) return;
    const auto* table = Veltrix::ConfigManager::Instance().Config();
    for (engine::ui::CanvasGroup* group : mBuildRoot->gameObject()->GetComponentsInChildren<engine::ui::CanvasGroup>(true)) {
        const std::string& name = group->gameObject()->name();
        int id = 0;
        const auto [end, ec] = std::from_chars(name.data(), name.data() + name.size(), id);
        // from_chars must use up the entire name: "12a" parses as 12 but stops early, so it is
        // logged and skipped like an id without a config row.
        if (ec != std::errc() || end != name.data() + name.size() || !table || !table->BuildConfigDataByID.Find(id)) {
            engine::Log::Error("MinimapCtrl: " + name + " names no building", ToString());
            continue;
        }
        mBuildList.insert_or_assign(name, engine::Ref<engine::ui::CanvasGroup>(group));
        group->alpha = Veltrix::Data::DataManager::Instance()->GetBuildLevel(id) == 3 ? 1.0f : 0.5f;
    }
}

void MinimapCtrl::OnUnlockBuild(int id) {
    if (auto* group = mBuildList.get(std::to_string(id)))
        if (*group) (*group)->alpha = 1;
}

void MinimapCtrl::LateUpdate() {
    VoCamera* cam = VoCamera::Instance();
    if (!cam->MainCameraTr() || !mapImage) return;
    // The picture is laid out for the scene camera's height.
    const engine::Vector3 c = cam->MainCameraLocalAtHeight(kPictureCameraHeight);
    // With no offset, a camera at x 170, z -148 puts the picture at its origin; 10 units further
    // in x moves it by -20, 10 further in z by -32.
    mapImage->SetLocalPosition({(170 - c.x + mOffsetPos.x) * 2, (-148 - c.z + mOffsetPos.y) * 3.2f, 0});
}

void MinimapCtrl::OnMapClick() {
    DorvTool::PlaySound(101);
    Veltrix::UI::UIManager::ShowById("MapPanel");
}
