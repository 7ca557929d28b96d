/*
 * Puts shipped character models into a test world and checks what they wear, pay and hold as
 * frames pass and events are broadcast. The first fixture loads bodies and tells the worn model by
 * the colour of its chest, while smoke is counted through its pool. The second builds on it, binds
 * a prop registry that counts requests, and makes triggers that put props into hands. State that a
 * component reads when it starts, such as map data or a room number, is set before the first frame
 * runs. Events that carry no value come after the map data they refer to has changed.
 */
#include <string>

#include "core/EventManager.h"
#include "core/VoPool.h"
#include "data/state/RepairItemInfo.h"
#include "engine/scene/Templates.h"
#include "engine/util/Random.h"
#include "tests/world/EffectsFixture.h"
#include "world/EquipTrigger.h"
#include "world/SkinManager.h"

namespace {

using effecttest::EffectsTest;
using engine::GameObject;
using Veltrix::EventManager;
using Veltrix::EventType;

// Gives a bare body a room number through IAgentRoom, from which the skin finds the staff item
// whose grade it wears.
struct Agent : engine::Component, IAgentRoom {
    static constexpr std::string_view kTypeName = "TestAgent";
    int room = 0;
    int AgentRoomID() const override { return room; }
};

class Characters : public EffectsTest {
protected:
    // A character body as the content ships it, placed in the scene.
    GameObject* Body(const std::string& kind, engine::Vector3 at = {}) {
        // ASSERT_NE cannot be used in a function that returns a value, so a missing template is
        // only reported here and the code runs on.
        GameObject* tpl = engine::Templates::Load("Prefabs/Characters/" + kind);
        EXPECT_NE(tpl, nullptr);
        GameObject* o = world().Instantiate(tpl);
        o->transform()->SetPosition(at);
        return o;
    }
    // The colour of the piece on the chest: each level model dresses differently.
    static engine::Color Chest(SkinManager* s) {
        // The chest is recognised by its exact width of 0.5 and height of 0.6. A model without
        // such a piece gives the default colour.
        for (const auto& b : s->mSKinMeshRender->boxes)
            if (b.size.x == 0.5f && b.size.y == 0.6f) return b.color;
        return {};
    }
    static engine::Color ChestOf(const std::string& mesh) {
        // Relies on the chest being the first piece of the shipped mesh; a change in the order of
        // pieces would compare the wrong colour.
        auto m = engine::Resources::Load<engine::Mesh>("Prefabs/AIModel/Meshes/" + mesh);
        return m ? m->Pieces().front().box.color : engine::Color{};
    }
    // Counts active objects only, so spare copies waiting in the pool do not add to it.
    size_t SmokeCount() {
        size_t n = 0;
        for (GameObject* o : Pool("YanWu")) n += o->activeSelf();
        return n;
    }
    void RegisterSmoke() {
        VoWork::VoPool::Instance()->Regist("YanWu", engine::Templates::Load("Prefabs/SceneEffects/YanWu"), 2, true);
    }
};

TEST_F(Characters, ALevelsModelIsWornOnTheCharactersOwnBones) {
    RegisterSmoke();
    // The staff item of room 100201 is at grade 3.
    Veltrix::RepairItemInfo staff;
    staff.grade = 3;
    // The key is the room number followed by 30: 100201 * 100 + 30 = 10020130.
    map().repairItemDic.insert_or_assign(10020130, staff);
    GameObject* worker = Body("Worker", {5, 0, 5});
    // The room is set before the first frame, in which the skin already on the body chooses its
    // model.
    worker->AddComponent<Agent>()->room = 100201;
    Frames(1);
    auto* skin = worker->GetComponent<SkinManager>();
    EXPECT_EQ(Chest(skin), ChestOf("Car_LO_YUANGONG_03"));
    EXPECT_EQ(skin->targetSkinObj->name(), "H_R_03");
    EXPECT_EQ(SmokeCount(), 0u);  // the first dress is silent
    // Every bone is the worker's own, none of the model template's.
    for (engine::Transform* b : skin->mSKinMeshRender->bones()) {
        // Stops the test at a missing bone, before the next line would use it. The count after the
        // loop catches bones that were left out altogether.
        ASSERT_NE(b, nullptr);
        EXPECT_TRUE(b->IsChildOf(worker->transform())) << b->name();
    }
    EXPECT_EQ(skin->mSKinMeshRender->bones().size(), skin->data->bones().size());

    // Levels outside 1 to 4 wear the nearest model: 0 gets the first and 7 the fourth. Only the
    // case with init false may raise smoke.
    struct Case {
        int level;
        bool init;
        const char* mesh;
    } cases[] = {{1, true, "Car_LO_YUANGONG_01"}, {0, true, "Car_LO_YUANGONG_01"}, {3, false, "Car_LO_YUANGONG_03"},
                 {4, true, "Car_LO_YUANGONG_04"}, {7, true, "Car_LO_YUANGONG_04"}};
    for (const Case& c : cases) {
        // Taken anew for each case, since smoke from an earlier change may still be active; no
        // frame runs in between.
        const size_t smokes = SmokeCount();
        skin->ChangeDress(c.level, c.init);
        EXPECT_EQ(Chest(skin), ChestOf(c.mesh)) << c.level;
        EXPECT_EQ(SmokeCount(), smokes + (c.init ? 0 : 1)) << c.level;
    }
    // The material the simulation animates is the worker's own copy.
    ASSERT_NE(skin->GetWorkerMat(), nullptr);
    // Two calls give the same material, so the copy is made once and not on each call.
    EXPECT_EQ(skin->GetWorkerMat(), skin->GetWorkerMat());
    EXPECT_EQ(skin->GetWorkerMat()->Name(), "Body (Instance)");
}

TEST_F(Characters, TheFactoryHeadsCoinPaysAMinuteAndComesBackAfter120Ticks) {
    // The minute's income and the skin are set before the body starts: 345 is the amount the coin
    // pays below.
    map().minGet = 345;
    map().changZhangSkin = Veltrix::ChangZhangSkin::DuShen;
    GameObject* head = Body("ChangZhang");
    Frames(1);
    auto* skin = head->GetComponent<SkinManager>();
    EXPECT_EQ(Chest(skin), ChestOf("Car_LO_CHANGZHANG_03"));
    GameObject* coin = head->Find("BUFF/Money");
    EXPECT_FALSE(coin->activeSelf());  // the countdown runs from the start
    // Frames run at 64 a second. This ends just past 119 seconds after the start, which is enough
    // for 120 ticks when the first one falls at the start itself.
    Frames(64 * 119 + 1);
    ASSERT_TRUE(coin->activeSelf());
    EXPECT_TRUE(skin->clickedBox->enabled());

    // Keeps every amount broadcast, so the checks see how many payments were made as well as their
    // size.
    std::vector<double> paid;
    struct Ear : engine::Object {
        std::string ToString() const override { return "ear"; }
    } ear;
    EventManager::Instance().AddListener<EventType::PlayCoinBloomWithParameter>(
        Veltrix::EventSignatureOf<EventType::PlayCoinBloomWithParameter>::CallBackType::Owned(
            &ear, 1, [&](double coins) { paid.push_back(coins); }));
    // A roll of 20 asks for an interstitial and pays nothing now; 21 pays.
    auto seedFor = [](int roll) {
        // Tries seeds from 1 up until a fresh generator's first draw from 1 to 100 is the wanted
        // roll. Seeding the shared generator with it fixes the next tap's result, provided that
        // tap draws from the same range first.
        for (uint64_t seed = 1;; ++seed) {
            engine::Random r;
            r.Seed(seed);
            if (r.IntInclusive(1, 100) == roll) return seed;
        }
    };
    engine::Random::Shared().Seed(seedFor(20));
    skin->ShowTianFuPanel();
    EXPECT_TRUE(paid.empty());
    EXPECT_EQ(ads.requests, std::vector<IRewardAdCallBack*>{skin});
    EXPECT_TRUE(log_->Contains("插屏广告"));
    // The last tap used up its draw, so the generator is seeded again. That this tap pays also
    // shows that the advert left the coin in place.
    engine::Random::Shared().Seed(seedFor(21));
    skin->ShowTianFuPanel();
    EXPECT_EQ(paid, std::vector<double>{345});
    EXPECT_FALSE(coin->activeSelf());
    EXPECT_FALSE(skin->clickedBox->enabled());
    EXPECT_TRUE(skin->tapMoney->isPlaying());
    // A second tap that reaches the coin while it is away pays nothing.
    engine::Random::Shared().Seed(seedFor(21));
    // The roll is again a paying one, so it is the absent coin and not chance that stops the
    // payment.
    skin->ShowTianFuPanel();
    EXPECT_EQ(paid, std::vector<double>{345});
    // The countdown starts over with the payment: the coin is still away after 118 seconds and
    // back by 120.
    Frames(64 * 118);
    EXPECT_FALSE(coin->activeSelf());
    Frames(64 * 2);
    EXPECT_TRUE(coin->activeSelf());

    // The master's events: a new skin with smoke, a level-up sparkle.
    RegisterSmoke();
    // The event carries no skin, so the new one must be in the map before the broadcast.
    map().changZhangSkin = Veltrix::ChangZhangSkin::QingTianZhu;
    EventManager::Instance().Broadcast<EventType::AI_ChangZhang_Skin_Change>();
    EXPECT_EQ(Chest(skin), ChestOf("Car_LO_CHANGZHANG_04"));
    EXPECT_EQ(SmokeCount(), 1u);
    EventManager::Instance().Broadcast<EventType::AI_ChangZhang_Lv_Change>();
    EXPECT_TRUE(skin->czParticle->isPlaying());
}

// The tool-prop registry, handing out the shipped props.
struct Props : ToolProps {
    ToolPropsStandIn shipped;
    // Counts requests that yield no prop too, so zero proves that a trigger did not ask at all.
    int asked = 0;
    GameObject* GetEquip(VoWork::AIEquipPrefabEnum kind) override {
        ++asked;
        return shipped.GetEquip(kind);
    }
};

class Equip : public Characters {
protected:
    void SetUp() override {
        Characters::SetUp();
        // Bound once the base fixture is ready and before a trigger exists, so that triggers ask
        // this counting registry.
        player().game().Bind<ToolProps>(props);
    }
    // A scene character of a room item, its model the trigger's first child.
    EquipTrigger* Trigger(int id, VoWork::AIEquipTargetEnum hand, float delay = 0, bool initStart = false) {
        // The holder stays off while it is filled in, so the trigger wakes with its ID, hand, prop
        // type and delay already set.
        GameObject* holder = world().CreateObject("Staff", nullptr, false);
        holder->SetActive(false);
        GameObject* body = world().Instantiate(engine::Templates::Load("Prefabs/AIModel/H_R_02"), holder);
        body->SetName("Model");
        auto* t = holder->AddComponent<EquipTrigger>();
        t->ID = id;
        t->EquipTarget = hand;
        t->EquipType = VoWork::AIEquipPrefabEnum::Hand_R_PM_02;
        t->DelayTime = delay;
        t->InitStart = initStart;
        holder->SetActive(true);
        Frames(1);
        return t;
    }
    Props props;
};

TEST_F(Equip, ATriggerAnswersItsItemAndItsOwnIdOnly) {
    EquipTrigger* t = Trigger(100201013, VoWork::AIEquipTargetEnum::HandRight);
    // The item's number is the ID without its last digit: 100201013 gives 10020101.
    EXPECT_EQ(t->realID, 10020101);
    EventManager::Instance().Broadcast<EventType::ShowSceneEquip>(100201013);
    EXPECT_EQ(props.asked, 0);  // before its item is loaded it knows no hands
    EventManager::Instance().Broadcast<EventType::G_SceneItemLoaded>(10020102);
    EventManager::Instance().Broadcast<EventType::G_SceneItemLoaded>(10020101);
    ASSERT_NE(t->HandRight.Get(), nullptr);
    EXPECT_EQ(t->HandRight->name(), "Bip001 R Hand");
    // This ID belongs to the same item and differs only in the last digit, so a trigger must
    // compare the whole ID and not realID.
    EventManager::Instance().Broadcast<EventType::ShowSceneEquip>(100201012);
    EXPECT_EQ(props.asked, 0);
    EventManager::Instance().Broadcast<EventType::ShowSceneEquip>(100201013);
    ASSERT_NE(t->handEquipR.Get(), nullptr);
    EXPECT_TRUE(t->handEquipR->activeSelf());
    EXPECT_EQ(t->handEquipR->parent(), t->HandRight->gameObject());
    EXPECT_EQ(t->handEquipR->transform()->localPosition(), engine::Vector3(0, 0, 0));
    EventManager::Instance().Broadcast<EventType::HideSceneEquip>(100201013);
    // The trigger still refers to the prop after taking it off, which is what makes a repeated
    // take-off delicate.
    EXPECT_FALSE(t->handEquipR->activeSelf());

    EquipTrigger* plain = Trigger(100000000, VoWork::AIEquipTargetEnum::HandLeft, 0, true);
    // This ID is kept whole; without its last digit it would be 10000000.
    EXPECT_EQ(plain->realID, 100000000);
    EventManager::Instance().Broadcast<EventType::G_SceneItemLoaded>(100000000);
    ASSERT_NE(plain->handEquipL.Get(), nullptr);  // on at once
    EXPECT_EQ(plain->handEquipL->parent(), plain->HandLeft->gameObject());
}

TEST_F(Equip, BothHandsHoldOnePropEachAndTheTakeOffReturnsBoth) {
    EquipTrigger* t = Trigger(100201011, VoWork::AIEquipTargetEnum::HandBoth, 0.5f);
    EventManager::Instance().Broadcast<EventType::G_SceneItemLoaded>(10020101);
    EventManager::Instance().Broadcast<EventType::ShowSceneEquip>(100201011);
    EXPECT_EQ(props.asked, 0);  // after its delay
    // At 64 frames a second, 32 frames are the delay of 0.5 seconds.
    Frames(32);
    ASSERT_NE(t->handEquipL.Get(), nullptr);
    ASSERT_NE(t->handEquipR.Get(), nullptr);
    // An object has one parent only, so two hands need two separate props of the same kind.
    EXPECT_NE(t->handEquipL.Get(), t->handEquipR.Get());
    EXPECT_EQ(t->handEquipL->name(), t->handEquipR->name());
    EventManager::Instance().Broadcast<EventType::HideSceneEquip>(100201011);
    Frames(32);
    EXPECT_FALSE(t->handEquipL->activeSelf());
    EXPECT_FALSE(t->handEquipR->activeSelf());
}

// A prop handed back may go to someone else; a second take-off must leave it
// in the other hand.
TEST_F(Equip, ATakeOffLeavesAPropThatIsNowInAnotherHand) {
    EquipTrigger* a = Trigger(100201011, VoWork::AIEquipTargetEnum::HandRight);
    EquipTrigger* b = Trigger(100201021, VoWork::AIEquipTargetEnum::HandRight);
    EventManager::Instance().Broadcast<EventType::G_SceneItemLoaded>(10020101);
    EventManager::Instance().Broadcast<EventType::G_SceneItemLoaded>(10020102);
    EventManager::Instance().Broadcast<EventType::ShowSceneEquip>(100201011);
    // Remembered so that the prop can be recognised in the other trigger's hand.
    GameObject* prop = a->handEquipR.Get();
    EventManager::Instance().Broadcast<EventType::HideSceneEquip>(100201011);
    EventManager::Instance().Broadcast<EventType::ShowSceneEquip>(100201021);
    // The rest only means something if both triggers refer to the same prop, hence an ASSERT.
    ASSERT_EQ(b->handEquipR.Get(), prop);  // the pool gave it on
    // The first trigger is told to take off again while the second one wears the prop; it must
    // neither hide nor move it.
    EventManager::Instance().Broadcast<EventType::HideSceneEquip>(100201011);
    EXPECT_TRUE(prop->activeSelf());
    EXPECT_EQ(prop->parent(), b->HandRight->gameObject());
}

TEST_F(Equip, AnUnknownPropPutsNothingOn) {
    EquipTrigger* t = Trigger(100201011, VoWork::AIEquipTargetEnum::HandLeft);
    // Changed after the trigger has started, so the type has to be read when the prop is put on.
    // The request then leaves the hand empty and writes a log line naming the type.
    t->EquipType = VoWork::AIEquipPrefabEnum::None;
    EventManager::Instance().Broadcast<EventType::G_SceneItemLoaded>(10020101);
    EventManager::Instance().Broadcast<EventType::ShowSceneEquip>(100201011);
    EXPECT_EQ(t->handEquipL.Get(), nullptr);
    EXPECT_TRUE(log_->Contains("未配置类型为 None 的装备"));
}

}  // namespace
