// A car's troubles and its repair choreography on small tables made here: the
// rolled troubles, the step timing, a second trouble of the same room, the end
// of the room's work and the perfect mark.
#include <set>

#include "SimFixture.h"
#include "core/EventManager.h"
#include "sim/SimEvents.h"
#include "data/config/ConfigManager.h"
#include "engine/scene/Templates.h"

namespace simtest {
namespace {

using RowPakSpace::ActionStepType;
using Veltrix::EventManager;
using Veltrix::EventType;
using VoWork::AIEnum;
using VoWork::CarRepairEnum;
using VoWork::VoAILerp;

constexpr int kBodyShop = 100201;  // RepairArea1
constexpr int kWash = 100701;      // WashArea

// Each test gives a car its troubles, starts the steps and then looks at the broadcasts, which the
// listeners below turn into short texts stamped with the frame they came in. Order and timing are
// checked by comparing those frames.
class RepairTest : public SimTest {
protected:
    void SetUp() override {
        SimTest::SetUp();
        auto t = std::make_unique<RowPakSpace::Table>();
        // Troubles 1 to 12, each repaired by an item of its own; 3002 and 3004 have steps.
        for (int trouble = 1; trouble <= 14; ++trouble) {
            // Row IDs are 3000 plus the trouble, and item IDs are 10020100 plus the trouble.
            // Dividing an item ID by 100 gives its room, so 10020102 belongs to 100201, the body
            // shop.
            RowPakSpace::EventActionData row;
            row.ID = 3000 + trouble;
            row.ItemID = 10020100 + trouble;
            row.ItemIndexID = 1;
            t->EventActionData.push_back(row);
        }
        // The index is one less than the trouble: entry 1 is row 3002 and entry 3 is row 3004.
        // Troubles left without a step list, the wash's 13 among them, have nothing to play.
        t->EventActionData[1].StepActionList = {1, 2, 3, 4};
        t->EventActionData[3].StepActionList = {5};
        // Adds a row and hands it back for filling in. The reference is good only until the next
        // call, since adding a row may move the earlier ones, so each row is finished before the
        // next is made.
        auto step = [&](int id, ActionStepType type) -> RowPakSpace::ActionStepData& {
            RowPakSpace::ActionStepData s;
            s.ID = id;
            s.StepType = type;
            t->ActionStepData.push_back(s);
            return t->ActionStepData.back();
        };
        auto& putOn = step(1, ActionStepType::PutOnEquip);
        putOn.EquipName = "Hand_L_CQ_0";
        putOn.TargetEquip = 1;
        step(2, ActionStepType::PlayPersonAnimation).AniTriggerName = "XiuLi_CheChuang";
        step(3, ActionStepType::WaitTime).Time = 2;
        step(4, ActionStepType::PutDownEquip).TargetEquip = 1;
        step(5, ActionStepType::PersonMove).Target = 3;
        // Fetching a tyre: a walk to the car's Point3 in the tyre steps' id range.
        auto& fetch = step(300510, ActionStepType::PersonMove);
        fetch.Target = 3;
        fetch.IsCarPoint = true;
        t->EventActionData[4].StepActionList = {300510};
        for (auto [id, area] : {std::pair{kBodyShop, RowPakSpace::FunctionalAreaEnum::RepairArea1},
                                std::pair{kWash, RowPakSpace::FunctionalAreaEnum::WashArea}}) {
            RowPakSpace::RoomConfigData room;
            room.ID = id;
            room.FunctionalAreaType = area;
            t->RoomConfigData.push_back(room);
        }
        // The indexes are built when all rows are in, because the table is handed over on the next
        // line and t is empty from then on.
        t->BuildIndexes();
        // This takes the place of the empty table that the base SetUp installs when no resource
        // root is given.
        Veltrix::ConfigManager::SetConfigForTests(std::move(t));

        auto& bus = EventManager::Instance();
        // Stamps the text with the frame of the broadcast itself. Each listener keeps its own copy
        // of this function, so it may outlive SetUp, but it writes to the fixture's events_.
        auto log = [this](std::string what) { events_.push_back({std::move(what), engine::Time::frameCount()}); };
        bus.AddListener(EventType::Worker_PutOn_Equip,
                        engine::Delegate<int, VoWork::AIEquipTargetEnum, std::string>::Owned(
                            &recorder(), 1, [log](int, VoWork::AIEquipTargetEnum, std::string p) { log("on " + p); }));
        bus.AddListener(EventType::RoomAI_Play_Animation, engine::Delegate<int, std::string>::Owned(&recorder(), 2, [log](int, std::string a) {
                            log("play " + a);
                        }));
        bus.AddListener(EventType::Worker_PutDown_Equip,
                        engine::Delegate<int, VoWork::AIEquipTargetEnum>::Owned(&recorder(), 3, [log](int, VoWork::AIEquipTargetEnum) {
                            log("down");
                        }));
        bus.AddListener(EventType::Worker_Show_UI_Effect,
                        engine::Delegate<int, std::string>::Owned(&recorder(), 4, [log](int, std::string t) { log("ui " + t); }));
        bus.AddListener(EventType::RoomAI_Move_To_Init_Target,
                        engine::Delegate<int>::Owned(&recorder(), 5, [log](int) { log("worker home"); }));
        bus.AddListener(EventType::VoPath_Area2_Trigger,
                        engine::Delegate<VoAILerp*>::Owned(&recorder(), 6, [log](VoAILerp*) { log("leave room"); }));
        bus.AddListener(EventType::VoPath_Area3_Trigger,
                        engine::Delegate<VoAILerp*>::Owned(&recorder(), 7, [log](VoAILerp*) { log("leave wash"); }));
        bus.AddListener(EventType::RoomAI_Change_Walk_State, engine::Delegate<int, std::string>::Owned(&recorder(), 9, [log](int, std::string w) {
                            log("walk as " + w);
                        }));
        // The target may be null, and its name is read only when there is one, so a move without a
        // target shows up in the log and does not crash the test.
        bus.AddListener(EventType::RoomAI_Move_To_Target,
                        engine::Delegate<int, VoWork::TargetBase*>::Owned(&recorder(), 10, [log](int, VoWork::TargetBase* p) {
                            log(p ? "to " + p->gameObject()->name() : std::string("to nowhere"));
                        }));
        bus.AddListener(EventType::RoomAI_Move_To_Target_ByIndex,
                        engine::Delegate<int, int>::Owned(&recorder(), 8, [log](int, int key) { log("walk " + std::to_string(key)); }));
    }

