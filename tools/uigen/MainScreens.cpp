// The coin bar along the top and the main screen along the bottom and the edges.
// Between them the garage stays in view and takes the taps: the roots draw
// nothing and only the pieces take the pointer.

#include "tools/uigen/Builders.h"
#include "tools/uigen/MainPanel.h"
#include "tools/uigen/Offers.h"
#include "tools/uigen/Pieces.h"
#include "tools/uigen/Settings.h"
#include "tools/uigen/Tasks.h"
#include "tools/uigen/Visitors.h"

namespace uigen {

using look::Colour;
using look::Frame;
using look::Icon;

namespace {

constexpr float kMargin = 32;
constexpr float kCanvasWidth = 1080;
// The ticker's lines and the gap between them; the panel folds the ticker by a
// bottom inset of 175.
constexpr float kTickerLine = 52, kTickerSpacing = 4, kTickerFoldedInset = 175;
// The coin chip: room for about 30 % more than "999.99B". The coin bar and the
// panels' coins-only bar put it at the same place.
constexpr float kCoinChipWidth = 266, kChipHeight = 80, kPortrait = 104;
const At kCoinChipAt{{0, 1}, {0, 1}, {kMargin, -kMargin - (kPortrait - kChipHeight) / 2}, {kCoinChipWidth, kChipHeight}};

Node Root(const std::string& name, const std::string& viewClass) {
    Node root;
    root.name = name;
    root.amin = {0, 0};
    root.amax = {1, 1};
    root.size = {0, 0};
    root.C(viewClass);
    return root;
}

// A bar: its groove, and a fill the panel sets (empty until then). `key` names
// it in its file (its name, unless the file holds two of that name).
Node Bar(Pieces& p, std::string name, const At& at, uint32_t fill, std::string key = {}) {
    Node bar = p.Picture(std::move(name), at, Frame::Track);
    if (key.empty()) key = bar.name;
    else bar.id = key;
    Node area;
    area.name = "Fill Area";
    area.amin = {0, 0};
    area.amax = {1, 1};
    area.size = {-8, -8};
    Node f;
    f.name = "Fill";
    f.id = key + "_fill";
    f.amin = {0, 0};
    f.amax = {1, 1};
    f.size = {0, 0};
    f.C("UI.Image").F("color", Colour(fill)).F("raycastTarget", "false");
    area.Kid(std::move(f));
    bar.Kid(std::move(area));
    bar.C("UI.Slider").F("fillRect", "&" + key + "_fill").F("value", "0").F("interactable", "false");
    return bar;
}

// A reward effect of a currency chip: a particle burst, played by the bar.
Node Burst(std::string name) {
    Node n;
    n.name = std::move(name);
    n.amin = {0, 0.5f};
    n.amax = {0, 0.5f};
    n.pos = {40, 0};
    n.size = {56, 56};
    n.C("ParticleSystem")
        .F("duration", "0.6")
        .F("loop", "false")
        .F("startLifetime", "0.6")
        .F("playOnAwake", "false");
    return n;
}

}  // namespace

Node CoinBar(Pieces& p, const std::string& viewClass, const std::string& rootName, const std::vector<std::string>& names) {
    Node root = Root(rootName, viewClass);
    // Two rows: the chips of coins, diamonds and cars with the portrait at the
    // right; under them the manager's level, its experience and the shop stars.
    // (Five chips in one row leave the numbers no room to grow.) The number
    // fields have room for about 30 % more than "999.99B", "12345" and "50/50".
    const float top = -kMargin, chipH = kChipHeight, portrait = kPortrait, gap = 16;
    const float chipTop = top - (portrait - chipH) / 2;
    float x = kMargin;
    auto next = [&](float width) {
        const At at{{0, 1}, {0, 1}, {x, chipTop}, {width, chipH}};
        x += width + gap;
        return at;
    };
    Node& coinChip = root.Kid(p.CurrencyChip("coinChip", next(kCoinChipWidth), Icon::Coin, "txtCoin"));
    coinChip.Kid(Burst("cashParticleSystem"));
    coinChip.Kid(Burst("cashGlowParticleSystem"));
    Node& diamondChip = root.Kid(p.CurrencyChip("diamondChip", next(220), Icon::Diamond, "txtDia"));
    diamondChip.Kid(Burst("diamondParticleSystem"));
    diamondChip.Kid(Burst("diamondGlowParticleSystem"));
    root.Kid(p.CurrencyChip("carChip", next(200), Icon::Car, "carCountText"));
    root.Kid(p.EdgeButton("changZhang", {{1, 1}, {1, 1}, {-kMargin, top}, {portrait, portrait}}, Icon::Portrait));
    {
        // The master bar (level, experience bar and figures) and the star bar (five
        // stars over their own bar) share one chip.
        const float h = 56, badgeW = 104, barW = 260, expW = 220, star = 32, starGap = 6, stars = 5 * star + 4 * starGap;
        const float width = 12 + badgeW + 16 + barW + 12 + expW + 12 + stars + 16;
        Node level = p.Picture("levelChip", {{0, 1}, {0, 1}, {kMargin, chipTop - chipH - 12}, {width, h}}, Frame::Chip);
        const float masterW = 12 + badgeW + 16 + barW + 12 + expW;
        Node master = p.Group("masterBar", {{0, 0.5f}, {0, 0.5f}, {0, 0}, {masterW, h}});
        float lx = 12;
        master.Kid(p.Badge("levelBadge", {{0, 0.5f}, {0, 0.5f}, {lx, 0}, {badgeW, h - 12}}, "txtLV"));
        master.kids.back().kids.back().id = "master_txtLV";
        lx += badgeW + 16;
        master.Kid(Bar(p, "slider3", {{0, 0.5f}, {0, 0.5f}, {lx, 0}, {barW, 20}}, look::kExperience, "master_slider3"));
        lx += barW + 12;
        master.Kid(p.Field("txtExp", {{0, 0.5f}, {0, 0.5f}, {lx, 0}, {expW, h}}, look::kSmall, look::kInk, 3));
        master.kids.back().id = "master_txtExp";
        master.C("ExpLvCtrl")
            .F("txtLV", "&master_txtLV")
            .F("txtExp", "&master_txtExp")
            .F("slider3", "&master_slider3");
        level.Kid(std::move(master));

        // Each star's slot shows an empty star; the earned star lies over it, hidden
        // until the bar grants it.
        const float barH = 12;
        Node starBar = p.Group("starBar", {{0, 0.5f}, {0, 0.5f}, {masterW + 12, 0}, {stars, h - 12}});
        Node row = p.Group("starList", {{0.5f, 1}, {0.5f, 1}, {0, 0}, {stars, star}});
        std::string refs;
        for (int i = 0; i < 5; ++i) {
            const std::string n = std::to_string(i + 1);
            Node slot = p.Picture("star" + n, {{0, 0.5f}, {0, 0.5f}, {i * (star + starGap), 0}, {star, star}},
                                  Icon::StarEmpty);
            Node on = p.Picture("on", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {star, star}}, Icon::Star);
            on.id = "star" + n + "_on";
            on.active = false;
            slot.Kid(std::move(on));
            row.Kid(std::move(slot));
            refs += (i ? ", &" : "&") + ("star" + n + "_on");
        }
        starBar.Kid(std::move(row));
        starBar.Kid(Bar(p, "slider3", {{0.5f, 0}, {0.5f, 0}, {0, 0}, {stars, barH}}, look::kCoin, "star_slider3"));
        starBar.C("StarCtrlUIQ").F("slider3", "&star_slider3").F("starList", "[" + refs + "]");
        level.Kid(std::move(starBar));
        root.Kid(std::move(level));
    }
    Need(root, names);
    return root;
}

