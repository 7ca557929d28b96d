/*
 * Turns the configuration tables into the content of the first map: materials, model templates,
 * pictures, one scene, and the plan the waypoint network is laid on. Generate is the entry; it
 * gathers pairs of path and bytes in one Files value and returns it, writing nothing to disk
 * itself. Objects grow as trees of Node, get their components from small helpers and become text
 * through Write. Buildings, RoomArea, SpotOf, DoorWidth and Walls hold the garage's plan, and
 * models, scene and Layout read the same functions, so what is drawn, tapped and walked round
 * agrees. Rows the scene has no place for stop the run with a ContentError.
 */
#include "tools/scenegen/Content.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <set>
#include <tuple>

#include "tools/scenegen/Cars.h"
#include "tools/scenegen/Effects.h"
#include "tools/scenegen/Guide.h"
#include "tools/scenegen/Layout.h"
#include "tools/scenegen/Network.h"
#include "tools/scenegen/Picture.h"
#include "tools/scenegen/SceneText.h"

namespace scenegen {

using namespace RowPakSpace;

namespace {

// Prefix of the output keys only. References between assets leave it out, and the extension too:
// the file "content/resources/Materials/Scene/X.mat" is named "Materials/Scene/X" by Asset.
const std::string kRes = "content/resources/";
// The model paths in the tables must start with this; Generate compares the prefix and throws on
// another one.
const std::string kModels = "DynamicScenePrefab/Kest_Ron_1/";

// Layers named in Settings/Layers.
constexpr int kIgnoreRaycast = 2;
// The number must stay equal to the one written into Settings/Layers.txt by Generate, since the
// effects camera's mask is built from it as 1 << 9.
constexpr int kStarFlightLayer = 9;  // "CommentStarFX": a flying star, drawn over the screens
// Splits the two views: the main camera's mask leaves this layer out and the studio camera's mask
// holds nothing else, so a studio car never shows on the map. Keep it equal to the entry in
// Settings/Layers.txt.
constexpr int kRenderCarLayer = 10;

// ---------------------------------------------------------------- palette

constexpr uint32_t kGrass = 0x5b8c4a, kAsphalt = 0x3d4046, kConcrete = 0x9c9c97, kLot = 0x8a8170,
                   kWall = 0xd9d6cc, kLine = 0xf2f2ea, kYellowLine = 0xe8c33a, kFence = 0x6d7078, kTree = 0x2f6b35,
                   kTrunk = 0x6b4a2e, kGlass = 0x7fa7c4, kDark = 0x2a2a2e;

// The two colours that tell buildings apart. The floor colour goes to the slabs of the building
// and its rooms, the accent to the fascia, the painted room edges, the signs and the background of
// the building's pictures.
struct Look {
    uint32_t floor, accent;
};

// Level looks of the equipment: plain, bronze, silver, gold.
constexpr uint32_t kLevelAccent[5] = {0x888888, 0x8c8c8c, 0xb07a3a, 0xc8ccd4, 0xe2b53b};

// ---------------------------------------------------------------- materials

struct MaterialDef {
    // Serves both as the file name and, through MatPath, as the reference, so a rename has to
    // reach the model functions that name the material in a string.
    std::string name;
    uint32_t color;
    // Written as the fourth number of "_Color"; below 1 only with a shader that blends, as the
    // preview and shadow materials do.
    float alpha = 1;
    bool levelUp = true;  // has "_XZ": takes part in the level-up pulse
};

// One list for three uses: Generate writes a file for each entry, the scene item manager gets
// references to all of them, and the prefix check runs over their names. A material added here
// reaches all three; one that a model names but this list lacks would have no file.
const std::vector<MaterialDef>& LevelUpMaterials() {
    static const std::vector<MaterialDef> m = {
        {"LvUp_Steel", 0x8d939b}, {"LvUp_Yellow", 0xe3b22c}, {"LvUp_Red", 0xc0392b},  {"LvUp_Blue", 0x2e6fb5},
        {"LvUp_Green", 0x3f9b57}, {"LvUp_Wood", 0x9b6b3f},   {"LvUp_Black", 0x2b2d31}, {"LvUp_White", 0xeeeeea},
        {"LvUp_Bronze", 0xb07a3a}, {"LvUp_Silver", 0xc8ccd4}, {"LvUp_Gold", 0xe2b53b},  {"LvUp_Cyan", 0x35b6c9},
        {"LvUp_Orange", 0xe07b28}, {"LvUp_Glass", 0x8fc3df},
    };
    return m;
}

// Gives the reference form, without kRes and ".mat"; the code that writes the file adds both round
// it.
std::string MatPath(const std::string& name) { return "Materials/Scene/" + name; }

// Levels 0 and 1 share steel, then come bronze, silver and gold. The clamp keeps the index inside
// the table: level 7 reads as 4 and gives gold, level -1 gives steel.
const char* LevelMat(int level) {
    static const char* m[5] = {"LvUp_Steel", "LvUp_Steel", "LvUp_Bronze", "LvUp_Silver", "LvUp_Gold"};
    return m[std::clamp(level, 0, 4)];
}

// Writes the "_XZ" float only for materials that take part in the pulse. GreenPreview has levelUp
// false and alpha 0.3, so it gets no "floats" block and a "_Color" ending in 0.3.
std::string MaterialJson(const MaterialDef& m, const char* shader) {
    const Col c = Rgb(m.color, m.alpha);
    std::string j = "{\"shader\": \"" + std::string(shader) + "\", ";
    if (m.levelUp) j += "\"floats\": {\"_XZ\": 0}, ";
    j += "\"colors\": {\"_Color\": [" + Num(c.r) + ", " + Num(c.g) + ", " + Num(c.b) + ", " + Num(c.a) + "]}}\n";
    return j;
}

// ---------------------------------------------------------------- geometry helpers

struct Box {
    // Relative to the object that carries the renderer, not to the world.
    V3 center;
    // Full edge lengths, not half extents: Up lifts the centre by half the height to put the
    // bottom at y0.
    V3 size;
    uint32_t color = 0;
    float alpha = 0;  // 0: the renderer's colour
};

// Alpha 0 marks the box as having no colour of its own, so Boxes writes none and the renderer's
// colour or material applies.
Box B(V3 c, V3 s) { return {c, s, 0, 0}; }
// The default alpha of 1 is what makes the colour count; passing 0 here would drop it again.
Box B(V3 c, V3 s, uint32_t color, float alpha = 1) { return {c, s, color, alpha}; }

// Builds the value of a renderer's "boxes" field, keeping the order given. An empty vector gives
// an empty list.
std::string Boxes(const std::vector<Box>& boxes) {
    std::vector<std::string> items;
    for (const Box& b : boxes) {
        std::vector<std::pair<std::string, std::string>> f = {{"center", Vec(b.center)}, {"size", Vec(b.size)}};
        // The test is on alpha and not on the colour, so a black box (colour 0, alpha 1) keeps its
        // black. The Box in Cars.cpp tests the colour instead; the two types are separate although
        // they share a name.
        if (b.alpha > 0) f.push_back({"color", Color(Rgb(b.color, b.alpha))});
        items.push_back(Struct(f));
    }
    return List(items);
}

// A renderer of plain coloured boxes (scenery).
Comp& Scenery(Node& n, uint32_t color, const std::vector<Box>& boxes) {
    return n.Add("MeshRenderer").F("color", Color(Rgb(color))).F("boxes", Boxes(boxes));
}

// A part of a model: its own object with one material.
Node& Part(Node& parent, const std::string& name, const std::string& material, const std::vector<Box>& boxes) {
    Node& n = parent.Child(name);
    n.Add("MeshRenderer").F("materials", List({Asset(MatPath(material))})).F("boxes", Boxes(boxes));
    return n;
}

// A box whose bottom sits at y0.
Box Up(float x, float y0, float z, float w, float h, float d) { return B({x, y0 + h / 2, z}, {w, h, d}); }
Box Up(float x, float y0, float z, float w, float h, float d, uint32_t color) {
    return B({x, y0 + h / 2, z}, {w, h, d}, color);
}

// The enabled flag is written into the component. Buildings, items and part cards are generated
// with it off, rooms, offers and the ground with it on.
Comp& Collider(Node& n, V3 center, V3 size, bool enabled = true) {
    Comp& c = n.Add("BoxCollider");
    c.enabled = enabled;
    return c.F("center", Vec(center)).F("size", Vec(size));
}

// A tap on the object's collider calls these methods.
void Tap(Node& n, const std::vector<std::pair<std::string, std::string>>& targets) {
    // The bindings keep the order of the pairs, and an object may call several targets: a room
    // lists its own OnTap first and then FocusRoom of its building. Each id has to exist in the
    // same file, since RefTo writes it as text without looking it up.
    std::vector<std::string> items;
    for (const auto& [id, method] : targets) items.push_back(Struct({{"target", RefTo(id)}, {"method", Str(method)}}));
    n.Add("TapBinding").F("bindings", List(items));
}

// ---------------------------------------------------------------- building layout

struct Rect2 {
    // World units on the ground, with x0 < x1 and z0 < z1. South is the smaller z, so z0 is the
    // side with the door.
    float x0, z0, x1, z1;
    float cx() const { return (x0 + x1) / 2; }
    float cz() const { return (z0 + z1) / 2; }
    float w() const { return x1 - x0; }
    float d() const { return z1 - z0; }
};

// The layout the tables do not hold: where a building stands, its colours and its camera size. It
// is joined to BuildConfigData by id.
struct BuildingDef {
    // A room's ID divided by 100 gives this number, and an item's ID divided by 10000 does too:
    // item 10020103 belongs to room 100201 in building 1002.
    int id;
    Rect2 area;
    Look look;
    float selectSize;
};

// The areas must not overlap, and the gaps between them are used: the driveway strips in
// Environment run at x = -43 between 1001 and 1002, and at x = 6.5 between 1002 (ending at 4) and
// 1007 (starting at 9). Moving a building means moving the strip beside it as well.
const std::vector<BuildingDef>& Buildings() {
    static const std::vector<BuildingDef> b = {
        {1001, {-78, -34, -46, -8}, {0xb9b2a0, 0xe07b28}, 16},
        {1002, {-40, -34, 4, 30}, {0x8f9aa6, 0x2e6fb5}, 24},
        {1003, {74, -34, 118, 30}, {0x9a958a, 0x3f9b57}, 24},
        {1004, {123, -34, 167, 30}, {0x8d9097, 0xc0392b}, 24},
        {1007, {9, -34, 37, 10}, {0x9cc3d6, 0x35b6c9}, 20},
        {1010, {9, 14, 37, 30}, {0xd8d2c4, 0xe2b53b}, 14},
    };
    return b;
}

// A building row in the tables without an entry in the list ends here with an error, so a new
// building needs its area before anything can be generated for it. The reference stays valid
// because the list is static.
const BuildingDef& BuildingOf(int id) {
    for (const auto& b : Buildings())
        if (b.id == id) return b;
    throw ContentError("no layout for building " + std::to_string(id));
}

// The rooms of a building stand side by side from south to north.
Rect2 RoomArea(const BuildingDef& b, int index, int count) {
    // All rooms get the same depth, after a margin of 1 at both ends and a gap of 1 between
    // neighbours. Building 1002 is 64 deep; with three rooms each gets (64 - 2 - 2) / 3 = 20, and
    // they lie at z -33 to -13, -12 to 8 and 9 to 29. The count must be at least 1, since it
    // divides.
    const float gap = 1, margin = 1;
    const float depth = (b.area.d() - 2 * margin - gap * static_cast<float>(count - 1)) / static_cast<float>(count);
    const float z0 = b.area.z0 + margin + static_cast<float>(index) * (depth + gap);
    return {b.area.x0 + margin, z0, b.area.x1 - margin, z0 + depth};
}

// What kind of equipment an item is, from its goods type.
enum class Kind { Station, Tool, Bay, Washer, Desk };

// Several goods types share one kind, and the kind decides both the model and the place in the
// room. The default also takes in types with no case here, so staff rows are filtered out before
// the scene and Layout ask.
Kind KindOf(GoodsTypeEnum g) {
    switch (g) {
        case GoodsTypeEnum::XiuLi: return Kind::Station;
        case GoodsTypeEnum::TimeTool:
        case GoodsTypeEnum::StaffMoneyTool:
        case GoodsTypeEnum::PerfectTool: return Kind::Tool;
        case GoodsTypeEnum::CheWei: return Kind::Bay;
        case GoodsTypeEnum::ClearCar1:
        case GoodsTypeEnum::ClearCar2: return Kind::Washer;
        default: return Kind::Desk;
    }
}

// One answer for three readers: the item object in the scene, the bays painted on the room's floor
// and the item positions in Layout.
struct ItemSpot {
    // Measured from the room's middle; Layout adds the room's centre to get world coordinates.
    V3 position;   // in the room
    V3 collider;   // size of the tap area
    int itemSize;  // GameConfig::ItemSize value
};

// Where an item of a slot stands in its room.
ItemSpot SpotOf(Kind kind, int slot, const Rect2& room) {
    // The slot is the item's ID modulo 100 and counts from 1. All positions come from the room's
    // own size, so they follow when the building's area or the number of rooms changes.
    const float w = room.w(), d = room.d();
    switch (kind) {
        // Four equal bays fill the width less 9, which leaves the east side to the tools. In a
        // room 42 wide a bay is (42 - 9) / 4 = 8.25: slot 1 stands at x = -21 + 0.5 + 4.125 =
        // -16.375 and slot 4 at 8.375, its tap area ending at 11.875, clear of the tools round
        // 16.5.
        case Kind::Station: {
            const float bay = (w - 9) / 4;
            return {{-w / 2 + 0.5f + bay * (static_cast<float>(slot - 1) + 0.5f), 0, 0}, {7, 3, 11}, 8};
        }
        // Tools take slots 5 to 7, hence the 5 subtracted. In a room 20 deep they stand in thirds
        // along the east side, at z = -6.67, 0 and 6.67.
        case Kind::Tool: {
            const float z = -d / 2 + d * (static_cast<float>(slot - 5) + 0.5f) / 3;
            return {{w / 2 - 4.5f, 0, z}, {3, 2, 3}, 5};
        }
        // Inspection bays use the whole width but for 1 on each side and sit towards the north. A
        // room 30 wide gives bays of 7, the first centred on x = -10.5; the south part stays free
        // for the inspection line that RoomModel paints.
        case Kind::Bay: {
            const float bay = (w - 2) / 4;
            return {{-w / 2 + 1 + bay * (static_cast<float>(slot - 1) + 0.5f), 0, d / 2 - 7}, {6.5f, 1, 11}, 10};
        }
        // Two places only: slot 1 by the west side, any other slot by the east side, with the
        // middle left open for the car.
        case Kind::Washer: return {{slot == 1 ? -w / 2 + 2.5f : w / 2 - 2.5f, 0, 0}, {3, 2.5f, 3}, 5};
        case Kind::Desk: return {{slot == 1 ? -w / 4 : w / 4, 0, d / 4}, {4, 1.5f, 2.5f}, 5};
    }
    // Each kind returns above; this line serves a value outside the enum and keeps the function
    // from ending without a result.
    return {};
}

// ---------------------------------------------------------------- model templates

void EffectPoints(Node& model, float height, float scale) {
    // Adds two empty, named points that carry only a place and a scale: one near the floor, the
    // other at the given height, about the top of the model.
    model.Child("FX_YanWu").At({0, 0.2f, 0}).scale = {scale, scale, scale};
    model.Child("FX_LvUp").At({0, height, 0}).scale = {scale, scale, scale};
}

// A flat slab of 0.02 starting at 0.01, just over the ground, so that it does not share a plane
// with a surface at height 0.
void Shadow(Node& model, float w, float d) {
    Node& s = model.Child("Shadow");
    s.Add("MeshRenderer").F("materials", List({Asset(MatPath("shadow_item"))})).F("boxes", Boxes({Up(0, 0.01f, 0, w, 0.02f, d)}));
}

// The slot picks the machine and the level adds to it: parts appear at levels 2, 3 and 4 and stay
// at the higher ones, while some basic parts change their material. Slot 4 and any number without
// a case get the alignment platform.
void StationModel(Node& m, int slot, int lv) {
    const std::string accent = LevelMat(lv);
    switch (slot) {
        case 1: {  // a two-post lift
            Part(m, "Plates", "LvUp_Steel", {Up(-2.6f, 0, 0, 0.9f, 0.15f, 4), Up(2.6f, 0, 0, 0.9f, 0.15f, 4)});
            Part(m, "Posts", lv >= 2 ? "LvUp_Yellow" : "LvUp_Steel",
                 {Up(-3, 0, 0, 0.45f, 3, 0.45f), Up(3, 0, 0, 0.45f, 3, 0.45f)});
            if (lv >= 2) Part(m, "Arms", "LvUp_Black", {Up(-2.2f, 0.5f, -1, 1.6f, 0.15f, 0.25f), Up(2.2f, 0.5f, -1, 1.6f, 0.15f, 0.25f),
                                                         Up(-2.2f, 0.5f, 1, 1.6f, 0.15f, 0.25f), Up(2.2f, 0.5f, 1, 1.6f, 0.15f, 0.25f)});
            // The beam rests on the posts, which are 3 high. Its length of 6.45 is the distance
            // between the post centres, 6, plus one post width of 0.45, so it ends flush with
            // their outer faces.
            if (lv >= 3) Part(m, "Beam", accent, {Up(0, 3, 0, 6.45f, 0.3f, 0.45f)});
            if (lv >= 4) Part(m, "Control", "LvUp_Gold", {Up(3.4f, 0, 0.8f, 0.5f, 1.4f, 0.4f)});
            break;
        }
        case 2: {  // a paint booth frame
            std::vector<Box> posts;
            for (float x : {-3.2f, 3.2f})
                for (float z : {-5.2f, 5.2f}) posts.push_back(Up(x, 0, z, 0.3f, 3.2f, 0.3f));
            // The rails below lie on top of these posts at 3.2, and their lengths 6.7 and 10.7 are
            // the post spacings 6.4 and 10.4 plus one post thickness.
            Part(m, "Frame", lv >= 3 ? "LvUp_White" : "LvUp_Steel", posts);
            Part(m, "Rails", accent, {Up(0, 3.2f, -5.2f, 6.7f, 0.2f, 0.3f), Up(0, 3.2f, 5.2f, 6.7f, 0.2f, 0.3f),
                                     Up(-3.2f, 3.2f, 0, 0.3f, 0.2f, 10.7f), Up(3.2f, 3.2f, 0, 0.3f, 0.2f, 10.7f)});
            if (lv >= 2) Part(m, "Filters", "LvUp_Blue", {Up(0, 0, 5.3f, 6.2f, 3, 0.15f)});
            if (lv >= 3) Part(m, "Lights", "LvUp_White", {Up(-3.3f, 1, 0, 0.1f, 1.6f, 6), Up(3.3f, 1, 0, 0.1f, 1.6f, 6)});
            if (lv >= 4) Part(m, "Crest", "LvUp_Gold", {Up(0, 3.4f, 5.2f, 2, 0.4f, 0.2f)});
            break;
        }
        case 3: {  // a tyre changer with its rack
            Part(m, "Changer", lv >= 2 ? "LvUp_Red" : "LvUp_Steel", {Up(2.8f, 0, -2, 1.1f, 1, 1.1f), Up(2.8f, 1, -2.4f, 0.3f, 0.9f, 0.3f)});
            std::vector<Box> tyres;
            // The stack shows the level: 1 + lv tyres, each 0.3 high and set 0.35 apart so that a
            // gap separates them. Level 4 gives five, with the top at 1.7.
            for (int i = 0; i < 1 + lv; ++i) tyres.push_back(Up(-3, 0.0f + 0.35f * static_cast<float>(i), 3, 0.9f, 0.3f, 0.9f));
            Part(m, "Tyres", "LvUp_Black", tyres);
            if (lv >= 3) Part(m, "Balancer", accent, {Up(2.8f, 0, 2, 1, 1.2f, 0.8f)});
            if (lv >= 4) Part(m, "Gauge", "LvUp_Gold", {Up(2.8f, 1.2f, 2, 0.4f, 0.4f, 0.2f)});
            break;
        }
        default: {  // a wheel alignment platform
            Part(m, "Ramps", "LvUp_Steel", {Up(-1.1f, 0, 0, 1, 0.4f, 6), Up(1.1f, 0, 0, 1, 0.4f, 6)});
            Part(m, "Console", lv >= 2 ? "LvUp_Blue" : "LvUp_Steel", {Up(0, 0, -4.2f, 1.4f, 1.3f, 0.6f)});
            if (lv >= 3) Part(m, "Cameras", accent, {Up(-2.6f, 0, -4.2f, 0.25f, 2.4f, 0.25f), Up(2.6f, 0, -4.2f, 0.25f, 2.4f, 0.25f)});
            if (lv >= 4) Part(m, "Screen", "LvUp_Gold", {Up(0, 1.3f, -4.2f, 1.2f, 0.8f, 0.1f)});
            break;
        }
    }
    // A little smaller than the 7 by 11 tap area that SpotOf gives a station, so neighbouring
    // shadows stay inside their own bays.
    Shadow(m, 6.8f, 10.6f);
    EffectPoints(m, 3.2f, 1.5f);
}

// Slots 5 and 6 have their own shapes and any other slot becomes the computer, which in SpotOf's
// numbering is slot 7. Levels add parts in the same way as for the stations.
void ToolModel(Node& m, int slot, int lv) {
    const std::string accent = LevelMat(lv);
    if (slot == 5) {  // a tool cart
        Part(m, "Cart", lv >= 2 ? "LvUp_Red" : "LvUp_Steel", {Up(0, 0.2f, 0, 1.6f, 1, 0.8f)});
        Part(m, "Drawers", accent, {Up(0, 0.5f, 0.41f, 1.4f, 0.1f, 0.02f), Up(0, 0.8f, 0.41f, 1.4f, 0.1f, 0.02f)});
        if (lv >= 3) Part(m, "Top", "LvUp_Black", {Up(0, 1.2f, 0, 1.7f, 0.08f, 0.9f)});
    } else if (slot == 6) {  // a workbench with a pegboard
        Part(m, "Bench", "LvUp_Wood", {Up(0, 0.9f, 0, 2.4f, 0.12f, 1), Up(-1.1f, 0, 0, 0.12f, 0.9f, 0.9f), Up(1.1f, 0, 0, 0.12f, 0.9f, 0.9f)});
        if (lv >= 2) Part(m, "Pegboard", accent, {Up(0, 1, -0.55f, 2.4f, 1.2f, 0.08f)});
        if (lv >= 4) Part(m, "Lamp", "LvUp_Gold", {Up(0.9f, 1.02f, 0.1f, 0.2f, 0.5f, 0.2f)});
    } else {  // a diagnostic computer
        Part(m, "Cabinet", lv >= 2 ? "LvUp_Blue" : "LvUp_Steel", {Up(0, 0, 0, 0.9f, 1.1f, 0.7f)});
        Part(m, "Screen", lv >= 3 ? "LvUp_Glass" : "LvUp_Black", {Up(0, 1.1f, 0, 0.8f, 0.6f, 0.1f)});
        if (lv >= 4) Part(m, "Badge", "LvUp_Gold", {Up(0, 1.75f, 0, 0.3f, 0.3f, 0.1f)});
    }
    Shadow(m, 2.6f, 2.6f);
    EffectPoints(m, 2, 0.8f);
}

// Takes no slot, because the four bays look alike. It is flat enough to need no shadow slab, and
// the lines and ramps start at 0.06, the top of the pad.
void BayModel(Node& m, int lv) {
    Part(m, "Pad", lv >= 2 ? "LvUp_Steel" : "LvUp_White", {Up(0, 0, 0, 6.2f, 0.06f, 10.6f)});
    Part(m, "Lines", "LvUp_Yellow", {Up(-3.1f, 0.06f, 0, 0.15f, 0.02f, 10.6f), Up(3.1f, 0.06f, 0, 0.15f, 0.02f, 10.6f)});
    if (lv >= 2) Part(m, "Ramps", "LvUp_Black", {Up(-1, 0.06f, 1, 0.8f, 0.25f, 4), Up(1, 0.06f, 1, 0.8f, 0.25f, 4)});
    if (lv >= 3) Part(m, "Lamp", "LvUp_Silver", {Up(-3.4f, 0, -4.8f, 0.2f, 2.8f, 0.2f), Up(-2.8f, 2.8f, -4.8f, 1.4f, 0.15f, 0.3f)});
    if (lv >= 4) Part(m, "Desk", "LvUp_Gold", {Up(2.6f, 0, -4.8f, 1.2f, 1, 0.6f)});
    EffectPoints(m, 1.5f, 1.5f);
}

// The shape follows the goods type from the model's name and not the slot: 7 is the pressure
// washer, any other washer type the foam cannon. The slot decides only the side of the room, in
// SpotOf.
void WasherModel(Node& m, int type, int lv) {
    const std::string accent = LevelMat(lv);
    if (type == 7) {  // a pressure washer and its hose reel
        Part(m, "Washer", lv >= 2 ? "LvUp_Cyan" : "LvUp_Steel", {Up(0, 0, 0, 1.4f, 1.2f, 1)});
        Part(m, "Reel", "LvUp_Black", {Up(0, 1.2f, 0, 0.8f, 0.5f, 0.3f)});
        if (lv >= 3) Part(m, "Gantry", accent, {Up(0, 0, 0.9f, 0.25f, 2.4f, 0.25f)});
    } else {  // a foam cannon on its tank
        Part(m, "Tank", lv >= 2 ? "LvUp_Blue" : "LvUp_Steel", {Up(0, 0, 0, 1, 1.4f, 1)});
        Part(m, "Cannon", "LvUp_White", {Up(0, 1.4f, 0.3f, 0.25f, 0.25f, 1.2f)});
        if (lv >= 3) Part(m, "Boom", accent, {Up(0, 1.6f, 0, 0.2f, 0.2f, 2.2f)});
    }
    if (lv >= 4) Part(m, "Beacon", "LvUp_Gold", {Up(0, 2.2f, 0, 0.3f, 0.3f, 0.3f)});
    Shadow(m, 2.6f, 2.6f);
    EffectPoints(m, 2.4f, 0.8f);
}

// Slot 1 gets a wooden desk with an orange sign, the other slot a white desk with a green one. The
// chair's material alone shows the levels below 3.
void DeskModel(Node& m, int slot, int lv) {
    Part(m, "Desk", slot == 1 ? "LvUp_Wood" : "LvUp_White", {Up(0, 0, 0, 3.2f, 1, 1.1f)});
    Part(m, "Monitor", "LvUp_Black", {Up(-0.6f, 1, 0, 0.7f, 0.5f, 0.08f)});
    Part(m, "Chair", LevelMat(lv), {Up(0, 0, -1, 0.7f, 0.9f, 0.7f)});
    if (lv >= 3) Part(m, "Sign", slot == 1 ? "LvUp_Orange" : "LvUp_Green", {Up(0, 1, 0.45f, 2.4f, 0.5f, 0.08f)});
    if (lv >= 4) Part(m, "Trophy", "LvUp_Gold", {Up(1.1f, 1, 0.1f, 0.3f, 0.5f, 0.3f)});
    Shadow(m, 3.6f, 2.6f);
    EffectPoints(m, 1.6f, 0.8f);
}

// "item_<goods type>_<slot>_<level>".
bool ParseItemModel(const std::string& name, int& type, int& slot, int& level) {
    // The name has to yield all three numbers. When it does not, some of the outputs may already
    // be set, so they are good only after a true result.
    return std::sscanf(name.c_str(), "item_%d_%d_%d", &type, &slot, &level) == 3;
}

// "a/b/item_2_1_3" gives "item_2_1_3", a path without a slash comes back whole, and one that ends
// in a slash gives an empty name.
std::string LastSegment(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The model depends on its name alone: "item_7_1_3" is goods type 7, slot 1, level 3. The table
// row's other columns play no part, so a wrong number in the asset path gives another model rather
// than an error.
std::unique_ptr<Node> ItemModel(const std::string& name) {
    int type = 0, slot = 0, lv = 0;
    if (!ParseItemModel(name, type, slot, lv)) throw ContentError("item model name not of the form item_T_S_L: " + name);
    auto m = std::make_unique<Node>(name);
    // A number outside the enum is not refused; KindOf sends it to the desk.
    switch (KindOf(static_cast<GoodsTypeEnum>(type))) {
        case Kind::Station: StationModel(*m, slot, lv); break;
        case Kind::Tool: ToolModel(*m, slot, lv); break;
        case Kind::Bay: BayModel(*m, lv); break;
        case Kind::Washer: WasherModel(*m, type, lv); break;
        case Kind::Desk: DeskModel(*m, slot, lv); break;
    }
    return m;
}

// A third of the width, at most 10: a building 44 wide gets 10, one 28 wide gets 9.33. The walls,
// the shop window and Layout's door position all ask here, so the gap seen and the gap walked
// through are the same.
float DoorWidth(float buildingWidth) { return std::min(10.0f, buildingWidth / 3); }

// Walls along the edges of an area, with a gap for the door in the south wall.
std::vector<Box> Walls(float w, float d, float h, float t, float door) {
    // Relative to the area's middle. With a width of 44 and a door of 10 each side piece is 17
    // long, centred on x = -13.5 and 13.5, which leaves -5 to 5 open. BuildingModel draws these
    // boxes and Layout turns the same ones into obstacles.
    const float side = (w - door) / 2;
    return {
        Up(-w / 2 + side / 2, 0, -d / 2, side, h, t), Up(w / 2 - side / 2, 0, -d / 2, side, h, t),  // south, with the door
        Up(0, 0, d / 2, w, h, t),                                                                   // north
        Up(-w / 2, 0, 0, t, h, d), Up(w / 2, 0, 0, t, h, d),                                         // west, east
    };
}

// Centred on the building's area, so the template fits the building object, which the scene places
// at that centre. The fascia starts at 3, the height of the walls; Layout passes the same height
// and thickness to Walls and has to follow if they change.
std::unique_ptr<Node> BuildingModel(const BuildingDef& b, const std::string& name) {
    auto m = std::make_unique<Node>(name);
    const float w = b.area.w(), d = b.area.d();
    Scenery(m->Child("Floor"), b.look.floor, {Up(0, 0, 0, w, 0.08f, d)});
    Scenery(m->Child("Walls"), kWall, Walls(w, d, 3, 0.5f, DoorWidth(w)));
    Scenery(m->Child("Fascia"), b.look.accent, {Up(0, 3, -d / 2, w + 0.3f, 0.6f, 0.8f), Up(0, 3, d / 2, w + 0.3f, 0.6f, 0.8f),
                                                Up(-w / 2, 3, 0, 0.8f, 0.6f, d), Up(w / 2, 3, 0, 0.8f, 0.6f, d)});
    std::vector<Box> pillars;
    for (float x : {-w / 2, w / 2})
        for (float z : {-d / 2, d / 2}) pillars.push_back(Up(x, 0, z, 0.8f, 3, 0.8f));
    Scenery(m->Child("Pillars"), 0xb8b4aa, pillars);
    return m;
}

// Centred on the room, so one template fits any room of the building with the same size. The
// building gives the colours and the functional area decides what is painted and placed on the
// floor.
std::unique_ptr<Node> RoomModel(const BuildingDef& b, const Rect2& room, const std::string& name, int functional) {
    auto m = std::make_unique<Node>(name);
    const float w = room.w(), d = room.d();
    // Starts at 0.08, the top of the building's floor slab, and ends at 0.12, the height at which
    // the painted edges and bays then begin.
    Scenery(m->Child("Floor"), b.look.floor, {Up(0, 0.08f, 0, w - 0.4f, 0.04f, d - 0.4f)});
    // Painted edges in the building's colour, a partition on the north side.
    Scenery(m->Child("Markings"), b.look.accent,
            {Up(0, 0.12f, -d / 2 + 0.3f, w - 0.8f, 0.02f, 0.2f), Up(0, 0.12f, d / 2 - 0.3f, w - 0.8f, 0.02f, 0.2f)});
    // The partition leaves a way through at its east end to the room behind.
    Scenery(m->Child("Partition"), kWall, {Up(-kPassage / 2, 0, d / 2, w - kPassage, 1.2f, 0.2f)});
    // Painted bays where the equipment stands, so an empty room still reads.
    auto outline = [](std::vector<Box>& out, V3 c, float bw, float bd) {
        // Four strips round the given centre, laid on the floor's top at 0.12. The width and depth
        // run to the middle of the strips, so the painted frame is 0.18 larger in all.
        const float t = 0.18f, y = 0.12f;
        out.push_back(Up(c.x, y, c.z - bd / 2, bw, 0.02f, t));
        out.push_back(Up(c.x, y, c.z + bd / 2, bw, 0.02f, t));
        out.push_back(Up(c.x - bw / 2, y, c.z, t, 0.02f, bd));
        out.push_back(Up(c.x + bw / 2, y, c.z, t, 0.02f, bd));
    };
    std::vector<Box> bays;
    const auto area = static_cast<FunctionalAreaEnum>(functional);
    if (area == FunctionalAreaEnum::RepairArea1 || area == FunctionalAreaEnum::RepairArea2 ||
        area == FunctionalAreaEnum::RepairArea3) {
        // The places come from SpotOf, the same call that puts the items into the scene, so an
        // outline surrounds the machine that later stands there.
        for (int slot = 1; slot <= 4; ++slot) {
            const ItemSpot s = SpotOf(Kind::Station, slot, room);
            outline(bays, s.position, s.collider.x, s.collider.z);
        }
        Scenery(m->Child("ToolArea"), 0xb03a2e, {Up(w / 2 - 4.5f, 0.1f, 0, 4, 0.02f, d - 2)});
    } else if (area == FunctionalAreaEnum::CheckArea) {
        for (int slot = 1; slot <= 4; ++slot) {
            const ItemSpot s = SpotOf(Kind::Bay, slot, room);
            outline(bays, s.position, s.collider.x, s.collider.z);
        }
        Scenery(m->Child("Inspection"), kYellowLine, {Up(0, 0.11f, -d / 2 + 4, w - 2, 0.02f, 0.4f)});
    } else if (area == FunctionalAreaEnum::WashArea) {
        // The wash has one bay in the middle. Taking 12 off the width leaves 6 on each side, where
        // SpotOf puts the washers 2.5 from the room's edge.
        outline(bays, {0, 0, 0}, w - 12, d - 2);
    }
    // Areas with neither stations nor bays leave the list empty, and then no child is added.
    if (!bays.empty()) Scenery(m->Child("Bays"), kYellowLine, bays);
    if (functional == static_cast<int>(FunctionalAreaEnum::WashArea))
        Scenery(m->Child("Drain"), 0x4a5560, {Up(0, 0.12f, 0, w * 0.5f, 0.02f, 0.6f)});
    if (functional == static_cast<int>(FunctionalAreaEnum::SellArea)) {
        Scenery(m->Child("Plinths"), 0xf0ece0, {Up(-w / 4, 0.12f, -d / 4, 5.5f, 0.3f, 3.5f), Up(w / 4, 0.12f, -d / 4, 5.5f, 0.3f, 3.5f)});
        // The panes fill the front from 1 inside the room's side to the edge of the door. Building
        // 1010 is 28 wide, so the room is 26 and the door 9.33: each pane is (26 - 2 - 9.33) / 2 =
        // 7.33 long. Layout repeats these numbers for its obstacles, so change both together.
        const float pane = (w - 2 - DoorWidth(b.area.w())) / 2;
        Scenery(m->Child("Windows"), kGlass, {Up(-w / 2 + 1 + pane / 2, 0, -d / 2 - 0.3f, pane, 2, 0.1f),
                                              Up(w / 2 - 1 - pane / 2, 0, -d / 2 - 0.3f, pane, 2, 0.1f)});
    }
    Scenery(m->Child("Lights"), 0xfff5d0, {Up(-w / 4, 2.6f, 0, 0.4f, 0.1f, d * 0.6f), Up(w / 4, 2.6f, 0, 0.4f, 0.1f, d * 0.6f)});
    return m;
}

// ---------------------------------------------------------------- cars

constexpr uint32_t kCarPaints[] = {0xc0392b, 0x2e6fb5, 0xeeeeea, 0x2b2d31, 0x3f9b57, 0xe3b22c, 0x8e44ad, 0x95a5a6};

// The colour of a model's car and picture: gold for the special car.
uint32_t PaintOf(const CarConfigData& car) {
    // Any model that is not "teshu" takes its paint from its ID modulo 8: ID 10 gives entry 2, the
    // white. The 3D model and the picture both ask here, so they match.
    return car.carType == "teshu" ? 0xe2b53b : kCarPaints[static_cast<size_t>(car.ID) % 8];
}

// A car of static boxes, used for the merge models and again, under another name, for the render
// studio. The cars that drive on the map are built by CarTemplates instead; both take their size
// from CarShapeOf.
std::unique_ptr<Node> CarModel(const CarConfigData& car, const std::string& name) {
    auto m = std::make_unique<Node>(name);
    const CarShape s = CarShapeOf(car.carType);
    const uint32_t paint = PaintOf(car);
    // The body takes 55 % of the height and starts 0.35 up; the cabin gets what remains. A height
    // of 1.4 gives a body of 0.77 and a cabin of 0.28, ending at 1.4. A shape lower than about
    // 0.78 would leave the cabin no height.
    const float body = s.height * 0.55f;
    std::vector<Box> bodyBoxes = {Up(0, 0.35f, 0, s.width, body, s.length)};
    if (car.carType == "pika") bodyBoxes.push_back(Up(0, 0.35f + body, -s.length * 0.3f, s.width, 0.2f, s.length * 0.35f));
    Scenery(m->Child("Body"), paint, bodyBoxes);
    const float cabinLen = car.carType == "pika" ? s.length * 0.35f : s.length * 0.5f;
    const float cabinZ = car.carType == "pika" ? s.length * 0.12f : -s.length * 0.05f;
    Scenery(m->Child("Cabin"), kGlass, {Up(0, 0.35f + body, cabinZ, s.width * 0.86f, s.height - body - 0.35f, cabinLen)});
    std::vector<Box> wheels;
    for (float x : {-s.width / 2 + 0.15f, s.width / 2 - 0.15f})
        for (float z : {-s.length * 0.32f, s.length * 0.32f}) wheels.push_back(Up(x, 0, z, 0.3f, 0.7f, 0.7f));
    Scenery(m->Child("Wheels"), kDark, wheels);
    return m;
}

// ---------------------------------------------------------------- effects

Comp& Particles(Node& n, float delay, float duration, float lifetime, uint32_t color) {
    // Adds the renderer and then the system to the same node. The system neither loops nor plays
    // on waking, so an effect stays still until it is started. The system is returned so that a
    // caller can set further fields.
    n.Add("ParticleSystemRenderer").F("color", Color(Rgb(color))).F("boxes", Boxes({B({0, 0.5f, 0}, {1, 1, 1})}));
    return n.Add("ParticleSystem")
        .F("duration", Num(duration))
        .F("loop", "false")
        .F("startDelay", Num(delay))
        .F("startLifetime", Num(lifetime))
        .F("playOnAwake", "false")
        .F("startColor", Color(Rgb(color)));
}

// The name chooses the particle systems, and the durations and delays set how long the effect
// runs. A name without a branch gives a bare node, so a new effect needs both a branch here and
// its entry in Generate's list.
std::unique_ptr<Node> Effect(const std::string& name) {
    auto e = std::make_unique<Node>(name);
    if (name == "YanWu") {  // a puff of smoke: two systems, each ends the effect on its own
        Particles(*e, 0, 0.6f, 0.8f, 0xd9d9d9);
        Particles(e->Child("Puff").At({0, 0.6f, 0}), 0.1f, 0.5f, 0.7f, 0xbfbfbf);
    } else if (name == "LvUp") {  // timed by its BOXLINE system alone
        Particles(e->Child("BOXLINE"), 0, 1.2f, 0.6f, 0x7cf29a);
        Particles(e->Child("STAR").At({0, 1, 0}), 0.2f, 1, 0.8f, 0xffe066);
        // Runs for 2.5, longer than the 1.2 of BOXLINE, so it does not set the length of the
        // effect.
        Particles(e->Child("Glow"), 0, 2.5f, 1, 0xfff3b0);
    } else if (name == "Perfect") {
        Particles(*e, 0, 1, 0.8f, 0xffd34d);
        Particles(e->Child("STAR").At({0, 1.5f, 0}), 0.1f, 0.8f, 0.6f, 0xfff0a0);
    } else if (name == "CarUnlockEffect") {
        Particles(*e, 0, 1.5f, 1, 0x9be7ff);
        Particles(e->Child("Ring"), 0, 1.2f, 0.8f, 0xffffff);
    }
    return e;
}

// The card of a dropped part: a picture on a particle quad and one glow per quality.
std::unique_ptr<Node> CarPartCard() {
    auto e = std::make_unique<Node>("CarPartEffect");
    // The ids "card", "cardRenderer" and so on are plain words without NewId, which works because
    // a template is a file of its own.
    Node& card = e->Child("Card").Id("card");
    card.Add("ParticleSystemRenderer", "cardRenderer")
        .F("materials", List({Asset(MatPath("CarPartCard"))}))
        .F("boxes", Boxes({B({0, 0.8f, 0}, {1.2f, 1.6f, 0.1f})}));
    // Unlike the effects built by Particles, the card loops and plays from the start, because it
    // has to stay visible until it is picked up.
    card.Add("ParticleSystem", "cardParticles").F("loop", "true").F("playOnAwake", "true");
    std::vector<std::string> glows;
    const uint32_t glowColors[6] = {0xbfbfbf, 0x5fd35f, 0x4aa3ff, 0xb36bff, 0xffa033, 0xff4d4d};
    // Qualities count from 1 and the arrays from 0: quality 1 uses glowColors[0] and becomes entry
    // 0 of "ExTraFX". All six start hidden; the order of the list is what ties a quality to its
    // glow.
    for (int q = 1; q <= 6; ++q) {
        Node& g = e->Child("FX_Quality" + std::to_string(q)).Id("glow" + std::to_string(q));
        g.active = false;
        Scenery(g, glowColors[q - 1], {B({0, 0.8f, 0}, {1.6f, 2, 0.05f}, glowColors[q - 1], 0.5f)});
        glows.push_back(RefTo(g.id));
    }
    e->Add("CarPartObject", "cardObject").F("mPartical", RefTo("cardParticles")).F("ExTraFX", List(glows));
    // Off in the template, so a tap finds the card only once the collider has been switched on.
    Collider(*e, {0, 0.8f, 0}, {1.4f, 1.8f, 0.6f}, false);
    Tap(*e, {{"cardObject", "OnTap"}});
    return e;
}

// The comment star a satisfied customer drops: a gold star of boxes that a tap
// ray finds on its own layer, and its trail, shown only in flight.
constexpr int kCommentStarLayer = 8;
// The trail hangs below the star as two fading boxes and is inactive at first; the component gets
// a reference to it under "trailGo".
std::unique_ptr<Node> CommentStarModel() {
    auto e = std::make_unique<Node>("CommentStar");
    const uint32_t gold = 0xffc928;
    Node& model = e->Child("Model");
    Scenery(model, gold,
            {B({0, 0, 0}, {0.5f, 0.5f, 0.25f}), B({0, 0.45f, 0}, {0.22f, 0.5f, 0.2f}), B({-0.42f, 0.12f, 0}, {0.45f, 0.2f, 0.2f}),
             B({0.42f, 0.12f, 0}, {0.45f, 0.2f, 0.2f}), B({-0.26f, -0.38f, 0}, {0.2f, 0.42f, 0.2f}),
             B({0.26f, -0.38f, 0}, {0.2f, 0.42f, 0.2f})});
    Node& trail = e->Child("Trail").Id("starTrail");
    trail.active = false;
    Scenery(trail, 0xfff3b0, {B({0, -0.9f, 0}, {0.16f, 1.2f, 0.16f}, 0xfff3b0, 0.6f), B({0, -1.8f, 0}, {0.1f, 0.8f, 0.1f}, 0xfff3b0, 0.35f)});
    e->Add("CommentStar").F("trailGo", RefTo("starTrail"));
    // Larger than the star's body of 0.5, so that a finger need not hit it exactly.
    Collider(*e, {0, 0, 0}, {1.3f, 1.3f, 1.3f});
    // Set after the model and the trail have been added. The layer's number has to match "8
    // CommentStar" in the layers file.
    e->SetLayerDeep(kCommentStarLayer);
    return e;
}

// The signs live on the scene's sign canvas.
std::unique_ptr<Node> Sign(const std::string& name) { return SceneSignTemplate(name); }

// ---------------------------------------------------------------- pictures

Picture Tile(uint32_t bg) {
    // The 96 px base for pictures drawn at their final size: a coloured rounded square with a
    // faint white panel 4 px inside it.
    Picture p(96, 96);
    p.Rounded(2, 2, 92, 92, 14, Hex(bg));
    p.Rounded(6, 6, 84, 84, 11, Hex(0xffffff, 40));
    return p;
}

// Pictures drawn four times larger and shrunk, for smooth edges: a tile of
// 384 px and the sizes of the glyphs on it.
constexpr int kSmooth = 4, kBig = 96 * kSmooth;

// The same tile as Tile at four times the size: 8, 368 and 56 are 2, 92 and 14 times 4. Whoever
// uses it must draw in 384 px coordinates and call Shrunk(kSmooth) at the end, or the picture
// comes out four times too large.
Picture BigTile(uint32_t bg) {
    Picture p(kBig, kBig);
    p.Rounded(8, 8, 368, 368, 56, Hex(bg));
    p.Rounded(24, 24, 336, 336, 44, Hex(0xffffff, 40));
    return p;
}

// The trade of a building, as a glyph of size s centred on (cx, cy): the same
// in every language, so the pictures carry no words.
void TradeGlyph(Picture& p, int building, float cx, float cy, float s, Rgba c, Rgba hole) {
    // All measures are shares of s, so one drawing serves each size. There are no real holes:
    // `hole` is the colour of what lies behind, painted over the glyph, so the caller must pass
    // the right background and the order of the calls matters. Building 1010 and any id without a
    // case get the price tag.
    switch (building) {
        case 1001: {  // the intake: a car driving in
            p.Rounded(static_cast<int>(cx - s * 0.5f), static_cast<int>(cy - s * 0.05f), static_cast<int>(s * 0.78f),
                      static_cast<int>(s * 0.3f), static_cast<int>(s * 0.1f), c);
            p.Rounded(static_cast<int>(cx - s * 0.32f), static_cast<int>(cy - s * 0.28f), static_cast<int>(s * 0.44f),
                      static_cast<int>(s * 0.3f), static_cast<int>(s * 0.1f), c);
            p.Disc(static_cast<int>(cx - s * 0.28f), static_cast<int>(cy + s * 0.26f), static_cast<int>(s * 0.1f), hole);
            p.Disc(static_cast<int>(cx + s * 0.12f), static_cast<int>(cy + s * 0.26f), static_cast<int>(s * 0.1f), hole);
            p.Polygon({{cx + s * 0.34f, cy - s * 0.2f}, {cx + s * 0.34f, cy + s * 0.16f}, {cx + s * 0.5f, cy - s * 0.02f}}, c);
            break;
        }
        case 1002: {  // the body shop: a drop of paint
            // The disc and the triangle overlap to form the drop; the small spot comes last
            // because it is a highlight on top of both.
            p.Disc(static_cast<int>(cx), static_cast<int>(cy + s * 0.14f), static_cast<int>(s * 0.3f), c);
            p.Polygon({{cx - s * 0.27f, cy + s * 0.02f}, {cx + s * 0.27f, cy + s * 0.02f}, {cx, cy - s * 0.48f}}, c);
            p.Disc(static_cast<int>(cx - s * 0.1f), static_cast<int>(cy + s * 0.16f), static_cast<int>(s * 0.07f), hole);
            break;
        }
        case 1003: {  // the chassis shop: a tyre on its hub
            p.Ring(static_cast<int>(cx), static_cast<int>(cy), static_cast<int>(s * 0.46f), static_cast<int>(s * 0.2f), c);
            p.Disc(static_cast<int>(cx), static_cast<int>(cy), static_cast<int>(s * 0.12f), c);
            break;
        }
        case 1004: {  // the engine shop: a cog
            // Eight spokes at steps of 45 degrees reach out to 0.46 s. The disc of 0.36 s drawn
            // afterwards hides their inner parts, so only the outer 0.1 s shows as teeth.
            for (int i = 0; i < 8; ++i) {
                const float a = static_cast<float>(i) * 3.14159265f / 4;
                p.Line(cx, cy, cx + std::cos(a) * s * 0.46f, cy + std::sin(a) * s * 0.46f, s * 0.16f, c);
            }
            p.Disc(static_cast<int>(cx), static_cast<int>(cy), static_cast<int>(s * 0.36f), c);
            p.Disc(static_cast<int>(cx), static_cast<int>(cy), static_cast<int>(s * 0.14f), hole);
            break;
        }
        case 1007: {  // the wash: drops of water
            // Each drop is its offset from the centre and its radius, as shares of s. The point
            // reaches 1.7 radii up, and the disc is moved down by 0.4 of a radius so that its
            // shoulders meet the triangle's base.
            for (const auto& [dx, dy, r] : {std::tuple{-0.24f, 0.12f, 0.17f}, std::tuple{0.24f, 0.12f, 0.17f},
                                           std::tuple{0.0f, -0.12f, 0.19f}}) {
                const float x = cx + dx * s, y = cy + dy * s;
                p.Disc(static_cast<int>(x), static_cast<int>(y + r * s * 0.4f), static_cast<int>(r * s), c);
                p.Polygon({{x - r * s * 0.92f, y}, {x + r * s * 0.92f, y}, {x, y - r * s * 1.7f}}, c);
            }
            break;
        }
        default: {  // the sales lot: a price tag
            p.Polygon({{cx - s * 0.46f, cy - s * 0.12f}, {cx - s * 0.18f, cy - s * 0.4f}, {cx + s * 0.46f, cy - s * 0.4f},
                       {cx + s * 0.46f, cy + s * 0.4f}, {cx - s * 0.18f, cy + s * 0.4f}, {cx - s * 0.46f, cy + s * 0.12f}},
                      c);
            p.Disc(static_cast<int>(cx - s * 0.16f), static_cast<int>(cy), static_cast<int>(s * 0.08f), hole);
            break;
        }
    }
}

// A building for sale: its house with its trade's glyph on the wall; one of
// its rooms: the room's open bay, the glyph inside.
std::string BuildingPicture(const BuildingDef& b, bool room) {
    // Coordinates are in the 384 px of the big tile; the result is a 96 px PNG.
    Picture p = BigTile(b.look.accent);
    const Rgba white = Hex(0xffffff), accent = Hex(b.look.accent);
    if (room) {
        p.Fill(72, 96, 240, 216, white);
        p.Fill(104, 136, 176, 176, accent);
        // Two slats, at y = 152 and 176, since 200 already ends the loop. They suggest the shutter
        // above the open bay and are drawn before the glyph.
        for (int y = 152; y < 200; y += 24) p.Fill(104, y, 176, 8, Hex(0xffffff, 90));
        // The colours swap between the two pictures: in a room the glyph is white on the
        // accent-coloured opening, on a house it is accent on the white wall. The last argument is
        // in each case the surface behind it.
        TradeGlyph(p, b.id, 192, 248, 112, white, accent);
    } else {
        p.Roof(48, 336, 152, 56, white);
        p.Fill(80, 148, 224, 164, white);
        TradeGlyph(p, b.id, 192, 232, 128, accent, white);
    }
    return p.Shrunk(kSmooth).Png();
}

// A model's picture: its car from the side in its paint, shaped by its kind
// (a low sports car, a tall SUV, a pick-up with its open bed), without words,
// the same in every language.
std::string CarPicture(const CarConfigData& car) {
    // Takes the same paint as CarModel, so the picture matches the merge model of that row.
    const Rgba paint = Hex(PaintOf(car)), glass = Hex(kGlass), dark = Hex(kDark);
    Picture p = Tile(0x34495e);
    const std::string& kind = car.carType;
    if (kind == "paoche") {
        p.Rounded(8, 48, 80, 18, 7, paint);
        p.Rounded(28, 36, 38, 16, 7, paint);
        p.Fill(33, 39, 13, 9, glass);
        p.Fill(49, 39, 13, 9, glass);
    } else if (kind == "suv") {
        p.Rounded(10, 42, 76, 24, 6, paint);
        p.Rounded(16, 24, 60, 22, 6, paint);
        p.Fill(21, 28, 16, 12, glass);
        p.Fill(40, 28, 16, 12, glass);
        p.Fill(59, 28, 12, 12, glass);
    } else if (kind == "pika") {
        p.Rounded(8, 44, 80, 22, 6, paint);
        p.Rounded(48, 26, 30, 22, 6, paint);
        p.Fill(53, 30, 20, 11, glass);
        p.Fill(12, 40, 32, 5, paint);  // the bed's side
    } else {
        p.Rounded(12, 44, 72, 22, 6, paint);
        p.Rounded(26, 30, 40, 18, 6, paint);
        p.Fill(30, 33, 14, 10, glass);
        p.Fill(48, 33, 14, 10, glass);
    }
    // The special car has no shape of its own: it falls into the last branch above, and this
    // stripe, drawn over the finished body, sets it apart.
    if (kind == "teshu") p.Fill(12, 52, 72, 4, Hex(0xffffff, 200));  // the special car's stripe
    // The wheels come last because they cover the lower edge of the body; all shapes keep their
    // wheels at the same two places.
    p.Disc(28, 68, 9, dark);
    p.Disc(68, 68, 9, dark);
    p.Disc(28, 68, 4, Hex(0xb0b0b0));
    p.Disc(68, 68, 4, Hex(0xb0b0b0));
    return p.Png();
}

// Entry q is the colour of quality q, from 1 to 6.
constexpr uint32_t kQuality[7] = {0x777777, 0x9e9e9e, 0x4caf50, 0x2196f3, 0x9c27b0, 0xff9800, 0xf44336};

// The backdrop of a collection card, by the model's car level (1 to 5): the
// colours of the part qualities, lighter towards the top.
std::string CardBackdrop(int carLevel) {
    Picture p(132, 100);
    // Car levels run from 1 to 5 and are moved up by one onto the qualities: level 1 takes entry
    // 2, the green, and level 5 takes entry 6, the red. Other levels are clamped first, so the
    // index stays between 2 and 6.
    const uint32_t tint = kQuality[std::clamp(carLevel, 1, 5) + 1];
    p.Rounded(0, 0, 132, 100, 12, Hex(tint));
    // Five bands of 8 px from the top, with white at alpha 60, 48, 36, 24 and 12, which makes the
    // tint fade in downwards until y = 44.
    for (int band = 0; band < 5; ++band) p.Fill(4, 4 + band * 8, 124, 8, Hex(0xffffff, static_cast<uint8_t>(60 - band * 12)));
    return p.Png();
}

std::string PartPicture(const CardConfigData& card) {
    // Qualities outside 1 to 6 are clamped, which keeps both the colour lookup and the row of pips
    // in range. The pips are centred on x = 48 and 14 px apart: quality 3 puts them at 34, 48 and
    // 62.
    const int q = std::clamp(card.pingzhi, 1, 6);
    Picture p = Tile(kQuality[q]);
    const std::string& n = card.PathName;
    // rfind with position 0 tests only the start of the name, so "tyre_04" matches and "my_tyre"
    // does not. A name without a known beginning gets the plain plate at the end of the chain
    // instead of an error.
    if (n.rfind("tyre", 0) == 0) {
        p.Ring(48, 40, 22, 9, Hex(kDark));
        p.Disc(48, 40, 6, Hex(0xcccccc));
    } else if (n.rfind("interior", 0) == 0) {
        p.Rounded(30, 18, 30, 24, 6, Hex(0x5d4037));
        p.Rounded(30, 42, 40, 14, 5, Hex(0x6d4c41));
    } else if (n.rfind("engine", 0) == 0) {
        p.Fill(26, 24, 44, 30, Hex(0x607d8b));
        p.Fill(34, 16, 10, 8, Hex(0x455a64));
        p.Fill(52, 16, 10, 8, Hex(0x455a64));
    } else if (n.rfind("special", 0) == 0) {
        p.Disc(48, 38, 20, Hex(0xffeb3b));
        p.Text("S", 48, 31, 2, Hex(0x333333));
    } else {
        p.Rounded(22, 22, 52, 30, 8, Hex(0x90a4ae));
        p.Fill(30, 30, 36, 6, Hex(0x37474f));
    }
    // The quality as pips under the glyph (the special parts show their mark only):
    // a picture carries no name, which would show in English whatever the language.
    if (q <= 5)
        for (int i = 0; i < q; ++i) p.Disc(48 + (2 * i - (q - 1)) * 7, 74, 4, Hex(0xffffff));
    return p.Png();
}

// The index is the box's ID modulo 5, so box 5 uses entry 0, which has the same brown as entry 1.
// Open and closed share the body and differ in the lid and the glow.
std::string BoxPicture(int index, bool open) {
    const uint32_t colors[5] = {0x8d6e63, 0x8d6e63, 0x42a5f5, 0xab47bc, 0xffb300};
    Picture p = Tile(0x263238);
    const Rgba c = Hex(colors[std::clamp(index, 0, 4)]);
    p.Fill(20, 42, 56, 30, c);
    if (open) {
        p.Fill(16, 22, 64, 8, c);
        p.Disc(48, 40, 10, Hex(0xfff59d));
    } else {
        p.Fill(16, 34, 64, 10, c);
    }
    // Drawn last so that the strap runs over both the lid and the body.
    p.Fill(44, 34, 8, 38, Hex(0xffd54f));
    return p.Png();
}

std::string BadgePicture(uint32_t color, const std::string& label, bool dot) {
    Picture p(96, 96);
    p.Disc(48, 48, 44, Hex(color));
    p.Ring(48, 48, 44, 4, Hex(0xffffff, 160));
    // Labels longer than four characters are written at scale 2 instead of 3, so that they stay
    // inside the disc.
    p.Text(label, 48, 42, label.size() > 4 ? 2 : 3, Hex(0xffffff));
    if (dot) p.Disc(80, 16, 10, Hex(0xff3b30));
    return p.Png();
}

// The timed offers' pictures: a symbol on a round badge (a coin, a VIP car, a
// stopwatch, a money bag), the same in every language; the dot version carries
// a red dot. A name without a symbol keeps a label.
std::string OfferPicture(uint32_t color, const std::string& name, bool dot) {
    // The badge and its ring are always drawn first, the symbol by name comes next and the red dot
    // last, so the two versions of a button differ in the dot alone.
    Picture p(96, 96);
    p.Disc(48, 48, 44, Hex(color));
    p.Ring(48, 48, 44, 4, Hex(0xffffff, 160));
    const Rgba gold = Hex(0xf2b705), goldDark = Hex(0xb07d00), white = Hex(0xffffff), ink = Hex(0x2b2b2b);
    // The last two calls draw over the gold disc: a darker rim and a bar as high as the radius. At
    // radius 26 the bar is 8 by 26, in the middle of the coin.
    auto coin = [&](int cx, int cy, int r) {
        p.Disc(cx, cy, r, gold);
        p.Ring(cx, cy, r, 4, goldDark);
        p.Fill(cx - 4, cy - r / 2, 8, r, goldDark);
    };
    auto stopwatch = [&] {
        p.Fill(42, 16, 12, 8, white);
        p.Disc(48, 52, 26, white);
        p.Ring(48, 52, 26, 4, ink);
        p.Line(48, 52, 48, 34, 5, ink);
        p.Line(48, 52, 61, 59, 5, ink);
    };
    if (name == "coin" || name == "coin_big") {
        coin(48, 48, 26);
    } else if (name == "timer_big" || name == "speedup") {
        // Both names share the stopwatch; "speedup" then adds its arrows over the lower right
        // part, so the watch has to be drawn before them.
        stopwatch();
        if (name == "speedup") {
            // Two arrows forward: double speed.
            p.Polygon({{62, 66}, {62, 86}, {74, 76}}, Hex(0xffd54f));
            p.Polygon({{72, 66}, {72, 86}, {84, 76}}, Hex(0xffd54f));
        }
    } else if (name == "vipcar") {
        // A crown over the car.
        p.Fill(30, 24, 36, 8, gold);
        p.Roof(30, 42, 25, 12, gold);
        p.Roof(42, 54, 25, 8, gold);
        p.Roof(54, 66, 25, 12, gold);
        p.Rounded(32, 38, 32, 16, 6, white);
        p.Rounded(16, 50, 64, 18, 6, white);
        p.Disc(32, 70, 8, ink);
        p.Disc(64, 70, 8, ink);
    } else if (name == "tuhao") {
        p.Polygon({{38, 20}, {58, 20}, {52, 32}, {44, 32}}, gold);
        p.Disc(48, 56, 24, gold);
        p.Ring(48, 56, 24, 4, goldDark);
        coin(48, 58, 10);
    } else {
        // A new offer name still gives a usable picture: "superdeal" becomes "SUPERD", cut to six
        // characters and written at scale 2. The cast to unsigned char is needed because toupper
        // is undefined for negative values, which bytes above 127 can be.
        std::string label = name;
        std::transform(label.begin(), label.end(), label.begin(), [](char c) { return static_cast<char>(std::toupper(static_cast<unsigned char>(c))); });
        if (label.size() > 6) label = label.substr(0, 6);
        p.Text(label, 48, 42, label.size() > 4 ? 2 : 3, white);
    }
    if (dot) p.Disc(80, 16, 10, Hex(0xff3b30));
    return p.Png();
}

// An item's icon, "item_<goods type>_<slot>": a white glyph of what it is on
// the colour of its kind, the same in every language.
std::string ItemIconPicture(const std::string& name) {
    int type = 0, slot = 0;
    // The result is not tested: a name that does not fit leaves type and slot at 0, and the icon
    // becomes a plain disc on the first colour. Here the level is missing from the name, unlike in
    // the model names.
    std::sscanf(name.c_str(), "item_%d_%d", &type, &slot);
    const uint32_t colors[11] = {0x607d8b, 0x795548, 0xf9a825, 0xc62828, 0x6d4c41, 0x1565c0,
                                 0xef6c00, 0x00838f, 0x0277bd, 0x5d4037, 0x2e7d32};
    // The goods type is the index, clamped to the table. The same colour serves as `hole` below,
    // which makes those parts look cut out of the white glyph.
    const uint32_t bg = colors[std::clamp(type, 0, 10)];
    Picture p = BigTile(bg);
    const Rgba c = Hex(0xffffff), hole = Hex(bg);
    switch (type) {
        case 1:  // a worker
            p.Disc(192, 128, 60, c);
            p.Rounded(92, 200, 200, 128, 60, c);
            break;
        // Follows StationModel by slot for the lift, the tyre and the alignment target; any slot
        // above 3 gets the target.
        case 2:  // a repair station, by its place in the room
            if (slot == 1) {  // a lift: two posts and the car raised between them
                p.Fill(88, 96, 28, 220, c);
                p.Fill(268, 96, 28, 220, c);
                p.Rounded(116, 160, 152, 44, 18, c);
                p.Rounded(148, 128, 88, 40, 16, c);
                p.Fill(64, 308, 256, 20, c);
            } else if (slot == 2) {  // a bench with its screen
                p.Rounded(104, 88, 176, 120, 14, c);
                p.Fill(124, 108, 136, 80, hole);
                p.Fill(180, 208, 24, 40, c);
                p.Fill(72, 248, 240, 28, c);
                p.Fill(88, 276, 24, 56, c);
                p.Fill(272, 276, 24, 56, c);
            } else if (slot == 3) {  // a tyre
                p.Ring(192, 200, 120, 48, c);
                p.Disc(192, 200, 36, c);
            } else {  // an alignment target
                p.Ring(192, 200, 120, 20, c);
                p.Ring(192, 200, 64, 20, c);
                p.Fill(182, 64, 20, 272, c);
                p.Fill(56, 190, 272, 20, c);
            }
            break;
        case 3:  // a power tool set: a drill
            p.Rounded(72, 120, 208, 88, 30, c);
            p.Fill(280, 148, 60, 32, c);
            p.Rounded(128, 200, 68, 128, 20, c);
            break;
        case 4:  // a break room: a cup
            p.Rounded(96, 140, 160, 168, 28, c);
            p.Ring(264, 212, 44, 20, c);
            p.Fill(80, 316, 192, 20, c);
            for (int x : {136, 184}) p.Line(static_cast<float>(x), 120, static_cast<float>(x + 12), 72, 16, c);
            break;
        case 5:  // an inspection lamp: a bulb
            p.Disc(192, 168, 96, c);
            p.Fill(148, 248, 88, 48, c);
            p.Fill(160, 300, 64, 28, c);
            break;
        case 6:  // a parking bay: a car from above between its lines
            p.Fill(64, 64, 20, 256, c);
            p.Fill(300, 64, 20, 256, c);
            p.Rounded(124, 88, 136, 208, 44, c);
            p.Fill(148, 132, 88, 36, hole);
            p.Fill(148, 236, 88, 28, hole);
            break;
        case 7:  // a pressure washer: a gun and its spray
            p.Rounded(72, 176, 160, 52, 20, c);
            p.Fill(104, 224, 44, 96, c);
            // The three jets leave the nozzle at (244, 202) and end at y = 130, 202 and 274, a fan
            // that is symmetrical about the gun's axis.
            for (int i = 0; i < 3; ++i) p.Line(244, 202, 328, static_cast<float>(130 + 72 * i), 16, c);
            break;
        case 8:  // a foam cannon: bubbles
            p.Disc(148, 232, 80, c);
            p.Disc(248, 160, 60, c);
            p.Disc(268, 268, 40, c);
            // A ring in the background's colour gives the large bubble an edge where the smaller
            // ones touch it.
            p.Ring(148, 232, 80, 10, hole);
            break;
        case 10:  // a desk: the sales desk's tag, the finance desk's coins
            // The sales desk reuses the price tag of building 1010, so the desk and its building
            // show the same sign.
            if (slot == 1) {
                TradeGlyph(p, 1010, 192, 192, 240, c, hole);
            } else {
                for (int i = 0; i < 3; ++i) p.Rounded(104, 232 - 56 * i, 176, 64, 30, c);
                // A second loop, after all coins are drawn: each coin overlaps the one below it by
                // 8 px, and the grooves have to lie on top of the finished stack.
                for (int i = 0; i < 3; ++i) p.Fill(120, 254 - 56 * i, 144, 12, hole);
            }
            break;
        default: p.Disc(192, 192, 80, c); break;
    }
    return p.Shrunk(kSmooth).Png();
}

// The ticker's line icons, 64 px: a coin for the takings, a worker with a coin
// for the wages. Drawn four times larger and shrunk, for smooth edges.
std::string TakingsPicture() {
    // At a quarter of the size the dark rim of 16 px becomes 4 px and the whole picture 64 by 64.
    Picture p(256, 256);
    p.Disc(128, 128, 112, Hex(0xc98a12));
    p.Disc(128, 128, 96, Hex(0xf5b82e));
    p.Ring(128, 128, 72, 10, Hex(0xc98a12));
    p.Fill(116, 84, 24, 88, Hex(0xc98a12));
    return p.Shrunk(4).Png();
}

std::string WagesPicture() {
    Picture p(256, 256);
    p.Disc(112, 72, 44, Hex(0x5c6bc0));
    p.Rounded(44, 128, 136, 108, 48, Hex(0x5c6bc0));
    // The coin follows the worker, because it covers part of the body; its dark disc, 10 px wider,
    // keeps the two apart.
    p.Disc(190, 186, 52, Hex(0xc98a12));
    p.Disc(190, 186, 42, Hex(0xf5b82e));
    p.Fill(182, 160, 16, 52, Hex(0xc98a12));
    return p.Shrunk(4).Png();
}

// A button face of the panels (520 x 150, as they show it): a rounded fill
// with a darker outline; `play` adds the play mark of a paid watch at its left.
std::string ButtonPicture(uint32_t fill, uint32_t outline, bool play) {
    // Drawn at twice the size, 1040 by 300, and halved at the end. Every length is multiplied by
    // f, so the other numbers can be read as final pixels.
    const int f = 2, w = 520 * f, h = 150 * f;
    Picture p(w, h);
    p.Rounded(0, 0, w, h, 28 * f, Hex(outline));
    // The outline is what remains visible of the larger shape underneath: 4 px on each side, with
    // the corner radius reduced by the same 4 px so that the border keeps its width round the
    // corners.
    p.Rounded(4 * f, 4 * f, w - 8 * f, h - 8 * f, 24 * f, Hex(fill));
    if (play) {
        const float cx = 64.0f * f, cy = h / 2.0f, r = 26.0f * f;
        p.Disc(static_cast<int>(cx), static_cast<int>(cy), static_cast<int>(r + 6 * f), Hex(0xffffff, 230));
        // The triangle reaches further right than left of cx (0.6 r against 0.4 r), which makes
        // the mark look centred in its disc. It is cut in the button's own fill colour.
        p.Polygon({{cx - r * 0.4f, cy - r * 0.6f}, {cx - r * 0.4f, cy + r * 0.6f}, {cx + r * 0.6f, cy}}, Hex(fill));
    }
    return p.Shrunk(f).Png();
}

// The background of the login window's item of every later day, as the code
// tints it: white with a soft outline, or (claimed) white with a light band that
// the claimed tint turns into a lighter blue.
std::string LoginCardPicture(bool claimed) {
    // The final size of 226 by 280 matches the opening of the ring from LoginRingPicture; change
    // the two together.
    const int f = 2, w = 226 * f, h = 280 * f;
    Picture p(w, h);
    // For a claimed day the outline is as white as the picture's brightest part, so that the tint
    // laid on top later colours it evenly; an open day has a soft grey-blue line instead.
    p.Rounded(0, 0, w, h, 20 * f, Hex(claimed ? 0xffffff : 0xb8c2e0));
    p.Rounded(3 * f, 3 * f, w - 6 * f, h - 6 * f, 18 * f, Hex(claimed ? 0xdfe3f0 : 0xffffff));
    if (claimed) p.Rounded(10 * f, 10 * f, w - 20 * f, h / 3, 14 * f, Hex(0xffffff, 160));
    return p.Shrunk(f).Png();
}

// The ring round the login window's day to claim: gold, open in the middle.
std::string LoginRingPicture() {
    const int f = 2, w = 238 * f, h = 292 * f;
    // The inner corner radius is the outer one less the thickness, so both curves share a centre
    // and the ring is equally thick at the corners. At the final size it is 6 px wide: 238 by 292
    // outside, 226 by 280 inside.
    const int r = 24 * f, t = 6 * f, ri = r - t;
    // Inside a rounded rectangle of corner `rad` from (x0, y0) to (x1, y1).
    auto inside = [](int i, int j, int x0, int y0, int x1, int y1, int rad) {
        if (i < x0 || j < y0 || i >= x1 || j >= y1) return false;
        // How far the pixel lies beyond the corner's centre, or 0 along the straight part. It is
        // the same from both sides: the first column and the last one each give `rad`, so the ring
        // is symmetrical. With dx or dy at 0 the test below holds at once, so only the corners are
        // rounded.
        const int dx = i < x0 + rad ? x0 + rad - i : (i >= x1 - rad ? i - (x1 - rad - 1) : 0);
        const int dy = j < y0 + rad ? y0 + rad - j : (j >= y1 - rad ? j - (y1 - rad - 1) : 0);
        return dx * dx + dy * dy <= rad * rad;
    };
    Picture p(w, h);
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i)
            if (inside(i, j, 0, 0, w, h, r) && !inside(i, j, t, t, w - t, h - t, ri)) p.Fill(i, j, 1, 1, Hex(0xF2B705));
    // Pixels outside the ring are never filled, which leaves the middle and the corners as the
    // picture began.
    return p.Shrunk(f).Png();
}

// ---------------------------------------------------------------- the scene

// The fence round the yard, open at the three gates of the south side.
constexpr float kGates[3] = {-62, 55, 100};

// Used for the drawing and for Layout's obstacles, so the gates are open in both.
std::vector<Box> FenceBoxes() {
    std::vector<Box> fence = {Up(-82, 0, 2, 0.3f, 1.6f, 78), Up(172, 0, 2, 0.3f, 1.6f, 78), Up(45, 0, 41, 254, 1.6f, 0.3f)};
    // Walks along the south side from the west corner. Each gate is 8 wide: the first, at -62,
    // ends a piece from -82 to -66, 16 long and centred on -74, and x moves on to -58. The gates
    // must therefore be listed from west to east and more than 8 apart, or a piece would get no
    // length.
    float x = -82;
    for (float g : kGates) {
        fence.push_back(Up((x + g - 4) / 2, 0, -40, g - 4 - x, 1.6f, 0.3f));
        x = g + 4;
    }
    // The last piece, from behind the third gate at 104 to the east corner at 172.
    fence.push_back(Up((x + 172) / 2, 0, -40, 172 - x, 1.6f, 0.3f));
    return fence;
}

// The garage's rows of parking bays, by their middle.
constexpr float kGarageRows[2] = {44.5f, 65.5f};

// The garage sign by the north lane.
const Box kGarageSign = Up(55, 0, 33, 8, 2.5f, 0.3f);

// Builds the object tree of the map scene. Build makes the roots in order and calls Environment
// and Buildings; nothing becomes text until Generate passes the roots to Write, so references may
// name objects that are added later.
struct SceneBuilder {
    const Table& t;
    Files& out;
    // Held by pointer so that a Node stays where it is when the vector grows: Build keeps
    // references to earlier roots while it adds new ones.
    std::vector<std::unique_ptr<Node>> roots;
    // Holds the ids handed out by NewId and no others. Component ids written as plain words, such
    // as "mainCam" and "dragCamera", are not in it, so no base passed to NewId may repeat them.
    std::set<std::string> ids;

