// Level changes announced by the panels: model swaps, smoke and level-up effects,
// the selection highlight and its green preview.
#include <gtest/gtest.h>

#include "WorldFixture.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Effects.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Templates.h"
#include "world/PrefabManager.h"
#include "world/SceneTouchableSigns.h"
#include "world/SkinManager.h"
#include "world/SceneItemManager.h"
#include "world/VoCamera.h"

namespace worldtest {
namespace {

using engine::Vector3;
using Veltrix::EventManager;
using Veltrix::EventType;

constexpr int kRoom = 100201;
constexpr int kLift = 10020101;  // not bought in a new game

class LevelChangeTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        LoadMap();
        sim = SceneItemManager::Instance();
        parent = At("/SceneItemManager/Building_1002/Room_100201/Item_10020101");
        ASSERT_TRUE(parent);
    }
    void SetLevel(int item, int level) { map().roomBuildItemLvDic.get(item / 100)->insert_or_assign(item, level); }
    // The pooled effect of that name that is playing, if any.
    engine::GameObject* Playing(const std::string& pool) {
        engine::GameObject* holder = world().Find(pool + "Pool");
        for (size_t i = 0; holder && i < holder->childCount(); ++i)
            if (holder->GetChild(i)->activeSelf()) return holder->GetChild(i);
        return nullptr;
    }
    static std::vector<std::string> Names(engine::GameObject* o) {
        std::vector<std::string> n;
        for (size_t i = 0; i < o->childCount(); ++i) n.push_back(o->GetChild(i)->name());
        return n;
    }
    SceneItemManager* sim = nullptr;
    engine::GameObject* parent = nullptr;
};

TEST_F(LevelChangeTest, BuyingAnItemShowsItsModelWithSmokeAndAPulse) {
    int loaded = 0;
    Listen<EventType::G_SceneItemLoaded>([&](int id) { loaded += id == kLift; });
    EXPECT_FALSE(parent->GetComponent<engine::BoxCollider>()->enabled());
    SetLevel(kLift, 1);
    EventManager::Instance().Broadcast<EventType::G_Update_Item_Lv>(kLift);
    EXPECT_EQ(Names(parent), std::vector<std::string>{"item_2_1_1"});
    EXPECT_TRUE(parent->GetComponent<engine::BoxCollider>()->enabled());
    EXPECT_EQ(loaded, 1);
    // Smoke at the model's smoke point, along its forward axis, at its scale.
    engine::GameObject* smoke = Playing("YanWu");
    ASSERT_TRUE(smoke);
    engine::GameObject* point = parent->GetChild(0)->FindChild("FX_YanWu");
    const Vector3 at = point->transform()->position();
    EXPECT_NEAR((smoke->transform()->position() - at).magnitude(), 0, 1e-4f);
    EXPECT_EQ(smoke->transform()->localScale(), point->transform()->localScale());
    // The new model pulses: its renderers got their own material copies.
    EXPECT_TRUE(sim->isBlinking());
    auto* r = parent->GetChild(0)->FindChild("Posts")->GetComponent<engine::Renderer>();
    EXPECT_TRUE(r->HasInstance(0));
    Frames(10);
    EXPECT_GT(r->material()->GetFloat("_XZ"), 0.19f);
    // The smoke's two systems each end it; the shorter one (0.6 + 0.8 s) first.
    Frames(64 * 3 / 2);
    EXPECT_FALSE(smoke->activeSelf());
}

