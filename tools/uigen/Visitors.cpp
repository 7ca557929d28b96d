/*
 * Builds the node trees for three visitor pop-ups in plain code, and wires two buttons of an
 * existing strip to their components. A pop-up starts from a shared frame, fills the frame's body
 * from the top down, adds its layers beside the panel on the root, and hands the finished tree to
 * Need with the names asked for. Components point at nodes through fields written as "&" plus an
 * id, so an id and the fields that quote it must change together. References into the tree are
 * held while it grows, so the order of additions matters.
 */
#include "tools/uigen/Visitors.h"

#include <stdexcept>

#include "tools/uigen/Builders.h"

namespace uigen {

using look::Colour;
using look::Frame;
using look::Icon;

namespace {

// 1000 - 48 = 952, the width that the rows, columns and bubbles below are worked out from.
constexpr float kWidth = 1000, kBodyWidth = kWidth - 48;

// Depth first, a node before its kids, so the first match in tree order wins when a name repeats.
// The pointer leads into the tree itself: use it before changing any list of kids on the way to
// it.
Node* FindNode(Node& n, const std::string& name) {
    if (n.name == name) return &n;
    for (Node& k : n.kids)
        if (Node* f = FindNode(k, name)) return f;
    return nullptr;
}

// The panel is expected to be the root's first kid, and it alone gets the animation, not the root
// around it.
Node Frame_(Pieces& p, const std::string& rootName, const std::string& viewClass, int titleTextId,
            const std::string& close, float height) {
    Node root = p.PopupFrame(rootName, viewClass, titleTextId, close, {kWidth, height});
    root.kids.front().C("UI.UiAnimation").F("kind", "1").F("duration", "0.25");
    return root;
}
// Finds the body by position: last kid of the root's first kid. Call it before putting anything in
// front of the panel, and finish with the reference before adding to or inserting into the root's
// kids.
Node& Body(Node& root) { return root.kids.front().kids.back(); }

// At `y` px under the parent's top: centred, or at the left or right edge.
At Top(float y, V2 size, float x = 0) { return {{0.5f, 1}, {0.5f, 1}, {x, -y}, size}; }
At TopLeft(float x, float y, V2 size) { return {{0, 1}, {0, 1}, {x, -y}, size}; }
// x is negated so that a positive x means inwards from the right edge, mirroring TopLeft; the same
// 16 gives equal margins on both sides.
At TopRight(float x, float y, V2 size) { return {{1, 1}, {1, 1}, {-x, -y}, size}; }

// A caption of the text table over the figure the panel fills in.
Node Figure(Pieces& p, const std::string& field, const At& at, int captionId) {
    Node box = p.Picture(field + "Box", at, Frame::Chip);
    // The caption covers 8 to 48 px and the figure 52 to 108, which leaves 12 px at the bottom of
    // the 120 px boxes used here.
    box.Kid(p.Label("caption", Top(8, {at.size.x - 16, 40}), captionId, look::kSmall, look::kInk));
    box.Kid(p.Field(field, Top(52, {at.size.x - 16, 56}), look::kBody, look::kInk));
    return box;
}

// A face with its mouth, which moves while its line is typed.
Node Face(Pieces& p, const std::string& name, const std::string& mouth, const At& at) {
    Node face = p.Picture(name, at, Icon::Portrait);
    Node m = p.Picture(mouth, {{0.5f, 0}, {0.5f, 0.5f}, {0, 44}, {64, 20}}, Frame::Badge);
    face.Kid(std::move(m));
    return face;
}

// A heart: full and empty, the panel's hearts count decides.
Node Heart(Pieces& p, int id, const At& at) {
    // The id goes into the node ids because every heart has kids named "full" and "empty". Heart 3
    // gives heart3_full and heart3_empty, which its own switch refers to.
    const std::string key = "heart" + std::to_string(id);
    Node heart = p.Group(key, at);
    Node full = p.Picture("full", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, at.size}, Frame::RedDot);
    full.id = key + "_full";
    Node empty = p.Picture("empty", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, at.size}, Frame::Disabled);
    empty.id = key + "_empty";
    empty.active = false;
    heart.Kid(std::move(full));
    heart.Kid(std::move(empty));
    heart.C("BargainHeartSwitch")
        .F("heartID", std::to_string(id))
        .F("rObj", "&" + key + "_full")
        .F("wObj", "&" + key + "_empty");
    return heart;
}

