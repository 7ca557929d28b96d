/*
 * Lays a canvas's object tree out in screen pixels and answers what lies under a screen point.
 * FitToScreen sizes the root rectangle; Rebuild walks the tree with Visit and fills parallel
 * arrays of draw items, inverse maps and clip indices, kept until the world's layout revision
 * moves. Items() guards that cache, so RaycastGraphics and DrawsAt call it before touching the
 * arrays. Both scan from the last item to the first, because later items are drawn on top. The
 * conversions at the end bypass the cache and rely on the world origin being the screen centre.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/object/World.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiSystem.h"

namespace engine::ui {

// On failure `out` is left untouched. `out` must be another object than this one, since the fields
// of this map are still read after the first ones of `out` are written. A scale of 2 with tx 10
// inverts to a scale of 0.5 with tx -5.
bool Affine2::Invert(Affine2& out) const {
    const float det = a * d - b * c;
    if (det == 0 || !std::isfinite(det)) return false;
    const float inv = 1.0f / det;
    out.a = d * inv;
    out.b = -b * inv;
    out.c = -c * inv;
    out.d = a * inv;
    out.tx = -(out.a * tx + out.c * ty);
    out.ty = -(out.b * tx + out.d * ty);
    return true;
}

namespace {

// The local placement of a rect transform as a 2D map (the orthographic view
// of its rotation and scale, onto the canvas plane).
Affine2 LocalAffine(const RectTransform* rt, Vector2 position) {
    const Quaternion q = rt->localRotation();
    const Vector3 s = rt->localScale();
    Affine2 m;
    // Without rotation b and c stay 0, so the quaternion products can be skipped.
    if (q == Quaternion::identity()) {
        m.a = s.x;
        m.d = s.y;
    } else {
        // The columns of the map are the scaled x and y axes after rotation, with z dropped. A
        // quarter turn about z at scale 1 gives a=0, b=1, c=-1, d=0.
        const Vector3 ex = q * Vector3{s.x, 0, 0};
        const Vector3 ey = q * Vector3{0, s.y, 0};
        m.a = ex.x;
        m.b = ex.y;
        m.c = ey.x;
        m.d = ey.y;
    }
    m.tx = position.x;
    m.ty = position.y;
    return m;
}

// The axis-aligned box around the four mapped corners; for a rotated rectangle it is larger than
// the rectangle itself.
Rect ScreenBounds(const Affine2& m, const Rect& r) {
    const Vector2 p[4] = {m.Apply({r.x, r.y}), m.Apply({r.x, r.y + r.height}), m.Apply({r.x + r.width, r.y + r.height}),
                          m.Apply({r.x + r.width, r.y})};
    float x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
    for (const auto& v : p) {
        x0 = std::min(x0, v.x);
        x1 = std::max(x1, v.x);
        y0 = std::min(y0, v.y);
        y1 = std::max(y1, v.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

Rect Intersect(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
    // Rectangles that do not meet would give a negative extent: 0..10 against 20..30 yields 10 -
    // 20, which is clamped to width 0.
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// A graphic this faint is not seen (the window draws nothing for it).
constexpr float kUnseenAlpha = 0.002f;

bool Inside(const Rect& r, Vector2 p) { return p.x >= r.x && p.x <= r.x + r.width && p.y >= r.y && p.y <= r.y + r.height; }

}  // namespace

// ---- Canvas ----

bool Canvas::isRootCanvas() const {
    // The walk starts at the parent and passes over disabled canvases, so a canvas below a
    // disabled one still counts as a root.
    for (GameObject* o = gameObject()->parent(); o; o = o->parent())
        if (Canvas* c = o->GetComponent<Canvas>(); c && c->enabled()) return false;
    return true;
}

void Canvas::OnEnable() {
    if (UiSystem* ui = UiSystem::Of(this)) {
        // Only a root registers itself; the Visit of the canvas above walks straight through a
        // nested one.
        if (isRootCanvas()) ui->AddCanvas(this);
        ui->world().NoteLayoutChange();
    }
}

void Canvas::OnDisable() {
    if (UiSystem* ui = UiSystem::Of(this)) {
        // No root test here: the object may have been moved under another canvas since it was
        // added.
        ui->RemoveCanvas(this);
        ui->world().NoteLayoutChange();
    }
}

float CanvasScaler::FactorFor(Vector2 screen) const {
    // A zero or negative factor falls back to 1, because FitToScreen divides by the result.
    if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor > 0 ? scaleFactor : 1;
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screen.x <= 0 || screen.y <= 0) return 1;
    const float w = screen.x / referenceResolution.x, h = screen.y / referenceResolution.y;
    switch (screenMatchMode) {
        // For a 1080x2400 screen and a 1080x1920 reference, w is 1 and h is 1.25: Expand takes 1,
        // so the whole reference area fits, and Shrink takes 1.25.
        case MatchMode::Expand: return std::min(w, h);
        case MatchMode::Shrink: return std::max(w, h);
        case MatchMode::MatchWidthOrHeight:
        default: {
            const float t = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
            // Blending logarithms treats doubling and halving as equal steps: w=2, h=0.5, t=0.5
            // gives 1, where a linear mean would give 1.25.
            return std::exp2(std::log2(w) * (1 - t) + std::log2(h) * t);
        }
    }
}

void Canvas::FitToScreen(Vector2 screen) {
    if (renderMode == RenderMode::WorldSpace || !isRootCanvas()) return;
    RectTransform* rt = transform()->AsRect();
    if (!rt) return;
    const CanvasScaler* scaler = gameObject()->GetComponent<CanvasScaler>();
    scaleFactor_ = scaler && scaler->enabled() ? scaler->FactorFor(screen) : 1;
    // Anchors collapsed to one point make the size delta the full size, which is how Visit reads
    // it for the root.
    rt->SetAnchorMin({0, 0});
    rt->SetAnchorMax({0, 0});
    rt->SetPivot({0.5f, 0.5f});
    // Size and scale cancel out: 2160 pixels at factor 2 become 1080 units, drawn at scale 2.
    rt->SetSizeDelta(screen / scaleFactor_);
    rt->SetAnchoredPosition({0, 0});
    rt->SetLocalScale({scaleFactor_, scaleFactor_, 1});
}

const std::vector<DrawItem>& Canvas::Items() {
    World* w = world();
    if (w && w->layoutRevision() != cachedRevision_) Rebuild();
    return items_;
}

void Canvas::Rebuild() {
    World* w = world();
    // Stored before the early return below, so an inactive canvas caches its empty list instead of
    // rebuilding on each call.
    cachedRevision_ = w ? w->layoutRevision() : 0;
    ++cacheBuilds_;
    items_.clear();
    inverse_.clear();
    itemClip_.clear();
    clips_.clear();
    ui_ = UiSystem::Of(this);
    if (!ui_ || !gameObject()->activeInHierarchy()) return;
    const Vector2 half = ui_->screenSize() * 0.5f;
    // World origin at the centre of the screen; world units are pixels.
    Affine2 toScreen;
    toScreen.tx = half.x;
    toScreen.ty = half.y;
    if (renderMode == RenderMode::WorldSpace) {
        // Placed by its own transform; seen head-on.
        GameObject* p = gameObject()->parent();
        if (p) {
            // Only the parent's position enters the map, not its rotation or scale; Visit adds the
            // root's own anchored position.
            const Vector3 wp = p->transform()->position();
            toScreen.tx += wp.x;
            toScreen.ty += wp.y;
        }
    }
    Visit(gameObject(), toScreen, {}, {}, -1, true);
}

// Appends an object before its children and siblings in child order, which makes the array order
// the drawing order. An inactive object, or one without a rect transform, drops its whole subtree.
// `clip` is an index into clips_, -1 for none.
void Canvas::Visit(GameObject* o, const Affine2& parentToScreen, Vector2 parentMin, Vector2 parentSize, int clip,
                   bool isRoot) {
    if (!o->activeSelf()) return;
    const RectTransform* rt = o->rectTransform();
    if (!rt) return;
    Vector2 size = rt->sizeDelta();
    Vector2 position = rt->anchoredPosition();
    if (!isRoot) {
        const Vector2 amin = rt->anchorMin(), amax = rt->anchorMax(), pivot = rt->pivot();
        // A parent 200 wide with anchors 0.25 and 0.75 and a size delta of 10 gives a width of
        // 110. With pivot 0.5 the anchor point is 0.5, the middle of the parent.
        size = Vector2::Scale(parentSize, amax - amin) + size;
        const Vector2 anchor = amin + Vector2::Scale(amax - amin, pivot);
        position = parentMin + Vector2::Scale(parentSize, anchor) + position;
    } else if (renderMode == RenderMode::WorldSpace) {
        position = rt->anchoredPosition();
    }
    const Vector2 pivot = rt->pivot();
    // The pivot is the origin of local space, so rotation and scale turn about it; a width of 100
    // with pivot 0.5 starts at -50.
    const Rect local{-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
    const Affine2 m = parentToScreen * LocalAffine(rt, position);

    if (Graphic* g = ui_->graphics.Get(o); g && !g->isDestroying()) {
        DrawItem item;
        item.graphic = g;
        item.canvas = this;
        item.local = local;
        item.toScreen = m;
        item.corners[0] = m.Apply({local.x, local.y});
        item.corners[1] = m.Apply({local.x, local.y + local.height});
        item.corners[2] = m.Apply({local.x + local.width, local.y + local.height});
        item.corners[3] = m.Apply({local.x + local.width, local.y});
        item.clipped = clip >= 0;
        if (clip >= 0) item.clip = clips_[static_cast<size_t>(clip)];
        Affine2 inv;
        if (!m.Invert(inv)) inv = Affine2{0, 0, 0, 0, 1e30f, 1e30f};  // never inside
        // The three arrays grow together: one index must name the same graphic in each.
        items_.push_back(item);
        inverse_.push_back(inv);
        itemClip_.push_back(clip);
    }
    // Handled after the object's own graphic, so a mask clips its descendants but not itself.
    // Nested masks intersect, and since `clip` is passed by value, siblings keep the outer clip.
    if (ui_->masks.Get(o)) {
        Rect r = ScreenBounds(m, local);
        if (clip >= 0) r = Intersect(r, clips_[static_cast<size_t>(clip)]);
        clips_.push_back(r);
        clip = static_cast<int>(clips_.size()) - 1;
    }
    const Vector2 min{local.x, local.y};
    for (size_t i = 0; i < o->childCount(); ++i) Visit(o->GetChild(i), m, min, size, clip, false);
}

void Canvas::RaycastGraphics(Vector2 screen, std::vector<RaycastResult>& out, BaseRaycaster* module) {
    Items();
    UiSystem* ui = UiSystem::Of(this);
    const Vector2 half = ui ? ui->screenSize() * 0.5f : Vector2{};
    for (size_t i = items_.size(); i-- > 0;) {
        const DrawItem& item = items_[i];
        Graphic* g = item.graphic;
        if (!g->raycastTarget) continue;
        const int clip = itemClip_[i];
        if (clip >= 0 && !Inside(clips_[static_cast<size_t>(clip)], screen)) continue;
        // Testing in local space follows the rotated rectangle exactly, where a screen box would
        // not.
        const Vector2 p = inverse_[i].Apply(screen);
        if (!Inside(item.local, p)) continue;
        if (!CanvasGroup::BlocksRaycastsAt(g->gameObject())) continue;
        RaycastResult r;
        r.gameObject = g->gameObject();
        r.module = module;
        r.screenPosition = screen;
        r.worldPosition = Vector3(screen - half);
        r.sortingOrder = sortingOrder;
        // The drawing index serves as depth, so SortResults puts the graphic drawn later first.
        r.depth = static_cast<int>(i);
        r.isUi = true;
        out.push_back(r);
    }
}

bool Canvas::DrawsAt(Vector2 screen) {
    Items();
    for (size_t i = items_.size(); i-- > 0;) {
        Graphic* g = items_[i].graphic;
        const int clip = itemClip_[i];
        if (clip >= 0 && !Inside(clips_[static_cast<size_t>(clip)], screen)) continue;
        if (!Inside(items_[i].local, inverse_[i].Apply(screen))) continue;
        // Unlike RaycastGraphics, this ignores raycastTarget but rejects faint graphics; an
        // invisible raycast target therefore takes hits without counting as drawn.
        if (g->DrawColor().a <= kUnseenAlpha || !CanvasGroup::BlocksRaycastsAt(g->gameObject())) continue;
        return true;
    }
    return false;
}

// ---- GraphicRaycaster ----

void GraphicRaycaster::Raycast(Vector2 screen, std::vector<RaycastResult>& out) {
    Canvas* canvas = gameObject()->GetComponent<Canvas>();
    if (!canvas || !canvas->isActiveAndEnabled()) return;
    canvas->RaycastGraphics(screen, out, this);
}

int GraphicRaycaster::sortOrderPriority() const {
    const Canvas* canvas = gameObject()->GetComponent<Canvas>();
    return canvas ? canvas->sortingOrder : 0;
}

// ---- RectTransformUtility ----

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 screen,
                                                              Vector2& local) {
    if (!rect) return false;
    const Vector3 world = ScreenToWorldPoint(rect, screen);
    const Vector3 l = rect->InverseTransformPoint(world);
    // A rectangle squashed to zero scale can give infinite or NaN coordinates; `local` is then
    // left as it was.
    if (!std::isfinite(l.x) || !std::isfinite(l.y)) return false;
    local = l.xy();
    return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform* rect, Vector2 screen) {
    Vector2 local;
    if (!ScreenPointToLocalPointInRectangle(rect, screen, local)) return false;
    return Inside(rect->rect(), local);
}

// On a 1080x1920 screen the world origin lands at (540, 960). Without a UI system the offset is
// zero and x and y pass through unchanged.
Vector2 RectTransformUtility::WorldToScreenPoint(const Component* onCanvas, Vector3 world) {
    UiSystem* ui = UiSystem::Of(onCanvas);
    const Vector2 half = ui ? ui->screenSize() * 0.5f : Vector2{};
    return world.xy() + half;
}

Vector3 RectTransformUtility::ScreenToWorldPoint(const Component* onCanvas, Vector2 screen) {
    UiSystem* ui = UiSystem::Of(onCanvas);
    const Vector2 half = ui ? ui->screenSize() * 0.5f : Vector2{};
    return Vector3(screen - half);
}

}  // namespace engine::ui