TEST_F(LevelChangeTest, ALevelUpReplacesTheModelAndPlaysTheLevelUpEffect) {
    SetLevel(kLift, 1);
    EventManager::Instance().Broadcast<EventType::G_Update_Item_Lv>(kLift);
    Frames(2);
    int loaded = 0;
    Listen<EventType::G_SceneItemLoaded>([&](int id) { loaded += id == kLift; });
    SetLevel(kLift, 2);
    EventManager::Instance().Broadcast<EventType::G_Update_Item_Lv>(kLift);
    EXPECT_EQ(Names(parent), std::vector<std::string>{"item_2_1_2"});
    EXPECT_EQ(loaded, 1);  // removal notices are not announced

    EventManager::Instance().Broadcast<EventType::PlayLevelSpecialEffects>(kLift);
    engine::GameObject* fx = Playing("LvUp");
    ASSERT_TRUE(fx);
    const Vector3 at = parent->GetChild(0)->FindChild("FX_LvUp")->transform()->position();
    EXPECT_NEAR((fx->transform()->position() - at).magnitude(), 0, 1e-4f);
    // Timed by its BOXLINE system alone: 1.2 s + 0.6 s, though another lasts longer.
    Frames(64 * 17 / 10);
    EXPECT_TRUE(fx->activeSelf());
    Frames(64 / 5);
    EXPECT_FALSE(fx->activeSelf());
    // Nothing for an item not bought.
    EventManager::Instance().Broadcast<EventType::PlayLevelSpecialEffects>(10020102);
    EXPECT_FALSE(Playing("LvUp"));
}

TEST_F(LevelChangeTest, RoomUpdatesPlaySmokeOnlyWhenBuilt) {
    EventManager::Instance().Broadcast<EventType::G_Update_Room>(100202);  // may be bought: no smoke
    EXPECT_FALSE(Playing("YanWu"));
    map().roomLvDic.insert_or_assign(100202, 3);
    EventManager::Instance().Broadcast<EventType::G_Update_Room>(100202);
    engine::GameObject* smoke = Playing("YanWu");
    ASSERT_TRUE(smoke);
    Room* room = sim->GetRoomById(100202);
    EXPECT_NEAR((smoke->transform()->position() - room->cameraFocus->position()).magnitude(), 0, 1e-4f);
    EXPECT_EQ(smoke->transform()->localScale(), (Vector3{3, 3, 3}));
    EXPECT_EQ(Names(room->gameObject()->FindChild("Model")), std::vector<std::string>{"room_1002"});
    // A building update never plays smoke.
    Frames(64 * 2);
    EventManager::Instance().Broadcast<EventType::G_Update_Building>(1002);
    EXPECT_FALSE(Playing("YanWu"));
}

TEST_F(LevelChangeTest, SelectingAnItemNotBoughtShowsAGreenPreview) {
    EventManager::Instance().Broadcast<EventType::G_SelectItem>(kLift);
    ASSERT_EQ(Names(parent), std::vector<std::string>{"item_2_1_1"});
    EXPECT_EQ(sim->curSelectItem->id, kLift);
    EXPECT_TRUE(sim->isGreenBlinking());
    engine::GameObject* model = parent->GetChild(0);
    auto* posts = model->FindChild("Posts")->GetComponent<engine::Renderer>();
    EXPECT_EQ(posts->sharedMaterial().get(), sim->greenMaterial().get());
    EXPECT_FALSE(model->FindChild("Shadow")->activeSelf());  // shadows are not shown green
    Frames(10);
    const float alpha = sim->greenMaterial()->GetColor("_Color")[3];
    EXPECT_GE(alpha, 0.2f);
    EXPECT_LE(alpha, 0.3f);
    // The camera zooms to the item's size class.
    Frames(40);
    EXPECT_NEAR(VoCamera::Instance()->PinchZoomCamera()->Zoom, 8, 1e-3f);

    EventManager::Instance().Broadcast<EventType::G_CancelSelectItem>(kLift);
    EXPECT_TRUE(Names(parent).empty());
    EXPECT_FALSE(sim->curSelectItem);
    EXPECT_FALSE(sim->isGreenBlinking());
}

