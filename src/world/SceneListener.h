#pragma once
// What connects the screens to the garage: the listener that turns the panels'
// announcements into camera moves, highlights, model swaps and effects, and the
// empty ground whose tap returns to the whole-map view.
#include <string_view>

#include "core/EventManager.h"
#include "engine/gestures/Gestures.h"
#include "engine/object/Component.h"

class GameRegisterListener : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "GameRegisterListener";

    void SelectItem(int id);
    void CancelSelectItem(int id);
    void FocusRoomUp(int roomId);
    void FocusRoomCenter(float zoom, engine::Vector3 position);
    void FocusBuildingCenter(float zoom, engine::Vector3 position);
    void UpdateItemModel(int id);
    void UpdateRoomState(int id);
    void UpdateBuildingState(int id);
    void FocusRoomFromAnyWhere(int roomId, Veltrix::Action callback);
    void FocusBuildFromAnyWhere(int buildingId, Veltrix::Action callback);
    void SelectItemFromAnyWhere(int itemId);
    void PlayLevelSpecialEffects(int id);
    void FocusSceneObject(Veltrix::EventType eventType, Veltrix::Action callback);

protected:
    void OnEnable() override;
    void OnDisable() override;
    // The free part-box hook: once per save, when the free box is ready and its
    // button shows, it tells the guide (VoGuide_FreeCardBox), at a time no stage runs.
    void Update() override;

private:
    void FocusTuHao(Veltrix::Action cb) { FocusSceneObject(Veltrix::EventType::G_Focus_Object_TuHao, cb); }
    void FocusTuanGou(Veltrix::Action cb) { FocusSceneObject(Veltrix::EventType::G_Focus_Object_TuanGou, cb); }
    void FocusVipCar(Veltrix::Action cb) { FocusSceneObject(Veltrix::EventType::G_Focus_Object_VIP_Car, cb); }
    // Plays the pooled effect at the named child of the first model of (id, lv).
    void PlayAtModelChild(int id, int lv, const char* child, const std::string& effect);
};

class GameScene : public engine::Component, public engine::ITapHandler {
public:
    static constexpr std::string_view kTypeName = "GameScene";
    static void Describe(engine::Schema& s) {
        s.Field("clampMin", &GameScene::clampMin)
            .Field("clampMax", &GameScene::clampMax)
            .Field("selectSize", &GameScene::selectSize)
            .Field("focusTransform", &GameScene::focusTransform);
    }

    float clampMin = 0;
    float clampMax = 0;
    float selectSize = 0;
    engine::Ref<engine::Transform> focusTransform;

    void OnTap(const engine::Finger& finger) override;
    void BackToScene(Veltrix::Action action);

private:
    void Return(Veltrix::Action afterMusic);
};
