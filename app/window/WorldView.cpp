#include "WorldView.h"

#include <algorithm>
#include <array>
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

bool Inside(const std::array<ImVec2, 8>& pts, ImVec2 q) {
    float x0 = pts[0].x, x1 = pts[0].x, y0 = pts[0].y, y1 = pts[0].y;
    for (const ImVec2& v : pts) x0 = std::min(x0, v.x), x1 = std::max(x1, v.x), y0 = std::min(y0, v.y), y1 = std::max(y1, v.y);
    return q.x >= x0 && q.x <= x1 && q.y >= y0 && q.y <= y1;
}

void Label(ImDrawList* dl, const Fonts& fonts, ImVec2 at, const std::string& text, float scale) {
    const auto [font, size] = fonts.Pick(14.0f * scale);
    const ImVec2 extent = font->CalcTextSizeA(size, 1e6f, 0, text.c_str());
    const ImVec2 a{at.x + 14, at.y + 10};
    dl->AddRectFilled({a.x - 4, a.y - 2}, {a.x + extent.x + 4, a.y + extent.y + 2}, IM_COL32(20, 20, 24, 210), 3);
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

// One camera's view into the mesh: its background when `clear`, its boxes far
// to near, its tap areas.
void DrawCamera(engine::World& world, engine::Camera& cam, Mesh& mesh, const WorldViewOptions& options,
                const ScreenMap& map, bool clear, WorldViewStats& stats, const engine::GameObject** hoveredBox) {
    if (clear) {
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

    struct Item {
        Projected p;
        std::array<Vector3, 6> normals;
        engine::Color color;
        const engine::GameObject* object;
    };
    std::vector<Item> items;
    for (engine::Renderer* r : world.FindComponents<engine::Renderer>()) {
        const engine::GameObject* go = r->gameObject();
        if (!r->enabled() || !go || !cam.DrawsLayer(go->layer())) continue;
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
        if (hoveredBox && options.pointer && Inside(it.p.screen, *options.pointer)) *hoveredBox = it.object;
        ++stats.boxes;
    }

    if (!options.tapAreas) return;
    const int mask = TapMask(cam);
    std::vector<engine::BoxCollider*> areas = options.allTapAreas ? world.FindComponents<engine::BoxCollider>(true)
                                                                  : engine::Physics::ActiveColliders(world);
    for (engine::BoxCollider* c : areas) {
        const engine::GameObject* go = c->gameObject();
        if (!go || go->layer() < 0 || go->layer() >= 32 || !(static_cast<unsigned>(mask) >> go->layer() & 1u)) continue;
        const bool on = c->isActiveAndEnabled();
        const Projected p = Project(cam, c->localToWorld(), c->center, c->size, map);
        if (!p.inFront) continue;
        const SDL_Color col = on ? SDL_Color{255, 236, 120, 150} : SDL_Color{160, 160, 170, 110};
        for (const auto& e : kEdges) mesh.AddLine(p.screen[e[0]], p.screen[e[1]], col);
        ++stats.tapAreas;
    }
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

WorldViewStats DrawWorld(engine::World& world, Mesh& mesh, ImDrawList* dl, const Fonts& fonts,
                         const WorldViewOptions& options, const ScreenMap& map) {
    WorldViewStats stats;
    mesh.Reset({0, 0, 0, 255});
    engine::Camera* main = engine::Camera::Main(world);
    if (!main) return stats;
    // The screen's cameras by depth: the first clears, the others draw their
    // layers over it (the effects camera over the main one).
    bool first = true;
    const engine::GameObject* hoveredBox = nullptr;
    for (engine::Camera* cam : engine::Camera::All(world)) {
        // A canvas's own camera shows that canvas, which the window draws from its layout.
        if (cam->targetTexture || cam->gameObject()->GetComponentInParent<engine::ui::Canvas>(true)) continue;
        WorldViewOptions own = options;
        own.tapAreas = options.tapAreas && cam == main;
        DrawCamera(world, *cam, mesh, own, map, first, stats, cam == main ? &hoveredBox : nullptr);
        first = false;
    }
    if (dl) DrawMarkers(*main, dl, options, map, stats);

    if (options.pointer) {
        engine::RaycastHit hit;
        const engine::Ray ray =
            main->ScreenPointToRay({map.ScreenX(options.pointer->x), map.ScreenY(options.pointer->y), 0});
        const engine::GameObject* under = nullptr;
        if (engine::Physics::Raycast(world, ray, hit, engine::Physics::kInfinity, TapMask(*main))) under = hit.gameObject();
        if (!under) under = hoveredBox;
        if (under) {
            std::optional<std::string> named = options.nameOf ? options.nameOf(*under) : under->name();
            if (named) stats.hovered = *std::move(named);
        }
        if (!stats.hovered.empty() && dl) Label(dl, fonts, *options.pointer, stats.hovered, options.scale);
    }
    return stats;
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
