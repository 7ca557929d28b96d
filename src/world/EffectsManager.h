#pragma once
// The map scene's effect spawner. It owns one pool per EffectEnum kind, filled
// from the templates "Prefabs/Effects/<kind name>", and hands out overlay
// widgets (the UIEffectBase family: they float on the overlay canvas above a
// scene object) and world effects (the WorldEffectBase family: they live in the
// scene for three seconds). It also plays the star animation of the screens.
//
// Pools: two instances per kind are made when the manager first activates; a
// kind grows by one instance only when every instance is in use (the pool's
// rule: an instance is free while it is not active in the hierarchy). Effects
// are never destroyed in play: they end by deactivating, which hands them back.
//
// A widget or effect handed out is still inactive, and until it is started the
// pool counts it as free: two requests for one kind without a start between them
// give the same object.
#include <string>
#include <string_view>

#include "core/RunStatic.h"
#include "engine/loop/Routine.h"
#include "engine/object/GameObject.h"
#include "engine/object/GameObject.h"
#include "engine/object/Math.h"
#include "engine/object/Transform.h"
#include "engine/render/Projection.h"
#include "engine/ui/Skeleton.h"
#include "world/EffectEnums.h"

// The interface of every overlay widget: the scene object it floats over.
class IFollowTransform {
public:
    virtual ~IFollowTransform() = default;
    virtual void SetFollowTransform(engine::Transform* follow) = 0;
};

class EffectsManager : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "EffectsManager";
    static void Describe(engine::Schema& s) {
        s.Field("UIRoot", &EffectsManager::UIRoot)
            .Field("UIRoot1", &EffectsManager::UIRoot1)
            .Field("UIRoot2", &EffectsManager::UIRoot2)
            .Field("uiStarEffectScale", &EffectsManager::uiStarEffectScale);
    }

    // Set when a manager first activates; none before, or once it is gone.
    static EffectsManager* Instance() { return instance_->Get(); }

    // The template folder.
    std::string prevPath = "Prefabs/Effects/";
    // The reference rectangle that turns viewport points into overlay units, and
    // the two rectangles the widgets go under (rings and bars; everything else).
    engine::Ref<engine::RectTransform> UIRoot, UIRoot1, UIRoot2;
    engine::Vector3 uiStarEffectScale{0.55f, 0.55f, 0.55f};
    engine::Ref<engine::GameObject> boxFree;

    // A widget of the kind, following `followTransform`, still inactive; none
    // when the kind's pool gives nothing.
    engine::GameObject* ShowUIEffect(engine::Transform* followTransform, EffectEnum effectEnum);
    // A world effect of the kind at `followTransform`'s position (its child when
    // isFollow), still inactive; none when the pool gives nothing.
    engine::GameObject* ShowWorldEffect(engine::Transform* followTransform, EffectEnum effectEnum, bool isFollow);

    void ShowMoneyText(engine::Transform* followTransform, const std::string& moneyString);
    void ShowMoneyBlast(engine::Transform* followTransform);
    void ShowCarPriceText(engine::Transform* followTransform, const std::string& moneyString);
    void ShowExpText(engine::Transform* followTransform, const std::string& moneyString);
    void ShowScoreText(engine::Transform* followTransform, const std::string& scoreString);
    void ShowAddMoneyText(engine::Transform* followTransform, const std::string& moneyString);
    void ShowSubtractMoneyText(engine::Transform* followTransform, const std::string& moneyString);

    // Registers the star animation's pool ("boxFree").
    void GetDorvEffects();
    // Plays the star animation in the centre of `parent` (isDanji is not used).
    void ShowUIStarEffect(engine::RectTransform* parent, bool isDanji);
    void ShowUIStarAnimation(engine::RectTransform* parent);
    // The star animation shown last.
    engine::ui::SkeletonGraphic* lastStarGraphic() const { return starGraphic_.Get(); }

    // The overlay widgets' view of the main camera: world point -> viewport
    // point, taken again whenever the camera moved or zoomed.
    engine::Vector3 WorldToViewport(engine::Vector3 world);
    // The size of UIRoot, the overlay's reference rectangle.
    engine::Vector2 OverlaySize() const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Routine ReturnStar(engine::Ref<engine::GameObject> star);

    inline static RunStatic<engine::Ref<EffectsManager>, struct EffectsManagerInstance> instance_{};  // one per run
    engine::ProjectionCache projection_;
    engine::Ref<engine::ui::SkeletonGraphic> starGraphic_;
};
