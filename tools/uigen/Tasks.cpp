/*
 * Binds the task bar's component to nodes already in the main screen's tree: each field's node is
 * found by name under taskBar, given an id if it has none, and referenced by it.
 */
#include "tools/uigen/Tasks.h"

#include <stdexcept>
#include <string>

namespace uigen {

namespace {

Node* FindNode(Node& n, const std::string& name) {
    if (n.name == name) return &n;
    for (Node& k : n.kids)
        if (Node* f = FindNode(k, name)) return f;
    return nullptr;
}

// An id the node already has is kept, since other references may use it; doingObj without one
// becomes "&task_doingObj".
std::string Ref(Node& within, const std::string& name) {
    Node* n = FindNode(within, name);
    if (!n) throw std::logic_error("the task bar lacks " + name);
    if (n->id.empty()) n->id = "task_" + name;
    return "&" + n->id;
}

}  // namespace

void BindTaskBar(Node& root) {
    Node* bar = FindNode(root, "taskBar");
    if (!bar) throw std::logic_error("the main screen lacks taskBar");
    const std::pair<const char*, const char*> fields[] = {
        {"doingObj", "doingObj"},   {"getObj", "getObj"}, {"allDoneObj", "allDoneObj"},
        {"btnDoing", "btnDoing"},   {"btnGet", "btnGet"}, {"txtDes", "txtDes"},
        {"txtNum", "txtNum"},       {"txtGetCoinNum", "txtGetCoinNum"}, {"slider", "taskSlider"},
    };
    std::vector<std::pair<std::string, std::string>> values;
    // All references are resolved first, so a missing node throws before the component is added.
    for (const auto& [field, object] : fields) values.emplace_back(field, Ref(*bar, object));
    Comp& c = bar->C("TaskCtrlBarUIQ");
    for (auto& [field, value] : values) c.F(field, value);
}

}  // namespace uigen
