#include "WorldView.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <limits>
#include <cmath>
#include <vector>

#include "Fonts.h"
#include "Mesh.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/World.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"

namespace secondgear::window {

namespace {

using engine::Vector3;

// Corner k of a unit box: bit 0 x, bit 1 y, bit 2 z.
constexpr std::array<std::array<int, 4>, 6> kFaces = {{
    {0, 2, 6, 4},  // -x
    {1, 5, 7, 3},  // +x
    {0, 4, 5, 1},  // -y
    {2, 3, 7, 6},  // +y
    {0, 1, 3, 2},  // -z
    {4, 6, 7, 5},  // +z
}};
constexpr std::array<Vector3, 6> kNormals = {
    {{-1, 0, 0}, {1, 0, 0}, {0, -1, 0}, {0, 1, 0}, {0, 0, -1}, {0, 0, 1}}};
constexpr std::array<std::array<int, 2>, 12> kEdges = {
    {{0, 1}, {2, 3}, {4, 5}, {6, 7}, {0, 2}, {1, 3}, {4, 6}, {5, 7}, {0, 4}, {1, 5}, {2, 6}, {3, 7}}};

struct Projected {
    std::array<Vector3, 8> world;
    std::array<ImVec2, 8> screen;
    float depth = 0;  // distance of the farthest corner in front of the camera
    bool inFront = false;
};

SDL_Color ToColor(const engine::Color& c, float shade = 1.0f, float alpha = 1.0f) {
    auto ch = [](float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    return {ch(c.r * shade), ch(c.g * shade), ch(c.b * shade), ch(c.a * alpha)};
}

Projected Project(const engine::Camera& cam, const engine::Affine& toWorld, Vector3 center, Vector3 size,
                  const ScreenMap& map) {
    Projected p;
    const Vector3 h = size * 0.5f;
    int ahead = 0;
    for (int k = 0; k < 8; ++k) {
        const Vector3 local{center.x + ((k & 1) ? h.x : -h.x), center.y + ((k & 2) ? h.y : -h.y),
                            center.z + ((k & 4) ? h.z : -h.z)};
        p.world[k] = toWorld.MultiplyPoint(local);
        const Vector3 s = cam.WorldToScreenPoint(p.world[k]);
        p.screen[k] = {map.WindowX(s.x), map.WindowY(s.y)};
        p.depth = k == 0 ? s.z : std::max(p.depth, s.z);
        if (s.z > 0) ++ahead;
    }
    p.inFront = ahead > 0;
    return p;
}

bool Visible(const engine::Camera& cam, const Projected& p, const std::array<int, 4>& face, Vector3 normal) {
    if (cam.orthographic) return Vector3::Dot(normal, cam.transform()->forward()) < 0;
    const Vector3 mid = (p.world[face[0]] + p.world[face[2]]) * 0.5f;
    return Vector3::Dot(normal, mid - cam.transform()->position()) < 0;
}

// Light from above, a little from the front left: tops bright, sides darker.
float Shade(Vector3 normal) {
    const Vector3 light = Vector3{-0.35f, 0.85f, -0.4f}.normalized();
    return 0.55f + 0.45f * std::max(0.0f, Vector3::Dot(normal.normalized(), light));
}

DrawnBox::Area Around(const std::array<ImVec2, 8>& pts) {
    DrawnBox::Area a{pts[0], pts[0]};
    for (const ImVec2& v : pts)
        a.min = {std::min(a.min.x, v.x), std::min(a.min.y, v.y)}, a.max = {std::max(a.max.x, v.x), std::max(a.max.y, v.y)};
    return a;
}

// Beside the pointer, moved in as far as it takes to stay inside the window.
void Label(ImDrawList* dl, const Fonts& fonts, ImVec2 at, const std::string& text, float scale) {
    const auto [font, size] = fonts.Pick(14.0f * scale);
    const ImVec2 extent = font->CalcTextSizeA(size, 1e6f, 0, text.c_str());
    const ImVec2 window = ImGui::GetIO().DisplaySize;
    const float padX = 4 * scale, padY = 2 * scale;
    ImVec2 a{at.x + 14 * scale, at.y + 10 * scale};
    if (window.x > 0 && a.x + extent.x + padX > window.x) a.x = std::max(padX, at.x - 6 * scale - extent.x - padX);
    if (window.y > 0 && a.y + extent.y + padY > window.y) a.y = std::max(padY, at.y - 6 * scale - extent.y - padY);
    dl->AddRectFilled({a.x - padX, a.y - padY}, {a.x + extent.x + padX, a.y + extent.y + padY}, IM_COL32(20, 20, 24, 210),
                      3 * scale);
    dl->AddText(font, size, a, IM_COL32(255, 255, 255, 255), text.c_str());
}

}  // namespace

namespace {

// The layers whose colliders a tap through this camera can hit.
int TapMask(const engine::Camera& cam) {
    const auto* caster = cam.gameObject() ? cam.gameObject()->GetComponent<engine::PhysicsRaycaster>() : nullptr;
    const int mask = caster ? caster->eventMask : engine::Physics::kDefaultRaycastLayers;
    return mask & cam.cullingMask;
}

// Which of a camera's renderers and tap areas to draw: all, or only those the
// kept layer holds (or does not hold).
using Pick = std::function<bool(const engine::Component&)>;

// The camera's background when `clear`: the mesh's clear colour, or a quad
// over the camera's part of the window.
void DrawSky(const engine::Camera& cam, Mesh& mesh, const ScreenMap& map) {
    const engine::Rect r = cam.rect;
    const SDL_Color sky = ToColor(cam.backgroundColor);
    if (r.x <= 0 && r.y <= 0 && r.x + r.width >= 1 && r.y + r.height >= 1) {
        mesh.clear = {sky.r, sky.g, sky.b, 255};  // the whole window, past the screen too
    } else {
        const engine::Rect px = cam.pixelRect();
        const float left = map.WindowX(px.x), right = map.WindowX(px.x + px.width);
        const float top = map.WindowY(px.y + px.height), bottom = map.WindowY(px.y);
        const ImVec2 q[4] = {{left, top}, {right, top}, {right, bottom}, {left, bottom}};
        mesh.AddQuad(q, sky);
    }
}

// One camera's view into the mesh: its background when `clear`, its boxes far
// to near, its tap areas; `pick` chooses what of it. The boxes drawn, with the
// window rectangle around each, go to `drawn` when given.
void DrawCamera(engine::World& world, engine::Camera& cam, Mesh& mesh, const WorldViewOptions& options,
                const ScreenMap& map, bool clear, WorldViewStats& stats, std::vector<DrawnBox>* drawn,
                const Pick& pick = {}) {
    if (clear) DrawSky(cam, mesh, map);

    struct Item {
        Projected p;
        std::array<Vector3, 6> normals;
        engine::Color color;
        const engine::GameObject* object;
    };
    std::vector<Item> items;
    for (engine::Renderer* r : world.FindComponents<engine::Renderer>()) {
        const engine::GameObject* go = r->gameObject();
        if (!r->enabled() || !go || !cam.DrawsLayer(go->layer()) || (pick && !pick(*r))) continue;
        const engine::Affine toWorld = engine::Affine::LocalToWorld(*r->transform());
        for (const engine::RenderBox& box : r->boxes) {
            Item it{Project(cam, toWorld, box.center, box.size, map), {}, box.color.a > 0 ? box.color : r->mainColor(),
                    go};
            if (!it.p.inFront || it.color.a <= 0.002f) continue;
            for (int f = 0; f < 6; ++f) it.normals[f] = toWorld.MultiplyVector(kNormals[f]);
            items.push_back(it);
        }
    }
    // Far ones first, by their farthest corner: a floor goes under what stands on it.
    std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) { return a.p.depth > b.p.depth; });
    for (const Item& it : items) {
        for (int f = 0; f < 6; ++f) {
            if (!Visible(cam, it.p, kFaces[f], it.normals[f])) continue;
            const ImVec2 quad[4] = {it.p.screen[kFaces[f][0]], it.p.screen[kFaces[f][1]], it.p.screen[kFaces[f][2]],
                                    it.p.screen[kFaces[f][3]]};
            mesh.AddQuad(quad, ToColor(it.color, Shade(it.normals[f])));
            const SDL_Color edge = ToColor(it.color, 0.45f, 0.6f);
            for (int k = 0; k < 4; ++k) mesh.AddLine(quad[k], quad[(k + 1) % 4], edge);
        }
        if (drawn) drawn->push_back({Around(it.p.screen), it.object});
        ++stats.boxes;
    }

