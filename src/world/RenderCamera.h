#pragma once
// The camera that renders one car model into a render texture for the garage
// dialog and the collection pop-up; the player turns the view by dragging over
// the panel's picture.
#include <memory>
#include <string>
#include <string_view>

#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/render/Camera.h"

enum class RawImageType : int { tujian = 0, cheku = 1 };

class RenderCamera : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "RenderCamera";
    static void Describe(engine::Schema& s) {
        s.Field("tujian", &RenderCamera::tujian)
            .Field("cheku", &RenderCamera::cheku)
            .Field("DargRect", &RenderCamera::DargRect)
            .Field("targetParent", &RenderCamera::targetParent);
    }

    // The render camera made last.
    static inline engine::Ref<RenderCamera> instance;

    std::shared_ptr<const engine::RenderTexture> tujian, cheku;
    engine::Ref<engine::RectTransform> DargRect;
    engine::Ref<engine::Camera> mCamera;
    engine::Ref<engine::Transform> targetParent;

    // Shows the model "RenderCar/Image_" + name + "1" for the picture `rect`.
    void CreateCarModel(const std::string& name, RawImageType type, engine::RectTransform* rect);
    // The shown car, or null.
    engine::Transform* GetCurShowCar() const;
    // Turns the view about the world up axis through the shown car.
    void RotateView(float degrees);

protected:
    void Awake() override;
};
