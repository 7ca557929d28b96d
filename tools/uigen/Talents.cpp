// The talent tree in the one look: three branches side by side, each its header
// over three tiers of two nodes and the branch's last node; under the tree the
// description of the selected node (680 wide, 870 high, 970 for a last node).
#include "tools/uigen/Talents.h"

#include "tools/uigen/Builders.h"

namespace uigen {

using look::Colour;
using look::Frame;
using look::Icon;

namespace {

namespace talent_text {
inline constexpr int kBuy = 240031;
inline constexpr int kReset = 271403, kExp = 271404, kBought = 271405, kAlternative = 271406, kNeedEarlier = 271407,
                     kPickOne = 271408;
}  // namespace talent_text

constexpr float kWidth = 1000, kHeight = 1856;
constexpr float kTop = kHeight / 2 - 128;  // under the title bar
constexpr float kColumn = 320, kPair = 80, kNode = 112, kRowPitch = 136;
constexpr float kDesWidth = 680, kDesLittle = 870, kDesBig = 970, kDesBottom = -kHeight / 2 + 24;

// A node: the selection ring behind its state's tile (bought, buyable, locked)
// and the node's picture over it.
Node NodeButton(Pieces& p, int id, V2 pos) {
    const std::string key = "tf" + std::to_string(id);
    Node b = p.Group("TianFuBtn_" + std::to_string(id), Centred(pos, {kNode, kNode}));
    b.id = key;
    b.C("UI.Image").F("color", Colour(0xFFFFFF, 0));
    b.C("UI.Button");
    Node ring = p.Picture("lvQuanObj", Centred({0, 0}, {kNode + 20, kNode + 20}), Frame::Row);
    Tint(ring, look::kTitleBar);
    ring.id = key + "Ring";
    ring.active = false;
    b.Kid(std::move(ring));
    struct LookSpec {
        const char* name;
        const char* suffix;
        uint32_t colour;
    };
    const LookSpec looks[] = {{"unlockObj", "Bought", look::kCoin},
                              {"canBuyObj", "CanBuy", look::kPrimary},
                              {"noCanBuyObj", "Locked", look::kDisabled}};
    for (const LookSpec& l : looks) {
        Node tile = p.Picture(l.name, Centred({0, 0}, {kNode, kNode}), Frame::Row);
        Tint(tile, l.colour);
        tile.id = key + l.suffix;
        tile.active = std::string(l.name) == "noCanBuyObj";
        b.Kid(std::move(tile));
    }
    Node icon = p.Picture("imgIcon", Centred({0, 0}, {80, 80}), Frame::Neutral);
    icon.id = key + "Icon";
    b.Kid(std::move(icon));
    // The lock sits over the picture's corner in the locked look.
    Node lock = p.Picture("lock", {{1, 0}, {0.5f, 0.5f}, {-14, 14}, {40, 40}}, Icon::Lock);
    b.kids[3].Kid(std::move(lock));
    b.C("TianFuBtnItem")
        .F("peizhiID", std::to_string(id))
        .F("unlockObj", "&" + key + "Bought")
        .F("canBuyObj", "&" + key + "CanBuy")
        .F("noCanBuyObj", "&" + key + "Locked")
        .F("lvQuanObj", "&" + key + "Ring")
        .F("btn", "&" + key)
        .F("iconList", "[&" + key + "Icon]");
    return b;
}

// A branch header: the branch's name on blue when open, on grey when locked.
Node Header(Pieces& p, int id, int nameText, V2 pos) {
    const std::string key = "tf" + std::to_string(id);
    const V2 size{300, 72};
    Node h = p.Group("TianFuFenLei_" + std::to_string(id), Centred(pos, size));
    h.id = key;
    h.C("UI.Image").F("color", Colour(0xFFFFFF, 0));
    h.C("UI.Button");
    Node open = p.Picture("unlockObj", Centred({0, 0}, size), Frame::Chip);
    Tint(open, look::kTitleBar);
    open.id = key + "Open";
    open.Kid(p.Label("txtName", Centred({0, 0}, {size.x - 16, size.y}), nameText, look::kBody, look::kWhite));
    h.Kid(std::move(open));
    Node locked = p.Picture("lockObj", Centred({0, 0}, size), Frame::Chip);
    Tint(locked, look::kDisabled);
    locked.id = key + "Shut";
    locked.active = false;
    locked.Kid(p.Label("txtName", Centred({0, 0}, {size.x - 16, size.y}), nameText, look::kBody, look::kWhite));
    h.Kid(std::move(locked));
    h.C("TianFuFenLeiItem")
        .F("peizhiID", std::to_string(id))
        .F("unlockObj", "&" + key + "Open")
        .F("lockObj", "&" + key + "Shut")
        .F("btn", "&" + key);
    return h;
}

// A mark of the description box in place of the buy button: a pill with its text.
Node Mark(Pieces& p, const std::string& name, const std::string& id, int textId, uint32_t colour) {
    const V2 size{560, 96};
    Node m = p.Picture(name, {{0.5f, 0}, {0.5f, 0}, {0, 48}, size}, Frame::Chip);
    Tint(m, colour);
    m.id = id;
    m.active = false;
    m.Kid(p.Label("Text", Centred({0, 0}, {size.x - 32, size.y}), textId, look::kBody, look::kWhite));
    return m;
}

// A description box: the name, the cost, up to three lines, the state marks and
// the buy button at its foot.
Node DescriptionBox(Pieces& p, const std::string& name, const std::string& key, bool big) {
    const float h = big ? kDesBig : kDesLittle;
    Node box = p.Picture(name, {{0.5f, 0.5f}, {0.5f, 0}, {0, kDesBottom}, {kDesWidth, h}}, Frame::Row, true);
    Node title = p.Field("txtName", {{0.5f, 1}, {0.5f, 1}, {0, -32}, {kDesWidth - 64, 80}}, look::kHeadline, look::kInk);
    title.id = key + "Name";
    box.Kid(std::move(title));
    Node cost = p.Picture("costChip", {{0.5f, 1}, {0.5f, 1}, {0, -136}, {220, 80}}, Frame::Chip);
    Node leaf = p.Picture("imgLeaf", {{0, 0.5f}, {0, 0.5f}, {12, 0}, {56, 56}}, Icon::Talents);
    leaf.id = key + "Leaf";
    cost.Kid(std::move(leaf));
    Node costText = p.Field("txtCostTF", {{0, 0.5f}, {0, 0.5f}, {80, 0}, {124, 80}}, look::kTitle, look::kInk, 3);
    costText.id = key + "Cost";
    cost.Kid(std::move(costText));
    box.Kid(std::move(cost));
    std::string lines = "[";
    for (int i = 0; i < 3; ++i) {
        Node line = p.Group("line" + std::to_string(i + 1),
                            {{0.5f, 1}, {0.5f, 1}, {0, -256 - static_cast<float>(i) * 150}, {kDesWidth - 80, 140}});
        line.active = false;
        Node t = p.Field("txtDes", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {kDesWidth - 80, 140}}, look::kBody, look::kInk, 1);
        t.id = key + "Line" + std::to_string(i + 1);
        lines += (i ? ", &" : "&") + t.id;
        line.Kid(std::move(t));
        box.Kid(std::move(line));
    }
    lines += "]";
    box.Kid(Mark(p, "imgDuigou", key + "Bought", talent_text::kBought, look::kPrimary));
    box.Kid(Mark(p, "img2Xuan1", key + "Alternative", talent_text::kAlternative, look::kDisabled));
    box.Kid(Mark(p, "imgNeedLast", key + "NeedEarlier", talent_text::kNeedEarlier, look::kDisabled));
    Node buy = p.PrimaryButton("btnBuy", {{0.5f, 0}, {0.5f, 0}, {0, 36}, {480, 120}}, talent_text::kBuy);
    buy.id = key + "Buy";
    buy.active = false;
    box.Kid(std::move(buy));
    box.C("TianFuDesBtnState")
        .F("isBigDes", big ? "true" : "false")
        .F("btnObj", "&" + key + "Buy")
        .F("imgDuigou", "&" + key + "Bought")
        .F("img2Xuan1", "&" + key + "Alternative")
        .F("imgNeedLast", "&" + key + "NeedEarlier")
        .F("btnBuy", "&" + key + "Buy")
        .F("txtCostTF", "&" + key + "Cost")
        .F("txtName", "&" + key + "Name")
        .F("txtDesList", lines)
        .F("btnImg", "&" + key + "Buy")
        .F("imgLeaf", "&" + key + "Leaf");
    return box;
}

}  // namespace

