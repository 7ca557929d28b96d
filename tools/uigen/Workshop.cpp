// The car workshop in the one look. The workshop stands below the coin bar's
// coins-only chip like the market. Its Develop tab ("DevPanel") and Level-up tab
// ("panelLvUp") are the view's own children, and the grid tabs, the merge button
// and the grid's cards are the Develop tab's own (the guide names them
// "CarMergePanel(Clone)/DevPanel/MergeCarditem(Clone)1"): the cards stand in a
// row over the grid's strip, stepped from where the card template stands.
#include "tools/uigen/Workshop.h"

#include "tools/uigen/Builders.h"
#include "tools/uigen/LevelUp.h"

namespace uigen {

using look::Colour;
using look::Frame;
using look::Icon;

namespace {

namespace workshop_text {
// Text ids for the captions that are fixed when the templates are written. Texts that vary, such
// as a part's quality, count or description, are made with p.Field and take no id here.
inline constexpr int kDevelop = 271301, kLevelUp = 271302, kMerge = 271303, kPlaceFour = 271304,
                     kAllDeveloped = 271305, kConfirm = 271306, kFailNote = 271307, kSaved = 271308,
                     kBroken = 271309;
// The grid's kinds: tyres, interior, chassis, engine, special (the statistics' names).
inline constexpr int kKinds[5] = {270711, 270712, 270714, 270713, 270715};
}  // namespace workshop_text

// The quality colours of the cards, quality 1 to 6 (as the market's cards).
constexpr uint32_t kQuality[6] = {0x9AA5B1, 0x3DAA62, 0x3C8CE7, 0x8A5CF5, 0xF2B705, 0xE0484D};

// The pop-up's size, and the y offset that CarMergePanel adds to the children GrowingPopup made.
// Nodes added to the root later don't get kShift; they carry their own offset.
constexpr float kWidth = 1000, kHeight = 1560, kShift = -40;
// The box shared by the Develop and Level-up tabs, so switching between them doesn't move the
// content. kTabY is measured from the root's centre.
constexpr float kTabWidth = 952, kTabHeight = 1260, kTabY = -130;
// kGridFromBottom runs from the tab's lower edge up to the centre of the card row. Both the strip
// in DevTab and the card template in CarMergePanel use it, which keeps them on one line: -630 +
// 200 = -430.
constexpr float kCardW = 168, kCardH = 340, kGridFromBottom = 200;

// Writes kQuality as one bracketed list for the card components' colour fields. The order is the
// quality order, so quality 1 is the first entry, and the separator is skipped before that entry.
std::string Colours() {
    std::string list = "[";
    for (int q = 0; q < 6; ++q) list += (q ? ", " : "") + Colour(kQuality[q]);
    return list + "]";
}

// A radio tab: its selected look over its plain one, each with the label.
Node Tab(Pieces& p, const std::string& name, const std::string& key, const At& at, int textId,
         const std::string& component, int id, bool selected) {
    // The ids are built from `key` and the component's fields refer back to them with "&", so a
    // key must be unique within its view. Each child is finished before std::move hands it to the
    // tab; a change made to the local node after that would not reach the tree.
    Node tab = p.Picture(name, at, Frame::Row, true);
    tab.id = key;
    tab.C("UI.Button");
    // One label box serves both looks, so the caption doesn't shift when they swap. It leaves 8
    // units free at each side: a 180 wide tab gets a 164 wide label.
    const At labelAt{{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {at.size.x - 16, at.size.y}};
    Node on = p.Picture("on", at, Frame::Primary);
    Stretch(on);
    on.id = key + "On";
    // `on` takes `selected` and `off` takes its opposite, so exactly one look shows at the start.
    // The component's "sel" field is written from the same flag and must agree with them.
    on.active = selected;
    on.Kid(p.Label("Text", labelAt, textId, look::kBody, look::kWhite));
    tab.Kid(std::move(on));
    Node off = p.Group("off", at);
    Stretch(off);
    off.id = key + "Off";
    off.active = !selected;
    off.Kid(p.Label("Text", labelAt, textId, look::kBody, look::kInk));
    tab.Kid(std::move(off));
    // The component's name is passed in because the view's tabs use "TabBtn" and the grid's tabs
    // "TabBtnMerge". Both are given the same field names, so one builder serves both.
    tab.C(component)
        .F("btnID", std::to_string(id))
        .F("btn", "&" + key)
        .F("on", "&" + key + "On")
        .F("off", "&" + key + "Off")
        .F("sel", selected ? "true" : "false");
    return tab;
}

// A merge slot: its frame, the shadow of a placed part, the part's icon, and the
// kind it takes written under it.
Node Slot(Pieces& p, const std::string& name, int partType, V2 pos, int kindText) {
    // The slot is a square of 190. DevTab steps the row by 230, which leaves 40 between frames and
    // 10 between the 220 wide kind labels; a larger slot needs a larger step there.
    const float s = 190;
    const std::string key = "slot" + std::to_string(partType);
    Node slot = p.Picture(name, {{0.5f, 0.5f}, {0.5f, 0.5f}, pos, {s, s}}, Frame::Neutral, true);
    slot.id = key;
    slot.C("UI.Button");
    Node shadow = p.Picture("imgShadow", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {s - 24, s - 24}}, Frame::Chip);
    shadow.id = key + "Shadow";
    shadow.active = false;
    slot.Kid(std::move(shadow));
    Node icon = p.Group("imgIcon", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {s - 40, s - 40}});
    icon.id = key + "Icon";
    // The icon starts fully transparent, so an empty slot shows only its frame. The component's
    // colDefault below is the opaque white.
    icon.C("UI.Image").F("color", Colour(look::kWhite, 0)).F("raycastTarget", "false").F("preserveAspect", "true");
    slot.Kid(std::move(icon));
    // Anchored to the slot's lower edge with its own top as pivot, the label hangs outside the
    // frame and takes 50 units below it. Whatever stands under a slot must leave that room.
    slot.Kid(p.Label("kind", {{0.5f, 0}, {0.5f, 1}, {0, -6}, {s + 30, 44}}, kindText, look::kSmall, look::kInk));
    slot.C("UseMergeCarditem")
        .F("colDefault", Colour(look::kWhite))
        .F("partType", std::to_string(partType))
        .F("imgIcon", "&" + key + "Icon")
        .F("imgShadow", "&" + key + "Shadow")
        .F("btn", "&" + key);
    return slot;
}

// A grid card: its quality's background, the part's picture, quality, count and description.
Node GridCard(Pieces& p, V2 pos) {
    // Builds the one card that DevPanel refers to as its template. The ids are fixed words, not
    // built from a key, so a view can hold only one card made here.
    const V2 size{kCardW, kCardH};
    Node card = p.Picture("MergeCarditem", {{0.5f, 0.5f}, {0.5f, 0.5f}, pos, size}, Frame::Row, true);
    card.id = "card";
    card.C("UI.Button");
    Node bg = p.Group("imgBg", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, size});
    Stretch(bg, 6);
    bg.id = "cardBg";
    bg.C("UI.Image").F("color", Colour(kQuality[0])).F("raycastTarget", "false");
    card.Kid(std::move(bg));
    // The parts are stacked from the card's top: icon 12 to 132, quality 140 to 180, description
    // 184 to 280. The count badge is placed from the bottom and begins at 286 of 340, so a taller
    // description would run into it.
    Node icon = p.Group("imgIcon", {{0.5f, 1}, {0.5f, 1}, {0, -12}, {120, 120}});
    icon.id = "cardIcon";
    icon.C("UI.Image").F("color", Colour(look::kWhite)).F("raycastTarget", "false").F("preserveAspect", "true");
    card.Kid(std::move(icon));
    Node quality = p.Field("txtPingzhi", {{0.5f, 1}, {0.5f, 1}, {0, -140}, {size.x - 12, 40}}, look::kSmall, look::kWhite);
    quality.id = "cardQuality";
    card.Kid(std::move(quality));
    Node des = p.Field("txtTestDes", {{0.5f, 1}, {0.5f, 1}, {0, -184}, {size.x - 14, 96}}, 18, look::kWhite, 1);
    des.id = "cardDes";
    card.Kid(std::move(des));
    Node count = p.Badge("count", {{0.5f, 0}, {0.5f, 0}, {0, 10}, {96, 44}}, "txtNum");
    // The number's text is taken to be the badge's last child. If Badge came to add something
    // after it, txtNum would point at the wrong node.
    count.kids.back().id = "cardNum";
    card.Kid(std::move(count));
    card.C("MergeCarditem")
        .F("colimg", Colours())
        .F("txtPingzhi", "&cardQuality")
        .F("txtNum", "&cardNum")
        .F("imgIcon", "&cardIcon")
        .F("imgBg", "&cardBg")
        .F("btn", "&card")
        .F("txtTestDes", "&cardDes");
    return card;
}

