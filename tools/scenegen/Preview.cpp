// A top-down picture of the generated map at the levels of a new game, for
// whoever changes the layout: `scenegen preview ROOT OUT.png`.
#include "tools/scenegen/Preview.h"

#include <algorithm>
#include <cmath>
#include <fstream>

#include "engine/io/Paths.h"
#include "engine/render/Render.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneFile.h"
#include "engine/scene/Templates.h"
#include "engine/util/Log.h"
#include "tools/scenegen/Picture.h"

namespace scenegen {

namespace {

// Clamps before scaling because converting an out-of-range float to a byte is undefined. The added
// half rounds to nearest: 0.5 becomes 128.
Rgba ToRgba(engine::Color c) {
    auto b = [](float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255 + 0.5f); };
    return {b(c.r), b(c.g), b(c.b), b(c.a)};
}

// The size of the id tells its kind, and dropping the last two digits gives its parent: 10020304
// sits in room 100203, which sits in building 1002. Below the building level, a level counts when
// the parent itself comes out at 3. A missing row or an unfinished parent gives 0.
int StartLevel(const RowPakSpace::Table& t, int id) {
    if (id < 10000) {
        const auto* b = t.BuildConfigDataByID.Find(id);
        return b ? b->level : 0;
    }
    if (id < 1000000) {
        const auto* r = t.RoomConfigDataByID.Find(id);
        const auto* b = t.BuildConfigDataByID.Find(id / 100);
        return r && b && b->level == 3 ? r->level : 0;
    }
    const auto* w = t.WupinConfigDataByID.Find(id);
    return w && StartLevel(t, id / 100) == 3 ? w->level : 0;
}

}  // namespace

// Loads the scene, adds the models for the starting levels, gathers the renderers' boxes and
// paints them from back to front. Returns false when the scene can't be loaded or the output
// stream has failed. A model whose parent or template isn't found is left out of the picture
// without a message.
bool Preview(const std::filesystem::path& root, const RowPakSpace::Table& t, const std::filesystem::path& out) {
    engine::Runtime player;
    auto bound = player.Bind();
    player.paths().SetResourceRoot(root / "content/resources");
    engine::LogCapture quiet;  // the game's components are not built into this tool
    engine::RegisterRenderComponents();
    auto loaded = engine::SceneFile::LoadFile(root / "content/scenes/Car_Scene_01.scene");
    if (!loaded) return false;
    engine::World& w = player.world();
    engine::Scene* scene = w.CreateScene("Car_Scene_01");
    w.AddRoots(scene, std::move(*loaded));
    for (const auto& row : t.PrefabLevelData) {
        // Leaves one level's rows per id, so the models of different levels don't pile up on the
        // same spot.
        if (row.Level != StartLevel(t, row.ID)) continue;
        engine::GameObject* parent = w.FindPath("/" + row.ParentName, true);
        engine::GameObject* model = engine::Templates::Load(row.AssetPath);
        if (parent && model) w.Instantiate(model, parent);
    }
    // Decorations of what is built.
    for (const auto& b : t.BuildConfigData)
        if (auto* o = w.FindPath("/SceneItemManager/" + b.Path + "/装饰", true)) o->SetActive(b.level == 3);
    for (const auto& r : t.RoomConfigData)
        if (auto* o = w.FindPath("/SceneItemManager/" + r.Path + "/装饰", true)) o->SetActive(StartLevel(t, r.ID) == 3);

    // Boxes through the main camera's tilt (50 degrees down, looking north):
    // the top and the south face of each box, farthest first.
    struct Solid {
        engine::Bounds b;
        engine::Color c;
    };
    std::vector<Solid> solids;
    w.ForEachObject(
        [&](engine::GameObject* o) {
            if (o->layer() == 10 || o->name() == "SpeedUpEffect") return true;
            for (auto* r : o->GetComponents<engine::Renderer>()) {
                // Boxes are stored relative to their object and must share world space before they
                // can be sorted. One with zero alpha takes the renderer's main colour.
                const engine::Affine m = engine::Affine::LocalToWorld(*o->transform());
                for (const auto& box : r->boxes)
                    solids.push_back({m.TransformBounds(engine::Bounds(box.center, box.size)),
                                      box.color.a > 0 ? box.color : r->mainColor()});
            }
            return true;
        },
        false);
    const float pitch = 50 * 3.14159265f / 180, sp = std::sin(pitch), cp = std::cos(pitch);
    // Camera space: x right, up = (0, cos, sin) tilted, depth along (0, -sin, cos).
    auto screenY = [&](engine::Vector3 v) { return v.y * cp + v.z * sp; };
    // Grows to the north and shrinks with height, so larger means farther from the camera.
    auto depth = [&](engine::Vector3 v) { return -v.y * sp + v.z * cp; };
    // There is no depth buffer: what is painted later covers what came before. The stable sort
    // keeps equal boxes in the order they were gathered.
    std::stable_sort(solids.begin(), solids.end(), [&](const Solid& a, const Solid& b) {
        // Compares the upper south edge, where the two visible faces meet.
        const float da = depth({a.b.center.x, a.b.max().y, a.b.min().z}), db = depth({b.b.center.x, b.b.max().y, b.b.min().z});
        if (a.b.max().y <= 0.3f || b.b.max().y <= 0.3f) {  // flat things first, by height
            // Ground pieces go under everything taller, whatever their depth, since a wide floor's
            // single depth value says little about what stands on it. Among themselves the lower
            // one comes first.
            if ((a.b.max().y <= 0.3f) != (b.b.max().y <= 0.3f)) return a.b.max().y <= 0.3f;
            if (a.b.max().y != b.b.max().y) return a.b.max().y < b.b.max().y;
        }
        return da > db;
    });
    const float x0 = -100, x1 = 185, scale = 5;
    // The picture covers z from -62 to 56, with room at the north end for things 6 high. At 5
    // pixels a unit it comes to 1425 by about 471 pixels.
    const float yTop = screenY({0, 6, 56}), yBottom = screenY({0, 0, -62});
    Picture p(static_cast<int>((x1 - x0) * scale), static_cast<int>((yTop - yBottom) * scale), {20, 20, 20, 255});
    // World up is turned into picture down by measuring from yTop.
    auto px = [&](engine::Vector3 v) { return std::pair<float, float>{(v.x - x0) * scale, (yTop - screenY(v)) * scale}; };
    // The south faces get 0.72 of the brightness so the edge to the top face shows; alpha is left
    // alone.
    auto shade = [](engine::Color c, float f) { return ToRgba({c.r * f, c.g * f, c.b * f, c.a}); };
    for (const Solid& s : solids) {
        const engine::Vector3 mn = s.b.min(), mx = s.b.max();
        // South face first, then the top. Corners are listed around the outline because Polygon
        // joins each point to the next.
        p.Polygon({px({mn.x, mn.y, mn.z}), px({mx.x, mn.y, mn.z}), px({mx.x, mx.y, mn.z}), px({mn.x, mx.y, mn.z})},
                  shade(s.c, 0.72f));
        p.Polygon({px({mn.x, mx.y, mn.z}), px({mx.x, mx.y, mn.z}), px({mx.x, mx.y, mx.z}), px({mn.x, mx.y, mx.z})},
                  shade(s.c, 1.0f));
    }
    // Binary mode keeps Windows from turning newline bytes into pairs, which would ruin the PNG.
    std::ofstream file(out, std::ios::binary);
    file << p.Png();
    return static_cast<bool>(file);
}

}  // namespace scenegen