Node TalentPanel(Pieces& p, const std::string& viewClass, const std::string& rootName,
                 const std::vector<std::string>& names) {
    Node root = GrowingPopup(p, rootName, viewClass, 270117, "btnBack", {kWidth, kHeight});
    // The points held at the left, the reset at the right, under the title.
    const float barY = kTop - 44;
    root.Kid(p.CurrencyChip("pointsChip", Centred({-kWidth / 2 + 24 + 220, barY}, {440, 88}), Icon::Talents,
                            "txtTFHaveNum"));
    root.Kid(p.PrimaryButton("btnReset", Centred({kWidth / 2 - 24 - 160, barY}, {320, 96}), talent_text::kReset));
    // The branches: header, three tiers of alternatives, the last node.
    const float headerY = barY - 44 - 24 - 36;
    for (int branch = 1; branch <= 3; ++branch) {
        const int head = 100000 + branch * 100 + 1;
        const float x = static_cast<float>(branch - 2) * kColumn;
        root.Kid(Header(p, head, 53000000 + head % 10000, {x, headerY}));
        float y = headerY - 36 - 16 - kNode / 2;
        for (int tier = 0; tier < 3; ++tier, y -= kRowPitch) {
            root.Kid(NodeButton(p, head + 1 + 2 * tier, {x - kPair, y}));
            root.Kid(NodeButton(p, head + 2 + 2 * tier, {x + kPair, y}));
        }
        root.Kid(NodeButton(p, head + 7, {x, y}));
    }
    // Behind the boxes: what to do while no node is chosen; it takes the boxes' height.
    Node bg = p.Picture("desBg", {{0.5f, 0.5f}, {0.5f, 0}, {0, kDesBottom}, {kDesWidth, kDesLittle}}, Frame::Row);
    bg.id = "desBg";
    bg.Kid(p.Label("hint", Centred({0, 0}, {kDesWidth - 80, 200}), talent_text::kPickOne, look::kBody, look::kInk));
    bg.C("MyTestVerticalLayout").F("heightLittle", Num(kDesLittle)).F("heightBig", Num(kDesBig)).F("rect", "&desBg");
    root.Kid(std::move(bg));
    root.Kid(DescriptionBox(p, "buyDesObjLittle", "desLittle", false));
    root.Kid(DescriptionBox(p, "buyDesObjBig", "desBig", true));
    Need(root, names);
    return root;
}

