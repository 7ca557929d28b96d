/*
 * Runs the settings pop-up and the map. A press on an audio switch flips the saved flag through
 * SwitchAudioSetting, and the matching refresh method then carries the flag to the audio players
 * and the switch's look. The map turns the camera's place into a marker with MarkerFor and a tap
 * into a camera place with CameraFor; both use the same site point and scales, so a change to one
 * has to be made in the other. Its building buttons are gathered once by name and wired anew on
 * every show.
 */
#include "panels/features/SettingPanels.h"

#include <algorithm>
#include <charconv>

#include "core/AudioManager.h"
#include "core/DorvTool.h"
#include "core/VoAudio.h"
#include "data/config/ConfigManager.h"
#include "data/state/DataManager.h"
#include "engine/io/Device.h"
#include "engine/object/GameObject.h"
#include "engine/object/World.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiTweens.h"
#include "engine/util/Log.h"
#include "platform/NativeBridgeManager.h"
#include "ui/LayerBase.h"
#include "ui/UIManager.h"
#include "world/SceneItemManager.h"
#include "world/SceneListener.h"
#include "world/SceneObjects.h"
#include "world/VoCamera.h"

using Veltrix::Data::DataManager;
using Veltrix::UI::UIManager;

namespace {
constexpr int kOpenSound = 101, kCloseSound = 102;
constexpr float kMusicVolume = 0.8f, kBackdropAlpha = 0.7f;
// The map's tap mapping: the site's reference point and the camera height a tap places it at.
constexpr float kSiteX = 170, kSiteZ = 148, kTapHeight = 175;
constexpr const char* kNotBuiltToast = "请扩建酒吧";

// Null while there is no manager or no record; the refresh methods then leave audio and looks as
// they are.
Veltrix::SystemData* Settings() {
    DataManager* dm = DataManager::Existing();
    return dm && dm->systemData ? dm->systemData.get() : nullptr;
}
}  // namespace

void RegisterSettingWidgets() { engine::RegisterComponent<SettingBtnShow>(); }

// ---- the switch look ----

void SettingBtnShow::Set(bool on) {
    if (engine::GameObject* o = imgOn.Get()) o->SetActive(on);
    if (engine::GameObject* o = imgOff.Get()) o->SetActive(!on);
    engine::Transform* knob = imgDotmove.Get();
    engine::Transform* to = on ? posOn.Get() : posOff.Get();
    // Without a knob or an end position the pictures have still switched; only the slide is left
    // out.
    if (!knob || !to) return;
    // A quick second press turns the knob round from where it is.
    engine::TweenManager::Shared().KillTarget(knob);
    // The slide outlasts this call, so its life is tied to this component.
    engine::TweenLocalMove(knob, to->localPosition(), kSlideSeconds).SetLife(LifeToken());
}

// ---- the audio switches ----

void SwitchAudioSetting::Describe(std::string& line) const {
    line += which_ == Which::Music ? "SwitchAudioSetting music" : "SwitchAudioSetting sound";
}

std::optional<Veltrix::Refusal> SwitchAudioSetting::Check() const {
    if (!Settings()) return Veltrix::Refusal::Silent(Veltrix::RefusalReason::Missing, "no system record");
    return std::nullopt;
}

void SwitchAudioSetting::Apply() {
    // Relies on Check having passed: the record is used here without a null test.
    Veltrix::SystemData* sd = Settings();
    if (which_ == Which::Music) sd->canPlayMusic = !sd->canPlayMusic;
    else sd->canPlaySound = !sd->canPlaySound;
}

// ---- the settings pop-up ----

