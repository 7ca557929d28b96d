/*
 * Rolls three cards from a box's weights and lets up to three skills change them, with all random
 * numbers taken from the Rolls passed in. For each card Draw rolls a quality, then a row of that
 * quality; it applies the guarantee and copies selList to selListDeal. The skills change the cards
 * in selList and use selListDeal to tell which cards a later skill may still touch. The order of
 * the steps matters, both for the outcome and for which number of a fixed list each step receives.
 */
#include "panels/features/PartDraw.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "data/config/ConfigManager.h"
#include "engine/util/Log.h"
#include "engine/util/Random.h"

namespace PartDraw {

using RowPakSpace::CardBoxConfigData;
using RowPakSpace::CardConfigData;

namespace {

const Rows& OfQuality(int quality) { return Veltrix::ConfigManager::Instance().GetCardByCardType(quality); }

// The first row of a quality with the part kind, or none.
const CardConfigData* FirstOfKind(int quality, int cardType) {
    for (const CardConfigData* row : OfQuality(quality))
        if (row->cardType == cardType) return row;
    return nullptr;
}

int Weight(const std::vector<int>& odds, size_t n) { return n < odds.size() ? odds[n] : 0; }

// A talent's share of a quality: the factor times its weight, rounded up.
int Widening(float factor, int weight) {
    // Rounding up gives even weight 1 a share: factor 0.1 gives 1, and weight 25 gives 3. A weight
    // of 0 stays 0, so a talent adds no quality that the box lacks.
    if (weight <= 0) return 0;
    return static_cast<int>(std::ceil(factor * static_cast<float>(weight)));
}

// Appends a rolled card of the quality; a quality without rows adds none.
void AppendRolled(Cards& cards, int quality, Rolls& rolls) {
    const Rows& rows = OfQuality(quality);
    const std::optional<size_t> at = CardRoll(rows, rolls);
    if (!at) {
        engine::Log::Error("PartDraw: no part of quality " + std::to_string(quality));
        return;
    }
    cards.push_back({rows[*at], false, false, false});
}

}  // namespace

RunRolls::RunRolls() : random_(engine::Random::Shared()) {}

int RunRolls::Below(int n) { return random_.IntExclusive(0, n); }

namespace {

// The quality roll's range and its six upper bounds; the same for every card of a draw.
struct QualityBounds {
    int sum = 0;
    int bound[6] = {};
};

QualityBounds BoundsOf(const CardBoxConfigData& box, const Veltrix::TianFuSaveData& talents) {
    const std::vector<int>& o = box.OddsArr;
    QualityBounds b;
    // Talent shares stay out of the sum. Weights 50, 30, 10, 6, 3, 1 with a factor of 0.5 for
    // quality 3 and 0 for the others give sum 100 and bounds 50, 80, 95, 101, 104, 105: quality 3
    // gets 15 rolls, quality 4 the last 5, and 5 and 6 none.
    for (int w : o) b.sum += w;
    const int a3 = Widening(talents.marketGaoJiCardAddFactor, Weight(o, 2));
    const int a4 = Widening(talents.chuanqoPartAddFactor, Weight(o, 3));
    const int a5 = Widening(talents.shishiPartAddFactor, Weight(o, 4));
    b.bound[0] = Weight(o, 0);
    b.bound[1] = b.bound[0] + Weight(o, 1);
    b.bound[2] = b.bound[1] + Weight(o, 2) + a3;
    b.bound[3] = b.bound[2] + Weight(o, 3) + a4;
    b.bound[4] = b.bound[3] + Weight(o, 4) + a5;
    b.bound[5] = b.bound[4] + Weight(o, 5);
    return b;
}

int RollQuality(const QualityBounds& b, Rolls& rolls) {
    const int r = rolls.Below(b.sum);
    for (int q = 0; q < 6; ++q)
        if (r < b.bound[q]) return q + 1;
    // Reached when no bound is above the roll, as with weights that are all 0 or with a seventh
    // weight, which counts in the sum but has no bound.
    return 1;
}

}  // namespace

int QualityRoll(const CardBoxConfigData& box, const Veltrix::TianFuSaveData& talents, Rolls& rolls) {
    return RollQuality(BoundsOf(box, talents), rolls);
}

std::optional<size_t> CardRoll(const Rows& rows, Rolls& rolls) {
    if (rows.empty()) return std::nullopt;
    int total = 0;
    for (const CardConfigData* row : rows) total += row->choesenOdds;
    const int r = rolls.Below(total);
    int bound = 0;
    for (size_t i = 0; i < std::min<size_t>(rows.size(), 4); ++i) {
        bound += rows[i]->choesenOdds;
        if (r < bound) return i;
    }
    // A roll in the share of later rows lands on row 0: weights 40, 30, 20, 10, 100 give total
    // 200, and rolls 100 to 199 answer index 0.
    return 0;
}

int GuaranteedQuality(const CardBoxConfigData& box) {
    if (box.PTCount > 0) return 1;
    if (box.ZJCount > 0) return 2;
    if (box.GJCount > 0) return 3;
    return 0;
}

void Guarantee(const CardBoxConfigData& box, Cards& selList, Rolls& rolls) {
    const int g = GuaranteedQuality(box);
    if (g == 0 || selList.empty()) return;
    // Only the exact quality counts: with a guarantee of 3, cards of quality 2, 2 and 5 do not
    // meet it, and the 5 is replaced.
    const bool met = std::any_of(selList.begin(), selList.end(), [g](const CardConfigDataMy& c) { return c.dataC->pingzhi == g; });
    if (met) return;
    selList.pop_back();
    AppendRolled(selList, g, rolls);
}

void GoldenEye(Cards& selList, Cards& selListDeal, int odd, Rolls& rolls) {
    if (selList.empty()) return;
    if (rolls.Below(100) > odd) return;
    const size_t i = static_cast<size_t>(rolls.Below(static_cast<int>(selList.size())));
    CardConfigDataMy& card = selList[i];
    const int quality = card.dataC->pingzhi;
    // The card stays in selListDeal, so plus one and golden finger may still take it.
    if (quality >= 4) return;
    if (quality <= 2)
        if (const CardConfigData* better = FirstOfKind(3, card.dataC->cardType)) card.dataC = better;
    card.skillGoldenEye = true;
    // The index fits both lists because selListDeal is still an unchanged copy of selList; this
    // skill has to run first.
    if (i < selListDeal.size()) selListDeal.erase(selListDeal.begin() + static_cast<std::ptrdiff_t>(i));
}

void PlusOne(Cards& selList, Cards& selListDeal, Rolls& rolls) {
    if (selListDeal.empty()) return;
    const size_t j = static_cast<size_t>(rolls.Below(static_cast<int>(selListDeal.size())));
    selList.push_back({selListDeal[j].dataC, false, false, true});
    selListDeal.erase(selListDeal.begin() + static_cast<std::ptrdiff_t>(j));
}

std::optional<Upgrade> GoldenFinger(Cards& selList, Cards& selListDeal) {
    // A stable ascending sort by quality; by insertion, as std::stable_sort takes a
    // buffer from the heap for these few cards at every draw.
    for (size_t i = 1; i < selListDeal.size(); ++i)
        for (size_t j = i; j > 0 && selListDeal[j - 1].dataC->pingzhi > selListDeal[j].dataC->pingzhi; --j)
            std::swap(selListDeal[j - 1], selListDeal[j]);
    // Best quality first: 5, 2, 4 becomes 5, 4, 2, and the search below picks the 4.
    std::reverse(selListDeal.begin(), selListDeal.end());
    const auto candidate = std::find_if(selListDeal.begin(), selListDeal.end(),
                                        [](const CardConfigDataMy& c) { return c.dataC->pingzhi < 5; });
    if (candidate == selListDeal.end()) return std::nullopt;
    // The sort broke the match of positions, so the card is found in selList by ID, passing over
    // the plus one copy and the golden eye card.
    const int id = candidate->dataC->ID;
    for (size_t i = 0; i < selList.size(); ++i) {
        CardConfigDataMy& card = selList[i];
        if (card.dataC->ID != id || card.skillOnePlus || card.skillGoldenEye) continue;
        const Upgrade up{i, card.dataC};
        // Without a row one quality higher the part stays, but the card is still marked and
        // answered.
        if (const CardConfigData* better = FirstOfKind(card.dataC->pingzhi + 1, card.dataC->cardType)) card.dataC = better;
        card.skillGoldenFinger = true;
        return up;
    }
    return std::nullopt;
}

Result Draw(const CardBoxConfigData& box, const Veltrix::TianFuSaveData& talents, const Switches& on, Rolls& rolls) {
    Result out;
    if (on.guiding) {
        const Rows& first = OfQuality(1);
        const size_t order[2][3] = {{3, 1, 2}, {0, 1, 2}};
        for (size_t i : order[on.fromFreeItem ? 1 : 0])
            if (i < first.size()) out.selList.push_back({first[i], false, false, false});
        // selListDeal stays empty, so a later golden finger finds no candidate.
        return out;
    }
    const QualityBounds bounds = BoundsOf(box, talents);
    for (int n = 0; n < 3; ++n) AppendRolled(out.selList, RollQuality(bounds, rolls), rolls);
    Guarantee(box, out.selList, rolls);
    // Copied after the guarantee, so the skills see the replaced card.
    out.selListDeal = out.selList;
    if (on.goldenEye) GoldenEye(out.selList, out.selListDeal, on.goldenEyeOdd, rolls);
    if (on.plusOne) PlusOne(out.selList, out.selListDeal, rolls);
    if (on.goldenFinger) GoldenFinger(out.selList, out.selListDeal);
    return out;
}

}  // namespace PartDraw
