/*
 * Turns requests from agents into calls on the effects, skin and dialog services of the scene. The
 * functions hold no state: they look up their service at each call and mostly do nothing when it
 * or the needed component is absent. The two spawn functions report by their result whether
 * something was shown, so that the caller can react when nothing was.
 */
#include "sim/agents/SceneEffects.h"

#include "core/Extension.h"
#include "core/ResourceManager.h"
#include "engine/render/Renderer.h"
#include "sim/agents/VoAILerp.h"
#include "world/EffectLookups.h"
#include "world/EffectsManager.h"
#include "world/SceneItemManager.h"
#include "world/SkinManager.h"
#include "world/UIEffectDialog.h"
#include "world/WorldEffect.h"

namespace VoWork::SceneEffects {

namespace {

// A bubble over the agent; false when the effects have no bubble to give.
bool Bubble(VoAILerp& ai, std::shared_ptr<const engine::Sprite> face, const std::string& text, engine::Vector2 offset,
            engine::Delegate<> ended) {
    // Each step depends on the one before: the manager, then the effect object it gives, then the
    // dialog component on that object. When one is absent the result is false and the ended
    // delegate is dropped without being called.
    EffectsManager* effects = EffectsManager::Instance();
    engine::GameObject* o = effects ? effects->ShowUIEffect(ai.transform(), EffectEnum::Dialog) : nullptr;
    auto* dialog = o ? o->GetComponent<UIEffectDialog>() : nullptr;
    if (!dialog) return false;
    dialog->Show(std::move(face), text, offset, std::move(ended));
    return true;
}

}  // namespace

void ShowCustomerAngryBubble(VoAILerp& ai, bool scoreTooHigh) {
    // Without a dialog manager the text id falls back to 0, and the bubble is still requested with
    // the angry face.
    const SignDialogManager* dialogs = SignDialogManager::Instance();
    const int id = dialogs ? dialogs->GetDialogId(scoreTooHigh ? DialogEnum::CustomerScoreHigh : DialogEnum::CustomerNoBuy) : 0;
    Bubble(ai, Veltrix::ResourceManager::Instance().LoadSprite("Textures/方形表情/生气"), Extension::GetLanguage(id), {0, 30},
           engine::Delegate<>());
}

void ShowCarPartDrop(const RowPakSpace::CardConfigData* part) {
    if (part) SceneItemManager::Instance()->ShowCarPartEffect(part);
}

void ShowExpText(VoAILerp& ai, const std::string& text) {
    if (EffectsManager* effects = EffectsManager::Instance()) effects->ShowExpText(ai.transform(), text);
}

void ChangeDress(VoAILerp& ai, int level) {
    if (auto* skin = ai.GetComponent<SkinManager>()) skin->ChangeDress(level, false);
}

void SetWorkerToolLight(VoAILerp& ai, bool on) {
    // The light is a switch value in the worker's material, 1 for on and 0 for off; an agent
    // without a skin or a worker material is left as it is.
    auto* skin = ai.GetComponent<SkinManager>();
    if (auto mat = skin ? skin->GetWorkerMat() : nullptr) mat->SetFloat("_ToggleSwitch0", on ? 1.0f : 0.0f);
}

void TintSpray(engine::GameObject& spray, engine::Color color) {
    auto* renderer = spray.GetComponentInChildren<engine::Renderer>(true);
    if (auto mat = renderer ? renderer->material() : nullptr) mat->SetColor("_CAR_COLOR", {color.r, color.g, color.b, color.a});
}

bool ShowSpawnFace(VoAILerp& ai, int faceType, engine::Vector3 offset, float scale) {
    EffectsManager* effects = EffectsManager::Instance();
    // The face type is cast to an effect kind without a range check, so the caller must pass a
    // valid one.
    engine::GameObject* o = effects ? effects->ShowWorldEffect(ai.transform(), static_cast<EffectEnum>(faceType), true) : nullptr;
    auto* face = o ? o->GetComponent<WorldEffectBase>() : nullptr;
    if (!face) return false;
    face->StartEffect(offset, scale);
    return true;
}

bool ShowSpawnBubble(VoAILerp& ai, int emojiType, const std::string& text, engine::Vector2 offset,
                     std::function<void()> ended) {
    const EmojiSpriteManager* emojis = EmojiSpriteManager::Instance();
    std::shared_ptr<const engine::Sprite> face = emojis ? emojis->GetEmojiSprite(static_cast<ActionEffectEmojiEnum>(emojiType)) : nullptr;
    // An emoji type without a sprite falls back to the cool face. With no emoji manager the face
    // stays null and the bubble is asked for with its text alone.
    if (!face && emojis) face = emojis->GetEmojiSprite(ActionEffectEmojiEnum::Cool);
    // The callback is tied to the agent as its owner. When this returns false it has not been
    // called, so whatever should follow the bubble is left to the caller.
    return Bubble(ai, std::move(face), text, offset, engine::Delegate<>::Owned(&ai, 0x5b0b, std::move(ended)));
}

}  // namespace VoWork::SceneEffects
