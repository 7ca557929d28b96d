/*
 * Keeps the program-wide table of declared views and layers and fills a view's fields from it.
 * Declarations enter through the two Add methods, and the lookups walk the same table in
 * declaration order. FindTransformPaths matches a live view to its declaration and runs each
 * binding on the child at its path.
 */
#include "ui/UIAttribute.h"

#include <typeindex>
#include <vector>

#include "engine/util/Format.h"
#include "engine/util/Log.h"
#include "ui/ViewBase.h"

namespace Veltrix {
namespace {

// The declarations are facts about the program's types, like the component
// registry: the same for every run.
struct Table {
    std::vector<UIAttribute::ViewDeclaration> views;
    std::vector<UIAttribute::LayerDeclaration> layers;
};
Table& table() {
    static Table t;
    return t;
}

}  // namespace

void UIAttribute::AddView(ViewDeclaration d) {
    for (const auto& v : table().views)
        if (v.id == d.id) return;
    table().views.push_back(std::move(d));
}

void UIAttribute::AddLayer(LayerDeclaration d) {
    for (const auto& l : table().layers)
        if (l.id == d.id) return;
    table().layers.push_back(std::move(d));
}

engine::OrderedMap<std::string, std::string> UIAttribute::FindAssetPaths() {
    engine::OrderedMap<std::string, std::string> out;
    for (const auto& v : table().views)
        if (!v.path.empty()) out.insert_or_assign(v.id, v.path);
    return out;
}

engine::OrderedMap<std::string, std::string> UIAttribute::FindViewLayers() {
    engine::OrderedMap<std::string, std::string> out;
    for (const auto& v : table().views)
        if (!v.layer.empty()) out.insert_or_assign(v.id, v.layer);
    return out;
}

std::vector<UIAttribute::LayerDeclaration> UIAttribute::FindLayers() { return table().layers; }

// The pointer leads into the table's vector, so it holds only until another view is declared,
// which may move the entries.
const UIAttribute::ViewDeclaration* UIAttribute::FindView(std::string_view id) {
    for (const auto& v : table().views)
        if (v.id == id) return &v;
    return nullptr;
}

std::vector<std::string> UIAttribute::DeclaredViewIds() {
    std::vector<std::string> out;
    for (const auto& v : table().views) out.push_back(v.id);
    return out;
}

void UIAttribute::FindTransformPaths(UI::IView& iview) {
    auto* view = dynamic_cast<UI::ViewBase*>(&iview);
    if (!view) return;
    const ViewDeclaration* decl = nullptr;
    // The exact dynamic type must match: a BlackToastViewQ does not get the bindings of
    // BlackToastView, so it has to declare the same paths itself.
    for (const auto& v : table().views)
        if (v.type == std::type_index(typeid(*view))) decl = &v;
    if (!decl) return;
    engine::RectTransform* tr = view->Tr();
    for (const PathBinding& b : decl->bindings) {
        // A view without a rectangle finds no child, so each of its bindings is logged and
        // skipped.
        engine::GameObject* child = tr ? tr->gameObject()->Find(b.path) : nullptr;
        if (!child) {
            engine::Log::Error(engine::Format("自动设置节点失败：{0} - {1}", decl->fullName, b.path));
            continue;
        }
        // When the component is missing, apply has already stored null in the field; the remaining
        // bindings still run.
        if (!b.apply(*view, child))
            engine::Log::Error(engine::Format("节点没有对应组件：type【{0}】 - {1}", b.fieldType, b.path));
    }
}

}  // namespace Veltrix
