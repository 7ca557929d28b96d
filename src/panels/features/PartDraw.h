#pragma once
// The card draw of a part box, apart from its screen: the quality roll, the card
// roll, the box's guarantee and the three draw skills (golden eye, plus one,
// golden finger), over a source of rolls the caller gives (the run's generator
// in play, a fixed list in tests). Nothing here touches the inventory or the
// record; the draw action (MarketActions.h) does.
#include <array>
#include <cstddef>
#include <optional>
#include <stdexcept>
#include <vector>

#include "data/config/CardConfigDataMy.h"
#include "data/config/Rows.h"
#include "data/state/TianFuSaveData.h"
#include "engine/util/Random.h"

namespace PartDraw {

// The cards of one draw: at most four (three and plus one's copy), kept in
// place, as a draw is made ten thousand times on a busy day and a list from the
// heap for each cost more than the draw itself.
class Cards {
public:
    static constexpr size_t kCapacity = 4;
    using value_type = CardConfigDataMy;
    using iterator = CardConfigDataMy*;
    using const_iterator = const CardConfigDataMy*;

    size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    CardConfigDataMy* data() { return items_.data(); }
    const CardConfigDataMy* data() const { return items_.data(); }
    iterator begin() { return items_.data(); }
    iterator end() { return items_.data() + size_; }
    const_iterator begin() const { return items_.data(); }
    const_iterator end() const { return items_.data() + size_; }
    CardConfigDataMy& operator[](size_t i) { return items_[i]; }
    const CardConfigDataMy& operator[](size_t i) const { return items_[i]; }
    CardConfigDataMy& back() { return items_[size_ - 1]; }

    void push_back(const CardConfigDataMy& card) {
        if (size_ == kCapacity) throw std::length_error("PartDraw::Cards: more than four cards");
        items_[size_++] = card;
    }
    void pop_back() { items_[--size_] = {}; }
    void clear() { *this = {}; }
    // Keeps the order of the others.
    void erase(const_iterator at) {
        const size_t i = static_cast<size_t>(at - items_.data());
        for (size_t j = i; j + 1 < size_; ++j) items_[j] = items_[j + 1];
        pop_back();
    }

private:
    std::array<CardConfigDataMy, kCapacity> items_{};
    size_t size_ = 0;
};
using Rows = std::vector<const RowPakSpace::CardConfigData*>;

// A source of random integers in [0, n); n <= 0 gives 0.
class Rolls {
public:
    virtual ~Rolls() = default;
    virtual int Below(int n) = 0;
};

// The generator of the run bound when it is made.
class RunRolls final : public Rolls {
public:
    RunRolls();
    int Below(int n) override;

private:
    engine::Random& random_;
};

// The quality of one card (1 to 6) from the box's weights; the talent factors
// widen qualities 3, 4 and 5 without enlarging the sum, so they take their share
// from the qualities above them. A missing weight reads 0.
int QualityRoll(const RowPakSpace::CardBoxConfigData& box, const Veltrix::TianFuSaveData& talents, Rolls& rolls);

// The index of a card in `rows` (the rows of one quality in file order): the
// weights of the first four rows over the sum of all; rows after the fourth are
// never drawn. A quality of fewer rows draws among those it has. Empty: none.
std::optional<size_t> CardRoll(const Rows& rows, Rolls& rolls);

// The quality the box guarantees (1, 2 or 3), or 0 for none.
int GuaranteedQuality(const RowPakSpace::CardBoxConfigData& box);

// The switches of one draw.
struct Switches {
    bool guiding = false;       // a guide stage runs: the fixed cards
    bool fromFreeItem = false;  // the free box (the guide's cards differ)
    bool goldenEye = false;
    bool plusOne = false;
    bool goldenFinger = false;
    int goldenEyeOdd = 0;  // percent
};

// What one draw leaves: the cards in order, and those a later skill may still touch.
struct Result {
    Cards selList;
    Cards selListDeal;
};

// The whole draw: three rolled cards, the guarantee, then golden eye, plus one
// and golden finger in this order; during a guide stage the fixed quality-1
// cards (free box: rows 0, 1, 2; else 3, 1, 2), no guarantee, no skills.
Result Draw(const RowPakSpace::CardBoxConfigData& box, const Veltrix::TianFuSaveData& talents, const Switches& on,
            Rolls& rolls);

// The single steps, for the draw and its tests.
// Replaces the last card by one of the guaranteed quality unless a card has it.
void Guarantee(const RowPakSpace::CardBoxConfigData& box, Cards& selList, Rolls& rolls);
void GoldenEye(Cards& selList, Cards& selListDeal, int odd, Rolls& rolls);
void PlusOne(Cards& selList, Cards& selListDeal, Rolls& rolls);
// Upgrades at most one card by a quality; answers its index in selList and
// the part it had, when it upgraded one.
struct Upgrade {
    size_t index;
    const RowPakSpace::CardConfigData* was;
};
std::optional<Upgrade> GoldenFinger(Cards& selList, Cards& selListDeal);

}  // namespace PartDraw