// A line of the dialogue: a bubble at the buyer's side (left) or the player's (right).
Node Line(Pieces& p, const std::string& name, bool left) {
    // 952 - 48 gives a row of 904 px; less 180 the bubble is 724 wide, so the free strip at the
    // other side shows who speaks. The text inside is 692 x 104.
    const V2 size{kBodyWidth - 48, 132};
    Node row = p.Group(name, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, size});
    const V2 bubble{size.x - 180, 120};
    const At at = left ? At{{0, 0.5f}, {0, 0.5f}, {0, 0}, bubble} : At{{1, 0.5f}, {1, 0.5f}, {0, 0}, bubble};
    Node b = p.Picture("bubble", at, left ? Frame::Row : Frame::Chip);
    Node t = p.Field("txt", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {bubble.x - 32, bubble.y - 16}}, look::kSmall, look::kInk,
                     left ? 3 : 5);
    // Both rows call their text "txt", so the id takes the row's name: diaL_txt and diaR_txt.
    t.id = name + "_txt";
    b.Kid(std::move(t));
    row.Kid(std::move(b));
    row.C("BargainDiaItem").F("txt", "&" + name + "_txt");
    return row;
}

// The dialogue: a scroll view whose content grows with its lines.
Node Dialogue(Pieces& p, const At& at) {
    // The ids in here are fixed words, so a second dialogue in the same tree would repeat them.
    Node scroll = p.Group("rect", at);
    // Clear: the rounded background shows through; the image only takes the drags.
    scroll.C("UI.Image").F("color", Colour(0xE9E4D8, 0));
    Node view = Stretched("Viewport");
    view.id = "bargain_viewport";
    view.size = {-16, -16};
    view.C("UI.RectMask2D");
    Node content;
    content.name = "Content";
    content.id = "bargain_content";
    // Spans the viewport's width and hangs from its top edge, so added height extends downwards.
    // The zero width is an offset from that span, not a width.
    content.amin = {0, 1};
    content.amax = {1, 1};
    content.pivot = {0.5f, 1};
    content.size = {0, 0};
    content.C("UI.VerticalLayoutGroup").F("spacing", "12").F("childControlWidth", "true").F("childForceExpandWidth", "true");
    // Takes the height from the layout group above; without it the content would keep its height
    // of zero and there would be nothing to scroll.
    content.C("UI.ContentSizeFitter").F("verticalFit", "2");
    view.Kid(std::move(content));
    scroll.Kid(std::move(view));
    scroll.C("UI.ScrollRect")
        .F("content", "&bargain_content")
        .F("viewport", "&bargain_viewport")
        .F("horizontal", "false")
        .F("vertical", "true");
    return scroll;
}

Node PriceSlider(Pieces& p, const At& at) {
    Node bar = p.Picture("slider", at, Frame::Track, true);
    Node area = Stretched("Fill Area");
    area.size = {-8, -8};
    Node f = Stretched("Fill");
    f.id = "bargain_slider_fill";
    f.C("UI.Image").F("color", Colour(look::kCoin)).F("raycastTarget", "false");
    area.Kid(std::move(f));
    bar.Kid(std::move(area));
    // The slider sizes the fill from its value, so at 0.5 half of the inset area is coloured.
    bar.C("UI.Slider").F("fillRect", "&bargain_slider_fill").F("value", "0.5");
    return bar;
}

}  // namespace

