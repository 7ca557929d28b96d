#pragma once
// The accumulated effects of the bought talent nodes (MapData::tianFuSkillValue).
#include <tuple>

#include "engine/io/SaveCodec.h"

namespace Veltrix {

struct TianFuSaveData {
    float repaireRankAddFactor = 0;
    float washRankAddFactor = 0;
    float repairePerfectAddFactor = 0;
    float allAreaRankAddFactor = 0;
    float customerCreateAddFactor = 0;
    float tuHaoCreateMinusFactor = 0;
    float carSellFinalPriceFactor = 0;
    float customerNeedScoreReduceFactor = 0;
    float tuanGouCreateMinusFactor = 0;
    float carDiscountPriceAddFactor = 0;
    bool canDropPartNotSpecial = false;
    int dropPartOddNotSpecial = 0;
    int dropPartPinzhi = 1;  // quality cap of parts dropped in the repair area
    bool canDropPartIsSpecial = false;
    int dropPartOddIsSpecial = 0;
    float marketGaoJiCardAddFactor = 0;
    float mergeFailDieDaoAddFactor = 0;
    float chuanqoPartAddFactor = 0;
    float shishiPartAddFactor = 0;
    float mergeSuccessAddFactor = 0;

    static constexpr auto SaveFields() {
        using T = TianFuSaveData;
        return std::make_tuple(
            SG_SAVE_FIELD(T, repaireRankAddFactor), SG_SAVE_FIELD(T, washRankAddFactor),
            SG_SAVE_FIELD(T, repairePerfectAddFactor), SG_SAVE_FIELD(T, allAreaRankAddFactor),
            SG_SAVE_FIELD(T, customerCreateAddFactor), SG_SAVE_FIELD(T, tuHaoCreateMinusFactor),
            SG_SAVE_FIELD(T, carSellFinalPriceFactor), SG_SAVE_FIELD(T, customerNeedScoreReduceFactor),
            SG_SAVE_FIELD(T, tuanGouCreateMinusFactor), SG_SAVE_FIELD(T, carDiscountPriceAddFactor),
            SG_SAVE_FIELD(T, canDropPartNotSpecial), SG_SAVE_FIELD(T, dropPartOddNotSpecial),
            SG_SAVE_FIELD(T, dropPartPinzhi), SG_SAVE_FIELD(T, canDropPartIsSpecial),
            SG_SAVE_FIELD(T, dropPartOddIsSpecial), SG_SAVE_FIELD(T, marketGaoJiCardAddFactor),
            SG_SAVE_FIELD(T, mergeFailDieDaoAddFactor), SG_SAVE_FIELD(T, chuanqoPartAddFactor),
            SG_SAVE_FIELD(T, shishiPartAddFactor), SG_SAVE_FIELD(T, mergeSuccessAddFactor));
    }
};

}  // namespace Veltrix