    if (!options.tapAreas) return;
    const int mask = TapMask(cam);
    std::vector<engine::BoxCollider*> areas = options.allTapAreas ? world.FindComponents<engine::BoxCollider>(true)
                                                                  : engine::Physics::ActiveColliders(world);
    for (engine::BoxCollider* c : areas) {
        const engine::GameObject* go = c->gameObject();
        if (!go || go->layer() < 0 || go->layer() >= 32 || !(static_cast<unsigned>(mask) >> go->layer() & 1u)) continue;
        if (pick && !pick(*c)) continue;
        const bool on = c->isActiveAndEnabled();
        const Projected p = Project(cam, c->localToWorld(), c->center, c->size, map);
        if (!p.inFront) continue;
        const SDL_Color col = on ? SDL_Color{255, 236, 120, 150} : SDL_Color{160, 160, 170, 110};
        for (const auto& e : kEdges) mesh.AddLine(p.screen[e[0]], p.screen[e[1]], col);
        ++stats.tapAreas;
    }
}

// The cameras that draw the game's screen, by depth: the first clears, the
// others draw their layers over it. A canvas's own camera shows that canvas,
// which the window draws from its layout; a camera deeper than the first such
// camera draws over the screens (`over`), the others under them.
std::vector<engine::Camera*> ScreenCameras(engine::World& world, bool over = false) {
    std::vector<engine::Camera*> all = engine::Camera::All(world), out;
    float screens = std::numeric_limits<float>::infinity();
    for (engine::Camera* cam : all)
        if (!cam->targetTexture && cam->gameObject()->GetComponentInParent<engine::ui::Canvas>(true))
            screens = std::min(screens, cam->depth);
    for (engine::Camera* cam : all)
        if (!cam->targetTexture && !cam->gameObject()->GetComponentInParent<engine::ui::Canvas>(true) &&
            (cam->depth > screens) == over)
            out.push_back(cam);
    return out;
}

// Everything a camera's picture of still things depends on besides them.
void AddViewKey(std::vector<float>& key, const engine::Camera& cam) {
    const engine::Transform* t = cam.transform();
    const Vector3 p = t->position();
    const engine::Quaternion q = t->rotation();
    const engine::Rect px = cam.pixelRect();
    const engine::Color& bg = cam.backgroundColor;
    key.insert(key.end(), {p.x, p.y, p.z, q.x, q.y, q.z, q.w, cam.orthographic ? 1.0f : 0.0f, cam.orthographicSize,
                           cam.fieldOfView, cam.nearClipPlane, cam.farClipPlane, px.x, px.y, px.width, px.height,
                           static_cast<float>(cam.cullingMask), bg.r, bg.g, bg.b, bg.a});
    const Vector3 s = t->lossyScale();
    key.insert(key.end(), {s.x, s.y, s.z});
}

uint64_t Mix(uint64_t h, uint64_t v) {
    h ^= v + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
    return h;
}

uint64_t Bits(float f) {
    uint32_t u = 0;
    std::memcpy(&u, &f, sizeof u);
    return u;
}

// What a renderer looks like now, where it is aside: whether it is drawn, its colours and boxes.
uint64_t Signature(const engine::Renderer& r) {
    uint64_t h = Mix(0, static_cast<uint64_t>(r.gameObject()->layer()) << 1 | (r.enabled() ? 1 : 0));
    const engine::Color c = r.mainColor();
    h = Mix(h, Bits(c.r) << 32 | Bits(c.g));
    h = Mix(h, Bits(c.b) << 32 | Bits(c.a));
    for (const engine::RenderBox& b : r.boxes) {
        h = Mix(h, Bits(b.center.x) << 32 | Bits(b.center.y));
        h = Mix(h, Bits(b.center.z) << 32 | Bits(b.size.x));
        h = Mix(h, Bits(b.size.y) << 32 | Bits(b.size.z));
        h = Mix(h, Bits(b.color.r) << 32 | Bits(b.color.g));
        h = Mix(h, Bits(b.color.b) << 32 | Bits(b.color.a));
    }
    return Mix(h, r.boxes.size());
}

// A tap area's look, where it is aside: whether it is on, its box.
uint64_t Signature(const engine::BoxCollider& c) {
    uint64_t h = Mix(0, static_cast<uint64_t>(c.gameObject()->layer()) << 1 | (c.isActiveAndEnabled() ? 1 : 0));
    h = Mix(h, Bits(c.center.x) << 32 | Bits(c.center.y));
    h = Mix(h, Bits(c.center.z) << 32 | Bits(c.size.x));
    return Mix(h, Bits(c.size.y) << 32 | Bits(c.size.z));
}

// The front end's lines and markers, through the main camera, over the boxes.
void DrawMarkers(const engine::Camera& cam, ImDrawList* dl, const WorldViewOptions& options, const ScreenMap& map,
                 WorldViewStats& stats) {
    auto at = [&](Vector3 p, bool& ahead) {
        const Vector3 s = cam.WorldToScreenPoint(p);
        ahead = s.z > 0;
        return ImVec2{map.WindowX(s.x), map.WindowY(s.y)};
    };
    if (options.lines)
        for (const WorldLine& l : *options.lines) {
            bool a = false, b = false;
            const ImVec2 pa = at(l.a, a), pb = at(l.b, b);
            if (a && b) dl->AddLine(pa, pb, l.color, 1.5f);
        }
    if (!options.markers) return;
    const Vector3 right = cam.transform()->right();
    for (const WorldMarker& m : *options.markers) {
        bool ahead = false, edge = false;
        const ImVec2 c = at(m.at, ahead);
        if (!ahead) continue;
        const ImVec2 e = at(m.at + right * m.radius, edge);
        // Never smaller than a player can pick out over the whole garage.
        const float r = std::max(4.5f, std::hypot(e.x - c.x, e.y - c.y));
        const ImU32 outline = IM_COL32(20, 20, 24, 230);
        const float length = std::hypot(m.heading.x, m.heading.z);
        if (length > 1e-4f) {
            // The nose: a triangle from the disc's rim toward the heading.
            const Vector3 f{m.heading.x / length, 0, m.heading.z / length};
            bool nose = false;
            const ImVec2 tip = at(m.at + f * (m.radius * 2.2f), nose);
            float dx = tip.x - c.x, dy = tip.y - c.y;
            const float d = std::max(1e-3f, std::hypot(dx, dy));
            dx /= d;
            dy /= d;
            const ImVec2 farTip{c.x + dx * std::max(d, r * 2.0f), c.y + dy * std::max(d, r * 2.0f)};
            const ImVec2 l{c.x - dy * r * 0.8f, c.y + dx * r * 0.8f}, rr{c.x + dy * r * 0.8f, c.y - dx * r * 0.8f};
            dl->AddTriangleFilled(l, farTip, rr, m.color);
            dl->AddTriangle(l, farTip, rr, outline, 1.0f);
        }
        dl->AddCircleFilled(c, r, m.color, 16);
        dl->AddCircle(c, r, outline, 16, 1.2f);
        ++stats.markers;
    }
}

}  // namespace

