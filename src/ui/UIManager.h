#pragma once
// The facade through which the game shows and hides its views. Every form first
// gets the canvas (made on first use, and again after the canvas was
// destroyed). The data-less Show forms append the view id to the open-view list
// of DataManager and the Hide forms remove its first occurrence; the forms with
// data leave the list alone. The facade never calls a callback itself.
//
// The forms with data take the callback too (pass nullptr), so that a callback
// alone is never taken for data.
//
// The canvas lives in the world bound with Bind (the run's world): the front end
// or the test binds it at start-up.
#include <any>
#include <string>
#include <string_view>

#include "core/Singleton.h"
#include "engine/render/Camera.h"
#include "engine/util/OrderedMap.h"
#include "ui/Screen.h"
#include "ui/UIAttribute.h"

namespace Veltrix::UI {

class UIManager : public Singleton<UIManager> {
public:
    static constexpr std::string_view kTypeName = "Veltrix.UI.UIManager";

    // The world the canvas is made in.
    void Bind(engine::World* world) { world_ = world; }
    engine::World* boundWorld() const { return world_; }

    // The canvas in use; made when there is none or it was destroyed.
    Screen* GetScreen();

    template <class T>
    static void Show(Action finishCallBack = {}) {
        const std::string id = TypeId<T>();
        AppendOpen(id);
        if (Screen* s = Instance().GetScreen()) s->Show(id, std::move(finishCallBack));
    }
    template <class T>
    static void Show(std::any data, Action finishCallBack) {
        if (Screen* s = Instance().GetScreen()) s->Show(TypeId<T>(), std::move(data), std::move(finishCallBack));
    }
    template <class T, class L>
    static void Show(Action finishCallBack = {}) {
        const std::string id = TypeId<T>();
        AppendOpen(id);
        if (Screen* s = Instance().GetScreen()) s->Show(id, TypeId<L>(), std::move(finishCallBack));
    }
    template <class T, class L>
    static void Show(std::any data, Action finishCallBack) {
        if (Screen* s = Instance().GetScreen())
            s->Show(TypeId<T>(), TypeId<L>(), std::move(data), std::move(finishCallBack));
    }
    // A view by its id (its class name), for callers below the view's own layer.
    static void ShowById(const std::string& id, Action finishCallBack = {}) {
        AppendOpen(id);
        if (Screen* s = Instance().GetScreen()) s->Show(id, std::move(finishCallBack));
    }
    static void ShowById(const std::string& id, const std::string& layerId, Action finishCallBack = {}) {
        AppendOpen(id);
        if (Screen* s = Instance().GetScreen()) s->Show(id, layerId, std::move(finishCallBack));
    }
    static void HideById(const std::string& id, Action finishCallBack = {}) {
        RemoveOpen(id);
        if (Screen* s = Instance().GetScreen()) s->Hide(id, std::move(finishCallBack));
    }
    template <class T>
    static void Hide(Action finishCallBack = {}) {
        const std::string id = TypeId<T>();
        RemoveOpen(id);
        if (Screen* s = Instance().GetScreen()) s->Hide(id, std::move(finishCallBack));
    }
    template <class T, class L>
    static void Hide(Action finishCallBack = {}) {
        const std::string id = TypeId<T>();
        RemoveOpen(id);
        if (Screen* s = Instance().GetScreen()) s->Hide(id, TypeId<L>(), std::move(finishCallBack));
    }
    template <class L>
    static void ShowLayer(Action finishCallBack = {}) {
        if (Screen* s = Instance().GetScreen()) s->ShowLayer(TypeId<L>(), std::move(finishCallBack));
    }
    template <class L>
    static void HideLayer(Action finishCallBack = {}) {
        if (Screen* s = Instance().GetScreen()) s->HideLayer(TypeId<L>(), std::move(finishCallBack));
    }
    template <class T>
    static T* GetView() {
        Screen* s = Instance().GetScreen();
        return s ? s->GetView<T>(TypeId<T>()) : nullptr;
    }
    template <class T, class L>
    static T* GetView() {
        Screen* s = Instance().GetScreen();
        return s ? s->GetView<T>(TypeId<T>(), TypeId<L>()) : nullptr;
    }
    static engine::Camera* GetUICamera();

    // Views opened on a layer and not yet closed, by layer id.
    static engine::OrderedMap<std::string, int>& ShowingLayerViewCountDic() { return Instance().showing_; }
    static void AddShowingLayer(const std::string& layerID);
    static void RemoveShowingLayer(const std::string& layerID);

private:
    static void AppendOpen(const std::string& id);
    static void RemoveOpen(const std::string& id);

    engine::World* world_ = nullptr;
    engine::Ref<Screen> _screen;
    engine::OrderedMap<std::string, int> showing_;
};

}  // namespace Veltrix::UI
