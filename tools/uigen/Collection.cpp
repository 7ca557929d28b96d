/*
 * Builds the node trees of the collection's grid and of the pop-up for one model. Both start from
 * the frame that GrowingPopup makes and fill its body, the last child of the root's first child.
 * The grid is left empty, and one card goes under an inactive "Templates" node with its component
 * already wired to its parts by id. In the pop-up, parts that belong to one state of a model, such
 * as the frame of a met requirement or the mark of the last level, are built hidden beside the
 * rest. Order among siblings matters, as later ones are drawn over earlier ones and get taps
 * first.
 */
#include "tools/uigen/Collection.h"

#include <string>
#include <utility>

#include "tools/uigen/Builders.h"

namespace uigen {

using look::Colour;
using look::Frame;
using look::Icon;

namespace {

// Rows of the text table these views show (tools/content/texts.py, SCREEN).
constexpr int kPartMarket = 270113, kUpgrade = 240032, kUnlock = 271705, kMax = 270908;

// A picture the panel sets by code.
Node Slot(Pieces& p, std::string name, const At& at) {
    // White leaves a sprite's own colours as they are, and the kept aspect fits pictures of other
    // proportions into the box without stretching them. No raycasts, so the picture does not take
    // taps from a button beneath it.
    Node n = p.Group(std::move(name), at);
    n.C("UI.Image").F("color", Colour(look::kWhite)).F("raycastTarget", "false").F("preserveAspect", "true");
    return n;
}

// A tap area over its parent: an invisible button.
Node TapArea(Pieces& p, std::string name) {
    Node n = Stretched(std::move(name));
    // A button gets taps only through a graphic that can be hit, so the image has to be there even
    // at zero alpha.
    n.C("UI.Image").F("color", Colour(look::kWhite, 0));
    n.C("UI.Button");
    return n;
}

// The label of a button that the pop-up words itself ("解锁" or "升级"): a plain field.
void PlainLabel(Node& button) {
    // Looks only at direct children named "Text". The language component goes along with the
    // words, so the text id given to the button's builder does not decide what the label says.
    for (Node& k : button.kids) {
        if (k.name != "Text") continue;
        std::erase_if(k.comps, [](const Comp& c) { return c.type == "TextMulLanguage"; });
        for (Comp& c : k.comps)
            for (auto& [f, v] : c.fields)
                if (c.type == "UI.Text" && f == "text") v = Str("");
    }
}

// A short literal on a mark ("✓").
Node Glyph(Pieces& p, std::string name, const At& at, Frame frame, const std::string& glyph) {
    Node n = p.Picture(std::move(name), at, frame);
    Node t = p.Field("Text", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 2}, at.size}, look::kBody, look::kWhite);
    for (Comp& c : t.comps)
        for (auto& [f, v] : c.fields)
            if (c.type == "UI.Text" && f == "text") v = Str(glyph);
    n.Kid(std::move(t));
    return n;
}

// A card: the model's picture on its tier's backdrop, its badge, name, level
// and price; the looks of a locked model and of one ready to unlock over it,
// each with its own tap area; the mark of a model whose next level is ready.
constexpr float kCardW = 288, kCardH = 372;

