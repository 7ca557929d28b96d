#include "tools/uigen/Settings.h"

#include <cmath>
#include <string>
#include <utility>

#include "tools/uigen/Builders.h"

namespace uigen {

using look::Colour;
using look::Frame;
using look::Icon;

namespace {

// Placed by its centre.
At Centre(float x, float y, float w, float h) { return {{0.5f, 0.5f}, {0.5f, 0.5f}, {x, y}, {w, h}}; }

Node Block(Pieces& p, std::string name, const At& at, uint32_t colour, bool raycast) {
    Node n = p.Group(std::move(name), at);
    auto& c = n.C("UI.Image").F("color", Colour(colour));
    if (!raycast) c.F("raycastTarget", "false");
    return n;
}

// An on/off switch: the button over its groove, the green and grey states and
// the knob sliding between its two places.
Node Switch(Pieces& p, const std::string& name, const std::string& lookName, const At& at) {
    Node b = p.Picture(name, at, Frame::Track, true);
    b.C("UI.Button");
    Node look = p.Group(lookName, Centre(0, 0, at.size.x, at.size.y));
    const std::string key = "switch_" + lookName;
    Node on = p.Picture("imgOn", Centre(0, 0, at.size.x, at.size.y), Frame::Primary);
    on.id = key + "_on";
    look.Kid(std::move(on));
    Node off = p.Picture("imgOff", Centre(0, 0, at.size.x, at.size.y), Frame::Disabled);
    off.id = key + "_off";
    off.active = false;
    look.Kid(std::move(off));
    const float knob = at.size.y - 16, travel = (at.size.x - at.size.y) / 2;
    Node posOn = p.Group("posOn", Centre(travel, 0, 0, 0));
    posOn.id = key + "_pos_on";
    look.Kid(std::move(posOn));
    Node posOff = p.Group("posOff", Centre(-travel, 0, 0, 0));
    posOff.id = key + "_pos_off";
    look.Kid(std::move(posOff));
    Node dot = p.Picture("imgDotmove", Centre(travel, 0, knob, knob), Frame::Chip);
    dot.id = key + "_knob";
    look.Kid(std::move(dot));
    look.C("SettingBtnShow")
        .F("imgOn", "&" + key + "_on")
        .F("imgOff", "&" + key + "_off")
        .F("imgDotmove", "&" + key + "_knob")
        .F("posOn", "&" + key + "_pos_on")
        .F("posOff", "&" + key + "_pos_off");
    b.Kid(std::move(look));
    return b;
}

// The site as the generated scene lays it out (tools/scenegen): each building's
// ground rectangle, west to east and south to north, and its colour and icon.
struct SiteBuilding {
    int id;
    float x0, z0, x1, z1;
    uint32_t colour;
    Icon icon;
};
const SiteBuilding kSite[] = {
    {1001, -78, -34, -46, -8, 0xe07b28, Icon::Car},      {1002, -40, -34, 4, 30, 0x2e6fb5, Icon::Workshop},
    {1003, 74, -34, 118, 30, 0x3f9b57, Icon::Workshop},  {1004, 123, -34, 167, 30, 0xc0392b, Icon::Workshop},
    {1007, 9, -34, 37, 10, 0x35b6c9, Icon::Garage},      {1010, 9, 14, 37, 30, 0xe2b53b, Icon::Coin},
};
// The lot the camera may show.
constexpr float kLotX0 = -90, kLotX1 = 172, kLotZ0 = -70, kLotZ1 = 44;

// The map's scale, chosen so that the whole lot fits the map: a tap at (u, v)
// places the camera at (u / x + 170, 175, v / y - 148), which looks 50 degrees
// down at the ground 175 / tan 50 north of it.
constexpr float kMapW = 940, kMapH = 500, kMapX = 1.6f, kMapY = 3.2f;
const float kLookAhead = 175 / std::tan(50 * 3.14159265f / 180);
V2 MapPoint(float x, float z) { return {(x - 170) * kMapX, (z - kLookAhead + 148) * kMapY}; }

// The mini-map's picture: 2 px a unit east-west and 3.2 north-south; the
// camera (60 high, 50 degrees down) looks at the ground 60 / tan 50 north of it.
constexpr float kMiniX = 2, kMiniY = 3.2f;
const float kMiniLookAhead = 60 / std::tan(50 * 3.14159265f / 180);
V2 MiniPoint(float x, float z) { return {(x - 170) * kMiniX, (z - kMiniLookAhead + 148) * kMiniY}; }

}  // namespace

Node SettingsPopup(Pieces& p, const std::string& viewClass, const std::string& rootName, int titleTextId,
                   const std::vector<std::string>& names) {
    const V2 size{800, 720};
    Node root = p.PopupFrame(rootName, viewClass, titleTextId, "btnBack", size);
    Node& panel = root.kids.front();
    panel.C("UI.UiAnimation").F("kind", "1").F("duration", "0.25");
    Node& body = panel.kids.back();
    const float W = size.x - 48, row = 120;
    // The two switches, each with its label.
    body.Kid(p.Label("musicLabel", TL(24, 24, 420, row), text::kMusic, look::kTitle, look::kInk, 3));
    body.Kid(Switch(p, "btnMusic", "objMusic", {{1, 1}, {1, 0.5f}, {-24, -24 - row / 2}, {200, 96}}));
    body.Kid(p.Label("soundLabel", TL(24, 24 + row + 16, 420, row), text::kSound, look::kTitle, look::kInk, 3));
    body.Kid(Switch(p, "btnSound", "objSound", {{1, 1}, {1, 0.5f}, {-24, -24 - row - 16 - row / 2}, {200, 96}}));
    // The chat group: join, or copy its number.
    const float y3 = 24 + 2 * (row + 16) + 16;
    body.Kid(p.PrimaryButton("btnQQ", TL(24, y3, (W - 72) / 2, row), text::kChatGroup));
    {
        Node chip = p.Picture("copyFrame", TL(48 + (W - 72) / 2, y3, (W - 72) / 2, row), Frame::Chip, false);
        Node copy = p.Label("btnCopy", Centre(0, 0, (W - 72) / 2 - 16, row - 16), text::kCopyGroup, look::kBody, look::kInk);
        for (Comp& c : copy.comps)
            for (auto& [k, v] : c.fields)
                if (c.type == "UI.Text" && k == "raycastTarget") v = "true";
        copy.C("UI.Button");
        copy.C("CpoyButtonWord");
        chip.Kid(std::move(copy));
        body.Kid(std::move(chip));
    }
    // The version, small, at the bottom.
    body.Kid(p.Field("txtLV", {{0.5f, 0}, {0.5f, 0}, {0, 12}, {W - 48, 48}}, look::kSmall, look::kInk));
    Need(root, names);
    return root;
}

Node MapPopup(Pieces& p, const std::string& viewClass, const std::string& rootName, int titleTextId,
              const std::vector<std::string>& names) {
    const V2 size{kMapW + 48, kMapH + 112 + 48 + 90};
    Node root = p.PopupFrame(rootName, viewClass, titleTextId, "closeBtn", size);
    // The backdrop is its own picture, faded in and out; the root only takes the taps it passes on.
    for (Comp& c : root.comps)
        if (c.type == "UI.Image")
            for (auto& [k, v] : c.fields)
                if (k == "color") v = Colour(0x000000, 0);
    {
        Node bg = Block(p, "bg", {}, 0x000000, true);
        bg.amin = {0, 0};
        bg.amax = {1, 1};
        bg.size = {0, 0};
        root.kids.insert(root.kids.begin(), std::move(bg));
    }
    Node& panel = root.kids[1];
    panel.C("UI.UiAnimation").F("kind", "1").F("duration", "0.25");
    Node& body = panel.kids.back();

    Node map = Block(p, "mMapRect", {{0.5f, 1}, {0.5f, 1}, {0, -12}, {kMapW, kMapH}}, 0x8fbf6a, false);
    map.C("UI.RectMask2D");
    {
        const V2 a = MapPoint(kLotX0, kLotZ0), b = MapPoint(kLotX1, kLotZ1);
        map.Kid(Block(p, "lot", Centre((a.x + b.x) / 2, (a.y + b.y) / 2, b.x - a.x, b.y - a.y), 0xc9c6bd, false));
    }
    // What a tap does, in the open ground east of the lot.
    {
        const float left = MapPoint(kLotX1, 0).x + 24, right = kMapW / 2 - 24;
        map.Kid(p.Label("hint", Centre((left + right) / 2, 0, right - left, 200), text::kMapHint, look::kBody, look::kInk));
    }
    Node root_ = p.Group("mBuildRoot", Centre(0, 0, kMapW, kMapH));
    for (const SiteBuilding& s : kSite) {
        const V2 a = MapPoint(s.x0, s.z0), b = MapPoint(s.x1, s.z1);
        Node button = Block(p, std::to_string(s.id), Centre((a.x + b.x) / 2, (a.y + b.y) / 2, b.x - a.x, b.y - a.y),
                            s.colour, true);
        button.C("UI.Button");
        button.C("UI.CanvasGroup");
        const float icon = std::min(b.x - a.x, b.y - a.y) - 8;
        button.Kid(p.Picture("icon", Centre(0, 0, icon, icon), s.icon));
        root_.Kid(std::move(button));
    }
    map.Kid(std::move(root_));
    map.Kid(p.Picture("mCurLocation", Centre(0, 0, 40, 40), Frame::RedDot));
    body.Kid(std::move(map));
    // The view's own numbers: the map's scale; the marker needs no offset, as
    // the view reads the camera at the height a tap places it at.
    for (Comp& c : root.comps)
        if (c.type == viewClass) c.F("xScale", Num(kMapX)).F("yScale", Num(kMapY)).F("mOffsetPos", Tup({0, 0}));
    Need(root, names);
    return root;
}

Node MiniMap(Pieces& p, const At& at) {
    Node b = Block(p, "minimap", at, 0x8fbf6a, true);
    b.C("UI.RectMask2D");
    // The picture of the lot and its buildings, moved with the camera by the control.
    Node image = p.Group("Image", Centre(0, 0, 0, 0));
    {
        const V2 a = MiniPoint(kLotX0, kLotZ0), c = MiniPoint(kLotX1, kLotZ1);
        image.Kid(Block(p, "lot", Centre((a.x + c.x) / 2, (a.y + c.y) / 2, c.x - a.x, c.y - a.y), 0xc9c6bd, false));
    }
    Node builds = p.Group("builds", Centre(0, 0, 0, 0));
    builds.id = "main_minimap_builds";
    for (const SiteBuilding& s : kSite) {
        const V2 a = MiniPoint(s.x0, s.z0), c = MiniPoint(s.x1, s.z1);
        Node g = Block(p, std::to_string(s.id), Centre((a.x + c.x) / 2, (a.y + c.y) / 2, c.x - a.x, c.y - a.y), s.colour,
                       false);
        g.C("UI.CanvasGroup");
        builds.Kid(std::move(g));
    }
    image.Kid(std::move(builds));
    b.Kid(std::move(image));
    // The map's icon in a corner says what a tap opens.
    b.Kid(p.Picture("icon", {{1, 0}, {1, 0}, {-4, 4}, {36, 36}}, Icon::Map));
    b.C("MinimapCtrl", "main_minimap_ctrl").F("mOffsetPos", Tup({0, 0})).F("mBuildRoot", "&main_minimap_builds");
    b.C("UI.Button").F("onClick", "[{\"target\": &main_minimap_ctrl, \"method\": \"OnMapClick\"}]");
    return b;
}

}  // namespace uigen
