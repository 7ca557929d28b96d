// The workshop's Level-up tab: its model cards from the fixture save with the
// models of tiers 1 to 3 unlocked, and the pop-up a card opens.
#include <gtest/gtest.h>

#include "data/config/ConfigManager.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/util/Log.h"
#include "panels/economy/EconomyViews.h"
#include "tests/support/PanelHarness.h"

namespace {

using testsupport::Fixture;
using testsupport::PanelHarness;

constexpr const char* kCards = "CarMergePanel(Clone)/panelLvUp/lvUpContent/Viewport/Content";
constexpr const char* kPopup = "MergeLvupPopupPanel(Clone)";

// The clone's name ends in the model's id, right after the closing bracket; the list test reads
// the id back from there.
std::string Card(int car) { return std::string(kCards) + "/itemObj(Clone)" + std::to_string(car); }

class LvUpTabTest : public ::testing::Test {
protected:
    // The cards are looked up under the tab's own panel, so each test starts with the workshop
    // open, the tab tapped and a fifth of a second run to let the list settle.
    void SetUp() override {
        ASSERT_TRUE(h.Open<CarMergePanelUIQ>());
        ASSERT_TRUE(h.Click("CarMergePanel(Clone)/Panel/Body/tabLvUp"));
        h.Frames(0.2);
    }
    engine::LogCapture quiet;
    PanelHarness h{Fixture::HighTier};
};

TEST_F(LvUpTabTest, TheTabListsTheOwnedModelsByTierInUnlockOrder) {
    engine::GameObject* content = h.Object(kCards);
    ASSERT_TRUE(content);
    const auto& config = Veltrix::ConfigManager::Instance();
    std::vector<int> shown;
    int lastTier = 0;
    for (size_t i = 0; i < content->transform()->childCount(); ++i) {
        engine::Transform* child = content->transform()->GetChild(i);
        // Inactive children are not part of the visible list. Skipping them also keeps names
        // without an id away from stoi, which throws when it finds no number.
        if (!child->gameObject()->activeSelf()) continue;
        const std::string name = child->gameObject()->name();
        // For "itemObj(Clone)1001" the last bracket is found and the text after it gives 1001.
        const int id = std::stoi(name.substr(name.rfind(')') + 1));
        shown.push_back(id);
        const int tier = config.GetCarConfigDataById(id)->carLevel;
        // Equal tiers are allowed, since several models may share one.
        EXPECT_GE(tier, lastTier) << id;
        lastTier = tier;
    }
    EXPECT_EQ(shown.size(), h.data().GetUnlockCarList().size());
    // Within a tier, the order they were unlocked in.
    std::vector<int> unlocked = h.data().GetUnlockCarList();
    // The input is in unlock order and a stable sort keeps it among equal tiers, which std::sort
    // does not promise. One comparison with the shown ids therefore checks both the tiers and the
    // order inside them.
    std::stable_sort(unlocked.begin(), unlocked.end(), [&](int a, int b) {
        return config.GetCarConfigDataById(a)->carLevel < config.GetCarConfigDataById(b)->carLevel;
    });
    EXPECT_EQ(shown, unlocked);
    EXPECT_EQ(h.Text(Card(1001) + "/txtExValue"), "0/30");
    EXPECT_EQ(h.Text(Card(1001) + "/level/txtLV"), "lv.1");
}

TEST_F(LvUpTabTest, ACardOpensItsModelAndShowsTheStoredBarWhenThePopupCloses) {
    ASSERT_TRUE(h.Click(Card(1001)));
    ASSERT_TRUE(h.Until([&] { return h.Shown<MergeLvupPopupPanelUIQ>() != nullptr; }, 2));
    const std::string item = std::string(kPopup) + "/Panel/Body/content/Viewport/Content/itemObj(Clone)101";
    ASSERT_TRUE(h.Click(item));
    // Not confirmed: closing drops it.
    ASSERT_TRUE(h.Click(std::string(kPopup) + "/btnBack"));
    h.Frames(0.5);
    EXPECT_EQ(h.Text(Card(1001) + "/txtExValue"), "0/30");
    // The fixture's single copy is still held, so the same part can be fed again in the second
    // round.
    EXPECT_EQ(h.data().GetPartNumByPartId(101), 1);
    ASSERT_TRUE(h.Click(Card(1001)));
    ASSERT_TRUE(h.Until([&] { return h.Shown<MergeLvupPopupPanelUIQ>() != nullptr; }, 2));
    ASSERT_TRUE(h.Click(item));
    ASSERT_TRUE(h.Click(std::string(kPopup) + "/btnLvUp"));
    ASSERT_TRUE(h.Click(std::string(kPopup) + "/btnBack"));
    h.Frames(0.5);
    // The card takes the new bar from the save once the pop-up is closed: one part of 10 on a need
    // of 30, this time confirmed.
    EXPECT_EQ(h.Text(Card(1001) + "/txtExValue"), "10/30");
    EXPECT_EQ(h.data().GetPartNumByPartId(101), 0);
}

}  // namespace