// Its ids are fixed strings, so one tree can hold only one such card. An id is set through
// kids.back() straight after its child is added; a child slipped in between would get the id
// instead.
Node Card(Pieces& p) {
    Node card = p.Picture("TuJianCarditem", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {kCardW, kCardH}}, Frame::Row, true);
    card.id = "card";
    card.Kid(Slot(p, "carBg", TL(12, 12, kCardW - 24, 200)));
    card.kids.back().id = "card_carBg";
    // Lies 12 px inside the backdrop on each side: 240 by 176 within 264 by 200.
    card.Kid(Slot(p, "carIcon", TL(24, 24, kCardW - 48, 176)));
    card.kids.back().id = "card_carIcon";
    card.Kid(Slot(p, "rightIcon", {{1, 1}, {1, 1}, {-8, -8}, {64, 64}}));
    card.kids.back().id = "card_rightIcon";
    card.Kid(p.Field("carName", TL(8, 216, kCardW - 16, 48), look::kBody, look::kInk));
    card.kids.back().id = "card_carName";
    card.Kid(p.Badge("level", TL(16, 272, 112, 44), "carLevel"));
    // The level's text is a child of the badge, hence the second kids.back().
    card.kids.back().kids.back().id = "card_carLevel";
    card.Kid(p.Picture("coin", TL(144, 278, 32, 32), Icon::Coin));
    card.Kid(p.Field("carPrice", TL(180, 272, kCardW - 188, 44), look::kSmall, look::kInk, 3));
    card.kids.back().id = "card_carPrice";
    // An unlocked model's card answers a tap anywhere; the looks below cover it.
    card.Kid(TapArea(p, "unLockBtn"));
    card.kids.back().id = "card_unLockBtn";
    Node wait = p.Picture("waitForLevel", TL(8, 8, 136, 44), Frame::Badge);
    wait.id = "card_waitForLevel";
    wait.active = false;
    wait.Kid(p.Label("Text", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {128, 44}}, kUpgrade, look::kSmall, look::kWhite));
    card.Kid(std::move(wait));
    {
        Node lock = Stretched("lockPanel");
        lock.id = "card_lockPanel";
        lock.active = false;
        // The shade ignores taps, which leaves "lockBtn", stretched over the same area, to receive
        // them. The panel starts hidden, and its button with it.
        lock.C("UI.Image").F("color", Colour(look::kShade, 0.55f)).F("raycastTarget", "false");
        lock.Kid(p.Picture("lock", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 60}, {96, 96}}, Icon::Lock));
        lock.Kid(TapArea(p, "lockBtn"));
        lock.kids.back().id = "card_lockBtn";
        card.Kid(std::move(lock));
    }
    {
        Node product = Stretched("ProductPanel");
        product.id = "card_ProductPanel";
        product.active = false;
        product.C("UI.Image").F("color", Colour(look::kPrimary, 0.25f)).F("raycastTarget", "false");
        Node badge = p.Picture("ready", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 60}, {200, 64}}, Frame::Badge);
        badge.Kid(p.Label("Text", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {188, 60}}, kUnlock, look::kBody, look::kWhite));
        product.Kid(std::move(badge));
        product.Kid(TapArea(p, "productBtn"));
        product.kids.back().id = "card_productBtn";
        card.Kid(std::move(product));
    }
    // Component field on the left, node id on the right. Each id has to match one set above; a
    // part renamed there needs its entry changed here too.
    const std::pair<const char*, const char*> fields[] = {
        {"unLockBtn", "card_unLockBtn"},     {"lockBtn", "card_lockBtn"},       {"productBtn", "card_productBtn"},
        {"carIcon", "card_carIcon"},         {"carBg", "card_carBg"},           {"carLevel", "card_carLevel"},
        {"carPrice", "card_carPrice"},       {"carName", "card_carName"},       {"rightIcon", "card_rightIcon"},
        {"waitForLevel", "card_waitForLevel"}, {"lockPanel", "card_lockPanel"}, {"ProductPanel", "card_ProductPanel"},
    };
    Comp& c = card.C("TuJianCarditem");
    for (const auto& [field, id] : fields) c.F(field, "&" + std::string(id));
    return card;
}

}  // namespace

