// The part market in the one look. The market stands below the coin bar's
// coins-only chip, as tall as the screen leaves; its entries are the view's own
// children (the guide names them "PartMarketPanel(Clone)/PartMarketItem(Clone)1"),
// so the templates stand where the first entry goes and the panel steps the
// others from there in two columns. The pop-up's buy and done buttons are its
// own children for the same reason.
#include "tools/uigen/Market.h"

#include "tools/uigen/Builders.h"

namespace uigen {

using look::Colour;
using look::Frame;
using look::Icon;

namespace {

namespace market_text {
inline constexpr int kBuy = 240031;
// The plus-one skill has two texts, kPlusOne on its switch and kPlusOneMark on a drawn card, while
// the golden finger uses one text for both.
inline constexpr int kRefreshNow = 271001, kRefreshIn = 271002, kCooling = 271003, kOpenFree = 271004,
                     kNoneLeft = 271005, kDone = 271006, kGoldenFinger = 271007, kPlusOne = 271008,
                     kGoldenEye = 271009, kOn = 271010, kOff = 271011, kPlusOneMark = 271012;
}  // namespace market_text

// The quality colours of the cards, quality 1 to 6.
constexpr uint32_t kQuality[6] = {0x9AA5B1, 0x3DAA62, 0x3C8CE7, 0x8A5CF5, 0xF2B705, 0xE0484D};

// The market's pop-up: 1000 x 1560, its top under the coins-only chip.
constexpr float kMarketWidth = 1000, kMarketHeight = 1560, kMarketShift = -40;
// GrowingPopup is not given these two. Entry subtracts them to find where the body begins, so they
// have to agree with the title bar and inset the pop-up really has.
constexpr float kBarHeight = 112, kBodyInset = 24;
// Two columns and their gap fill the body's inner width exactly: 2 * 464 + 24 = 952 = 1000 - 2 *
// 24. A change to one of these needs a change to the others.
constexpr float kEntryWidth = 464, kEntryHeight = 600, kEntryGap = 24, kRefreshBar = 140;

// A pill with a label of the text table (a look, not a button: the entry is the button).
Node Pill(Pieces& p, std::string name, V2 size, Frame frame, int textId) {
    Node pill = p.Picture(std::move(name), {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, size}, frame);
    pill.Kid(p.Label("Text", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {size.x - 24, size.y}}, textId, look::kTitle, look::kWhite));
    return pill;
}

// An entry: the closed box, and under it its looks (available, cooling down, over).
Node Entry(Pieces& p, const std::string& name, const std::string& key, bool free) {
    // The entry hangs on the view, not on the body, so its place is worked out from the screen's
    // centre. x = -(464 + 24) / 2 = -244 puts it in the left column; the right one mirrors it at
    // 244. top = -40 + 780 - 112 - 24 - 140 - 24 = 440, just under the refresh bar, and the
    // picture's centre lies half its height lower, at 140.
    const float x = -(kEntryWidth + kEntryGap) / 2;
    const float top = kMarketShift + kMarketHeight / 2 - kBarHeight - kBodyInset - kRefreshBar - kEntryGap;
    Node entry = p.Picture(name, {{0.5f, 0.5f}, {0.5f, 0.5f}, {x, top - kEntryHeight / 2}, {kEntryWidth, kEntryHeight}},
                           Frame::Row, true);
    // Both templates are saved in one file with the same child names, so every id that a field
    // points at starts with the key: "paidIcon" beside "freeIcon".
    entry.id = key;
    entry.C("UI.Button");
    Node icon = p.Picture("imgIcon", {{0.5f, 1}, {0.5f, 1}, {0, -40}, {320, 320}}, Frame::Neutral);
    icon.id = key + "Icon";
    entry.Kid(std::move(icon));
    // The looks share this one place at the entry's foot, so just one of them should be active at
    // a time. The template is saved with buyObj showing and the others hidden.
    const At lookAt{{0.5f, 0}, {0.5f, 0}, {0, 40}, {380, 112}};
    Node buy = p.Group("buyObj", lookAt);
    buy.id = key + "Buy";
    buy.Kid(Pill(p, "pill", lookAt.size, Frame::Primary, free ? market_text::kOpenFree : market_text::kBuy));
    entry.Kid(std::move(buy));
    Node cd = p.Group("cdObj", lookAt);
    cd.id = key + "Cd";
    cd.active = false;
    Node pill = p.Picture("pill", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, lookAt.size}, Frame::Disabled);
    Node timer = p.Field("txtTimer", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {lookAt.size.x - 24, lookAt.size.y}}, look::kTitle,
                         look::kWhite);
    timer.id = key + "Timer";
    pill.Kid(std::move(timer));
    cd.Kid(std::move(pill));
    // Measured from the middle of the pill: 112 / 2 + 32 = 88, so the 48 px high text starts 8 px
    // above the pill's upper edge.
    Node cooling = p.Label("txtCDing", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, lookAt.size.y / 2 + 32}, {kEntryWidth - 48, 48}},
                           market_text::kCooling, look::kBody, look::kInk);
    cooling.id = key + "CDing";
    cd.Kid(std::move(cooling));
    entry.Kid(std::move(cd));
    // The two kinds of entry share these five fields. The free one adds overObj for when none are
    // left; the paid one adds txtCDing. The cooling label itself is built for both, but the free
    // component gets no reference to it.
    auto& c = entry.C(free ? "PartMarketFreeitemUIQ" : "PartMarketitemUIQ")
                  .F("btn", "&" + key)
                  .F("imgIcon", "&" + key + "Icon")
                  .F("txtTimer", "&" + key + "Timer")
                  .F("cdObj", "&" + key + "Cd")
                  .F("buyObj", "&" + key + "Buy");
    if (free) {
        Node over = p.Group("overObj", lookAt);
        over.id = key + "Over";
        over.active = false;
        over.Kid(Pill(p, "pill", lookAt.size, Frame::Disabled, market_text::kNoneLeft));
        entry.Kid(std::move(over));
        c.F("overObj", "&" + key + "Over");
    } else {
        c.F("txtCDing", "&" + key + "CDing");
    }
    return entry;
}