TEST_F(LevelChangeTest, SelectingAnOwnedItemPulsesAndCancellingPutsTheSharedMaterialsBack) {
    constexpr int kOwned = 10020103;
    engine::GameObject* owned = At("/SceneItemManager/Building_1002/Room_100201/Item_10020103");
    auto* r = owned->GetChild(0)->FindChild("Changer")->GetComponent<engine::Renderer>();
    const std::string shared = r->sharedMaterial()->Name();
    EventManager::Instance().Broadcast<EventType::G_SelectItem>(kOwned);
    EXPECT_TRUE(sim->isBlinking());
    EXPECT_EQ(r->sharedMaterial()->Name(), shared + " (Instance)");
    EventManager::Instance().Broadcast<EventType::G_CancelSelectItem>(kOwned);
    EXPECT_FALSE(sim->isBlinking());
    EXPECT_EQ(r->sharedMaterial()->Name(), shared);
    EXPECT_FALSE(r->HasInstance(0));
    EXPECT_EQ(owned->childCount(), 1u);
}

TEST_F(LevelChangeTest, AReplaceRowNoticesEveryObjectItClears) {
    // A stray object under the parent: the row's Replace takes it away too.
    world().CreateObject("stray", parent, false);
    world().CreateObject("stray2", parent, false);
    std::vector<RowPakSpace::BehaviorEnum> seen;
    PrefabManager::Instance().Behave(kLift, 1, PrefabManager::Callback::Make([&](PrefabTarget t) { seen.push_back(t.Behavior); }, &seen), 0);
    using B = RowPakSpace::BehaviorEnum;
    EXPECT_EQ(seen, (std::vector<B>{B::Remove, B::Remove, B::Replace}));
    EXPECT_EQ(Names(parent), std::vector<std::string>{"item_2_1_1"});
    // Found again by its name, the last segment of its template path.
    ASSERT_EQ(PrefabManager::Instance().Find(kLift, 1).size(), 1u);
    EXPECT_EQ(PrefabManager::Instance().Find(kLift, 1)[0], parent->GetChild(0));
    EXPECT_TRUE(PrefabManager::Instance().Find(kLift, 7).empty());
    EXPECT_EQ(PrefabManager::GetName(""), "");
    EXPECT_EQ(PrefabManager::GetName("a/b/c"), "c");
    EXPECT_EQ(PrefabManager::GetName("abc"), "abc");
}

// The scene's effects and signs use the garage's own manager and camera rig.
TEST_F(LevelChangeTest, SignsAndLookChangesUseTheScenesManagerAndCamera) {
    // A new look's smoke puff goes back to its pool when it has played.
    engine::GameObject* worker = world().Instantiate(engine::Templates::Load("Prefabs/Characters/Worker"));
    ASSERT_TRUE(worker);
    Frames(1);
    worker->GetComponent<SkinManager>()->ChangeDress(2, false);
    engine::GameObject* smoke = Playing("YanWu");
    ASSERT_TRUE(smoke);
    Frames(64 * 3);
    EXPECT_FALSE(smoke->activeSelf());

    // An item sign sits under the manager's root; leaving the task view turns
    // its tap off, and coming back turns it on only over a selected building.
    auto* sign = world().Instantiate(engine::Templates::Load("Prefabs/SceneEffects/ItemSign"))
                     ->GetComponent<SceneItemTouchableSign>();
    sign->Show(parent->transform(), SceneItemSignEnum::LvUp, kRoom, kLift, {});
    EXPECT_EQ(sign->gameObject()->parent(), sim->itemSignRoot->gameObject());
    EventManager::Instance().Broadcast<EventType::ShowTaskOut>(false);
    EXPECT_FALSE(sign->image->raycastTarget);
    EventManager::Instance().Broadcast<EventType::ShowTaskOut>(true);
    EXPECT_FALSE(sign->image->raycastTarget);
    sim->curSelectBuilding = At("/SceneItemManager/Building_1002")->GetComponent<Building>();
    EventManager::Instance().Broadcast<EventType::ShowTaskOut>(true);
    EXPECT_TRUE(sign->image->raycastTarget);

    // Its tap tells the panel the pinch zoom of the camera rig.
    float zoom = -1;
    Listen<EventType::halfPanelShow>([&](int, int, float z, Vector3) { zoom = z; });
    VoCamera::Instance()->PinchZoomCamera()->Zoom = 17.5f;
    sign->OnSignTouched();
    EXPECT_FLOAT_EQ(zoom, 17.5f);
}

}  // namespace
}  // namespace worldtest
