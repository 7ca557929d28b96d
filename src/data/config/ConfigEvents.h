#pragma once
// The bus's ids whose arguments are configuration rows.
#include "core/EventManager.h"
#include "data/config/Rows.h"

namespace Veltrix {

SG_EVENT_ARGS(MergeLvupItemClick, const RowPakSpace::CardConfigData*);
SG_EVENT_ARGS(UsedCardForMerge, const RowPakSpace::CardConfigData*);

}  // namespace Veltrix

SG_BUS_ARG_TEXT(const RowPakSpace::CardConfigData*, "CardConfigData");
