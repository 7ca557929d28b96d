#pragma once
// A player with input and UI, the screen templates of content/resources, every
// declared view, the text table faked, and the facade bound to the world.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <span>
#include <string>

#include "core/AudioHooks.h"
#include "core/EventManager.h"
#include "core/LanguageText.h"
#include "engine/input/Input.h"
#include "engine/io/Paths.h"
#include "engine/loop/Player.h"
#include "engine/scene/Templates.h"
#include "engine/ui/UiSystem.h"
#include "engine/util/Format.h"
#include "panels/economy/EconomyViews.h"
#include "panels/features/FeatureViews.h"
#include "platform/PlatformViews.h"
#include "ui/UIManager.h"
#include "ui/UIRegister.h"

namespace uitest {

class GameUi : public ::testing::Test {
protected:
    GameUi() {
        engine::Paths::SetResourceRoot(std::string(SG_SOURCE_DIR) + "/content/resources");
        engine::Templates::Clear();
        RegisterUiFramework();
        RegisterPlatformViews();
        RegisterEconomyViews();
        RegisterFeatureViews();
        Veltrix::EventManager::ResetInstanceForTests();
        Veltrix::UI::UIManager::ResetInstanceForTests();
        Veltrix::UI::UIManager::Instance().Bind(&player.world());
        engine::AttachInput(player);
        engine::ui::UiSystem::Attach(player);
        LanguageText::Install([this](int id, std::span<const engine::FormatArg> params) -> std::optional<std::string> {
            auto it = texts.find(id);
            if (it == texts.end()) return std::nullopt;
            return engine::FormatArgs(it->second, params);
        });
        // The screens' sounds, as the audio table names them.
        AudioHooks::audioName = [](int id) -> std::string {
            return id == 101 ? "Audio/UI/panel_open" : id == 102 ? "Audio/UI/click" : "";
        };
    }
    ~GameUi() override {
        player.world().Teardown();  // destroy hooks still find the bus they listened on
        LanguageText::Install(nullptr);
        AudioHooks::audioName = nullptr;
        Veltrix::UI::UIManager::ResetInstanceForTests();
        Veltrix::EventManager::ResetInstanceForTests();
    }

    void Step(double dt = 1.0 / 64) { player.Step(dt); }
    void Run(double seconds) {
        for (double t = 0; t < seconds - 1e-9; t += 0.125) player.Step(0.125);
    }
    engine::Input& input() { return player.world().Service<engine::Input>(); }
    Veltrix::UI::Screen* screen() { return Veltrix::UI::UIManager::Instance().GetScreen(); }

    engine::Player player;
    std::map<int, std::string> texts;
};

}  // namespace uitest
