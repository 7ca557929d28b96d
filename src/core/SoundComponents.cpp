/*
 * Plays the audio id set on a component: the id is looked up through SoundData, then handed to
 * VoAudio for a screen sound or to AudioManager for a positional one. An id without a clip path
 * only logs whether the object is active.
 */
#include "core/SoundComponents.h"

#include "engine/ui/Selectable.h"

#include <string>

#include "core/SoundSeams.h"
#include "core/AudioManager.h"
#include "core/VoAudio.h"
#include "engine/object/GameObject.h"
#include "engine/util/Log.h"

namespace {
const char* ActiveText(const engine::Component& c) {
    return c.gameObject() && c.gameObject()->activeInHierarchy() ? "True" : "False";
}
}  // namespace

void RegisterSoundComponents() {
    engine::RegisterComponent<engine::AudioSource>();
    engine::RegisterComponent<PlaySound>();
    engine::RegisterComponent<Play3DSound>();
}

void PlaySound::Play() {
    const std::string name = SoundData::Bound().AudioName(static_cast<int>(curSound));
    if (name.empty()) {
        engine::Log::Info(ActiveText(*this));
        return;
    }
    VoWork::VoAudio::PlayOnShortSound(name, 1);
}

void PlaySound::OnToggleValueChanged(bool isOn) {
    if (isOn) Play();
}

void PlaySound::Start() {
    // A button takes precedence: on an object with both, the toggle gets no listener.
    if (auto* button = gameObject()->GetComponent<engine::ui::Button>()) {
        button->onClick.AddListener(this, &PlaySound::Play);
    } else if (auto* toggle = gameObject()->GetComponent<engine::ui::Toggle>()) {
        toggle->onValueChanged.AddListener(this, &PlaySound::OnToggleValueChanged);
    }
}

void Play3DSound::OnEnable() {
    // Both conditions are tested only on enabling, so an item bought later stays silent until the
    // component is enabled again or Play is called directly.
    if (!SceneAudio::Bound().SceneInitIsOk()) return;
    if (itemId != 0 && SoundData::Bound().WuPinLevel(itemId) == 0) return;
    Play();
}

void Play3DSound::Play() {
    if (SoundData::Bound().AudioName(cur3DSound).empty()) {
        engine::Log::Info(ActiveText(*this));
        return;
    }
    Veltrix::AudioManager::Instance().Play3DSE(cur3DSound, transform(), offset, minDistance, maxDistance, true);
}
