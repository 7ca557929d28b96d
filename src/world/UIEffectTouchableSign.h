#pragma once
// The two-stage touch sign over an agent that wants a service (litter, a repair,
// a drunk customer). Stage 1 shows the service's icon; a tap calls a service
// robot when one of that kind exists (stage 2: waiting dots, and a toast),
// otherwise it only sends the offer to unlock such a robot. The sign stays
// until its owner hides it.
#include <memory>
#include <string_view>
#include <vector>

#include "engine/tween/Tween.h"
#include "engine/ui/Graphic.h"
#include "world/EffectSeams.h"
#include "world/UIEffectBase.h"

class UIEffectTouchableSign : public UIEffectBase {
public:
    static constexpr std::string_view kTypeName = "UIEffectTouchableSign";
    static void Describe(engine::Schema& s) {
        s.Field("CircleBg", &UIEffectTouchableSign::CircleBg)
            .Field("Icon", &UIEffectTouchableSign::Icon)
            .Field("PointList", &UIEffectTouchableSign::PointList)
            .Field("halfPointAnimateTime", &UIEffectTouchableSign::halfPointAnimateTime);
        s.Method("OnSignTouched", &UIEffectTouchableSign::OnSignTouched);
    }

    TouchableSignEnum SignType = TouchableSignEnum::None;
    engine::Ref<engine::ui::Image> CircleBg;
    engine::Ref<engine::ui::Image> Icon;
    std::vector<engine::Ref<engine::ui::Image>> PointList;
    engine::Vector2 _offset;
    int curStage = 1;
    bool isShowing = false;
    engine::Sequence pointSequence;
    float halfPointAnimateTime = 0.25f;
    engine::Ref<engine::ui::Image> image;

    // The service-call marker that showed the sign (a component implementing
    // IServiceCallMarker), or none.
    IServiceCallMarker* actionCallAI() const;

    void Show(engine::Component* action, TouchableSignEnum signEnuml, engine::Vector2 offset);
    void HideSign();
    void OnSignTouched();

protected:
    void OnCreated() override;
    void LateUpdate() override;

private:
    void ShowSign();
    void SetPoints(bool on);
    void SetTapTarget(bool on);
    void OnOutOfBuilding();
    void OnShowOutOfBuildingButton(bool isIn);
    void OnShowTaskOut(bool closeGame);

    engine::Ref<engine::Component> action_;
};