    // Files the level under the item's room, which is the item ID divided by 100: 10030206 goes to
    // room 100302. A room seen for the first time gets an empty map, which has to be looked up
    // again to get a pointer to the stored one.
    void SetItemLevel(int item, int level) {
        auto& rooms = dm().GetMapData()->roomBuildItemLvDic;
        auto* items = rooms.get(item / 100);
        if (!items) {
            rooms.insert_or_assign(item / 100, engine::OrderedMap<int, int>{});
            items = rooms.get(item / 100);
        }
        items->insert_or_assign(item, level);
    }

    // A car agent standing on a waypoint of the room.
    VoAILerp* Car(AIEnum model, int room) {
        engine::GameObject* stop = world().CreateObject("Stop" + std::to_string(room), nullptr, true);
        auto* point = stop->AddComponent<TargetPoint>();
        point->RoomID = room;
        engine::GameObject* o = world().CreateObject("Car", nullptr, false);
        // The car is inactive while its components are added and its model is set, so that they
        // wake with these fields filled in.
        o->SetActive(false);
        o->AddComponent<engine::Seeker>();
        auto* car = o->AddComponent<VoAILerp>();
        car->AIName = model;
        car->AiType = VoWork::VoAIType::Car;
        o->SetActive(true);
        // The car is put at the stop by hand and does not travel there. The stop's RoomID is what
        // ties the car to a room.
        car->curTarget = point;
        return car;
    }