void SettingPanelUIQ::OnAwake(const std::any&) {
    if (btnBack) btnBack->onClick.AddListener(this, &SettingPanelUIQ::Btn_Back_Click);
    if (btnMusic) btnMusic->onClick.AddListener(this, &SettingPanelUIQ::Btn_Music_Click);
    if (btnSound) btnSound->onClick.AddListener(this, &SettingPanelUIQ::Btn_Sound_Click);
    if (btnQQ) btnQQ->onClick.AddListener([] { NativeBridgeManager::GoToQQGroup(); });
    if (txtLV) txtLV->SetText("v" + std::string(engine::Device::AppVersion()));
    // Brings audio and looks in line with the saved flags. Both calls set the positional sounds,
    // so the second one decides: with music on and sound off they start off.
    SwicthMusicBtn();
    SwicthSound();
}

void SettingPanelUIQ::OnShow(const std::any&) { DorvTool::PlaySound(kOpenSound); }

void SettingPanelUIQ::Btn_Music_Click() {
    // Played before the flip, so the press is heard under the old setting.
    DorvTool::PlaySound(kCloseSound);
    // The look is redrawn only when the action went through.
    if (Veltrix::Actions::Run(SwitchAudioSetting(SwitchAudioSetting::Which::Music))) SwicthMusicBtn();
}

void SettingPanelUIQ::Btn_Sound_Click() {
    DorvTool::PlaySound(kCloseSound);
    if (Veltrix::Actions::Run(SwitchAudioSetting(SwitchAudioSetting::Which::Sound))) SwicthSound();
}

void SettingPanelUIQ::Btn_Back_Click() {
    DorvTool::PlaySound(kCloseSound);
    UIManager::Hide<SettingPanelUIQ, PopupPanelLayerSetting>();
}

void SettingPanelUIQ::SwicthMusicBtn() {
    const Veltrix::SystemData* sd = Settings();
    if (!sd) return;
    const bool m = sd->canPlayMusic;
    VoWork::VoAudio::SetMusicSwitch(m);
    // Switching music on also starts a track, the faster one while canPlaySpeedBgMusic is set.
    // With no scene yet, only the switch is stored.
    if (VoWork::VoAudio::MusicSwitch())
        if (SceneItemManager* scene = SceneItemManager::Existing()) {
            const DataManager* dm = DataManager::Existing();
            scene->PlayBGM(dm && dm->canPlaySpeedBgMusic ? SceneItemManager::BGMType::SpeedUp
                                                         : SceneItemManager::BGMType::MuShaLin,
                           kMusicVolume);
        }
    // The positional sounds follow whichever switch was pressed last.
    Veltrix::AudioManager::Instance().SetSeAudioStatus(m);
    if (SettingBtnShow* look = objMusic.Get()) m ? look->SetOn() : look->SetOff();
}

void SettingPanelUIQ::SwicthSound() {
    const Veltrix::SystemData* sd = Settings();
    if (!sd) return;
    const bool s = sd->canPlaySound;
    VoWork::VoAudio::SetSoundSwitch(s);
    Veltrix::AudioManager::Instance().SetSeAudioStatus(s);
    if (SettingBtnShow* look = objSound.Get()) s ? look->SetOn() : look->SetOff();
}

// Reports finish on both paths, after the animation or at once when there is none, so whoever
// waits for the window is not left hanging. An empty finish is allowed.
void SettingPanelUIQ::AnimateIn(Veltrix::UI::Action finish) {
    if (engine::ui::UiAnimation* a = UIview.Get()) a->Show([finish] {
            if (finish) finish();
        });
    else if (finish) finish();
}

void SettingPanelUIQ::AnimateOut(Veltrix::UI::Action finish) {
    if (engine::ui::UiAnimation* a = UIview.Get()) a->Hide([finish] {
            if (finish) finish();
        });
    else if (finish) finish();
}

// ---- the map ----

