#pragma once
// The saved cars: a repaired car waiting in the garage, and a model's
// collection record.
#include <optional>
#include <string>
#include <tuple>

#include "data/state/AIEnum.h"
#include "engine/io/SaveCodec.h"

namespace Veltrix {

// A repaired car in the garage (MapData::mCarSaveList).
struct CarSaveData {
    int id = 1001;  // car model id
    int score = 0;
    VoWork::AIEnum aiName = VoWork::AIEnum::CarSuv1;
    bool isPrefect = false;  // repaired perfectly
    int carColorIndex = 0;
    bool isBindTuanGou = false;  // held by the running group buy

    static constexpr auto SaveFields() {
        using T = CarSaveData;
        return std::make_tuple(SG_SAVE_FIELD(T, id), SG_SAVE_FIELD(T, score), SG_SAVE_FIELD(T, aiName),
                               SG_SAVE_FIELD(T, isPrefect), SG_SAVE_FIELD(T, carColorIndex),
                               SG_SAVE_FIELD(T, isBindTuanGou));
    }
};

// A car model's collection record (MapData::carSaveDict).
struct CarDataSave {
    int expHave = 0;
    int expNeed = 0;
    int level = 0;                       // 1 to 3, 4 = maximum
    std::optional<std::string> carType;  // the car row's type word; may be null

    static constexpr auto SaveFields() {
        using T = CarDataSave;
        return std::make_tuple(SG_SAVE_FIELD(T, expHave), SG_SAVE_FIELD(T, expNeed), SG_SAVE_FIELD(T, level),
                               SG_SAVE_FIELD(T, carType));
    }
};

}  // namespace Veltrix
