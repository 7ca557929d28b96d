// The garage's views in the one look. The list stands below the coin bar's
// coins-only chip; its rows are copies of the template "Templates/GarageItemUI",
// each with five backgrounds, one per car level. The dialog shows the render
// camera's texture "cheku" with the drag area over it that turns the car.
#include "tools/uigen/Garage.h"

#include "tools/uigen/Builders.h"
#include "tools/uigen/Rooms.h"

namespace uigen {

using look::Colour;
using look::Frame;
using look::Icon;
namespace gt = garage_text;

namespace {

constexpr float kWidth = 1000, kBody = kWidth - 48;
// The list's pop-up: as tall as the screen leaves under the coins-only chip.
constexpr float kListHeight = 1500, kListShift = -40;
constexpr float kRowHeight = 160;
// The row backgrounds of car levels 1 to 5.
constexpr uint32_t kLevelColours[5] = {0x9AA5B1, 0x3DAA62, 0x3C8CE7, 0x8A5CF5, 0xF2B705};

Node Frame_(Pieces& p, const std::string& rootName, const std::string& viewClass, int titleTextId, float height) {
    return GrowingPopup(p, rootName, viewClass, titleTextId, "closeButton", {kWidth, height});
}
Node& Body(Node& root) { return root.kids.front().kids.back(); }

// A button whose label sits in its top half, over a coin and the price the view fills in.
Node PriceButton(Pieces& p, std::string name, const At& at, int textId, const std::string& priceName) {
    Node button = p.PrimaryButton(std::move(name), at, textId);
    Node& label = button.kids.front();
    label.amin = {0, 0.5f};
    label.amax = {1, 1};
    label.size = {-16, -8};
    label.pos = {0, -4};
    button.Kid(p.Picture("coin", {{0.5f, 0}, {0.5f, 0}, {-100, 12}, {44, 44}}, Icon::Coin));
    button.Kid(p.Field(priceName, {{0.5f, 0}, {0, 0}, {-70, 6}, {260, 56}}, look::kBody, look::kWhite, 3));
    return button;
}

// A list toggle: a paper chip with its label, the green bar under it while on.
Node ListToggle(Pieces& p, std::string name, const At& at, int textId, bool on, const std::string& group) {
    Node toggle = p.Picture(std::move(name), at, Frame::Chip, true);
    const std::string key = "garage_" + toggle.name;
    Node mark = p.Picture("Checkmark", {{0.5f, 0}, {0.5f, 0}, {0, 6}, {at.size.x - 48, 10}}, Frame::Badge);
    mark.id = key + "_mark";
    toggle.Kid(std::move(mark));
    toggle.Kid(p.Label("Label", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 4}, {at.size.x - 24, at.size.y - 16}}, textId,
                       look::kBody, look::kInk));
    toggle.C("UI.Toggle").F("graphic", "&" + key + "_mark").F("group", "&" + group).F("isOn", on ? "true" : "false");
    return toggle;
}

// One stored car: its picture, its score, the background of its level; a tap opens its dialog.
Node Row(Pieces& p) {
    const float w = kBody - 16;
    Node row = p.Picture("GarageItemUI", {{0.5f, 1}, {0.5f, 1}, {0, 0}, {w, kRowHeight}}, Frame::Row, true);
    row.C("UI.Button");
    std::string bgs = "[";
    for (int level = 1; level <= 5; ++level) {
        Node bg = Stretched("bg" + std::to_string(level), 6);
        bg.id = "garage_bg" + std::to_string(level);
        bg.active = level == 1;
        bg.C("UI.Image").F("color", Colour(kLevelColours[level - 1], 0.22f)).F("raycastTarget", "false");
        bgs += (level > 1 ? ", &" : "&") + bg.id;
        row.Kid(std::move(bg));
    }
    bgs += "]";
    row.Kid(p.Picture("carFrame", TL(16, 12, 220, 136), Frame::Neutral));
    Node car = p.Group("carImage", TL(24, 16, 204, 128));
    car.id = "garage_car";
    car.C("UI.Image").F("color", Colour(look::kWhite)).F("raycastTarget", "false").F("preserveAspect", "true");
    row.Kid(std::move(car));
    row.Kid(p.Label("scoreLabel", TL(264, 28, 400, 44), gt::kScore, look::kSmall, look::kInk, 3));
    Node score = p.Field("scoreText", TL(264, 72, 400, 64), look::kTitle, look::kInk, 3);
    score.id = "garage_score";
    row.Kid(std::move(score));
    // The perfect mark: the template keeps it hidden, and so the code leaves it.
    Node perfect = p.Picture("isPerfectImage", TL(w - 96, 44, 72, 72), Icon::Star);
    perfect.id = "garage_perfect";
    perfect.active = false;
    row.Kid(std::move(perfect));
    row.C("GarageItemUI")
        .F("scoreText", "&garage_score")
        .F("isPerfectImage", "&garage_perfect")
        .F("carImage", "&garage_car")
        .F("bgList", bgs);
    return row;
}

}  // namespace