// A skill switch of the purchase page: its name (or, cooling down, its
// countdown), on or off, and the cooldown's mask over it.
Node SkillSwitch(Pieces& p, const std::string& name, int skillId, int textId, float x) {
    const V2 size{400, 132};
    const std::string key = name;
    Node sw = p.Picture(name, {{0.5f, 0.5f}, {0.5f, 0.5f}, {x, 0}, size}, Frame::Row, true);
    sw.id = key;
    sw.C("UI.Button");
    // Name and countdown lie at the same place, and the countdown starts hidden. The box ends at
    // 24 + 220 = 244 px, 12 px short of the on/off pill, which starts at 400 - 16 - 128 = 256.
    const At labelAt{{0, 0.5f}, {0, 0.5f}, {24, 0}, {220, 96}};
    Node label = p.Label("txtName", labelAt, textId, look::kBody, look::kInk, 3);
    label.id = key + "Name";
    sw.Kid(std::move(label));
    Node timer = p.Field("txtTimer", labelAt, look::kBody, look::kInk, 3);
    timer.id = key + "Timer";
    timer.active = false;
    sw.Kid(std::move(timer));
    const At stateAt{{1, 0.5f}, {1, 0.5f}, {-16, 0}, {128, 80}};
    Node on = p.Picture("skillOn", stateAt, Frame::Primary);
    on.id = key + "On";
    on.Kid(p.Label("Text", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {112, 72}}, market_text::kOn, look::kBody, look::kWhite));
    sw.Kid(std::move(on));
    Node off = p.Picture("skillOff", stateAt, Frame::Disabled);
    off.id = key + "Off";
    off.active = false;
    off.Kid(p.Label("Text", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {112, 72}}, market_text::kOff, look::kBody, look::kWhite));
    sw.Kid(std::move(off));
    // Added last so that it is drawn over the rest of the switch. A fill amount of 0 covers
    // nothing until a cooldown sets it, and with raycastTarget off the press still reaches the
    // button beneath.
    Node mask = Stretched("imgMask");
    mask.id = key + "Mask";
    mask.C("UI.Image")
        .F("color", Colour(look::kShade, 0.45f))
        .F("type", "3")
        .F("fillMethod", "0")
        .F("fillAmount", "0")
        .F("raycastTarget", "false");
    sw.Kid(std::move(mask));
    sw.C("PartMarketSkillItem")
        .F("skillID", std::to_string(skillId))
        .F("skillOn", "&" + key + "On")
        .F("skillOff", "&" + key + "Off")
        .F("btn", "&" + key)
        .F("txtName", "&" + key + "Name")
        .F("txtTimer", "&" + key + "Timer")
        .F("imgMask", "&" + key + "Mask");
    return sw;
}

