/*
 * Gathers the talent effects in one saved record, so that a reader can take a total from here
 * instead of walking the nodes. The flags start out false and the numbers at 0, which is the state
 * without any talent, except for dropPartPinzhi, which starts at 1.
 */
#pragma once
// The accumulated effects of the bought talent nodes (MapData::tianFuSkillValue).

#include "engine/io/SaveCodec.h"

namespace Veltrix {

struct TianFuSaveData {
    SG_SAVED(repaireRankAddFactor, float) = 0;
    SG_SAVED(washRankAddFactor, float) = 0;
    SG_SAVED(repairePerfectAddFactor, float) = 0;
    SG_SAVED(allAreaRankAddFactor, float) = 0;
    SG_SAVED(customerCreateAddFactor, float) = 0;
    SG_SAVED(tuHaoCreateMinusFactor, float) = 0;
    SG_SAVED(carSellFinalPriceFactor, float) = 0;
    SG_SAVED(customerNeedScoreReduceFactor, float) = 0;
    SG_SAVED(tuanGouCreateMinusFactor, float) = 0;
    SG_SAVED(carDiscountPriceAddFactor, float) = 0;
    // Part drops are described twice, each time by a flag and its odds; only this first set has a
    // quality cap.
    SG_SAVED(canDropPartNotSpecial, bool) = false;
    SG_SAVED(dropPartOddNotSpecial, int) = 0;
    SG_SAVED(dropPartPinzhi, int) = 1;  // quality cap of parts dropped in the repair area
    SG_SAVED(canDropPartIsSpecial, bool) = false;
    SG_SAVED(dropPartOddIsSpecial, int) = 0;
    SG_SAVED(marketGaoJiCardAddFactor, float) = 0;
    SG_SAVED(mergeFailDieDaoAddFactor, float) = 0;
    SG_SAVED(chuanqoPartAddFactor, float) = 0;
    SG_SAVED(shishiPartAddFactor, float) = 0;
    SG_SAVED(mergeSuccessAddFactor, float) = 0;
    SG_SAVE_RECORD(TianFuSaveData);
};

}  // namespace Veltrix
