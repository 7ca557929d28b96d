// The garage's business on the shipped tables and a new game: the intake's cost
// and charge, the repair scores perfect and not, storage with the garage point
// closing and reopening, the sold car driving out, and the sale at the pay point.
#include <filesystem>
#include <unistd.h>

#include "SimFixture.h"
#include "core/EventManager.h"
#include "core/VoSave.h"
#include "data/config/ConfigManager.h"
#include "data/save/EventManagerQ.h"
#include "data/save/OfflineRevenue.h"
#include "data/save/RecordManager.h"
#include "data/state/CarSaveData.h"
#include "data/state/StateEvents.h"
#include "data/state/RepairMathHelper.h"
#include "engine/io/Paths.h"
#include "engine/io/Resources.h"
#include "engine/util/Numeric.h"
#include "engine/util/Random.h"
#include "sim/actions/GarageActions.h"
#include "sim/actions/LvUpTarget.h"
#include "sim/spawners/SpecialSpawners.h"

namespace simtest {
namespace {

namespace fs = std::filesystem;
using Veltrix::EventManager;
using Veltrix::EventType;
using Veltrix::HistoryType;
using VoWork::AIEnum;
using VoWork::CarRepairEnum;
using VoWork::VoAILerp;
using VoWork::VoAIType;

constexpr int kCar = 1001;              // CarSuv1, owned by a new game
constexpr int kIntakeBay = 10010101;    // the intake's first car bay
constexpr int kBodyShop = 100201;       // RepairArea1, built in a new game
constexpr int kSalesDesk = 10100101;    // the pay point's item

// Gives each test a new game on the shipped tables in a save folder of its own. The tests place
// agents and stations by hand and call the reach and leave actions directly, so no walking or pool
// is needed to get a result.
class GarageTest : public SimTest {
protected:
    void SetUp() override {
        // The process id and the test name together keep test processes that run side by side out
        // of each other's saves.
        dir_ = fs::path(::testing::TempDir()) /
               ("sg-sim-" + std::to_string(::getpid()) + "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        // Set before the base SetUp, so the base already finds this root when it runs.
        resourceRoot_ = SG_BINARY_DIR "/resources";
        SimTest::SetUp();
        // A fatal failure in SetUp makes gtest skip the test body, so missing tables show up as
        // this one message and not as a string of odd lookups.
        ASSERT_NO_THROW(Veltrix::ConfigManager::Instance()) << "build the packed tables (target sg_config_data)";
        // The folder must be set before InitRecord and LoadSystemRecord, which work on the save
        // this call points at.
        VoWork::VoSave::Instance().Configure({.password = std::nullopt, .folder = dir_, .iterations = 1000});
        VoWork::VoSave::Instance().InitRecord("Kest-Ron");
        Veltrix::RecordManager::Instance().LoadSystemRecord(true);
        // The repair items are refreshed one by one against the loaded record, and the flag goes
        // up only when the whole dictionary is done.
        for (auto& [id, info] : map().repairItemDic) RepairMathHelper::Instance()->DataRefresh(info);
        map().repairItemIsInit = true;
        // Seeded last, so draws made while loading do not shift the sequence that a test's rolls
        // come from.
        player().random().Seed(5);
    }
    // The base goes down first, while the save folder still exists; only then is the folder
    // deleted.
    void TearDown() override {
        SimTest::TearDown();
        fs::remove_all(dir_);
    }

    Veltrix::MapData& map() { return *dm().GetMapData(); }
    int64_t Coins() { return dm().Currency().GetCoin().ToInt64(); }

    // The object is switched off while it is built, so its kind and type are already set when
    // SetActive(true) brings the components to life.
    VoAILerp* Agent(const std::string& name, AIEnum kind, VoAIType type, engine::GameObject* parent = nullptr) {
        engine::GameObject* o = world().CreateObject(name, parent, false);
        o->SetActive(false);
        o->AddComponent<engine::Seeker>();
        auto* ai = o->AddComponent<VoAILerp>();
        ai->AIName = kind;
        ai->AiType = type;
        o->SetActive(true);
        return ai;
    }
    // A waypoint of a room with its stop and an action.
    template <class Action, class Link = LinkSelector>
    Action* Station(int room, engine::GameObject* parent = nullptr, int item = 0) {
        // Built switched off like an agent, with the room, the link and the optional item in place
        // before the action wakes. An item of 0 means no LvUpTarget is added. The frame at the end
        // lets the station start before a test calls its action.
        engine::GameObject* o = world().CreateObject("Station" + std::to_string(room), parent, false);
        o->SetActive(false);
        o->AddComponent<TargetPoint>()->RoomID = room;
        o->AddComponent<Link>();
        if (item) o->AddComponent<LvUpTarget>()->ID = item;
        auto* a = o->AddComponent<Action>();
        o->SetActive(true);
        Frames(1);
        return a;
    }

    fs::path dir_;
};

// Four cases: the cost is covered, the balance is one coin short, the score is zero, and the car
// cannot be repaired. Reach and leave are called in the order of a real visit, and the balance and
// the history are checked apart, because an intake that is not charged can still be booked.
TEST_F(GarageTest, TheIntakeChargesHalfTheScoreTimesTheBaysFactorWhenTheCoinsCoverItAndBooksItEitherWay) {
    const double factor = RepairMathHelper::Instance()->ReduceCollectCarCost(kIntakeBay);
    ASSERT_GT(factor, 0);
    struct Case {
        int score;
        int64_t coins;
        bool repairable;
        bool charged;
    };
    // The odd score makes the half fractional, so the cut to an int shows: with a factor of 1, 301
    // * 0.5 = 150.5 becomes 150. One coin less than this is the highest balance that does not
    // cover the cost.
    const int cost301 = static_cast<int>(factor * (301.0f * 0.5f));
    for (const Case& c : {Case{301, 5000, true, true}, Case{301, cost301 - 1, true, false}, Case{0, 5000, true, false},
                          Case{301, 5000, false, false}}) {
        SCOPED_TRACE(std::to_string(c.score) + " " + std::to_string(c.coins) + " " + std::to_string(c.repairable));
        // The balance is stored as text and written directly. The history is emptied as well, so
        // the count below covers this case alone.
        dm().systemData->coinNum = std::to_string(c.coins);
        map().historyItemDatas.clear();
        // The inspection point is a grandchild of the car.
        VoAILerp* car = Agent("Car", AIEnum::CarSuv1, VoAIType::Car);
        car->Score = c.score;
        car->IsRepairEnable = c.repairable;
        // The car names the bay it stands in, and the expected factor was read for that same bay.
        // 10010101 / 100 = 100101, the room given to the station and the worker.
        car->TriggerItemId = kIntakeBay;
        engine::GameObject* points = world().CreateObject("交互点位", car->gameObject(), false);
        auto* inspect = Station<ActionWorkerReachOrLeave, LinkCarPoint>(100101, points);
        VoAILerp* worker = Agent("Worker", AIEnum::Worker, VoAIType::Worker);
        worker->RoomID = 100101;
        inspect->ReachAction(worker);
        inspect->LeaveAction(worker);
        // For the zero score this gives 0, so the balance stays at 5000 and the history still gets
        // an entry with 0 money.
        const int cost = static_cast<int>(factor * (static_cast<float>(c.score) * 0.5f));
        EXPECT_EQ(Coins(), c.charged ? c.coins - cost : c.coins);
        if (c.repairable) {
            ASSERT_EQ(map().historyItemDatas.size(), 1u);
            EXPECT_EQ(map().historyItemDatas[0].historyType, HistoryType::Shouche);
            // The booked amount is the full cost even when the coins did not cover it and none
            // were taken.
            EXPECT_EQ(map().historyItemDatas[0].money, cost);
        } else {
            EXPECT_TRUE(map().historyItemDatas.empty()) << "a car that cannot be repaired costs nothing";
        }
        // The car goes on 2 s later, and the inspection point hides.
        int released = 0;
        // The comparison runs before the addition, so only a release that carries this case's car
        // counts.
        EventManager::Instance().AddListener(EventType::VoPath_Area2_Trigger, engine::Delegate<VoAILerp*>::Owned(
                                                                                  inspect, 1, [&](VoAILerp* a) { released += a == car; }));
        // The name is set after LeaveAction has begun the wait, so this also shows that it is read
        // when the wait ends and not when it starts.
        inspect->EventName = EventType::VoPath_Area2_Trigger;
        Seconds(2.1f);
        EXPECT_EQ(released, 1);
        EXPECT_FALSE(inspect->gameObject()->activeSelf());
        // The next case builds another inspection point in the same room, so this one goes first.
        world().Destroy(inspect->gameObject());
    }
}

// One body repair is played through twice, with a certain perfect and a certain imperfect result.
// The two talent factors add up before they scale: 1 + 0.1 + 0.05 = 1.15.
TEST_F(GarageTest, RepairScoresAddTheTalentScaledScoreAndExtraPerfectOrNot) {
    map().tianFuSkillValue.repaireRankAddFactor = 0.1f;
    map().tianFuSkillValue.allAreaRankAddFactor = 0.05f;
    for (bool perfect : {true, false}) {
        SCOPED_TRACE(perfect);
        // A factor this large in either direction outweighs the roll, so the result does not hang
        // on the seed.
        map().tianFuSkillValue.repairePerfectAddFactor = perfect ? 5.0f : -5.0f;
        VoAILerp* car = Agent("Car", AIEnum::CarSuv1, VoAIType::Car);
        car->CarID = kCar;
        car->Score = 60;
        auto* stop = Station<ActionCarReachOrLeave>(kBodyShop);
        car->curTarget = stop->Target;
        car->carRepairTypes = {3, 13, 14};
        // Each trouble needs an entry at 0 before the steps start; the finished repair is read
        // back from the entry of type 3.
        car->myTroublesStateDic.clear();
        for (int t : car->carRepairTypes) car->myTroublesStateDic.insert_or_assign(t, 0);
        car->StartStepAction();
        // The room's worker arrives wherever a step waits for it.
        for (int frame = 0; frame < 60 * 120 && car->GetNextTrouble() == CarRepairEnum::BanJin; ++frame) {
            // The index is checked before the step list is read, since nextAction can stand past
            // the last step.
            const bool waiting = !car->enableDoAction && car->nextAction < static_cast<int>(car->curActionStepList.size()) &&
                                 car->curActionStepList[static_cast<size_t>(car->nextAction)]->StepType ==
                                     RowPakSpace::ActionStepType::PersonMove;
            if (waiting) EventManager::Instance().Broadcast<EventType::Step_Action_Next_Trigger>(kBodyShop);
            Frames(1);
        }
        ASSERT_EQ(car->GetNextTrouble(), CarRepairEnum::WashCar);
        // Item ids are the room times 100 plus the item's index: index 1 in room 100201 is
        // 10020101.
        const int item = car->curItemIndexID + kBodyShop * 100;
        const int full = dm().GetRepairTroubleRandomScore(kCar, item, true);
        // The extra is scaled and truncated apart from the score. With 51 and 11 that is 58 + 12 =
        // 70, while truncating the sum, 62 * 1.15, would give 71.
        const int extra = engine::TruncToInt(1.15f * static_cast<float>(dm().GetRepairTroubleAddScore(item)));
        const int state = *car->myTroublesStateDic.get(3);
        if (perfect) {
            EXPECT_EQ(state, 100);
            EXPECT_EQ(car->Score, 60 + engine::TruncToInt(1.15f * static_cast<float>(full)) + extra);
        } else {
            // An imperfect repair ends between 80 and 99. It still earns the whole extra and at
            // least one point of score, but less than a perfect one.
            EXPECT_GE(state, 80);
            EXPECT_LE(state, 99);
            EXPECT_LT(car->Score, 60 + engine::TruncToInt(1.15f * static_cast<float>(full)) + extra);
            EXPECT_GE(car->Score, 60 + extra + 1);
        }
        world().Destroy(stop->gameObject());
        world().Destroy(car->gameObject());
    }
}

// Two cars fill a garage of two places, then one is sold. The lock events are collected for the
// whole run, so a missing, doubled or early one shows up in the list.
TEST_F(GarageTest, AStoredCarThatFillsTheGarageClosesItsPointAndTheSaleReopensItAndDrivesTheCarOut) {
    std::vector<bool> locks;
    EventManager::Instance().AddListener(EventType::VoPath_Dynamic_Unlock_Target,
                                         engine::Delegate<int, bool>::Owned(&recorder(), 9, [&](int room, bool locked) {
                                             if (room == 101101) locks.push_back(locked);
                                         }));
    auto* store = Station<ActionCarStatisticData>(101101);
    map().garage.maxCount = 2;
    for (int i = 0; i < 2; ++i) {
        VoAILerp* car = Agent("Car", AIEnum::CarSuv1, VoAIType::Car);
        car->CarID = kCar;
        // The two cars differ in score and in the perfect flag, so the checks can tell which
        // record was stored and which was driven out.
        car->Score = 100 + i;
        car->CarColorIndex = 3;
        car->IsPrefect = i == 1;
        store->LeaveAction(car);
    }
    ASSERT_EQ(map().mCarSaveList.size(), 2u);
    EXPECT_EQ(map().mCarSaveList[1]->score, 101);
    EXPECT_TRUE(map().mCarSaveList[1]->isPrefect);
    // A single entry means that the first car, with one place still free, sent no lock event.
    EXPECT_EQ(locks, std::vector<bool>{true});

    AgentTemplate("CarSuv11", AIEnum::CarSuv1, VoAIType::Car);
    Group("CarOut");
    auto* out = Object("CarOutPool", nullptr)->AddComponent<AIPoolCarPoolInit>();
    Wake();
    // Copied before the broadcast, because the sale takes the entry out of the list and a
    // reference to it would no longer name this car.
    const auto sold = map().mCarSaveList[1];
    EventManager::Instance().Broadcast<EventType::AI_CarGarage_Create_Car>(sold);
    EXPECT_EQ(map().mCarSaveList.size(), 1u);
    EXPECT_EQ(locks, (std::vector<bool>{true, false}));
    ASSERT_TRUE(out->curAI);
    EXPECT_TRUE(out->curAI->gameObject()->activeSelf());
    EXPECT_EQ(out->curAI->CarColorIndex, 3);
    EXPECT_TRUE(out->curAI->IsPrefect);
    EXPECT_EQ(out->curAI->Score, 101);
}

// The desk's item is picked up on reach and the money moves on leave. TuHao goes through the same
// two calls and must change neither the balance nor the history.
TEST_F(GarageTest, TheBuyerPaysWhenItLeavesThePayPointOnlyCustomersOfTheTwoKindsPay) {
    auto* pay = Station<ActionCustomerReachOrLeave>(101001, nullptr, kSalesDesk);
    pay->TriggerTime = VoWork::TriggerTimeEnum::Both;
    for (AIEnum kind : {AIEnum::Customer, AIEnum::GuideCustomer, AIEnum::TuHao}) {
        SCOPED_TRACE(static_cast<int>(kind));
        map().historyItemDatas.clear();
        VoAILerp* buyer = Agent("Buyer", kind, VoAIType::Customer);
        buyer->PayMoney = 150;
        // Read again for each buyer, since the earlier payments stay in the balance.
        const int64_t before = Coins();
        pay->ReachAction(buyer);
        EXPECT_EQ(pay->triggerItemId, kSalesDesk);
        pay->LeaveAction(buyer);
        if (kind == AIEnum::TuHao) {
            EXPECT_EQ(Coins(), before);
            EXPECT_TRUE(map().historyItemDatas.empty());
            continue;
        }
        ASSERT_EQ(map().historyItemDatas.size(), 1u);
        // The amount can exceed PayMoney, so it is taken from the history and then compared with
        // the change in coins. That ties the booking and the balance to one figure.
        const int paid = map().historyItemDatas[0].money;
        EXPECT_EQ(map().historyItemDatas[0].historyType, HistoryType::SellCar);
        EXPECT_GE(paid, 150);
        EXPECT_EQ(Coins(), before + paid);
    }
}

}  // namespace
}  // namespace simtest