// A drawn card: its quality's background, the part's picture and name, and the
// mark of the skill that touched it.
Node Card(Pieces& p, V2 size) {
    Node card = p.Group("chouKaItem", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 260}, size});
    card.id = "card";
    // Saved hidden. The drawing component on page 2 holds this card through its obj field.
    card.active = false;
    std::string backgrounds = "[";
    for (int q = 1; q <= 6; ++q) {
        // Made at the card's size so the picture is drawn for it, then stretched to the card's
        // edges below so that it follows the card.
        Node bg = p.Picture("bg" + std::to_string(q), {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, size}, Frame::Row);
        bg.amin = {0, 0};
        bg.amax = {1, 1};
        bg.size = {0, 0};
        // Recolours the picture's own component, which has to be its first one. Quality 1 takes
        // kQuality[0], quality 6 takes kQuality[5].
        for (auto& [field, value] : bg.comps.front().fields)
            if (field == "color") value = Colour(kQuality[q - 1]);
        bg.id = "cardBg" + std::to_string(q);
        // Only the first background starts active. The list keeps the order of the qualities,
        // "[&cardBg1, &cardBg2, ...]", so its entry 0 is quality 1.
        bg.active = q == 1;
        backgrounds += (q > 1 ? ", &" : "&") + bg.id;
        card.Kid(std::move(bg));
    }
    backgrounds += "]";
    Node icon = p.Picture("imgIcon", {{0.5f, 1}, {0.5f, 1}, {0, -28}, {size.x - 40, size.x - 40}}, Frame::Neutral);
    icon.id = "cardIcon";
    card.Kid(std::move(icon));
    Node name = p.Field("txtDes", {{0.5f, 0}, {0.5f, 0}, {0, 12}, {size.x - 16, 44}}, look::kSmall, look::kWhite);
    name.id = "cardName";
    card.Kid(std::move(name));
    // The marks have their own numbering, which differs from the skill ids of the switches: the
    // golden finger is skill 1 but skillMark3. Reordering this array changes which text each
    // skillMark field shows.
    const int marks[3] = {market_text::kGoldenEye, market_text::kPlusOneMark, market_text::kGoldenFinger};
    for (int m = 0; m < 3; ++m) {
        const std::string markName = "skillMark" + std::to_string(m + 1);
        // Centred on the card's top edge, so half of its 48 px stands above the card. All three
        // marks share this spot and start hidden.
        Node mark = p.Picture(markName, {{0.5f, 1}, {0.5f, 0.5f}, {0, 0}, {size.x - 8, 48}}, Frame::Badge);
        mark.id = "cardMark" + std::to_string(m + 1);
        mark.active = false;
        mark.Kid(p.Label("Text", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {size.x - 24, 44}}, marks[m], look::kSmall, look::kWhite));
        card.Kid(std::move(mark));
    }
    card.C("PartMarketSkillChouKaItem")
        .F("skillMark1", "&cardMark1")
        .F("skillMark2", "&cardMark2")
        .F("skillMark3", "&cardMark3")
        .F("imgIcon", "&cardIcon")
        .F("txtDes", "&cardName")
        .F("bgsList", backgrounds);
    return card;
}

