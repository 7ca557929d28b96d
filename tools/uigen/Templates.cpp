/*
 * Builds the UI templates, keyed by file path: the screen canvas, three toasts, two sample views
 * and the views listed in Views(). Generate walks that list, picks a builder by class name and
 * turns the returned node tree into file content with Text; a pop-up that matches no builder falls
 * back to PopupView, which lays out its items by kind. All views share one Pieces and its
 * Pictures, whose files are added last. Nodes refer to each other by id strings, so an id and its
 * "&" reference must be spelled alike. A missing title or layout throws out of Generate, and no
 * files are returned.
 */
#include "tools/uigen/Templates.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <stdexcept>
#include <cmath>
#include <cstdio>
#include <sstream>
#include <utility>

#include "tools/uigen/Boosts.h"
#include "tools/uigen/Collection.h"
#include "tools/uigen/Garage.h"
#include "tools/uigen/Market.h"
#include "tools/uigen/Node.h"
#include "tools/uigen/Offers.h"
#include "tools/uigen/Pieces.h"
#include "tools/uigen/Rooms.h"
#include "tools/uigen/Talents.h"
#include "tools/uigen/Settings.h"
#include "tools/uigen/LevelUp.h"
#include "tools/uigen/Visitors.h"
#include "tools/uigen/Workshop.h"
#include "tools/uigen/Rewards.h"

