/*
 * Turns pointer and click events into button feedback: a scale bounce and an accelerating
 * long-press repeat, a tip shown while held, tabs that switch together, and one-shot effects.
 * MyButton's pointer handlers only set or reset the hold state, and its Update does the timing.
 * Tabs do not select themselves on a click: they broadcast their id, and each listening tab, the
 * clicked one included, sets its look from that event. The effect component plays one animation
 * and then destroys its object.
 */
#include "ui/Buttons.h"

#include "core/DorvTool.h"
#include "core/EventManager.h"
#include "core/Extension.h"
#include "engine/object/World.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/UiSystem.h"

using Veltrix::EventManager;
using Veltrix::EventType;

// ---- MyButton ----

void MyButton::Start() {
    currentUIButton = gameObject()->GetComponent<engine::ui::UiButtonAnimation>();
    onClick.AddListener(this, &MyButton::PressAnimation);
}

void MyButton::PressAnimation() {
    // Without this, a second quick click would leave two tweens scaling the same transform.
    t.Kill();
    ScaleStage(0);
}

// Runs one step of the bounce and starts the next when it completes: to 0.75 in 0.1 s, to 1.1 in
// 0.2 s, back to 1 in 0.1 s. Stage 3 ends the chain.
void MyButton::ScaleStage(int stage) {
    static constexpr float kScale[] = {0.75f, 1.1f, 1.0f};
    static constexpr float kTime[] = {0.1f, 0.2f, 0.1f};
    if (stage > 2) return;
    // The completion holds a reference instead of a bare this, so a button that is gone by then is
    // skipped.
    engine::Ref<MyButton> self(this);
    t = engine::TweenScale(transform(), kScale[stage], kTime[stage]).SetIgnoreTimeScale().OnComplete([self, stage] {
        if (MyButton* b = self.Get()) b->ScaleStage(stage + 1);
    });
}

void MyButton::OnPointerDown(engine::ui::PointerEventData& e) {
    engine::ui::Button::OnPointerDown(e);
    isPointerDown = true;
}

void MyButton::OnPointerUp(engine::ui::PointerEventData& e) {
    engine::ui::Button::OnPointerUp(e);
    ResetButton();
}

void MyButton::OnPointerExit(engine::ui::PointerEventData& e) {
    engine::ui::Button::OnPointerExit(e);
    // Leaving the button ends the hold for good; coming back with the pointer still down does not
    // resume it.
    ResetButton();
}

void MyButton::ResetButton() {
    isPointerDown = false;
    executionTime = 0;
    pointDownTime = 0;
    // Puts back the slow starting pace, or the next hold would begin at the fast rate the last one
    // reached.
    waitTime = 0.3f;
}

void MyButton::Update() {
    // While the button is not interactable the hold is paused, not reset: the timers keep their
    // values.
    if (!isPointerDown || !IsInteractable()) return;
    const engine::ui::UiSystem* ui = engine::ui::UiSystem::Of(this);
    const float dt = ui ? ui->clock().unscaledDeltaTime : 0;
    pointDownTime += dt;
    if (pointDownTime < longPressTime) return;
    // Starts to grow only after longPressTime, so with the default values the first repeat comes
    // after about 0.6 s: 0.3 s to count as a long press and 0.3 s of waitTime.
    executionTime += dt;
    if (executionTime >= waitTime && my_onLongPress) {
        my_onLongPress();
        // Back to zero, with any excess dropped, so there is at most one repeat per frame and
        // intervals round up to whole frames.
        executionTime = 0;
        if (engine::ui::UiButtonAnimation* a = currentUIButton.Get()) a->PlayLongClick();
    }
    // The repeat speeds up with the length of the hold: every 0.3 s at first, 0.1 s from 2 s on,
    // 0.07 s from 3 s on.
    if (pointDownTime >= 2) waitTime = pointDownTime >= 3 ? 0.07f : 0.1f;
}

// ---- TipButton ----

void TipButton::Awake() {
    if (engine::GameObject* tip = TipView.Get()) tip->SetActive(false);
}

void TipButton::OnPointerDown(engine::ui::PointerEventData&) {
    // The tip appears with the icons and text that UpdateAdditionIcons last set; pressing does not
    // refresh them.
    if (engine::GameObject* tip = TipView.Get()) tip->SetActive(true);
}

void TipButton::OnPointerUp(engine::ui::PointerEventData&) {
    if (engine::GameObject* tip = TipView.Get()) tip->SetActive(false);
}

