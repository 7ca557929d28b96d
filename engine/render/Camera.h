#pragma once
// Cameras, the screen they draw on, and render textures.
//
// A camera looks along its transform's +z with +y up. Viewport points run from
// (0, 0) at the bottom left to (1, 1) at the top right of the camera's rect, with
// z the distance in front of the camera; screen points are pixels of the screen
// (or of the target texture), origin at the bottom left. An orthographic camera's
// size is half the height of its view in world units; its width follows the
// aspect ratio.
//
// Headless nothing is drawn: a camera is the state a front end reads (and the
// maths of its conversions), a render texture a placeholder image of a size and
// a colour until a front end draws into it.
#include <array>
#include <memory>
#include <string_view>

#include "engine/io/Assets.h"
#include "engine/object/Component.h"
#include "engine/physics/Geometry.h"
#include "engine/physics/Physics.h"

namespace engine {

class World;

// The size of the screen of one world, in pixels (a portrait phone until a
// front end sets it).
// The screen of a world (a part of its run).
struct Display {
    static constexpr std::string_view kTypeName = "Display";
    int width = 1080;
    int height = 1920;

    static Display& Of(World& world);
};

// A texture a camera renders into. Files ".rtex" hold a JSON object
// {"width": 512, "height": 512, "color": [r, g, b, a]}; the colour is what the
// placeholder image shows.
class RenderTexture : public Texture {
public:
    RenderTexture(std::string name, int width, int height, Color placeholder = {0.2f, 0.2f, 0.2f, 1})
        : Texture(std::move(name), width, height), placeholder_(placeholder) {}
    Color placeholderColor() const { return placeholder_; }

    static constexpr std::array<std::string_view, 1> kAssetExtensions{".rtex"};
    static std::shared_ptr<const RenderTexture> DecodeAsset(const AssetFile& file);

private:
    Color placeholder_;
};

class Camera : public Component {
public:
    static constexpr std::string_view kTypeName = "Camera";
    static void Describe(Schema& s);

    bool orthographic = false;
    float orthographicSize = 5;
    float fieldOfView = 60;  // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    Rect rect{0, 0, 1, 1};  // the part of the screen it draws on, as viewport fractions
    float depth = 0;        // draw order among cameras, lower first
    int cullingMask = ~0;   // layers it draws
    Color backgroundColor{0.19f, 0.3f, 0.47f, 1};
    std::shared_ptr<const RenderTexture> targetTexture;

    // The first enabled camera tagged "MainCamera" on an active object, in
    // hierarchy order; null when there is none.
    static Camera* Main(World& world);
    // Every enabled camera on an active object, by depth, then hierarchy order.
    static std::vector<Camera*> All(World& world);

    // Pixels of the screen (or of the target texture) the camera covers.
    Rect pixelRect() const;
    int pixelWidth() const;
    int pixelHeight() const;
    float aspect() const;

    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 ScreenToViewportPoint(Vector3 screen) const;
    Vector3 ViewportToScreenPoint(Vector3 viewport) const;
    // From the near plane through the point: parallel to the view for an
    // orthographic camera, from the eye for a perspective one.
    Ray ViewportPointToRay(Vector3 viewport) const;
    Ray ScreenPointToRay(Vector3 screen) const;

    // Whether the camera draws objects on this layer.
    bool DrawsLayer(int layer) const { return layer >= 0 && layer < 32 && (static_cast<unsigned>(cullingMask) >> layer & 1u); }

private:
    Vector2 TargetSize() const;
    Vector2 HalfExtentAt(float distance) const;  // half width and height of the view
};

// Lets pointer input reach scene colliders through a camera: the hits under a
// screen point, nearest first, on the layers of eventMask that the camera draws.
class PhysicsRaycaster : public Component {
public:
    static constexpr std::string_view kTypeName = "PhysicsRaycaster";
    static void Describe(Schema& s) { s.Field("eventMask", &PhysicsRaycaster::eventMask); }

    int eventMask = ~0;

    Camera* eventCamera() const;
    std::vector<RaycastHit> Raycast(Vector2 screenPoint) const;
};

}  // namespace engine
