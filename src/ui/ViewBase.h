#pragma once
// The protocol between layers and views, and the base of every screen.
//
// A view is hidden, showing (animating in), visible, or hiding (animating out).
// Show does nothing while the view is visible or animating; otherwise it brings
// the view to the front, runs OnAwake (the first time) and OnShow with the data,
// registers its per-frame hooks with the loop object, activates the object and
// plays AnimateIn, whose end marks it visible. Hide does nothing unless the view
// is visible and not animating; it unregisters the hooks and plays AnimateOut,
// whose end deactivates it, runs the hide callback and takes its count back
// from its layer. A view placed on a layer other than the main and coin layers
// announces itself (3028 on placing, 3027 after hiding).
//
// The close button of the shared pop-up frame (a child of the view's root
// carrying FrameCloseButton) closes its view: unless the view bound that button
// itself by the end of its first show, a tap plays sound 102 and hides the view
// through the facade.
#include <any>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/ui/UiAnimation.h"

namespace Veltrix::UI {

using Action = std::function<void()>;

class IView {
public:
    virtual ~IView() = default;
    virtual engine::RectTransform* Tr() const = 0;
    virtual void SetTr(engine::RectTransform* tr) = 0;
    virtual bool IsVisible() const = 0;
    virtual void SetIsVisible(bool v) = 0;
    virtual bool IsAnimating() const = 0;
    virtual void SetIsAnimating(bool v) = 0;
    virtual const std::string& Layer() const = 0;
    virtual void SetLayer(std::string layer) = 0;
    virtual void Show(Action finishCallBack) = 0;
    virtual void Show(std::any data, Action finishCallBack) = 0;
    virtual void Hide(Action finishCallBack) = 0;
    virtual void InitLayer(std::string layerID) = 0;
};

// Marks the close button of the shared pop-up frame.
class FrameCloseButton : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "Veltrix.UI.FrameCloseButton";
};

class ViewBase : public engine::Component, public IView {
public:
    static constexpr std::string_view kTypeName = "Veltrix.UI.ViewBase";

    ViewBase() : IsFirst(true) {}

    engine::RectTransform* Tr() const override { return tr_.Get(); }
    void SetTr(engine::RectTransform* tr) override { tr_ = tr; }
    bool IsVisible() const override { return isVisible_; }
    void SetIsVisible(bool v) override { isVisible_ = v; }
    bool IsAnimating() const override { return isAnimating_; }
    void SetIsAnimating(bool v) override { isAnimating_ = v; }
    const std::string& Layer() const override { return layer_; }
    void SetLayer(std::string layer) override { layer_ = std::move(layer); }

    engine::GameObject* Go() const { return go_.Get(); }
    bool IsFirst;

    void Show(Action finishCallBack) override { Show(std::any{}, std::move(finishCallBack)); }
    void Show(std::any data, Action finishCallBack) override;
    void Hide(Action finishCallBack) override;
    void InitLayer(std::string layerID) override;

    // Moves the view to the last place among its layer's children.
    void SetLastSibling();

    // The id the view is declared under (its class name), empty for a view not declared.
    std::string ViewId() const;

protected:
    virtual void OnAwake(const std::any& data) = 0;
    virtual void OnShow(const std::any& data) = 0;
    virtual void AddListeners() {}
    virtual void RemoveListeners() {}
    // Play the animation, then call `finish` exactly once.
    virtual void AnimateIn(Action finish) { finish(); }
    virtual void AnimateOut(Action finish) { finish(); }
    virtual void AnimateInFinish();
    virtual void AnimateOutFinish();
    virtual void OnUpdate() {}
    virtual void OnFixedUpdate() {}
    virtual void OnLateUpdate() {}

    // The show/hide animation components among the view's children (found on
    // the first call), played together; `finish` runs once, when the last one
    // ends (at once when there is none). Hiding plays only those whose object
    // is active.
    void PlayChildAnimationsIn(Action finish);
    void PlayChildAnimationsOut(Action finish);

    // The creation hook: Tr, Go, the bound fields, then AddListeners. A view
    // that overrides it calls this first.
    void Awake() override;
    void OnDestroy() override;

    Action ShowFinishCallBack;
    Action HideFinishCallBack;

private:
    void CallUpdate() { OnUpdate(); }
    void CallFixedUpdate() { OnFixedUpdate(); }
    void CallLateUpdate() { OnLateUpdate(); }
    void RegisterHooks();
    void UnregisterHooks();
    void BindFrameClose();
    void CloseByFrame();

    engine::Ref<engine::RectTransform> tr_;
    engine::Ref<engine::GameObject> go_;
    bool isVisible_ = false;
    bool isAnimating_ = false;
    std::string layer_;
    std::vector<engine::Ref<engine::ui::UiAnimation>> childAnimations_;
    bool childAnimationsFound_ = false;
};

}  // namespace Veltrix::UI
