/*
 * Keeps a world's registered canvases, layout controllers and raycasters, and settles the layouts
 * when the layout revision has moved. Refresh fits the canvases first, since a fit can move the
 * revision, then runs the controllers and records the revision reached. The input phase and
 * CollectDrawList both go through it before they route events or gather items. The lists hold raw
 * pointers and own nothing, so components must take themselves out.
 */
#include "engine/ui/UiSystem.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/object/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Font.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/util/Log.h"

namespace engine::ui {

UiSystem::UiSystem(World& world) : world_(&world), events_(std::make_unique<EventSystem>(*this)) {}
UiSystem::~UiSystem() = default;

UiSystem& UiSystem::Of(World& world) { return world.Part<UiSystem>(); }

UiSystem* UiSystem::Of(const Component* c) {
    World* w = c ? c->world() : nullptr;
    return w ? &Of(*w) : nullptr;
}

UiSystem* UiSystem::Of(const GameObject* o) {
    World* w = o ? o->world() : nullptr;
    return w ? &Of(*w) : nullptr;
}

Input& UiSystem::input() const { return Input::Of(*world_); }

Vector2 UiSystem::screenSize() const {
    const Display& d = Display::Of(*world_);
    return {static_cast<float>(d.width), static_cast<float>(d.height)};
}

// The clock is stored first, so code that reads clock() during layout or event handling sees this
// frame's times.
void UiSystem::InputPhase(const FrameClock& clock) {
    clock_ = clock;
    Refresh();
    events().Process();
}

// Loaded at the first request and kept. The fallback is stored too, so the warning is not
// repeated; setting a null default font makes the next call load again.
std::shared_ptr<const Font> UiSystem::DefaultFont() {
    if (!defaultFont_) {
        defaultFont_ = Font::FromFile(kDefaultFontFile);
        if (!defaultFont_) {
            Log::Warning(std::string("No font file ") + kDefaultFontFile + ": texts are measured with fixed metrics");
            defaultFont_ = Font::Fallback();
        }
    }
    return defaultFont_;
}

// Returns the member list itself, sorted in place, so a caller must not add or remove canvases
// while looping over it.
const std::vector<Canvas*>& UiSystem::canvases() {
    // Sorting orders may change at any time; there are only a few canvases.
    std::stable_sort(canvases_.begin(), canvases_.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return canvases_;
}

void UiSystem::Refresh() {
    if (!world_) return;
    const Vector2 screen = screenSize();
    if (!(screen == fittedScreen_)) {
        fittedScreen_ = screen;
        world_->NoteLayoutChange();
    }
    // Cheap, and moves the revision only when a fit changes something.
    for (Canvas* c : canvases()) c->FitToScreen(screen);
    if (world_->layoutRevision() == settledRevision_) return;
    RunLayout(controllers_);
    // Read after the run, so changes the controllers made themselves count as settled and do not
    // start another pass at the next call.
    settledRevision_ = world_->layoutRevision();
}

void UiSystem::RunLayout(const std::vector<LayoutController*>& list) {
    if (list.empty()) return;
    ++layoutPasses_;
    // Parents first: a parent's placement sizes its children's space.
    std::vector<std::pair<int, Ref<LayoutController>>> ordered;
    ordered.reserve(list.size());
    for (LayoutController* c : list) {
        // A controller on a root object gets depth 1 and one on its child 2, so the root is laid
        // out first; equal depths keep their order in the list.
        int depth = 0;
        for (GameObject* o = c->gameObject(); o; o = o->parent()) ++depth;
        ordered.emplace_back(depth, c);
    }
    std::stable_sort(ordered.begin(), ordered.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    // An earlier ApplyLayout may destroy or disable a later controller, so each reference is
    // resolved and checked just before its turn.
    for (auto& [depth, ref] : ordered)
        if (LayoutController* c = ref.Get(); c && c->isActiveAndEnabled())
            World::Guard(c, "layout", [c] { c->ApplyLayout(); });
}

// Leaves settledRevision_ alone: if the revision has moved, the next Refresh still runs the full
// pass.
void UiSystem::RebuildLayoutNow(RectTransform* root) {
    if (!root || !root->gameObject()) return;
    std::vector<LayoutController*> inside;
    for (LayoutController* c : controllers_)
        if (c->gameObject()->IsChildOf(root->gameObject())) inside.push_back(c);
    RunLayout(inside);
}

std::vector<DrawItem> UiSystem::CollectDrawList() {
    Refresh();
    std::vector<DrawItem> out;
    for (Canvas* c : canvases()) {
        const auto& items = c->Items();
        out.insert(out.end(), items.begin(), items.end());
    }
    // Colours are read anew into the copies, so the list carries each graphic's colour as of this
    // call.
    for (DrawItem& item : out) item.color = item.graphic->DrawColor();
    return out;
}

void UiSystem::AddCanvas(Canvas* c) {
    // A second registration is ignored; a duplicate entry would put the canvas's items in the draw
    // list twice.
    if (std::find(canvases_.begin(), canvases_.end(), c) == canvases_.end()) canvases_.push_back(c);
}
void UiSystem::RemoveCanvas(Canvas* c) { std::erase(canvases_, c); }
void UiSystem::AddController(LayoutController* c) {
    if (std::find(controllers_.begin(), controllers_.end(), c) == controllers_.end()) controllers_.push_back(c);
}
void UiSystem::RemoveController(LayoutController* c) { std::erase(controllers_, c); }
void UiSystem::AddRaycaster(BaseRaycaster* r) {
    if (std::find(raycasters_.begin(), raycasters_.end(), r) == raycasters_.end()) raycasters_.push_back(r);
}
void UiSystem::RemoveRaycaster(BaseRaycaster* r) { std::erase(raycasters_, r); }

}  // namespace engine::ui
