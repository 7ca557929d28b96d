/*
 * Hands the game thin adapters that forward analytics reports and interstitial requests to the
 * platform's managers; the game takes ownership of each bound object.
 */
#include "platform/PlatformSeams.h"

#include <memory>

#include "core/Game.h"
#include "data/save/SaveSeams.h"
#include "platform/ADManager.h"
#include "platform/Clipboard.h"
#include "platform/NativeBridgeManager.h"
#include "world/EffectSeams.h"

namespace {

class BridgeReports final : public Veltrix::NativeBridge {
public:
    void Report(const std::string& id, const std::string& name, const std::string& value) override {
        NativeBridgeManager::SendEventToServer(id, name, value);
    }
};

class ManagerAds final : public RewardAds {
public:
    void ShowInterAd(IRewardAdCallBack* callback) override {
        // The manager is looked up on every request, so it may be created after binding; with
        // none, the request is dropped and the callback is not called from here.
        if (ADManager* manager = ADManager::Existing()) manager->ShowInterAd(callback);
    }
};

}  // namespace

void BindPlatformSeams(secondgear::Game& game) {
    game.Bind<Veltrix::NativeBridge>(std::make_unique<BridgeReports>());
    game.Bind<RewardAds>(std::make_unique<ManagerAds>());
    game.Bind<Clipboard>(std::make_unique<KeptClipboard>());
}