// Positions are measured from the tab's centre, so the top is 630 and the slot row 480. Everything
// down to the grid tabs hangs from slotY, while the strip is set from the bottom. The grid tabs
// end at -240 and the strip begins at -245, so lowering slotY by more than 5 makes them overlap.
Node DevTab(Pieces& p) {
    Node dev = p.Group("DevPanel", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, kTabY}, {kTabWidth, kTabHeight}});
    dev.id = "dev";
    const float top = kTabHeight / 2;
    // The slots round the merge centre.
    const float slotY = top - 150;
    std::string slots = "[";
    for (int t = 1; t <= 4; ++t) {
        // The four slots lie evenly about the centre, at x -345, -115, 115 and 345. Part types
        // count from 1 and kKinds from 0, hence t - 1.
        dev.Kid(Slot(p, "slot" + std::to_string(t), t, {-345 + 230 * static_cast<float>(t - 1), slotY},
                     workshop_text::kKinds[t - 1]));
        // Collects the references in the order the slots are made, ending as [&slot1, &slot2,
        // &slot3, &slot4, &slot6]. A slot left out of this text would be drawn but not be known to
        // DevPanel.
        slots += (t > 1 ? ", &slot" : "&slot") + std::to_string(t);
    }
    // The special slot has part type 6, and there is no slot 5. Its caption is the fifth kind, the
    // same one the fifth grid tab shows, so the part type can't be used as an index into kKinds.
    dev.Kid(Slot(p, "slot6", 6, {0, slotY - 250}, workshop_text::kKinds[4]));
    slots += ", &slot6]";
    Node centre = p.Group("attackPosForMerge", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, slotY - 135}, {16, 16}});
    centre.id = "mergeCentre";
    dev.Kid(std::move(centre));

    // The merge button, or its grey look with the hint while fewer than four parts are placed.
    const At mergeAt{{0.5f, 0.5f}, {0.5f, 0.5f}, {0, slotY - 520}, {480, 120}};
    Node merge = p.PrimaryButton("btnMerge", mergeAt, workshop_text::kMerge);
    merge.id = "merge";
    // The real button starts hidden and the grey look starts shown, matching a bench with no parts
    // placed. Both use mergeAt, so changing from one to the other doesn't move the button.
    merge.active = false;
    dev.Kid(std::move(merge));
    Node notYet = p.Group("btnMergeNotClickObj", mergeAt);
    notYet.id = "mergeNot";
    Node grey = p.Picture("look", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, mergeAt.size}, Frame::Disabled);
    grey.Kid(p.Label("Text", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {mergeAt.size.x - 16, mergeAt.size.y}},
                     workshop_text::kMerge, look::kTitle, look::kWhite));
    notYet.Kid(std::move(grey));
    notYet.Kid(p.Label("hint", {{0.5f, 0}, {0.5f, 1}, {0, -8}, {kTabWidth - 40, 44}}, workshop_text::kPlaceFour,
                       look::kSmall, look::kInk));
    dev.Kid(std::move(notYet));
    Node allDone = p.Label("allCarUnlockDoneObj", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, slotY - 440}, {kTabWidth - 40, 48}},
                           workshop_text::kAllDeveloped, look::kBody, look::kWarning);
    allDone.id = "allDone";
    allDone.active = false;
    dev.Kid(std::move(allDone));

    // The grid's tabs: the four kinds and the special parts.
    const float tabsY = slotY - 680;
    for (int t = 1; t <= 5; ++t)
        dev.Kid(Tab(p, "TabBtnMerge" + std::to_string(t), "gridTab" + std::to_string(t),
                    {{0.5f, 0.5f}, {0.5f, 0.5f}, {-380 + 190 * static_cast<float>(t - 1), tabsY}, {180, 80}},
                    workshop_text::kKinds[t - 1], "TabBtnMerge", t, t == 1));

    // The grid's strip (its cards are the tab's own children, over it).
    const float gridY = -top + kGridFromBottom;
    Node strip = p.Picture("rect", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, gridY}, {kTabWidth, kCardH + 30}}, Frame::Track, true);
    strip.id = "grid";
    Node view = p.Group("Viewport", {});
    Stretch(view, 8);
    view.id = "gridViewport";
    // Content is tied to the viewport's left edge over its full height, with no width of its own,
    // and grows to the right from its pivot. DevPanel's "content" field doesn't point here but at
    // the tab itself.
    Node content = p.Group("Content", {});
    content.id = "gridContent";
    content.amin = {0, 0};
    content.amax = {0, 1};
    content.pivot = {0, 0.5f};
    content.size = {0, 0};
    // The viewport and content are moved away in this call, so their ids, anchors and sizes have
    // to be set before it.
    Scrolling(strip, std::move(view), std::move(content), true);
    dev.Kid(std::move(strip));

    // The effect: the overlay over the whole screen, its material's "_C" animated.
    Node overlay = p.Group("mergeEffectPanel", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, -kTabY}, {1080, 2000}});
    // The overlay's y of -kTabY cancels the tab's own offset (-130 + 130 = 0), which centres it on
    // the root and not on the tab. It is added after the slots and the grid so that it draws over
    // them.
    overlay.id = "mergeEffect";
    overlay.C("UI.Image").F("color", Colour(look::kWhite)).F("material", "@\"Materials/MergeEffect\"");
    dev.Kid(std::move(overlay));
    // The car shown during the effect, over the overlay at the merge centre.
    Node show = p.Group("MergeCarShowCtrl", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, slotY - 135}, {360, 360}});
    // The render camera's picture of the model.
    Node effect = p.Group("effectObj", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {360, 360}});
    effect.C("UI.RawImage").F("color", Colour(look::kWhite)).F("raycastTarget", "false");
    effect.id = "carEffect";
    effect.active = false;
    show.Kid(std::move(effect));
    Node parent = p.Group("carParent", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {10, 10}});
    parent.id = "carParent";
    show.Kid(std::move(parent));
    show.C("MergeCarShowCtrl").F("carParent", "&carParent").F("effectObj", "&carEffect");
    dev.Kid(std::move(show));

    // "&card" names a node outside this tab: CarMergePanel puts it under Templates. DevTab is
    // therefore complete only in a view that also adds GridCard.
    dev.C("DevPanel")
        .F("btnMerge", "&merge")
        .F("btnMergeNotClickObj", "&mergeNot")
        .F("content", "&dev")
        .F("cardItemObj", "&card")
        .F("attackPosForMerge", "&mergeCentre")
        .F("mergeEffectPanel", "&mergeEffect")
        .F("listCardUse", slots)
        .F("allCarUnlockDoneObj", "&allDone")
        .F("rect", "&grid");
    return dev;
}

}  // namespace

