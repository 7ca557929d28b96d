#pragma once
// The comment stars satisfied customers drop: a star bobs where it fell until
// the player taps it or its wait runs out, then turns, shows its trail and flies
// to the upper right of the screen, sized by the camera's zoom, and goes back to
// its pool when it arrives. In flight it is drawn on "CommentStarFX" (over the
// screens) while no pop-up is open, else on "CommentStar", the layer the tap
// detector casts at.
#include <array>
#include <string_view>

#include "core/RunStatic.h"
#include "engine/object/Component.h"
#include "engine/object/Math.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "sim/actions/GarageActions.h"
#include "sim/agents/VoAILerp.h"

class CommentStar : public engine::Component, public VoWork::CommentStarTarget {
public:
    static constexpr std::string_view kTypeName = "CommentStar";
    static constexpr const char* kWaitLayer = "CommentStar";
    static constexpr const char* kFlightLayer = "CommentStarFX";
    static void Describe(engine::Schema& s) {
        s.Field("BarID", &CommentStar::BarID)
            .Field("trailGo", &CommentStar::trailGo)
            .Field("animateTime", &CommentStar::animateTime)
            .Field("autoSelectTime", &CommentStar::autoSelectTime)
            .Field("doRotate", &CommentStar::doRotate)
            .Field("doScale", &CommentStar::doScale);
    }

    int BarID = 0;
    engine::Ref<engine::GameObject> trailGo;
    engine::Transform* tr = nullptr;
    float animateTime = 0.5f;
    float autoSelectTime = 15;
    float addSelectTime = 0;
    engine::Quaternion originRotate;
    engine::Vector3 originScale{1, 1, 1};
    engine::Vector3 doRotate{55, -45, 0};
    engine::Vector3 doScale{1, 1, 1};
    float cameraSizeRange = 0;
    bool isWaiting = false;
    bool doseReceiveAndProccessed = true;
    bool isFlying = false;
    float timeStep = 0;

    void SetBarID(int barId) override { BarID = barId; }
    // Take-off: a tap or the end of the wait.
    void OnSelected();
    // The flight's size for a camera of `size` zoomed in as far as `clampMin`
    // (s on every axis): 0.35 zoomed in fully, 3.01 at size 45.
    static float TweenScaleFor(float size, float clampMin, float cameraSizeRange);
    // Open pop-up views: every layer's open views but the main screen's and the coin bar's.
    static int ShowingViewCount();
    // Puts the object and its direct children on the named layer; an unknown name is logged.
    static void ChangeLayer(engine::Transform* t, const char* layerName);

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void EnableChangerLayer();
    void DisableChangerLayer();
    void SetFlightLayer();
    void Fly();
    void Arrive();
    void Report();
    void ShowTrail(bool on);
    engine::Vector3 GetTweenScale() const;
    bool started_ = false;
};

// The scene-wide tap detector: while the pointer is held it casts through the
// main camera at the waiting stars and takes up to ten, and the camera does not
// pan while a star is under the pointer.
class CommentStarInput : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "CommentStarInput";
    static constexpr int kMaxHits = 10;
    static void Describe(engine::Schema&) {}
    static inline RunStatic<engine::Ref<CommentStarInput>, struct CommentStarInputInstance> Instance{};

    engine::Ref<engine::Camera> mainCamera;
    std::array<engine::RaycastHit, kMaxHits> hits{};
    int layerMask = 0;
    engine::Ray ray;
    bool hasSetCameraDrag = false;

    // The flight's target: the world point under the screen point (0.91, 0.9) at depth 10.
    engine::Vector3 GetStartUIPos() const;
    engine::Vector3 StarUIPos() const { return GetStartUIPos(); }

protected:
    void Awake() override;
    void Update() override;
};

// Makes the star and the tap detector known to scene and template files.
void RegisterCommentStars();
