#pragma once
// The bus's ids whose arguments are save records.
#include <memory>

#include "core/EventManager.h"
#include "data/state/CarSaveData.h"
#include "data/state/MapData.h"

namespace Veltrix {

SG_EVENT_ARGS(AI_CarGarage_Create_Car, std::shared_ptr<CarSaveData>);
SG_EVENT_ARGS(AddHistory, HistoryItemData);

}  // namespace Veltrix

SG_BUS_ARG_TEXT(std::shared_ptr<Veltrix::CarSaveData>, "CarSaveData");
SG_BUS_ARG_TEXT(Veltrix::HistoryItemData, "HistoryItemData");