bool WorldLayers::Same(const engine::Affine& a, const engine::Affine& b) {
    return a.translation == b.translation && a.columns[0] == b.columns[0] && a.columns[1] == b.columns[1] &&
           a.columns[2] == b.columns[2];
}

void WorldLayers::Note(const engine::Component& c, uint64_t signature) {
    Seen& s = seen_[&c];
    // Where it is: a transform set again to where it was takes a new stamp but
    // has not moved.
    bool moved = false;
    const engine::Transform& t = *c.transform();
    if (const uint64_t stamp = t.HierarchyStamp(); s.frame == 0 || stamp != s.stamp) {
        const engine::Affine placement = engine::Affine::LocalToWorld(t);
        moved = s.frame == 0 || !Same(placement, s.placement);
        s.placement = placement;
        s.stamp = stamp;
    }
    if (s.frame == 0 || moved || s.signature != signature) {
        if (s.kept) stale_ = true;  // a kept thing moved or changed: the layer no longer holds
        s.signature = signature;
        s.still = 0;
    } else if (s.still < kSettled) {
        ++s.still;
    }
    if (!s.kept && s.still >= kSettled) settledOutside_ = true;
    if (s.kept) ++keptSeen_;
    s.frame = frame_;
}

bool WorldLayers::Kept(const engine::Component& c) const {
    const auto it = seen_.find(&c);
    return it != seen_.end() && it->second.kept;
}

