#pragma once
// The screen canvas: the component on the root of "Prefab/UIScreen/UIScreenCanvas".
// When it is made it creates one object per declared layer under its child
// "Root", in ascending sorting order (equal orders keep declaration order), so
// later layers draw over earlier ones; the first layer (DefaultLayer) takes
// the views that declare no layer.
#include <any>
#include <string>
#include <string_view>

#include "engine/object/Component.h"
#include "engine/render/Camera.h"
#include "engine/util/Log.h"
#include "engine/util/OrderedMap.h"
#include "ui/LayerBase.h"

namespace Veltrix::UI {

class Screen : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "Veltrix.UI.Screen";

    // Layer id to layer, in creation order.
    engine::OrderedMap<std::string, engine::Ref<LayerBase>> Layers;
    engine::Ref<engine::RectTransform> LayerParent;

    void Show(const std::string& viewID, Action finishCallBack);
    void Show(const std::string& viewID, std::any data, Action finishCallBack);
    void Show(const std::string& viewID, const std::string& layerID, Action finishCallBack);
    void Show(const std::string& viewID, const std::string& layerID, std::any data, Action finishCallBack);
    void Hide(const std::string& viewID, Action finishCallBack);
    void Hide(const std::string& viewID, const std::string& layerID, Action finishCallBack);
    void ShowLayer(const std::string& layerID, Action finishCallBack);
    void HideLayer(const std::string& layerID, Action finishCallBack);

    template <class T>
    T* GetView(const std::string& viewID);
    template <class T>
    T* GetView(const std::string& viewID, const std::string& layerID);

    // The first layer, in creation order, that holds the view.
    bool IsViewExist(const std::string& viewID, LayerBase*& layer) const;
    const engine::OrderedMap<std::string, std::string>& ViewAssetPaths();
    const engine::OrderedMap<std::string, std::string>& viewDefaultLayers();
    // The camera of the child "UICamera"; null (with an error) when missing.
    engine::Camera* UICamera();

    // Loads, instantiates and keeps across scene loads a new canvas.
    static Screen* CreateScreen(engine::World& world);

protected:
    void Awake() override;

private:
    LayerBase* FindLayer(const std::string& id) const;
    LayerBase* FirstLayer() const;
    const std::string* DeclaredLayer(const std::string& viewID);
    const std::string* DeclaredPath(const std::string& viewID);
    void ShowImpl(const std::string& viewID, bool withData, std::any data, Action finishCallBack);
    void ShowOnLayerImpl(const std::string& viewID, const std::string& layerID, bool withData, std::any data,
                         Action finishCallBack);

    engine::OrderedMap<std::string, std::string> _viewAssetPaths;
    engine::OrderedMap<std::string, std::string> _viewDefaultLayers;
    engine::Ref<engine::Camera> uiCamera;
};

template <class T>
T* Screen::GetView(const std::string& viewID) {
    if (const std::string* declared = DeclaredLayer(viewID))
        if (LayerBase* l = FindLayer(*declared); l && l->ContainsView(viewID)) return l->GetView<T>(viewID);
    LayerBase* holder = nullptr;
    if (IsViewExist(viewID, holder)) return holder->GetView<T>(viewID);
    if (LayerBase* first = FirstLayer()) return first->GetView<T>(viewID);  // logs the missing view
    return nullptr;
}

template <class T>
T* Screen::GetView(const std::string& viewID, const std::string& layerID) {
    LayerBase* l = FindLayer(layerID);
    if (!l) {
        engine::Log::Error("不存在 Key 为 " + layerID + " 的 Layer，请检查是否正确配置了 Layer 属性");
        return nullptr;
    }
    return l->GetView<T>(viewID);
}

}  // namespace Veltrix::UI