Node TalentResetPanel(Pieces& p, const std::string& viewClass, const std::string& rootName,
                      const std::vector<std::string>& names) {
    const V2 size{900, 700};
    Node root = GrowingPopup(p, rootName, viewClass, 270118, "btnBack", size);
    Node& panel = root.kids.front();
    Node& body = panel.kids.back();
    body.Kid(p.Field("txtDes", {{0.5f, 1}, {0.5f, 1}, {0, -24}, {size.x - 96, 300}}, look::kBody, look::kInk));
    // The confirm at the pop-up's foot: its label, the exp mark and the price.
    const V2 button{560, 120};
    Node enter = p.PrimaryButton("btnEnter", Centred({0, -size.y / 2 + 40 + button.y / 2}, button), talent_text::kReset);
    Node& label = enter.kids.front();
    label.amin = {0, 0};
    label.amax = {0.5f, 1};
    label.size = {-16, -16};
    Node exp = p.Picture("imgExp", {{0.5f, 0.5f}, {0, 0.5f}, {8, 0}, {104, 60}}, Frame::Badge);
    exp.Kid(p.Label("Text", Centred({0, 0}, {96, 56}), talent_text::kExp, look::kSmall, look::kWhite));
    enter.Kid(std::move(exp));
    enter.Kid(p.Field("txtBtnCost", {{1, 0.5f}, {1, 0.5f}, {-20, 0}, {140, 100}}, look::kTitle, look::kWhite, 5));
    root.Kid(std::move(enter));
    Need(root, names);
    return root;
}

}  // namespace uigen
