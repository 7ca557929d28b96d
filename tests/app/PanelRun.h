#pragma once
// A new game on the shipped content played to load done, for the panel tests:
// frames, a finger's taps and holds, the views shown, and the views the game
// asked the screens for (the refusals' pop-ups among them, and the toasts as
// "toast TEXT").
#include <gtest/gtest.h>
#include <unistd.h>

#include <any>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Startup.h"
#include "TapScript.h"
#include "core/Screens.h"
#include "data/state/DataManager.h"
#include "engine/object/World.h"
#include "engine/util/Log.h"
#include "tests/support/NewGameTest.h"
#include "ui/UIManager.h"

namespace paneltest {

// The screens' seam, passed on, with the names of the views asked for.
class RecordingScreens final : public Screens {
public:
    RecordingScreens(Screens& inner, std::vector<std::string>& shown) : inner_(inner), shown_(shown) {}
    void ShowTipBar(const std::string& m) override {
        shown_.push_back("toast " + m);
        inner_.ShowTipBar(m);
    }
    void Show(std::string_view view, std::any data) override {
        shown_.emplace_back(view);
        inner_.Show(view, std::move(data));
    }
    void Hide(std::string_view view) override { inner_.Hide(view); }

private:
    Screens& inner_;
    std::vector<std::string>& shown_;
};

class PanelRun : public testsupport::NewGameTest {
protected:
    void SetUp() override {
        std::vector<std::string>* asked = &asked_;
        StartNewGame("sg-panel", [asked](secondgear::Game& g) {
            g.Bind<Screens>(std::make_unique<RecordingScreens>(engine::Seam<Screens>(), *asked));
        });
        if (HasFatalFailure()) return;
        Frames(60);  // the camera settles
    }

    using NewGameTest::Frames;
    void Frames(int n) { Frames(1.0 / 60, n); }
    // A press, held `frames` frames, and the release where a finger would
    // land; empty, or why the finger cannot.
    std::string Tap(const std::string& path, bool scene = false, int frames = 2) {
        secondgear::Finger finger(run_.world());
        const secondgear::TapAim aim = scene ? finger.AimAtSceneObject(path) : finger.AimAtScreenObject(path);
        if (!aim) return aim.refusal;
        finger.Press(aim.at);
        Frames(frames);
        finger.Release(aim.at);
        Frames(1);
        return {};
    }
    std::string TapScene(const std::string& path) { return Tap(path, true); }
    template <class V>
    bool Shown() {
        V* v = Veltrix::UI::UIManager::GetView<V>();
        return v && v->IsVisible();
    }
    // The text shown at a path (its own, else the first below it).
    std::string TextAt(const std::string& path) {
        std::string why;
        return secondgear::Finger(run_.world()).TextAt(path, why).value_or("<" + why + ">");
    }

    std::vector<std::string> asked_;
};

}  // namespace paneltest
