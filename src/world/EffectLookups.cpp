/*
 * Answers the lookups of the effects and signs from the tables set in the scene, giving a harmless
 * default on a miss: no sprite, text id 0 or white. Each miss is logged except that of a face
 * picture. BindWorldSeams hands the game an adapter over the sign colours, so that the toast can
 * ask for one without knowing the scene component.
 */
#include "world/EffectLookups.h"

#include "engine/util/Format.h"
#include "engine/util/Log.h"
#include "engine/util/Random.h"
#include "core/Game.h"
#include "ui/Toasts.h"
#include "world/SceneItemManager.h"

using engine::Log;

std::shared_ptr<const engine::Sprite> EmojiSpriteManager::GetEmojiSprite(ActionEffectEmojiEnum emojiEnum) const {
    const auto* sprite = EmojiDic.get(emojiEnum);
    return sprite ? *sprite : nullptr;
}

int SignDialogManager::GetDialogId(DialogEnum dialogEnum) const {
    const std::vector<int>* ids = dialogDic.get(dialogEnum);
    if (!ids || ids->empty()) {
        Log::Error(engine::Format(" 寻路文字气泡 dialogDic not ContainsKey {0}", EnumText(dialogEnum)));
        return 0;
    }
    // Both ends are included, hence size - 1: three ids give an index from 0 to 2. The test for an
    // empty list above keeps the range from becoming 0 to -1.
    const int index = engine::Random::Shared().IntInclusive(0, static_cast<int>(ids->size()) - 1);
    return (*ids)[static_cast<size_t>(index)];
}

void SignSpriteManager::Awake() {
    instance_ = this;
    const std::pair<TouchableSignEnum, engine::Color> added[] = {
        {TouchableSignEnum::LaJi, {114 / 255.0f, 64 / 255.0f, 230 / 255.0f, 1}},
        {TouchableSignEnum::WeiXiu, {239 / 255.0f, 162 / 255.0f, 74 / 255.0f, 1}},
        {TouchableSignEnum::ZuiJiu, {202 / 255.0f, 85 / 255.0f, 79 / 255.0f, 1}},
    };
    // These join the colours set on the scene object. If that already holds WeiXiu, LaJi is added,
    // the error logged, and ZuiJiu never reached.
    for (const auto& [sign, color] : added) {
        // Adding a key twice fails and ends the set-up there.
        if (SignColor.contains(sign)) {
            Log::Error("SignSpriteManager: SignColor already holds " + EnumText(sign), ToString());
            return;
        }
        SignColor.insert(sign, color);
    }
}

std::shared_ptr<const engine::Sprite> SignSpriteManager::GetCarTroubleSprite(VoWork::CarRepairEnum repairEnum) const {
    // None gives -1 and fails the range test, as does a trouble beyond the end of a short table.
    const int index = static_cast<int>(repairEnum) - 1;
    if (index >= 0 && static_cast<size_t>(index) < carSignSprites.size()) return carSignSprites[static_cast<size_t>(index)];
    Log::Error(engine::Format("{0} 未包含类型为 {1} 的资源", name(), EnumText(repairEnum)));
    return nullptr;
}

std::shared_ptr<const engine::Sprite> SignSpriteManager::GetSignSprite(TouchableSignEnum signEnum) const {
    if (const auto* sprite = SignDic.get(signEnum)) return *sprite;
    Log::Error(engine::Format("{0} 未包含类型为 {1} 的资源", name(), EnumText(signEnum)));
    return nullptr;
}

engine::Color SignSpriteManager::GetSignColor(TouchableSignEnum signEnum) const {
    if (const auto* color = SignColor.get(signEnum)) return *color;
    Log::Error(engine::Format("{0} 未包含类型为 {1} 的颜色", name(), EnumText(signEnum)));
    return engine::Color::white();
}

namespace {
// The service-call toast takes its strip's colour from the run's sign sprites;
// white before the scene holds them.
class SceneSignColors final : public SignColors {
public:
    engine::Color SignColor(TouchableSignEnum sign) override {
        // Fetched on every call rather than kept, because the binding can be made before the
        // scene's component exists.
        const SignSpriteManager* signs = SignSpriteManager::Instance();
        return signs ? signs->GetSignColor(sign) : engine::Color::white();
    }
};
}  // namespace

void BindWorldSeams(secondgear::Game& game) {
    game.Bind<SignColors>(std::make_unique<SceneSignColors>());
    BindSceneAudio(game);
}
