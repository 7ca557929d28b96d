/*
 * Turns places, text ids and picture kinds into Node trees. The local helpers set up rectangles,
 * images, texts and framed buttons, and the Pieces methods combine them into larger parts, up to a
 * whole pop-up. Children are built first and then moved into their parent. Picture paths come from
 * the shared `pics_`, which is asked for a kind and a size in whole pixels, so a rectangle's size
 * also decides which picture it gets; fractions are cut off. Pieces holds `pics_` by reference, so
 * it must outlive the Pieces object.
 */
#include "tools/uigen/Pieces.h"

#include <algorithm>

namespace uigen {

using look::Colour;
using look::Frame;
using look::Icon;

namespace {

Node Placed(std::string name, const At& at) {
    Node n;
    n.name = std::move(name);
    // Both anchor corners sit at one point, so the size is absolute and does not follow the
    // parent's.
    n.amin = n.amax = at.anchor;
    n.pivot = at.pivot;
    n.pos = at.pos;
    n.size = at.size;
    return n;
}

// Fills its parent, inset by `inset` on every side.
Node Filling(std::string name, float inset = 0) {
    Node n;
    n.name = std::move(name);
    n.amin = {0, 0};
    n.amax = {1, 1};
    // With the anchors at opposite corners, size is a difference from the parent's size: an inset
    // of 8 gives -16, which the centred pivot splits into 8 on each side.
    n.size = {-2 * inset, -2 * inset};
    return n;
}

void Sprite(Node& n, const std::string& path, bool raycast) {
    auto& c = n.C("UI.Image").F("color", Colour(look::kWhite)).F("sprite", "@" + Str(path));
    if (!raycast) c.F("raycastTarget", "false");
}

// Raycasts are off, so a text lying on a button does not take the button's taps.
Node TextNode(std::string name, const At& at, const std::string& text, int fontSize, uint32_t colour, int alignment) {
    Node n = Placed(std::move(name), at);
    n.C("UI.Text")
        .F("text", Str(text))
        .F("fontSize", Num(static_cast<float>(fontSize)))
        .F("alignment", Num(static_cast<float>(alignment)))
        .F("color", Colour(colour))
        .F("raycastTarget", "false");
    return n;
}

// A button over a frame picture with its label filling it.
Node FramedButton(look::Pictures& pics, std::string name, const At& at, Frame frame, int textId, uint32_t textColour,
                  float labelInsetLeft = 0) {
    Node b = Placed(std::move(name), at);
    // The picture keeps raycasts on because it is what receives the taps for the button; the label
    // over it has them off.
    Sprite(b, pics.Of(frame, static_cast<int>(at.size.x), static_cast<int>(at.size.y)), true);
    b.C("UI.Button");
    Node label = Filling("Text", 8);
    // Narrowing by the inset and shifting by half of it moves the left edge and leaves the right
    // one in place. A 480 x 120 reward button passes 60: the label is 480 - 16 - 60 = 404 wide
    // with its centre 30 to the right, so it spans 68 to 472.
    label.size.x -= labelInsetLeft;
    label.pos.x = labelInsetLeft / 2;
    label.C("UI.Text")
        .F("text", Str(std::to_string(textId)))
        .F("fontSize", Num(static_cast<float>(look::kTitle)))
        .F("alignment", "4")
        .F("color", Colour(textColour))
        .F("raycastTarget", "false");
    label.C("TextMulLanguage");
    b.Kid(std::move(label));
    return b;
}

}  // namespace

Node Pieces::Group(std::string name, const At& at) { return Placed(std::move(name), at); }

Node Pieces::Picture(std::string name, const At& at, Icon icon, bool raycast) {
    Node n = Placed(std::move(name), at);
    // Icons are asked for by width alone; the height has no say in which picture is used.
    Sprite(n, pics_.Of(icon, static_cast<int>(at.size.x)), raycast);
    return n;
}

Node Pieces::Picture(std::string name, const At& at, Frame frame, bool raycast) {
    Node n = Placed(std::move(name), at);
    Sprite(n, pics_.Of(frame, static_cast<int>(at.size.x), static_cast<int>(at.size.y)), raycast);
    return n;
}

Node Pieces::Label(std::string name, const At& at, int textId, int fontSize, uint32_t colour, int alignment) {
    // The id is written as digits in the text field, where TextMulLanguage finds the row to show.
    // Field leaves both the digits and that component out.
    Node n = TextNode(std::move(name), at, std::to_string(textId), fontSize, colour, alignment);
    n.C("TextMulLanguage");
    return n;
}

Node Pieces::Field(std::string name, const At& at, int fontSize, uint32_t colour, int alignment) {
    return TextNode(std::move(name), at, "", fontSize, colour, alignment);
}

Node Pieces::PrimaryButton(std::string name, const At& at, int textId) {
    return FramedButton(pics_, std::move(name), at, Frame::Primary, textId, look::kWhite);
}

Node Pieces::DisabledButton(std::string name, const At& at, int textId) {
    Node b = FramedButton(pics_, std::move(name), at, Frame::Disabled, textId, look::kWhite);
    // Finds the button by its type, so the order in which FramedButton adds components does not
    // matter here.
    for (Comp& c : b.comps)
        if (c.type == "UI.Button") c.F("interactable", "false");
    return b;
}

Node Pieces::RewardButton(std::string name, const At& at, int textId) {
    // The label leaves room for the play mark the frame carries.
    return FramedButton(pics_, std::move(name), at, Frame::RewardButton, textId, look::kWhite, at.size.y * 0.5f);
}

Node Pieces::CloseButton(std::string name, const At& at) {
    Node b = Placed(std::move(name), at);
    Sprite(b, pics_.Of(Icon::Close, static_cast<int>(at.size.x)), true);
    b.C("UI.Button");
    return b;
}

Node Pieces::IconButton(std::string name, const At& at, Icon icon, int textId) {
    Node b = EdgeButton(std::move(name), at, icon);
    // Under the tile, as wide as the dock's cell; small print.
    b.Kid(Label("Label", {{0.5f, 0}, {0.5f, 1}, {0, -6}, {at.size.x + 16, 36}}, textId, look::kSmall, look::kWhite));
    b.kids.back().C("UI.Outline").F("effectColor", Colour(look::kShade, 0.85f)).F("effectDistance", "(2, -2)");
    return b;
}

Node Pieces::EdgeButton(std::string name, const At& at, Icon icon) {
    Node b = Placed(std::move(name), at);
    Sprite(b, pics_.Of(icon, static_cast<int>(at.size.x)), true);
    b.C("UI.Button");
    return b;
}

Node Pieces::Badge(std::string name, const At& at, const std::string& fieldName) {
    Node n = Picture(std::move(name), at, Frame::Badge);
    n.Kid(Field(fieldName, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {at.size.x - 12, at.size.y}}, look::kSmall, look::kWhite));
    return n;
}

