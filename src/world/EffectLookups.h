#pragma once
// The small lookup components that the effects and signs read: face pictures,
// speech-bubble text ids, sign icons and colours, car trouble icons. Each is a
// component of the map scene whose tables are set on the scene object; its
// Instance is set when it first activates.
#include <memory>
#include <string_view>
#include <vector>

#include "core/RunStatic.h"
#include "engine/io/Assets.h"
#include "engine/object/GameObject.h"
#include "engine/object/Math.h"
#include "engine/util/OrderedMap.h"
#include "world/EffectEnums.h"

class EmojiSpriteManager : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "EmojiSpriteManager";
    static void Describe(engine::Schema& s) { s.Field("EmojiDic", &EmojiSpriteManager::EmojiDic); }
    static EmojiSpriteManager* Instance() { return instance_->Get(); }

    engine::OrderedMap<ActionEffectEmojiEnum, std::shared_ptr<const engine::Sprite>> EmojiDic;

    // None when the table has no entry.
    std::shared_ptr<const engine::Sprite> GetEmojiSprite(ActionEffectEmojiEnum emojiEnum) const;

protected:
    void Awake() override { instance_ = this; }

private:
    inline static RunStatic<engine::Ref<EmojiSpriteManager>, struct EmojiSpriteManagerInstance> instance_{};  // one per run
};

class SignDialogManager : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "SignDialogManager";
    static void Describe(engine::Schema& s) { s.Field("dialogDic", &SignDialogManager::dialogDic); }
    static SignDialogManager* Instance() { return instance_->Get(); }

    engine::OrderedMap<DialogEnum, std::vector<int>> dialogDic;

    // One text id drawn from the kind's list. A kind without a list (or with an
    // empty one) logs its error and gives 0, the id of no text.
    int GetDialogId(DialogEnum dialogEnum) const;
    // The text id of the perfect-repair remark.
    int GetPerfectDialogId() const { return 400301; }

protected:
    void Awake() override { instance_ = this; }

private:
    inline static RunStatic<engine::Ref<SignDialogManager>, struct SignDialogManagerInstance> instance_{};  // one per run
};

class SignSpriteManager : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "SignSpriteManager";
    static void Describe(engine::Schema& s) {
        s.Field("SignDic", &SignSpriteManager::SignDic)
            .Field("SignColor", &SignSpriteManager::SignColor)
            .Field("carSignSprites", &SignSpriteManager::carSignSprites);
    }
    static SignSpriteManager* Instance() { return instance_->Get(); }

    engine::OrderedMap<TouchableSignEnum, std::shared_ptr<const engine::Sprite>> SignDic;
    engine::OrderedMap<TouchableSignEnum, engine::Color> SignColor;
    // Car trouble t (1 to 14) at entry t - 1.
    std::vector<std::shared_ptr<const engine::Sprite>> carSignSprites;

    std::shared_ptr<const engine::Sprite> GetCarTroubleSprite(VoWork::CarRepairEnum repairEnum) const;
    std::shared_ptr<const engine::Sprite> GetSignSprite(TouchableSignEnum signEnum) const;
    // White (with an error log) when the table has no colour for the kind.
    engine::Color GetSignColor(TouchableSignEnum signEnum) const;

protected:
    void Awake() override;

private:
    inline static RunStatic<engine::Ref<SignSpriteManager>, struct SignSpriteManagerInstance> instance_{};  // one per run
};