namespace uigen {
namespace {

// ---- building blocks ----

// Object ids must be plain words.
std::string name_safe(const std::string& s) {
    // The cast is needed because char may be signed, and std::isalnum is undefined for the
    // negative values that bytes of non-ASCII text would give. Each replaced byte becomes one
    // underscore, so "Fill Area" gives "Fill_Area". Names that differ only in replaced characters
    // end up with the same id.
    std::string out;
    for (char c : s) out += (std::isalnum(static_cast<unsigned char>(c)) || c == '_') ? c : '_';
    return out;
}


// Sets only the offset and the size; the anchors and the pivot keep Node's defaults, so a caller
// that needs others sets them afterwards, as the toast's strip does.
Node Box(std::string name, V2 pos, V2 size) {
    Node n;
    n.name = std::move(name);
    n.pos = pos;
    n.size = size;
    return n;
}

// With the anchors on opposite corners of the parent, size counts as the difference from the
// parent's size. {0, 0} therefore fills the parent exactly and follows it when it is resized;
// negative values would leave a margin.
Node Stretch(std::string name) {
    Node n;
    n.name = std::move(name);
    n.amin = {0, 0};
    n.amax = {1, 1};
    n.size = {0, 0};
    return n;
}

// raycastTarget is written only to turn it off; otherwise the component's own default stands. Pass
// false for decoration inside or over a control, so that it does not take the tap meant for the
// control.
void AddImage(Node& n, const std::string& color, bool raycast = true) {
    auto& c = n.C("UI.Image").F("color", color);
    if (!raycast) c.F("raycastTarget", "false");
}

// UI.Text is the only component on the returned node, which the toasts rely on when they reach it
// through comps.back(). The label starts at {0, 0}; callers move or stretch it.
Node Label(std::string name, const std::string& text, V2 size, int fontSize = 36, const std::string& color = Rgba(0.15f, 0.15f, 0.2f)) {
    Node n = Box(std::move(name), {0, 0}, size);
    n.C("UI.Text")
        .F("text", Str(text))
        .F("fontSize", Num(static_cast<float>(fontSize)))
        .F("alignment", "4")
        .F("color", color);
    return n;
}

// The clickable component is a parameter so that other button types, such as "MyButton" in
// MakeItem, get the same picture and caption.
Node Button(std::string name, const std::string& label, V2 size, const std::string& type = "UI.Button",
            int fontSize = 34) {
    Node n = Box(std::move(name), {0, 0}, size);
    AddImage(n, Rgba(0.23f, 0.55f, 0.95f));
    n.C(type);
    Node t = Label("Text", label, size, fontSize, Rgba(1, 1, 1));
    // Stretching replaces the size just given to Label: the caption follows the button even when a
    // layout group resizes it.
    t.amin = {0, 0};
    t.amax = {1, 1};
    t.size = {0, 0};
    n.Kid(std::move(t));
    return n;
}

Node Slider(std::string name, V2 size) {
    Node n = Box(std::move(name), {0, 0}, size);
    AddImage(n, Rgba(0.82f, 0.84f, 0.88f));
    Node area = Stretch("Fill Area");
    Node fill = Stretch("Fill");
    // Built from n.name because name has been moved into the node and can no longer be relied on.
    // The fillRect reference below repeats the same expression and must stay equal to it:
    // timeSlider gives the id timeSlider_fill and the reference "&timeSlider_fill".
    fill.id = name_safe(n.name) + "_fill";
    AddImage(fill, Rgba(0.3f, 0.75f, 0.35f), false);
    area.Kid(std::move(fill));
    n.Kid(std::move(area));
    n.C("UI.Slider").F("fillRect", "&" + name_safe(n.name) + "_fill").F("value", "0.5");
    return n;
}

// A scroll view with a viewport that clips and a content that grows with its rows.
Node Scroll(std::string name, V2 size, bool horizontal) {
    Node n = Box(std::move(name), {0, 0}, size);
    // One key starts both ids and both references, so they cannot drift apart. Two scroll views in
    // the same template need names that give different keys.
    const std::string key = name_safe(n.name);
    AddImage(n, Rgba(0.93f, 0.94f, 0.96f));
    Node view = Stretch("Viewport");
    view.id = key + "_viewport";
    view.C("UI.RectMask2D");
    Node content;
    content.name = "Content";
    content.id = key + "_content";
    // The content is pinned to the viewport's left edge and takes its full height: both anchors
    // have x 0, and y runs from 0 to 1. As the pivot is on the left edge too, the width set by the
    // size fitter grows to the right and the first item stays at the start.
    if (horizontal) {
        content.amin = {0, 0};
        content.amax = {0, 1};
        content.pivot = {0, 0.5f};
        content.size = {0, 0};
        content.C("UI.HorizontalLayoutGroup").F("spacing", "12").F("childAlignment", "3");
        content.C("UI.ContentSizeFitter").F("horizontalFit", "2");
    } else {
        // The vertical list is pinned to the top edge and takes the full width. With the pivot at
        // the top, added rows push the lower edge down instead of shifting the first row. Here the
        // group also sets the width of the rows; the horizontal group above is given no such
        // setting.
        content.amin = {0, 1};
        content.amax = {1, 1};
        content.pivot = {0.5f, 1};
        content.size = {0, 0};
        content.C("UI.VerticalLayoutGroup")
            .F("spacing", "12")
            .F("childControlWidth", "true")
            .F("childForceExpandWidth", "true");
        content.C("UI.ContentSizeFitter").F("verticalFit", "2");
    }
    view.Kid(std::move(content));
    n.Kid(std::move(view));
    // Scrolling is allowed only along the axis on which the content grows. The references are id
    // strings, not pointers, so they still hold after content and view have been moved into their
    // parents.
    n.C("UI.ScrollRect")
        .F("content", "&" + key + "_content")
        .F("viewport", "&" + key + "_viewport")
        .F("horizontal", horizontal ? "true" : "false")
        .F("vertical", horizontal ? "false" : "true");
    return n;
}

Node Toggle(std::string name, const std::string& label, V2 size) {
    Node n = Box(std::move(name), {0, 0}, size);
    const std::string key = name_safe(n.name);
    AddImage(n, Rgba(0.85f, 0.87f, 0.92f));
    // The mark's offset and the label's width leave room for each other: in a 450 wide cell the
    // mark is placed at -185 with a width of 48, and the label is 350 wide, shifted 30 to the
    // right.
    Node mark = Box("Checkmark", {-size.x / 2 + 40, 0}, {48, 48});
    mark.id = key + "_mark";
    AddImage(mark, Rgba(0.2f, 0.6f, 0.3f), false);
    n.Kid(std::move(mark));
    Node t = Label("Label", label, {size.x - 100, size.y}, 32);
    t.pos = {30, 0};
    n.Kid(std::move(t));
    // graphic is the picture that the toggle shows while it is on. The toggle is saved off, so the
    // view's code has to choose which one starts selected.
    n.C("UI.Toggle").F("graphic", "&" + key + "_mark").F("isOn", "false");
    return n;
}

// ---- the child kinds of the view checklists ----

enum class Kind { Btn, MyBtn, Txt, Img, Fill, Slider, ScrollV, ScrollH, Toggle, Obj, Mark, Row, Group, Tabs };
// One named child of a view. The name becomes the node's name, by which the view's code finds it,
// and the kind chooses what MakeItem builds for it.
struct Item {
    std::string name;
    Kind kind;
};

// The children of the panels not laid out yet: each shows its name (the text
// report of contentcheck lists them until their panels lay them out).
Node MakeItem(const Item& it, V2 cell) {
    const int buttonFont = 34;
    switch (it.kind) {
        case Kind::Btn: return Button(it.name, it.name, cell, "UI.Button", buttonFont);
        // The same look as Btn, but with "MyButton" as the clickable component and an animation
        // component beside it.
        case Kind::MyBtn: {
            Node b = Button(it.name, it.name, cell, "MyButton", buttonFont);
            b.C("UI.UiButtonAnimation");
            return b;
        }
        case Kind::Txt: return Label(it.name, it.name, cell, 32);
        case Kind::Img: {
            Node n = Box(it.name, {0, 0}, cell);
            AddImage(n, Rgba(0.75f, 0.8f, 0.88f), false);
            return n;
        }
        // A progress bar made of one image with fill settings. Unlike Slider it has no child, no
        // id and no UI.Slider, so code that shows progress works on this image itself.
        case Kind::Fill: {
            Node n = Box(it.name, {0, 0}, cell);
            n.C("UI.Image").F("color", Rgba(0.3f, 0.75f, 0.35f)).F("type", "3").F("fillMethod", "0").F("raycastTarget", "false");
            return n;
        }
        case Kind::Slider: return Slider(it.name, cell);
        // The factors 3 here and 2 for ScrollH are repeated in PopupView, where the lists' heights
        // are summed for the panel. Change both places together, or the panel's height no longer
        // matches its lists.
        case Kind::ScrollV: return Scroll(it.name, {cell.x, cell.y * 3}, false);
        case Kind::ScrollH: return Scroll(it.name, {cell.x, cell.y * 2}, true);
        case Kind::Toggle: return Toggle(it.name, it.name, cell);
        // Uses the cell's height for both sides, so a cell of 450 by 90 asks for a square of 90 by
        // 90.
        case Kind::Mark: {
            Node n = Box(it.name, {0, 0}, {cell.y, cell.y});
            AddImage(n, Rgba(0.95f, 0.3f, 0.3f), false);
            return n;
        }
        case Kind::Row: {
            // A list row template: saved active, kept in the inactive "Templates".
            Node n = Box(it.name, {0, 0}, {cell.x, cell.y});
            AddImage(n, Rgba(0.97f, 0.97f, 0.99f));
            // The caption is 40 narrower than its row: 860 for the 900 wide rows that PopupView
            // asks for.
            Node t = Label("Text", it.name, {cell.x - 40, cell.y}, 30);
            n.Kid(std::move(t));
            return n;
        }
        // The CanvasGroup lets code fade the node and its children together. The background takes
        // no taps, so it does not catch those aimed at what lies behind it.
        case Kind::Group: {
            Node n = Box(it.name, {0, 0}, cell);
            n.C("UI.CanvasGroup");
            AddImage(n, Rgba(0.88f, 0.9f, 0.95f), false);
            return n;
        }
        // These kinds share the default: a bare node of the cell's size with no component, there
        // to be found by name. A kind added to the enum without a case of its own ends up here as
        // well, with no error.
        case Kind::Obj:
        case Kind::Tabs:
        default: {
            Node n = Box(it.name, {0, 0}, cell);
            return n;
        }
    }
}

// One entry of Views(). cls selects the builder in Generate and the title in TitleOf, while
// rootName and file are separate and may differ from it: MainPanelUIQ has the root "mainPanel".
// The entries are filled by position, so a new field in the middle shifts the values after it, and
// swapping the two bools would still compile.
struct ViewSpec {
    std::string cls;
    std::string file;  // under the resource root, without extension
    std::string rootName;
    std::string title;  // what it is; the title shown is the text table's (TitleOf)
    // A pop-up in the shared frame; otherwise a bar with a layout of its own
    // (the coin bars and the main screen).
    bool popup = true;
    // Read only by PopupView. A builder of its own decides for itself, as SettingsPopup does by
    // adding its UI.UiAnimation directly.
    bool animation = true;  // a show/hide animation component on the panel
    // The order counts in PopupView, which places the controls, and then the lists, in the order
    // given here.
    std::vector<Item> items;
};

// The title of each pop-up, a row of the text table (tools/content/texts.py, SCREEN).
int TitleOf(const ViewSpec& v) {
    // Built on the first call and kept for later ones. TalentPanel and TalentResetPanel are not
    // passed a title; they hold 270117 and 270118 themselves, so a new number for either has to be
    // entered there too.
    static const std::map<std::string, int> ids = {
        {"AdMoneyPanel", 270101},          {"BargainPanelUIQ", 270102},      {"CarMergePanelUIQ", 270103},
        {"DoubleProfitUI", 270104},        {"GarageCarDialog", 270105},      {"GarageUI", text::kGarage},
        {"MapPanel", 270106},              {"MergeFailPanelUIQ", 270107},    {"MergeLvupPopupPanelUIQ", 270108},
        {"MergeSuccessPanel", 270109},     {"NpcEventPanel", 270110},        {"OfflineRevenueUI", 270111},
        {"PartMarketBuyPanelUIQ", 270112}, {"PartMarketPanelUIq", 270113},   {"PopupPanelUIQ", 270114},
        {"RepairUI", 270115},              {"RewardUI", text::kRewards},     {"ScaleCarGarageUI", 270116},
        {"SettingPanelUIQ", text::kSettings}, {"StatisticsUI", text::kStatistics}, {"TianFuPanekUIQ", 270117},
        {"TianFuResetPanelUIQ", 270118},   {"TuHaoPopupPanelUIQ", 270119},   {"TuJianPanelUIQ", text::kModels},
        {"TuJianPopupPanelUIQ", 270120},   {"BuildBuildingPanelUIQ", 270121}, {"BuildRoomPanelUIQ", 270122},
    };
    const auto it = ids.find(v.cls);
    // A new pop-up whose builder is given TitleOf(v) needs an entry above, or the run stops here.
    // The bars CoinUI, CoinUIInside and MainPanelUIQ have none, so TitleOf must not be called for
    // them.
    if (it == ids.end()) throw std::logic_error("the pop-up " + v.cls + " has no title in the text table");
    return it->second;
}

// The button that closes a pop-up: the frame's round one. (The rich visitor's
// "btnBack" takes the reward; its mask button closes it.)
std::string CloseOf(const ViewSpec& v) {
    // The array is an order of preference, whatever the order of the view's items: with both
    // hideButton and btnBack present, hideButton is returned. The item must also be a Btn, so a
    // text or picture with one of these names does not count.
    const char* order[] = {"hideButton", "closeButton", "CloseBtn", "closeBtn", "btnBack"};
    // Tested before the search because this view lists btnBack too, and the loop below would
    // return it.
    if (v.cls == "TuHaoPopupPanelUIQ") return "btnBackMask";
    for (const char* name : order)
        for (const Item& it : v.items)
            if (it.name == name && it.kind == Kind::Btn) return name;
    // An empty name means that no close button was found. It equals no item's name, so PopupView
    // then keeps all buttons among its controls.
    return {};
}

// A pop-up in the frame of the shared pieces: the title, the close button, and
// the other controls in a grid with the lists below; the row templates in an
// inactive "Templates".
Node PopupView(Pieces& p, const ViewSpec& v) {
    const std::string close = CloseOf(v);
    std::vector<Item> controls, lists, rows;
    for (const Item& it : v.items) {
        // The close button's name is handed to PopupFrame below. Left in the grid as well, it
        // would give the pop-up a second button with that name.
        if (it.name == close) continue;
        if (it.kind == Kind::Row) rows.push_back(it);
        else if (it.kind == Kind::ScrollV || it.kind == Kind::ScrollH) lists.push_back(it);
        else controls.push_back(it);
    }
    // Up to 14 controls stand in two columns, more in three. Both layouts fit the 952 wide body: 2
    // * 450 + 14 = 914 and 3 * 300 + 2 * 14 = 928.
    const int cols = controls.size() > 14 ? 3 : 2;
    const float cellW = cols == 3 ? 300 : 450, cellH = 90, gap = 14;
    // Rounds up so that a part-filled last row counts as a row: 5 controls in 2 columns give (5 +
    // 1) / 2 = 3 rows, and no controls give 0.
    const int gridRows = static_cast<int>((controls.size() + cols - 1) / cols);
    float listsHeight = 0;
    // Must use the same multiples of the cell's height as MakeItem. Each list also counts one gap,
    // which separates it from what stands above it.
    for (const Item& it : lists) listsHeight += (it.kind == Kind::ScrollV ? 3 * cellH : 2 * cellH) + gap;
    // For 5 controls and one vertical list: 112 + 48 + 3 * 104 + 284 + 24 = 780. The cap keeps the
    // panel below the 1920 high reference screen; it does not shrink the cells or the lists, so a
    // very long checklist needs more room than the panel has.
    const float height = std::min(1760.0f, 112 + 48 + gridRows * (cellH + gap) + listsHeight + 24);
    Node root = p.PopupFrame(v.rootName, v.cls, TitleOf(v), close, {1000, height});
    // Relies on the shape of the frame: the panel is the root's first child, and the body is the
    // panel's last. Both are references into the tree, so they must not be used after a child is
    // added to the node that holds them.
    Node& panel = root.kids.front();
    if (v.animation) panel.C("UI.UiAnimation").F("kind", "1").F("duration", "0.25");
    Node& body = panel.kids.back();
    // The group takes the grid's height from its cells, so the lists start below it.
    body.C("UI.VerticalLayoutGroup")
        .F("spacing", Num(gap))
        .F("childControlWidth", "true")
        .F("childControlHeight", "true")
        .F("childForceExpandWidth", "true");
    // The width is the pop-up's 1000 less 48, the same margin that SettingsPopup takes off. The
    // height of 10 is only a start value, as the size fitter below sets the real one.
    // constraintCount has to be the cols from which gridRows was worked out, otherwise the panel's
    // height is computed for a different number of rows.
    Node grid = Box("Controls", {0, 0}, {952, 10});
    grid.C("UI.GridLayoutGroup")
        .F("cellSize", Tup({cellW, cellH}))
        .F("spacing", Tup({gap, gap}))
        .F("constraint", "1")
        .F("constraintCount", Num(static_cast<float>(cols)))
        .F("childAlignment", "1");
    grid.C("UI.ContentSizeFitter").F("verticalFit", "2");
    for (const Item& it : controls) grid.Kid(MakeItem(it, {cellW, cellH}));
    body.Kid(std::move(grid));
    // Lists take the body's full width instead of a grid cell. They are added after the grid
    // because the vertical group stacks its children in order.
    for (const Item& it : lists) body.Kid(MakeItem(it, {952, cellH}));
    if (!rows.empty()) {
        Node tpl = Stretch("Templates");
        // Only the parent is inactive. The rows in it stay hidden, yet each keeps its own active
        // state, so a copy put under an active parent shows at once.
        tpl.active = false;
        for (const Item& it : rows) tpl.Kid(MakeItem(it, {900, 120}));
        // The templates hang on the root, not on the body, so that its vertical group leaves them
        // alone. They are added after the last use of panel and body, because adding a child to
        // the root may move the nodes those references point to.
        root.Kid(std::move(tpl));
    }
    return root;
}

// Declared here so that Generate can come before the long table. The definition is in a later
// unnamed namespace, which within one source file is the same namespace as this one.
std::vector<ViewSpec> Views();

}  // namespace

Files Generate(const RowPakSpace::Table& table) {
    Files files;
    // The screen canvas: the layers are made by code under "Root".
    {
        // The size repeats the reference resolution set on the scaler below. The layers are added
        // under "Root" at run time, so this name has to stay.
        Node root = Box("UIScreenCanvas", {0, 0}, {1080, 1920});
        root.C("UI.Canvas").F("renderMode", "1").F("sortingOrder", "0");
        root.C("UI.CanvasScaler")
            .F("uiScaleMode", "1")
            .F("referenceResolution", "(1080, 1920)")
            .F("screenMatchMode", "1");
        root.C("UI.GraphicRaycaster");
        root.C("Veltrix.UI.Screen");
        root.Kid(Stretch("Root"));
        Node cam = Box("UICamera", {0, 0}, {100, 100});
        // 960 is half of the 1920 reference height, as an orthographic size measures half the
        // view. Change it together with the reference resolution.
        cam.C("Camera").F("orthographic", "true").F("orthographicSize", "960").F("depth", "10");
        root.Kid(std::move(cam));
        files[kRes + "Prefab/UIScreen/UIScreenCanvas.tpl"] = Text(root, "The screen canvas");
    }
    // The toasts: a strip near the top; the text is bound as "bg/Text".
    auto toast = [&](const std::string& cls, const std::string& file, bool animated) {
        Node root = Stretch(cls == "BlackToastView" ? "BlackToast" : file);
        root.C(cls);
        Node bg = Box("bg", {0, -360}, {900, 120});
        // Both anchors are put on the middle of the top edge, so the offset of -360 is measured
        // down from the top of the screen, whatever its height.
        bg.amin = bg.amax = {0.5f, 1};
        AddImage(bg, Rgba(0.1f, 0.1f, 0.12f, 0.9f), false);
        if (animated) bg.C("UI.UiAnimation").F("kind", "2").F("duration", "0.2");
        Node t = Label("Text", "", {860, 110}, 38, Rgba(1, 1, 1));
        // This works while UI.Text is the label's last component. Text and strip both have
        // raycastTarget off, so a toast does not block taps on the screen under it.
        t.comps.back().F("raycastTarget", "false");
        bg.Kid(std::move(t));
        root.Kid(std::move(bg));
        files[kRes + "Prefabs/UI/" + file + ".tpl"] = Text(root, "The toast " + cls);
    };
    // The three toasts share the node names "bg" and "Text" and differ in class and file; only the
    // last one gets the animation component.
    toast("BlackToastView", "BlackToast", false);
    toast("BlackToastViewQ", "BlackToastq", false);
    toast("BlackToastViewQ2", "BlackToastq2", true);
    // The samples: a box sliding in from 200 px above.
    {
        Node root = Box("TestView01", {0, 0}, {800, 560});
        AddImage(root, Rgba(1, 1, 1, 0.97f));
        root.C("TestView01");
        // Text and button each sit in a parent of their own, Root1 and Root2, so that the two
        // parts can be moved separately.
        Node r1 = Box("Root1", {0, 80}, {700, 160});
        Node t = Label("Text", "TestView01", {700, 160}, 48);
        r1.Kid(std::move(t));
        root.Kid(std::move(r1));
        Node r2 = Box("Root2", {0, -160}, {400, 120});
        r2.Kid(Button("Button", "关闭", {400, 120}));
        root.Kid(std::move(r2));
        files[kRes + "Prefab/UIView/TestView01.tpl"] = Text(root, "The sample view TestView01");
    }
    {
        Node root = Box("MainView", {0, 0}, {900, 900});
        AddImage(root, Rgba(1, 1, 1, 0.97f));
        root.C("Veltrix.UI.MainView");
        Node t = Label("Text", "MainView", {800, 120}, 48);
        t.pos = {0, 330};
        root.Kid(std::move(t));
        const char* names[] = {"Button", "Create", "Temp", "UnTemp", "Remove"};
        // The buttons are 110 high and 130 apart, which leaves gaps of 20: y takes the values 170,
        // 40, -90, -220 and -350. A sixth would be placed at -480, beyond the lower edge of the
        // 900 high box if that is centred on y 0.
        float y = 170;
        for (const char* n : names) {
            Node b = Button(n, n, {500, 110});
            b.pos = {0, y};
            y -= 130;
            root.Kid(std::move(b));
        }
        files[kRes + "Common/Prefabs/UI/MainView/MainView.tpl"] = Text(root, "The sample view MainView");
    }
    // One set of pictures serves all views. It is declared before pieces, which is constructed
    // from it, and is therefore destroyed after it.
    look::Pictures pictures;
    Pieces pieces(pictures);
    // The list is a temporary, but the range-based for keeps it alive for the whole loop, so v
    // stays valid while its view is built.
    for (const ViewSpec& v : Views()) {
        // The names the view's code will look up. Builders such as SettingsPopup, MapPopup and
        // TalentPanel pass them to Need together with the finished tree; an item added to Views()
        // therefore has to be laid out by the builder as well.
        std::vector<std::string> names;
        for (const Item& it : v.items) names.push_back(it.name);
        // Only the branch that matches is evaluated, so TitleOf runs just for the views that use
        // it and the bars do not fail there. The class names must match exactly, including the
        // lower-case q in PartMarketPanelUIq: a misspelt pop-up would quietly fall through to
        // PopupView, while an unmatched bar reaches the throw. The fallback on popup has to stay
        // last, as it would take every pop-up before its own builder is tried. RewardUI alone
        // needs the data table, for its login rewards.
        const Node root = v.cls == "CoinUI"         ? CoinBar(pieces, v.cls, v.rootName, names)
                          : v.cls == "CoinUIInside" ? CoinBarInside(pieces, v.cls, v.rootName, names)
                          : v.cls == "MainPanelUIQ" ? MainScreen(pieces, v.cls, v.rootName, names)
                          : v.cls == "OfflineRevenueUI" ? OfflineRevenuePopup(pieces, v.cls, v.rootName, TitleOf(v), names)
                          : v.cls == "DoubleProfitUI"   ? DoubleProfitPopup(pieces, v.cls, v.rootName, TitleOf(v), names)
                          : v.cls == "StatisticsUI"     ? StatisticsPopup(pieces, v.cls, v.rootName, TitleOf(v), names)
                          : v.cls == "PopupPanelUIQ" ? OfferPopup(pieces, v.cls, v.rootName, names)
                          : v.cls == "AdMoneyPanel" ? CoinsWhenShortPopup(pieces, v.cls, v.rootName, names)
                          : v.cls == "PartMarketPanelUIq" ? PartMarketPanel(pieces, v.cls, v.rootName, names)
                          : v.cls == "PartMarketBuyPanelUIQ" ? PartMarketBuyPanel(pieces, v.cls, v.rootName, names)
                          : v.cls == "MergeLvupPopupPanelUIQ" ? LvUpPopup(pieces, v.cls, v.rootName, names)
                          : v.cls == "TianFuPanekUIQ" ? TalentPanel(pieces, v.cls, v.rootName, names)
                          : v.cls == "TianFuResetPanelUIQ" ? TalentResetPanel(pieces, v.cls, v.rootName, names)
                          : v.cls == "RepairUI"     ? RepairPanel(pieces, v.cls, v.rootName, TitleOf(v))
                          : v.cls == "TuJianPanelUIQ" ? CollectionPanel(pieces, v.cls, v.rootName, TitleOf(v))
                          : v.cls == "TuJianPopupPanelUIQ" ? CollectionPopup(pieces, v.cls, v.rootName)
                          : v.cls == "GarageUI"     ? GaragePanel(pieces, v.cls, v.rootName, TitleOf(v), names)
                          : v.cls == "GarageCarDialog" ? GarageCarPanel(pieces, v.cls, v.rootName, TitleOf(v), names)
                          : v.cls == "ScaleCarGarageUI" ? SellAllCarsPanel(pieces, v.cls, v.rootName, TitleOf(v), names)
                          : v.cls == "BargainPanelUIQ" ? BargainPopup(pieces, v.cls, v.rootName, TitleOf(v), names)
                          : v.cls == "TuHaoPopupPanelUIQ" ? RichVisitorPopup(pieces, v.cls, v.rootName, TitleOf(v), names)
                          : v.cls == "NpcEventPanel" ? NpcOfferPopup(pieces, v.cls, v.rootName, TitleOf(v), names)
                          : v.cls == "CarMergePanelUIQ" ? CarMergePanel(pieces, v.cls, v.rootName, names)
                          : v.cls == "MergeSuccessPanel" ? MergeSuccessPopup(pieces, v.cls, v.rootName, TitleOf(v), names)
                          : v.cls == "MergeFailPanelUIQ" ? MergeFailPopup(pieces, v.cls, v.rootName, TitleOf(v), names)
                          : v.cls == "BuildBuildingPanelUIQ" || v.cls == "BuildRoomPanelUIQ"
                              ? BuildPanel(pieces, v.cls, v.rootName, TitleOf(v))
                          : v.cls == "SettingPanelUIQ" ? SettingsPopup(pieces, v.cls, v.rootName, TitleOf(v), names)
                          : v.cls == "MapPanel" ? MapPopup(pieces, v.cls, v.rootName, TitleOf(v), names)
                          : v.cls == "RewardUI" ? RewardPopup(pieces, v.cls, v.rootName, TitleOf(v), names, table.LoginConfigData)
                          : v.popup                 ? PopupView(pieces, v)
                                                    : throw std::logic_error(v.cls + ": a bar needs its own layout");
        // The path comes from v.file, not from the class. Two entries with the same file would
        // leave only the later one, without an error.
        files[kRes + v.file + ".tpl"] = Text(root, "The view " + v.cls);
    }
    // Read after the loop, once all views have been built with the shared pieces. The keys are
    // used as they are, without adding kRes as for the templates.
    for (const auto& [file, png] : pictures.Files()) files[file] = png;
    return files;
}

const std::vector<std::string>& OwnedFolders() {
    // The template paths made in Generate all begin with one of the first three folders, and a new
    // view should keep to that or add its folder here. The closing slash matters when these are
    // compared as prefixes: "Prefab/" does not cover "Prefabs/UI/". The list is built once, so the
    // returned reference stays valid between calls.
    static const std::vector<std::string> f = {kRes + "Prefab/", kRes + "Prefabs/UI/", kRes + "Common/",
                                               look::Pictures::Folder()};
    return f;
}

namespace {

// What each view's code finds by name (see the screens checklist): buttons, texts,
// pictures, bars, lists, toggles, marks and row templates.
std::vector<ViewSpec> Views() {
    using K = Kind;
    // Each entry gives class, file, root name, description, popup, animation and items, in that
    // order. For a view with its own builder only the item names are passed on; the kinds are read
    // by CloseOf, PopupView and MakeItem. Some names are made from numbers elsewhere and have to
    // agree with them: "1001" to "1010" under MapPanel are the ids in kSite, and
    // "TianFuBtn_100102" is the first node of the first branch in TalentPanel, 100000 + 1 * 100 +
    // 1 for the header and one more for the node.
    return {
        {"AdMoneyPanel", "Prefab/uiprefabs/dorv/AdMoneyPanel", "AdMoneyPanel", "金币奖励", true, true,
         {{"GetMoneyTxt", K::Txt}, {"btnGet", K::Btn}, {"btnBack", K::Btn}}},
        {"BargainPanelUIQ", "Prefab/uiprefabs/dorv/BargainPanel", "BargainPanel", "团购砍价", true, true,
         {{"btnDialog", K::Btn}, {"btnSuccess", K::Btn}, {"btnFail", K::Btn}, {"btnBack", K::Btn},
          {"slider", K::Slider}, {"maskForClickObj", K::Obj}, {"rect", K::ScrollV}, {"dialogObj", K::Obj},
          {"successObj", K::Obj}, {"failObj", K::Obj}, {"bgSet", K::Img}, {"txtCarNum", K::Txt},
          {"txtMarketPrice", K::Txt}, {"txtGukePrice", K::Txt}, {"txtBossPrice", K::Txt},
          {"bossMouthTrans", K::Img}, {"customerMouthTrans", K::Img}, {"heart1", K::Mark}, {"heart2", K::Mark},
          {"heart3", K::Mark}, {"heart4", K::Mark}, {"heart5", K::Mark}, {"guangFlash", K::Img},
          {"diaL", K::Row}, {"diaR", K::Row}}},
        {"CarMergePanelUIQ", "Prefab/uiprefabs/dorv/CarMergePanel", "CarMergePanel", "研发与升级", true, true,
         {{"btnBack", K::Btn}, {"tabDev", K::Btn}, {"tabLvUp", K::Btn}, {"DevPanel", K::Obj},
          {"panelLvUp", K::Obj}, {"btnMerge", K::Btn}, {"btnMergeNotClickObj", K::Obj}, {"rect", K::ScrollH},
          {"attackPosForMerge", K::Obj}, {"mergeEffectPanel", K::Img}, {"slot1", K::Btn}, {"slot2", K::Btn},
          {"slot3", K::Btn}, {"slot4", K::Btn}, {"slot6", K::Btn}, {"allCarUnlockDoneObj", K::Obj},
          {"TabBtnMerge1", K::Btn}, {"TabBtnMerge2", K::Btn}, {"TabBtnMerge3", K::Btn}, {"TabBtnMerge4", K::Btn},
          {"TabBtnMerge5", K::Btn}, {"MergeCarShowCtrl", K::Obj}, {"MergeCarditem", K::Row}}},
        {"CoinUI", "Prefab/uiprefabs/CoinUI", "CoinUI", "", false, false,
         {{"txtCoin", K::Txt}, {"txtDia", K::Txt}, {"carCountText", K::Txt}, {"changZhang", K::Btn},
          {"cashParticleSystem", K::Obj}, {"cashGlowParticleSystem", K::Obj}, {"diamondParticleSystem", K::Obj},
          {"diamondGlowParticleSystem", K::Obj}, {"txtLV", K::Txt}, {"txtExp", K::Txt}, {"slider3", K::Slider},
          {"starList", K::Obj}}},
        {"CoinUIInside", "Prefab/uiprefabs/CoinUIInside", "CoinUIInside", "", false, false,
         {{"txtCoin", K::Txt}, {"cashParticleSystem", K::Obj}, {"cashGlowParticleSystem", K::Obj}}},
        {"DoubleProfitUI", "Prefab/uiprefabs/DoubleProfitUI", "DoubleProfitUI", "双倍收益", true, true,
         {{"timeSlider", K::Slider}, {"timeText", K::Txt}, {"watchADButton", K::Btn}, {"hideButton", K::Btn},
          {"image1", K::Mark}, {"image2", K::Mark}, {"image3", K::Mark}}},
        {"GarageCarDialog", "Prefab/uiprefabs/dorv/GarageCarDialog", "GarageCarDialog", "车辆详情", true, true,
         {{"Name", K::Txt}, {"Level", K::Txt}, {"Score", K::Txt}, {"OutPrice", K::Txt}, {"Qualtily", K::Img},
          {"carRender", K::Img}, {"Dragrect", K::Obj}, {"btnSell", K::Btn}, {"closeButton", K::Btn}}},
        {"GarageUI", "Prefab/uiprefabs/GarageUI", "GarageUI", "车库", true, true,
         {{"capacityText", K::Txt}, {"capacitySlider", K::Fill}, {"levelUpMoney", K::Txt}, {"kuojianButton", K::Btn},
          {"maxImage", K::Img}, {"carMaxCountTip", K::Obj}, {"AllGarageButton", K::Btn}, {"closeButton", K::Btn},
          {"toggleScore", K::Toggle}, {"toggleCar", K::Toggle}, {"parentTransform", K::ScrollV},
          {"GarageItemUI", K::Row}}},
        {"MainPanelUIQ", "Prefab/uiprefabs/dorv/mainPanel", "mainPanel", "bottom", false, false,
         {{"btnSetting", K::Btn}, {"BtnPartMarket", K::Btn}, {"BtnCarMerge", K::Btn}, {"btnCard", K::Btn},
          {"btnCar", K::Btn}, {"btnReward", K::Btn}, {"btnStatistics", K::Btn}, {"doubleTimeButton", K::Btn},
          {"buildButton", K::Btn}, {"doubleTimeObj", K::Obj}, {"doubleTimeText", K::Txt}, {"scrollView", K::ScrollV},
          {"extraButton", K::Obj}, {"carCountMaxTip", K::Mark}, {"carWarningImage", K::Mark},
          {"rewardWarningImage", K::Mark}, {"marketRedDotObj", K::Mark}, {"TuJianRedPoint", K::Mark},
          {"bottomObj", K::Obj}, {"tuangouObj", K::Btn}, {"btnTuHao", K::Btn}, {"doingObj", K::Obj},
          {"btnDoing", K::Btn}, {"getObj", K::Obj}, {"btnGet", K::Btn}, {"txtGetCoinNum", K::Txt},
          {"allDoneObj", K::Obj}, {"txtDes", K::Txt}, {"txtNum", K::Txt}, {"taskSlider", K::Slider},
          {"minimap", K::Btn}, {"HistoryItemUI", K::Row}, {"ADPopBtnADUIQ", K::Row}}},
        {"MapPanel", "Prefab/UIView/MapPanel", "MapPanel", "地图", true, true,
         {{"bg", K::Img}, {"mMapRect", K::Img}, {"mCurLocation", K::Mark}, {"mBuildRoot", K::Obj},
          {"1001", K::Group}, {"1002", K::Group}, {"1003", K::Group}, {"1004", K::Group}, {"1007", K::Group},
          {"1010", K::Group}, {"closeBtn", K::Btn}}},
        {"MergeFailPanelUIQ", "Prefab/uiprefabs/dorv/MergeFailPanel", "MergeFailPanel", "研发失败", true, true,
         {{"btnEnter", K::Btn}, {"card1", K::Obj}, {"card2", K::Obj}, {"card3", K::Obj}, {"card4", K::Obj},
          {"card5", K::Obj}}},
        {"MergeLvupPopupPanelUIQ", "Prefab/uiprefabs/dorv/MergeLvupPopupPanel", "MergeLvupPopupPanel", "车型升级",
         true, true,
         {{"btnBack", K::Btn}, {"btnOneClick", K::Btn}, {"btnLvUp", K::Btn}, {"txtCarName", K::Txt},
          {"txtLv", K::Txt}, {"txtExp", K::Txt}, {"txtLVNext", K::Txt}, {"txtRankNow", K::Txt},
          {"txtRankNext", K::Txt}, {"lvNextObj", K::Obj}, {"rankNextObj", K::Obj}, {"imgFillG", K::Fill},
          {"imgFillY", K::Fill}, {"imgIcon", K::Img}, {"content", K::ScrollH}, {"itemObj", K::Row}}},
        {"MergeSuccessPanel", "Prefab/uiprefabs/dorv/MergeSuccessPanel", "MergeSuccessPanel", "研发成功", true, true,
         {{"imgIcon", K::Img}, {"txtName", K::Txt}, {"btnEnter", K::Btn}, {"bgList", K::Obj}}},
        {"NpcEventPanel", "Prefab/UIView/NpcEventPanel", "NpcEventPanel", "访客", true, true,
         {{"bg", K::Img}, {"closeBtn", K::Btn}, {"normalBtn", K::Btn}, {"adBtn", K::Btn}, {"moneyText", K::Txt},
          {"diaText", K::Txt}}},
        {"OfflineRevenueUI", "Prefab/uiprefabs/OfflineRevenueUI", "OfflineRevenueUI", "离线收益", true, true,
         {{"offlineText", K::Txt}, {"waringImage", K::Mark}, {"moneyProfitText", K::Txt}, {"getButton", K::Btn},
          {"doubleGetButton", K::Btn}}},
        {"PartMarketBuyPanelUIQ", "Prefab/uiprefabs/dorv/PartMarketBuyPanel", "PartMarketBuyPanel", "零件箱", true,
         true,
         {{"btnBack", K::Btn}, {"btnEnter", K::Btn}, {"btnBuy", K::Btn}, {"txtCost", K::Txt}, {"txtName", K::Txt},
          {"imgBoxClose", K::Img}, {"imgBoxOpen", K::Img}, {"panel1", K::Obj}, {"skill1", K::Btn},
          {"skill2", K::Btn}, {"panel2", K::Obj}, {"btnBackMaskObj", K::Obj}, {"effectObj", K::Obj},
          {"listDesPos1", K::Obj}, {"listDesPos4", K::Obj}, {"chouKaItem", K::Row}}},
        {"PartMarketPanelUIq", "Prefab/uiprefabs/dorv/PartMarketPanel", "PartMarketPanel", "零件市场", true, true,
         {{"btnBack", K::Btn}, {"btnTimer", K::Btn}, {"txtTimer", K::Txt}, {"PartMarketItem", K::Row},
          {"PartMarketFreeItem", K::Row}}},
        {"PopupPanelUIQ", "Prefab/uiprefabs/dorv/PopupPanel", "PopupPanel", "限时奖励", true, true,
         {{"txtTitle", K::Txt}, {"txtDes", K::Txt}, {"txtBonusNum", K::Txt}, {"imgIcon", K::Img},
          {"imgCoinObj", K::Img}, {"imgTimerObj", K::Img}, {"btnBack", K::Btn}, {"btnBackMask", K::Btn},
          {"btnADGet", K::Btn}, {"btnADNo", K::Btn}}},
        {"RepairUI", "Prefab/uiprefabs/RepairUI", "RepairUI", "设备升级", true, true,
         {{"hideButton", K::Btn}, {"levelUpButton", K::MyBtn}, {"maxLevelObj", K::Obj}, {"btnEffectObj", K::Obj},
          {"roomTitle", K::Txt}, {"currentRepairLevelText", K::Txt}, {"levelUpButtonText", K::Txt},
          {"costMoneyText", K::Txt}, {"titleText", K::Txt}, {"detailedIntroductionText", K::Txt},
          {"allLevelPercentText", K::Txt}, {"allMoneyProfitText", K::Txt}, {"currentLevelSlider", K::Slider},
          {"processBar", K::Fill}, {"allLevelSlider", K::Slider}, {"sliderEF", K::Img}, {"selectImage", K::Img},
          {"repairItemParent", K::ScrollH}, {"icons", K::Obj}, {"addition1", K::Obj}, {"addition2", K::Obj},
          {"addition3", K::Obj}, {"addition4", K::Obj}, {"addition5", K::Obj}, {"addition6", K::Obj},
          {"tipButton", K::Btn}, {"RepairItemUI", K::Row}}},
        {"RewardUI", "Prefab/uiprefabs/RewardUI", "RewardUI", "奖励", true, true,
         {{"hideButton", K::Btn}, {"toggleLogin", K::Toggle}, {"toggleOnline", K::Toggle}, {"loginText", K::Txt},
          {"onlineText", K::Txt}, {"rewardWarningImage", K::Mark}, {"loginUI", K::Obj}, {"normalButton", K::Btn},
          {"doubleGetButton", K::Btn}, {"day1", K::Obj}, {"day2", K::Obj}, {"day3", K::Obj}, {"day4", K::Obj},
          {"day5", K::Obj}, {"day6", K::Obj}, {"day7", K::Obj}, {"moreItem", K::Obj}, {"onlineUI", K::Obj},
          {"timeSlider", K::Slider}, {"parentTransform", K::ScrollV}, {"OnlineItemUI", K::Row}}},
        {"ScaleCarGarageUI", "Prefab/uiprefabs/ScaleCarGarageUI", "ScaleCarGarageUI", "整车出售", true, true,
         {{"eigthMoney", K::Txt}, {"eightPrice", K::Txt}, {"originalPrice", K::Txt}, {"btnEightSell", K::Btn},
          {"btnWatchAdSell", K::Btn}, {"closeButton", K::Btn}}},
        {"SettingPanelUIQ", "Prefab/uiprefabs/dorv/SettingPanel", "SettingPanel", "设置", true, true,
         {{"btnBack", K::Btn}, {"btnMusic", K::Btn}, {"btnSound", K::Btn}, {"btnQQ", K::Btn}, {"objMusic", K::Obj},
          {"objSound", K::Obj}, {"txtLV", K::Txt}, {"btnCopy", K::Btn}}},
        {"StatisticsUI", "Prefab/uiprefabs/StatisticsUI", "StatisticsUI", "统计", true, true,
         {{"hideButton", K::Btn}, {"IncomeItemUI", K::Txt}, {"StaffCostItemUI", K::Txt}, {"CarCountItemUI", K::Txt},
          {"DayStatisticsUI", K::Txt}, {"PartsStatisticsUI", K::Txt}, {"RepairCarStatisticsUI", K::Txt},
          {"SaleCarStatisticsUI", K::Txt}, {"UnlockCarStatisticsUI", K::Txt}}},
        {"TianFuPanekUIQ", "Prefab/uiprefabs/dorv/TianFuPanel", "TianFuPanel", "天赋", true, true,
         {{"btnBack", K::Btn}, {"btnReset", K::Btn}, {"txtTFHaveNum", K::Txt}, {"TianFuBtn_100102", K::Btn},
          {"buyDesObjLittle", K::Obj}, {"buyDesObjBig", K::Obj}, {"btnBuy", K::Btn}}},
        {"TianFuResetPanelUIQ", "Prefab/uiprefabs/dorv/TianFuResetPanel", "TianFuResetPanel", "重置天赋", true, true,
         {{"btnBack", K::Btn}, {"btnEnter", K::Btn}, {"imgExp", K::Img}, {"txtDes", K::Txt}, {"txtBtnCost", K::Txt}}},
        {"TuHaoPopupPanelUIQ", "Prefab/uiprefabs/dorv/TuHaoPopupPanel", "TuHaoPopupPanel", "土豪访客", true, true,
         {{"btnBack", K::Btn}, {"btnBackMask", K::Btn}, {"txtCoin", K::Txt}}},
        {"TuJianPanelUIQ", "Prefab/uiprefabs/dorv/TuJianPanel", "TuJianPanel", "图鉴", true, true,
         {{"btnBack", K::Btn}, {"btnGoToPartMarket", K::Btn}, {"moenyText", K::Txt}, {"carHouseText", K::Txt},
          {"mScrollView", K::ScrollV}, {"TuJianCarditem", K::Row}}},
        {"TuJianPopupPanelUIQ", "Prefab/uiprefabs/dorv/TuJianPopupPanel", "TuJianPopupPanel", "车型", true, true,
         {{"CloseBtn", K::Btn}, {"upgradeBtn", K::Btn}, {"unlockBtn", K::Btn}, {"adBtn", K::Btn},
          {"titleText", K::Txt}, {"carName", K::Txt}, {"carLevel", K::Txt}, {"carPrice", K::Txt},
          {"unlockPrice", K::Txt}, {"unLockConditions", K::Txt}, {"kuang", K::Img}, {"gouObj", K::Mark},
          {"maxObj", K::Mark}, {"toggleBg", K::Img}, {"carRender", K::Img}, {"Dragrect", K::Obj}}},
        {"BuildBuildingPanelUIQ", "Prefab/uiprefabs/dorv/BuildBuildingPanel", "BuildBuildingPanel", "建造", true, true,
         {{"btnBack", K::Btn}, {"btnBuy", K::Btn}, {"btnBuyNo", K::Btn}, {"txtTitle", K::Txt}, {"txtDes", K::Txt},
          {"txtCost1", K::Txt}, {"txtCost2", K::Txt}, {"imgIcon", K::Img}, {"propertyList", K::Obj}}},
        {"BuildRoomPanelUIQ", "Prefab/uiprefabs/dorv/BuildRoomPanel", "BuildRoomPanel", "建造房间", true, true,
         {{"btnBack", K::Btn}, {"btnBuy", K::Btn}, {"btnBuyNo", K::Btn}, {"txtTitle", K::Txt}, {"txtDes", K::Txt},
          {"txtCost1", K::Txt}, {"txtCost2", K::Txt}, {"imgIcon", K::Img}, {"propertyList", K::Obj}}},
    };
}

}  // namespace
}  // namespace uigen
