// Second look at the economy rules: the answers of the rules where the tables or
// the record give them nothing to work with.
#include <vector>

#include "StateFixture.h"

namespace statetest {
namespace {

class EconomyReviewTest : public StateTest {};

// A job on a model whose score list has no entry for its collection level adds
// nothing, perfect or not, as a job on an unknown model does.
TEST_F(EconomyReviewTest, JobScoreWithoutAListEntryAddsNothing) {
    AddCarRow(1001, 1, "suv").RepairScore = {10, 20};
    Commit();
    struct Case {
        int level;  // 0: not owned
        bool perfect;
    };
    const std::vector<Case> cases = {{0, false}, {0, true}, {3, false}, {3, true}};
    for (const Case& c : cases) {
        map().carSaveDict.insert_or_assign(1001, Veltrix::CarDataSave{});
        map().carSaveDict.get(1001)->level = c.level;
        engine::LogCapture log;
        EXPECT_EQ(dm().GetRepairTroubleRandomScore(1001, 10020101, c.perfect), 0)
            << "level " << c.level << (c.perfect ? " perfect" : "");
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
    }
}

}  // namespace
}  // namespace statetest