Node CarMergePanel(Pieces& p, const std::string& viewClass, const std::string& rootName,
                   const std::vector<std::string>& names) {
    // Unlike the two result pop-ups, this view has a fixed title id and takes none from its
    // caller.
    Node root = GrowingPopup(p, rootName, viewClass, 270103, "btnBack", {kWidth, kHeight});
    // Only the children that exist at this point are shifted. Moving this loop below the later
    // root.Kid calls would lower the tabs and the card template by another 40.
    for (Node& k : root.kids) k.pos.y += kShift;
    // This relies on GrowingPopup putting the panel first in the root and the body last in the
    // panel. Both references point into child lists, so the body is filled before root.Kid, which
    // can move those nodes.
    Node& panel = root.kids.front();
    Node& body = panel.kids.back();
    // The view's tabs along the body's top.
    body.Kid(Tab(p, "tabDev", "tabDev", {{0.5f, 1}, {0.5f, 1}, {-160, 0}, {300, 88}}, workshop_text::kDevelop, "TabBtn",
                 1, true));
    body.Kid(Tab(p, "tabLvUp", "tabLvUp", {{0.5f, 1}, {0.5f, 1}, {160, 0}, {300, 88}}, workshop_text::kLevelUp, "TabBtn",
                 2, false));
    root.Kid(DevTab(p));
    // The Level-up tab, filled by its own layout.
    Node lvUp = p.Group("panelLvUp", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, kTabY}, {kTabWidth, kTabHeight}});
    // Hidden to match the tab buttons, where Develop starts selected. Changing the starting tab
    // means changing both.
    lvUp.active = false;
    lvUp.C("LvUpPanel");
    LvUpTab(p, lvUp, {kTabWidth, kTabHeight});
    root.Kid(std::move(lvUp));
    Node templates = p.Group("Templates", {});
    Stretch(templates);
    // The holder is inactive, so the card template doesn't show in the workshop but can still be
    // referred to by its id.
    templates.active = false;
    // The position is given in the Develop tab's coordinates, although the card stands under
    // Templates: x is -476 + 12 + 84 = -380 and y is -430, the strip's centre. The card's left
    // edge is thus 12 inside the tab.
    templates.Kid(GridCard(p, {-kTabWidth / 2 + 12 + kCardW / 2, -kTabHeight / 2 + kGridFromBottom}));
    root.Kid(std::move(templates));
    // Called after the last child is added, so that names belonging to the tabs and the templates
    // are found too.
    Need(root, names);
    return root;
}

