/*
 * Lays out three pop-ups as trees of nodes with fixed pixel positions. Each builder takes a frame
 * from Pieces, finds the body inside it, hangs its children there and returns the root by value.
 * Components point at nodes through ids written as "&id", so an id and its reference have to
 * change together, while the view's code looks children up by name. That is why each builder ends
 * with Need, which throws when a listed name is nowhere in the finished tree.
 */
#include "tools/uigen/Boosts.h"

#include "tools/uigen/Builders.h"

namespace uigen {

using look::Colour;
using look::Frame;
using look::Icon;

namespace {

// Rows of the text table these pop-ups show (tools/content/texts.py, SCREEN).
namespace boost_text {
inline constexpr int kClaimDouble = 270701, kDoubleHow = 270702, kAddTime = 270703, kStreak = 270704;
inline constexpr int kTyres = 270711, kInterior = 270712, kEngine = 270713, kChassis = 270714, kSpecial = 270715;
inline constexpr int kIncome = 270721, kWages = 270722, kCars = 270723, kDays = 270724, kParts = 270725,
                     kRepairs = 270726, kSales = 270727, kModels = 270728;
}  // namespace boost_text

// The pop-up body's width for a pop-up 1000 px wide, and its height for `height`.
constexpr float kWidth = 1000, kBodyWidth = kWidth - 48;
// A pop-up 700 px high has a body of 540 px. A 120 px button kept 32 px off the body's bottom edge
// therefore starts 540 - 32 - 120 = 388 px under its top.
float BodyHeight(float height) { return height - 160; }

// The frame with its show/hide animation; the body to fill.
Node Frame_(Pieces& p, const std::string& rootName, const std::string& viewClass, int titleTextId,
            const std::string& close, float height) {
    Node root = p.PopupFrame(rootName, viewClass, titleTextId, close, {kWidth, height});
    root.kids.front().C("UI.UiAnimation").F("kind", "1").F("duration", "0.25");
    return root;
}
// Relies on the panel being the root's first child and the body the panel's last, so it has to be
// called before anything else is added to the panel. The result refers into `root` and is good
// only while `root` stays in place.
Node& Body(Node& root) { return root.kids.front().kids.back(); }

// At `y` px under the body's top, centred.
At Top(float y, V2 size, float x = 0) { return {{0.5f, 1}, {0.5f, 1}, {x, -y}, size}; }

// A bar: its groove and the fill the pop-up sets.
Node Bar(Pieces& p, std::string name, const At& at, uint32_t fill) {
    // `name` is moved into the picture, so the key is read back from the node. The fill's id comes
    // from that key: two bars of one name in a tree would share an id, and the slider's reference
    // could not tell them apart.
    Node bar = p.Picture(std::move(name), at, Frame::Track);
    const std::string key = bar.name;
    Node area;
    area.name = "Fill Area";
    area.amin = {0, 0};
    area.amax = {1, 1};
    // Stretched over the track but 8 px smaller each way, which leaves a 4 px rim of the groove
    // visible: in a bar 32 px high the fill is 24 px high.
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
    // The slider drives the fill's anchors from its value, so the fill needs no width of its own.
    // Not interactable, because the bar shows a value and the player must not drag it.
    bar.C("UI.Slider").F("fillRect", "&" + key + "_fill").F("value", "0").F("interactable", "false");
    return bar;
}

// The warning mark: a red disc with "!".
Node Warning(Pieces& p, std::string name, const At& at) {
    Node mark = p.Picture(std::move(name), at, Frame::RedDot);
    Node bang = p.Field("Text", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, at.size}, look::kTitle, look::kWhite);
    // Field takes no wording, so the mark is written into the text component afterwards. Only an
    // existing "text" field is changed; none is added if it is absent.
    for (Comp& c : bang.comps)
        if (c.type == "UI.Text")
            for (auto& [field, value] : c.fields)
                if (field == "text") value = Str("!");
    mark.Kid(std::move(bang));
    return mark;
}

}  // namespace

