#pragma once
// A run with its game, the screen templates of content/resources, every
// declared view, the screens' seam, the text table and the audio table faked,
// an empty configuration, and the facade bound to the world.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <span>
#include <string>

#include "core/EventManager.h"
#include "core/LanguageText.h"
#include "core/SoundSeams.h"
#include "data/config/ConfigManager.h"
#include "data/config/Table.h"
#include "engine/input/Input.h"
#include "engine/io/Paths.h"
#include "engine/scene/Templates.h"
#include "engine/ui/UiSystem.h"
#include "engine/util/Format.h"
#include "panels/economy/EconomyViews.h"
#include "panels/features/FeatureViews.h"
#include "platform/PlatformViews.h"
#include "ui/UIManager.h"
#include "ui/Toasts.h"
#include "ui/UIRegister.h"
#include "tests/support/FakeTexts.h"
#include "tests/support/TestGame.h"

namespace uitest {

class GameUi : public ::testing::Test, public SoundData, public SignColors {
protected:
    GameUi() {
        player.paths().SetResourceRoot(std::string(SG_SOURCE_DIR) + "/content/resources");
        RegisterUiFramework();
        RegisterPlatformViews();
        RegisterEconomyViews();
        RegisterFeatureViews();
        Veltrix::UI::UIManager::Instance().Bind(&player.world());
        secondgear::Game& game = player.game();
        BindUiSeams(game);
        game.Bind<LanguageText>(std::make_unique<testsupport::FakeTexts>(
            [this](int id, std::span<const engine::FormatArg> params) -> std::optional<std::string> {
                auto it = texts.find(id);
                if (it == texts.end()) return std::nullopt;
                return engine::FormatArgs(it->second, params);
            }));
        game.Bind<SoundData>(*this);
        game.Bind<SceneAudio>(std::make_unique<SceneAudioStandIn>());
        game.Bind<SignColors>(*this);
        // The coin bar's widgets read the master rows: an empty table has none.
        Veltrix::ConfigManager::SetConfigForTests(std::make_unique<RowPakSpace::Table>());
    }
    // The scene's sign colours: white unless a test sets them.
    engine::Color SignColor(TouchableSignEnum sign) override { return signColor ? signColor(sign) : engine::Color::white(); }

    // The screens' sounds, as the audio table names them; none for every id
    // when unset (each sound then logs that it has no clip).
    std::string AudioName(int id) override { return audioName ? audioName(id) : std::string(); }
    bool SystemSEStatus() override { return true; }
    bool SystemBGMStatus() override { return true; }
    int WuPinLevel(int) override { return 0; }

    void Step(double dt = 1.0 / 64) { player.Step(dt); }
    void Run(double seconds) {
        for (double t = 0; t < seconds - 1e-9; t += 0.125) player.Step(0.125);
    }
    engine::Input& input() { return player.input(); }
    Veltrix::UI::Screen* screen() { return Veltrix::UI::UIManager::Instance().GetScreen(); }

    // Before the run, which may still read them while it ends.
    std::map<int, std::string> texts;
    std::function<engine::Color(TouchableSignEnum)> signColor;
    std::function<std::string(int)> audioName = [](int id) -> std::string {
        return id == 101 ? "Audio/UI/panel_open" : id == 102 ? "Audio/UI/click" : "";
    };
    testsupport::TestGame player;
};

}  // namespace uitest
