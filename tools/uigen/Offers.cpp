/*
 * Builds the trees of the offer strip, its button template and two pop-ups. The pop-ups start from
 * Pieces::PopupFrame and depend on its child order: the panel is the root's first child and the
 * body is the panel's last. Content goes into the body through references into the tree, so
 * changes to the root's or panel's own child lists come after that. Need gets the finished root
 * with the expected names as the last step.
 */
#include "tools/uigen/Offers.h"

#include "tools/uigen/Builders.h"

namespace uigen {

using look::Colour;
using look::Frame;
using look::Icon;

namespace {

constexpr float kPopupWidth = 1000;
// The offer pictures' own folder (content, not drawn here).
const std::string kOfferPictures = "弹窗广告/";

Node OfferPicture(Pieces& p, std::string name, const At& at, const std::string& picture, bool raycast = false) {
    Node n = p.Group(std::move(name), at);
    auto& image = n.C("UI.Image").F("color", Colour(look::kWhite)).F("sprite", "@" + Str(kOfferPictures + picture));
    if (!raycast) image.F("raycastTarget", "false");
    return n;
}

// Takes the pop-up's panel and its animation: the panel scales in and out.
Node& AnimatedPanel(Node& root) {
    // Works because PopupFrame adds the panel before the close button. It has to run before
    // MaskButton, which puts its own node in front.
    Node& panel = root.kids.front();
    panel.C("UI.UiAnimation").F("kind", "1").F("duration", "0.25");
    return panel;
}

// PopupFrame adds the body last. Adding another child to the panel would make this return the
// wrong node and could leave an earlier result dangling.
Node& Body(Node& panel) { return panel.kids.back(); }

// A tap on the dimmed mask: the first child, under the panel.
void MaskButton(Node& root, const std::string& name) {
    Node mask;
    mask.name = name;
    mask.amin = {0, 0};
    mask.amax = {1, 1};
    mask.size = {0, 0};
    // Fully transparent, as the root's own picture does the dimming; raycastTarget is not switched
    // off, so the picture can still take the tap for the button.
    mask.C("UI.Image").F("color", Colour(0x000000, 0));
    mask.C("UI.Button");
    // Inserting in front shifts the root's other children, so references to the panel or body
    // taken earlier must not be used after this.
    root.kids.insert(root.kids.begin(), std::move(mask));
}

}  // namespace

Node OfferStrip(Pieces& p, const At& at) {
    Node offers = p.Group("adPopParent", at);
    offers.C("UI.VerticalLayoutGroup").F("spacing", "16").F("childAlignment", "1");
    // Must match the id that OfferButton gives its root.
    offers.C("RightADPopuiq").F("objADBtn", "&offer_button");
    return offers;
}

Node OfferButton(Pieces& p, float size) {
    Node offer = p.Group("ADPopBtnADUIQ", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {size, size}});
    offer.id = "offer_button";
    offer.C("ADPopBtnADUIQ")
        .F("btnClick", "&offer_btnClick")
        .F("imgIcon", "&offer_imgIcon")
        .F("imgDotIcon", "&offer_imgDotIcon");
    Node click = p.Group("btnClick", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {size, size}});
    click.id = "offer_btnClick";
    // The button's picture is the offer's own, filled in when it is shown: it takes the taps.
    click.C("UI.Button");
    Node icon = OfferPicture(p, "imgIcon", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {size, size}}, "coin", true);
    icon.id = "offer_imgIcon";
    click.Kid(std::move(icon));
    // Covers the icon at the same place and size, but with raycasts off, so taps reach the icon
    // beneath it.
    Node dot = OfferPicture(p, "imgDotIcon", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {size, size}}, "coin点");
    dot.id = "offer_imgDotIcon";
    dot.active = false;
    click.Kid(std::move(dot));
    offer.Kid(std::move(click));
    return offer;
}