Node GaragePanel(Pieces& p, const std::string& viewClass, const std::string& rootName, int titleTextId,
                 const std::vector<std::string>& names) {
    Node root = Frame_(p, rootName, viewClass, titleTextId, kListHeight);
    root.kids.front().pos = {0, kListShift};
    for (Node& k : root.kids)
        if (k.name == "closeButton") k.pos.y += kListShift;
    Node& body = Body(root);
    body.id = "garage_body";
    body.C("UI.ToggleGroup");
    const float bodyHeight = kListHeight - 160;

    // The count over the capacity, its bar, and the full garage's warning.
    body.Kid(p.Label("capacityLabel", TL(0, 0, 208, 56), gt::kCapacity, look::kBody, look::kInk, 3));
    Node bar = p.Picture("capacityBar", TL(216, 8, 520, 40), Frame::Track);
    Node fill = Stretched("capacitySlider", 4);
    fill.C("UI.Image").F("color", Colour(look::kPrimary)).F("type", "3").F("fillMethod", "0").F("raycastTarget", "false");
    bar.Kid(std::move(fill));
    body.Kid(std::move(bar));
    body.Kid(p.Field("capacityText", TL(752, 0, kBody - 752, 56), look::kTitle, look::kInk, 5));
    Node tip = p.Label("carMaxCountTip", TL(0, 68, kBody, 48), text::kGarageFull, look::kBody, look::kWarning, 3);
    tip.active = false;
    body.Kid(std::move(tip));

    // The two list modes.
    body.Kid(ListToggle(p, "toggleScore", TL(0, 128, 300, 88), gt::kByScore, true, "garage_body"));
    body.Kid(ListToggle(p, "toggleCar", TL(316, 128, 300, 88), gt::kByModel, false, "garage_body"));

    // The rows, scrolled.
    const float listTop = 232, buttonHeight = 150, listHeight = bodyHeight - listTop - buttonHeight - 24;
    body.Kid(RowList(p, "parentTransform", TL(0, listTop, kBody, listHeight), "garage"));

    // Expanding (its price; "MAX" in its place at the last capacity) and selling every car.
    const float bw = (kBody - 32) / 2, by = bodyHeight - buttonHeight;
    body.Kid(PriceButton(p, "kuojianButton", TL(0, by, bw, buttonHeight), gt::kExpand, "levelUpMoney"));
    Node max = p.Picture("maxImage", TL(0, by, bw, buttonHeight), Frame::Badge);
    max.active = false;
    max.Kid(p.Label("Text", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {bw - 24, buttonHeight - 16}}, text::kMax,
                    look::kHeadline, look::kWhite));
    body.Kid(std::move(max));
    body.Kid(p.PrimaryButton("AllGarageButton", TL(bw + 32, by, bw, buttonHeight), gt::kSellAll));

    Node templates = Stretched("Templates");
    templates.active = false;
    templates.Kid(Row(p));
    root.Kid(std::move(templates));
    Need(root, names);
    return root;
}