// Hides all icons first, so those of the previous item do not remain, then shows the listed ones.
// Ids are positions from 0: with 4 icons, the list 1, 3, 7 shows the second and fourth and ignores
// 7. The text changes only for the two goods types tested below and otherwise keeps its last
// value.
void TipButton::UpdateAdditionIcons() {
    for (auto& icon : repairAdditionIcons)
        if (icon) icon->SetActive(false);
    if (!currentRepairItem) return;
    if (const auto* row = currentRepairItem->TipConfig(); row && !row->additionIdList.empty())
        for (int index : row->additionIdList)
            if (index >= 0 && static_cast<size_t>(index) < repairAdditionIcons.size())
                if (engine::GameObject* icon = repairAdditionIcons[static_cast<size_t>(index)].Get()) icon->SetActive(true);
    const Veltrix::RepairItemInfo* info = currentRepairItem->TipInfo();
    engine::ui::Text* money = MoneyText.Get();
    if (!info || !money) return;
    if (info->goodsType == RowPakSpace::GoodsTypeEnum::Extra)
        money->SetText(Extension::GetLanguage(240055));
    else if (info->goodsType == RowPakSpace::GoodsTypeEnum::CheWei)
        money->SetText(Extension::GetLanguage(240061));
}

// ---- TabBtn ----

void TabBtn::Start() {
    if (engine::ui::Button* b = btn.Get()) b->onClick.AddListener(this, &TabBtn::Btn_Click);
    // The event carries only an id and no group, so every live TabBtn reacts to it. Tabs with the
    // same id are selected together.
    EventManager::Instance().AddListener<EventType::Btn_Swicth1>(this, &TabBtn::OnSwitch);
    ShowLook();
}

void TabBtn::OnDestroy() { EventManager::Instance().RemoveListener<EventType::Btn_Swicth1>(this, &TabBtn::OnSwitch); }

void TabBtn::Btn_Click() { EventManager::Instance().Broadcast<EventType::Btn_Swicth1>(btnID); }

void TabBtn::OnSwitch(int id) {
    DorvTool::PlaySound(102);
    sel = id == btnID;
    ShowLook();
}

void TabBtn::ShowLook() {
    if (engine::GameObject* o = off.Get()) o->SetActive(!sel);
    if (engine::GameObject* o = on.Get()) o->SetActive(sel);
}

// ---- TabBtnMerge ----

void TabBtnMerge::Awake() {
    SetEvent3();
    if (engine::ui::Button* b = btn.Get()) b->onClick.AddListener(this, &TabBtnMerge::Btn_Click);
    ShowLook();
}

// Called from Awake and open to overriding. OnDestroy removes only the Btn_Swicth2 listener, so an
// override that subscribes to something else must remove that itself.
void TabBtnMerge::SetEvent3() {
    EventManager::Instance().AddListener<EventType::Btn_Swicth2>(this, &TabBtnMerge::OnSwitch);
}

void TabBtnMerge::OnDestroy() {
    EventManager::Instance().RemoveListener<EventType::Btn_Swicth2>(this, &TabBtnMerge::OnSwitch);
}

void TabBtnMerge::Btn_Click() {
    DorvTool::PlaySound(102);
    EventManager::Instance().Broadcast<EventType::Btn_Swicth2>(btnID);
}

void TabBtnMerge::OnSwitch(int id) {
    // With tabs 1 to 5, id 7 selects tab 5 alone, and id 3 only tab 3.
    sel = btnID < 5 ? id == btnID : id >= btnID;
    ShowLook();
}

void TabBtnMerge::ShowLook() {
    if (engine::GameObject* o = off.Get()) o->SetActive(!sel);
    if (engine::GameObject* o = on.Get()) o->SetActive(sel);
}

// ---- ExtraButton ----

void ExtraButton::Start() {
    engine::World* w = world();
    engine::GameObject* panel = w ? w->Find("mainPanel(Clone)") : nullptr;
    targetUI = panel ? panel->GetComponent<IMainPanelHistory>() : nullptr;
}

void ExtraButton::OnPointerDown(engine::ui::PointerEventData& e) {
    engine::ui::Button::OnPointerDown(e);
    if (targetUI) targetUI->ShowHistory();
}

// ---- skeleton effects ----

void SkeletonEffectBtn::ShowEffect() {
    engine::World* w = world();
    // Each call makes another copy under this button's object.
    if (w && obj) w->Instantiate(obj.Get(), gameObject(), false);
}

void BtnClickSkeletonEffect::Start() {
    if (!skeletonGraphic) skeletonGraphic = gameObject()->GetComponent<engine::ui::SkeletonGraphic>();
    engine::ui::SkeletonGraphic* g = skeletonGraphic.Get();
    // Without a skeleton there is no completion to wait for, so the object stays.
    if (!g) return;
    g->Initialize(true);
    g->SetAnimation(0, "green", false);
    g->Complete.Add(engine::Delegate<engine::ui::TrackEntry&>::Bind(this, &BtnClickSkeletonEffect::OnComplete));
}

void BtnClickSkeletonEffect::OnComplete(engine::ui::TrackEntry&) {
    if (engine::ui::SkeletonGraphic* g = skeletonGraphic.Get())
        g->Complete.Remove(engine::Delegate<engine::ui::TrackEntry&>::Bind(this, &BtnClickSkeletonEffect::OnComplete));
    if (engine::World* w = world()) w->Destroy(gameObject());
}