Node Pieces::RedDot(std::string name) {
    // The dot's centre lies 14 in from the parent's top right corner; at 24 across it covers 2 to
    // 26 from both edges.
    Node n = Picture(std::move(name), {{1, 1}, {0.5f, 0.5f}, {-14, -14}, {24, 24}}, Frame::RedDot);
    n.active = false;
    return n;
}

Node Pieces::CurrencyChip(std::string name, const At& at, Icon icon, const std::string& fieldName) {
    Node chip = Picture(std::move(name), at, Frame::Chip);
    // The icon keeps 12 above and below. For a 300 x 88 chip it is 64, the number starts at 12 +
    // 64 + 8 = 84 and is 300 - 84 - 14 = 202 wide, ending 14 before the right edge.
    const float icon_size = at.size.y - 24;
    chip.Kid(Picture("icon", {{0, 0.5f}, {0, 0.5f}, {12, 0}, {icon_size, icon_size}}, icon));
    const float left = 12 + icon_size + 8;
    chip.Kid(Field(fieldName, {{0, 0.5f}, {0, 0.5f}, {left, 0}, {at.size.x - left - 14, at.size.y}}, look::kBody,
                   look::kInk, 3));
    return chip;
}

Node Pieces::ListRow(std::string name, V2 size, int buttonTextId) {
    Node row = Picture(std::move(name), {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, size}, Frame::Row, true);
    const float thumb = size.y - 32;
    row.Kid(Picture("icon", {{0, 0.5f}, {0, 0.5f}, {16, 0}, {thumb, thumb}}, Frame::Neutral));
    const float left = 16 + thumb + 24, button = 240;
    // The texts get what the thumbnail and button leave; the 40 is the button's 16 margin plus a
    // 24 gap. A 900 x 160 row has a thumbnail of 128, texts from 168 that are 452 wide, and a
    // button from 644. A row of that height must be wider than 448, or the text width drops to
    // zero or below.
    const float middle = size.x - left - button - 40;
    // The name has its pivot at the bottom and the value at the top, both anchored at mid-height,
    // so they grow away from each other with 8 between them.
    row.Kid(Field("txtName", {{0, 0.5f}, {0, 0}, {left, 4}, {middle, 48}}, look::kBody, look::kInk, 3));
    row.Kid(Field("txtValue", {{0, 0.5f}, {0, 1}, {left, -4}, {middle, 40}}, look::kSmall, look::kInk, 3));
    // The button keeps 16 above and below until the row is 136 high, then stays at 104.
    row.Kid(PrimaryButton("btn", {{1, 0.5f}, {1, 0.5f}, {-16, 0}, {button, std::min(size.y - 32, 104.0f)}}, buttonTextId));
    return row;
}

