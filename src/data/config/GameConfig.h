#pragma once
// Developer switches (all off), the scene's item-size tables, the car-tier draw
// tables of the spawner, the flags of running visitor events and a few fixed
// game constants. Nothing of it is saved.
#include <array>
#include <span>

#include "core/DevSwitches.h"
#include "core/RunStatic.h"
#include "engine/object/Math.h"
#include "engine/util/OrderedMap.h"

class GameConfig {
public:
    enum class ItemSize : int { XS = 3, S = 5, M = 8, L = 10, XL = 12, XXL = 15, XXXL = 20 };
    enum class AdType : int {
        Card_Box1 = 301, Card_Box2 = 302, Card_Box3 = 303, Card_Box4 = 304, Card_Box_GetDia = 305, NpcEvent = 330,
    };

    // Developer switches of the run (off unless the start-up turns them on).
    static inline DevSwitch<bool, &DevSwitches::isDebug> isDebug;
    static inline DevSwitch<bool, &DevSwitches::debugCreateAllTrouble> debugCreateAllTrouble;
    static inline DevSwitch<bool, &DevSwitches::AbDebugEnable> AbDebugEnable;
    // Run-time state (one value per run): the native bridge's debug answer,
    // stored by the reward manager.
    static inline RunStatic<bool, struct IsNativeDebugField> isNativeDebug{false};
    // Run-time state (one value per run): a visitor event is running.
    static inline RunStatic<bool, struct IsInTuanGouEventField> IsInTuanGouEvent{false};
    static inline RunStatic<bool, struct IsInTuHaoEventField> IsInTuHaoEvent{false};
    static inline RunStatic<bool, struct IsInVIPCarEventField> IsInVIPCarEvent{false};

    static constexpr engine::Vector3 XsOffset{1, 0, -1};
    static constexpr engine::Vector3 SOffset{1.8f, -1.8f, 0};  // unlike the other sizes, as the game has it
    static constexpr engine::Vector3 MOffset{2.4f, 0, -2.4f};
    static constexpr engine::Vector3 LOffset{3.8f, 0, -3.8f};
    static constexpr engine::Vector3 XLsOffset{4.3f, 0, -4.3f};
    static constexpr engine::Vector3 XxlOffset{5, 0, -5};
    static constexpr engine::Vector3 XxxlOffset{7, 0, -7};
    static constexpr engine::Vector3 XsEffectScale{0.4f, 0.4f, 0.4f};
    static constexpr engine::Vector3 SEffectScale{0.6f, 0.6f, 0.6f};
    static constexpr engine::Vector3 MEffectScale{1, 1, 1};
    static constexpr engine::Vector3 LEffectScale{2, 2, 2};
    static constexpr engine::Vector3 XEffectScale{2.2f, 2.2f, 2.2f};
    static constexpr engine::Vector3 XxlEffectScale{3, 3, 3};
    static constexpr engine::Vector3 XxxlEffectScale{4, 4, 4};

    // Camera focus offset of a scene item by its size (a room uses XXXL).
    static inline const engine::OrderedMap<ItemSize, engine::Vector3> ItemOffsetDic = {
        {ItemSize::XS, XsOffset}, {ItemSize::S, SOffset},     {ItemSize::M, MOffset},
        {ItemSize::L, LOffset},   {ItemSize::XL, XLsOffset},  {ItemSize::XXL, XxlOffset},
        {ItemSize::XXXL, XxxlOffset},
    };
    static inline const engine::OrderedMap<ItemSize, engine::Vector3> EffectScaleDic = {
        {ItemSize::XS, XsEffectScale}, {ItemSize::S, SEffectScale},    {ItemSize::M, MEffectScale},
        {ItemSize::L, LEffectScale},   {ItemSize::XL, XEffectScale},   {ItemSize::XXL, XxlEffectScale},
        {ItemSize::XXXL, XxxlEffectScale},
    };

    // Car-tier draw tables, by the highest tier unlocked: a draw r in [0, last)
    // gives the 1-based position of the first entry above r; the last position is
    // a special car.
    static constexpr std::array<int, 2> CarUnlockLv1{100, 125};
    static constexpr std::array<int, 3> CarUnlockLv2{100, 200, 250};
    static constexpr std::array<int, 4> CarUnlockLv3{100, 200, 400, 500};
    static constexpr std::array<int, 5> CarUnlockLv4{100, 200, 400, 800, 1000};

    // The table for the highest unlocked tier (any other tier: the tier-1 table).
    static constexpr std::span<const int> CarUnlockTable(int highestTier) {
        switch (highestTier) {
            case 2: return CarUnlockLv2;
            case 3: return CarUnlockLv3;
            case 4: return CarUnlockLv4;
            default: return CarUnlockLv1;
        }
    }
    // The 1-based position that a draw r falls on (table.size() means a special
    // car); r past the table falls on the last position.
    static constexpr int CarTierPosition(std::span<const int> table, int r) {
        for (size_t i = 0; i < table.size(); ++i)
            if (table[i] > r) return static_cast<int>(i) + 1;
        return static_cast<int>(table.size());
    }

    static constexpr float AngrySubMood = -0.1f;
    // The room id of the garage waypoint.
    static constexpr int CAR_GARAGE_POINT = 101101;
    static constexpr float CAR_SALE_FACTOR = 0.85f;
    // Cars bound to one group buy at most.
    static constexpr int TUAN_GOU_CAR_COUNT = 5;
    // Percent of new customers that need no car score.
    static constexpr int CUSTOMER_SCORE_NO_LIMIT_FACTOR = 20;
};
