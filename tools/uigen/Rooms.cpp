/*
 * Builds the node trees of two pop-ups as data: a repair panel fixed to the bottom edge, and a
 * build pop-up with a picture, a text, properties and a price button. Small helpers make one piece
 * each and hand it back by value, and the two public functions place the pieces by fixed offsets
 * and move them into the frame's body. Components refer to other nodes through "&" plus the node's
 * id and to pictures through "@" plus a resource path, so an id and the text pointing at it must
 * change together. A node is finished before it is moved into its parent, because afterwards the
 * local variable no longer holds it.
 */
#include "tools/uigen/Rooms.h"

#include <string>
#include <utility>

#include "tools/uigen/Builders.h"

namespace uigen {

using look::Colour;
using look::Frame;
using look::Icon;

namespace {

Node PictureAt(Pieces& p, std::string name, const At& at, const std::string& path) {
    Node n = p.Group(std::move(name), at);
    // With raycastTarget off the picture takes no taps, so whatever lies under it still gets them.
    n.C("UI.Image").F("color", Colour(look::kWhite)).F("sprite", "@" + Str(path)).F("raycastTarget", "false");
    return n;
}

// A short literal on a small mark ("+").
Node Glyph(Pieces& p, std::string name, const At& at, Frame frame, const std::string& glyph) {
    // Field takes no text id, so the glyph is written straight into the UI.Text component below.
    // That suits a sign which needs no translation.
    Node n = p.Picture(std::move(name), at, frame);
    Node t = p.Field("Text", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 2}, at.size}, look::kBody, look::kWhite);
    for (Comp& c : t.comps)
        if (c.type == "UI.Text")
            for (auto& [k, v] : c.fields)
                if (k == "text") v = Str(glyph);
    n.Kid(std::move(t));
    return n;
}

// A bar: its groove and the fill the panel sets.
Node Bar(Pieces& p, std::string name, const At& at, uint32_t fill) {
    Node bar = p.Picture(std::move(name), at, Frame::Track);
    // Read from bar.name because name was moved away on the line before. The key keeps the two
    // bars of the repair panel apart: "currentLevelSlider" gives the fill the id
    // "repair_currentLevelSlider_fill".
    const std::string key = "repair_" + bar.name;
    Node area = p.Group("Fill Area", {});
    area.amin = {0, 0};
    area.amax = {1, 1};
    // With the anchors stretched over the bar, size is a difference from the parent: -8 leaves 4
    // free at each side, so a 760 x 40 bar has a fill area of 752 x 32.
    area.size = {-8, -8};
    Node f = p.Group("Fill", {});
    f.id = key + "_fill";
    f.amin = {0, 0};
    f.amax = {1, 1};
    f.size = {0, 0};
    f.C("UI.Image").F("color", Colour(fill)).F("raycastTarget", "false");
    area.Kid(std::move(f));
    bar.Kid(std::move(area));
    // The slider finds its fill by id and starts empty; interactable is off, so the player can't
    // drag it.
    bar.C("UI.Slider").F("fillRect", "&" + key + "_fill").F("value", "0").F("interactable", "false");
    return bar;
}