    // The first caller gets the base unchanged, the next "base_2", then "base_3". Several
    // references rely on that first form and spell it out, such as "sceneFocus" and
    // "sceneSignCanvas", so those bases must be asked for once only.
    std::string NewId(const std::string& base) {
        std::string id = base;
        for (int n = 2; ids.count(id); ++n) id = base + "_" + std::to_string(n);
        ids.insert(id);
        return id;
    }

    Node& Root(const std::string& name) {
        roots.push_back(std::make_unique<Node>(name));
        return *roots.back();
    }

    // Fills the "Environment" root and hands the references of the card slots back through
    // slotIds, which the scene item manager needs afterwards.
    void Environment(Node& env, std::vector<std::string>& slotIds) {
        const std::string envId = NewId("environment");
        Node& inner = env.Child("内部环境");
        // Ground, street and yard.
        Scenery(inner.Child("Grass"), kGrass, {Up(40, -0.2f, -5, 300, 0.2f, 140)});
        Scenery(inner.Child("Street"), kAsphalt, {Up(40, 0, -47, 300, 0.03f, 10)});
        std::vector<Box> dashes;
        for (float x = -105; x < 185; x += 8) dashes.push_back(Up(x, 0.03f, -47, 4, 0.01f, 0.3f));
        Scenery(inner.Child("StreetLines"), kLine, dashes);
        Scenery(inner.Child("Yard"), kConcrete, {Up(45, 0, 2, 254, 0.04f, 78)});
        // The strips lie on the yard's top at 0.04 and end at 0.06, where the yellow line starts;
        // each layer begins where the one below ends, so no two share a surface.
        Scenery(inner.Child("Driveway"), kAsphalt, {Up(45, 0.04f, -37, 254, 0.02f, 5), Up(-43, 0.04f, 2, 5, 0.02f, 70),
                                                    Up(6.5f, 0.04f, 2, 3.5f, 0.02f, 70), Up(71.5f, 0.04f, 2, 5, 0.02f, 70),
                                                    Up(45, 0.04f, 35, 254, 0.02f, 4)});
        Scenery(inner.Child("DrivewayLines"), kYellowLine, {Up(45, 0.06f, -37, 254, 0.01f, 0.2f)});
        // Fences with the three gates.
        Scenery(inner.Child("Fence"), kFence, FenceBoxes());
        // Runs over the same kGates as the fence, so each barrier stands in its gap. The arm of 7
        // fits between the posts' outer faces in an opening of 8.
        for (int i = 0; i < 3; ++i) {
            Node& gate = inner.Child("道闸" + std::to_string(i + 1)).At({kGates[i], 0, -40});
            Scenery(gate.Child("Post"), 0xf0c419, {Up(-3.6f, 0, 0, 0.6f, 1.2f, 0.6f), Up(3.6f, 0, 0, 0.4f, 1, 0.4f)});
            Node& arm = gate.Child("Car_SO_DZ_03");
            Scenery(arm, 0xe74c3c, {Up(0, 1, 0, 7, 0.15f, 0.15f), Up(-1.5f, 1, 0, 1, 0.16f, 0.16f, 0xffffff),
                                    Up(1.5f, 1, 0, 1, 0.16f, 0.16f, 0xffffff)});
            arm.Add("Animator").F("parameters", List({Str("WP_DZ_ON"), Str("WP_DZ_OFF")}));
        }
        // Parking for the repaired cars (the garage) and trees along the street.
        std::vector<Box> bays;
        for (float col : kGarageRows)
            for (int row = 0; row <= 20; ++row)
                bays.push_back(Up(col, 0.05f, -31 + static_cast<float>(row) * 3.1f, 6, 0.01f, 0.12f));
        Scenery(inner.Child("Garage"), kLine, bays);
        Scenery(inner.Child("GarageSign"), 0x2e6fb5, {kGarageSign, Up(55, 2.5f, 33, 8.4f, 0.4f, 0.4f, 0xffffff)});
        std::vector<Box> trunks, crowns;
        for (float tx = -90; tx <= 180; tx += 15) {
            trunks.push_back(Up(tx, 0, -56, 0.4f, 1.6f, 0.4f));
            crowns.push_back(Up(tx, 1.6f, -56, 2.6f, 2.4f, 2.6f));
            trunks.push_back(Up(tx + 7, 0, -66, 0.4f, 1.6f, 0.4f));
            crowns.push_back(Up(tx + 7, 1.6f, -66, 2.6f, 2.4f, 2.6f));
            trunks.push_back(Up(tx + 7, 0, 47, 0.4f, 1.6f, 0.4f));
            crowns.push_back(Up(tx + 7, 1.6f, 47, 2.6f, 2.4f, 2.6f));
        }
        Scenery(inner.Child("TreeTrunks"), kTrunk, trunks);
        Scenery(inner.Child("Trees"), kTree, crowns);

        // The empty ground: a tap there returns to the whole-map view.
        Node& ground = env.Child("交互区域0");
        const std::string groundId = NewId("gameScene");
        ground.Add("GameScene", groundId).F("clampMin", Num(8)).F("clampMax", Num(30)).F("selectSize", Num(30));
        // The top of this box is at y = 0, below the rooms' tap boxes, which reach 0.4. A ray from
        // above meets a room first and the ground only where nothing else stands.
        Collider(ground, {40, -0.25f, -5}, {300, 0.5f, 140});
        Tap(ground, {{groundId, "OnTap"}});

        // The offer objects: car offers at the intake, the bus at the body shop,
        // the rich visitor at the showroom, the special visitor at the wash.
        Node& ads = env.Child("AdObjectParent");
        // What differs between the offers. The event and the index are written to the component as
        // they are; the place and the colour concern the generated object alone.
        struct Ad {
            const char* name;
            int event;
            int index;
            V3 at;
            uint32_t color;
        };
        const Ad adList[] = {{"AdCar", 2031, 1, {-50, 0, -38}, 0xe67e22},
                             {"AdBus", 2032, 2, {-10, 0, -38}, 0x27ae60},
                             {"AdTuHao", 2033, 10, {30, 0, 33}, 0xf1c40f},
                             {"AdTuNvLang", 2034, 7, {23, 0, -38}, 0x9b59b6}};
        for (const Ad& a : adList) {
            Node& n = ads.Child(a.name).At(a.at);
            const std::string id = NewId(std::string("ad") + a.name);
            n.Add("AdObject", id).F("Index", Int(a.index)).F("mEventType", Int(a.event));
            // The post has its own grey, while the board has none and takes the offer's colour
            // from the renderer.
            Scenery(n, a.color, {Up(0, 0, 0, 0.3f, 2.2f, 0.3f, 0x555555), Up(0, 2.2f, 0, 2.4f, 1.4f, 0.2f)});
            Collider(n, {0, 1.8f, 0}, {2.6f, 3.6f, 1.2f});
            Tap(n, {{id, "OnTap"}});
        }

        // Focus points of the special visitors.
        Node& focus = env.Child("SceneFocus").Id(NewId("sceneFocus"));
        focus.Child("G_Focus_Object_TuHao").At({23, 0, 22});
        focus.Child("G_Focus_Object_TuanGou").At({23, 0, 36});
        focus.Child("G_Focus_Object_VIP_Car").At({-62, 0, -44});

        // Slots where dropped part cards wait.
        Node& slots = env.Child("CarPartSlots").At({-20, 0, -38});
        // Six places 2.2 apart, from x = -20 to -9 in the world. The list keeps their order.
        for (int i = 1; i <= 6; ++i) {
            Node& s = slots.Child("Slot" + std::to_string(i)).At({static_cast<float>(i - 1) * 2.2f, 0, 0});
            s.id = NewId("partSlot" + std::to_string(i));
            slotIds.push_back(RefTo(s.id));
        }

        // The speed-up effect of the whole garage.
        Node& speed = env.Child("SpeedUpEffect").At({-20, 0, 0});
        // The whole-garage version, with room 0 and isNotRoom true. Buildings adds the other
        // version, one to a room, with the room's ID.
        speed.Add("CtrlAllSceneSpeedUpEffect").F("roomID", Int(0)).F("isNotRoom", "true");
        Scenery(speed, 0x80e0ff, {B({0, 4, 0}, {60, 0.1f, 60}, 0x80e0ff, 0.25f)});

        // Roots the guide and the waypoint network fill; woken at 60 % of loading.
        Node& guide = env.Child("VoGuid");
        guide.id = NewId("guideRoot");
        // Both roots start inactive, so nothing under them runs before they are woken. The switch
        // that names them sits on "Environment" itself, which stays active.
        guide.active = false;
        Node& path = env.Child("VoPath");
        path.id = NewId("pathRoot");
        path.active = false;
        env.Add("ActiveVoPath", envId).F("guideRoot", RefTo(guide.id)).F("pathRoot", RefTo(path.id));
        // Gets the plan computed from the same tables as the scene, and a callback to NewId, so
        // that the ids of the network's objects cannot clash with those handed out here.
        Network(t, Layout(t), path, guide, [this](const std::string& base) { return NewId(base); });
        GuideObject(guide, "mainCam");
    }