// Brings the kept layer up to date with the world; false when this frame
// draws everything itself (the view is moving, or nothing stands still).
bool WorldLayers::Prepare(engine::World& world, const std::vector<engine::Camera*>& cameras,
                          const WorldViewOptions& options, const ScreenMap& map) {
    ++frame_;
    stale_ = settledOutside_ = false;
    keptSeen_ = 0;
    for (engine::Renderer* r : world.FindComponents<engine::Renderer>()) Note(*r, Signature(*r));
    if (options.tapAreas) {
        const std::vector<engine::BoxCollider*> areas = options.allTapAreas
                                                            ? world.FindComponents<engine::BoxCollider>(true)
                                                            : engine::Physics::ActiveColliders(world);
        for (engine::BoxCollider* c : areas) Note(*c, Signature(*c));
    }
    if (keptSeen_ != keptCount_) stale_ = true;  // a kept thing is gone or switched off

    std::vector<float> key;
    for (const engine::Camera* cam : cameras) AddViewKey(key, *cam);
    key.insert(key.end(), {map.x0, map.y0, map.height, options.tapAreas ? 1.0f : 0.0f, options.allTapAreas ? 1.0f : 0.0f});
    const bool viewMoved = key != key_;
    key_ = std::move(key);
    // A view on the move is drawn whole each frame until it rests.
    if (viewMoved) {
        viewStill_ = 0;
        built_ = false;
    } else if (viewStill_ < kSettled) {
        ++viewStill_;
    }
    if (viewStill_ < 2) return false;
    const bool join = settledOutside_ && frame_ - builtFrame_ >= kRebuildGap;
    if (built_ && !stale_ && !join) return true;

    // Forgets what is gone, keeps what has stood still long enough.
    keptCount_ = 0;
    for (auto it = seen_.begin(); it != seen_.end();) {
        if (it->second.frame != frame_) {
            it = seen_.erase(it);
            continue;
        }
        it->second.kept = it->second.still >= kSettled;
        keptCount_ += it->second.kept;
        ++it;
    }
    layer_.mesh.Reset({0, 0, 0, 255});
    drawn_.clear();
    WorldViewStats own;
    const Pick kept = [this](const engine::Component& c) { return Kept(c); };
    bool first = true;
    for (engine::Camera* cam : cameras) {
        WorldViewOptions view = options;
        view.tapAreas = options.tapAreas && cam == cameras.front();
        DrawCamera(world, *cam, layer_.mesh, view, map, first, own, cam == engine::Camera::Main(world) ? &drawn_ : nullptr,
                   kept);
        first = false;
    }
    ++layer_.revision;
    keptBoxes_ = own.boxes;
    built_ = true;
    builtFrame_ = frame_;
    ++builds_;
    return true;
}