Node OfferPopup(Pieces& p, const std::string& viewClass, const std::string& rootName, const std::vector<std::string>& names) {
    const float height = 900;
    // The title is the offer's own (a field the pop-up fills in).
    Node root = p.PopupFrame(rootName, viewClass, 0, "btnBack", {kPopupWidth, height});
    Node& panel = AnimatedPanel(root);
    // With title id 0 the bar's first child is an empty field called "Title"; it gets the name of
    // the field the view fills in.
    for (Node& k : panel.kids)
        if (k.name == "TitleBar") k.kids.front().name = "txtTitle";
    Node& body = Body(panel);
    body.Kid(OfferPicture(p, "imgIcon", {{0.5f, 1}, {0.5f, 1}, {0, -8}, {240, 240}}, "coin_big"));
    // Offsets run down from the body's top: the picture ends at -248, this text fills -264 to
    // -384, and the bonus starts at -404. The body is 740 high (900 less 160 for the bar and
    // margins), so the button's top is at -604, clear of the bonus's end at -508.
    body.Kid(p.Field("txtDes", {{0.5f, 1}, {0.5f, 1}, {0, -264}, {kPopupWidth - 96, 120}}, look::kBody, look::kInk));
    {
        Node bonus = p.Group("bonus", {{0.5f, 1}, {0.5f, 1}, {0, -404}, {560, 104}});
        bonus.Kid(p.Picture("imgCoinObj", {{0, 0.5f}, {0, 0.5f}, {24, 0}, {80, 80}}, Icon::Coin));
        // Shares the coin's place, so it starts hidden and one of the two shows at first.
        Node timer = OfferPicture(p, "imgTimerObj", {{0, 0.5f}, {0, 0.5f}, {24, 0}, {80, 80}}, "timer_big");
        timer.active = false;
        bonus.Kid(std::move(timer));
        // Starts at 128, which is the icon's 24 margin, its 80 width and a 24 gap; the width of
        // 408 leaves 24 at the right of the 560.
        bonus.Kid(p.Field("txtBonusNum", {{0, 0.5f}, {0, 0.5f}, {128, 0}, {408, 96}}, look::kHeadline, look::kInk, 3));
        body.Kid(std::move(bonus));
    }
    // Both buttons use this place. The claim button starts active and the disabled one inactive,
    // so they don't overlap on show.
    const At buttonAt{{0.5f, 0}, {0.5f, 0}, {0, 16}, {480, 120}};
    body.Kid(p.RewardButton("btnADGet", buttonAt, text::kClaim));
    Node no = p.DisabledButton("btnADNo", buttonAt, text::kOfferNotReady);
    no.active = false;
    body.Kid(std::move(no));
    MaskButton(root, "btnBackMask");
    Need(root, names);
    return root;
}

Node CoinsWhenShortPopup(Pieces& p, const std::string& viewClass, const std::string& rootName,
                         const std::vector<std::string>& names) {
    const int title = 270101;
    Node root = p.PopupFrame(rootName, viewClass, title, "btnBack", {kPopupWidth, 820});
    // The body here is 660 high (820 less 160): the number field ends at -436 and the button's top
    // is at -524.
    Node& body = Body(AnimatedPanel(root));
    body.Kid(p.Picture("coin", {{0.5f, 1}, {0.5f, 1}, {0, -8}, {176, 176}}, Icon::Coin));
    body.Kid(p.Label("txtTip", {{0.5f, 1}, {0.5f, 1}, {0, -200}, {kPopupWidth - 96, 120}}, text::kCoinsWhenShort, look::kBody,
                     look::kInk));
    body.Kid(p.Field("GetMoneyTxt", {{0.5f, 1}, {0.5f, 1}, {0, -340}, {kPopupWidth - 96, 96}}, look::kHeadline, look::kInk));
    body.Kid(p.RewardButton("btnGet", {{0.5f, 0}, {0.5f, 0}, {0, 16}, {480, 120}}, text::kClaim));
    Need(root, names);
    return root;
}

}  // namespace uigen
