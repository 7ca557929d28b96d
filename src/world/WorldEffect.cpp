#include "world/WorldEffect.h"

#include "core/VoPool.h"
#include "engine/loop/Clock.h"
#include "engine/object/GameObject.h"
#include "engine/tween/TransformTweens.h"

void WorldEffectBase::StartEffect(engine::Vector3 offset, float scale) {
    // Handed out again while a showing was cut short (its parent was put away):
    // that showing's scale goes back first and its time starts over.
    if (isShowing) transform()->SetLocalScale(scaleOrigin);
    addTime = 0;
    posOrigin = transform()->position();
    scaleOrigin = transform()->localScale();
    transform()->SetPosition(posOrigin + offset);
    transform()->SetLocalScale(scaleOrigin * scale);
    isShowing = true;
    gameObject()->SetActive(true);
}

void WorldEffectBase::Update() {
    if (!isShowing) return;
    addTime += engine::Time::deltaTime();
    if (addTime > LiveTime) OnComplete();
}

void WorldEffectBase::Restore() {
    transform()->SetPosition(posOrigin);
    transform()->SetLocalScale(scaleOrigin);
}

void WorldEffectBase::OnComplete() {
    addTime = 0;
    isShowing = false;
    Restore();
    VoWork::VoPool::Instance()->Destory(gameObject());
}

void WorldEffectInstanceProgress::StartTween() {
    grow_.Kill();
    grow_ = engine::TweenScale(transform(), engine::Vector3{0.5f, 0.5f, 0.5f}, 1);
    grow_.SetRelative().SetEase(engine::Ease::OutBack);
}

void WorldEffectInstanceProgress::OnComplete() {
    grow_.Kill();
    WorldEffectBase::OnComplete();
}

void WorldEffectMoneyBlast::Start() { FindParticleSystem(); }

void WorldEffectMoneyBlast::FindParticleSystem() {
    particleSystem = GetComponent<engine::ParticleSystem>();
    hasParticleSystem = static_cast<bool>(particleSystem);
}

void WorldEffectMoneyBlast::StartEffect(engine::Vector3 offset, float scale) {
    WorldEffectBase::StartEffect(offset, scale);
    if (hasParticleSystem && particleSystem) particleSystem->Play();
}

void WorldEffectMoneyBlast::OnComplete() {
    // Its showing ends as every effect's does, so the next one runs its full time.
    addTime = 0;
    isShowing = false;
    Restore();
    if (hasParticleSystem && particleSystem) particleSystem->Stop();
    VoWork::VoPool::Instance()->Destory(gameObject());
}
