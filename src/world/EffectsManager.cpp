/*
 * Hands out pooled effects by kind and starts the ones that need a text or a burst. Awake
 * registers a pool for each effect kind; the Show methods draw from those pools by the kind's
 * name, give the object its target or position, and start it through its own component.
 * ShowUIEffect and ShowWorldEffect stop short of that start, so their callers must start the
 * result themselves. The star animation runs on a separate pool, which GetDorvEffects registers,
 * and a routine hands each star back.
 */
#include "world/EffectsManager.h"

#include "core/ResourceManager.h"
#include "core/VoPool.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "world/UIEffectCircleProgress.h"
#include "world/UIEffectMoneyText.h"
#include "world/WorldEffect.h"
#include "world/WorldScene.h"

using engine::GameObject;
using engine::Transform;
using VoWork::VoPool;

void EffectsManager::Awake() {
    instance_ = this;
    if (GameObject* first = gameObject()->GetChild(0))
        if (auto* canvas = first->GetComponent<engine::ui::Canvas>()) {
            canvas->worldCamera = WorldScene::MainCamera();
            canvas->planeDistance = -10;
        }
    for (const auto& [kind, name] : EnumMembers<EffectEnum>::kList) {
        engine::Ref<GameObject> tpl = Veltrix::ResourceManager::Instance().LoadPrefab(prevPath + std::string(name));
        // The pool key is the enum member's name. It must match the string EnumText gives in the
        // Show methods, or Create would look for a pool that was not registered.
        VoPool::Instance()->Regist(std::string(name), tpl.Get(), 2, true);
    }
}

void EffectsManager::OnDestroy() {
    // Cleared only by the manager that is registered, so destroying an old manager after a newer
    // one woke leaves the newer one reachable.
    if (instance_->Get() == this) instance_->Reset();
}

GameObject* EffectsManager::ShowUIEffect(Transform* followTransform, EffectEnum effectEnum) {
    GameObject* obj = VoPool::Instance()->Create(EnumText(effectEnum));
    if (!obj) return nullptr;
    // An object without IFollowTransform is still returned; it just gets no target.
    if (auto* follow = obj->GetComponent<IFollowTransform>()) follow->SetFollowTransform(followTransform);
    return obj;
}

GameObject* EffectsManager::ShowWorldEffect(Transform* followTransform, EffectEnum effectEnum, bool isFollow) {
    GameObject* obj = VoPool::Instance()->Create(EnumText(effectEnum));
    if (!obj) return nullptr;
    // An effect that followed someone last time stays under them until now; one
    // that is not to follow goes back under its pool's holder, or it would move
    // with its last owner.
    if (!isFollow)
        if (const auto* holder = VoPool::Instance()->PooledObectsParent.get(EnumText(effectEnum)))
            if (engine::Transform* h = holder->Get(); h && obj->parent() != h->gameObject())
                obj->SetParent(h->gameObject(), true);
    // Without a target the effect keeps the position it already has.
    if (followTransform) {
        obj->transform()->SetPosition(followTransform->position());
        if (isFollow) obj->SetParent(followTransform->gameObject(), true);
    }
    return obj;
}

namespace {
// Joins the request and the start in one step, leaving no gap in which a second request could get
// the same idle widget. The start is skipped when the pool gives nothing or the object has no W.
template <class W, class F>
void StartText(EffectsManager& m, Transform* follow, EffectEnum kind, F start) {
    if (GameObject* obj = m.ShowUIEffect(follow, kind))
        if (W* w = obj->GetComponent<W>()) start(*w);
}
}  // namespace

void EffectsManager::ShowMoneyText(Transform* followTransform, const std::string& moneyString) {
    StartText<UIEffectMoneyText>(*this, followTransform, EffectEnum::MoneyText,
                                 [&](UIEffectMoneyText& w) { w.StartMoneyText(moneyString); });
}

void EffectsManager::ShowMoneyBlast(Transform* followTransform) {
    // Passing false keeps the burst from becoming a child of the target, so it does not move along
    // with it.
    if (GameObject* obj = ShowWorldEffect(followTransform, EffectEnum::MoneyBlast, false))
        if (auto* blast = obj->GetComponent<WorldEffectMoneyBlast>()) blast->StartEffect({0, 0, 0}, 1);
}

