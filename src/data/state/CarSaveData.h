#pragma once
// The saved cars: a repaired car waiting in the garage, and a model's
// collection record.
#include <optional>
#include <string>

#include "data/state/AIEnum.h"
#include "engine/io/SaveCodec.h"

namespace Veltrix {

// A repaired car in the garage (MapData::mCarSaveList).
struct CarSaveData {
    SG_SAVED(id, int) = 1001;  // car model id
    SG_SAVED(score, int) = 0;
    SG_SAVED(aiName, VoWork::AIEnum) = VoWork::AIEnum::CarSuv1;
    SG_SAVED(isPrefect, bool) = false;  // repaired perfectly
    SG_SAVED(carColorIndex, int) = 0;
    SG_SAVED(isBindTuanGou, bool) = false;  // held by the running group buy
    SG_SAVE_RECORD(CarSaveData);
};

// A car model's collection record (MapData::carSaveDict).
struct CarDataSave {
    SG_SAVED(expHave, int) = 0;
    SG_SAVED(expNeed, int) = 0;
    SG_SAVED(level, int) = 0;                       // 1 to 3, 4 = maximum
    SG_SAVED(carType, std::optional<std::string>);  // the car row's type word; may be null
    SG_SAVE_RECORD(CarDataSave);
};

}  // namespace Veltrix
