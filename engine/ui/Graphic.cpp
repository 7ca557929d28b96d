/*
 * Keeps the UI system's indexes of graphics, canvas groups and masks in step with what is enabled,
 * and notes a layout change each time one comes or goes. The canvas group queries climb from an
 * object through its parents and look each one up in the group index, so a disabled group has no
 * effect. DrawColor builds on the same climb.
 */
#include "engine/ui/Graphic.h"

#include "engine/object/GameObject.h"
#include "engine/object/World.h"
#include "engine/ui/UiSystem.h"

namespace engine::ui {
namespace {
void NoteChange(const Component* c) {
    if (World* w = c->world()) w->NoteLayoutChange();
}
}  // namespace

// ---- Graphic ----

void Graphic::OnEnable() {
    NoteChange(this);
    if (UiSystem* ui = UiSystem::Of(this)) ui->graphics.Add(this, gameObject());
}
void Graphic::OnDisable() {
    NoteChange(this);
    if (UiSystem* ui = UiSystem::Of(this)) ui->graphics.Remove(this, gameObject());
}

Color Graphic::DrawColor() const {
    Color c = color_;
    // Only alpha is scaled: 0.8 with a renderer alpha of 0.5 under a group at 0.5 is drawn at 0.2.
    c.a *= rendererAlpha_ * CanvasGroup::AlphaAt(gameObject());
    return c;
}

void Image::SetNativeSize() {
    RectTransform* rt = rectTransform();
    if (!rt || !sprite) return;
    // Anchors are brought together first, since sizeDelta is the full size only when they
    // coincide; between separate anchors it would be added to the stretch.
    rt->SetAnchorMax(rt->anchorMin());
    rt->SetSizeDelta({static_cast<float>(sprite->Width()), static_cast<float>(sprite->Height())});
}

// ---- CanvasGroup ----

void CanvasGroup::OnEnable() {
    NoteChange(this);
    if (UiSystem* ui = UiSystem::Of(this)) ui->groups.Add(this, gameObject());
}
void CanvasGroup::OnDisable() {
    NoteChange(this);
    if (UiSystem* ui = UiSystem::Of(this)) ui->groups.Remove(this, gameObject());
}

namespace {
// The enabled groups of active objects, from the object up.
template <class F>
void ForGroupsAbove(const GameObject* o, F f) {
    // The callback returns false to end the climb. A group that ignores its parents is still
    // applied itself before the climb stops there.
    const UiSystem* ui = UiSystem::Of(o);
    if (!ui || ui->groups.empty()) return;
    for (; o; o = o->parent()) {
        const CanvasGroup* g = ui->groups.Get(o);
        if (!g) continue;
        if (!f(*g) || g->ignoreParentGroups) return;
    }
}
}  // namespace

float CanvasGroup::AlphaAt(const GameObject* o) {
    float a = 1;
    ForGroupsAbove(o, [&](const CanvasGroup& g) {
        a *= g.alpha;
        return true;
    });
    return a;
}

bool CanvasGroup::InteractableAt(const GameObject* o) {
    bool ok = true;
    // The assignment is both the answer and the signal to go on, so the first group that says no
    // settles it; with no groups the answer stays true.
    ForGroupsAbove(o, [&](const CanvasGroup& g) { return ok = g.interactable; });
    return ok;
}

bool CanvasGroup::BlocksRaycastsAt(const GameObject* o) {
    bool ok = true;
    ForGroupsAbove(o, [&](const CanvasGroup& g) { return ok = g.blocksRaycasts; });
    return ok;
}

// ---- RectMask2D ----

void RectMask2D::OnEnable() {
    NoteChange(this);
    if (UiSystem* ui = UiSystem::Of(this)) ui->masks.Add(this, gameObject());
}
void RectMask2D::OnDisable() {
    NoteChange(this);
    if (UiSystem* ui = UiSystem::Of(this)) ui->masks.Remove(this, gameObject());
}

}  // namespace engine::ui