void Shift(Node& n, float dy) { n.pos.y += dy; }

}  // namespace

Node PartMarketPanel(Pieces& p, const std::string& viewClass, const std::string& rootName,
                     const std::vector<std::string>& names) {
    Node root = GrowingPopup(p, rootName, viewClass, 270113, "btnBack", {kMarketWidth, kMarketHeight});
    // Moves just the children present now. Whatever is added to the root later must carry the
    // shift in its own position, as Entry does; what goes into the body moves along with the
    // panel.
    for (Node& k : root.kids) Shift(k, kMarketShift);
    Node& panel = root.kids.front();
    // The body is taken to be the panel's last child. Both references point into root's children,
    // so the body is filled before root.Kid adds more, which could move them.
    Node& body = panel.kids.back();
    const float inner = kMarketWidth - 2 * kBodyInset;
    // The refresh bar along the body's top: when the boxes refresh, and the
    // reward that refreshes them now.
    body.Kid(p.Picture("refreshBar", {{0.5f, 1}, {0.5f, 1}, {0, 0}, {inner, kRefreshBar}}, Frame::Row));
    // The bar's pieces are centred on its middle line, 70 px below the body's top. Across the
    // inner 952 px the label takes 24 to 324, the countdown 336 to 576 and the button 592 to 932,
    // so a wider piece soon touches its neighbour.
    body.Kid(p.Label("refreshLabel", {{0, 1}, {0, 0.5f}, {24, -kRefreshBar / 2}, {300, 60}}, market_text::kRefreshIn, look::kBody,
                     look::kInk, 3));
    body.Kid(p.Field("txtTimer", {{0, 1}, {0, 0.5f}, {336, -kRefreshBar / 2}, {240, 72}}, look::kTitle, look::kInk, 3));
    body.Kid(p.RewardButton("btnTimer", {{1, 1}, {1, 0.5f}, {-20, -kRefreshBar / 2}, {340, 104}}, market_text::kRefreshNow));
    Node templates = Stretched("Templates");
    // An inactive holder keeps both templates out of sight while they are themselves saved active.
    templates.active = false;
    templates.Kid(Entry(p, "PartMarketItem", "paid", false));
    templates.Kid(Entry(p, "PartMarketFreeItem", "free", true));
    root.Kid(std::move(templates));
    Need(root, names);
    return root;
}