WorldViewStats DrawWorld(engine::World& world, Mesh& mesh, ImDrawList* dl, const Fonts& fonts,
                         const WorldViewOptions& options, const ScreenMap& map) {
    WorldViewStats stats;
    mesh.Reset({0, 0, 0, 255});
    engine::Camera* main = engine::Camera::Main(world);
    if (!main) return stats;
    const std::vector<engine::Camera*> cameras = ScreenCameras(world);
    WorldLayers* layers = options.layers;
    const bool layered = layers && layers->Prepare(world, cameras, options, map);
    std::vector<DrawnBox> drawn;
    Pick moving;
    if (layered) {
        ++layers->framesOver_;
        mesh.under = &layers->layer_;
        moving = [layers](const engine::Component& c) { return !layers->Kept(c); };
        stats.boxes = layers->keptBoxes_;
    }
    bool first = !layered;
    for (engine::Camera* cam : cameras) {
        WorldViewOptions own = options;
        own.tapAreas = options.tapAreas && cam == main;
        DrawCamera(world, *cam, mesh, own, map, first, stats, cam == main ? &drawn : nullptr, moving);
        first = false;
    }
    if (dl) DrawMarkers(*main, dl, options, map, stats);

    if (options.pointer) {
        engine::RaycastHit hit;
        const engine::Ray ray =
            main->ScreenPointToRay({map.ScreenX(options.pointer->x), map.ScreenY(options.pointer->y), 0});
        const engine::GameObject* under = nullptr;
        if (engine::Physics::Raycast(world, ray, hit, engine::Physics::kInfinity, TapMask(*main))) under = hit.gameObject();
        // Else the box drawn last under the pointer: what moves is drawn over what is kept.
        auto topmost = [&](const std::vector<DrawnBox>& boxes) {
            for (auto it = boxes.rbegin(); it != boxes.rend(); ++it)
                if (it->Contains(*options.pointer)) return it->object;
            return static_cast<const engine::GameObject*>(nullptr);
        };
        if (!under) under = topmost(drawn);
        if (!under && layered) under = topmost(layers->drawn_);
        if (under) {
            std::optional<std::string> named = options.nameOf ? options.nameOf(*under) : under->name();
            if (named) stats.hovered = *std::move(named);
        }
        if (!stats.hovered.empty() && dl) Label(dl, fonts, *options.pointer, stats.hovered, options.scale);
    }
    return stats;
}

void DrawOverScreens(engine::World& world, ImDrawList* dl, const ScreenMap& map) {
    Mesh over;
    WorldViewOptions options;
    options.tapAreas = false;
    WorldViewStats stats;
    for (engine::Camera* cam : ScreenCameras(world, true)) DrawCamera(world, *cam, over, options, map, false, stats, nullptr);
    auto col = [](SDL_Color c) { return IM_COL32(c.r, c.g, c.b, c.a); };
    for (const Mesh::Quad& q : over.quads) dl->AddQuadFilled(q.p[0], q.p[1], q.p[2], q.p[3], col(q.color));
    for (const Mesh::Line& l : over.lines) dl->AddLine(l.a, l.b, col(l.color));
}

WorldViewStats DrawCameraImage(engine::World& world, engine::Camera& camera, Mesh& mesh, int width, int height) {
    WorldViewStats stats;
    mesh.Reset({0, 0, 0, 255});
    WorldViewOptions options;
    options.tapAreas = false;
    DrawCamera(world, camera, mesh, options, ScreenMap{0, 0, float(height)}, true, stats, nullptr);
    return stats;
}

}  // namespace secondgear::window
