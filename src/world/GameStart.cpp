/*
 * Runs the start-up steps in a fixed order: the save, the language, the persistent root, then the
 * scene change. If the save step throws, Start stores the exception instead of passing it on and
 * stops there, so done stays false.
 */
#include "world/GameStart.h"

#include "core/VoSave.h"
#include "data/save/RecordManager.h"
#include "data/state/DataManager.h"
#include "engine/io/Preferences.h"
#include "engine/object/World.h"
#include "engine/scene/SceneManager.h"

using Veltrix::Data::CurLanguageEnum;
using Veltrix::Data::DataManager;

void GameStart::InitLanguage(engine::SystemLanguage device) {
    DataManager* dm = DataManager::Instance();
    engine::Preferences& prefs = engine::Preferences::Shared();
    // A stored preference wins over the device even when its value is unknown: 7 changes nothing,
    // and the device language is not consulted.
    if (prefs.HasKey("debug_language")) {
        switch (prefs.GetInt("debug_language")) {
            case 3: dm->CurLanguage = CurLanguageEnum::Chinese; break;
            case 2: dm->CurLanguage = CurLanguageEnum::English; break;
            case 1: dm->CurLanguage = CurLanguageEnum::ChieseFanTi; break;
            default: break;
        }
        return;
    }
    switch (device) {
        case engine::SystemLanguage::English: dm->CurLanguage = CurLanguageEnum::English; break;
        case engine::SystemLanguage::ChineseSimplified: dm->CurLanguage = CurLanguageEnum::Chinese; break;
        case engine::SystemLanguage::ChineseTraditional: dm->CurLanguage = CurLanguageEnum::ChieseFanTi; break;
        default: break;  // Chinese that names no script, and every other language
    }
}

void GameStart::Start() {
    try {
        VoWork::VoSave::Instance().InitRecord(std::string(kRecordFile));
        Veltrix::RecordManager::Instance().LoadSystemRecord(startNewGame);
    } catch (...) {
        failure = std::current_exception();
        return;
    }
    InitLanguage();
    // Marked before LoadScene, or the scene change would destroy the root along with the first
    // scene.
    if (gameRootObj)
        if (engine::World* w = gameObject()->world()) w->DontDestroyOnLoad(gameRootObj.Get());
    done = true;
    engine::SceneManager::LoadScene(kLoadScene);
}
