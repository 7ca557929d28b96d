// The three small views over the record.
#include <algorithm>

#include "data/state/AIData.h"
#include "data/state/AudioData.h"
#include "data/state/DataManager.h"
#include "data/state/GuideData.h"

namespace Veltrix::Data {

namespace {
// Null while the manager holds no saved state, so each caller checks it and falls back on a
// default.
SystemData* Record() { return DataManager::Instance()->systemData.get(); }

const MapData* CurrentMap(const SystemData* data) {
    return data ? data->mapDataDic.get(data->curMapId) : nullptr;
}
}  // namespace

float AIData::GetSpeedRatio() const {
    const MapData* map = CurrentMap(Record());
    // Without a record or an entry for the current map the game runs at normal speed.
    return map ? map->gameSpeedUpFactor : 1.0f;
}

// The reciprocal turns a speed into a factor for durations: a speed of 2 gives 0.5. The stored
// speed factor must not be 0.
float AIData::GetRepairSpeedRatio() const { return 1.0f / GetSpeedRatio(); }

bool AudioData::GetSystemSEStatus() const {
    const SystemData* data = Record();
    return data && data->canPlaySound;
}

bool AudioData::GetSystemBGMStatus() const {
    const SystemData* data = Record();
    return data && data->canPlayMusic;
}

void GuideData::SaveGuidStep(int step) {
    SystemData* data = Record();
    if (!data) return;
    auto& list = data->completeGuideList;
    // A step is listed once, however often it is saved.
    if (std::find(list.begin(), list.end(), step) == list.end()) list.push_back(step);
}

void GuideData::SetFirstGuidePassTime(float time) {
    if (SystemData* data = Record()) data->firstGuideTime = time;
}

std::vector<int>* GuideData::GetPassedGuides() {
    SystemData* data = Record();
    // Points into the saved state, so edits by the caller change the record, and the pointer must
    // not outlive it.
    return data ? &data->completeGuideList : nullptr;
}

void GuideData::ClearAllGuides() {
    if (SystemData* data = Record()) data->completeGuideList.clear();
}

bool GuideData::Has(int step) const {
    const SystemData* data = Record();
    if (!data) return false;
    const auto& list = data->completeGuideList;
    return std::find(list.begin(), list.end(), step) != list.end();
}

}  // namespace Veltrix::Data