Node CollectionPanel(Pieces& p, const std::string& viewClass, const std::string& rootName, int titleTextId) {
    const V2 size{1000, 1640};
    Node root = GrowingPopup(p, rootName, viewClass, titleTextId, "btnBack", size);
    Node& panel = root.kids.front();
    Node& body = panel.kids.back();
    // The body's width: the pop-up's 1000 px less 48.
    const float W = 952;
    body.Kid(p.CurrencyChip("coins", TL(0, 0, 300, 80), Icon::Coin, "moenyText"));
    body.Kid(p.CurrencyChip("diamonds", TL(316, 0, 220, 80), Icon::Diamond, "carHouseText"));
    body.Kid(p.PrimaryButton("btnGoToPartMarket", TL(W - 380, 0, 380, 80), kPartMarket));
    // Gives the button's texts the body size, as this button is only 80 px high. It reaches the
    // button through body.kids.back(), so it has to stay directly after the line that adds it.
    for (Node& k : body.kids.back().kids)
        for (Comp& c : k.comps)
            for (auto& [f, v] : c.fields)
                if (f == "fontSize") v = Num(static_cast<float>(look::kBody));

    // The cards in three columns, scrolled.
    const float top = 96;
    // The list starts 16 px under the 80 px chips and takes what is left of the pop-up's height
    // after the frame's 112 + 48 px, the shadow on two sides and `top`.
    Node scroll = p.Group("mScrollView", TL(0, top, W, size.y - 112 - 48 - 2 * look::kPopupShadow - top));
    // Invisible, but it lets a drag that begins between the cards still scroll the list.
    scroll.C("UI.Image").F("color", Colour(look::kWhite, 0));
    Node view = Stretched("Viewport");
    view.id = "tujian_viewport";
    Node content = p.Group("Content", {});
    // Both ids have to be set before the call to Scrolling, which builds the scroll rect's
    // references from them.
    content.id = "tujian_content";
    // Pinned to the viewport's top edge over its full width, with the pivot at the top, so that
    // the content grows downwards as the size fitter raises its height.
    content.amin = {0, 1};
    content.amax = {1, 1};
    content.pivot = {0.5f, 1};
    content.size = {0, 0};
    content.C("UI.GridLayoutGroup")
        .F("cellSize", Tup({kCardW, kCardH}))
        .F("spacing", Tup({24, 24}))
        .F("constraint", "1")
        .F("constraintCount", "3")
        .F("childAlignment", "1");
    content.C("UI.ContentSizeFitter").F("verticalFit", "2");
    Scrolling(scroll, std::move(view), std::move(content), false);
    body.Kid(std::move(scroll));

    Node templates = Stretched("Templates");
    // The parent is inactive and the card itself is not, so the template stays out of sight while
    // a copy put under an active parent shows at once.
    templates.active = false;
    templates.Kid(Card(p));
    root.Kid(std::move(templates));
    return root;
}