Node CoinBarInside(Pieces& p, const std::string& viewClass, const std::string& rootName,
                   const std::vector<std::string>& names) {
    Node root = Root(rootName, viewClass);
    Node& coinChip = root.Kid(p.CurrencyChip("coinChip", kCoinChipAt, Icon::Coin, "txtCoin"));
    coinChip.Kid(Burst("cashParticleSystem"));
    coinChip.Kid(Burst("cashGlowParticleSystem"));
    Need(root, names);
    return root;
}

Node MainScreen(Pieces& p, const std::string& viewClass, const std::string& rootName,
                const std::vector<std::string>& names) {
    Node root = Root(rootName, viewClass);

    // The dock: seven round-cornered tiles with their labels, in the order of the
    // panel's buttons. The market and workshop buttons are the root's own children
    // (the guide reveals them apart and points at them by "mainPanel(Clone)/name");
    // the others wait in "bottomObj", which the first guide stage keeps hidden.
    struct DockButton {
        const char* name;
        Icon icon;
        int text;
        const char* dot;  // its red dot, if any
    };
    const DockButton dock[] = {
        {"btnSetting", Icon::Settings, text::kSettings, nullptr},
        {"BtnPartMarket", Icon::Market, text::kMarket, "marketRedDotObj"},
        {"BtnCarMerge", Icon::Workshop, text::kWorkshop, nullptr},
        {"btnCard", Icon::Cards, text::kModels, "TuJianRedPoint"},
        {"btnCar", Icon::Garage, text::kGarage, "carWarningImage"},
        {"btnReward", Icon::Rewards, text::kRewards, "rewardWarningImage"},
        {"btnStatistics", Icon::Statistics, text::kStatistics, nullptr},
    };
    const float cell = (kCanvasWidth - 2 * kMargin) / 7, tile = 128, labelH = 36, tileY = kMargin + labelH + 6 + tile / 2;
    const float dockTop = tileY + tile / 2 + 14;
    Node bottom = p.Group("bottomObj", {{0.5f, 0}, {0.5f, 0}, {0, 0}, {kCanvasWidth, dockTop + 16}});
    // The strips behind the buttons let a tap through to the garage.
    bottom.Kid(p.Picture("dockBar", {{0.5f, 0}, {0.5f, 0}, {0, 16}, {kCanvasWidth - 32, dockTop - 16}}, Frame::Strip));
    std::vector<Node> guided;
    for (int i = 0; i < 7; ++i) {
        const DockButton& d = dock[i];
        Node b = p.IconButton(d.name, {{0, 0}, {0.5f, 0.5f}, {kMargin + cell * (static_cast<float>(i) + 0.5f), tileY}, {tile, tile}},
                              d.icon, d.text);
        if (d.dot) b.Kid(p.RedDot(d.dot));
        if (std::string(d.name) == "BtnPartMarket" || std::string(d.name) == "BtnCarMerge") guided.push_back(std::move(b));
        else bottom.Kid(std::move(b));
    }

    // The ticker above the dock: the latest income and wage lines, their
    // backdrop the press area that opens it. Folded (the view's bottom inset
    // of 175) it shows the newest line and a little of the gap above it, none
    // of the line before.
    const float tickerY = dockTop + 16, tickerH = kTickerFoldedInset + kTickerLine + kTickerSpacing / 2;
    {
        Node scroll = p.Group("scrollView", {{0, 0}, {0, 0}, {kMargin, tickerY}, {600, tickerH}});
        Node view;
        view.name = "Viewport";
        view.id = "scrollView_viewport";
        view.amin = {0, 0};
        view.amax = {1, 1};
        view.size = {0, 0};
        view.C("UI.RectMask2D");
        Node press;
        press.name = "extraButton";
        press.amin = {0, 0};
        press.amax = {1, 1};
        press.size = {0, 0};
        press.C("UI.Image").F("color", Colour(look::kShade, 0.35f));
        view.Kid(std::move(press));
        Node content;
        content.name = "Content";
        content.id = "scrollView_content";
        content.amin = {0, 1};
        content.amax = {1, 1};
        content.pivot = {0.5f, 1};
        content.size = {0, 0};
        content.C("UI.VerticalLayoutGroup").F("spacing", Num(kTickerSpacing)).F("childControlWidth", "true").F("childForceExpandWidth", "true");
        content.C("UI.ContentSizeFitter").F("verticalFit", "2");
        view.Kid(std::move(content));
        scroll.Kid(std::move(view));
        scroll.C("UI.ScrollRect")
            .F("content", "&scrollView_content")
            .F("viewport", "&scrollView_viewport")
            .F("horizontal", "false")
            .F("vertical", "true");
        root.Kid(std::move(scroll));
    }

    // The task bar above the ticker: the task, its progress, go or claim.
    const float taskY = tickerY + tickerH + 16, taskH = 128;
    {
        Node bar = p.Picture("taskBar", {{0.5f, 0}, {0.5f, 0}, {0, taskY}, {kCanvasWidth - 2 * kMargin, taskH}}, Frame::Strip);
        const float button = 216, textRight = kCanvasWidth - 2 * kMargin - button - 24;
        bar.Kid(p.Picture("taskIcon", {{0, 0.5f}, {0, 0.5f}, {16, 0}, {72, 72}}, Icon::Tasks));
        const float left = 16 + 72 + 16;
        // The task on up to two lines, its progress under it.
        bar.Kid(p.Field("txtDes", {{0, 1}, {0, 1}, {left, -8}, {textRight - left, 76}}, look::kSmall, look::kWhite, 3));
        bar.Kid(Bar(p, "taskSlider", {{0, 0}, {0, 0}, {left, 16}, {textRight - left - 120, 20}}, look::kExperience));
        bar.Kid(p.Field("txtNum", {{0, 0}, {1, 0}, {textRight, 8}, {108, 36}}, look::kSmall, look::kWhite, 5));
        const At buttonAt{{1, 0.5f}, {1, 0.5f}, {-8, 0}, {button, 96}};
        // Saved in the claim state; the task bar switches between the two.
        Node doing = p.Group("doingObj", {{1, 0.5f}, {1, 0.5f}, {0, 0}, {button + 16, taskH}});
        doing.active = false;
        doing.Kid(p.PrimaryButton("btnDoing", buttonAt, text::kGo));
        bar.Kid(std::move(doing));
        Node get = p.Group("getObj", {{1, 0.5f}, {1, 0.5f}, {0, 0}, {button + 16, taskH}});
        Node claim = p.PrimaryButton("btnGet", buttonAt, text::kClaim);
        // The reward over the label's lower edge: coin and amount.
        Node& label = claim.kids.front();
        label.size.y = -8 - 40;
        label.pos.y = 18;
        for (auto& [field, value] : label.comps.front().fields)
            if (field == "fontSize") value = Num(static_cast<float>(look::kBody));
        claim.Kid(p.Picture("coin", {{0, 0}, {0, 0}, {44, 6}, {32, 32}}, Icon::Coin));
        claim.Kid(p.Field("txtGetCoinNum", {{0, 0}, {0, 0}, {80, 4}, {button - 96, 36}}, look::kSmall, look::kWhite, 3));
        get.Kid(std::move(claim));
        bar.Kid(std::move(get));
        Node done = p.Label("allDoneObj", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {kCanvasWidth - 2 * kMargin - 48, taskH}},
                            text::kAllTasksDone, look::kBody, look::kWhite);
        done.active = false;
        bar.Kid(std::move(done));
        root.Kid(std::move(bar));
    }

    root.Kid(std::move(bottom));
    for (Node& b : guided) root.Kid(std::move(b));

    // The right edge: double profit and its countdown, then the offers.
    const float edge = 104, edgeTop = -212;  // under the coin bar
    root.Kid(p.EdgeButton("doubleTimeButton", {{1, 1}, {1, 1}, {-kMargin, edgeTop}, {edge, edge}}, Icon::Double));
    {
        Node obj = p.Picture("doubleTimeObj", {{1, 1}, {1, 1}, {-kMargin + 8, edgeTop - edge - 8}, {300, 48}}, Frame::Strip);
        obj.active = false;
        obj.Kid(p.Field("doubleTimeText", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {284, 44}}, look::kSmall, look::kWhite));
        root.Kid(std::move(obj));
    }
    root.Kid(OfferStrip(p, {{1, 1}, {1, 1}, {-kMargin, edgeTop - edge - 72}, {edge, 3 * edge + 32}}));
    // The left edge: the map, building, the visitors (shown while they are there).
    root.Kid(MiniMap(p, {{0, 1}, {0, 1}, {kMargin, edgeTop}, {edge, edge}}));
    root.Kid(p.EdgeButton("buildButton", {{0, 1}, {0, 1}, {kMargin, edgeTop - edge - 24}, {edge, edge}}, Icon::Build));
    {
        // The visitor strip: empty until a group buyer or a rich visitor comes.
        Node strip = p.Group("visitorStrip", {{0, 1}, {0, 1}, {kMargin, edgeTop - 2 * (edge + 24)}, {edge, 2 * edge + 24}});
        strip.C("UI.VerticalLayoutGroup").F("spacing", "24").F("childAlignment", "1");
        Node group = p.EdgeButton("tuangouObj", {{0.5f, 1}, {0.5f, 1}, {0, 0}, {edge, edge}}, Icon::GroupBuy);
        group.active = false;
        strip.Kid(std::move(group));
        Node rich = p.EdgeButton("btnTuHao", {{0.5f, 1}, {0.5f, 1}, {0, 0}, {edge, edge}}, Icon::RichVisitor);
        rich.active = false;
        strip.Kid(std::move(rich));
        BindVisitorStrip(strip);
        root.Kid(std::move(strip));
    }

    // The garage-full tip, above the task bar for a second.
    {
        Node tip = p.Picture("carCountMaxTip", {{0.5f, 0}, {0.5f, 0}, {0, taskY + taskH + 24}, {560, 80}}, Frame::Strip);
        tip.active = false;
        tip.Kid(p.Label("Text", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {528, 72}}, text::kGarageFull, look::kBody, look::kWhite));
        root.Kid(std::move(tip));
    }

    // The row templates, saved active under an inactive holder.
    {
        Node rows;
        rows.name = "Templates";
        rows.amin = {0, 0};
        rows.amax = {1, 1};
        rows.size = {0, 0};
        rows.active = false;
        Node line = p.Picture("HistoryItemUI", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {600, kTickerLine}}, Frame::Row);
        line.Kid(p.Picture("icon", {{0, 0.5f}, {0, 0.5f}, {8, 0}, {40, 40}}, Frame::Neutral));
        line.Kid(p.Field("typeText", {{0, 0.5f}, {0, 0.5f}, {60, 0}, {300, 44}}, look::kSmall, look::kInk, 3));
        line.Kid(p.Field("moneyText", {{1, 0.5f}, {1, 0.5f}, {-12, 0}, {228, 44}}, look::kSmall, look::kInk, 5));
        rows.Kid(std::move(line));
        rows.Kid(OfferButton(p, edge));
        root.Kid(std::move(rows));
    }
    BindMainPanel(root);
    BindTaskBar(root);
    Need(root, names);
    return root;
}

}  // namespace uigen
