// The start-up's choice of the display language.
#include <gtest/gtest.h>

#include <optional>

#include "WorldFixture.h"
#include "core/SoundSeams.h"
#include "core/VoAudio.h"
#include "core/VoSave.h"
#include "data/config/ConfigManager.h"
#include "data/save/RecordManager.h"
#include "engine/io/Paths.h"
#include "engine/io/Preferences.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiSystem.h"
#include "world/GameStart.h"
#include "world/SceneItemManager.h"

namespace worldtest {
namespace {

using engine::SystemLanguage;
using Veltrix::Data::CurLanguageEnum;

class LanguageTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        player().paths().SetDataDir(dir_);
        VoWork::VoSave::Instance().InitRecord("Kest-Ron");
        Veltrix::RecordManager::Instance().LoadSystemRecord();
    }
    void Prefer(std::optional<int> value) {
        auto& prefs = engine::Preferences::Shared();
        if (value) prefs.SetInt("debug_language", *value);
        else prefs.DeleteKey("debug_language");
    }
    CurLanguageEnum Chosen(SystemLanguage device, CurLanguageEnum before = CurLanguageEnum::English) {
        dm().CurLanguage = before;
        GameStart::InitLanguage(device);
        return dm().CurLanguage;
    }
};

TEST_F(LanguageTest, TheDeviceLanguageDecidesWithoutThePreference) {
    Prefer(std::nullopt);
    EXPECT_EQ(Chosen(SystemLanguage::English, CurLanguageEnum::Chinese), CurLanguageEnum::English);
    EXPECT_EQ(Chosen(SystemLanguage::ChineseSimplified), CurLanguageEnum::Chinese);
    EXPECT_EQ(Chosen(SystemLanguage::ChineseTraditional), CurLanguageEnum::ChieseFanTi);
    // Chinese that names no script, and any other language, leave the language as it is.
    EXPECT_EQ(Chosen(SystemLanguage::Chinese, CurLanguageEnum::ChieseFanTi), CurLanguageEnum::ChieseFanTi);
    EXPECT_EQ(Chosen(SystemLanguage::Other), CurLanguageEnum::English);
    EXPECT_EQ(Chosen(SystemLanguage::Unknown, CurLanguageEnum::Chinese), CurLanguageEnum::Chinese);
}

TEST_F(LanguageTest, TheDeveloperPreferenceOverridesTheDevice) {
    Prefer(2);  // English on a Chinese device
    EXPECT_EQ(Chosen(SystemLanguage::ChineseSimplified, CurLanguageEnum::Chinese), CurLanguageEnum::English);
    Prefer(3);
    EXPECT_EQ(Chosen(SystemLanguage::English), CurLanguageEnum::Chinese);
    Prefer(1);
    EXPECT_EQ(Chosen(SystemLanguage::English), CurLanguageEnum::ChieseFanTi);
    Prefer(5);  // not consulted: the device's language is not either
    EXPECT_EQ(Chosen(SystemLanguage::ChineseSimplified, CurLanguageEnum::English), CurLanguageEnum::English);
    Prefer(std::nullopt);
}

// The sound code asks the scene whether its start-up ran (3D sounds wait for
// it) and for the scene's music; the run's scene item manager answers.
TEST_F(WorldTest, TheSceneItemManagerAnswersTheSoundCode) {
    EXPECT_FALSE(SceneAudio::Bound().SceneInitIsOk());  // no scene yet
    LoadMap(false);
    EXPECT_FALSE(SceneAudio::Bound().SceneInitIsOk());  // loaded, not set up
    SceneItemManager::Instance()->LoadSceneInit({});
    EXPECT_TRUE(SceneAudio::Bound().SceneInitIsOk());

    const auto* speedUp = Veltrix::ConfigManager::Instance().GetAudioConfig(4002);
    ASSERT_TRUE(speedUp && !speedUp->AudioName.empty()) << "the shipped tables name the speed-up music";
    EXPECT_FALSE(VoWork::VoAudio::IsMusicPlaying(speedUp->AudioName));
    SceneAudio::Bound().PlaySceneBGM(4002, 1);
    EXPECT_TRUE(VoWork::VoAudio::IsMusicPlaying(speedUp->AudioName));
}

}  // namespace
}  // namespace worldtest

