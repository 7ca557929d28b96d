#pragma once
// The reward manager. A screen that offers a reward calls ShowAD with itself;
// no advertisement is shown: 0.2 s of game time later (scaled, so a paused game
// holds it) the screen's WatchSuccess runs, the player's music and sound
// switches come back and, while the reward speed-up runs, its music plays. It
// also takes the native layer's answer codes (Native2Game, "1" to "5").
//
// The requester is held weakly and forgotten once its result is delivered: a
// screen destroyed meanwhile is not called, and a stray result pays nothing.
// A requester must be an engine object (a component); any other is never
// called back.
#include <string_view>

#include "core/IRewardAdCallBack.h"
#include "core/VoSingletonMono.h"
#include "engine/object/Object.h"

class ADManager : public VoWork::VoSingletonMono<ADManager> {
public:
    static constexpr std::string_view kTypeName = "ADManager";
    // The object the native layer addresses its messages to.
    static constexpr std::string_view kObjectName = "ADManager";
    // Seconds of game time from a request (or a "4") to its result.
    static constexpr double kRewardDelay = 0.2;

    // Makes the manager on its object "ADManager", which survives scene loads
    // (the start-up, once); the one there is when it exists.
    static ADManager* Create();

    // A request made before the previous result was delivered replaces the
    // previous requester; the delay keeps counting from the first.
    void ShowAD(IRewardAdCallBack* callback, int adPos);
    // An interstitial: nothing is shown and the callback is not kept.
    void ShowInterAd(IRewardAdCallBack*) {}
    // The native layer's messages: "1"/"2" an ad loaded or not, "3" the reward
    // earned, "4" the result due, "5" music and sound off until the next
    // delivery. Anything else is ignored.
    void Native2Game(std::string_view code);

    // Whether a result is due and its delay running.
    bool ResultDue() const { return _needCheck; }
    int LastPosition() const { return _pos; }

protected:
    void Init() override;
    void Update() override;

private:
    void Deliver();

    engine::Ref<IRewardAdCallBack> _callback;
    bool _needCheck = false;
    float showRewardDelay = 0;
    int _opt = 0;
    int _errorCode = 0;
    int plf = 0;
    bool _isAdLoad = false;
    bool _isWillAward = false;
    int _pos = 0;
};