Node GarageCarPanel(Pieces& p, const std::string& viewClass, const std::string& rootName, int titleTextId,
                    const std::vector<std::string>& names) {
    const float height = 1320;
    Node root = Frame_(p, rootName, viewClass, titleTextId, height);
    Node& body = Body(root);
    const float bodyHeight = height - 160;

    // The level badge, the model's name and level.
    Node badge = p.Group("Qualtily", TL(0, 0, 96, 96));
    badge.C("UI.Image").F("color", Colour(look::kWhite)).F("raycastTarget", "false").F("preserveAspect", "true");
    body.Kid(std::move(badge));
    body.Kid(p.Field("Name", TL(116, 0, kBody - 116, 56), look::kTitle, look::kInk, 3));
    body.Kid(p.Field("Level", TL(116, 56, 400, 44), look::kBody, look::kInk, 3));

    // The 3D car, turned by a drag over it.
    // Square, as the texture is.
    Node render = p.Group("carRender", TL((kBody - 620) / 2, 116, 620, 620));
    // Its texture is the render camera's "cheku", handed over by the dialog.
    render.C("UI.RawImage").F("color", Colour(look::kWhite)).F("raycastTarget", "false");
    render.Kid(Stretched("Dragrect"));
    body.Kid(std::move(render));

    // The score and the sale price.
    body.Kid(p.Label("scoreLabel", TL(0, 768, 400, 56), gt::kScore, look::kBody, look::kInk, 3));
    body.Kid(p.Field("Score", TL(452, 768, 500, 56), look::kTitle, look::kInk, 5));
    body.Kid(p.Label("priceLabel", TL(0, 840, 400, 56), gt::kSalePrice, look::kBody, look::kInk, 3));
    body.Kid(p.Picture("coin", TL(kBody - 360, 846, 44, 44), Icon::Coin));
    body.Kid(p.Field("OutPrice", TL(kBody - 300, 840, 300, 56), look::kTitle, look::kInk, 5));

    body.Kid(p.PrimaryButton("btnSell", TL((kBody - 520) / 2, bodyHeight - 150, 520, 150), gt::kSell));
    Need(root, names);
    return root;
}

Node SellAllCarsPanel(Pieces& p, const std::string& viewClass, const std::string& rootName, int titleTextId,
                      const std::vector<std::string>& names) {
    const float height = 820;
    Node root = Frame_(p, rootName, viewClass, titleTextId, height);
    Node& body = Body(root);
    const float bodyHeight = height - 160;
    body.Kid(p.Label("note", TL(0, 0, kBody, 72), gt::kSellAllHow, look::kBody, look::kInk));

    // Two ways to sell: 80 % at once, or the full sum for a reward.
    const float cw = (kBody - 24) / 2, ch = bodyHeight - 96;
    Node eighty = p.Picture("eightCard", TL(0, 96, cw, ch), Frame::Row);
    eighty.Kid(p.Label("caption", TL(16, 24, cw - 32, 56), gt::kEighty, look::kTitle, look::kInk));
    eighty.Kid(p.Picture("coin", TL(40, 150, 56, 56), Icon::Coin));
    eighty.Kid(p.Field("eigthMoney", TL(104, 136, cw - 144, 84), look::kHeadline, look::kInk));
    eighty.Kid(p.PrimaryButton("btnEightSell", {{0.5f, 0}, {0.5f, 0}, {0, 24}, {cw - 48, 130}}, gt::kSell));
    body.Kid(std::move(eighty));

    Node full = p.Picture("fullCard", TL(cw + 24, 96, cw, ch), Frame::Row);
    full.Kid(p.Label("caption", TL(16, 24, cw - 32, 56), gt::kFullPrice, look::kTitle, look::kInk));
    // What the reward adds to the 80 %: "480+" and "121".
    full.Kid(p.Picture("coin", TL(24, 156, 44, 44), Icon::Coin));
    full.Kid(p.Field("eightPrice", TL(72, 136, (cw - 72) / 2 - 4, 84), look::kTitle, look::kInk, 5));
    full.Kid(p.Field("originalPrice", TL(72 + (cw - 72) / 2 + 4, 136, (cw - 72) / 2 - 20, 84), look::kTitle,
                     look::kReward, 3));
    full.Kid(p.RewardButton("btnWatchAdSell", {{0.5f, 0}, {0.5f, 0}, {0, 24}, {cw - 48, 130}}, gt::kSell));
    body.Kid(std::move(full));
    Need(root, names);
    return root;
}

}  // namespace uigen