    // The order of the steps matters in two places: Environment has to run before the scene item
    // manager's component is filled, because it supplies slotIds, and the layers of the studio and
    // the canvas are set once their children are there.
    void Build() {
        // ---- the camera rig
        Node& gameRoot = Root("GameRoot");
        gameRoot.Add("VoCamera");
        Node& cam = gameRoot.Child("Main Camera");
        cam.tag = "MainCamera";
        // The id of the object; the Camera component on it has its own, "mainCam", and that is the
        // one the drag and zoom components and the guide refer to.
        cam.id = NewId("mainCamera");
        // 50 degrees down, the first building's rooms a little above the middle of
        // the screen: between the coin bar and the main screen.
        cam.At({-20, 60, -83.35f}).Turn({50, 0, 0});
        // The size of 22 is repeated as the pinch component's "Zoom" and lies within its limits of
        // 8 and 30. The mask, ~(1 << 10), shows all layers but the studio's.
        cam.Add("Camera", "mainCam")
            .F("orthographic", "true")
            .F("orthographicSize", Num(22))
            .F("nearClipPlane", Num(0.3f))
            .F("farClipPlane", Num(1000))
            .F("cullingMask", Int(~(1 << kRenderCarLayer)))
            .F("backgroundColor", Color(Rgb(0x9fc5e8)));
        // Leaves out layer 2, where the camera limit boxes lie. They cover nearly the whole map
        // and would otherwise take the taps meant for the rooms.
        cam.Add("PhysicsRaycaster").F("eventMask", Int(~(1 << kIgnoreRaycast)));
        cam.Add("DragCamera", "dragCamera").F("Camera", RefTo("mainCam"));
        cam.Add("PinchCamera", "pinchCamera")
            .F("Camera", RefTo("mainCam"))
            .F("Zoom", Num(22))
            .F("ClampMin", Num(8))
            .F("ClampMax", Num(30));
        // The effects camera draws over the screens: deeper than the screen
        // canvas's camera (10). The main camera keeps the layer too, so that a
        // tap on a flying star still lands on the star and not behind it.
        Node& fx = cam.Child("FXCamera");
        // A child of the main camera with the same size of 22, so both show a flying star at the
        // same spot. Its mask holds the star-flight layer alone.
        fx.Add("Camera")
            .F("orthographic", "true")
            .F("orthographicSize", Num(22))
            .F("depth", Num(11))
            .F("cullingMask", Int(1 << kStarFlightLayer));
        // Taps on the comment stars, before the camera's drag takes them.
        gameRoot.Child("CommentStarInput").Add("CommentStarInput");
        Node& ctrl = gameRoot.Child("CameraCtrl");
        std::vector<std::string> limits;
        // East end of the camera's range for each of the four boxes. The first three stop at 122,
        // just past building 1003; the last goes to 172, the yard's east fence, and so takes in
        // building 1004.
        const float limitX1[4] = {122, 122, 122, 172};
        for (int i = 0; i < 4; ++i) {
            Node& box = ctrl.Child("CameraLimit" + std::to_string(1001 + i));
            box.layer = kIgnoreRaycast;
            box.id = NewId("cameraLimit" + std::to_string(i));
            // The box is centred between the two ends: 122 gives a centre of 16 and a width of
            // 212, 172 gives 41 and 262.
            const float x0 = -90, x1 = limitX1[i];
            // Deep enough to the south that the southern rooms can be shown high on the screen.
            Collider(box, {(x0 + x1) / 2, 0, -13}, {x1 - x0, 2, 114});
            limits.push_back(RefTo(box.id));
        }
        // StartPos repeats the place given to the main camera above; the two must change together.
        // From 60 up and 50 degrees down the view meets the ground about 50 further north, near z
        // = -33, the south edge of building 1002.
        ctrl.Add("CameraCtrl")
            .F("StartPos", Vec({-20, 60, -83.35f}))
            .F("NewCarFocusPos", Vec({-62, 0, -46}))
            .F("MaxExtand", Num(10))
            .F("cameraLimitArray", List(limits));

        // ---- the garage
        Node& sim = Root("SceneItemManager");
        // The root comes first and its component only after Environment has run, since the
        // component lists the slots made there.
        std::vector<std::string> slotIds;
        Node& env = Root("Environment");
        Environment(env, slotIds);

        std::vector<std::string> lvUp;
        for (const auto& m : LevelUpMaterials()) lvUp.push_back(Asset(MatPath(m.name)));
        // The references are plain text, so the sign roots and the canvas may be created further
        // down. They are spelled as fixed words and hold because NewId returns those bases
        // unchanged on first use.
        sim.Add("SceneItemManager")
            .F("itemSignRoot", RefTo("itemSignRoot"))
            .F("npcSignRoot", RefTo("npcSignRoot"))
            .F("sceneSignCanvas", RefTo("sceneSignCanvas"))
            .F("itemSignPrefab", Asset("Prefabs/SceneEffects/ItemSign"))
            .F("npcSignPrefab", Asset("Prefabs/SceneEffects/NpcSign"))
            .F("carPartPrefab", Asset("Prefabs/SceneEffects/CarPartEffect"))
            .F("carPartTargetList", List(slotIds))
            .F("sceneFocusParent", RefTo("sceneFocus"))
            .F("greenLvItemMaterial", Asset(MatPath("GreenPreview")))
            .F("materials", List(lvUp))
            .F("yanWuPrefab", Asset("Prefabs/SceneEffects/YanWu"))
            .F("lvUpPrefab", Asset("Prefabs/SceneEffects/LvUp"))
            .F("perfectPrefab", Asset("Prefabs/SceneEffects/Perfect"))
            .F("carUnlockEffectPrefab", Asset("Prefabs/SceneEffects/CarUnlockEffect"));
        sim.Add("GameRegisterListener");
        Buildings(sim);

        // ---- the render studio, far from the map
        Node& studio = Root("RenderStudio");
        // Ten thousand units up, so the studio and the map cannot come into each other's way. The
        // turn is tied to `forward` below, which is the same direction written as a vector.
        Node& rcam = studio.Child("RenderCamera").At({177.535f, 10000.43f, -857.56f}).Turn({10.884f, 181.644f, -5.8f});
        rcam.Add("Camera", "renderCam")
            .F("orthographic", "false")
            .F("fieldOfView", Num(30))
            .F("cullingMask", Int(1 << kRenderCarLayer))
            .F("backgroundColor", Color(Rgb(0x30343c, 0)))
            .F("targetTexture", Asset("RenderTexture/cheku"));
        // The holder stands ahead of the camera, less the model's own offset, far
        // enough that the longest car at the 0.7 scale the camera gives it, turned
        // any way about its up axis, spans at most kCarFill of the narrowest view
        // (30 degrees, the garage's square texture); the car's middle, not its
        // wheels' floor, lies on the view's axis.
        constexpr float kCarScale = 0.7f, kCarFill = 0.85f, kHalfView = 15 * 3.14159265f / 180;
        // Finds the largest half-diagonal, the radius a car sweeps when it turns about its up
        // axis. A pick-up, 5.2 by 1.9, gives 0.7 * 5.54 / 2 = 1.94, more than the longer-looking
        // special car with 1.88. `middle` is taken from that same car.
        float radius = 0, middle = 0;
        for (const CarConfigData& c : t.CarConfigData) {
            const CarShape s = CarShapeOf(c.carType);
            const float r = kCarScale * std::sqrt(s.length * s.length + s.width * s.width) / 2;
            if (r > radius) radius = r, middle = kCarScale * s.height / 2;
        }
        // With the pick-up as the largest car this is 1.94 / (0.268 * 0.85), about 8.5. Without
        // any cars the radius stays 0 and the holder is placed at the camera less the offsets; the
        // divisor is a constant and cannot be 0.
        const float distance = radius / (std::tan(kHalfView) * kCarFill);
        // A unit vector worked out from the camera's pitch of 10.884 and yaw of 181.644 degrees;
        // the roll does not change it. It has to be worked out again when the turn changes, or the
        // car leaves the middle of the picture.
        const V3 forward{-0.02822f, -0.18882f, -0.98161f};
        const V3 holderAt =
            V3{177.535f, 10000.43f, -857.56f} + forward * distance - V3{0.98f, -0.37f, 3.95f} - V3{0, middle, 0};
        Node& holder = studio.Child("CarHolder").At(holderAt);
        holder.id = NewId("carHolder");
        holder.layer = kRenderCarLayer;
        rcam.Add("RenderCamera")
            .F("tujian", Asset("RenderTexture/tujian"))
            .F("cheku", Asset("RenderTexture/cheku"))
            .F("targetParent", RefTo(holder.id));
        // After the camera and the holder have been added, so that the studio's nodes all carry
        // the layer its camera shows.
        studio.SetLayerDeep(kRenderCarLayer);

        // ---- the canvas of the scene's signs
        Node& canvas = Root("SceneSignCanvas");
        canvas.rect = true;
        // This id and the two below are the ones the scene item manager refers to by name, so the
        // spelling must match there.
        canvas.id = NewId("sceneSignCanvas");
        canvas.layer = 5;
        Node& itemRoot = canvas.Child("ItemSignRoot");
        itemRoot.rect = true;
        itemRoot.id = NewId("itemSignRoot");
        Node& npcRoot = canvas.Child("NpcSignRoot");
        npcRoot.rect = true;
        npcRoot.id = NewId("npcSignRoot");
        SignCanvas(canvas, itemRoot, npcRoot);
        // Comes after SignCanvas, so that what it adds to the canvas is on layer 5 as well.
        canvas.SetLayerDeep(5);
    }