Node OfflineRevenuePopup(Pieces& p, const std::string& viewClass, const std::string& rootName, int titleTextId,
                         const std::vector<std::string>& names) {
    const float height = 700;
    Node root = Frame_(p, rootName, viewClass, titleTextId, "", height);
    Node& body = Body(root);
    // How long the player was away (two lines), the warning mark before it when
    // only 90 minutes counted.
    const float mark = 64, textW = kBodyWidth - mark - 48;
    // The mark and the text share the 952 px body with 16 px at each side and between them. The
    // text is 952 - 64 - 48 = 840 px wide. From the body's middle the mark's centre is at -428, so
    // it covers -460 to -396, and the text, shifted 40 px right, covers -380 to 460.
    body.Kid(Warning(p, "waringImage", Top(40, {mark, mark}, -kBodyWidth / 2 + 16 + mark / 2)));
    body.Kid(p.Field("offlineText", Top(24, {textW, 128}, (mark + 16) / 2), look::kBody, look::kInk));
    // The coins on offer.
    const float coin = 112, amountW = 380, rowW = coin + 16 + amountW;
    // Coin and amount sit in one group of 112 + 16 + 380 = 508 px, so that they are centred
    // together; inside it both are placed from the left edge.
    Node amount = p.Group("amount", Top(188, {rowW, coin}));
    amount.Kid(p.Picture("coin", {{0, 0.5f}, {0, 0.5f}, {0, 0}, {coin, coin}}, Icon::Coin));
    amount.Kid(p.Field("moneyProfitText", {{0, 0.5f}, {0, 0.5f}, {coin + 16, 0}, {amountW, coin}}, look::kHeadline,
                       look::kInk, 3));
    body.Kid(std::move(amount));
    // Collect, or claim a reward that doubles it.
    const V2 button{420, 120};
    const float buttonsY = BodyHeight(height) - 32 - button.y;
    // Each button's centre is 210 + 24 = 234 px from the middle, which leaves 48 px between the
    // two.
    body.Kid(p.PrimaryButton("getButton", Top(buttonsY, button, -(button.x / 2 + 24)), text::kClaim));
    body.Kid(p.RewardButton("doubleGetButton", Top(buttonsY, button, button.x / 2 + 24), boost_text::kClaimDouble));
    // Runs after the last child is added, since it sees only what is in the tree by then.
    Need(root, names);
    return root;
}

