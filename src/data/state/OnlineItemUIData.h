#pragma once
// One of today's online-time rewards (SystemData::onlineItemDatas); made by the
// online-reward panel from one configuration row.
#include <string>

#include "engine/io/SaveCodec.h"

struct OnlineItemUIData {
    SG_SAVED(ID, int) = 0;     // row id
    SG_SAVED(time, float) = 0;  // seconds left until it can be claimed; may go below 0
    SG_SAVED(isGet, bool) = false;
    SG_SAVED(count, int) = 0;
    SG_SAVED(iconName, std::string);
    SG_SAVED(rewardName, std::string);
    SG_SAVED(type, int) = 0;  // reward type
    SG_SAVED(nameTextId, int) = 0;
    SG_SAVED(titleTextId, int) = 0;
    SG_SAVE_RECORD(OnlineItemUIData);
};