// Starts in the offer state: both outcomes, their buttons and the tap mask are built inactive, to
// be switched on later. Need comes last because a node added after it would not be seen by it.
Node BargainPopup(Pieces& p, const std::string& viewClass, const std::string& rootName, int titleTextId,
                  const std::vector<std::string>& names) {
    // Under the coin bar, which stays over the pop-up to credit the sale.
    const float height = 1500, shift = -40;
    Node root = Frame_(p, rootName, viewClass, titleTextId, "btnBack", height);
    root.kids.front().pos = {0, shift};
    // The close button sits on the root, not in the panel, so it doesn't follow the panel's move
    // and needs the same 40 px down.
    for (Node& k : root.kids)
        if (k.name == "btnBack") k.pos.y += shift;
    Node& body = Body(root);
    // The buyer at the left, the player at the right, the buyer's patience between them.
    body.Kid(Face(p, "customer", "customerMouthTrans", TopLeft(16, 8, {200, 200})));
    body.Kid(Face(p, "boss", "bossMouthTrans", TopRight(16, 8, {200, 200})));
    {
        Node hearts = p.Group("hearts", Top(84, {420, 72}));
        // Five hearts of 72 px with four gaps of 12 take 408 of the 420 px. The group places them,
        // so the position given to each heart doesn't matter.
        hearts.C("UI.HorizontalLayoutGroup").F("spacing", "12").F("childAlignment", "4");
        for (int id = 1; id <= 5; ++id) hearts.Kid(Heart(p, id, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {72, 72}}));
        body.Kid(std::move(hearts));
    }
    {
        Node prices = p.Group("prices", Top(224, {kBodyWidth, 120}));
        // Three boxes and two gaps of 16 px: (952 - 32) / 3 is about 306.7 each. Aligning them
        // left, centre and right then makes the gaps come out equal.
        const float w = (kBodyWidth - 2 * 16) / 3;
        prices.Kid(Figure(p, "txtCarNum", TopLeft(0, 0, {w, 120}), text::kCars));
        prices.Kid(Figure(p, "txtMarketPrice", Top(0, {w, 120}), text::kMarketPrice));
        prices.Kid(Figure(p, "txtGukePrice", TopRight(0, 0, {w, 120}), text::kBuyerPrice));
        body.Kid(std::move(prices));
    }
    {
        // Its height follows the mode: the dialogue's, or the outcome's.
        Node bg = p.Picture("bgSet", Top(360, {kBodyWidth, 800}), Frame::Neutral);
        // The dialogue ends at 16 + 480 = 496, and the price block starts 16 px below it at 512.
        bg.Kid(Dialogue(p, Top(16, {kBodyWidth - 32, 480})));
        Node dialog = p.Group("dialogObj", Top(512, {kBodyWidth - 32, 270}));
        dialog.Kid(p.Label("yourPrice", Top(0, {kBodyWidth - 32, 48}), text::kYourPrice, look::kSmall, look::kInk));
        dialog.Kid(p.Field("txtBossPrice", Top(52, {kBodyWidth - 32, 72}), look::kHeadline, look::kInk));
        dialog.Kid(PriceSlider(p, Top(150, {kBodyWidth - 96, 56})));
        bg.Kid(std::move(dialog));
        // The outcome under the little background, so that the lines stay in view.
        const At outcomeAt = Top(568, {kBodyWidth - 32, 270});
        Node success = p.Group("successObj", outcomeAt);
        success.active = false;
        {
            Node flash = p.Group("guangFlash", Top(0, {170, 170}));
            Node a = p.Picture("img1", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {170, 170}}, Icon::Star);
            a.id = "bargain_flash1";
            Node b = p.Picture("img2", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {140, 140}}, Icon::Star);
            b.id = "bargain_flash2";
            b.active = false;
            flash.Kid(std::move(a));
            flash.Kid(std::move(b));
            flash.C("BargainGuangFlash").F("img1", "&bargain_flash1").F("img2", "&bargain_flash2");
            success.Kid(std::move(flash));
        }
        success.Kid(p.Label("dealText", Top(176, {kBodyWidth - 64, 88}), text::kDeal, look::kHeadline, look::kPrimary));
        bg.Kid(std::move(success));
        Node fail = p.Group("failObj", outcomeAt);
        fail.active = false;
        fail.Kid(p.Picture("sad", Top(0, {170, 170}), Icon::GroupBuy));
        fail.Kid(p.Label("noDealText", Top(176, {kBodyWidth - 64, 88}), text::kNoDeal, look::kHeadline, look::kWarning));
        bg.Kid(std::move(fail));
        body.Kid(std::move(bg));
    }
    // The three buttons share this spot at the body's foot, so whatever shows one must hide the
    // others or they overlap.
    const At buttonAt{{0.5f, 0}, {0.5f, 0}, {0, 16}, {480, 120}};
    body.Kid(p.PrimaryButton("btnDialog", buttonAt, text::kOffer));
    Node ok = p.PrimaryButton("btnSuccess", buttonAt, text::kCollect);
    ok.active = false;
    body.Kid(std::move(ok));
    Node no = p.PrimaryButton("btnFail", buttonAt, text::kLeave);
    no.active = false;
    body.Kid(std::move(no));
    {
        // Over the whole body while a line plays: no offer, no slider.
        Node mask = Stretched("maskForClickObj");
        mask.active = false;
        // Fully transparent, yet the image still catches taps. It must stay the body's last kid to
        // lie over the rest of the body.
        mask.C("UI.Image").F("color", Colour(0x000000, 0));
        body.Kid(std::move(mask));
    }
    // The sample lines sit under an inactive holder outside the scroll content, so they neither
    // show nor take room there. The rows themselves stay active, so a copy placed elsewhere shows
    // without being switched on.
    Node tpl = Stretched("Templates");
    tpl.active = false;
    tpl.Kid(Line(p, "diaL", true));
    tpl.Kid(Line(p, "diaR", false));
    root.Kid(std::move(tpl));
    Need(root, names);
    return root;
}

