#pragma once
// The two sound components of screens and scenes.
#include <string_view>

#include "engine/object/Component.h"
#include "engine/object/Math.h"
#include "engine/object/Schema.h"

// Makes the sound components (and the engine's audio source) known to scene and
// template files; start-up calls it once.
void RegisterSoundComponents();

// Plays its screen sound once, volume 1, through the music and sound service.
// On a button it plays on click; on a toggle when the toggle turns on.
class PlaySound : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "PlaySound";

    // The values are audio ids.
    enum class UISoundType : int {
        None = 0,
        ShowUI = 101,
        HideUI = 102,
        GetReward = 103,
        Click = 104,
        LvUp = 105,
        IncomeGood = 106,
        IncomeBad = 107,
        GetReward2 = 108,
    };

    UISoundType curSound = UISoundType::None;

    static void Describe(engine::Schema& s) {
        s.Field("curSound", &PlaySound::curSound).Method("Play", &PlaySound::Play);
    }

    void Play();
    // The toggle's value change: plays only when it turns on.
    void OnToggleValueChanged(bool isOn);

protected:
    // Hooks Play into its object's button clicks, else its toggle's changes.
    void Start() override;
};

// One positional sound of a scene object, looping at the object. It waits for the
// saved scene state to be applied and, with an item id, for that item to be bought.
class Play3DSound : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "Play3DSound";

    int cur3DSound = 0;           // audio id
    engine::Vector3 offset;       // from the object, local
    float minDistance = 0;        // full volume within
    float maxDistance = 30;       // silent beyond (linear fall-off)
    int itemId = 0;               // room item that must be unlocked first; 0 = none

    static void Describe(engine::Schema& s) {
        s.Field("cur3DSound", &Play3DSound::cur3DSound)
            .Field("offset", &Play3DSound::offset)
            .Field("minDistance", &Play3DSound::minDistance)
            .Field("maxDistance", &Play3DSound::maxDistance)
            .Field("itemId", &Play3DSound::itemId)
            .Method("Play", &Play3DSound::Play);
    }

    void Play();

protected:
    void OnEnable() override;
};