    // Objects at the paths the tables name, under SceneItemManager.
    void Buildings(Node& sim) {
        // Filled while the rooms are made and read in the item loop below, which finds an item's
        // room by its ID. The pointers refer to nodes owned by the scene's tree.
        std::map<int, Node*> roomNodes;
        std::map<int, Rect2> roomAreas;
        std::map<int, std::string> roomCompIds;
        for (const BuildConfigData& row : t.BuildConfigData) {
            const BuildingDef& def = BuildingOf(row.ID);
            // The object is made with the path as its name, directly under the manager, so a path
            // with a slash could not be found again as one child.
            if (row.Path.find('/') != std::string::npos) throw ContentError("building path below another object: " + row.Path);
            Node& b = sim.Child(row.Path).At({def.area.cx(), 0, def.area.cz()});
            const std::string bid = NewId("building" + std::to_string(row.ID));
            const std::string focusId = NewId("buildingFocus" + std::to_string(row.ID));
            // Names the focus object before it exists; it is added further down with this very id.
            b.Add("Building", bid).F("id", Int(row.ID)).F("cameraFocus", RefTo(focusId)).F("selectSize", Num(def.selectSize));
            const float w = def.area.w(), d = def.area.d();
            Scenery(b.Child("地基"), kLot, {Up(0, 0.02f, 0, w, 0.03f, d)});
            Node& tap = b.Child("交互区域");
            // Covers the whole building but is written disabled, while the rooms' colliders are
            // on, so at the start a tap goes to the room.
            Collider(tap, {0, 0.5f, 0}, {w, 1, d}, false);
            Tap(tap, {{bid, "OnTap"}});
            Node& marker = tap.Child("建造");
            marker.active = false;
            Scenery(marker, 0xf39c12, {Up(0, 0, -d / 2 + 2, 0.3f, 2, 0.3f, 0x555555), Up(0, 2, -d / 2 + 2, 3, 1.6f, 0.2f)});
            Node& deco = b.Child("装饰");
            deco.active = false;
            Scenery(deco, def.look.accent, {Up(0, 3, -d / 2 - 0.6f, std::min(12.0f, w - 4), 1.6f, 0.3f),
                                             Up(-w / 2 - 1.2f, 0, -d / 2 - 1.2f, 1.2f, 1.2f, 1.2f, kTree),
                                             Up(w / 2 + 1.2f, 0, -d / 2 - 1.2f, 1.2f, 1.2f, 1.2f, kTree)});
            // Left empty: the building models are templates of their own, written by Generate, and
            // none is placed in the scene.
            b.Child("Model");
            b.Child("CameraFocus").Id(focusId).At({0, 0, 0});

            // Its rooms, side by side.
            std::vector<const RoomConfigData*> rooms;
            // The rooms keep the order of the table, and that order is their place from south to
            // north. Layout collects them in the same way, which keeps its room areas equal to
            // these.
            for (const RoomConfigData& r : t.RoomConfigData)
                if (r.ID / 100 == row.ID) rooms.push_back(&r);
            for (size_t i = 0; i < rooms.size(); ++i) {
                const RoomConfigData& r = *rooms[i];
                const std::string prefix = row.Path + "/";
                // The path must be the building's path, a slash and one name. Another building's
                // prefix or a deeper path would put the object where the table's path does not
                // lead, so it is refused.
                if (r.Path.rfind(prefix, 0) != 0 || r.Path.find('/', prefix.size()) != std::string::npos)
                    throw ContentError("room " + std::to_string(r.ID) + " is not directly under its building: " + r.Path);
                const Rect2 area = RoomArea(def, static_cast<int>(i), static_cast<int>(rooms.size()));
                // Relative to the building. The first of three rooms in 1002 has its centre at z =
                // -23 and the building at -2, so the room is placed at -21.
                Node& rn = b.Child(r.Path.substr(prefix.size())).At({area.cx() - def.area.cx(), 0, area.cz() - def.area.cz()});
                const std::string rid = NewId("room" + std::to_string(r.ID));
                const std::string rfocus = NewId("roomFocus" + std::to_string(r.ID));
                // Camera size from the room's width: 42 gives 18.9, rounded to 19, and 26 gives
                // 12. The clamp to 10 to 20 keeps it inside the zoom range of the camera, 8 to 30.
                const float zoom = std::clamp(std::round(area.w() * 0.45f), 10.0f, 20.0f);
                rn.Add("Room", rid)
                    .F("roomId", Int(r.ID))
                    .F("selectSize", Num(zoom))
                    .F("cameraFocus", RefTo(rfocus))
                    .F("effectOffset", Vec({0, 0, 0}))
                    .F("effectScale", Vec({3, 3, 3}));
                Node& rtap = rn.Child("交互区域");
                Collider(rtap, {0, 0.2f, 0}, {area.w(), 0.4f, area.d()});
                // A tap reaches the room first and its building second, in the order of the list.
                Tap(rtap, {{rid, "OnTap"}, {bid, "FocusRoom"}});
                Node& rdeco = rn.Child("装饰");
                rdeco.active = false;
                Scenery(rdeco, 0xe67e22, {Up(area.w() / 2 - 1.5f, 0.1f, -area.d() / 2 + 1, 0.5f, 0.8f, 0.5f),
                                          Up(-area.w() / 2 + 1, 0, area.d() / 2 - 0.4f, 1.6f, 1.1f, 0.15f, def.look.accent)});
                rn.Child("Model");
                rn.Child("CameraFocus").Id(rfocus);
                // Only rooms whose functional area has a number from 3 to 5 get an effect of their
                // own.
                if (static_cast<int>(r.FunctionalAreaType) >= 3 && static_cast<int>(r.FunctionalAreaType) <= 5) {
                    Node& speed = rn.Child("SpeedUpEffect");
                    speed.Add("CtrlAllSceneSpeedUpEffect").F("roomID", Int(r.ID)).F("isNotRoom", "false");
                    Scenery(speed, 0x80e0ff, {B({0, 3.5f, 0}, {area.w() - 2, 0.1f, area.d() - 2}, 0x80e0ff, 0.3f)});
                }
                roomNodes[r.ID] = &rn;
                roomAreas[r.ID] = area;
                roomCompIds[r.ID] = rid;
            }
        }

        // Items: the first model-level row of each id names its parent.
        std::map<int, const PrefabLevelData*> firstRow;
        // emplace leaves an existing entry alone, so of several level rows with one ID the first
        // in table order counts, and later rows with another parent are not looked at.
        for (const PrefabLevelData& p : t.PrefabLevelData) firstRow.emplace(p.ID, &p);
        for (const WupinConfigData& w : t.WupinConfigData) {
            // Staff rows and slot 30 have no object in a room. Layout skips the same rows; the two
            // conditions must stay alike, or the network would plan for items that the scene
            // lacks.
            if (w.goodsTypeEnum == GoodsTypeEnum::Staff || w.ID % 100 == 30) continue;
            auto it = firstRow.find(w.ID);
            if (it == firstRow.end()) throw ContentError("item " + std::to_string(w.ID) + " has no model-level row");
            const std::string& parent = it->second->ParentName;
            const int roomId = w.ID / 100;
            auto rn = roomNodes.find(roomId);
            if (rn == roomNodes.end()) throw ContentError("item " + std::to_string(w.ID) + " has no room");
            const RoomConfigData* room = t.RoomConfigDataByID.Find(roomId);
            // ParentName is written from the scene root, unlike the paths of buildings and rooms,
            // so the manager's own name is put in front. The lookup of the room cannot fail here,
            // because roomNodes was filled from the same table.
            const std::string expected = "SceneItemManager/" + room->Path + "/";
            if (parent.rfind(expected, 0) != 0 || parent.find('/', expected.size()) != std::string::npos)
                throw ContentError("item " + std::to_string(w.ID) + " parent is not directly under its room: " + parent);
            const Kind kind = KindOf(w.goodsTypeEnum);
            // Item 10020103 gives room 100201 and slot 3. The position is relative to the room,
            // which is what the child object needs.
            const ItemSpot spot = SpotOf(kind, w.ID % 100, roomAreas[roomId]);
            Node& item = rn->second->Child(parent.substr(expected.size())).At(spot.position);
            const std::string iid = NewId("item" + std::to_string(w.ID));
            item.Add("Item", iid).F("id", Int(w.ID)).F("itemSize", Int(spot.itemSize)).F("isUseRoomSize", "false");
            // Raised by half its height so that it stands on the floor, and disabled in the scene,
            // as the building's is.
            Collider(item, {0, spot.collider.y / 2, 0}, spot.collider, false);
            // Builds the building's id from the number instead of looking it up: the object was
            // registered under exactly this name above, and the exception before has ruled out an
            // item without a room.
            Tap(item, {{iid, "OnTap"}, {"building" + std::to_string(roomId / 100), "FocusRoom"}});
        }
    }
};

// ---------------------------------------------------------------- pictures named by the tables

void Pictures(const Table& t, Files& out) {
    // The path is given as the tables write it; the resource prefix and ".png" are added here. Two
    // rows with the same picture name write to one key and the later one stays.
    auto put = [&](const std::string& path, std::string bytes) { out[kRes + path + ".png"] = std::move(bytes); };
    for (const BuildConfigData& b : t.BuildConfigData)
        put("buildRoomBuildingPic/" + b.picName, BuildingPicture(BuildingOf(b.ID), false));
    for (const RoomConfigData& r : t.RoomConfigData)
        put("buildRoomBuildingPic/" + r.roomBuildPicName, BuildingPicture(BuildingOf(r.ID / 100), true));
    for (const CarConfigData& c : t.CarConfigData) put("carPic/" + c.carMergeModelName, CarPicture(c));
    for (int b = 1; b <= 5; ++b) put("UI/carbg/carbg_" + std::to_string(b), CardBackdrop(b));
    for (const CardConfigData& c : t.CardConfigData) put("partPic/" + c.PathName, PartPicture(c));
    // Each box gives two files with one name in two folders, closed and open.
    for (const CardBoxConfigData& b : t.CardBoxConfigData) {
        put("partBoxPic/close/" + b.boxPic, BoxPicture(b.ID % 5, false));
        put("partBoxPic/open/" + b.boxPic, BoxPicture(b.ID % 5, true));
    }
    for (const TianFuConfigData& f : t.TianFuConfigData) {
        // The hundreds digit of the ID is the branch and selects the colour: 1203 gives 12, then
        // 2. Its label is "3", the ID modulo 100; a row with isFenLei set shows "B2" instead.
        const int branch = f.ID / 100 % 10;
        const uint32_t colors[4] = {0x607d8b, 0xd35400, 0x2980b9, 0x8e44ad};
        put("tianfuPic/" + f.iconName, BadgePicture(colors[std::clamp(branch, 0, 3)], f.isFenLei ? "B" + std::to_string(branch) : std::to_string(f.ID % 100), false));
    }
    for (const WupinConfigData& w : t.WupinConfigData)
        if (!w.iconName.empty()) put(w.iconName, ItemIconPicture(LastSegment(w.iconName)));
    // The buy buttons of the equipment, garage and login panels: affordable,
    // coins for an ad, not affordable, and the doubled claim; the login window's
    // later-days card.
    put("RepairUI/btncanbuy", ButtonPicture(0x3DAA62, 0x2B7A47, false));
    put("RepairUI/adBtnbuy", ButtonPicture(0x8A5CF5, 0x5E3BB0, true));
    put("RepairUI/btncannotbuy", ButtonPicture(0xB5B5B5, 0x8A8A8A, false));
    put("RepairUI/doublebtn", ButtonPicture(0x8A5CF5, 0x5E3BB0, true));
    // The claimed look belongs to the first of these two names and the open one to the second; the
    // boolean has to stay with its name.
    put("RepairUI/27默认背景", LoginCardPicture(true));
    put("RepairUI/27未选中背景", LoginCardPicture(false));
    put("RewardUI/today_frame", LoginRingPicture());
    // The garage dialog's level badges, car levels 1 to 5 (specials take the fifth).
    const uint32_t levelColours[5] = {0x9AA5B1, 0x3DAA62, 0x3C8CE7, 0x8A5CF5, 0xF2B705};
    // The array counts from 0 and the levels from 1. The number on the badge is the level itself.
    for (int level = 1; level <= 5; ++level)
        put("UI/carproduct/jiaobiao_" + std::to_string(level), BadgePicture(levelColours[level - 1], std::to_string(level), false));
    for (const PopADConfigData& p : t.PopADConfigData) {
        // A button name yields two files, the second with "点" added to its name and the red dot in
        // its picture. An icon below yields one, without a dot. Empty names are skipped, since
        // they would write a file called ".png".
        if (!p.btnPicName.empty()) {
            put("弹窗广告/" + p.btnPicName, OfferPicture(0x16a085, p.btnPicName, false));
            put("弹窗广告/" + p.btnPicName + "点", OfferPicture(0x16a085, p.btnPicName, true));
        }
        if (!p.iconPicName.empty()) put("弹窗广告/" + p.iconPicName, OfferPicture(0xf39c12, p.iconPicName, false));
    }
    for (const OnLineRewardConfigData& o : t.OnLineRewardConfigData) {
        // Reward type 1 shows coins; any other type is drawn as a part, for the icon and the
        // reward picture alike.
        const bool coin = o.rewardType == 1;
        if (!o.iconName.empty()) put(o.iconName, BadgePicture(coin ? 0xf1c40f : 0x3498db, coin ? "C" : "P", false));
        if (!o.rewardName.empty()) put(o.rewardName, BadgePicture(coin ? 0xf39c12 : 0x2980b9, coin ? "COIN" : "PART", false));
    }
    put("RepairUI/历史金钱", TakingsPicture());
    put("RepairUI/历史工资", WagesPicture());
}

}  // namespace

// Gives the network the same garage as a plan in world coordinates: buildings with their doors and
// rooms, items, obstacles and the garage aisle. It computes everything anew from the tables and
// the shared layout functions, without reading the scene tree, so any wall or window added to a
// model has to be added here too.
MapLayout Layout(const Table& t) {
    MapLayout m;
    // The boxes are made relative to a building or a room; `at` is the centre that moves them into
    // the world. Only the centre and the size are kept, not the colour.
    auto solid = [&](const Box& b, V3 at) { m.solids.push_back({b.center + at, b.size}); };
    std::map<int, Rect2> roomAreas;
    for (const BuildConfigData& row : t.BuildConfigData) {
        const BuildingDef& def = BuildingOf(row.ID);
        BuildingPlace b;
        b.id = row.ID;
        b.area = {def.area.x0, def.area.z0, def.area.x1, def.area.z1};
        // Building 1002 lies round x = -18 and its door is 10 wide, so the opening runs from -23
        // to -13. The walls below get the same width, which keeps the gap between them there.
        const float door = DoorWidth(def.area.w());
        b.doorX0 = def.area.cx() - door / 2;
        b.doorX1 = def.area.cx() + door / 2;
        const V3 centre{def.area.cx(), 0, def.area.cz()};
        for (const Box& w : Walls(def.area.w(), def.area.d(), 3, 0.5f, door)) solid(w, centre);
        std::vector<const RoomConfigData*> rooms;
        for (const RoomConfigData& r : t.RoomConfigData)
            if (r.ID / 100 == row.ID) rooms.push_back(&r);
        for (size_t i = 0; i < rooms.size(); ++i) {
            const Rect2 a = RoomArea(def, static_cast<int>(i), static_cast<int>(rooms.size()));
            roomAreas[rooms[i]->ID] = a;
            b.rooms.push_back({rooms[i]->ID, static_cast<int>(rooms[i]->FunctionalAreaType), {a.x0, a.z0, a.x1, a.z1}});
            // The partition on the north side, and the shop window beside the door.
            solid(Up(-kPassage / 2, 0, a.d() / 2, a.w() - kPassage, 1.2f, 0.2f), {a.cx(), 0, a.cz()});
            // The same panes as in RoomModel, one on each side of the door, as obstacles that
            // leave the doorway free.
            if (rooms[i]->FunctionalAreaType == FunctionalAreaEnum::SellArea) {
                const float pane = (a.w() - 2 - door) / 2;
                solid(Up(-a.w() / 2 + 1 + pane / 2, 0, -a.d() / 2 - 0.3f, pane, 2, 0.1f), {a.cx(), 0, a.cz()});
                solid(Up(a.w() / 2 - 1 - pane / 2, 0, -a.d() / 2 - 0.3f, pane, 2, 0.1f), {a.cx(), 0, a.cz()});
            }
        }
        m.buildings.push_back(std::move(b));
    }
    for (const WupinConfigData& w : t.WupinConfigData) {
        if (w.goodsTypeEnum == GoodsTypeEnum::Staff || w.ID % 100 == 30) continue;
        auto a = roomAreas.find(w.ID / 100);
        // An item without a room is left out here and does not raise an error; the scene builder
        // throws for the same row when it places the items.
        if (a == roomAreas.end()) continue;
        const ItemSpot spot = SpotOf(KindOf(w.goodsTypeEnum), w.ID % 100, a->second);
        // The slot's place is relative to the room, so the room's centre is added; the height
        // stays as SpotOf gave it.
        m.items.push_back({w.ID, static_cast<int>(w.goodsTypeEnum), spot.position + V3{a->second.cx(), 0, a->second.cz()}});
    }
    for (const Box& f : FenceBoxes()) solid(f, {});
    solid(kGarageSign, {});
    // The garage's two rows of parked cars.
    for (float x : kGarageRows) solid(Up(x, 0, 0, 6, 1.5f, 64), {});
    // The middle between the rows, (44.5 + 65.5) / 2 = 55, which is also the x of the second gate
    // and of the garage sign.
    m.garageX = (kGarageRows[0] + kGarageRows[1]) / 2;
    // The south end of the two rows, which are 64 long and centred on z = 0.
    m.garageZ0 = -32;
    // Free half-width round the middle line: half the distance between the rows, 10.5, less half a
    // row's width, 3, and a margin of 2.5 gives 5. The 3 belongs to the 6 used for the rows above.
    m.garageAisle = (kGarageRows[1] - kGarageRows[0]) / 2 - 3 - 2.5f;
    m.gates.assign(std::begin(kGates), std::end(kGates));
    return m;
}

const std::vector<std::string>& OwnedFolders() {
    static const std::vector<std::string> f = [] {
        // The folders that the generators write into, with the resource prefix and a closing
        // slash. Under Materials only "Scene/" is listed, because single files directly in
        // "Materials/" are named in OwnedFiles instead.
        std::vector<std::string> owned = {
        kRes + kModels,          kRes + "RenderCar/",      kRes + "Prefabs/SceneEffects/", kRes + "Materials/Scene/",
        kRes + "RenderTexture/", kRes + "buildRoomBuildingPic/", kRes + "carPic/",          kRes + "partPic/",
        kRes + "partBoxPic/",    kRes + "tianfuPic/",      kRes + "RepairUI/",             kRes + "弹窗广告/",
        kRes + "RewardUI/",      kRes + "Prefabs/AI/",     kRes + "Textures/Guide/",
        kRes + "UI/carbg/",
        };
        // The effects name their own folders, so a folder added there arrives here without a
        // change to this list. The lambda runs once, on the first call.
        for (const auto& folder : EffectFolders()) owned.push_back(folder);
        return owned;
    }();
    return f;
}

const std::vector<std::string>& OwnedFiles() {
    // Single outputs that lie in folders not listed as a whole. The paint's path comes from the
    // shared constant.
    static const std::vector<std::string> f = {"content/scenes/Car_Scene_01.scene", kRes + "Settings/Layers.txt",
                                                kRes + kCarPaint + ".mat", kRes + "Materials/CarPaintVIP.mat",
                                                kRes + "Materials/CardGray.mat", kRes + "Materials/MergeEffect.mat"};
    return f;
}

// Runs all generators over one table and returns their output as one map from path to content. A
// later write to an existing key replaces the earlier one. On a ContentError no result comes back,
// so there is no half-finished set of files.
Files Generate(const Table& t) {
    Files out;

    // Materials, layers, render textures.
    for (const auto& m : LevelUpMaterials()) out[kRes + MatPath(m.name) + ".mat"] = MaterialJson(m, "Scene/LevelUp");
    // Like the two after it, it sets levelUp to false, which leaves out the "_XZ" float, and its
    // alpha of 0.3 lets the item behind the preview show through.
    out[kRes + MatPath("GreenPreview") + ".mat"] = MaterialJson({"GreenPreview", 0x33ff55, 0.3f, false}, "Scene/Transparent");
    out[kRes + MatPath("shadow_item") + ".mat"] = MaterialJson({"shadow_item", 0x000000, 0.25f, false}, "Scene/Shadow");
    out[kRes + MatPath("CarPartCard") + ".mat"] = MaterialJson({"CarPartCard", 0xffffff, 1, false}, "Particles/Card");
    // The grey look of a button or picture that cannot be used: its picture in
    // greys, a little darker (the window's "UI/Grey" look).
    out[kRes + "Materials/CardGray.mat"] = MaterialJson({"CardGray", 0xb4b4b4, 1, false}, "UI/Grey");
    // The workshop's merge overlay: its strength "_C" is animated by the merge effect.
    out[kRes + "Materials/MergeEffect.mat"] =
        "{\"shader\": \"UI/MergeGlow\", \"floats\": {\"_C\": 0}, \"colors\": {\"_Color\": [1, 0.835, 0.29, 1]}}\n";
    // Compares each pair in both orders, leaving out a name with itself. "LvUp_Red" next to a new
    // "LvUp_RedDark" would stop the run here, because a material found by the beginning of its
    // name could then be taken for the other.
    for (const auto& a : LevelUpMaterials())
        for (const auto& b : LevelUpMaterials())
            if (a.name != b.name && b.name.rfind(a.name, 0) == 0)
                throw ContentError("level-up material " + a.name + " is a prefix of " + b.name);
    // The numbers repeat kCommentStarLayer, kStarFlightLayer and kRenderCarLayer as text; a
    // changed constant has to be changed here as well.
    out[kRes + "Settings/Layers.txt"] =
        "# Game layers by index (0-5 are the engine's own); written by tools/scenegen.\n"
        "8 CommentStar\n9 CommentStarFX\n10 RenderCar\n";
    // Each of the shape of its picture: the collection's 584 x 384, the garage's square.
    for (const auto& [rt, size] : {std::pair{"tujian", "\"width\": 584, \"height\": 384"},
                                   std::pair{"cheku", "\"width\": 512, \"height\": 512"}})
        out[kRes + "RenderTexture/" + rt + ".rtex"] = std::string("{") + size + ", \"color\": [0.19, 0.2, 0.24, 1]}\n";

    // Model templates of every model-level row.
    std::set<std::string> made;
    for (const PrefabLevelData& row : t.PrefabLevelData) {
        // Several rows may name one model, and the first of them makes the file. Its ID also
        // chooses the building or the room, so rows that share a path should belong to places of
        // the same shape.
        if (!made.insert(row.AssetPath).second) continue;
        const std::string name = LastSegment(row.AssetPath);
        std::unique_ptr<Node> model;
        // The folder in the path decides the kind. Items need only their name; buildings and rooms
        // are looked up by the row's ID.
        if (row.AssetPath.rfind(kModels + "Item/", 0) == 0) {
            model = ItemModel(name);
        } else if (row.AssetPath.rfind(kModels + "Building/", 0) == 0) {
            model = BuildingModel(BuildingOf(row.ID), name);
        } else if (row.AssetPath.rfind(kModels + "Room/", 0) == 0) {
            const RoomConfigData* room = t.RoomConfigDataByID.Find(row.ID);
            if (!room) throw ContentError("room model row without a room: " + std::to_string(row.ID));
            const BuildingDef& b = BuildingOf(row.ID / 100);
            int count = 0;
            // Adds 1 for each room of the same building, since the comparison is a bool that
            // counts as 0 or 1.
            for (const RoomConfigData& r : t.RoomConfigData) count += r.ID / 100 == row.ID / 100;
            // Index 0 serves for any room: all rooms of a building have the same size, and the
            // model is centred on itself, so only the width and the depth are used.
            model = RoomModel(b, RoomArea(b, 0, count), name, static_cast<int>(room->FunctionalAreaType));
        } else {
            throw ContentError("model path outside " + kModels + "{Building,Room,Item}/: " + row.AssetPath);
        }
        out[kRes + row.AssetPath + ".tpl"] = Write({model.get()}, kGeneratedNote);
    }

    // Cars: the merge models and the render camera's models.
    for (const CarConfigData& c : t.CarConfigData) {
        auto car = CarModel(c, c.carMergeModelName);
        out[kRes + kModels + "Car/" + c.carMergeModelName + ".tpl"] = Write({car.get()}, kGeneratedNote);
        // The same car again under the name "Image_<AIName>1", for the render studio.
        auto render = CarModel(c, "Image_" + c.AIName + "1");
        // Without this layer the studio camera, whose mask holds nothing else, would not show the
        // car.
        render->SetLayerDeep(kRenderCarLayer);
        out[kRes + "RenderCar/Image_" + c.AIName + "1.tpl"] = Write({render.get()}, kGeneratedNote);
    }

    // The scene item manager's effects.
    for (const char* e : {"YanWu", "LvUp", "Perfect", "CarUnlockEffect"}) {
        auto fx = Effect(e);
        out[kRes + "Prefabs/SceneEffects/" + e + ".tpl"] = Write({fx.get()}, kGeneratedNote);
    }
    auto card = CarPartCard();
    out[kRes + "Prefabs/SceneEffects/CarPartEffect.tpl"] = Write({card.get()}, kGeneratedNote);
    {
        auto star = CommentStarModel();
        out[kRes + "Prefabs/Common/CommentStar.tpl"] = Write({star.get()}, kGeneratedNote);
    }
    for (const char* s : {"ItemSign", "NpcSign"}) {
        auto sign = Sign(s);
        out[kRes + "Prefabs/SceneEffects/" + s + ".tpl"] = Write({sign.get()}, kGeneratedNote);
    }

    // The map scene.
    SceneBuilder scene{t, out, {}, {}};
    // Fills scene.roots. An exception from the path checks on buildings, rooms or items leaves
    // Generate from here.
    scene.Build();
    // Plain pointers for Write; the nodes belong to `scene` and `effectRoots`, which therefore
    // have to live until the scene's text is made.
    std::vector<const Node*> roots;
    for (const auto& r : scene.roots) roots.push_back(r.get());
    // Further root objects from the effects, appended after the garage's own and written into the
    // same scene file.
    const auto effectRoots = EffectSceneRoots(t);
    for (const auto& r : effectRoots) roots.push_back(r.get());
    out["content/scenes/Car_Scene_01.scene"] = Write(roots, std::string(kGeneratedNote) + "\nThe garage of map 1.");

    // The remaining generators write straight into the same map, each under its own paths. They
    // run after the scene, so a problem in the building layout is reported first.
    AgentTemplates(t, out);
    CarTemplates(t, out);
    Pictures(t, out);
    EffectContent(t, out);
    GuideContent(out);
    return out;
}

}  // namespace scenegen