Node Pieces::PopupFrame(const std::string& rootName, const std::string& viewClass, int titleTextId,
                        const std::string& closeName, V2 size) {
    Node root = Filling(rootName);
    // The dimmed mask takes the taps behind the pop-up.
    root.C("UI.Image").F("color", Colour(0x000000, 0.55f));
    root.C(viewClass);
    const float shadow = look::kPopupShadow, cap = look::kPopupCap;
    // The panel is larger than the asked size by the shadow on each side, so anything placed
    // against the visible edge has to step in by `shadow`, as the title bar does.
    const V2 outer{size.x + 2 * shadow, size.y + 2 * shadow};
    Node panel = Group("Panel", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, outer});
    // The body in three pictures, so that one set serves every height.
    panel.Kid(Picture("FrameTop", {{0.5f, 1}, {0.5f, 1}, {0, 0}, {outer.x, cap}}, Frame::PopupTop, true));
    Node middle = Picture("FrameMiddle", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {outer.x, static_cast<float>(look::kPopupMiddle)}},
                          Frame::PopupMiddle, true);
    // The size passed above serves to choose the picture. The rectangle is then stretched with the
    // panel, less one cap at the top and one at the bottom, so it fills the gap between them at
    // any height that exceeds both caps.
    middle.amin = {0, 0};
    middle.amax = {1, 1};
    middle.size = {0, -2 * cap};
    panel.Kid(std::move(middle));
    panel.Kid(Picture("FrameBottom", {{0.5f, 0}, {0.5f, 0}, {0, 0}, {outer.x, cap}}, Frame::PopupBottom, true));
    const float barHeight = 112;
    Node bar = Picture("TitleBar", {{0.5f, 1}, {0.5f, 1}, {0, -shadow}, {size.x, barHeight}}, Frame::TitleBar);
    // Leaves 120 free at each end; the close button takes up 12 to 100 from the right edge, so a
    // title within its rectangle stays clear of it.
    const At titleAt{{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {size.x - 2 * 120, barHeight}};
    bar.Kid(titleTextId ? Label("Title", titleAt, titleTextId, look::kTitle, look::kWhite)
                        : Field("Title", titleAt, look::kTitle, look::kWhite));
    panel.Kid(std::move(bar));
    Node body = Filling("Body");
    // Leaves 24 inside the visible edge and 24 under the bar. A 1000 x 900 pop-up gets a body of
    // 952 x 740; moving it down by half the bar puts its top 136 below the upper edge and its
    // bottom 24 above the lower one.
    body.size = {-(2 * shadow + 48), -(2 * shadow + barHeight + 48)};
    body.pos = {0, -barHeight / 2};
    // Keep the body as the panel's last child and the panel as the root's first: the pop-up
    // builders fetch them by position.
    panel.Kid(std::move(body));
    root.Kid(std::move(panel));
    // The close button is the view's own child (the guide points at it by "View(Clone)/name"),
    // over the title bar's right end.
    // It carries the frame's mark, so that it closes its view until the view binds it.
    if (!closeName.empty()) {
        // Measured from the root's centre, which is also the panel's. For 1000 x 900 the button's
        // centre is at (444, 394), level with the middle of the bar.
        root.Kid(CloseButton(closeName, {{0.5f, 0.5f}, {0.5f, 0.5f}, {size.x / 2 - 12 - 44, size.y / 2 - barHeight / 2}, {88, 88}}));
        root.kids.back().C("Veltrix.UI.FrameCloseButton");
    }
    return root;
}

}  // namespace uigen