// The tile of one item: its picture, its level, the state marks; a tap selects it.
Node Tile(Pieces& p) {
    // Builds the one template tile. Its ids are fixed strings, so a second call in the same tree
    // would repeat them and make the references below ambiguous.
    const float w = 150, h = 196;
    Node tile = p.Picture("RepairItemUI", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {w, h}}, Frame::Neutral, true);
    tile.id = "tile";
    tile.C("UI.Button");
    tile.Kid(p.Picture("iconFrame", {{0.5f, 1}, {0.5f, 1}, {0, -12}, {120, 120}}, Frame::Chip));
    Node icon = p.Group("icon", {{0.5f, 1}, {0.5f, 1}, {0, -18}, {108, 108}});
    icon.id = "tile_icon";
    icon.C("UI.Image").F("color", Colour(look::kWhite)).F("raycastTarget", "false").F("preserveAspect", "true");
    tile.Kid(std::move(icon));
    Node badge = p.Badge("levelBadge", {{0.5f, 0}, {0.5f, 0}, {0, 12}, {96, 44}}, "currentLevelText");
    // Relies on Badge adding its text as the last child; the id must land on that text for
    // currentLevelText to reach it.
    badge.kids.back().id = "tile_level";
    tile.Kid(std::move(badge));
    // The state marks at the top left: bought or not, affordable or not.
    const At mark{{0, 1}, {0.5f, 0.5f}, {22, -22}, {40, 40}};
    // Four marks share this one spot. Only canLevelUp starts active, so a fresh tile doesn't show
    // them on top of each other; whoever switches one on has to switch the others off.
    Node canUp = Glyph(p, "canLevelUp", mark, Frame::Badge, "+");
    canUp.id = "tile_up";
    tile.Kid(std::move(canUp));
    Node cannotUp = Glyph(p, "canNotLevelUp", mark, Frame::Disabled, "+");
    cannotUp.id = "tile_noup";
    cannotUp.active = false;
    tile.Kid(std::move(cannotUp));
    Node have = Glyph(p, "doNotHave", mark, Frame::Badge, "+");
    have.id = "tile_buy";
    have.active = false;
    tile.Kid(std::move(have));
    Node locked = p.Picture("doNotHaveDoNotLevelUp", mark, Icon::Lock);
    locked.id = "tile_lock";
    locked.active = false;
    tile.Kid(std::move(locked));
    Node related = p.Picture("topRightIcon", {{1, 1}, {0.5f, 0.5f}, {-22, -22}, {40, 40}}, Icon::Star);
    related.id = "tile_related";
    related.active = false;
    tile.Kid(std::move(related));
    // backGround and button both point at the tile's own node, which carries the picture as well
    // as the UI.Button.
    tile.C("RepairItemUI")
        .F("icon", "&tile_icon")
        .F("backGround", "&tile")
        .F("button", "&tile")
        .F("doNotHave", "&tile_buy")
        .F("canLevelUp", "&tile_up")
        .F("canNotLevelUp", "&tile_noup")
        .F("currentLevelText", "&tile_level")
        .F("topRightIcon", "&tile_related")
        .F("doNotHaveDoNotLevelUp", "&tile_lock");
    return tile;
}

// The strip of tiles, scrolled sideways when the room has more than fit.
Node TileStrip(Pieces& p, const At& at) {
    Node scroll = p.Picture("repairItemParent", at, Frame::Track, true);
    Node view = p.Group("Viewport", {});
    view.id = "repair_viewport";
    view.amin = {0, 0};
    view.amax = {1, 1};
    // Leaves a margin of 8 at each side, so the strip's frame stays visible around the tiles.
    view.size = {-16, -16};
    Node content = p.Group("Content", {});
    content.id = "repair_content";
    content.amin = {0, 0};
    // Content spans the viewport's height but has no width of its own. It hangs on the left edge
    // with its pivot there, so when the size fitter widens it for more tiles it grows to the right
    // and the first tile stays at the start.
    content.amax = {0, 1};
    content.pivot = {0, 0.5f};
    content.size = {0, 0};
    content.C("UI.HorizontalLayoutGroup").F("spacing", "12").F("childAlignment", "3");
    content.C("UI.ContentSizeFitter").F("horizontalFit", "2");
    Scrolling(scroll, std::move(view), std::move(content), true);
    return scroll;
}

}  // namespace

