/*
 * Gives the main screen's components the objects they work on. Each lookup walks the laid-out tree
 * by node name, makes sure the node has an id and writes "&id" into a component field. The tree
 * must be complete first, since a missing name or view component throws std::logic_error.
 */
#include "tools/uigen/MainPanel.h"

#include <functional>
#include <stdexcept>
#include <string>

namespace uigen {

namespace {

// Depth first and the node itself first, so of two nodes with one name the earlier in the tree
// wins.
Node* FindNode(Node& n, const std::string& name) {
    if (n.name == name) return &n;
    for (Node& k : n.kids)
        if (Node* f = FindNode(k, name)) return f;
    return nullptr;
}

// The object of that name, given an id for the fields that point at it.
std::string Ref(Node& root, const std::string& name) {
    Node* n = FindNode(root, name);
    if (!n) throw std::logic_error("the main screen lacks " + name);
    // An id already set is kept: "Content" yields "&scrollView_content". A new id comes from the
    // name alone, so binding two different nodes of one name would give both the same id.
    if (n->id.empty()) n->id = "main_" + name;
    return "&" + n->id;
}

Comp& ViewComponent(Node& root) {
    for (Comp& c : root.comps)
        if (c.type == "MainPanelUIQ") return c;
    throw std::logic_error("the main screen's root has no MainPanelUIQ");
}

}  // namespace

void BindMainPanel(Node& root) {
    // The market and workshop buttons carry the guide's names; the panel's
    // fields keep theirs.
    const std::pair<const char*, const char*> fields[] = {
        {"btnSetting", "btnSetting"},
        {"btnMarket", "BtnPartMarket"},
        {"btnMerge", "BtnCarMerge"},
        {"btnCard", "btnCard"},
        {"btnCar", "btnCar"},
        {"btnReward", "btnReward"},
        {"btnStatistics", "btnStatistics"},
        {"doubleTimeObj", "doubleTimeObj"},
        {"doubleTimeButton", "doubleTimeButton"},
        {"doubleTimeText", "doubleTimeText"},
        {"buildButton", "buildButton"},
        {"carCountMaxTip", "carCountMaxTip"},
        {"historyItemParent", "Content"},
        {"historyItemPrefab", "HistoryItemUI"},
        {"scrollView", "scrollView"},
        {"carWarningImage", "carWarningImage"},
        {"rewardWarningImage", "rewardWarningImage"},
        {"marketRedDotObj", "marketRedDotObj"},
        {"TuJianRedPoint", "TuJianRedPoint"},
    };
    // Every name is resolved before the first field is written.
    std::vector<std::pair<std::string, std::string>> values;
    for (const auto& [field, object] : fields) values.emplace_back(field, Ref(root, object));
    Comp& view = ViewComponent(root);
    for (auto& [field, value] : values) view.F(field, value);

    const std::string bottom = Ref(root, "bottomObj"), market = Ref(root, "BtnPartMarket"),
                      merge = Ref(root, "BtnCarMerge");
    root.C("MainPanelBtnCtrl").F("bottomObj", bottom).F("marketBtn", market).F("mergerBtn", merge);

    // Pressing the ticker opens it.
    Node* press = FindNode(root, "extraButton");
    if (!press) throw std::logic_error("the main screen lacks extraButton");
    press->C("ExtraButton");

    // Cannot be null here, as the field table has already resolved this name. The search below
    // starts at the line, so an "icon" elsewhere on the screen is not picked.
    Node* line = FindNode(root, "HistoryItemUI");
    const std::string icon = Ref(*line, "icon"), money = Ref(*line, "moneyText"), type = Ref(*line, "typeText");
    line->C("HistoryItemUI").F("icon", icon).F("moneyText", money).F("typeText", type);
}

}  // namespace uigen