Node DoubleProfitPopup(Pieces& p, const std::string& viewClass, const std::string& rootName, int titleTextId,
                       const std::vector<std::string>& names) {
    const float height = 900;
    Node root = Frame_(p, rootName, viewClass, titleTextId, "hideButton", height);
    Node& body = Body(root);
    body.Kid(p.Picture("icon", Top(16, {128, 128}), Icon::Double));
    body.Kid(p.Label("how", Top(160, {kBodyWidth - 64, 96}), boost_text::kDoubleHow, look::kBody, look::kInk));
    // The time left, over the bar of the time left over the cap.
    body.Kid(p.Field("timeText", Top(272, {400, 72}), look::kHeadline, look::kInk));
    body.Kid(Bar(p, "timeSlider", Top(356, {760, 32}), look::kPrimary));
    // The streak: three marks, and what the third brings.
    const float star = 72, gap = 16, labelW = 280, rewardW = 180;
    // 280 + 216 + 32 + 24 + 180 = 732 px. The 24 is two gaps of 12, one before the first star and
    // one after the last; the positions below have to use the same sums or the row is no longer
    // centred.
    const float rowW = labelW + 3 * star + 2 * gap + 24 + rewardW;
    Node streak = p.Group("streak", Top(428, {rowW, star}));
    streak.Kid(p.Label("label", {{0, 0.5f}, {0, 0.5f}, {0, 0}, {labelW, star}}, boost_text::kStreak, look::kBody,
                       look::kInk, 5));
    for (int i = 0; i < 3; ++i) {
        // The stars start at 292, 380 and 468 px from the row's left edge.
        const At at{{0, 0.5f}, {0, 0.5f}, {labelW + 12 + i * (star + gap), 0}, {star, star}};
        Node slot = p.Picture("slot" + std::to_string(i + 1), at, Icon::StarEmpty);
        Node lit = p.Picture("image" + std::to_string(i + 1), {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {star, star}}, Icon::Star);
        // The lit star lies exactly over the empty one and starts hidden, so showing "image1" to
        // "image3" lights a slot without touching the slot itself.
        lit.active = false;
        slot.Kid(std::move(lit));
        streak.Kid(std::move(slot));
    }
    // 552 px, 12 px past the last star's end at 540. The diamond and its amount then take the
    // remaining 180 px, up to the row's end at 732.
    const float rewardX = labelW + 12 + 3 * star + 2 * gap + 12;
    streak.Kid(p.Picture("diamond", {{0, 0.5f}, {0, 0.5f}, {rewardX, 0}, {56, 56}}, Icon::Diamond));
    Node fifty = p.Field("reward", {{0, 0.5f}, {0, 0.5f}, {rewardX + 64, 0}, {rewardW - 64, star}}, look::kBody, look::kInk, 3);
    // The amount is a literal rather than a row of the text table, so a change of the reward has
    // to be made here as well.
    for (Comp& c : fifty.comps)
        if (c.type == "UI.Text")
            for (auto& [field, value] : c.fields)
                if (field == "text") value = Str("+50");
    streak.Kid(std::move(fifty));
    body.Kid(std::move(streak));
    const V2 button{520, 120};
    body.Kid(p.RewardButton("watchADButton", Top(BodyHeight(height) - 32 - button.y, button), boost_text::kAddTime));
    Need(root, names);
    return root;
}