// Takes the frame from PopupFrame, whose first child is the panel and whose panel's last child is
// the body, then fills the body from top to bottom. The level-up button and the templates go under
// the root instead.
Node RepairPanel(Pieces& p, const std::string& viewClass, const std::string& rootName, int titleTextId) {
    const V2 size{1000, 1160};
    const float bottom = 24, shadow = look::kPopupShadow, barHeight = 112;
    // The room's name in the title bar (a field the panel fills in).
    Node root = p.PopupFrame(rootName, viewClass, 0, "hideButton", size);
    (void)titleTextId;
    Node& panel = root.kids.front();
    // Anchor and pivot both sit at the bottom centre, so pos.y is the gap under the panel and a
    // change of its height moves only the top edge.
    panel.amin = panel.amax = {0.5f, 0};
    panel.pivot = {0.5f, 0};
    panel.pos = {0, bottom};
    panel.C("UI.UiAnimation").F("kind", "4").F("duration", "0.25");
    for (Node& k : root.kids)
        if (k.name == "hideButton") {
            // The close button is a child of the root, not of the panel, so it doesn't follow when
            // the panel is moved down and must be placed again. x is 500 - 12 - 44 = 444; y is the
            // panel's top less half the title bar, 24 + shadow + 1160 - 56 = 1128 + shadow.
            k.amin = k.amax = {0.5f, 0};
            k.pos = {size.x / 2 - 12 - 44, bottom + shadow + size.y - barHeight / 2};
        }
    Node& body = panel.kids.back();
    const float W = 952;

    // The selected item: its picture with the grade's progress under it, its name and what it does.
    Node select = p.Picture("selectFrame", TL(0, 0, 160, 160), Frame::Chip);
    body.Kid(std::move(select));
    Node selectImage = p.Group("selectImage", TL(12, 12, 136, 136));
    selectImage.C("UI.Image").F("color", Colour(look::kWhite)).F("raycastTarget", "false").F("preserveAspect", "true");
    // Anchored to the picture's bottom edge with its own pivot at the top, so it hangs 6 below the
    // picture.
    Node fill = p.Group("processBar", {{0.5f, 0}, {0.5f, 1}, {0, -6}, {136, 10}});
    fill.C("UI.Image")
        .F("color", Colour(look::kPrimary))
        .F("type", "3")
        .F("fillMethod", "0")
        .F("raycastTarget", "false");
    selectImage.Kid(std::move(fill));
    body.Kid(std::move(selectImage));
    body.Kid(p.Field("titleText", TL(184, 0, 560, 60), look::kTitle, look::kInk, 3));
    body.Kid(p.Field("detailedIntroductionText", TL(184, 64, W - 184, 100), look::kSmall, look::kInk, 0));
    // Held, the tip tells what the figures mean.
    {
        Node tip = Glyph(p, "tipButton", TL(W - 88, 0, 88, 88), Frame::Primary, "?");
        // The button has to receive the press itself, so raycastTarget is switched on for its
        // picture. The loop covers the tip's own components and leaves the "?" text alone.
        for (Comp& c : tip.comps)
            for (auto& [k, v] : c.fields)
                if (c.type == "UI.Image" && k == "raycastTarget") v = "true";
        Node view = p.Picture("TipView", {{1, 1}, {1, 0}, {0, -96}, {560, 300}}, Frame::Popup);
        view.id = "repair_tipview";
        view.Kid(p.Label("note", TL(24, 20, 512, 96), text::kTipNote, look::kSmall, look::kInk, 0));
        Node money = p.Field("MoneyText", TL(24, 120, 512, 44), look::kBody, look::kInk, 3);
        money.id = "repair_tipmoney";
        view.Kid(std::move(money));
        // Same order as the captions of the effect boxes further down, so entry i of the list and
        // the box with ID i speak of the same figure. Change both arrays together.
        const int boxes[] = {text::kBoxMoney, text::kBoxPerfect, text::kBoxScore,
                             text::kBoxTime,  text::kBoxSpeed,   text::kBoxWages};
        std::string list = "[";
        for (int i = 0; i < 6; ++i) {
            // Three to a row: i = 4 falls in column 1 of row 1, at x = 24 + 172 = 196 and y = 176
            // + 56 = 232.
            Node cap = p.Label("tip" + std::to_string(i), TL(24 + (i % 3) * 172, 176 + (i / 3) * 56, 164, 48), boxes[i],
                               look::kSmall, look::kInk, 3);
            cap.id = "repair_tip" + std::to_string(i);
            list += (i ? ", &" : "&") + cap.id;
            view.Kid(std::move(cap));
        }
        list += "]";
        tip.Kid(std::move(view));
        tip.C("TipButton").F("TipView", "&repair_tipview").F("repairAdditionIcons", list).F("MoneyText", "&repair_tipmoney");
        body.Kid(std::move(tip));
    }

    // The grade's progress: the bar, its flash after a level-up, and "progress/need".
    {
        Node bar = Bar(p, "currentLevelSlider", TL(0, 188, 760, 40), look::kPrimary);
        Node flash = p.Group("sliderEF", {});
        flash.amin = {0, 0};
        flash.amax = {1, 1};
        // A positive size on stretched anchors reaches beyond the parent, here 6 past each edge of
        // the bar, so the flash also shows around it.
        flash.size = {12, 12};
        flash.active = false;
        flash.C("UI.Image").F("color", Colour(look::kWhite, 0.6f)).F("raycastTarget", "false");
        bar.Kid(std::move(flash));
        body.Kid(std::move(bar));
        body.Kid(p.Field("currentRepairLevelText", TL(776, 178, W - 776, 60), look::kBody, look::kInk, 5));
    }

    // The six effect boxes, addressed by place.
    {
        Node row = p.Group("additions", TL(0, 252, W, 112));
        const int captions[] = {text::kBoxMoney, text::kBoxPerfect, text::kBoxScore,
                                text::kBoxTime,  text::kBoxSpeed,   text::kBoxWages};
        // The gap takes what six boxes leave over: (952 - 888) / 5 = 12.8. The last box starts at
        // 5 * 160.8 = 804 and ends at 952, flush with the body.
        const float bw = 148, gap = (W - 6 * bw) / 5;
        for (int i = 0; i < 6; ++i) {
            Node box = p.Picture("addition" + std::to_string(i + 1), TL(i * (bw + gap), 0, bw, 112), Frame::Chip);
            box.Kid(p.Label("caption", TL(8, 8, bw - 16, 40), captions[i], look::kSmall, look::kInk));
            Node value = p.Field("currentValueText", TL(8, 52, bw - 16, 52), look::kBody, look::kPrimary);
            value.id = "repair_box" + std::to_string(i);
            box.Kid(std::move(value));
            // These IDs count from 0, unlike those of the icons below. The value's id is read back
            // from the box because value itself has been moved into it.
            box.C("RepairAdditionIcon").F("ID", Num(static_cast<float>(i))).F("currentValueText", "&" + box.kids.back().id);
            row.Kid(std::move(box));
        }
        body.Kid(std::move(row));
    }

    body.Kid(TileStrip(p, TL(0, 380, W, 228)));

    // The room's icons, lit as their kinds are bought; the room's earnings.
    {
        Node row = p.Group("icons", TL(0, 624, 568, 64));
        const char* pictures[] = {"RepairUI/item_2_1", "RepairUI/item_2_2", "RepairUI/item_2_3", "RepairUI/item_2_4",
                                  "RepairUI/item_3_5", "RepairUI/item_4_6", "RepairUI/item_5_7", "RepairUI/item_1_30"};
        for (int i = 0; i < 8; ++i) {
            // A step of 72 is a 64 wide icon and a gap of 8; the eighth ends at 7 * 72 + 64 = 568,
            // the row's width. IDs run from 1 in the order of the array, so reordering the
            // pictures changes which ID shows which.
            Node icon = PictureAt(p, "icon" + std::to_string(i + 1), TL(i * 72.0f, 0, 64, 64), pictures[i]);
            icon.C("RepairIcon").F("ID", Num(static_cast<float>(i + 1)));
            row.Kid(std::move(icon));
        }
        body.Kid(std::move(row));
        body.Kid(p.Label("earningsLabel", TL(584, 616, 368, 36), text::kEarnings, look::kSmall, look::kInk, 5));
        body.Kid(p.Picture("earningsCoin", TL(584, 656, 40, 40), Icon::Coin));
        body.Kid(p.Field("allMoneyProfitText", TL(632, 648, W - 632, 48), look::kBody, look::kInk, 5));
    }

    // The room's completion.
    body.Kid(p.Label("completionLabel", TL(0, 712, 300, 40), text::kCompletion, look::kSmall, look::kInk, 3));
    body.Kid(Bar(p, "allLevelSlider", TL(0, 756, 760, 32), look::kCoin));
    body.Kid(p.Field("allLevelPercentText", TL(776, 744, W - 776, 56), look::kBody, look::kInk, 5));

    // The one action at the bottom: buy or level up, with the price; "MAX" at level 100.
    // The button is the view's own child (the guide points at "RepairUI(Clone)/levelUpButton"),
    // over the body's bottom, sliding in with it.
    {
        const float bw = 520, bh = 150;
        // Measured from the root's bottom, since the button is not inside the body. The sum comes
        // to shadow + 48: 24 + shadow for the panel's place, and 24 more for the margin inside it.
        const float bodyBottom = bottom + shadow + (2 * shadow + 48) / 2 - shadow;
        Node button = p.PrimaryButton("levelUpButton", {{0.5f, 0}, {0.5f, 0}, {0, bodyBottom + 8}, {bw, bh}}, 240032);
        // Only the type name changes; the fields PrimaryButton gave the component stay.
        for (Comp& c : button.comps)
            if (c.type == "UI.Button") c.type = "MyButton";
        button.C("UI.UiButtonAnimation");
        button.C("UI.CanvasGroup");
        // Keep kind and duration equal to the panel's animation, or the button and the panel would
        // move apart while opening.
        button.C("UI.UiAnimation").F("kind", "4").F("duration", "0.25");
        // The label's text comes from the panel (buy or upgrade): no fixed text.
        Node& label = button.kids.front();
        label.name = "levelUpButtonText";
        // Confines the caption to the button's upper half; the coin and the price take the lower
        // one.
        label.amin = {0, 0.5f};
        label.amax = {1, 1};
        label.size = {-16, -8};
        label.pos = {0, -4};
        // Drops the last component, which must be the one that ties the label to its text id. This
        // depends on the order in which PrimaryButton adds them. The text left in the label is
        // then emptied.
        label.comps.erase(label.comps.end() - 1);
        for (Comp& c : label.comps)
            for (auto& [k, v] : c.fields)
                if (k == "text") v = Str("");
        button.Kid(p.Picture("coin", {{0.5f, 0}, {0.5f, 0}, {-110, 14}, {44, 44}}, Icon::Coin));
        // The pivot is at the left, so the price starts at -80 whatever its length. The coin's
        // right edge is at -110 + 22 = -88, which leaves a gap of 8.
        button.Kid(p.Field("costMoneyText", {{0.5f, 0}, {0, 0}, {-80, 8}, {300, 56}}, look::kBody, look::kWhite, 3));
        button.Kid(p.Group("btnEffectObj", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {bw, bh}}));
        root.Kid(std::move(button));
        // Starts hidden and covers the same area as the level-up button, so the two are meant to
        // be shown in turn.
        Node max = p.Picture("maxLevelObj", {{0.5f, 0}, {0.5f, 0}, {0, 20}, {320, 120}}, Frame::Badge);
        max.active = false;
        max.Kid(p.Label("Text", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {300, 110}}, text::kMax, look::kHeadline, look::kWhite));
        body.Kid(std::move(max));
    }

    Node templates = p.Group("Templates", {});
    templates.amin = {0, 0};
    templates.amax = {1, 1};
    templates.size = {0, 0};
    // The group is switched off but the tile inside is not, so the template stays unseen while a
    // copy placed under an active parent shows at once.
    templates.active = false;
    templates.Kid(Tile(p));
    root.Kid(std::move(templates));
    return root;
}

