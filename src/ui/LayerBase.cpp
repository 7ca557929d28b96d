/*
 * Shows and hides the views of one UI layer, singly or all together, and creates views from asset
 * templates. Views, keyed by id, is the shared table: CreateView adds to it and the other calls
 * look views up in it. Showing or hiding the whole layer starts each suitable view and counts
 * their completion calls; the last one changes the layer's flags and runs the caller's callback.
 * The visible and animating flags act as guards, so a call that comes at the wrong moment is
 * ignored and its callback never runs.
 */
#include "ui/LayerBase.h"

#include "engine/util/Log.h"
#include "engine/object/World.h"
#include "ui/UIAssetLoad.h"

namespace Veltrix::UI {

void LayerBase::Awake() {
    tr = transform();
    go = gameObject();
    // Hidden and idle at the start, which is the state Show requires.
    isVisible_ = false;
    isAnimating_ = false;
}

// Logs and returns null both for an unknown id and for an entry whose view is gone. The show and
// hide methods read Views directly and stay silent in these cases.
IView* LayerBase::FindView(const std::string& id) const {
    const auto* v = Views.get(id);
    if (!v || !*v) {
        engine::Log::Error("不存在 Key 为 " + id + " 的 View，请检查是否正确配置了 AssetPath 属性");
        return nullptr;
    }
    return v->Get();
}

void LayerBase::ShowView(const std::string& id, Action finishCallBack) {
    ShowViewImpl(id, false, {}, std::move(finishCallBack));
}
void LayerBase::ShowView(const std::string& id, std::any data, Action finishCallBack) {
    ShowViewImpl(id, true, std::move(data), std::move(finishCallBack));
}

// withData picks the Show overload, so a call with an empty data value still differs from one
// without data. For an unknown id the callback is dropped.
void LayerBase::ShowViewImpl(const std::string& id, bool withData, std::any data, Action finishCallBack) {
    const auto* found = Views.get(id);
    ViewBase* view = found ? found->Get() : nullptr;
    if (!view) return;
    if (view->IsVisible() || view->IsAnimating()) return;  // its Show would ignore the call
    SetIsVisible(true);
    // Both flags are set before the view starts, because a view may complete at once. Set
    // afterwards, the animating flag would stay on.
    SetIsAnimating(true);
    view->InitLayer(gameObject()->name());
    engine::Ref<LayerBase> self(this);
    Action done = [self, finishCallBack = std::move(finishCallBack)] {
        // The layer may be gone when the view finishes; the caller's callback still runs then.
        if (LayerBase* l = self.Get()) l->SetIsAnimating(false);
        if (finishCallBack) finishCallBack();
    };
    if (withData) view->Show(std::move(data), std::move(done));
    else view->Show(std::move(done));
}

void LayerBase::HideView(const std::string& id, Action finishCallBack) {
    const auto* found = Views.get(id);
    ViewBase* view = found ? found->Get() : nullptr;
    if (!view) return;
    // Counted before Hide, which may change a view's visibility at once. With two views visible
    // before the call the layer stays visible.
    int visible = 0;
    for (const auto& [key, v] : Views)
        if (v && v->IsVisible()) ++visible;
    view->Hide(std::move(finishCallBack));
    // Takes effect right away, without waiting for the view's hide to finish.
    if (visible == 1) SetIsVisible(false);
}

void LayerBase::CreateView(const std::string& viewID, const std::string& assetPath, Action finishCallBack) {
    CreateViewImpl(viewID, assetPath, false, {}, std::move(finishCallBack));
}
void LayerBase::CreateView(const std::string& viewID, const std::string& assetPath, std::any data,
                           Action finishCallBack) {
    CreateViewImpl(viewID, assetPath, true, std::move(data), std::move(finishCallBack));
}

// Loads the template, copies it below this layer and shows the copy. If the template, the world or
// the view component is lacking, it logs, registers nothing and does not run the callback.
void LayerBase::CreateViewImpl(const std::string& viewID, const std::string& assetPath, bool withData,
                               std::any data, Action finishCallBack) {
    engine::Ref<engine::GameObject> tpl = UIAssetLoad::Load<engine::GameObject>(assetPath);
    engine::World* w = world();
    if (!tpl || !w) {
        engine::Log::Error("未找到路径为 " + assetPath + " 的 View");
        return;
    }
    engine::GameObject* copy = w->Instantiate(tpl.Get(), gameObject(), false);
    ViewBase* view = copy ? copy->GetComponent<ViewBase>() : nullptr;
    if (!view) {
        engine::Log::Error("未找到路径为 " + assetPath + " 的 View");
        // The copy is already in the scene here, so it has to be removed again.
        if (copy) w->Destroy(copy);
        return;
    }
    // Must come before the show call, which finds the view by this id. An id already in the table
    // now leads to the new view.
    Views.insert_or_assign(viewID, engine::Ref<ViewBase>(view));
    ShowViewImpl(viewID, withData, std::move(data), std::move(finishCallBack));
}

void LayerBase::Show(Action finishCallBack) {
    // ShowView also marks the layer visible, so after it a call to show the whole layer does
    // nothing.
    if (IsVisible() || IsAnimating()) return;
    ShowFinishCallBack = std::move(finishCallBack);
    SetIsAnimating(true);
    // Only the views it shows report back; a layer whose views are all shown
    // already finishes at once instead of staying busy for good.
    std::vector<engine::Ref<ViewBase>> showing;
    for (const auto& [id, ref] : Views)
        if (ViewBase* v = ref.Get(); v && !v->IsVisible() && !v->IsAnimating()) showing.push_back(ref);
    // The total is fixed before any view starts. Counting along the way would let a view that
    // completes at once match a partial total and finish the layer early. With three views of
    // which one is already visible, the total is 2.
    ShowViewCount = static_cast<int>(showing.size());
    ShowViewFinishCount = 0;
    if (ShowViewCount == 0) {
        // Lets the single report made on the next line reach the total.
        ShowViewCount = 1;
        OnSingleViewShowFinished();
        return;
    }
    engine::Ref<LayerBase> self(this);
    for (auto& ref : showing)
        if (ViewBase* v = ref.Get()) {
            v->InitLayer(gameObject()->name());
            v->Show([self] {
                if (LayerBase* l = self.Get()) l->OnSingleViewShowFinished();
            });
        }
}

void LayerBase::OnSingleViewShowFinished() {
    ++ShowViewFinishCount;
    if (ShowViewFinishCount != ShowViewCount) return;
    // The flags are final before the callback runs, so the callback can hide the layer straight
    // away.
    SetIsVisible(true);
    SetIsAnimating(false);
    if (ShowFinishCallBack) {
        // A copy, because the callback may call Show again and replace the stored function while
        // it is running.
        Action cb = ShowFinishCallBack;
        cb();
    }
}

// The mirror of Show: it needs a visible, idle layer, and the layer counts as visible until the
// last view has reported.
void LayerBase::Hide(Action finishCallBack) {
    if (!IsVisible() || IsAnimating()) return;
    HideFinishCallBack = std::move(finishCallBack);
    SetIsAnimating(true);
    // Views that are not visible (or still animating) ignore the hide and never
    // report: they count as done, so the whole-layer hide still completes.
    HideViewCount = 0;
    HideViewFinishCount = 0;
    // Collected first, so completions that change visibility or the table do not disturb the loop
    // over Views.
    std::vector<engine::Ref<ViewBase>> hiding;
    for (const auto& [id, ref] : Views)
        if (ViewBase* v = ref.Get(); v && v->IsVisible() && !v->IsAnimating()) hiding.push_back(ref);
    HideViewCount = static_cast<int>(hiding.size());
    if (HideViewCount == 0) {
        HideViewCount = 1;  // nothing to wait for: finish now
        OnSingleViewHideFinished();
        return;
    }
    engine::Ref<LayerBase> self(this);
    for (auto& ref : hiding)
        if (ViewBase* v = ref.Get())
            v->Hide([self] {
                if (LayerBase* l = self.Get()) l->OnSingleViewHideFinished();
            });
}

void LayerBase::OnSingleViewHideFinished() {
    ++HideViewFinishCount;
    if (HideViewFinishCount != HideViewCount) return;
    SetIsVisible(false);
    SetIsAnimating(false);
    if (HideFinishCallBack) {
        // Copied for the same reason as in the show case: the callback may start another hide that
        // overwrites the member.
        Action cb = HideFinishCallBack;
        cb();
    }
}

}  // namespace Veltrix::UI