void MapPanel::OnAwake(const std::any&) {
    SetBackdrop();
    uiCamera = UIManager::GetUICamera();
    if (!mBuildRoot) return;
    const auto* table = Veltrix::ConfigManager::Instance().Config();
    // Each canvas group under the root stands for one building, and its object's name is the
    // building's id.
    for (engine::ui::CanvasGroup* group : mBuildRoot->gameObject()->GetComponentsInChildren<engine::ui::CanvasGroup>(true)) {
        const std::string& name = group->gameObject()->name();
        int id = 0;
        // The whole name has to be a number: "12a" parses as 12 but stops before the end, and an
        // empty name gives an error, so both are left out.
        const auto [end, ec] = std::from_chars(name.data(), name.data() + name.size(), id);
        // A button the tables do not know is left out; the rest of the map still works.
        if (ec != std::errc() || end != name.data() + name.size() || !table || !table->BuildConfigDataByID.Find(id)) {
            engine::Log::Error("MapPanel: the button " + name + " names no building", ToString());
            continue;
        }
        // If two buttons share a name, the later one takes the entry and the earlier one is never
        // wired.
        mBuildList.insert_or_assign(name, engine::Ref<engine::ui::CanvasGroup>(group));
    }
}

void MapPanel::OnShow(const std::any&) {
    SetBackdrop();
    RefreshMarker();
    RefreshBuildings();
}

// Zero when the map's rectangle is missing, which makes MarkerFor pin the marker's x to 0.
engine::Vector2 MapPanel::MapSize() const {
    const engine::RectTransform* r = mMapRect.Get();
    return r ? r->rect().size() : engine::Vector2{};
}

engine::Vector2 MapPanel::MarkerFor(engine::Vector3 c) const {
    const engine::Vector2 size = MapSize();
    // World x runs along the map's x and world z along its y. With no offset, a camera at x 170
    // and z -148 lands on the map's centre.
    float x = (c.x - kSiteX - mOffsetPos.x) * xScale;
    float y = (c.z + kSiteZ - mOffsetPos.y) * yScale;
    // A camera beyond the side edges keeps its marker on the edge instead of leaving the map.
    x = std::clamp(x, -size.x / 2, size.x / 2);
    y = std::max(y, -size.y / 2);  // no upper limit
    return {x, y};
}

std::optional<engine::Vector3> MapPanel::CameraFor(engine::Vector2 local) const {
    const engine::Vector2 size = MapSize();
    // Taps in the strip of kEdgeMargin along the edges give no target. A tap at the centre gives x
    // 170, height 175 and z -148.
    const float w = size.x / 2 - kEdgeMargin, h = size.y / 2 - kEdgeMargin;
    if (local.x < -w || local.x > w || local.y < -h || local.y > h) return std::nullopt;
    return engine::Vector3{local.x / xScale + kSiteX, kTapHeight, local.y / yScale - kSiteZ};
}

void MapPanel::RefreshMarker() {
    VoCamera* cam = VoCamera::Instance();
    engine::RectTransform* marker = mCurLocation.Get();
    if (!cam->MainCameraTr() || !marker) return;
    // The camera as a tap would place it: a tap at the marker keeps the view.
    const engine::Vector2 at = MarkerFor(cam->MainCameraLocalAtHeight(kTapHeight));
    marker->SetLocalPosition({at.x, at.y, 0});
}

void MapPanel::RefreshBuildings() {
    DataManager* dm = DataManager::Existing();
    for (auto& [name, ref] : mBuildList) {
        engine::ui::CanvasGroup* group = ref.Get();
        if (!group) continue;
        // Cannot throw: OnAwake kept only names that parse as a whole int.
        const int id = std::stoi(name);
        // Level 1 does not count as built: levels 0 and 1, or a missing data manager, give the
        // half-faded button that answers with the toast.
        const bool built = dm && dm->GetBuildLevel(id) > 1;
        group->alpha = built ? 1 : 0.5f;
        auto* button = group->gameObject()->GetComponent<engine::ui::Button>();
        if (!button) continue;
        // This runs on every show, so the old listener has to go. Otherwise presses would pile up,
        // and a building finished since the last show would still answer with the toast too.
        button->onClick.RemoveAllListeners();
        if (built) {
            engine::Ref<MapPanel> self(this);
            button->onClick.AddListener([self, id] {
                if (MapPanel* v = self.Get()) v->MoveToBuilding(id);
            });
        } else {
            button->onClick.AddListener([] {
                DorvTool::PlaySound(kOpenSound);
                DorvTool::ShowTipBar(kNotBuiltToast);
            });
        }
    }
}

