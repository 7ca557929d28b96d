#pragma once
// Layers of the screen canvas: ordered children of its "Root", each holding the
// views shown on it. A layer creates a view once (from its template, below the
// layer) and shows and hides it; the whole-layer Show and Hide act on every view
// it holds.
#include <any>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/object/Component.h"
#include "engine/util/OrderedMap.h"
#include "ui/ViewBase.h"

namespace Veltrix::UI {

class ILayer {
public:
    virtual ~ILayer() = default;
    virtual int SortingOder() const = 0;
    virtual void SetSortingOder(int order) = 0;
    virtual bool IsVisible() const = 0;
    virtual void SetIsVisible(bool v) = 0;
    virtual bool IsAnimating() const = 0;
    virtual void SetIsAnimating(bool v) = 0;
    // The view under the id (a cast failure for a view of another type); null
    // with the missing-view error when there is none.
    template <class T>
    T* GetView(const std::string& id);
    virtual IView* FindView(const std::string& id) const = 0;
    virtual void ShowView(const std::string& id, Action finishCallBack) = 0;
    virtual void ShowView(const std::string& id, std::any data, Action finishCallBack) = 0;
    virtual void HideView(const std::string& id, Action finishCallBack) = 0;
    virtual bool ContainsView(const std::string& id) const = 0;
    virtual void CreateView(const std::string& viewID, const std::string& assetPath, Action finishCallBack) = 0;
    virtual void CreateView(const std::string& viewID, const std::string& assetPath, std::any data,
                            Action finishCallBack) = 0;
    virtual void Show(Action finishCallBack) = 0;
    virtual void Hide(Action finishCallBack) = 0;
};

// Thrown by GetView for a view of another type than asked.
struct InvalidCastException : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class LayerBase : public engine::Component, public ILayer {
public:
    static constexpr std::string_view kTypeName = "Veltrix.UI.LayerBase";

    int SortingOder() const override { return sortingOrder; }
    void SetSortingOder(int order) override { sortingOrder = order; }
    bool IsVisible() const override { return isVisible_; }
    void SetIsVisible(bool v) override { isVisible_ = v; }
    bool IsAnimating() const override { return isAnimating_; }
    void SetIsAnimating(bool v) override { isAnimating_ = v; }

    IView* FindView(const std::string& id) const override;
    void ShowView(const std::string& id, Action finishCallBack) override;
    void ShowView(const std::string& id, std::any data, Action finishCallBack) override;
    void HideView(const std::string& id, Action finishCallBack) override;
    bool ContainsView(const std::string& id) const override { return Views.contains(id); }
    void CreateView(const std::string& viewID, const std::string& assetPath, Action finishCallBack) override;
    void CreateView(const std::string& viewID, const std::string& assetPath, std::any data,
                    Action finishCallBack) override;
    void Show(Action finishCallBack) override;
    void Hide(Action finishCallBack) override;

    void OnSingleViewShowFinished();
    void OnSingleViewHideFinished();

    engine::Transform* tr = nullptr;
    engine::GameObject* go = nullptr;
    int sortingOrder = 0;
    Action ShowFinishCallBack;
    Action HideFinishCallBack;
    // Views by id; entered when created, never removed.
    engine::OrderedMap<std::string, engine::Ref<ViewBase>> Views;
    int ShowViewCount = 0;
    int ShowViewFinishCount = 0;
    int HideViewCount = 0;
    int HideViewFinishCount = 0;

protected:
    void Awake() override;

private:
    void ShowViewImpl(const std::string& id, bool withData, std::any data, Action finishCallBack);
    void CreateViewImpl(const std::string& viewID, const std::string& assetPath, bool withData, std::any data,
                        Action finishCallBack);
    bool isVisible_ = false;
    bool isAnimating_ = false;
};

template <class T>
T* ILayer::GetView(const std::string& id) {
    IView* v = FindView(id);
    if (!v) return nullptr;
    T* t = dynamic_cast<T*>(v);
    if (!t) throw InvalidCastException("Specified cast is not valid: view " + id);
    return t;
}

}  // namespace Veltrix::UI

// The layers of the game (no namespace); each adds nothing to LayerBase.
#define SG_LAYER_CLASS(Name)                                 \
    class Name : public Veltrix::UI::LayerBase {             \
    public:                                                  \
        static constexpr std::string_view kTypeName = #Name; \
    }
SG_LAYER_CLASS(DefaultLayer);
SG_LAYER_CLASS(TestLayer01);
SG_LAYER_CLASS(TestLayer02);
SG_LAYER_CLASS(TestLayer03);
SG_LAYER_CLASS(MainPanelLayer);
SG_LAYER_CLASS(PopupPanelLayer);
SG_LAYER_CLASS(PopupPanelLayerSetting);
SG_LAYER_CLASS(CoinPanelLayer);
#undef SG_LAYER_CLASS
