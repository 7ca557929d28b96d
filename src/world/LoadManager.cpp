/*
 * Drives the loading screen from two sides that signal each other through flags. Update fills the
 * bar to the stop value and raises canLoadScene3; LoadSceneQ waits for that, loads the scene in
 * the background and raises canContinue; Update then fills the rest and finishes through LoadDone,
 * which sets up the scene, opens its panels and runs the offline steps. LoadSceneTipsCtrl works
 * apart from this and keeps typing out random tips.
 */
#include "world/LoadManager.h"

#include "core/Screens.h"
#include "data/config/ConfigManager.h"
#include "data/config/GameConfig.h"
#include "data/save/EventManagerQ.h"
#include "data/save/OfflineRevenue.h"
#include "data/state/DataManager.h"
#include "data/state/RepairMathHelper.h"
#include "engine/io/Device.h"
#include "engine/loop/Delay.h"
#include "engine/loop/Clock.h"
#include "engine/object/World.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiSystem.h"
#include "engine/util/Log.h"
#include "engine/util/Random.h"
#include "world/ActiveVoPath.h"
#include "world/SceneItemManager.h"

using Veltrix::Data::CurLanguageEnum;
using Veltrix::Data::DataManager;

namespace {
constexpr float kFillPerSecond = 50;
}

// ---- LoadManager ----

void LoadManager::OnEnable() {
    // LoadScene switches the object on again for a later load, which can bring OnEnable back; this
    // set-up is needed only once.
    if (enabledOnce_) return;
    enabledOnce_ = true;
    if (engine::World* w = gameObject()->world()) w->DontDestroyOnLoad(gameObject());
    Instance = this;
}

void LoadManager::Start() {
    const bool chinese = DataManager::Instance()->CurLanguage == CurLanguageEnum::Chinese;
    if (cn_logo) cn_logo->SetActive(chinese);
    if (en_logo) en_logo->SetActive(!chinese);
    _progressValue = 0;
    if (engine::World* w = gameObject()->world())
        engine::ui::UiSystem::Of(*w).events().pixelDragThreshold = engine::Display::Of(*w).height / 50;
    if (versionText) versionText->SetText("v" + std::string(engine::Device::AppVersion()));
    const auto& sd = DataManager::Instance()->systemData;
    // Without system data, map 1 is loaded, as Car_Scene_01.
    _changeMapId = sd ? sd->curMapId : 1;
    LoadScene("Car_Scene_0" + std::to_string(_changeMapId), false);
}

void LoadManager::LoadScene(const std::string& sceneName, bool) {
    // The map id is the name's last character: map ids have one digit.
    const char last = sceneName.empty() ? '0' : sceneName.back();
    // Car_Scene_03 gives 3; a name that is empty or does not end in a digit gives 0. LoadDone
    // later stores this id in the system data.
    _changeMapId = last >= '0' && last <= '9' ? last - '0' : 0;
    if (GameConfig::isDebug) engine::Log::Info("切换的地图id:" + std::to_string(_changeMapId));
    gameObject()->SetActive(true);
    _progressValue = 0;
    // Reset before the routine starts, or a canLoadScene3 left from the previous load would let it
    // skip the wait for the bar.
    isLoadDone = canLoadScene3 = canContinue = false;
    engine::StartRoutine(this, LoadSceneQ(sceneName));
}

engine::Routine LoadManager::LoadSceneQ(std::string sceneName) {
    while (!canLoadScene3) {
        engine::NextFrame frame;
        co_await frame;
    }
    std::shared_ptr<engine::AsyncOperation> op = engine::SceneManager::LoadSceneAsync(sceneName);
    while (true) {
        if (op && op->isDone()) {
            canContinue = true;
            co_return;
        }
        engine::NextFrame frame;
        co_await frame;
    }
}

void LoadManager::ShowProgress() {
    // Progress is kept on a scale of 0 to 100, while the slider gets a fraction: 30 becomes 0.3.
    if (progressor) progressor->SetValue(_progressValue / 100);
}

