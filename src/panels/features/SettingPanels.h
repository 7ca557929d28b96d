#pragma once
// The settings pop-up (music and sound switches, the version, the chat-group
// button) and the map of the whole site (a marker at the camera's place, a
// button per building, a tap anywhere else on the map moves the camera there).
// Neither owns game state: they change the camera, the audio switches and the
// saved audio settings.
#include <any>
#include <optional>
#include <string>
#include <string_view>

#include "core/GameActions.h"
#include "engine/object/Component.h"
#include "engine/object/Math.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiAnimation.h"
#include "engine/util/OrderedMap.h"
#include "ui/UIAttribute.h"
#include "ui/ViewBase.h"

// One on/off switch's look: the two state pictures and the knob that slides
// between its two places.
class SettingBtnShow : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "SettingBtnShow";
    static constexpr float kSlideSeconds = 0.3f;
    static void Describe(engine::Schema& s) {
        s.Field("imgOn", &SettingBtnShow::imgOn)
            .Field("imgOff", &SettingBtnShow::imgOff)
            .Field("imgDotmove", &SettingBtnShow::imgDotmove)
            .Field("posOn", &SettingBtnShow::posOn)
            .Field("posOff", &SettingBtnShow::posOff);
    }

    engine::Ref<engine::GameObject> imgOn, imgOff;
    engine::Ref<engine::Transform> imgDotmove, posOn, posOff;

    void SetOn() { Set(true); }
    void SetOff() { Set(false); }

private:
    void Set(bool on);
};

// Switches the background music or the sound effects in the saved settings.
class SwitchAudioSetting final : public Veltrix::GameAction {
public:
    enum class Which { Music, Sound };
    explicit SwitchAudioSetting(Which which) : which_(which) {}
    void Describe(std::string& line) const override;
    std::optional<Veltrix::Refusal> Check() const override;
    void Apply() override;

private:
    Which which_;
};

class SettingPanelUIQ : public Veltrix::UI::ViewBase {
public:
    static constexpr std::string_view kTypeName = "SettingPanelUIQ";
    static void DescribeBindings(Veltrix::ViewBindings<SettingPanelUIQ>& b) {
        b.Path("Panel", &SettingPanelUIQ::UIview)
            .Path("btnBack", &SettingPanelUIQ::btnBack)
            .Path("Panel/Body/btnMusic", &SettingPanelUIQ::btnMusic)
            .Path("Panel/Body/btnSound", &SettingPanelUIQ::btnSound)
            .Path("Panel/Body/btnQQ", &SettingPanelUIQ::btnQQ)
            .Path("Panel/Body/btnMusic/objMusic", &SettingPanelUIQ::objMusic)
            .Path("Panel/Body/btnSound/objSound", &SettingPanelUIQ::objSound)
            .Path("Panel/Body/txtLV", &SettingPanelUIQ::txtLV);
    }

    engine::Ref<engine::ui::Button> btnBack, btnMusic, btnSound, btnQQ;
    engine::Ref<SettingBtnShow> objMusic, objSound;
    engine::Ref<engine::ui::Text> txtLV;
    engine::Ref<engine::ui::UiAnimation> UIview;
    std::string bgName = "Audio/Music/bgMusic";

    void Btn_Music_Click();
    void Btn_Sound_Click();
    void Btn_Back_Click();
    // Apply the saved switch to the audio and the switch's look.
    void SwicthMusicBtn();
    void SwicthSound();

protected:
    void OnAwake(const std::any&) override;
    void OnShow(const std::any&) override;
    void AnimateIn(Veltrix::UI::Action finish) override;
    void AnimateOut(Veltrix::UI::Action finish) override;
};

class MapPanel : public Veltrix::UI::ViewBase, public engine::ui::IPointerClickHandler {
public:
    static constexpr std::string_view kTypeName = "MapPanel";
    // Taps this close to the map's edge only close the map.
    static constexpr float kEdgeMargin = 20;
    static void Describe(engine::Schema& s) {
        s.Field("mOffsetPos", &MapPanel::mOffsetPos).Field("xScale", &MapPanel::xScale).Field("yScale", &MapPanel::yScale);
    }
    static void DescribeBindings(Veltrix::ViewBindings<MapPanel>& b) {
        b.Path("Panel", &MapPanel::mView)
            .Path("bg", &MapPanel::bg)
            .Path("Panel/Body/mMapRect", &MapPanel::mMapRect)
            .Path("Panel/Body/mMapRect/mBuildRoot", &MapPanel::mBuildRoot)
            .Path("Panel/Body/mMapRect/mCurLocation", &MapPanel::mCurLocation);
    }

    engine::Camera* uiCamera = nullptr;
    engine::Vector2 mOffsetPos;
    engine::Ref<engine::RectTransform> mCurLocation, mMapRect;
    engine::Ref<engine::Transform> mBuildRoot;
    engine::OrderedMap<std::string, engine::Ref<engine::ui::CanvasGroup>> mBuildList;
    engine::Ref<engine::ui::Image> bg;
    bool mIsDrag = false;
    engine::Ref<engine::ui::UiAnimation> mView;
    float xScale = 2.5f, yScale = 3.2f;

    // The marker's place on the map for a camera at `camera` (its local position).
    engine::Vector2 MarkerFor(engine::Vector3 camera) const;
    // The camera's local position for a tap at `local` on the map, none when the
    // tap lies within the margin of the map's edge.
    std::optional<engine::Vector3> CameraFor(engine::Vector2 local) const;
    void OnPointerClick(engine::ui::PointerEventData& e) override;

protected:
    void OnAwake(const std::any&) override;
    void OnShow(const std::any&) override;
    void AnimateIn(Veltrix::UI::Action finish) override;
    void AnimateOut(Veltrix::UI::Action finish) override;

private:
    void RefreshMarker();
    void RefreshBuildings();
    void MoveToBuilding(int buildingId);
    void HideMap();
    void SetBackdrop();
    engine::Vector2 MapSize() const;
};

// Makes the switch look known to template files.
void RegisterSettingWidgets();
