#pragma once
// The two scene signs on the scene's own sign canvas: an item sign that opens
// the equipment panel of a room item, and a visitor sign that opens the
// visitor-event panel. The scene item manager pools them ("ItemSign",
// "NpcSign"); a requester takes one and calls Show. Each follows its target
// through the main camera until it is hidden.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/ui/Graphic.h"
#include "world/EffectEnums.h"

// What both signs share: the target, the offset, the tap target and placement.
class SceneSignBase : public engine::Component {
public:
    static constexpr int kExecutionOrder = 11;
    static void Describe(engine::Schema& s) {
        s.Field("icon", &SceneSignBase::icon).Field("bg", &SceneSignBase::bg).Field("image", &SceneSignBase::image);
    }

    engine::Ref<engine::ui::Image> icon;
    engine::Ref<engine::ui::Image> bg;
    engine::Ref<engine::ui::Image> image;
    engine::Vector2 _offset;
    bool isShowing = false;
    engine::Ref<engine::Transform> _targetTransform;

    void HideSign();

protected:
    void Awake() override;
    void LateUpdate() override;

    // Under `root`, placed, activated, tappable.
    void Begin(engine::RectTransform* root);
    void Place();
    void SetTapTarget(bool on);
    // How high above its target the sign floats.
    virtual float Lift() const = 0;

private:
    void OnShowTaskOut(bool closeGame);
    engine::Ref<engine::RectTransform> rect_;
};

class SceneItemTouchableSign : public SceneSignBase {
public:
    static constexpr std::string_view kTypeName = "SceneItemTouchableSign";
    static void Describe(engine::Schema& s) {
        SceneSignBase::Describe(s);
        s.Field("signSprites", &SceneItemTouchableSign::signSprites)
            .Field("colorStrings", &SceneItemTouchableSign::colorStrings);
        s.Method("OnSignTouched", &SceneItemTouchableSign::OnSignTouched);
    }

    int roomId = 0;
    int itemId = 0;
    SceneItemSignEnum signType = SceneItemSignEnum::None;
    // Entry 0 for every type but LvUp, entry 1 for LvUp.
    std::vector<std::shared_ptr<const engine::Sprite>> signSprites;
    std::vector<std::string> colorStrings{"#5742FF", "#14AB13"};

    void Show(engine::Transform* targetTransform, SceneItemSignEnum type, int targetRoomId, int targetItemId,
              engine::Vector2 offset);
    void OnSignTouched();

protected:
    float Lift() const override { return 2.8f; }
};

class SceneNpcTouchableSign : public SceneSignBase {
public:
    static constexpr std::string_view kTypeName = "SceneNpcTouchableSign";
    static void Describe(engine::Schema& s) {
        SceneSignBase::Describe(s);
        s.Method("OnSignTouched", &SceneNpcTouchableSign::OnSignTouched);
    }

    int npcId = 0;

    void Show(engine::Transform* targetTransform, int targetNpcId, engine::Vector2 offset);
    void OnSignTouched();

protected:
    float Lift() const override { return 1.8f; }
};
