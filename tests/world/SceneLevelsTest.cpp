// The saved levels of a new game shown in the garage scene.
#include <gtest/gtest.h>

#include "WorldFixture.h"
#include "core/EventManager.h"
#include "data/config/ConfigManager.h"
#include "engine/physics/BoxCollider.h"
#include "world/PrefabManager.h"
#include "world/SceneItemManager.h"

namespace worldtest {
namespace {

using Veltrix::EventManager;
using Veltrix::EventType;

// Names in child order, so comparing with a one-element list also proves that no second model is
// left over. A null object gives an empty list.
std::vector<std::string> ChildNames(engine::GameObject* o) {
    std::vector<std::string> names;
    for (size_t i = 0; o && i < o->childCount(); ++i) names.push_back(o->GetChild(i)->name());
    return names;
}

// True only if the area exists, has a box and the box is enabled; a missing part reads the same as
// a switched-off one.
bool TapAreaOn(engine::GameObject* owner) {
    engine::GameObject* area = owner ? owner->FindChild("交互区域") : nullptr;
    auto* box = area ? area->GetComponent<engine::BoxCollider>() : nullptr;
    return box && box->enabled();
}

// Unlike PropsTest it does not load the map in SetUp, because one test has to register its
// listeners before loading.
class SceneLevelsTest : public WorldTest {};

TEST_F(SceneLevelsTest, TheSceneLoadsWithoutAnError) {
    LoadMap();
    // Entries are checked one by one so that a failure prints the message and context of each
    // error.
    for (const auto& e : log_->Entries())
        EXPECT_NE(e.level, engine::LogLevel::Error) << e.message << " " << e.context;
    EXPECT_TRUE(SceneItemManager::Instance()->gameInitIsOk);
}

TEST_F(SceneLevelsTest, BuildingsAndRoomsShowTheirSavedLevels) {
    LoadMap();
    const auto* table = Veltrix::ConfigManager::Instance().Config();
    for (const auto& b : table->BuildConfigData) {
        engine::GameObject* o = At("/SceneItemManager/" + b.Path);
        ASSERT_TRUE(o) << b.ID;
        const int level = dm().GetBuildLevel(b.ID);
        // Built: its model and decoration; may be bought: its tap area; locked: neither.
        EXPECT_EQ(ChildNames(o->FindChild("Model")),
                  level == 3 ? std::vector<std::string>{"building_" + std::to_string(b.ID)} : std::vector<std::string>{})
            << b.ID;
        EXPECT_EQ(o->FindChild("装饰")->activeSelf(), level == 3) << b.ID;
        // A building can be tapped only while it may be bought; once built, its area is off.
        EXPECT_EQ(TapAreaOn(o), level == 1) << b.ID;
    }
    for (const auto& r : table->RoomConfigData) {
        engine::GameObject* o = At("/SceneItemManager/" + r.Path);
        ASSERT_TRUE(o) << r.ID;
        const int level = dm().GetRoomLevel(r.ID);
        // The model is named after the building, not the room: 100201 / 100 gives "room_1002",
        // which rooms of one building share.
        EXPECT_EQ(ChildNames(o->FindChild("Model")),
                  level == 3 ? std::vector<std::string>{"room_" + std::to_string(r.ID / 100)} : std::vector<std::string>{})
            << r.ID;
        EXPECT_EQ(o->FindChild("装饰")->activeSelf(), level == 3) << r.ID;
        // Rooms differ from buildings here: a built room keeps its tap area, and only a locked one
        // has none.
        EXPECT_EQ(TapAreaOn(o), level > 0) << r.ID;
    }
    // The new game starts as the tables say: the chassis shop may be bought,
    // the engine shop is locked, the second body-shop room may be bought.
    EXPECT_EQ(dm().GetBuildLevel(1003), 1);
    EXPECT_EQ(dm().GetBuildLevel(1004), 0);
    EXPECT_EQ(dm().GetRoomLevel(100202), 1);
}

TEST_F(SceneLevelsTest, ItemsShowTheModelOfTheirLevelUnderTheirParent) {
    LoadMap();
    const auto* table = Veltrix::ConfigManager::Instance().Config();
    int owned = 0;
    for (const auto* w : Veltrix::ConfigManager::Instance().GetCurMapAllItemConfigs()) {
        // The level 1 row supplies the parent even for items that are not owned, since those must
        // be checked for being empty. The list may not be empty, as front is taken unchecked.
        const auto* row = PrefabManager::Instance().GetOperateList(w->ID, 1).front();
        engine::GameObject* parent = At("/" + row->ParentName);
        ASSERT_TRUE(parent) << w->ID;
        const int level = dm().GetWuPinLevel(w->ID);
        // Owning an item is not enough, its room must be built too: 10020103 / 100 = 100201 has to
        // be at level 3.
        const bool shown = level > 0 && dm().GetRoomLevel(w->ID / 100) == 3;
        std::vector<std::string> expected;
        if (shown) {
            const auto* levelRow = PrefabManager::Instance().GetOperateList(w->ID, level).front();
            expected = {PrefabManager::GetName(levelRow->AssetPath)};
            ++owned;
        }
        EXPECT_EQ(ChildNames(parent), expected) << w->ID;
        EXPECT_EQ(parent->GetComponent<engine::BoxCollider>()->enabled(), shown) << w->ID;
    }
    // Keeps the test from passing on a scene where nothing is shown.
    EXPECT_GE(owned, 4);  // the intake bay, the first body-shop stations, the washer, the sales desk
    (void)table;
}

TEST_F(SceneLevelsTest, EachTouchedModelAnnouncesItsItem) {
    std::vector<int> loaded, unlocked;
    // Both listeners must be in place before LoadMap, as the events are sent while the map loads.
    Listen<EventType::G_SceneItemLoaded>([&](int id) { loaded.push_back(id); });
    Listen<EventType::G_Unlock_Item>([&](int id) { unlocked.push_back(id); });
    LoadMap();
    // One Replace row per item level: the new model (the parent was empty).
    int shown = 0, atOne = 0;
    for (const auto& [room, items] : map().roomBuildItemLvDic)
        if (dm().GetRoomLevel(room) >= 3)
            for (const auto& [item, level] : items) {
                if (level == 0) continue;
                ++shown;
                atOne += level == 1;
                EXPECT_EQ(std::count(loaded.begin(), loaded.end(), item), 1) << item;
                // The unlock event accompanies level 1 only; an item saved at a higher level just
                // reports that it was loaded.
                EXPECT_EQ(std::count(unlocked.begin(), unlocked.end(), item), level == 1 ? 1 : 0) << item;
            }
    // The totals catch what the loop cannot see, such as events for items at level 0 or in rooms
    // that are not built.
    EXPECT_EQ(static_cast<int>(loaded.size()), shown);
    EXPECT_EQ(static_cast<int>(unlocked.size()), atOne);
}

}  // namespace
}  // namespace worldtest
