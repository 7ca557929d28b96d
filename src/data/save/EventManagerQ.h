#pragma once
// The persistent global ticker. Every frame it saves once a minute of real time,
// runs the one-second step (double-profit time, online rewards), mirrors the
// part-market countdown into the record, charges the staff salary once a minute
// of game time and closes the one-minute income windows. It opens the repair and
// build panels on bus events and owns the countdowns of the part-market refresh,
// the two part-market skills and the scene speed-up.
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "core/Screens.h"
#include "core/VoSingletonMono.h"
#include "engine/io/Assets.h"
#include "engine/object/Math.h"
#include "engine/object/Schema.h"

namespace Veltrix::Data {
class DataManager;
}

class EventManagerQ : public VoWork::VoSingletonMono<EventManagerQ> {
public:
    static constexpr std::string_view kTypeName = "EventManagerQ";
    // After the countdowns, so the mirror and the window check see this frame's time.
    static constexpr int kExecutionOrder = 100;
    static void Describe(engine::Schema& s);

    // Panels grey out unusable buttons with it; loaded at the start unless the scene gave one.
    std::shared_ptr<const engine::Material> cardGray;
    static constexpr std::string_view kCardGrayPath = "Materials/CardGray";
    bool canUpdateTimeHouTai = false;  // the offline accounting runs (set by the load-done sequence)
    bool isSpeeding = false;
    int minGetCDTimerID = -999;  // the open income window's countdown
    int minGetCD5IntervalTimerID = -999;  // never started
    std::vector<int> list;  // handed to the repair panel
    float doubleWaitTime = 0;  // towards the next one-second step (real time)
    float showStaffSalaryTime = 0;  // towards the next salary (game time)
    float offlineTime = 0;  // towards the next autosave (real time)
    int autoSaveCount = 0;  // autosaves of this run that were written

    void StartGoldFingerCD();
    void StartPlusOneCD();
    void StartPeiJianMarketTimer();
    void StartPeiJianMarketTimerWithOffline();
    void StartMinGetCD();
    void RemoveMinTimerBySpeed();

    // What a panel opener hands over (the panels open through the Screens seam).
    using PanelRecord = ::PanelRecord;

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnHalfPanelShow(int roomId, int itemId, float zoom, engine::Vector3 pos);
    void OnBuildRoom(int roomId, float zoom, engine::Vector3 pos);
    void OnBuildBuilding(int buildingId, float zoom, engine::Vector3 pos);
    void OnSpeedUp(float duration);
    void CheckIncomeWindow();
    // A countdown that clears a skill's cool-down flag and deletes itself.
    void StartSkillCD(int seconds, bool Veltrix::Data::DataManager::*cooling, int Veltrix::Data::DataManager::*timerId);
    bool listening_ = false;
};
