#pragma once
// The loading screen of the scene "LoadScene": a progress bar that climbs at 50
// per second to 30, holds while the map scene loads in the background, climbs
// on, wakes the map's guide and waypoint network at 60 and, at 100 (never in
// the frame of the 60 step), hides itself and puts the saved game into the
// scene. And the tips typed out one after another below it.
#include <string>
#include <string_view>
#include <vector>

#include "core/RunStatic.h"
#include "engine/loop/Routine.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/util/Delegate.h"

class LoadManager : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "LoadManager";
    static void Describe(engine::Schema& s) {
        s.Field("progressor", &LoadManager::progressor)
            .Field("versionText", &LoadManager::versionText)
            .Field("cn_logo", &LoadManager::cn_logo)
            .Field("en_logo", &LoadManager::en_logo);
    }

    // The loading screen, once it was first activated; nothing reads it.
    static inline RunStatic<engine::Ref<LoadManager>, struct LoadManagerInstance> Instance{};  // one per run

    engine::Ref<engine::ui::Slider> progressor;
    engine::Ref<engine::ui::Text> versionText;
    engine::Ref<engine::GameObject> cn_logo, en_logo;

    float stopValue = 30;
    bool canLoadScene3 = false;
    bool canContinue = false;
    bool isLoadDone = false;
    float _progressValue = 0;
    int _changeMapId = 1;
    engine::MulticastDelegate<> LoadDoneEvent;

    // Loads sceneName behind the screen; the map id is the name's last character.
    void LoadScene(const std::string& sceneName, bool isSceneChange);
    void RepairItemInit();
    // Whether the 60 % wake-up is still due.
    bool showPathDue() const { return showPathDue_; }

protected:
    void OnEnable() override;
    void Start() override;
    void Update() override;

private:
    engine::Routine LoadSceneQ(std::string sceneName);
    void ShowProgress();
    void LoadVoPathAndGuide();
    void LoadDone();
    bool showPathDue_ = true;
    bool enabledOnce_ = false;
};

class LoadSceneTipsCtrl : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "LoadSceneTipsCtrl";

    engine::Ref<engine::ui::Text> txt;
    std::vector<int> _list{250101, 250102, 250103, 250104, 250105, 250106, 250107, 250108, 250109, 250110, 250111};
    int index = 0;
    int id3 = 0;

    void ShowText();

protected:
    void Start() override;
};
