#pragma once
// The declarations that stand in for attributes on classes: each view type's
// template path and default layer, each layer type's sorting order, and the
// fields of a view bound to child objects by path. One table for the program,
// filled at start-up by the subsystems that define views and layers (a view
// or layer declared twice keeps its first declaration), read by the screen
// canvas. Ids are class names without namespace.
//
//     UIAttribute::DeclareLayer<PopupPanelLayer>(99);
//     UIAttribute::DeclareView<MapPanel>("Prefab/UIView/MapPanel", "PopupPanelLayer");
//
// A view type binds its fields in a static DescribeBindings:
//     static void DescribeBindings(Veltrix::ViewBindings<TestView01>& b) {
//         b.Path("Root1/Text", &TestView01::text);
//     }
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/util/OrderedMap.h"
#include "engine/util/TypeName.h"

namespace Veltrix::UI {
class IView;
class LayerBase;
class ViewBase;
}  // namespace Veltrix::UI

namespace Veltrix {

// The id of a type: its full name without namespace ("Veltrix.UI.MainView" -> "MainView").
template <class T>
std::string TypeId() {
    const std::string_view full = engine::FullTypeName<T>();
    const auto dot = full.rfind('.');
    return std::string(dot == std::string_view::npos ? full : full.substr(dot + 1));
}

// One field of a view filled from the child at a path.
struct PathBinding {
    std::string path;
    std::string fieldType;  // full type name of the field's component (for the log)
    bool wantsObject = false;
    // Stores what the child offers (null when it lacks the component); returns
    // whether it had it.
    std::function<bool(UI::ViewBase& view, engine::GameObject* child)> apply;
};

template <class V>
class ViewBindings {
public:
    // A field holding a component found on the child.
    template <class F, class C>
    ViewBindings& Path(std::string path, engine::Ref<F> C::*field) {
        static_assert(std::is_base_of_v<C, V>, "a field of the view or of one of its bases");
        PathBinding b;
        b.path = std::move(path);
        if constexpr (std::is_same_v<F, engine::GameObject>) {
            b.fieldType = "GameObject";
            b.wantsObject = true;
            b.apply = [field](UI::ViewBase& v, engine::GameObject* child) {
                static_cast<V&>(v).*field = child;
                return true;
            };
        } else {
            b.fieldType = std::string(engine::FullTypeName<F>());
            b.apply = [field](UI::ViewBase& v, engine::GameObject* child) {
                F* c = child->GetComponent<F>();
                static_cast<V&>(v).*field = c;
                return c != nullptr;
            };
        }
        list_.push_back(std::move(b));
        return *this;
    }
    const std::vector<PathBinding>& list() const { return list_; }

private:
    std::vector<PathBinding> list_;
};

class UIAttribute {
public:
    struct ViewDeclaration {
        std::string id;
        std::string fullName;
        std::string path;
        std::string layer;  // empty: none declared
        std::type_index type;
        std::vector<PathBinding> bindings;
    };
    struct LayerDeclaration {
        std::string id;
        int sortingOrder = 0;
        std::function<UI::LayerBase*(engine::GameObject*)> add;
    };

    template <class T>
    static void DeclareView(std::string path, std::string layer = {}) {
        ViewDeclaration d{TypeId<T>(), std::string(engine::FullTypeName<T>()), std::move(path), std::move(layer),
                          std::type_index(typeid(T)), {}};
        if constexpr (requires(ViewBindings<T>& b) { T::DescribeBindings(b); }) {
            ViewBindings<T> b;
            T::DescribeBindings(b);
            d.bindings = b.list();
        }
        engine::RegisterComponent<T>();
        AddView(std::move(d));
    }
    template <class L>
    static void DeclareLayer(int sortingOrder) {
        engine::RegisterComponent<L>();
        AddLayer({TypeId<L>(), sortingOrder, [](engine::GameObject* go) -> UI::LayerBase* {
                      return go->AddComponent<L>();
                  }});
    }

    // View id to template path, and view id to declared layer id, in declaration order.
    static engine::OrderedMap<std::string, std::string> FindAssetPaths();
    static engine::OrderedMap<std::string, std::string> FindViewLayers();
    // Layers in declaration order with their sorting orders.
    static std::vector<LayerDeclaration> FindLayers();
    // Binds the view's declared fields to the children below its rectangle.
    static void FindTransformPaths(UI::IView& view);

    static const ViewDeclaration* FindView(std::string_view id);
    static std::vector<std::string> DeclaredViewIds();

private:
    static void AddView(ViewDeclaration d);
    static void AddLayer(LayerDeclaration d);
};

}  // namespace Veltrix