Node CollectionPopup(Pieces& p, const std::string& viewClass, const std::string& rootName) {
    const V2 size{1000, 1160};
    // The title says whether the step unlocks or upgrades: the pop-up fills it in.
    Node root = GrowingPopup(p, rootName, viewClass, 0, "CloseBtn", size);
    Node& panel = root.kids.front();
    Node& body = panel.kids.back();
    const float W = 952;

    // The model turned by a drag over its picture.
    Node render = p.Picture("carRender", TL((W - 600) / 2, 0, 600, 400), Frame::Neutral);
    Node shot = Stretched("image");
    // Stretched less 16 px in each direction, which leaves 8 px of the frame showing round the
    // picture.
    shot.size = {-16, -16};
    // Shows the render camera's "tujian" texture, which the pop-up hands it.
    shot.C("UI.RawImage").F("raycastTarget", "false");
    render.Kid(std::move(shot));
    // Added after the picture so that it lies on top. Its clear image catches the drag, which the
    // picture below lets through.
    Node drag = Stretched("Dragrect");
    drag.C("UI.Image").F("color", Colour(look::kWhite, 0));
    render.Kid(std::move(drag));
    body.Kid(std::move(render));
    // Centred on the picture: 476 px across and 200 px down. It neither loops nor plays on waking,
    // so the view has to start each burst.
    Node burst = p.Group("CarLevelParticle", TL(W / 2 - 60, 140, 120, 120));
    burst.C("ParticleSystem").F("duration", "0.8").F("loop", "false").F("startLifetime", "0.8").F("playOnAwake", "false");
    body.Kid(std::move(burst));

    body.Kid(p.Field("carName", TL(0, 416, W, 64), look::kTitle, look::kInk));
    // The level ends 20 px left of the body's middle and the coin begins 20 px right of it.
    body.Kid(p.Field("carLevel", TL(W / 2 - 260, 488, 240, 52), look::kBody, look::kInk, 5));
    body.Kid(p.Picture("coin", TL(W / 2 + 20, 494, 40, 40), Icon::Coin));
    body.Kid(p.Field("carPrice", TL(W / 2 + 68, 488, 240, 52), look::kBody, look::kInk, 3));

    // The requirement: its text, the tick once met and the frame of a met level
    // step; the go button while it is not met.
    {
        Node need = p.Picture("toggleBg", TL(0, 564, W, 176), Frame::Row);
        // First among the row's children, so its tint lies under the tick, the text and the
        // button.
        Node frame = Stretched("kuang");
        frame.active = false;
        frame.C("UI.Image").F("color", Colour(look::kPrimary, 0.3f)).F("raycastTarget", "false");
        need.Kid(std::move(frame));
        need.Kid(Glyph(p, "gouObj", {{0, 0.5f}, {0, 0.5f}, {24, 0}, {64, 64}}, Frame::Badge, "✓"));
        // The text gets 952 - 104 - 260 = 588 px and ends at 692; the go button begins at 716, so
        // a long requirement does not run under it.
        need.Kid(p.Field("unLockConditions", {{0, 0.5f}, {0, 0.5f}, {104, 0}, {W - 104 - 260, 160}}, look::kBody,
                         look::kInk, 3));
        // The group holds the place and the button fills it, so hiding the group removes the
        // button as well.
        Node go = p.Group("upgradeBtnObj", {{1, 0.5f}, {1, 0.5f}, {-16, 0}, {220, 112}});
        go.Kid(p.PrimaryButton("upgradeBtn", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {220, 112}}, text::kGo));
        need.Kid(std::move(go));
        body.Kid(std::move(need));
    }

    // The pay button with the step's price, and the reward button.
    const float bw = 440, bh = 150, by = 780;
    {
        Node pay = p.Group("unlockBtnObj", TL(0, by, bw, bh));
        Node button = p.PrimaryButton("unlockBtn", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {bw, bh}}, kUnlock);
        PlainLabel(button);
        // The label moves to the upper half to make room for the price. This is done before the
        // coin and the price are added, and `label` is not used after them, since it refers into
        // the button's children.
        Node& label = button.kids.front();
        label.amin = {0, 0.5f};
        label.amax = {1, 1};
        label.size = {-16, -8};
        label.pos = {0, -4};
        button.Kid(p.Picture("coin", {{0.5f, 0}, {0.5f, 0}, {-110, 14}, {44, 44}}, Icon::Coin));
        // Starts at its left edge, 8 px after the coin, so the price grows to the right and the
        // coin stays put whatever its length.
        button.Kid(p.Field("unlockPrice", {{0.5f, 0}, {0, 0}, {-80, 8}, {300, 56}}, look::kBody, look::kWhite, 3));
        pay.Kid(std::move(button));
        body.Kid(std::move(pay));
    }
    {
        // Takes the right-hand 440 px, from 512 to 952, which leaves 72 px between the two
        // buttons.
        Node ad = p.Group("adBtnObj", TL(W - bw, by, bw, bh));
        Node button = p.RewardButton("adBtn", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {bw, bh}}, kUnlock);
        PlainLabel(button);
        ad.Kid(std::move(button));
        body.Kid(std::move(ad));
    }
    // Lies across the middle of the button row, over the inner ends of both buttons, and starts
    // hidden.
    Node max = p.Badge("maxObj", TL((W - 240) / 2, by + 40, 240, 72), "Text");
    max.active = false;
    for (Node& k : max.kids) {
        if (k.name != "Text") continue;
        // Badge makes a field without a wording of its own, so the node is replaced by a label
        // from the text table. It keeps the name "Text" and its place among the children.
        k = p.Label("Text", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {228, 72}}, kMax, look::kBody, look::kWhite);
    }
    body.Kid(std::move(max));
    return root;
}

}  // namespace uigen
