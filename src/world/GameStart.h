#pragma once
// The start-up object of the first scene: opens the save, loads the game state,
// picks the display language, keeps the game's root object alive across scene
// loads and goes on to the loading scene.
#include <exception>
#include <string_view>

#include "engine/io/Device.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"

class GameStart : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "GameStart";
    static void Describe(engine::Schema& s) { s.Field("gameRootObj", &GameStart::gameRootObj); }

    static constexpr std::string_view kRecordFile = "Kest-Ron";
    static constexpr std::string_view kLoadScene = "LoadScene";

    engine::Ref<engine::GameObject> gameRootObj;
    // Set by the front end before the first frame: start a new game whatever the save holds.
    bool startNewGame = false;
    // What stopped the start-up (a save that cannot be read or used), for the
    // front end to report; nothing further ran.
    std::exception_ptr failure;
    bool done = false;

    // The developer preference "debug_language" when set (3 simplified Chinese,
    // 2 English, 1 traditional Chinese, others change nothing), else the device's
    // language (English, simplified or traditional Chinese; any other leaves it).
    static void InitLanguage(engine::SystemLanguage device);
    static void InitLanguage() { InitLanguage(engine::Device::Language()); }

protected:
    void Start() override;
};
