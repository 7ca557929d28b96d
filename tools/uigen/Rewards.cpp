// The reward window in the one look. The two tabs are toggles of one group over
// the two panels; the day items carry their background as their first picture
// and their day as their first text, as the login tab finds them. The online
// entries are copies of "Templates/OnlineItemUI", made by the online panel.
#include "tools/uigen/Rewards.h"

#include <algorithm>
#include <stdexcept>

#include "tools/uigen/Builders.h"

namespace uigen {

using look::Colour;
using look::Frame;
using look::Icon;
namespace rt = reward_text;

namespace {

constexpr float kWidth = 1000, kBody = kWidth - 48, kHeight = 1320;
constexpr float kTabsHeight = 88, kPanelTop = kTabsHeight + 24, kPanelHeight = kHeight - 160 - kPanelTop;
constexpr float kDayW = (kBody - 3 * 16) / 4, kDayH = 280;
constexpr float kRowHeight = 160;
// The online tab's time scale: the waits of the online rewards, on a bar of 2700 s.
constexpr float kScale = 2700;
constexpr int kScaleMarks[5] = {300, 600, 900, 1800, 2700};

At Centre(float x, float y, float w, float h) { return Centred({x, y}, {w, h}); }

// A text that every language writes alike (a number).
Node Literal(Pieces& p, std::string name, const At& at, const std::string& text, int size, uint32_t colour) {
    Node n = p.Field(std::move(name), at, size, colour);
    for (Comp& c : n.comps)
        if (c.type == "UI.Text")
            for (auto& [field, value] : c.fields)
                if (field == "text") value = Str(text);
    return n;
}

// A picture the code tints or swaps, by resource path.
Node Sprite(Pieces& p, std::string name, const At& at, const std::string& path, bool raycast = false) {
    Node n = p.Group(std::move(name), at);
    auto& c = n.C("UI.Image").F("color", Colour(look::kWhite)).F("sprite", "@" + Str(path));
    if (!raycast) c.F("raycastTarget", "false");
    return n;
}

// What a day pays, read from the day's row of the login table, so the item
// shows what the claim grants: an icon, and a number or a text.
struct DayReward {
    Icon icon;
    std::string number;  // or, when empty, `textId`
    int textId;
};
DayReward DayOf(const std::vector<RowPakSpace::LoginConfigData>& rows, int day) {
    const RowPakSpace::LoginConfigData* row = nullptr;
    for (const auto& r : rows)
        if (r.ID == day) row = &r;  // the last row of a day wins, as when claiming
    const std::string what = "login day " + std::to_string(day);
    if (!row) throw std::runtime_error(what + " has no row in LoginConfigData");
    const std::string pays = what + " pays " + std::to_string(row->bonusNum);
    switch (row->bonusType) {
        case 0: return {Icon::Coin, std::to_string(row->bonusNum), 0};
        case 1:
            for (const auto& [minutes, id] : {std::pair{5, rt::kIncome5}, {10, rt::kIncome10}, {15, rt::kIncome15}})
                if (row->bonusNum == minutes) return {Icon::Coin, "", id};
            throw std::runtime_error(pays + " minutes' income: there is a text for 5, 10 or 15 minutes only");
        case 2: case 3: case 4: case 5: case 6:
            if (row->bonusNum == 2) return {Icon::Cards, "", rt::kParts};
            throw std::runtime_error(pays + " parts: there is a text for 2 parts only");
        case 7: return {Icon::Car, "", rt::kNewModel};
    }
    throw std::runtime_error(what + " has the unknown bonusType " + std::to_string(row->bonusType));
}

// One day item: its background (tinted by the code), its day, what it pays in
// a paper chip, the claimed tick and the mark of the day to claim.
Node DayItem(Pieces& p, int day, const At& at, const DayReward& r) {
    const bool later = day == 8;
    const std::string key = "reward_day" + std::to_string(day);
    Node item = p.Group(later ? "moreItem" : "day" + std::to_string(day), at);
    Node bg = later ? Sprite(p, "BG", at, "RepairUI/27未选中背景") : p.Picture("BG", at, Frame::Row);
    Stretch(bg);
    item.Kid(std::move(bg));
    Node dayText = p.Label("dayText", TL(8, 22, at.size.x - 16, 52), later ? rt::kLaterDays : rt::kDay1 + day - 1,
                           look::kBody, 0x4556DC);
    dayText.id = key + "_day";
    item.Kid(std::move(dayText));
    // The later days' item says under its icon that it stands for every further day.
    const float icon = later ? 84 : 104;
    item.Kid(p.Picture("icon", Centre(0, later ? 20 : 8, icon, icon), r.icon));
    if (later) {
        Node every = p.Label("carText", TL(8, 166, at.size.x - 16, 36), rt::kEveryLaterDay, look::kSmall, 0x333333);
        every.id = key + "_every";
        item.Kid(std::move(every));
    }
    const At chipAt{{0.5f, 0}, {0.5f, 0}, {0, 12}, {at.size.x - 20, 64}};
    Node chip = p.Picture("amount", chipAt, Frame::Chip);
    const At textAt = Centre(0, 0, chipAt.size.x - 12, 56);
    if (!r.number.empty()) chip.Kid(Literal(p, later ? "profitText" : "Text", textAt, r.number, look::kSmall, look::kInk));
    else chip.Kid(p.Label(later ? "profitText" : "Text", textAt, r.textId, look::kSmall, look::kInk));
    chip.kids.back().id = key + "_amount";
    item.Kid(std::move(chip));
    // The claimed stamp over the icon.
    Node tick = p.Picture("isGetIamge", Centre(0, 8, at.size.x - 64, 56), Frame::Badge);
    tick.id = key + "_tick";
    tick.active = false;
    tick.Kid(p.Label("Text", Centre(0, 0, at.size.x - 72, 52), rt::kClaimed, look::kSmall, look::kWhite));
    item.Kid(std::move(tick));
    // The day to claim: a gold ring round the item and a gold tag on its top edge.
    Node today = p.Group("isCurrentDay", at);
    Stretch(today, -6);
    today.id = key + "_today";
    today.active = false;
    Node ring = Sprite(p, "ring", at, "RewardUI/today_frame");
    Stretch(ring);
    today.Kid(std::move(ring));
    Node tag = p.Picture("tag", {{0.5f, 1}, {0.5f, 0.5f}, {0, -6}, {136, 44}}, Frame::Chip);
    for (Comp& comp : tag.comps)
        if (comp.type == "UI.Image")
            for (auto& [field, value] : comp.fields)
                if (field == "color") value = Colour(look::kCoin);
    tag.Kid(p.Label("Text", Centre(0, 0, 128, 40), rt::kToday, look::kSmall, look::kInk));
    today.Kid(std::move(tag));
    item.Kid(std::move(today));
    auto& c = item.C(later ? "LoginItemExtraUI" : "LoginItemUI")
                  .F("isGetIamge", "&" + key + "_tick")
                  .F("isCurrentDay", "&" + key + "_today");
    if (later) c.F("carText", "&" + key + "_every").F("profitText", "&" + key + "_amount");
    return item;
}

// A tab: a paper chip with its caption (coloured by the window), the bar under it while on.
Node TabToggle(Pieces& p, std::string name, std::string captionName, const At& at, int textId, bool on) {
    Node toggle = p.Picture(std::move(name), at, Frame::Chip, true);
    const std::string key = "reward_" + toggle.name;
    Node mark = p.Picture("Checkmark", {{0.5f, 0}, {0.5f, 0}, {0, 6}, {at.size.x - 48, 10}}, Frame::Badge);
    mark.id = key + "_mark";
    toggle.Kid(std::move(mark));
    toggle.Kid(p.Label(std::move(captionName), Centre(0, 4, at.size.x - 24, at.size.y - 16), textId, look::kBody,
                       0x2733AA));
    toggle.C("UI.Toggle")
        .F("graphic", "&" + key + "_mark")
        .F("group", "&reward_body")
        .F("isOn", on ? "true" : "false");
    return toggle;
}

Node LoginPanel(Pieces& p, const std::vector<RowPakSpace::LoginConfigData>& days) {
    Node login = p.Group("loginUI", TL(0, kPanelTop, kBody, kPanelHeight));
    std::string items = "[";
    for (int day = 1; day <= 8; ++day) {
        const int i = day - 1;
        const At at = TL((i % 4) * (kDayW + 16), (i / 4) * (kDayH + 24) + 20, kDayW, kDayH);
        Node item = DayItem(p, day, at, DayOf(days, day));
        if (day <= 7) {
            item.id = "reward_item" + std::to_string(day);
            items += (day > 1 ? ", &" : "&") + item.id;
        } else {
            item.id = "reward_more";
        }
        login.Kid(std::move(item));
    }
    items += "]";
    const float hintY = 2 * (kDayH + 24) + 40;
    login.Kid(p.Label("how", TL(0, hintY, kBody, 56), rt::kLoginHow, look::kBody, look::kInk));
    const V2 button{420, 130};
    const float by = kPanelHeight - button.y - 40;
    Node plain = p.PrimaryButton("normalButton", TL(kBody / 2 - button.x - 24, by, button.x, button.y), text::kClaim);
    plain.id = "reward_normal";
    login.Kid(std::move(plain));
    // Claim x2 (the boosts' text).
    Node twice = p.RewardButton("doubleGetButton", TL(kBody / 2 + 24, by, button.x, button.y), 270701);
    twice.id = "reward_double";
    login.Kid(std::move(twice));
    login.C("LoginUI")
        .F("loginItemUIs", items)
        .F("moreItem", "&reward_more")
        .F("normalButton", "&reward_normal")
        .F("doubleGetButton", "&reward_double");
    return login;
}

// The bar of the time online with its scale of five marks under it.
Node TimeScale(Pieces& p, Node& online, std::string& marks) {
    const float barX = 24, barW = kBody - 48;
    Node bar = p.Picture("timeSlider", TL(barX, 20, barW, 32), Frame::Track);
    Node area;
    area.name = "Fill Area";
    Stretch(area, 4);
    Node fill;
    fill.name = "Fill";
    fill.id = "reward_time_fill";
    Stretch(fill);
    fill.C("UI.Image").F("color", Colour(look::kCoin)).F("raycastTarget", "false");
    area.Kid(std::move(fill));
    bar.Kid(std::move(area));
    bar.id = "reward_time";
    bar.C("UI.Slider").F("fillRect", "&reward_time_fill").F("value", "0").F("interactable", "false");
    marks = "[";
    for (int i = 0; i < 5; ++i) {
        const float w = 150, at = barX + barW * static_cast<float>(kScaleMarks[i]) / kScale;
        const float x = std::clamp(at - w / 2, 0.0f, kBody - w);
        Node tick = p.Picture("tick" + std::to_string(i + 1), TL(at - 3, 12, 6, 48), Frame::Track);
        online.Kid(std::move(tick));
        Node label = p.Field("minute" + std::to_string(kScaleMarks[i] / 60), TL(x, 64, w, 48), look::kSmall, look::kInk,
                             at - w / 2 < x ? 3 : (at - w / 2 > x ? 5 : 4));
        label.id = "reward_minute" + std::to_string(i + 1);
        marks += (i ? ", &" : "&") + label.id;
        online.Kid(std::move(label));
    }
    marks += "]";
    return bar;
}

// One online entry: two backgrounds, the icon, title, name, the reward's
// picture and count; the claim button, the wait with its time, or the claimed badge.
Node OnlineRow(Pieces& p) {
    const float w = kBody - 24;
    Node row = p.Group("OnlineItemUI", {{0.5f, 1}, {0.5f, 1}, {0, 0}, {w, kRowHeight}});
    const At full = TL(0, 0, w, kRowHeight);
    Node can = p.Picture("canGetImageBG", full, Frame::Primary);
    can.id = "reward_row_can";
    Stretch(can);
    row.Kid(std::move(can));
    Node cannot = p.Picture("canNotGetImageBG", full, Frame::Row);
    cannot.id = "reward_row_cannot";
    Stretch(cannot);
    row.Kid(std::move(cannot));
    Node icon = p.Group("iconImage", TL(20, 20, 120, 120));
    icon.id = "reward_row_icon";
    icon.C("UI.Image").F("color", Colour(look::kWhite)).F("raycastTarget", "false").F("preserveAspect", "true");
    row.Kid(std::move(icon));
    auto field = [&](const char* name, const At& at, int size, int align) {
        Node n = p.Field(name, at, size, 0x333333, align);
        n.id = std::string("reward_row_") + name;
        return n;
    };
    row.Kid(field("titleText", TL(164, 16, 420, 60), look::kTitle, 3));
    row.Kid(field("rewardText", TL(164, 88, 120, 52), look::kSmall, 3));
    Node picture = p.Group("rewardImage", TL(288, 86, 56, 56));
    picture.id = "reward_row_picture";
    picture.C("UI.Image").F("color", Colour(look::kWhite)).F("raycastTarget", "false").F("preserveAspect", "true");
    row.Kid(std::move(picture));
    row.Kid(field("nameText", TL(352, 88, 120, 52), look::kSmall, 3));
    row.Kid(field("countText", TL(476, 88, 200, 52), look::kSmall, 3));
    const At right = {{1, 0.5f}, {1, 0.5f}, {-24, 0}, {230, 110}};
    Node get = p.PrimaryButton("getButton", right, text::kClaim);
    get.id = "reward_row_get";
    get.active = false;
    row.Kid(std::move(get));
    Node wait = p.Picture("timeImage", right, Frame::Chip);
    wait.id = "reward_row_wait";
    Node time = p.Field("timeText", Centre(0, 0, 210, 64), look::kTitle, look::kInk);
    time.id = "reward_row_time";
    wait.Kid(std::move(time));
    row.Kid(std::move(wait));
    Node got = p.Picture("hasGetImage", right, Frame::Badge);
    got.id = "reward_row_got";
    got.active = false;
    got.Kid(p.Label("Text", Centre(0, 0, 210, 64), rt::kClaimed, look::kBody, look::kWhite));
    row.Kid(std::move(got));
    row.C("OnlineItemUI")
        .F("timeText", "&reward_row_time")
        .F("getButton", "&reward_row_get")
        .F("timeImage", "&reward_row_wait")
        .F("hasGetImage", "&reward_row_got")
        .F("canGetImageBG", "&reward_row_can")
        .F("canNotGetImageBG", "&reward_row_cannot")
        .F("titleText", "&reward_row_titleText")
        .F("nameText", "&reward_row_nameText")
        .F("rewardText", "&reward_row_rewardText")
        .F("iconImage", "&reward_row_icon")
        .F("rewardImage", "&reward_row_picture")
        .F("countText", "&reward_row_countText");
    return row;
}

Node OnlinePanel(Pieces& p, std::string& marks) {
    Node online = p.Group("onlineUI", TL(0, kPanelTop, kBody, kPanelHeight));
    online.active = false;
    online.Kid(TimeScale(p, online, marks));
    const float listTop = 132;
    online.Kid(RowList(p, "parentTransform", TL(0, listTop, kBody, kPanelHeight - listTop), "reward"));
    online.C("OnlineUI")
        .F("item", "&reward_online_row")
        .F("parentTransform", "&reward_content")
        .F("timeSlider", "&reward_time");
    return online;
}

}  // namespace

Node RewardPopup(Pieces& p, const std::string& viewClass, const std::string& rootName, int titleTextId,
                 const std::vector<std::string>& names, const std::vector<RowPakSpace::LoginConfigData>& days) {
    Node root = p.PopupFrame(rootName, viewClass, titleTextId, "hideButton", {kWidth, kHeight});
    Node& panel = root.kids.front();
    panel.C("UI.UiAnimation").F("kind", "1").F("duration", "0.25");
    Node& body = panel.kids.back();
    body.id = "reward_body";
    body.C("UI.ToggleGroup");
    const float tabW = 320, tabsX = (kBody - 2 * tabW - 24) / 2;
    body.Kid(TabToggle(p, "toggleLogin", "loginText", TL(tabsX, 0, tabW, kTabsHeight), rt::kLoginTab, true));
    Node online = TabToggle(p, "toggleOnline", "onlineText", TL(tabsX + tabW + 24, 0, tabW, kTabsHeight),
                            rt::kOnlineTab, false);
    // The mark of an online reward waiting, at the tab's corner.
    Node warning = p.RedDot("rewardWarningImage");
    warning.size = {32, 32};
    online.Kid(std::move(warning));
    body.Kid(std::move(online));
    body.Kid(LoginPanel(p, days));
    std::string marks;
    body.Kid(OnlinePanel(p, marks));

    Node templates = p.Group("Templates", TL(0, 0, 0, 0));
    Stretch(templates);
    templates.active = false;
    Node row = OnlineRow(p);
    row.id = "reward_online_row";
    templates.Kid(std::move(row));
    root.Kid(std::move(templates));
    for (Comp& c : root.comps)
        if (c.type == viewClass) c.F("minuetList", marks);
    Need(root, names);
    return root;
}

}  // namespace uigen