Node RichVisitorPopup(Pieces& p, const std::string& viewClass, const std::string& rootName, int titleTextId,
                      const std::vector<std::string>& names) {
    // No close button: a tap beside the pop-up closes it, the button takes the gift.
    Node root = Frame_(p, rootName, viewClass, titleTextId, "", 760);
    Node& body = Body(root);
    body.Kid(p.Picture("visitor", Top(8, {200, 200}), Icon::RichVisitor));
    body.Kid(p.Label("giftText", Top(224, {kBodyWidth - 48, 56}), text::kRichGift, look::kBody, look::kInk));
    {
        Node coin = p.Group("coin", Top(300, {560, 104}));
        coin.Kid(p.Picture("coinIcon", {{0, 0.5f}, {0, 0.5f}, {24, 0}, {80, 80}}, Icon::Coin));
        coin.Kid(p.Field("txtCoin", {{0, 0.5f}, {0, 0.5f}, {128, 0}, {408, 96}}, look::kHeadline, look::kInk, 3));
        body.Kid(std::move(coin));
    }
    body.Kid(p.PrimaryButton("btnBack", {{0.5f, 0}, {0.5f, 0}, {0, 16}, {480, 120}}, text::kTake));
    Node mask = Stretched("btnBackMask");
    // The button needs a graphic to receive taps, and an image with zero alpha serves without
    // being seen.
    mask.C("UI.Image").F("color", Colour(0x000000, 0));
    mask.C("UI.Button");
    // First among the root's kids means behind the panel, which keeps the mask from covering the
    // gift button. The insert shifts the panel, so "body" must not be used after it.
    root.kids.insert(root.kids.begin(), std::move(mask));
    Need(root, names);
    return root;
}

Node NpcOfferPopup(Pieces& p, const std::string& viewClass, const std::string& rootName, int titleTextId,
                   const std::vector<std::string>& names) {
    Node root = Frame_(p, rootName, viewClass, titleTextId, "closeBtn", 820);
    // The frame's mask only takes the taps; "bg" is the faded background the panel sets.
    for (Comp& c : root.comps)
        if (c.type == "UI.Image")
            for (auto& [k, v] : c.fields)
                if (k == "color") v = Colour(0x000000, 0);
    Node& body = Body(root);
    body.Kid(p.Picture("npc", Top(8, {180, 180}), Icon::Portrait));
    body.Kid(p.Label("offerText", Top(200, {kBodyWidth - 48, 56}), text::kNpcOffer, look::kBody, look::kInk));
    // The diamonds above the plain button, the coins above the reward's.
    const float column = 240;
    // 240 px off the centre puts each column over its button: in a 952 px body the left button
    // spans 16 to 456, with its middle at 236, and 476 - 240 = 236. The right one mirrors it.
    body.Kid(p.Picture("diamondIcon", Top(276, {80, 80}, -column), Icon::Diamond));
    body.Kid(p.Field("diaText", Top(368, {440, 64}, -column), look::kBody, look::kInk));
    {
        Node coin = p.Group("coin", Top(276, {440, 156}, column));
        coin.Kid(p.Picture("coinIcon", Top(0, {80, 80}), Icon::Coin));
        // 276 + 92 = 368, level with the diamond figure, though this one is placed within its
        // group.
        coin.Kid(p.Field("moneyText", Top(92, {440, 64}), look::kBody, look::kInk));
        body.Kid(std::move(coin));
    }
    body.Kid(p.PrimaryButton("normalBtn", {{0, 0}, {0, 0}, {16, 16}, {440, 120}}, text::kTake));
    body.Kid(p.RewardButton("adBtn", {{1, 0}, {1, 0}, {-16, 16}, {440, 120}}, uigen::text::kClaim));
    Node bg = Stretched("bg");
    // Takes no raycasts, so taps pass through the dark layer to the mask behind it.
    bg.C("UI.Image").F("color", Colour(0x000000, 0.7f)).F("raycastTarget", "false");
    // Goes in front of the list to be drawn behind the panel, and after the last use of "body",
    // which the insert would leave pointing at the wrong node.
    root.kids.insert(root.kids.begin(), std::move(bg));
    Need(root, names);
    return root;
}

// Changes the strip in place. Both nodes are looked up before anything is written, so a missing
// one throws and leaves the strip as it was.
void BindVisitorStrip(Node& strip) {
    Node* group = FindNode(strip, "tuangouObj");
    Node* rich = FindNode(strip, "btnTuHao");
    if (!group || !rich) throw std::logic_error("the visitor strip lacks its buttons");
    // Replaces any id the two nodes had, so a field elsewhere that quotes the former id would no
    // longer match.
    group->id = "visitor_tuangou";
    rich->id = "visitor_tuhao";
    group->C("BtnTuangouUIQ").F("btn", "&visitor_tuangou");
    strip.C("LeftPopParentCtrl").F("tuangouObj", "&visitor_tuangou").F("btnTuHao", "&visitor_tuhao");
}

}  // namespace uigen