void MapPanel::MoveToBuilding(int buildingId) {
    DorvTool::PlaySound(kOpenSound);
    SceneItemManager* sim = SceneItemManager::Instance();
    Building* open = sim->curSelectBuilding.Get();
    // The building already selected needs only the camera brought back to its focus point; any
    // other goes through the scene's full focus. If the selected one has no focus point, the map
    // just closes.
    if (open && open->id == buildingId) {
        if (open->cameraFocus)
            VoCamera::Instance()->MoveTo(open->cameraFocus->position(), false, engine::Vector3::zero(), {}, true);
    } else {
        sim->FocusBuildingAnyWhere(buildingId, {});
    }
    HideMap();
}

void MapPanel::OnPointerClick(engine::ui::PointerEventData& e) {
    DorvTool::PlaySound(kOpenSound);
    // The click that ends a drag moves nothing and leaves the map open, though its sound has
    // played.
    if (mIsDrag) return;
    engine::Vector2 local;
    const engine::RectTransform* map = mMapRect.Get();
    // The point in the map's own rectangle: the map's centre is the origin whatever its place in the frame.
    if (map && engine::ui::RectTransformUtility::ScreenPointToLocalPointInRectangle(map, e.position, local))
        if (const std::optional<engine::Vector3> target = CameraFor(local)) {
            engine::Vector3 to = *target;
            // Holds the target by value and looks the camera up when it runs, since it may run
            // after this call has returned.
            auto place = [to] {
                if (engine::Transform* cam = VoCamera::Instance()->MainCameraTr()) cam->SetLocalPosition(to);
            };
            // With a building selected, the camera is placed as the follow-up of BackToScene, so
            // that the way back from the close view does not override the new place. With none
            // selected, or no scene object found, it is placed at once.
            SceneItemManager* sim = SceneItemManager::Instance();
            engine::GameObject* ground =
                sim->curSelectBuilding ? gameObject()->world()->FindPath("/Environment/交互区域0", false) : nullptr;
            if (GameScene* scene = ground ? ground->GetComponent<GameScene>() : nullptr)
                scene->BackToScene(Veltrix::Action::Owned(scene, 0, place));
            else
                place();
        }
    // Reached by every tap that is not a drag, so a tap on the margin closes the map without
    // moving the camera.
    HideMap();
}

void MapPanel::SetBackdrop() {
    engine::ui::Image* b = bg.Get();
    if (!b) return;
    // AnimateOut fades this picture to 0. A fade still running when the map opens again would go
    // on lowering the alpha set below.
    engine::TweenManager::Shared().KillTarget(b);
    engine::Color c = b->color();
    c.a = kBackdropAlpha;
    b->SetColor(c);
}

void MapPanel::HideMap() { UIManager::Hide<MapPanel, PopupPanelLayer>(); }

void MapPanel::AnimateIn(Veltrix::UI::Action finish) {
    if (engine::ui::UiAnimation* a = mView.Get()) a->Show([finish] {
            if (finish) finish();
        });
    else if (finish) finish();
}

void MapPanel::AnimateOut(Veltrix::UI::Action finish) {
    // The fade runs beside the panel's own animation and finish does not wait for it; the next
    // OnShow puts the alpha back.
    if (engine::ui::Image* b = bg.Get()) engine::ui::TweenFade(b, 0, 0.2f);
    if (engine::ui::UiAnimation* a = mView.Get()) a->Hide([finish] {
            if (finish) finish();
        });
    else if (finish) finish();
}