void LoadManager::Update() {
    const float dt = engine::Time::deltaTime();
    // The test comes before the step, so the bar halts just past the stop value: at 0.02 s a frame
    // it gains about 1, halts near 31, and the next frame releases the scene load.
    if (_progressValue <= stopValue) {
        _progressValue += dt * kFillPerSecond;
        ShowProgress();
    } else {
        canLoadScene3 = true;
    }
    if (!canContinue) return;
    _progressValue += dt * kFillPerSecond;
    ShowProgress();
    if (showPathDue_ && _progressValue >= 60) {
        showPathDue_ = false;
        LoadVoPathAndGuide();
        // Leaving here keeps the wake-up ahead of the finish even on a long frame: a jump from 55
        // to 105 wakes the paths now and finishes in the next frame.
        return;
    }
    if (_progressValue >= 100) {
        // Both flags are settled before LoadDone and the event, so a listener that starts another
        // load does not have its reset flags overwritten afterwards.
        canContinue = false;
        isLoadDone = true;
        LoadDone();
        LoadDoneEvent.Invoke();
    }
}

void LoadManager::LoadVoPathAndGuide() {
    engine::World* w = gameObject()->world();
    engine::GameObject* env = w ? w->Find("Environment") : nullptr;
    if (ActiveVoPath* path = env ? env->GetComponent<ActiveVoPath>() : nullptr) path->ShowPath();
}

void LoadManager::LoadDone() {
    gameObject()->SetActive(false);
    DataManager* dm = DataManager::Instance();
    dm->systemData->curMapId = _changeMapId;
    Veltrix::Data::OfflineRevenue::IsNewDay();
    // A Ref rather than a bare this lets the callback notice that the screen is gone by the time
    // it runs.
    engine::Ref<LoadManager> self(this);
    SceneItemManager::Instance()->LoadSceneInit(Veltrix::Action::Owned(this, 0, [self] {
        if (self) self->gameObject()->SetActive(false);
    }));
    Screens::Bound().Show("CoinUI", {});
    Screens::Bound().Show("MainPanelUIQ", {});
    EventManagerQ* ticker = EventManagerQ::Instance();
    ticker->canUpdateTimeHouTai = true;
    Veltrix::Data::OfflineRevenue::ShowOffline(false);
    dm->MinusOfflineTime();
    dm->TuanGouFail();
    dm->RestoreCarGaragePoint();
    ticker->StartPeiJianMarketTimerWithOffline();
    RepairItemInit();
}

void LoadManager::RepairItemInit() {
    Veltrix::MapData* map = DataManager::Instance()->GetMapData();
    // The flag lives in the map data, so a later load with the same data skips the refresh.
    if (!map || map->repairItemIsInit) return;
    for (auto& [id, info] : map->repairItemDic) RepairMathHelper::Instance()->DataRefresh(info);
    map->repairItemIsInit = true;
}

// ---- LoadSceneTipsCtrl ----

void LoadSceneTipsCtrl::Start() {
    txt = GetComponent<engine::ui::Text>();
    ShowText();
}

void LoadSceneTipsCtrl::ShowText() {
    if (_list.empty()) return;
    // The upper bound is excluded: with eleven ids the index runs from 0 to 10. Draws are
    // independent, so a tip can come up twice in a row.
    index = engine::Random::Shared().IntExclusive(0, static_cast<int>(_list.size()));
    id3 = _list[static_cast<size_t>(index)];
    if (!txt) return;
    const std::string tip = Veltrix::ConfigManager::Instance().GetCurLan(id3).value_or("");
    // Tied to this component's life, because the completion callback uses this.
    engine::ui::TweenText(txt.Get(), tip, 0.1f, true).SetLife(LifeToken()).OnComplete([this] {
        // Each finished tip schedules the next one two seconds later, which keeps the chain going.
        engine::Delay(this, 2.0f, [this] { ShowText(); });
    });
}
