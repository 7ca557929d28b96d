/*
 * Groups numeric limits, button captions, colours and sprite paths as static constexpr members, so
 * they are used without an instance and hold no state.
 */
#pragma once
// Constants of the room-equipment screens.
#include <string_view>

#include "engine/object/Math.h"

class RepairConstant {
public:
    static constexpr int MAX_LEVEL = 100;
    static constexpr int MIN_LEVEL = 0;
    static constexpr int MIN_GRADE = 1;
    static constexpr int FIRST_GRADE = 10;
    static constexpr int SECOND_GRADE = 20;
    static constexpr int THIRD_GRADE = 30;
    static constexpr int FOURTH_GRADE = 40;
    static constexpr std::string_view BUY = "购买";
    static constexpr std::string_view LEVEL_UP = "升级";
    static constexpr std::string_view SLASH = "/";

    // Channels are written as 0 to 255 values divided down to fractions: 80 / 255.0f is about
    // 0.314. The float divisor matters, since 80 / 255 in integers would give 0.
    static constexpr engine::Color NOT_SELECT_COLOR{80 / 255.0f, 96 / 255.0f, 146 / 255.0f, 1};
    static constexpr engine::Color NOT_BUY_COLOR{28 / 255.0f, 43 / 255.0f, 71 / 255.0f, 1};
    static constexpr engine::Color SELECT_COLOR = engine::Color::white();

    // Buy-button sprites of the equipment, garage-expansion and login panels.
    static constexpr std::string_view canBuyPath = "RepairUI/btncanbuy";
    static constexpr std::string_view cannotBuyPath = "RepairUI/btncannotbuy";
    static constexpr std::string_view adBuyPath = "RepairUI/adBtnbuy";
    static constexpr std::string_view doublebtn = "RepairUI/doublebtn";
};