// The backgrounds, icon and name go into the body in drawing order, and the confirm button goes on
// the root.
Node MergeSuccessPopup(Pieces& p, const std::string& viewClass, const std::string& rootName, int titleTextId,
                       const std::vector<std::string>& names) {
    const V2 size{860, 980};
    Node root = GrowingPopup(p, rootName, viewClass, titleTextId, "", size);
    Node& panel = root.kids.front();
    Node& body = panel.kids.back();
    // One background per car level 1 to 4, and one for the special cars.
    const uint32_t levels[5] = {0x9AA5B1, 0x3DAA62, 0x3C8CE7, 0x8A5CF5, 0xE0484D};
    Node bgs = p.Group("bgList", {{0.5f, 1}, {0.5f, 1}, {0, -20}, {560, 520}});
    for (int i = 0; i < 5; ++i) {
        Node bg = p.Group("bg" + std::to_string(i + 1), {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {560, 520}});
        Stretch(bg);
        // The five backgrounds lie on top of each other in the same box and only the first starts
        // active, so showing another one means hiding this one.
        bg.active = i == 0;
        bg.C("UI.Image").F("color", Colour(levels[i], 0.85f)).F("raycastTarget", "false");
        bgs.Kid(std::move(bg));
    }
    body.Kid(std::move(bgs));
    Node icon = p.Group("imgIcon", {{0.5f, 1}, {0.5f, 1}, {0, -50}, {460, 460}});
    icon.C("UI.Image").F("color", Colour(look::kWhite)).F("raycastTarget", "false").F("preserveAspect", "true");
    body.Kid(std::move(icon));
    body.Kid(p.Field("txtName", {{0.5f, 1}, {0.5f, 1}, {0, -590}, {size.x - 80, 72}}, look::kHeadline, look::kInk));
    // The button's pivot is its lower edge, placed at -490 + 40 = -450 from the root's centre. It
    // keeps 40 above the pop-up's lower edge even if its height changes.
    root.Kid(p.PrimaryButton("btnEnter", {{0.5f, 0.5f}, {0.5f, 0}, {0, -size.y / 2 + 40}, {480, 120}},
                             workshop_text::kConfirm));
    Need(root, names);
    return root;
}

