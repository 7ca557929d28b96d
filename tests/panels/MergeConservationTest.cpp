// Parts are never made or lost by the workshop: whatever the order of placing,
// giving back, closing, merging, confirming and restarting (a save and a load
// through the start-up), the inventory, the slots and the pending merge hold
// together what they held, less what merges used, plus the part the reborn
// talent kept.
#include <random>

#include "core/GameActions.h"
#include "panels/economy/EconomyViews.h"
#include "panels/economy/WorkshopActions.h"
#include "tests/market/MarketFixture.h"
#include "ui/LayerBase.h"
#include "ui/UIManager.h"

namespace markettest {
namespace {

using RowPakSpace::CardConfigData;

class ListedRolls final : public MergeRule::Rolls {
public:
    explicit ListedRolls(std::vector<int> r) : rolls_(std::move(r)) {}
    int Below(int) override { return next_ < rolls_.size() ? rolls_[next_++] : 0; }

private:
    std::vector<int> rolls_;
    size_t next_ = 0;
};

class MergeConservationTest : public MarketTest {
protected:
    void GiveParts(int copies) {
        for (int slot = 1; slot <= 4; ++slot)
            for (int q = 1; q <= 5; ++q)
                for (int c = 0; c < copies; ++c) dm().SavePart(Part(slot * 100 + q), false);
        for (int special : {1006, 1106, 1206, 1306}) dm().SavePart(Part(special), false);
    }
    const CardConfigData& Part(int id) { return *config().GetCardByID(id); }
    std::vector<int>& Placed() { return dm().systemData->willUseCardMergeList; }
    std::vector<int>& Pending() { return dm().systemData->pendingMergeCardList; }
    int Total() { return PartCount() + static_cast<int>(Placed().size() + Pending().size()); }
    // The first id of every part kind held.
    std::vector<int> HeldKinds() {
        std::vector<int> out;
        for (const auto& [slot, qualities] : dm().GetMapData()->partDict)
            for (const auto& [q, ids] : qualities)
                if (!ids.empty()) out.push_back(ids.front());
        return out;
    }
    // The failure panel's confirm, as its cards would make it; the parts it keeps.
    int ConfirmFailure(int keptCard) {
        std::vector<ConfirmMergeResult::Card> cards;
        for (size_t i = 0; i < dm().mergeCardList.size(); ++i) {
            const CardConfigData& p = Part(dm().mergeCardList[i]);
            cards.push_back({&p, static_cast<int>(i) + 1 == keptCard, MergeRefund(p)});
        }
        dm().mergeCardList.clear();
        EXPECT_TRUE(Veltrix::Actions::Run(ConfirmMergeResult(std::move(cards), {})));
        return keptCard > 0 ? 1 : 0;
    }
};

TEST_F(MergeConservationTest, NoSequenceOfPlacingMergingConfirmingAndRestartingMakesOrLosesAPart) {
    int successes = 0, failures = 0, settled = 0;
    for (uint32_t seed : {1u, 2u, 3u}) {
        SCOPED_TRACE(seed);
        TearDown();
        SetUp();
        std::mt19937 rng(seed);
        const bool reborn = seed % 2 == 1;
        dm().systemData->haveRebornSkill = reborn;
        GiveParts(3);
        int expected = Total();
        auto pick = [&](size_t n) { return static_cast<size_t>(std::uniform_int_distribution<size_t>(0, n - 1)(rng)); };
        for (int step = 0; step < 80; ++step) {
            switch (pick(7)) {
                case 0:
                case 1: {  // place a held part
                    const std::vector<int> kinds = HeldKinds();
                    if (!kinds.empty()) Veltrix::Actions::Run(PlaceMergePart(Part(kinds[pick(kinds.size())])));
                    break;
                }
                case 2:  // give one back
                    if (!Placed().empty()) Veltrix::Actions::Run(GiveBackMergePart(Part(Placed()[pick(Placed().size())])));
                    break;
                case 3: {  // close the workshop
                    const std::vector<int> placed = Placed();
                    for (int id : placed) Veltrix::Actions::Run(GiveBackMergePart(Part(id)));
                    EXPECT_TRUE(Placed().empty());
                    break;
                }
                case 4: {  // fill the empty ordinary slots with held parts, then merge with a roll anywhere
                    for (int slot = 1; slot <= 4; ++slot) {
                        bool filled = false;
                        for (int id : Placed()) filled = filled || Part(id).cardType == slot;
                        for (int id : HeldKinds())
                            if (!filled && Part(id).cardType == slot) {
                                Veltrix::Actions::Run(PlaceMergePart(Part(id)));
                                filled = true;
                            }
                    }
                    const int used = static_cast<int>(Placed().size());
                    ListedRolls rolls({0, static_cast<int>(pick(1000))});
                    MergeParts merge(MergeParts::Screen{}, &rolls);
                    if (!Veltrix::Actions::Run(merge)) break;
                    if (merge.verdict().ok) expected -= used, ++successes;
                    else ++failures;
                    break;
                }
                case 5:  // confirm a failure
                    if (!Pending().empty()) {
                        const int n = static_cast<int>(Pending().size());
                        expected -= n - ConfirmFailure(reborn ? static_cast<int>(pick(static_cast<size_t>(n))) + 1 : -999);
                    }
                    break;
                case 6: {  // quit and start again
                    const int pending = static_cast<int>(Pending().size());
                    Restart();
                    expected -= pending > 0 ? pending - (reborn ? 1 : 0) : 0;
                    if (pending > 0) ++settled;
                    dm().systemData->haveRebornSkill = reborn;
                    EXPECT_TRUE(Placed().empty());
                    EXPECT_TRUE(Pending().empty());
                    break;
                }
            }
            ASSERT_EQ(Total(), expected) << "step " << step;
        }
    }
    // The sequences reach every way a part leaves.
    EXPECT_GT(successes, 0);
    EXPECT_GT(failures, 0);
    EXPECT_GT(settled, 0);
}

// A failed merge interrupted by a quit, while its effect plays and while its
// result waits for the confirm: at the next start the parts are settled once.
TEST_F(MergeConservationTest, AFailedMergeLeftByAQuitIsSettledOnceAtTheNextStart) {
    for (double wait : {1.0, 6.0}) {
        SCOPED_TRACE(wait);
        TearDown();
        SetUp();
        GiveParts(1);
        Veltrix::UI::UIManager::Show<CarMergePanelUIQ>();
        Seconds(0.5);
        for (int id : {101, 201, 301, 401}) ASSERT_TRUE(Veltrix::Actions::Run(PlaceMergePart(Part(id))));
        engine::GameObject* dev = Find("CarMergePanel(Clone)/DevPanel");
        ASSERT_TRUE(dev);
        const int held = PartCount();
        ListedRolls fail({0, 999});
        ASSERT_TRUE(dev->GetComponent<DevPanel>()->Merge(&fail));
        Seconds(wait);
        EXPECT_EQ(Veltrix::UI::UIManager::GetView<MergeFailPanelUIQ>() != nullptr &&
                      Veltrix::UI::UIManager::GetView<MergeFailPanelUIQ>()->IsVisible(),
                  wait > 5);
        const long long coins = Coins();
        Restart();
        double refund = 0;
        for (int id : {101, 201, 301, 401}) refund += MergeRefund(Part(id));
        EXPECT_EQ(Coins(), coins + static_cast<long long>(refund));
        EXPECT_EQ(PartCount(), held);
        EXPECT_TRUE(dm().systemData->pendingMergeCardList.empty());
        // Once more: nothing is left to settle.
        Restart();
        EXPECT_EQ(Coins(), coins + static_cast<long long>(refund));
    }
}

}  // namespace
}  // namespace markettest
