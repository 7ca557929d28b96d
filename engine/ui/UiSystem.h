#pragma once
// The UI of one world: its root canvases, layout controllers, raycasters, the
// event system, the frame clocks the widgets read and the default font.
//
// One per run (UiSystem::Of(world); engine::Runtime owns it and steps it in
// every frame):
//   input phase    clocks copied from the run's; canvases fitted to the screen;
//                  layouts brought up to date; pointer events routed (EventSystem)
//   late update    layouts brought up to date again (after the frame's changes),
//                  so that a front end draws a settled picture
// Layouts and hit-test caches are rebuilt only when the world's layout revision
// moved (World::layoutRevision): a frame in which nothing changed costs nearly
// nothing.
//
// Coordinates: screen pixels with the origin bottom-left; the world units of a
// screen canvas are pixels with the origin at the centre of the screen.
#include <cstdint>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/object/Math.h"

namespace engine {
class Component;
class GameObject;
class Input;
class RectTransform;
class World;

namespace ui {

class Canvas;
class CanvasGroup;
class EventSystem;
class Graphic;
class LayoutElement;
class LayoutGroup;
class RectMask2D;
class Font;
class LayoutController;
class BaseRaycaster;
struct DrawItem;

// Components of one kind by their object, while they are enabled and active
// (one per object: the first one enabled).
template <class T>
class ObjectIndex {
public:
    void Add(T* c, const GameObject* o) { map_.emplace(o, c); }
    void Remove(T* c, const GameObject* o) {
        auto it = map_.find(o);
        if (it != map_.end() && it->second == c) map_.erase(it);
    }
    T* Get(const GameObject* o) const {
        auto it = map_.find(o);
        return it == map_.end() ? nullptr : it->second;
    }
    bool empty() const { return map_.empty(); }

private:
    std::unordered_map<const GameObject*, T*> map_;
};

// The clocks of the current frame, as the player gave them.
struct FrameClock {
    float deltaTime = 0;
    float unscaledDeltaTime = 0;
    double time = 0;
    double unscaledTime = 0;
    uint64_t frameCount = 0;
};

class UiSystem {
public:
    static constexpr std::string_view kTypeName = "UiSystem";

    explicit UiSystem(World& world);
    ~UiSystem();
    UiSystem(const UiSystem&) = delete;
    UiSystem& operator=(const UiSystem&) = delete;

    // The UI of a world, or of the world a component or object lives in (null
    // for a detached template).
    static UiSystem& Of(World& world);
    static UiSystem* Of(const Component* c);
    static UiSystem* Of(const GameObject* o);

    // The frame's two steps (see the header comment); the Runtime calls them.
    void InputPhase(const FrameClock& clock);
    void LateUpdatePhase() { Refresh(); }

    World& world() const { return *world_; }
    Input& input() const;
    EventSystem& events() { return *events_; }
    const FrameClock& clock() const { return clock_; }
    // Tests without a player may set the clock themselves.
    void SetClock(const FrameClock& c) { clock_ = c; }
    // The world's Display, in pixels.
    Vector2 screenSize() const;

    // The font texts use when they name none: kDefaultFontFile, else fixed
    // metrics (with one warning).
    std::shared_ptr<const Font> DefaultFont();
    void SetDefaultFont(std::shared_ptr<const Font> font) { defaultFont_ = std::move(font); }

    // Fits the canvases to the screen and settles the layouts when something
    // changed since the last time; the frame loop calls it.
    void Refresh();
    // Lays out the controllers below `root` (itself included) now.
    void RebuildLayoutNow(RectTransform* root);

    // Root canvases by sorting order (then order of enabling).
    const std::vector<Canvas*>& canvases();
    // What a front end draws this frame: every canvas's graphics, canvases by
    // sorting order, each in hierarchy order.
    std::vector<DrawItem> CollectDrawList();

    // ---- registration (the components do this themselves) ----
    void AddCanvas(Canvas* c);
    void RemoveCanvas(Canvas* c);
    void AddController(LayoutController* c);
    void RemoveController(LayoutController* c);
    void AddRaycaster(BaseRaycaster* r);
    void RemoveRaycaster(BaseRaycaster* r);
    const std::vector<BaseRaycaster*>& raycasters() const { return raycasters_; }
    // Lookups by object that spare the walks over every component.
    ObjectIndex<Graphic> graphics;
    ObjectIndex<RectMask2D> masks;
    ObjectIndex<CanvasGroup> groups;
    ObjectIndex<LayoutElement> elements;
    ObjectIndex<LayoutGroup> layoutGroups;

    // Counts for tests and benchmarks: layout passes and hit-cache rebuilds done.
    uint64_t layoutPasses() const { return layoutPasses_; }

private:
    void RunLayout(const std::vector<LayoutController*>& controllers);

    World* world_ = nullptr;
    FrameClock clock_;
    std::unique_ptr<EventSystem> events_;
    std::vector<Canvas*> canvases_;
    std::vector<LayoutController*> controllers_;
    std::vector<BaseRaycaster*> raycasters_;
    std::shared_ptr<const Font> defaultFont_;
    uint64_t settledRevision_ = 0;
    Vector2 fittedScreen_;
    uint64_t layoutPasses_ = 0;
};

}  // namespace ui
}  // namespace engine
