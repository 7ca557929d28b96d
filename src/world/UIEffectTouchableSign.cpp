/*
 * Show dresses the sign for one kind of service and enters stage 1; OnSignTouched moves it to
 * stage 2 if a robot is there to call, and HideSign returns it to stage 1 and deactivates it. The
 * dots' sequence is built paused and restarted on entering stage 2. Three events switch whether
 * the sign's image takes taps, leaving the stage alone.
 */
#include "world/UIEffectTouchableSign.h"

#include "core/EventManager.h"
#include "engine/ui/UiTweens.h"
#include "world/EffectLookups.h"
#include "world/SignToast.h"
#include "world/WorldScene.h"

using Veltrix::EventManager;
using Veltrix::EventType;

void UIEffectTouchableSign::OnCreated() {
    pointSequence = engine::MakeSequence(this, LifeToken());
    for (size_t n = 0; n < PointList.size(); ++n) {
        engine::ui::Image* point = PointList[n].Get();
        if (!point) continue;
        // Each dot fades out and back in two half-times and starts one half-time after the dot
        // before it. Three dots at 0.25 s start at 0, 0.25 and 0.5, so a loop lasts 1 s. A missing
        // dot leaves its slot empty.
        pointSequence.Insert(static_cast<float>(n) * halfPointAnimateTime,
                             engine::ui::TweenFade(point, 0, halfPointAnimateTime).SetLoops(2, engine::LoopType::Yoyo));
    }
    pointSequence.SetLoops(-1, engine::LoopType::Restart);
    pointSequence.Pause();
    image = GetComponent<engine::ui::Image>();

    auto& bus = EventManager::Instance();
    bus.AddListener<EventType::U_OutOfBuilding>(this, &UIEffectTouchableSign::OnOutOfBuilding);
    bus.AddListener<EventType::U_ShowOutOfBuildingButton>(this, &UIEffectTouchableSign::OnShowOutOfBuildingButton);
    bus.AddListener<EventType::ShowTaskOut>(this, &UIEffectTouchableSign::OnShowTaskOut);
}

IServiceCallMarker* UIEffectTouchableSign::actionCallAI() const {
    // Null both when there is no component and when it does not implement the interface.
    return dynamic_cast<IServiceCallMarker*>(action_.Get());
}

void UIEffectTouchableSign::Show(engine::Component* action, TouchableSignEnum signEnuml, engine::Vector2 offset) {
    NewShowing();
    action_ = action;
    _offset = offset;
    // The guide's litter sign looks like the ordinary one.
    SignType = signEnuml == TouchableSignEnum::GuideLaJi ? TouchableSignEnum::LaJi : signEnuml;
    if (SignSpriteManager* signs = SignSpriteManager::Instance()) {
        if (CircleBg) CircleBg->SetColor(signs->GetSignColor(SignType));
        if (Icon) Icon->sprite = signs->GetSignSprite(SignType);
    }
    if (engine::RectTransform* root = Root2()) gameObject()->SetParent(root->gameObject(), false);
    // Placed before ShowSign activates the object, so the sign does not appear at its last
    // position.
    UpdatePosition(_offset);
    ShowSign();
}

void UIEffectTouchableSign::ShowSign() {
    curStage = 1;
    SetPoints(false);
    pointSequence.Pause();
    if (Icon) Icon->SetEnabled(true);
    gameObject()->SetActive(true);
    isShowing = true;
}

void UIEffectTouchableSign::SetPoints(bool on) {
    for (auto& p : PointList)
        if (p) p->SetEnabled(on);
}

void UIEffectTouchableSign::OnSignTouched() {
    if (curStage == 1) {
        if (ServiceRobots::Bound().GetRobotTargetsAICount(SignType) <= 0) {
            // No robot of this kind: offer to unlock one.
            if (engine::Component* marker = action_.Get())
                if (auto* offer = marker->GetComponent<IRobotOffer>()) offer->SendOpenADEvent();
            // The stage stays 1, so the next tap looks for a robot again.
            return;
        }
        curStage = 2;
        if (Icon) Icon->SetEnabled(false);
        SetPoints(true);
        pointSequence.Restart();
        // Called only on the change to stage 2; further taps just repeat the toast.
        if (IServiceCallMarker* marker = actionCallAI()) marker->SetCallbackEvent();
        ShowSignToast(SignType);
    } else if (curStage == 2) {
        ShowSignToast(SignType);
    }
}

void UIEffectTouchableSign::HideSign() {
    curStage = 1;
    SetPoints(false);
    pointSequence.Pause();
    Deactivate();
    isShowing = false;
}

void UIEffectTouchableSign::LateUpdate() {
    if (isShowing) UpdatePosition(_offset);
}

void UIEffectTouchableSign::SetTapTarget(bool on) {
    // Only the raycast flag changes: the sign stays visible and goes on following its object.
    if (image) image->raycastTarget = on;
}

void UIEffectTouchableSign::OnOutOfBuilding() { SetTapTarget(false); }

void UIEffectTouchableSign::OnShowOutOfBuildingButton(bool isIn) { SetTapTarget(isIn); }

void UIEffectTouchableSign::OnShowTaskOut(bool closeGame) {
    // With closeGame true, taps come back only if a building is selected; otherwise the flag stays
    // as it was.
    if (!closeGame) SetTapTarget(false);
    else if (WorldScene::HasSelectedBuilding()) SetTapTarget(true);
}
