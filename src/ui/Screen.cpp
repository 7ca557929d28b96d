/*
 * Routes requests to show or hide a view to the layer that should hold it. Awake builds the layers
 * from their declarations, and the Show overloads then pick a layer, reuse the view if that layer
 * already has it, and otherwise create it from its declared asset path. Hide and the whole-layer
 * calls only look things up and pass the callback on. The lookups share the Layers map and two
 * declaration maps that are filled on first use. A request that cannot be resolved to a layer or
 * path ends without running its callback.
 */
#include "ui/Screen.h"

#include <algorithm>

#include "engine/object/World.h"
#include "engine/util/Log.h"
#include "ui/UIAssetLoad.h"
#include "ui/UIAttribute.h"

namespace Veltrix::UI {
namespace {
void NoLayerKey(const std::string& layerID) { engine::Log::Error("不存在 Key 为 " + layerID + " 的 Layer"); }
void NoViewIn(const std::string& layerID, const std::string& viewID) {
    engine::Log::Error(layerID + " 中不存在 Key 为 " + viewID + " 的 View");
}
}  // namespace

Screen* Screen::CreateScreen(engine::World& world) {
    engine::Ref<engine::GameObject> tpl = UIAssetLoad::Load<engine::GameObject>(UIConfig::UIScreenCanvasPath);
    if (!tpl) {
        engine::Log::Error("未找到路径为 " + std::string(UIConfig::UIScreenCanvasPath) + " 的 View");
        return nullptr;
    }
    engine::GameObject* canvas = world.Instantiate(tpl.Get(), nullptr, false);
    if (!canvas) return nullptr;
    world.DontDestroyOnLoad(canvas);
    // The result is null when the canvas has no Screen component on its root object.
    return canvas->GetComponent<Screen>();
}

void Screen::Awake() {
    Layers = {};
    engine::GameObject* root = gameObject()->FindChild("Root");
    LayerParent = root ? root->rectTransform() : nullptr;
    engine::World* w = world();
    // Without the parent or the world no layer is made, so Layers stays empty and later layer
    // lookups return null.
    if (!LayerParent || !w) {
        engine::Log::Error("The screen canvas has no child \"Root\" with a rectangle", ToString());
        return;
    }
    auto layers = UIAttribute::FindLayers();
    // The sort fixes both the drawing order and which layer FirstLayer returns. Being stable, it
    // turns A(0), B(10), C(0) into A, C, B.
    std::stable_sort(layers.begin(), layers.end(),
                     [](const auto& a, const auto& b) { return a.sortingOrder < b.sortingOrder; });
    for (const auto& decl : layers) {
        engine::GameObject* o = w->CreateObject(decl.id, LayerParent->gameObject(), true);
        engine::RectTransform* rt = o->rectTransform();
        // Anchors at opposite corners with a zero size delta stretch the layer over its whole
        // parent, and it follows when the parent is resized.
        rt->SetAnchorMin({0, 0});
        rt->SetAnchorMax({1, 1});
        rt->SetPivot({0.5f, 0.5f});
        rt->SetSizeDelta({0, 0});
        rt->SetAnchoredPosition({0, 0});
        LayerBase* layer = decl.add(o);
        layer->sortingOrder = decl.sortingOrder;
        // Entries go in by ascending order; FirstLayer and IsViewExist depend on that sequence.
        Layers.insert_or_assign(decl.id, engine::Ref<LayerBase>(layer));
    }
}

// Null covers both an unknown id and an entry whose Ref holds no layer.
LayerBase* Screen::FindLayer(const std::string& id) const {
    const auto* l = Layers.get(id);
    return l ? l->Get() : nullptr;
}

LayerBase* Screen::FirstLayer() const { return Layers.empty() ? nullptr : Layers.begin()->second.Get(); }

const engine::OrderedMap<std::string, std::string>& Screen::ViewAssetPaths() {
    // The declarations are gathered on first use and then kept. An empty result is not remembered
    // as done, so the search runs again on the next call.
    if (_viewAssetPaths.empty()) _viewAssetPaths = UIAttribute::FindAssetPaths();
    return _viewAssetPaths;
}

const engine::OrderedMap<std::string, std::string>& Screen::viewDefaultLayers() {
    if (_viewDefaultLayers.empty()) _viewDefaultLayers = UIAttribute::FindViewLayers();
    return _viewDefaultLayers;
}

// The pointer refers to the string inside the cached map, so it is borrowed, not owned; null means
// the view declares no layer.
const std::string* Screen::DeclaredLayer(const std::string& viewID) { return viewDefaultLayers().get(viewID); }
const std::string* Screen::DeclaredPath(const std::string& viewID) { return ViewAssetPaths().get(viewID); }

// On failure layer is set to null, so the caller's earlier value does not survive the call.
bool Screen::IsViewExist(const std::string& viewID, LayerBase*& layer) const {
    for (const auto& [id, ref] : Layers)
        if (LayerBase* l = ref.Get(); l && l->ContainsView(viewID)) {
            layer = l;
            return true;
        }
    layer = nullptr;
    return false;
}

void Screen::Show(const std::string& viewID, Action finishCallBack) { ShowImpl(viewID, false, {}, std::move(finishCallBack)); }
void Screen::Show(const std::string& viewID, std::any data, Action finishCallBack) {
    ShowImpl(viewID, true, std::move(data), std::move(finishCallBack));
}

// Tries the declared layer first, then the first layer, and creates the view only if neither holds
// it. withData is kept apart from data so that a call without data reaches the layer's overload
// without data, instead of passing on an empty std::any.
void Screen::ShowImpl(const std::string& viewID, bool withData, std::any data, Action finishCallBack) {
    const std::string* declared = DeclaredLayer(viewID);
    LayerBase* target = nullptr;
    if (declared) {
        target = FindLayer(*declared);
        if (!target) {
            // A declared id that names no layer class.
            engine::Log::Error("不存在 Key 为 " + *declared + " 的 Layer，请检查是否正确配置了 Layer 属性");
            // A declared layer that cannot be found ends the request; there is no fallback to the
            // first layer.
            return;
        }
        if (target->ContainsView(viewID)) {
            if (withData) target->ShowView(viewID, std::move(data), std::move(finishCallBack));
            else target->ShowView(viewID, std::move(finishCallBack));
            return;
        }
    }
    // This check also serves views that declare another layer: one created on the first layer
    // through the overload with a layerID is shown there again, not created a second time.
    LayerBase* first = FirstLayer();
    if (first && first->ContainsView(viewID)) {
        if (withData) first->ShowView(viewID, std::move(data), std::move(finishCallBack));
        else first->ShowView(viewID, std::move(finishCallBack));
        return;
    }
    const std::string* path = DeclaredPath(viewID);
    if (!path) {
        engine::Log::Error("不存在 Key 为 " + viewID + " 的 View，请检查是否正确配置了 AssetPath 属性");
        return;
    }
    // A new view goes to its declared layer, or to the first layer when it declares none. For a
    // declared view, target is known to be non-null here.
    LayerBase* on = declared ? target : first;
    if (!on) return;
    if (withData) on->CreateView(viewID, *path, std::move(data), std::move(finishCallBack));
    else on->CreateView(viewID, *path, std::move(finishCallBack));
}

void Screen::Show(const std::string& viewID, const std::string& layerID, Action finishCallBack) {
    ShowOnLayerImpl(viewID, layerID, false, {}, std::move(finishCallBack));
}
void Screen::Show(const std::string& viewID, const std::string& layerID, std::any data, Action finishCallBack) {
    ShowOnLayerImpl(viewID, layerID, true, std::move(data), std::move(finishCallBack));
}

// The given layer overrides the declared one, and only that layer is checked for the view. The
// same viewID can therefore exist on two layers at once, as two separate views.
void Screen::ShowOnLayerImpl(const std::string& viewID, const std::string& layerID, bool withData, std::any data,
                             Action finishCallBack) {
    LayerBase* layer = FindLayer(layerID);
    if (!layer) {
        // The wording of the errors depends on withData; the outcome is the same.
        if (withData) NoLayerKey(layerID);
        else engine::Log::Error("不存在 Key 为 " + layerID + " 的 Layer，请检查是否正确配置了 Layer 属性");
        return;
    }
    if (layer->ContainsView(viewID)) {
        if (withData) layer->ShowView(viewID, std::move(data), std::move(finishCallBack));
        else layer->ShowView(viewID, std::move(finishCallBack));
        return;
    }
    const std::string* path = DeclaredPath(viewID);
    if (!path) {
        if (withData) NoViewIn(layerID, viewID);
        else engine::Log::Error(layerID + " 中不存在 Key 为 " + viewID + " 的 View，请检查是否正确配置了 AssetPath 属性");
        return;
    }
    if (withData) layer->CreateView(viewID, *path, std::move(data), std::move(finishCallBack));
    else layer->CreateView(viewID, *path, std::move(finishCallBack));
}

void Screen::Hide(const std::string& viewID, Action finishCallBack) {
    // Unlike Show, a declared view is looked for on its declared layer only. One that was put on
    // another layer by id has to be hidden with the overload that takes a layerID.
    if (const std::string* declared = DeclaredLayer(viewID)) {
        LayerBase* layer = FindLayer(*declared);
        if (layer && layer->ContainsView(viewID)) layer->HideView(viewID, std::move(finishCallBack));
        else NoViewIn(*declared, viewID);
        return;
    }
    LayerBase* first = FirstLayer();
    // The message names DefaultLayer as fixed text, whatever the id of the first layer is.
    if (first && first->ContainsView(viewID)) first->HideView(viewID, std::move(finishCallBack));
    else NoViewIn("DefaultLayer", viewID);
}

void Screen::Hide(const std::string& viewID, const std::string& layerID, Action finishCallBack) {
    LayerBase* layer = FindLayer(layerID);
    if (!layer) {
        NoLayerKey(layerID);
        return;
    }
    // The check comes before HideView, so an absent view is reported with its layer's id and the
    // layer is not called.
    if (!layer->ContainsView(viewID)) {
        NoViewIn(layerID, viewID);
        return;
    }
    layer->HideView(viewID, std::move(finishCallBack));
}

void Screen::ShowLayer(const std::string& layerID, Action finishCallBack) {
    if (LayerBase* layer = FindLayer(layerID)) layer->Show(std::move(finishCallBack));
    else NoLayerKey(layerID);
}

void Screen::HideLayer(const std::string& layerID, Action finishCallBack) {
    if (LayerBase* layer = FindLayer(layerID)) layer->Hide(std::move(finishCallBack));
    else NoLayerKey(layerID);
}

engine::Camera* Screen::UICamera() {
    // A camera found once is reused. While none is found, each call searches again and logs the
    // error again.
    if (engine::Camera* c = uiCamera.Get()) return c;
    engine::GameObject* o = gameObject()->FindChild("UICamera");
    uiCamera = o ? o->GetComponent<engine::Camera>() : nullptr;
    if (!uiCamera)
        engine::Log::Error("没找到 UICamera，请将 VeltrixUI 预制体下的摄像机节点命名为 UICamera");
    return uiCamera.Get();
}

}  // namespace Veltrix::UI
