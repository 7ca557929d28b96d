/*
 * Moves a view through four states with two flags: neither set means hidden, animating alone
 * showing, visible alone shown, both hiding. Show and Hide set the animating flag and start the
 * animation; AnimateInFinish and AnimateOutFinish complete the change when it calls back, which
 * with the default AnimateIn and AnimateOut happens before Show or Hide returns. InitLayer has to
 * name the layer beforehand, since the end of a hide takes the count back from that layer.
 */
#include "ui/ViewBase.h"

#include <memory>
#include <typeindex>

#include "core/DorvTool.h"
#include "core/EventManager.h"
#include "core/GameLoop.h"
#include "engine/ui/Selectable.h"
#include "ui/UIAttribute.h"
#include "ui/UIManager.h"

namespace Veltrix::UI {
namespace {
bool Announces(const std::string& layer) { return layer != "MainPanelLayer" && layer != "CoinPanelLayer"; }
constexpr int kCloseSound = 102;
}  // namespace

void ViewBase::Awake() {
    tr_ = transform()->AsRect();
    go_ = gameObject();
    UIAttribute::FindTransformPaths(*this);
    AddListeners();
}

void ViewBase::OnDestroy() { RemoveListeners(); }

void ViewBase::Show(std::any data, Action finishCallBack) {
    if (IsVisible() || IsAnimating()) return;
    ShowFinishCallBack = std::move(finishCallBack);
    SetIsAnimating(true);
    if (engine::RectTransform* t = Tr()) t->SetAsLastSibling();
    // Kept aside because IsFirst is cleared before OnAwake runs, while BindFrameClose must wait
    // until OnShow has had its chance to bind the button.
    const bool first = IsFirst;
    if (IsFirst) {
        IsFirst = false;
        OnAwake(data);
    }
    OnShow(data);
    if (first) BindFrameClose();
    RegisterHooks();
    if (engine::GameObject* go = Go()) go->SetActive(true);
    // The animation may end after the view is destroyed; the Ref then gives null and the end is
    // dropped.
    engine::Ref<ViewBase> self(this);
    AnimateIn([self] {
        if (ViewBase* v = self.Get()) v->AnimateInFinish();
    });
}

void ViewBase::Hide(Action finishCallBack) {
    if (!IsVisible() || IsAnimating()) return;
    HideFinishCallBack = std::move(finishCallBack);
    SetIsAnimating(true);
    UnregisterHooks();
    engine::Ref<ViewBase> self(this);
    AnimateOut([self] {
        if (ViewBase* v = self.Get()) v->AnimateOutFinish();
    });
}

void ViewBase::InitLayer(std::string layerID) {
    SetLayer(std::move(layerID));
    UIManager::AddShowingLayer(Layer());
    if (Announces(Layer())) EventManager::Instance().Broadcast<EventType::VoPath_HideCommentStar>();
}

void ViewBase::AnimateInFinish() {
    SetIsVisible(true);
    SetIsAnimating(false);
    if (ShowFinishCallBack) {
        // The flags are already set, so the callback may call Hide at once. The copy keeps the
        // running function alive if a new Show from inside it replaces the member.
        Action cb = ShowFinishCallBack;
        cb();
    }
}

void ViewBase::AnimateOutFinish() {
    SetIsVisible(false);
    SetIsAnimating(false);
    if (engine::GameObject* go = Go()) go->SetActive(false);
    if (HideFinishCallBack) {
        Action cb = HideFinishCallBack;
        cb();
    }
    UIManager::RemoveShowingLayer(Layer());
    if (Announces(Layer())) EventManager::Instance().Broadcast<EventType::VoPath_ShowCommentStar>();
}

void ViewBase::SetLastSibling() {
    if (engine::RectTransform* t = Tr()) t->SetAsLastSibling();
}

// Compares the object's own class, so a class derived from a declared view has an id only if it is
// declared itself. Of two ids for one type, the first in the declared order wins.
std::string ViewBase::ViewId() const {
    for (const std::string& id : UIAttribute::DeclaredViewIds())
        if (const auto* d = UIAttribute::FindView(id); d && d->type == std::type_index(typeid(*this))) return id;
    return {};
}

void ViewBase::BindFrameClose() {
    engine::Transform* root = transform();
    for (size_t i = 0; root && i < root->childCount(); ++i) {
        engine::GameObject* child = root->GetChild(i)->gameObject();
        if (!child->GetComponent<FrameCloseButton>()) continue;
        auto* button = child->GetComponent<engine::ui::Button>();
        if (!button || button->onClick.ListenerCount() > 0 || button->onClick.GetPersistentEventCount() > 0) continue;
        button->onClick.AddListener(this, &ViewBase::CloseByFrame);
    }
}

void ViewBase::CloseByFrame() {
    // Tested before the sound, so a tap during an animation stays silent.
    if (!IsVisible() || IsAnimating()) return;
    DorvTool::PlaySound(kCloseSound);
    const std::string id = ViewId();
    if (id.empty()) Hide(nullptr);
    else UIManager::HideById(id);
}

namespace {
// Runs `finish` once all `count` ends have come (none: at once).
Action JoinEnds(size_t count, Action finish) {
    if (count == 0) {
        if (finish) finish();
        return {};
    }
    // Copies of the returned action share this counter. With count 3 the third call brings it to 0
    // and runs finish; a fourth finds 0 and does nothing.
    auto left = std::make_shared<size_t>(count);
    return [left, finish = std::move(finish)] {
        if (*left > 0 && --*left == 0 && finish) finish();
    };
}
}  // namespace

void ViewBase::PlayChildAnimationsIn(Action finish) {
    if (!childAnimationsFound_) {
        childAnimationsFound_ = true;
        for (auto* a : gameObject()->GetComponentsInChildren<engine::ui::UiAnimation>(true)) childAnimations_.emplace_back(a);
    }
    std::vector<engine::ui::UiAnimation*> live;
    for (auto& a : childAnimations_)
        if (a) live.push_back(a.Get());
    // The count has to equal the number of animations started below; one too many and finish would
    // never run.
    Action end = JoinEnds(live.size(), std::move(finish));
    for (auto* a : live) a->Show(end);
}

void ViewBase::PlayChildAnimationsOut(Action finish) {
    // Uses the list that PlayChildAnimationsIn filled; before its first call the list is empty and
    // finish runs at once.
    std::vector<engine::ui::UiAnimation*> live;
    for (auto& a : childAnimations_)
        if (a && a->gameObject()->activeInHierarchy()) live.push_back(a.Get());
    Action end = JoinEnds(live.size(), std::move(finish));
    for (auto* a : live) a->Hide(end);
}

// Show calls this before its animation and Hide removes the hooks before its own, so OnUpdate runs
// while showing but not while hiding.
void ViewBase::RegisterHooks() {
    GameLoop* loop = GameLoop::Instance();
    if (!loop) return;
    loop->updateAct.Add(engine::Delegate<>::Bind(this, &ViewBase::CallUpdate));
    loop->fixedUpdateAct.Add(engine::Delegate<>::Bind(this, &ViewBase::CallFixedUpdate));
    loop->lateUpdateAct.Add(engine::Delegate<>::Bind(this, &ViewBase::CallLateUpdate));
}

void ViewBase::UnregisterHooks() {
    GameLoop* loop = GameLoop::Instance();
    if (!loop) return;
    loop->updateAct.Remove(engine::Delegate<>::Bind(this, &ViewBase::CallUpdate));
    loop->fixedUpdateAct.Remove(engine::Delegate<>::Bind(this, &ViewBase::CallFixedUpdate));
    loop->lateUpdateAct.Remove(engine::Delegate<>::Bind(this, &ViewBase::CallLateUpdate));
}

}  // namespace Veltrix::UI
