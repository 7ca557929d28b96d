// Car level-up in the one look. The pop-up's buttons are its own children; the
// stored bar (green) lies over the preview (yellow), so the preview shows where
// it runs ahead.
#include "tools/uigen/LevelUp.h"

#include "tools/uigen/Builders.h"

namespace uigen {

using look::Colour;
using look::Frame;
using look::Icon;

namespace {

namespace lvup_text {
inline constexpr int kNext = 271411, kNextCap = 271412, kOneClick = 271413, kUpgrade = 271414;
}  // namespace lvup_text

// The tier colours of the backgrounds: car levels 1 to 4, and every higher one.
constexpr uint32_t kTier[5] = {0x9AA5B1, 0x3DAA62, 0x3C8CE7, 0x8A5CF5, 0xE0484D};
constexpr uint32_t kPreview = 0xF2C94C;

At TopLeft(V2 pos, V2 size) { return {{0, 1}, {0, 1}, pos, size}; }
// A filled image for a bar, empty until the panel fills it.
Node Fill(std::string name, uint32_t colour) {
    Node n;
    n.name = std::move(name);
    n.amin = {0, 0};
    n.amax = {1, 1};
    n.size = {-8, -8};
    n.C("UI.Image")
        .F("color", Colour(colour))
        .F("type", "3")
        .F("fillMethod", "0")
        .F("fillAmount", "0")
        .F("raycastTarget", "false");
    return n;
}

// The model's picture on its tier's background (five, one shown). `key` names
// the backgrounds in the file; their references come back in `refs`.
Node Picture(Pieces& p, const At& at, const std::string& key, std::string* refs) {
    Node pic = p.Group("picture", at);
    for (int i = 0; i < 5; ++i) {
        Node bg = p.Picture("bg" + std::to_string(i + 1), Centred({0, 0}, at.size), Frame::Row);
        Tint(bg, kTier[i]);
        bg.id = key + "Bg" + std::to_string(i + 1);
        bg.active = i == 0;
        if (refs) *refs += (i ? ", &" : "&") + bg.id;
        pic.Kid(std::move(bg));
    }
    Node icon = p.Picture("imgIcon", Centred({0, 0}, {at.size.x - 32, at.size.y - 32}), Frame::Neutral);
    icon.id = key + "Icon";
    pic.Kid(std::move(icon));
    return pic;
}

// A part kind of the pop-up: its picture, the copies fed under it (clear of the
// picture's corner) and the copies left.
Node PartItem(Pieces& p) {
    const V2 size{180, 250};
    Node item = p.Picture("itemObj", Centred({0, 0}, size), Frame::Row, true);
    item.id = "lvItem";
    item.C("UI.Button");
    item.C("UI.LayoutElement").F("preferredWidth", Num(size.x)).F("preferredHeight", Num(size.y));
    Node icon = p.Picture("imgIcon", {{0.5f, 1}, {0.5f, 1}, {0, -12}, {140, 140}}, Frame::Neutral);
    icon.id = "lvItemIcon";
    item.Kid(std::move(icon));
    Node held = p.Badge("count", {{0.5f, 0}, {0.5f, 0}, {0, 8}, {120, 48}}, "txtNum");
    held.kids.back().id = "lvItemNum";
    item.Kid(std::move(held));
    Node used = p.Field("txtUsed", {{0.5f, 1}, {0.5f, 1}, {0, -154}, {size.x - 16, 40}}, look::kBody, look::kWarning, 4);
    used.id = "lvItemUsed";
    item.Kid(std::move(used));
    item.C("MergeLvUpPopUpitem")
        .F("btn", "&lvItem")
        .F("txtNum", "&lvItemNum")
        .F("txtUsed", "&lvItemUsed")
        .F("imgIcon", "&lvItemIcon");
    return item;
}

}  // namespace

Node LvUpPopup(Pieces& p, const std::string& viewClass, const std::string& rootName,
               const std::vector<std::string>& names) {
    const V2 size{1000, 1080};
    Node root = GrowingPopup(p, rootName, viewClass, 270108, "btnBack", size);
    Node& panel = root.kids.front();
    Node& body = panel.kids.back();
    // The body is the frame's inside already; the content keeps a margin of 24 in it.
    const float inner = size.x - 48 - 2 * 24;
    body.Kid(Picture(p, TopLeft({24, -16}, {380, 250}), "lvPop", nullptr));
    const float x = 24 + 380 + 32, right = inner - 380 - 32;
    body.Kid(p.Field("txtCarName", TopLeft({x, -16}, {right, 72}), look::kHeadline, look::kInk, 3));
    body.Kid(p.Field("txtLv", TopLeft({x, -100}, {260, 60}), look::kTitle, look::kInk, 3));
    Node next = p.Group("lvNextObj", TopLeft({x + 270, -100}, {right - 270, 60}));
    next.active = false;
    next.Kid(p.Label("label", {{0, 0.5f}, {0, 0.5f}, {0, 0}, {180, 60}}, lvup_text::kNext, look::kBody, look::kPrimary, 3));
    next.Kid(p.Field("txtLVNext", {{0, 0.5f}, {0, 0.5f}, {184, 0}, {80, 60}}, look::kTitle, look::kPrimary, 3));
    body.Kid(std::move(next));
    body.Kid(p.Field("txtRankNow", TopLeft({x, -168}, {right, 48}), look::kBody, look::kInk, 3));
    Node cap = p.Group("rankNextObj", TopLeft({x, -216}, {right, 48}));
    cap.active = false;
    // The label is eight characters in Chinese: 300 holds them on one line.
    cap.Kid(p.Label("label", {{0, 0.5f}, {0, 0.5f}, {0, 0}, {300, 48}}, lvup_text::kNextCap, look::kBody, look::kPrimary, 3));
    cap.Kid(p.Field("txtRankNext", {{0, 0.5f}, {0, 0.5f}, {304, 0}, {right - 304, 48}}, look::kBody, look::kPrimary, 3));
    body.Kid(std::move(cap));
    // The bar: the preview under the stored state, the figures over both.
    Node bar = p.Picture("bar", TopLeft({24, -300}, {inner, 64}), Frame::Track);
    bar.Kid(Fill("imgFillY", kPreview));
    bar.Kid(Fill("imgFillG", look::kExperience));
    // White with a dark edge: legible on the groove and on both fills.
    bar.Kid(p.Field("txtExp", Centred({0, 0}, {inner - 24, 60}), look::kBody, look::kWhite))
        .C("UI.Outline")
        .F("effectColor", Colour(look::kShade, 0.85f))
        .F("effectDistance", "(2, -2)");
    body.Kid(std::move(bar));
    // The part kinds, scrolled sideways.
    Node list = p.Picture("content", TopLeft({24, -396}, {inner, 270}), Frame::Track, true);
    Node view = p.Group("Viewport", {});
    view.id = "lvPop_viewport";
    view.amin = {0, 0};
    view.amax = {1, 1};
    view.size = {-16, -16};
    Node content = p.Group("Content", {});
    content.id = "lvPop_content";
    content.amin = {0, 0};
    content.amax = {0, 1};
    content.pivot = {0, 0.5f};
    content.size = {0, 0};
    content.C("UI.HorizontalLayoutGroup").F("spacing", "16").F("childAlignment", "3");
    content.C("UI.ContentSizeFitter").F("horizontalFit", "2");
    Scrolling(list, std::move(view), std::move(content), true);
    body.Kid(std::move(list));
    // The buttons at the foot, the pop-up's own children.
    const float footY = -size.y / 2 + 40 + 60;
    root.Kid(p.PrimaryButton("btnOneClick", Centred({-240, footY}, {420, 120}), lvup_text::kOneClick));
    root.Kid(p.PrimaryButton("btnLvUp", Centred({240, footY}, {420, 120}), lvup_text::kUpgrade));
    Node templates = p.Group("Templates", {});
    templates.amin = {0, 0};
    templates.amax = {1, 1};
    templates.size = {0, 0};
    templates.active = false;
    templates.Kid(PartItem(p));
    root.Kid(std::move(templates));
    Need(root, names);
    return root;
}

void LvUpTab(Pieces& p, Node& tab, V2 size) {
    // The models, one card a row, scrolled up and down.
    Node list = p.Group("lvUpContent", Centred({0, 0}, size));
    // Clear, but it takes the drags that scroll it.
    list.C("UI.Image").F("color", Colour(0xFFFFFF, 0));
    Node view = p.Group("Viewport", {});
    view.id = "lvUp_viewport";
    view.amin = {0, 0};
    view.amax = {1, 1};
    view.size = {-16, -16};
    Node content = p.Group("Content", {});
    content.id = "lvUp_content";
    content.amin = {0, 1};
    content.amax = {1, 1};
    content.pivot = {0.5f, 1};
    content.size = {0, 0};
    content.C("UI.VerticalLayoutGroup").F("spacing", "12").F("childControlWidth", "true").F("childForceExpandWidth", "true");
    content.C("UI.ContentSizeFitter").F("verticalFit", "2");
    Scrolling(list, std::move(view), std::move(content), false);
    tab.Kid(std::move(list));

    // The card: picture on its tier, name and description, level, bar and figures.
    const V2 card{size.x - 32, 220};
    Node c = p.Picture("itemObj", Centred({0, 0}, card), Frame::Row, true);
    c.id = "lvCard";
    c.active = false;
    c.C("UI.Button");
    c.C("UI.LayoutElement").F("preferredHeight", Num(card.y));
    std::string bgs;
    c.Kid(Picture(p, {{0, 0.5f}, {0, 0.5f}, {16, 0}, {280, 188}}, "lvCard", &bgs));
    const float x = 16 + 280 + 24, w = card.x - x - 24;
    Node name = p.Field("txtCarName", TopLeft({x, -16}, {w - 140, 56}), look::kTitle, look::kInk, 3);
    name.id = "lvCardName";
    c.Kid(std::move(name));
    Node lv = p.Badge("level", {{1, 1}, {1, 1}, {-24, -20}, {120, 48}}, "txtLV");
    lv.kids.back().id = "lvCardLv";
    c.Kid(std::move(lv));
    Node des = p.Field("txtTest", TopLeft({x, -76}, {w, 72}), look::kSmall, look::kInk, 0);
    des.id = "lvCardDes";
    c.Kid(std::move(des));
    Node bar = p.Picture("slider3", {{0, 0}, {0, 0}, {x, 24}, {w - 200, 32}}, Frame::Track);
    bar.id = "lvCardBar";
    {
        Node area;
        area.name = "Fill Area";
        area.amin = {0, 0};
        area.amax = {1, 1};
        area.size = {-8, -8};
        Node f;
        f.name = "Fill";
        f.id = "lvCardBar_fill";
        f.amin = {0, 0};
        f.amax = {1, 1};
        f.size = {0, 0};
        f.C("UI.Image").F("color", Colour(look::kExperience)).F("raycastTarget", "false");
        area.Kid(std::move(f));
        bar.Kid(std::move(area));
    }
    bar.C("UI.Slider").F("fillRect", "&lvCardBar_fill").F("value", "0").F("interactable", "false");
    c.Kid(std::move(bar));
    Node figures = p.Field("txtExValue", {{1, 0}, {1, 0}, {-24, 16}, {184, 48}}, look::kBody, look::kInk, 5);
    figures.id = "lvCardExp";
    c.Kid(std::move(figures));
    c.C("MergeLvUpCarditem")
        .F("txtLV", "&lvCardLv")
        .F("txtCarName", "&lvCardName")
        .F("txtExValue", "&lvCardExp")
        .F("slider3", "&lvCardBar")
        .F("imgIcon", "&lvCardIcon")
        .F("btn", "&lvCard")
        .F("txtTest", "&lvCardDes")
        .F("bgList", "[" + bgs + "]");
    tab.Kid(std::move(c));
    for (Comp& comp : tab.comps)
        if (comp.type == "LvUpPanel") comp.F("itemObj", "&lvCard").F("content", "&lvUp_content");
}

}  // namespace uigen