namespace {

// The buy button of a build pop-up: "Build" over the coin and the price.
Node PriceButton(Pieces& p, std::string name, const std::string& priceName, bool affordable) {
    // Called twice, for the affordable and the unaffordable look, with the same place and size so
    // that one can replace the other. priceName differs between the calls, which lets the view
    // tell the two price texts apart.
    const float bw = 520, bh = 150;
    const At at{{0.5f, 0}, {0.5f, 0}, {0, 8}, {bw, bh}};
    Node button = affordable ? p.PrimaryButton(std::move(name), at, 270121) : p.DisabledButton(std::move(name), at, 270121);
    // Short of coins it still answers, with the toast.
    for (Comp& c : button.comps)
        for (auto& [k, v] : c.fields)
            if (c.type == "UI.Button" && k == "interactable") v = "true";
    Node& label = button.kids.front();
    // The caption keeps to the upper half, above coin and price. Unlike the level-up button's, it
    // keeps its fixed text.
    label.amin = {0, 0.5f};
    label.amax = {1, 1};
    label.size = {-16, -8};
    label.pos = {0, -4};
    button.Kid(p.Picture("coin", {{0.5f, 0}, {0.5f, 0}, {-110, 14}, {44, 44}}, Icon::Coin));
    button.Kid(p.Field(priceName, {{0.5f, 0}, {0, 0}, {-80, 8}, {300, 56}}, look::kBody, look::kWhite, 3));
    return button;
}

}  // namespace