void EffectsManager::ShowCarPriceText(Transform* followTransform, const std::string& moneyString) {
    StartText<UIEffectCarFllowPrice>(*this, followTransform, EffectEnum::CarFllowPrice,
                                     [&](UIEffectCarFllowPrice& w) { w.Init(moneyString); });
}

// Experience, score, added and subtracted money all run through UIEffectText; only the kind, and
// with it the template, differs.
void EffectsManager::ShowExpText(Transform* followTransform, const std::string& moneyString) {
    StartText<UIEffectText>(*this, followTransform, EffectEnum::ExpText,
                            [&](UIEffectText& w) { w.StartEffectText(moneyString); });
}

void EffectsManager::ShowScoreText(Transform* followTransform, const std::string& scoreString) {
    StartText<UIEffectText>(*this, followTransform, EffectEnum::ScoreText,
                            [&](UIEffectText& w) { w.StartEffectText(scoreString); });
}

void EffectsManager::ShowAddMoneyText(Transform* followTransform, const std::string& moneyString) {
    StartText<UIEffectText>(*this, followTransform, EffectEnum::MoneyTextAdd,
                            [&](UIEffectText& w) { w.StartEffectText(moneyString); });
}

void EffectsManager::ShowSubtractMoneyText(Transform* followTransform, const std::string& moneyString) {
    StartText<UIEffectText>(*this, followTransform, EffectEnum::MoneyTextSubtract,
                            [&](UIEffectText& w) { w.StartEffectText(moneyString); });
}

void EffectsManager::GetDorvEffects() {
    boxFree = Veltrix::ResourceManager::Instance().LoadPrefab("Effects/宝箱/free/obj");
    VoPool::Instance()->Regist("boxFree", boxFree.Get(), 1, true);
}

void EffectsManager::ShowUIStarEffect(engine::RectTransform* parent, bool) { ShowUIStarAnimation(parent); }

void EffectsManager::ShowUIStarAnimation(engine::RectTransform* parent) {
    GameObject* star = VoPool::Instance()->Create("boxFree");
    // A star taken without a parent to show it in is simply dropped: it was not activated, so the
    // pool still counts it as free.
    if (!star || !parent) return;
    star->SetParent(parent->gameObject(), false);
    // The rect's centre is used rather than the local origin, which is off-centre when the
    // parent's pivot is.
    star->transform()->SetLocalPosition({parent->rect().center().x, parent->rect().center().y, 0});
    auto* graphic = star->GetComponent<engine::ui::SkeletonGraphic>();
    // Replaced on each star shown, with null if it has no SkeletonGraphic, so lastStarGraphic does
    // not keep pointing at an earlier star.
    starGraphic_ = graphic;
    // Initialised before the clip is set, so a reused star plays from a fresh state.
    if (graphic) graphic->Initialize(true);
    star->transform()->SetLocalScale(uiStarEffectScale);
    if (graphic) graphic->SetAnimation(0, "dianji", false);
    star->SetActive(true);
    engine::StartRoutine(this, ReturnStar(star));
}

// The star is held by Ref and tested after the wait, because it sits under the caller's panel and
// may be destroyed with it during the half second.
engine::Routine EffectsManager::ReturnStar(engine::Ref<GameObject> star) {
    engine::WaitForSeconds wait(0.5f);
    co_await wait;
    if (star) VoPool::Instance()->Destory(star.Get());
}

engine::Vector3 EffectsManager::WorldToViewport(engine::Vector3 world) {
    engine::Camera* camera = WorldScene::MainCamera();
    // With no main camera, every point maps to the middle of the viewport.
    if (!camera) return {0.5f, 0.5f, 0};
    return projection_.For(*camera).WorldToViewportPoint(world);
}

engine::Vector2 EffectsManager::OverlaySize() const {
    engine::RectTransform* root = UIRoot.Get();
    // The size is zero while UIRoot is unset or gone; a caller that divides by it must allow for
    // that.
    return root ? root->rect().size() : engine::Vector2{};
}
