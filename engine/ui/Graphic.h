#pragma once
// Graphics of the screen canvases: the base Graphic (colour, material, raycast
// target), Image (a sprite, plain or filled), RawImage (a texture, such as a
// render texture), and the modifiers that act on a subtree: CanvasGroup (alpha
// inherited by children, interactable, blocks raycasts), RectMask2D (clips the
// subtree to its rectangle, for drawing and for hits) and Outline (a text or
// image outline colour).
//
// Every graphic draws in hierarchy order within its canvas: later siblings and
// children draw over earlier ones. A graphic is drawn and hit only while it is
// enabled and its object active in hierarchy.
#include <memory>
#include <string_view>

#include "engine/io/Assets.h"
#include "engine/object/Component.h"
#include "engine/object/Math.h"
#include "engine/object/Transform.h"

namespace engine::ui {

class Graphic : public Component {
public:
    static constexpr std::string_view kTypeName = "UI.Graphic";

    static void Describe(Schema& s) {
        s.Field("color", &Graphic::color_)
            .Field("raycastTarget", &Graphic::raycastTarget)
            .Field("material", &Graphic::material);
    }

    Color color() const { return color_; }
    void SetColor(Color c) { color_ = c; }
    // Multiplies the colour's alpha when drawn (toggles fade their mark so),
    // apart from the colour code sets.
    float rendererAlpha() const { return rendererAlpha_; }
    void SetRendererAlpha(float a) { rendererAlpha_ = a; }
    RectTransform* rectTransform() const { return transform() ? transform()->AsRect() : nullptr; }

    // Whether hits at this graphic count (see EventSystem).
    bool raycastTarget = true;
    // None, or a shared material (the grey look of disabled cards).
    std::shared_ptr<const Material> material;

    // The colour as drawn: colour x renderer alpha x the alpha of the canvas
    // groups above it.
    Color DrawColor() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

    Color color_ = Color::white();
    float rendererAlpha_ = 1;
};

class Image : public Graphic {
public:
    static constexpr std::string_view kTypeName = "UI.Image";

    enum class Type { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };
    enum class FillMethod { Horizontal = 0, Vertical = 1, Radial90 = 2, Radial180 = 3, Radial360 = 4 };

    static void Describe(Schema& s) {
        Graphic::Describe(s);
        s.Field("sprite", &Image::sprite)
            .Field("type", &Image::type)
            .Field("fillMethod", &Image::fillMethod)
            .Field("fillAmount", &Image::fillAmount_)
            .Field("fillOrigin", &Image::fillOrigin)
            .Field("fillClockwise", &Image::fillClockwise)
            .Field("preserveAspect", &Image::preserveAspect);
    }

    std::shared_ptr<const Sprite> sprite;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    int fillOrigin = 0;
    bool fillClockwise = true;
    bool preserveAspect = false;

    // 0 to 1 (clamped); drawn only when the type is Filled.
    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float f) { fillAmount_ = f < 0 ? 0 : f > 1 ? 1 : f; }
    // Sizes the rectangle to the sprite's pixels.
    void SetNativeSize();

private:
    float fillAmount_ = 1;
};

// Shows a texture as it is (a render texture, a picture loaded by code).
class RawImage : public Graphic {
public:
    static constexpr std::string_view kTypeName = "UI.RawImage";
    static void Describe(Schema& s) {
        Graphic::Describe(s);
        s.Field("texture", &RawImage::texture).Field("uvRect", &RawImage::uvRect);
    }
    std::shared_ptr<const Texture> texture;
    Rect uvRect{0, 0, 1, 1};
};

class CanvasGroup : public Component {
public:
    static constexpr std::string_view kTypeName = "UI.CanvasGroup";
    static void Describe(Schema& s) {
        s.Field("alpha", &CanvasGroup::alpha)
            .Field("interactable", &CanvasGroup::interactable)
            .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts)
            .Field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups);
    }
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    // Product of the alphas of the enabled groups on the object and above it,
    // up to a group that ignores its parents.
    static float AlphaAt(const GameObject* o);
    // False when an enabled group on the object or above it says no.
    static bool InteractableAt(const GameObject* o);
    static bool BlocksRaycastsAt(const GameObject* o);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

// Clips its subtree to its own rectangle (the viewport of a scroll view).
class RectMask2D : public Component {
public:
    static constexpr std::string_view kTypeName = "UI.RectMask2D";

protected:
    void OnEnable() override;
    void OnDisable() override;
};

class Outline : public Component {
public:
    static constexpr std::string_view kTypeName = "UI.Outline";
    static void Describe(Schema& s) {
        s.Field("effectColor", &Outline::effectColor).Field("effectDistance", &Outline::effectDistance);
    }
    Color effectColor{0, 0, 0, 0.5f};
    Vector2 effectDistance{1, -1};
};

}  // namespace engine::ui