Node StatisticsPopup(Pieces& p, const std::string& viewClass, const std::string& rootName, int titleTextId,
                     const std::vector<std::string>& names) {
    enum class Shape { Figure, Sentence, Parts };
    struct Row {
        const char* cls;
        Icon icon;
        int title;
        Shape shape;
    };
    // The order here is the order on the page. `cls` serves as the row's node name, its component
    // type and the prefix of its ids, so it must differ from row to row.
    const Row rows[] = {
        {"IncomeItemUI", Icon::Coin, boost_text::kIncome, Shape::Figure},
        {"StaffCostItemUI", Icon::Portrait, boost_text::kWages, Shape::Figure},
        {"CarCountItemUI", Icon::Garage, boost_text::kCars, Shape::Figure},
        {"DayStatisticsUI", Icon::Tasks, boost_text::kDays, Shape::Sentence},
        {"PartsStatisticsUI", Icon::Market, boost_text::kParts, Shape::Parts},
        {"RepairCarStatisticsUI", Icon::Workshop, boost_text::kRepairs, Shape::Sentence},
        {"SaleCarStatisticsUI", Icon::Car, boost_text::kSales, Shape::Sentence},
        {"UnlockCarStatisticsUI", Icon::Cards, boost_text::kModels, Shape::Sentence},
    };
    auto rowHeight = [](Shape s) { return s == Shape::Figure ? 104.0f : s == Shape::Sentence ? 150.0f : 200.0f; };
    const float gap = 12, top = 8;
    float total = top;
    // Summed first because the frame needs its height before any row exists. Three figures, four
    // sentences and the parts row give 312 + 600 + 200 = 1112; with eight gaps of 12 and the top 8
    // that is 1216, and the pop-up is 1216 + 160 + 16 = 1392 px high.
    for (const Row& r : rows) total += rowHeight(r.shape) + gap;
    const float height = total + 160 + 16;
    Node root = Frame_(p, rootName, viewClass, titleTextId, "hideButton", height);
    Node& body = Body(root);
    const float rowW = kBodyWidth - 16, icon = 80, left = 16 + icon + 24, textW = rowW - left - 24;
    float y = top;
    for (const Row& r : rows) {
        const float h = rowHeight(r.shape);
        const std::string key = r.cls;
        Node row = p.Picture(r.cls, Top(y, {rowW, h}), Frame::Row);
        Node pic = p.Picture("icon", {{0, 1}, {0, 0.5f}, {16, -16 - icon / 2}, {icon, icon}}, r.icon);
        // The rows all have children called "icon", "titleText" and "contentText"; the prefix
        // keeps their ids apart.
        pic.id = key + "_icon";
        row.Kid(std::move(pic));
        Node title = p.Label("titleText", {{0, 1}, {0, 1}, {left, -14}, {textW, 48}}, r.title, look::kBody, look::kInk, 3);
        title.id = key + "_title";
        Node content;
        if (r.shape == Shape::Figure) {
            // A figure row is a single line: title and figure are centred on its height and each
            // takes half of the 792 px text width. The title runs from 120 to 516 px, and the
            // figure, held 24 px off the right edge, from 516 to 912.
            title.amin = title.amax = {0, 0.5f};
            title.pivot = {0, 0.5f};
            title.pos = {left, 0};
            title.size = {textW / 2, 56};
            content = p.Field("contentText", {{1, 0.5f}, {1, 0.5f}, {-24, 0}, {textW / 2, 56}}, look::kTitle, look::kInk, 5);
            // The icon is the row's only child so far, which is why front() finds it. It moves
            // from a fixed distance under the top to the middle of the row's height.
            row.kids.front().amin = row.kids.front().amax = {0, 0.5f};
            row.kids.front().pos = {16, 0};
        } else {
            content = p.Field("contentText", {{0, 1}, {0, 1}, {left, -66}, {textW, 76}}, look::kSmall, look::kInk, 0);
        }
        content.id = key + "_content";
        row.Kid(std::move(title));
        row.Kid(std::move(content));
        // `c` is used again for the part counts below, while only children are added to the row.
        // It must not be used once the row has been moved into the body.
        Comp& c = row.C(r.cls);
        c.F("icon", "&" + key + "_icon").F("titleText", "&" + key + "_title").F("contentText", "&" + key + "_content");
        if (r.shape == Shape::Parts) {
            // The five kinds side by side, each its name over its count.
            const struct {
                const char* field;
                int name;
            } kinds[] = {{"lunTaiText", boost_text::kTyres},
                         {"neiShiText", boost_text::kInterior},
                         {"yinQinText", boost_text::kEngine},
                         {"diPanText", boost_text::kChassis},
                         {"teShuText", boost_text::kSpecial}};
            // (936 - 120 - 16) / 5 = 160 px a cell. The groups are 8 px narrower, so they start at
            // 120, 280, 440, 600 and 760 and the last ends at 912. The name's 36 px and the
            // count's 48 fill the group's 84.
            const float cell = (rowW - left - 16) / 5;
            for (int i = 0; i < 5; ++i) {
                const float x = left + i * cell;
                Node kind = p.Group(std::string("kind") + std::to_string(i + 1), {{0, 0}, {0, 0}, {x, 12}, {cell - 8, 84}});
                kind.Kid(p.Label("name", {{0.5f, 1}, {0.5f, 1}, {0, 0}, {cell - 8, 36}}, kinds[i].name, look::kSmall,
                                 look::kInk));
                Node count = p.Field(kinds[i].field, {{0.5f, 0}, {0.5f, 0}, {0, 0}, {cell - 8, 48}}, look::kTitle, look::kInk);
                count.id = key + "_" + kinds[i].field;
                kind.Kid(std::move(count));
                row.Kid(std::move(kind));
                c.F(kinds[i].field, "&" + key + "_" + kinds[i].field);
            }
            // The sentence over the counts, on one line.
            row.kids[2].size.y = 44;
        }
        body.Kid(std::move(row));
        y += h + gap;
    }
    Need(root, names);
    return root;
}

}  // namespace uigen
