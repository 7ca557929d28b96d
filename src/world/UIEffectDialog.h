/*
 * Holds the bubble's parts, its rocking sequence and the state of the current showing. OnCreated
 * builds the sequence paused, Show restarts it and HideDialog pauses it again. Text and Emoji may
 * both be absent; the setters then do nothing.
 */
#pragma once
// The speech bubble: a face that rocks between +15 and -15 degrees beside a
// text. It hides itself 2 s after it was shown, running its callback first.
#include <memory>
#include <string>
#include <string_view>

#include "engine/tween/Tween.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "engine/util/Delegate.h"
#include "world/UIEffectBase.h"

class UIEffectDialog : public UIEffectBase {
public:
    static constexpr std::string_view kTypeName = "UIEffectDialog";
    static void Describe(engine::Schema& s) {
        s.Field("Text", &UIEffectDialog::Text).Field("Emoji", &UIEffectDialog::Emoji);
        s.Method("HideDialog", &UIEffectDialog::HideDialog);
    }

    engine::Ref<engine::ui::Text> Text;
    engine::Ref<engine::ui::Image> Emoji;
    engine::Ref<engine::Transform> emojiTr;
    // This turn and emojiAnimRightBack are relative and cancel out, while emojiAnimRight is added
    // once at creation.
    engine::Vector3 emojiAnimLeft{0, 0, -30};
    engine::Vector3 emojiAnimRight{0, 0, 15};
    engine::Vector3 emojiAnimRightBack{0, 0, 30};
    engine::Sequence emojiSequence;
    // Seconds for one turn, so there and back takes 1 s.
    float emojiAnimTime = 0.5f;
    bool isShowing = false;
    engine::Vector2 _offset;
    // Kept after the bubble hides, until the next Show replaces it.
    engine::Delegate<> callBack;

    void Show(std::shared_ptr<const engine::Sprite> emoji, const std::string& text, engine::Vector2 offset,
              engine::Delegate<> callback);
    void SetText(const std::string& text);
    void SetEmoji(std::shared_ptr<const engine::Sprite> emoji);
    void HideDialog();

protected:
    void OnCreated() override;
    void LateUpdate() override;
};