Node MergeFailPopup(Pieces& p, const std::string& viewClass, const std::string& rootName, int titleTextId,
                    const std::vector<std::string>& names) {
    const V2 size{1000, 900};
    Node root = GrowingPopup(p, rootName, viewClass, titleTextId, "", size);
    Node& panel = root.kids.front();
    Node& body = panel.kids.back();
    body.Kid(p.Label("note", {{0.5f, 1}, {0.5f, 1}, {0, -8}, {size.x - 80, 56}}, workshop_text::kFailNote, look::kBody,
                     look::kInk));
    const V2 card{168, 400};
    // The cards of a merge stand in a centred row, however many it used.
    Node row = p.Group("cards", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 10}, {5 * card.x + 4 * 20, card.y}});
    // Value 4 is the middle-centre alignment. The layout group passes over inactive children, so
    // with three cards shown those three are centred and no gaps are left for the others.
    row.C("UI.HorizontalLayoutGroup").F("spacing", "20").F("childAlignment", "4");
    for (int i = 1; i <= 5; ++i) {
        // The five cards repeat the same child names, so the card's number goes into each id.
        // Without it the references of one card could not be told from another's.
        const std::string key = "failCard" + std::to_string(i);
        Node c = p.Group("card" + std::to_string(i),
                         {{0.5f, 0.5f}, {0.5f, 0.5f}, {(static_cast<float>(i) - 3) * (card.x + 20), 0}, card});
        c.id = key;
        // Cards start hidden, so a merge that used fewer than five parts leaves no blank ones.
        // Their x positions, -376 to 376 in steps of 188, match the row's layout when all five
        // show.
        c.active = false;
        Node bg = p.Group("imgBg", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, card});
        Stretch(bg);
        bg.id = key + "Bg";
        bg.C("UI.Image").F("color", Colour(kQuality[0])).F("raycastTarget", "false");
        c.Kid(std::move(bg));
        // The part side.
        Node part = p.Group("partObj", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, card});
        Stretch(part);
        part.id = key + "Part";
        Node icon = p.Group("imgIcon", {{0.5f, 1}, {0.5f, 1}, {0, -16}, {140, 140}});
        icon.id = key + "Icon";
        icon.C("UI.Image").F("color", Colour(look::kWhite)).F("raycastTarget", "false").F("preserveAspect", "true");
        part.Kid(std::move(icon));
        Node quality = p.Field("txtPingzhi", {{0.5f, 1}, {0.5f, 1}, {0, -164}, {card.x - 12, 40}}, look::kSmall, look::kWhite);
        quality.id = key + "Quality";
        part.Kid(std::move(quality));
        Node des = p.Field("txtTest", {{0.5f, 1}, {0.5f, 1}, {0, -208}, {card.x - 16, 110}}, 20, look::kWhite, 1);
        des.id = key + "Des";
        part.Kid(std::move(des));
        Node saved = p.Picture("imgSkillObj", {{0.5f, 0}, {0.5f, 0}, {0, 16}, {card.x - 16, 48}}, Frame::Badge);
        saved.id = key + "Saved";
        // The saved and broken marks share one place at the card's foot. Broken is the starting
        // state, and showing the saved mark calls for hiding the other.
        saved.active = false;
        saved.Kid(p.Label("Text", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {card.x - 24, 44}}, workshop_text::kSaved,
                          look::kSmall, look::kWhite));
        part.Kid(std::move(saved));
        Node broken = p.Picture("imgBreakObj", {{0.5f, 0}, {0.5f, 0}, {0, 16}, {card.x - 16, 48}}, Frame::Disabled);
        broken.id = key + "Broken";
        broken.Kid(p.Label("Text", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {card.x - 24, 44}}, workshop_text::kBroken,
                           look::kSmall, look::kWhite));
        part.Kid(std::move(broken));
        c.Kid(std::move(part));
        // The coin side.
        Node coin = p.Group("coinObj", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, card});
        Stretch(coin);
        coin.id = key + "Coin";
        // The part side and the coin side both fill the whole card, so only one may be active at a
        // time; the part side is the one shown at first.
        coin.active = false;
        coin.Kid(p.Picture("icon", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 50}, {120, 120}}, Icon::Coin));
        Node amount = p.Field("txtCoin", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, -60}, {card.x - 12, 56}}, look::kBody, look::kWhite);
        amount.id = key + "Amount";
        coin.Kid(std::move(amount));
        c.Kid(std::move(coin));
        // itemId is the card's place in the row, from 1 to 5, and not the id of a part. "cols"
        // gets the same quality list as the grid cards, so a part keeps its colour here.
        c.C("MergeFailCarditem")
            .F("cols", Colours())
            .F("partObj", "&" + key + "Part")
            .F("coinObj", "&" + key + "Coin")
            .F("itemId", std::to_string(i))
            .F("txtCoin", "&" + key + "Amount")
            .F("imgBg", "&" + key + "Bg")
            .F("txtPingzhi", "&" + key + "Quality")
            .F("imgIcon", "&" + key + "Icon")
            .F("imgSkillObj", "&" + key + "Saved")
            .F("imgBreakObj", "&" + key + "Broken")
            .F("txtTest", "&" + key + "Des")
            .F("scaleDuration", "0.3");
        row.Kid(std::move(c));
    }
    body.Kid(std::move(row));
    root.Kid(p.PrimaryButton("btnEnter", {{0.5f, 0.5f}, {0.5f, 0}, {0, -size.y / 2 + 40}, {480, 120}},
                             workshop_text::kConfirm));
    Need(root, names);
    return root;
}

}  // namespace uigen
