#pragma once
// Canvases: the roots of screen UI.
//
// A Canvas on a root object lays its subtree out on the screen. In the screen
// modes its own rectangle is the screen divided by the scale factor (a
// CanvasScaler on the same object sets the factor from a reference resolution),
// centred on the world origin, so its world units are screen pixels. Graphics
// draw in hierarchy order; canvases among themselves by sorting order.
// A Canvas below another canvas is part of that canvas.
//
// A GraphicRaycaster on the canvas object makes its graphics receive pointer
// events; a canvas without one is only drawn (effects overlays).
#include <memory>
#include <string_view>
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Math.h"
#include "engine/object/Transform.h"
#include "engine/ui/EventSystem.h"

namespace engine::ui {

class Graphic;
class Canvas;
class UiSystem;

// A 2D affine map: (x, y) -> (a x + c y + tx, b x + d y + ty).
struct Affine2 {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
    Vector2 Apply(Vector2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Affine2 operator*(const Affine2& o) const {  // this after o
        return {a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d, b * o.c + d * o.d,
                a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    // False when it maps everything onto a line (a zero scale).
    bool Invert(Affine2& out) const;
};

// One graphic as the canvas drew it last: where its rectangle lies on the
// screen and what clips it.
struct DrawItem {
    Graphic* graphic = nullptr;
    const Canvas* canvas = nullptr;
    // Screen corners: bottom-left, top-left, top-right, bottom-right.
    Vector2 corners[4];
    // The graphic's rectangle in its own space (relative to its pivot).
    Rect local;
    // Local rectangle -> screen pixels.
    Affine2 toScreen;
    bool clipped = false;
    Rect clip;  // screen rectangle, when clipped
    Color color;  // colour x renderer alpha x canvas-group alpha
};

class Canvas : public Component {
public:
    static constexpr std::string_view kTypeName = "UI.Canvas";
    enum class RenderMode { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2 };

    static void Describe(Schema& s) {
        s.Field("renderMode", &Canvas::renderMode)
            .Field("sortingOrder", &Canvas::sortingOrder)
            .Field("planeDistance", &Canvas::planeDistance)
            .Field("worldCamera", &Canvas::worldCamera);
    }

    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    int sortingOrder = 0;
    float planeDistance = 100;
    // The camera component of a camera-mode canvas (kept for the game; the
    // screen modes map to pixels whatever it is).
    Ref<Component> worldCamera;

    // No canvas above it.
    bool isRootCanvas() const;
    // The factor from canvas units to screen pixels.
    float scaleFactor() const { return scaleFactor_; }

    // Sizes the canvas to the screen (scaler included); the UI system calls it.
    void FitToScreen(Vector2 screen);

    // The graphics in drawing order, rebuilt when the layout revision moved.
    const std::vector<DrawItem>& Items();
    // Graphics under a screen point that take raycasts, topmost first.
    void RaycastGraphics(Vector2 screen, std::vector<RaycastResult>& out, BaseRaycaster* module);
    // Whether a graphic is drawn at the screen point (seen, inside its clip, below
    // no canvas group that lets raycasts through), raycast target or not.
    bool DrawsAt(Vector2 screen);
    uint64_t cacheBuilds() const { return cacheBuilds_; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Clip {
        Rect rect;
    };
    void Rebuild();
    void Visit(GameObject* o, const Affine2& parentToScreen, Vector2 parentMin, Vector2 parentSize, int clip,
               bool isRoot);

    float scaleFactor_ = 1;
    UiSystem* ui_ = nullptr;
    uint64_t cachedRevision_ = 0;
    uint64_t cacheBuilds_ = 0;
    std::vector<DrawItem> items_;
    std::vector<Affine2> inverse_;  // screen -> local, per item
    std::vector<int> itemClip_;
    std::vector<Rect> clips_;
};

class CanvasScaler : public Component {
public:
    static constexpr std::string_view kTypeName = "UI.CanvasScaler";
    enum class ScaleMode { ConstantPixelSize = 0, ScaleWithScreenSize = 1 };
    enum class MatchMode { MatchWidthOrHeight = 0, Expand = 1, Shrink = 2 };

    static void Describe(Schema& s) {
        s.Field("uiScaleMode", &CanvasScaler::uiScaleMode)
            .Field("scaleFactor", &CanvasScaler::scaleFactor)
            .Field("referenceResolution", &CanvasScaler::referenceResolution)
            .Field("screenMatchMode", &CanvasScaler::screenMatchMode)
            .Field("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight);
    }

    ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
    float scaleFactor = 1;  // constant pixel size
    Vector2 referenceResolution{1080, 1920};
    MatchMode screenMatchMode = MatchMode::MatchWidthOrHeight;
    // 0 matches the width, 1 the height, between them a blend in log space.
    float matchWidthOrHeight = 0;

    float FactorFor(Vector2 screen) const;
};

// Makes a canvas's graphics receive pointer events.
class GraphicRaycaster : public BaseRaycaster {
public:
    static constexpr std::string_view kTypeName = "UI.GraphicRaycaster";
    static void Describe(Schema& s) { s.Field("ignoreReversedGraphics", &GraphicRaycaster::ignoreReversedGraphics); }
    bool ignoreReversedGraphics = false;

    void Raycast(Vector2 screen, std::vector<RaycastResult>& out) override;
    int sortOrderPriority() const override;
    bool isUi() const override { return true; }
};

// Conversions between screen pixels and rectangles of screen canvases.
struct RectTransformUtility {
    // The screen point in the rectangle's own space; false when the rectangle
    // cannot be inverted.
    static bool ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 screen, Vector2& local);
    static bool RectangleContainsScreenPoint(const RectTransform* rect, Vector2 screen);
    // Where a world point of a screen canvas lies on the screen, and back.
    static Vector2 WorldToScreenPoint(const Component* onCanvas, Vector3 world);
    static Vector3 ScreenToWorldPoint(const Component* onCanvas, Vector2 screen);
};

}  // namespace engine::ui