    // Replaces the car's troubles and sets each to 0, not yet repaired. The lists used here end in
    // 13 and 14, the wash and the clean car, which follow the room repairs.
    void Troubles(VoAILerp* car, std::vector<int> troubles) {
        car->carRepairTypes = troubles;
        car->myTroublesStateDic.clear();
        for (int t : troubles) car->myTroublesStateDic.insert_or_assign(t, 0);
    }

    struct Event {
        std::string what;
        uint64_t frame;
    };
    // Gives the frame of the first event with this text, or 0 if there was none. Two missing
    // events therefore compare equal, so an equality between two calls needs a check that one of
    // them is not 0.
    uint64_t FrameOf(const std::string& what) const {
        for (const auto& e : events_)
            if (e.what == what) return e.frame;
        return 0;
    }
    std::vector<Event> events_;
};

TEST_F(RepairTest, LockedTroubleAfterTheHighestUnlockedOneSendsTheCarStraightOnExceptForModelsOfEightTroubles) {
    // Items 1 to 8 are unlocked, so trouble 9 is the first locked one. The pickup can roll it,
    // while the other model has no trouble beyond its eight.
    for (int item = 10020101; item <= 10020108; ++item) SetItemLevel(item, 1);
    VoAILerp* pickup = Car(AIEnum::CarPk1, kBodyShop);
    VoAILerp* special = Car(AIEnum::CarBFC, kBodyShop);
    int locked = 0;
    for (int i = 0; i < 300; ++i) {
        pickup->CreateRepairTrouble();
        // The last two entries are the fixed ones at the end of every list, so what remains is
        // only what was rolled.
        std::vector<int> rolled(pickup->carRepairTypes.begin(), pickup->carRepairTypes.end() - 2);
        if (!pickup->IsRepairEnable) {
            ++locked;
            ASSERT_EQ(rolled.size(), 2u);
            EXPECT_GE(rolled[0], 1);
            EXPECT_LE(rolled[0], 8);
            EXPECT_EQ(rolled[1], 9);
            // A locked trouble is marked -1 and not 0, which tells it apart from one that still
            // waits for repair.
            EXPECT_EQ(*pickup->myTroublesStateDic.get(9), -1);
            EXPECT_EQ(pickup->GetNextTargetGroupIndex(), 0);
        } else {
            ASSERT_GE(rolled.size(), 1u);
            ASSERT_LE(rolled.size(), 3u);
            EXPECT_TRUE(std::is_sorted(rolled.begin(), rolled.end()));
            for (int t : rolled) EXPECT_EQ(*pickup->myTroublesStateDic.get(t), 0);
        }
        EXPECT_EQ(pickup->carRepairTypes.back(), static_cast<int>(CarRepairEnum::CleanCar));

        special->CreateRepairTrouble();
        EXPECT_TRUE(special->IsRepairEnable) << "eight unlocked troubles are all a model of eight can have";
        // At most three rolled troubles and the two fixed ones make five.
        EXPECT_LE(special->carRepairTypes.size(), 5u);
    }
    // At one in ten, 300 cars give about 30 locked ones, and the bounds leave wide room around
    // that. The generator is seeded in SetUp, so the count is the same from run to run.
    EXPECT_GT(locked, 10) << "one car in ten";
    EXPECT_LT(locked, 60);
}

TEST_F(RepairTest, StepsPlayInConsecutiveFramesAndTheWaitIsScaledByTheGameSpeed) {
    dm().GetMapData()->gameSpeedUpFactor = 2;
    VoAILerp* car = Car(AIEnum::CarPk1, kBodyShop);
    Troubles(car, {2, 13, 14});
    car->StartStepAction();
    // Set before any frame has run, and so ahead of the wait, which begins only in the third
    // frame.
    car->repairTimeFactor = 1;
    const uint64_t start = engine::Time::frameCount();
    Seconds(2);
    // No item level is set in this test, and the equipment and animation names from the table
    // still come out with a 1 appended.
    EXPECT_EQ(FrameOf("on Hand_L_CQ_01"), start + 1);
    EXPECT_EQ(FrameOf("play XiuLi_CheChuang1"), start + 2);
    // The wait starts in frame 3 and lasts max(1 x 0.5, 0.2) x 2 = 1 s.
    const uint64_t down = FrameOf("down");
    // A frame is 1/60 s, so the wait of 1 s takes 60 frames. The two frames between the bounds
    // allow for rounding and for the step that follows the wait.
    EXPECT_GE(down, start + 3 + 60);
    EXPECT_LE(down, start + 3 + 62);
    EXPECT_EQ(FrameOf("ui +1"), down) << "the trouble ends in the frame of its last step";
    EXPECT_EQ(FrameOf("worker home"), down);
    EXPECT_EQ(FrameOf("leave room"), down);
    // The state went in as 0, and a finished repair replaces it with its result, here at least 80.
    EXPECT_GE(*car->myTroublesStateDic.get(2), 80);
    EXPECT_EQ(car->GetNextTrouble(), CarRepairEnum::WashCar);
}

TEST_F(RepairTest, TheNextTroubleOfTheSameRoomStartsAtOnceAndTheRoomLetsTheCarGoAfterTheLast) {
    VoAILerp* car = Car(AIEnum::CarPk1, kBodyShop);
    Troubles(car, {2, 4, 13, 14});
    car->StartStepAction();
    // This is under the floor of 0.2, so at a speed factor of 1 or more trouble 2's wait of 2
    // shrinks to 0.4 s and ends well within the second that follows.
    car->repairTimeFactor = 0.1f;
    Seconds(1);
    EXPECT_NE(FrameOf("ui +1"), 0u);
    EXPECT_EQ(car->curRepairTrouble, CarRepairEnum::CarPaintRepair) << "trouble 4 follows trouble 2 in the room";
    // Trouble 4's only step is a walk to target 3. It begins one frame after trouble 2 ends, with
    // no new call to StartStepAction.
    EXPECT_EQ(FrameOf("walk 3"), FrameOf("ui +1") + 1);
    EXPECT_EQ(FrameOf("worker home"), 0u);
    EXPECT_EQ(FrameOf("leave room"), 0u);
    // Trouble 4's one step waits for its worker.
    Seconds(1);
    EXPECT_EQ(FrameOf("leave room"), 0u);
    // The step goes on only at a trigger that carries its own room's ID. The wrong room comes
    // first, to show that the ID is compared and that not just any trigger will do.
    EventManager::Instance().Broadcast<EventType::Step_Action_Next_Trigger>(kBodyShop + 1);
    Frames(2);
    EXPECT_EQ(FrameOf("leave room"), 0u) << "another room's worker";
    EventManager::Instance().Broadcast<EventType::Step_Action_Next_Trigger>(kBodyShop);
    Frames(2);
    // This check comes first because the next one would also hold if neither event had happened,
    // both frames then being 0.
    EXPECT_NE(FrameOf("worker home"), 0u);
    EXPECT_EQ(FrameOf("leave room"), FrameOf("worker home"));
}

TEST_F(RepairTest, ThreePerfectRepairsAndAPerfectWashMarkTheCarPerfectTwoNever) {
    Veltrix::RepairItemInfo perfect;
    perfect.ID = 10020101;
    perfect.repairCarPerfectPercent1 = 2;  // every roll is perfect
    dm().GetMapData()->repairItemDic.insert_or_assign(perfect.ID, perfect);
    // The two lists differ only in trouble 2. Five entries mean three repairs and four mean two,
    // which is why the size decides below whether the car is to be perfect.
    for (auto troubles : {std::vector<int>{1, 2, 3, 13, 14}, std::vector<int>{1, 3, 13, 14}}) {
        SCOPED_TRACE(troubles.size());
        // FrameOf finds the first match, so events left from the first round would answer for the
        // second.
        events_.clear();
        VoAILerp* car = Car(AIEnum::CarPk1, kBodyShop);
        Troubles(car, troubles);
        // The body shop's troubles one after another without the car leaving.
        car->StartStepAction();
        car->repairTimeFactor = 0.1f;
        Seconds(1);
        ASSERT_EQ(car->GetNextTrouble(), CarRepairEnum::WashCar);
        EXPECT_FALSE(car->IsPrefect);
        // A second car is made only for the stop that comes with it. Our car takes over that stop,
        // which puts it in the wash without a journey.
        car->curTarget = Car(AIEnum::CarPk1, kWash)->curTarget;
        car->StartStepAction();
        // The wash has no steps in this table, so two frames are enough for it to end.
        Frames(2);
        EXPECT_EQ(car->GetNextTrouble(), CarRepairEnum::None);
        EXPECT_EQ(*car->myTroublesStateDic.get(14), 100) << "the wash's result is the clean car's too";
        EXPECT_EQ(car->IsPrefect, troubles.size() == 5);
        Seconds(1.1f);
        EXPECT_NE(FrameOf("leave wash"), 0u) << "the wash lets the car go a second after its end";
    }
}

TEST_F(RepairTest, AWorkerFetchingATyreWalksWithTheTyreOfTheRoomsItemLevel) {
    VoAILerp* car = Car(AIEnum::CarPk1, kBodyShop);
    engine::GameObject* points = world().CreateObject("交互点位", car->gameObject(), false);
    engine::GameObject* point3 = world().CreateObject("Point3", points, false);
    // The point starts hidden, so finding it active later proves that the step has shown it.
    point3->SetActive(false);
    point3->AddComponent<TargetCarPoint>();
    // This is item 10020103, and its level 2 gives the walk its ending. Trouble 5's own item is
    // 10020105, for which no level is set.
    SetItemLevel(kBodyShop * 100 + 3, 2);
    Troubles(car, {5, 13, 14});
    car->StartStepAction();
    Frames(2);
    EXPECT_TRUE(point3->activeSelf()) << "the point is shown for the worker";
    EXPECT_NE(FrameOf("walk as LunTaiWeiXiu_Walk2"), 0u);
    EXPECT_EQ(FrameOf("to Point3"), FrameOf("walk as LunTaiWeiXiu_Walk2"));
}

TEST_F(RepairTest, StationsAreOpenWhereEveryTroubleOfTheAreaHasItsItem) {
    // This test needs its own table, where each trouble lists four items, one for each station, in
    // rooms 100301 to 100304. The position in the list is the station's index, counted from 0.
    auto t = std::make_unique<RowPakSpace::Table>();
    for (int trouble : {5, 6}) {
        RowPakSpace::EventActionData row;
        row.ID = 3000 + trouble;
        row.ItemIdList = {10030100 + trouble, 10030200 + trouble, 10030300 + trouble, 10030400 + trouble};
        t->EventActionData.push_back(row);
    }
    t->BuildIndexes();
    Veltrix::ConfigManager::SetConfigForTests(std::move(t));
    VoAILerp* car = Car(AIEnum::CarPk1, kBodyShop);
    Troubles(car, {5, 6, 13, 14});
    car->myTroublesStateDic.insert_or_assign(5, 100);  // next is 6, but 5 is of the same area
    SetItemLevel(10030105, 1);
    SetItemLevel(10030106, 1);
    SetItemLevel(10030206, 1);  // station 1 lacks 5's item
    SetItemLevel(10030305, 1);
    SetItemLevel(10030306, 2);
    // Station 0 has both items and so has station 2, where a level of 2 counts as well as 1.
    // Station 1 has only trouble 6's item and station 3 has none, which leaves 0 and 2.
    EXPECT_EQ(car->GetNextTargetGroupList(), (std::vector<int>{0, 2}));
}

}  // namespace
}  // namespace simtest