Node PartMarketBuyPanel(Pieces& p, const std::string& viewClass, const std::string& rootName,
                        const std::vector<std::string>& names) {
    const V2 size{900, 1240};
    Node root = GrowingPopup(p, rootName, viewClass, 270112, "btnBack", size);
    Node& panel = root.kids.front();
    // As in the market, the body is the panel's last child and has to be filled before the root
    // gets further children.
    Node& body = panel.kids.back();
    const float inner = size.x - 2 * kBodyInset;
    body.Kid(p.Field("txtName", {{0.5f, 1}, {0.5f, 1}, {0, -8}, {inner, 64}}, look::kTitle, look::kInk));

    // Page 1: the closed box, its price and the two skill switches.
    Node page1 = Stretched("panel1");
    page1.Kid(p.Picture("imgBoxClose", {{0.5f, 1}, {0.5f, 1}, {0, -96}, {380, 380}}, Frame::Neutral));
    Node price = p.Picture("priceChip", {{0.5f, 1}, {0.5f, 1}, {0, -500}, {420, 96}}, Frame::Chip);
    price.Kid(p.Picture("icon", {{0, 0.5f}, {0, 0.5f}, {16, 0}, {64, 64}}, Icon::Coin));
    price.Kid(p.Field("txtCost", {{0, 0.5f}, {0, 0.5f}, {96, 0}, {300, 88}}, look::kHeadline, look::kInk, 3));
    page1.Kid(std::move(price));
    Node skills = p.Group("skills", {{0.5f, 1}, {0.5f, 1}, {0, -700}, {inner, 132}});
    // Two switches of 400 px at -212 and 212 leave 24 px between them and span 824 of the inner
    // 852 px.
    skills.Kid(SkillSwitch(p, "skill1", 1, market_text::kGoldenFinger, -212));
    skills.Kid(SkillSwitch(p, "skill2", 2, market_text::kPlusOne, 212));
    page1.Kid(std::move(skills));
    body.Kid(std::move(page1));

    // Page 2: the box opening, then the cards at their places.
    Node page2 = Stretched("panel2");
    page2.id = "drawPage";
    page2.active = false;
    // The box, its effect and the card all start at the same point, 260 px above the page's
    // centre.
    page2.Kid(p.Picture("imgBoxOpen", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 260}, {300, 300}}, Frame::Neutral));
    Node effect = p.Group("effectObj", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 260}, {300, 300}});
    effect.id = "boxEffect";
    // The skeleton is a child of its own so that it can be hidden while the group that carries
    // ChestOpenEffect stays active.
    Node skeleton = Stretched("skeleton");
    skeleton.id = "boxSkeleton";
    skeleton.active = false;
    skeleton.C("UI.SkeletonGraphic").F("raycastTarget", "false");
    effect.Kid(std::move(skeleton));
    effect.C("ChestOpenEffect")
        .F("mSkeleton", "&boxSkeleton")
        .F("mSkeletonData", "[@\"Effects/宝箱/free/box\", @\"Effects/宝箱/junior/box\", @\"Effects/宝箱/middle/box\", "
                            "@\"Effects/宝箱/senior/box\"]");
    page2.Kid(std::move(effect));
    const V2 card{190, 270};
    std::string places = "[";
    for (int i = 0; i < 4; ++i) {
        // The factor runs -1.5, -0.5, 0.5, 1.5, so with a step of 190 + 18 = 208 the centres lie
        // at -312, -104, 104 and 312. The row is 814 px wide and fits the inner 852.
        Node place = p.Group("listDesPos" + std::to_string(i + 1),
                             {{0.5f, 0.5f}, {0.5f, 0.5f}, {(static_cast<float>(i) - 1.5f) * (card.x + 18), -140}, card});
        place.id = "place" + std::to_string(i + 1);
        places += (i ? ", &" : "&") + place.id;
        page2.Kid(std::move(place));
    }
    places += "]";
    page2.Kid(Card(p, card));
    // References are plain text at this point, so "&backMask" may be written before the node with
    // that id is built further down.
    page2.C("PartMarketSkillChouKaBox")
        .F("obj", "&card")
        .F("content", "&drawPage")
        .F("btnBackMaskObj", "&backMask")
        .F("listDesPos", places)
        .F("effectObj", "&boxEffect");
    body.Kid(std::move(page2));

    // The buttons at the pop-up's foot, its own children: buy on page 1, done on page 2.
    const At footAt{{0.5f, 0.5f}, {0.5f, 0}, {0, -size.y / 2 + 40}, {480, 120}};
    root.Kid(p.PrimaryButton("btnBuy", footAt, market_text::kBuy));
    Node done = p.PrimaryButton("btnEnter", footAt, market_text::kDone);
    done.active = false;
    root.Kid(std::move(done));
    // Over the close button while the box opens.
    Node mask = p.Group("btnBackMaskObj", {{0.5f, 0.5f}, {0.5f, 0.5f}, root.kids[1].pos, {96, 96}});
    mask.id = "backMask";
    mask.active = false;
    // Fully transparent, yet an image still takes the pointer, so while active it keeps presses
    // from the close button below. It is added last to lie on top.
    mask.C("UI.Image").F("color", Colour(0x000000, 0));
    root.Kid(std::move(mask));
    Need(root, names);
    return root;
}

}  // namespace uigen
