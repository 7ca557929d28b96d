#pragma once
// One of today's online-time rewards (SystemData::onlineItemDatas); made by the
// online-reward panel from one configuration row.
#include <string>
#include <tuple>

#include "engine/io/SaveCodec.h"

struct OnlineItemUIData {
    int ID = 0;     // row id
    float time = 0;  // seconds left until it can be claimed; may go below 0
    bool isGet = false;
    int count = 0;
    std::string iconName;
    std::string rewardName;
    int type = 0;  // reward type
    int nameTextId = 0;
    int titleTextId = 0;

    static constexpr auto SaveFields() {
        using T = OnlineItemUIData;
        return std::make_tuple(SG_SAVE_FIELD(T, ID), SG_SAVE_FIELD(T, time), SG_SAVE_FIELD(T, isGet),
                               SG_SAVE_FIELD(T, count), SG_SAVE_FIELD(T, iconName), SG_SAVE_FIELD(T, rewardName),
                               SG_SAVE_FIELD(T, type), SG_SAVE_FIELD(T, nameTextId), SG_SAVE_FIELD(T, titleTextId));
    }
};