Node BuildPanel(Pieces& p, const std::string& viewClass, const std::string& rootName, int titleTextId) {
    const V2 size{1000, 1100};
    Node root = GrowingPopup(p, rootName, viewClass, titleTextId, "btnBack", size);
    Node& panel = root.kids.front();
    Node& body = panel.kids.back();
    const float W = 952;
    body.Kid(p.Picture("picFrame", TL((W - 576) / 2, 0, 576, 352), Frame::Neutral));
    // Lies over the frame with 8 to spare on each side: 576 - 560 and 352 - 336 both leave 16.
    // preserveAspect keeps a picture of other proportions from being stretched.
    Node pic = p.Group("imgIcon", TL((W - 560) / 2, 8, 560, 336));
    pic.C("UI.Image").F("color", Colour(look::kWhite)).F("raycastTarget", "false").F("preserveAspect", "true");
    body.Kid(std::move(pic));
    body.Kid(p.Field("txtTitle", TL(0, 368, W, 64), look::kTitle, look::kInk));
    body.Kid(p.Field("txtDes", TL(24, 440, W - 48, 132), look::kBody, look::kInk, 1));
    // The target's properties, the ones it has side by side.
    Node row = p.Group("propertyList", TL(0, 592, W, 112));
    // The layout group places the chips, so their own position stays at zero, and chips that are
    // switched off take up no room.
    row.C("UI.HorizontalLayoutGroup").F("spacing", "16").F("childAlignment", "4");
    for (int i = 1; i <= 6; ++i) {
        Node chip = p.Picture("property" + std::to_string(i), {{0, 0.5f}, {0, 0.5f}, {0, 0}, {148, 96}}, Frame::Chip);
        // The captions are consecutive text ids from kProperty1 on: chip 3 uses kProperty1 + 2.
        // The itemID set below counts from 1 as well.
        chip.Kid(p.Label("caption", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {136, 88}}, text::kProperty1 + i - 1,
                         look::kSmall, look::kInk));
        chip.C("BuildingPropertyIconItem").F("itemID", Num(static_cast<float>(i)));
        row.Kid(std::move(chip));
    }
    body.Kid(std::move(row));
    body.Kid(PriceButton(p, "btnBuy", "txtCost1", true));
    Node no = PriceButton(p, "btnBuyNo", "txtCost2", false);
    // Both buttons lie in the same place, so the pop-up starts with only btnBuy showing; the other
    // takes over when the coins don't suffice.
    no.active = false;
    body.Kid(std::move(no));
    return root;
}

}  // namespace uigen
