/*
 * Turns a reward request into a delayed callback. ShowAD and the native codes only set flags;
 * Update adds up game time while a result is due, and Deliver then clears the request, reports the
 * outcome and restores the sound. A "4" with no request takes the same path, with no screen to
 * call.
 */
#include "platform/ADManager.h"

#include <string>

#include "core/Log.h"
#include "data/config/GameConfig.h"
#include "data/state/DataManager.h"
#include "engine/loop/Clock.h"
#include "engine/object/World.h"
#include "platform/NativeBridgeManager.h"
#include "world/SceneItemManager.h"

using Veltrix::Data::DataManager;

ADManager* ADManager::Create() {
    // Inactive managers count as well, so a disabled one does not get a second beside it.
    if (engine::CountComponents<ADManager>(/*includeInactive=*/true) == 0) {
        engine::GameObject* object = engine::GameObject::Create(std::string(kObjectName));
        engine::DontDestroyOnLoad(object);
        object->AddComponent<ADManager>();
    }
    return Instance();
}

void ADManager::Init() { GameConfig::isNativeDebug = NativeBridgeManager::IsDebug(); }

void ADManager::ShowAD(IRewardAdCallBack* callback, int adPos) {
    _pos = adPos;
    _callback = callback;
    _isWillAward = true;
    _needCheck = true;
}

void ADManager::Native2Game(std::string_view code) {
    if (code == "1") _isAdLoad = true;
    else if (code == "2") _isAdLoad = false;
    else if (code == "3") _isWillAward = true;
    else if (code == "4") _needCheck = true;
    else if (code == "5") {
        if (DataManager* dm = DataManager::Existing()) dm->MuteSoundAndMusic(true);
    }
}

void ADManager::Update() {
    if (!_needCheck) return;
    showRewardDelay += engine::Time::deltaTime();
    // With frames of 0.06 s the sum reads 0.06, 0.12, 0.18, 0.24, so the fourth frame delivers.
    if (static_cast<double>(showRewardDelay) < kRewardDelay) return;
    Deliver();
}

void ADManager::Deliver() {
    // Forgotten before the call: a screen that asks again from its callback
    // starts a new request, and a stray "3"/"4" later reaches no one.
    IRewardAdCallBack* callback = _callback.Get();
    _callback.Reset();
    const bool success = _isWillAward;
    _needCheck = false;
    _isWillAward = false;
    // Zeroed before the callback, so a request made inside it waits the full delay.
    showRewardDelay = 0;
    if (callback) {
        if (success) {
            Veltrix::Log::Print("dorv 观看成功");
            callback->WatchSuccess(plf);
        } else {
            Veltrix::Log::Print("dorv 观看失败");
            callback->WatchFailed(_opt, _errorCode, plf);
        }
    }
    // Runs even when no screen was called, which ends the mute set by "5".
    DataManager* dm = DataManager::Existing();
    if (dm) dm->MuteSoundAndMusic(false);
    if (dm && dm->canPlaySpeedBgMusic)
        if (SceneItemManager* scene = SceneItemManager::Existing())
            scene->PlayBGM(SceneItemManager::BGMType::SpeedUp, 0.8f);
}
