// The waypoint actions that steer, animate and give feedback, the level-up gate,
// the special spawners and the vehicle stop, on small fixtures.
#include "SimFixture.h"
#include "core/EventManager.h"
#include "sim/SimEvents.h"
#include "core/VoPool.h"
#include "engine/scene/Templates.h"
#include "sim/actions/AnimationActions.h"
#include "sim/actions/FeedbackActions.h"
#include "sim/actions/FlowActions.h"
#include "sim/actions/GarageActions.h"
#include "sim/actions/LvUpTarget.h"
#include "sim/spawners/SpecialSpawners.h"
#include "sim/waypoints/BoardingLinks.h"

namespace simtest {
namespace {

using Veltrix::EventManager;
using Veltrix::EventType;
using VoWork::AIEnum;
using VoWork::AIStateEnum;
using VoWork::TargetBase;
using VoWork::VoAILerp;
using VoWork::VoAIType;
using VoWork::VoPath;

// A comment star of the test's template: counts the stars told their building.
class StarProbe : public engine::Component, public VoWork::CommentStarTarget {
public:
    static constexpr std::string_view kTypeName = "SimTest.StarProbe";
    // Static because the stars told are spawned from the pool's template and the test holds no
    // pointer to them. The count is reset before each mood case, while lastBar carries over and is
    // read once at the end.
    static inline int told = 0;
    static inline int lastBar = 0;
    void SetBarID(int barId) override {
        ++told;
        lastBar = barId;
    }
};

// Builds one agent or one waypoint at a time and counts broadcasts, so a test can call an action's
// methods directly instead of waiting for an agent to walk there.
class ActionsTest : public SimTest {
protected:
    // Kind and type are written while the object is inactive, so they are already in place when it
    // is activated.
    VoAILerp* Agent(AIEnum kind, VoAIType type, engine::GameObject* parent = nullptr) {
        engine::GameObject* o = world().CreateObject("Agent", parent, false);
        o->SetActive(false);
        o->AddComponent<engine::Seeker>();
        auto* ai = o->AddComponent<VoAILerp>();
        ai->AIName = kind;
        ai->AiType = type;
        o->AddComponent<engine::Animator>();
        o->SetActive(true);
        // Assigned after activation, so the animator the tests inspect is the one on this object.
        ai->animator = o->GetComponent<engine::Animator>();
        return ai;
    }
    // A started waypoint with a stop and the action.
    template <class A, class Link = LinkSelector>
    A* At(const std::string& name = "Station", engine::GameObject* parent = nullptr) {
        // The object is handed back inactive so that the test can fill in the action's fields
        // first; Start then activates it. Fields set after Start test a change at run time
        // instead.
        engine::GameObject* o = world().CreateObject(name, parent, false);
        o->SetActive(false);
        o->AddComponent<TargetPoint>();
        o->AddComponent<Link>();
        auto* a = o->AddComponent<A>();
        return a;
    }
    // Activates the object and lets one frame pass, so the start-up work of its components is done
    // before the test goes on.
    void Start(engine::Component* c) {
        c->gameObject()->SetActive(true);
        Frames(1);
    }
    // An event that was not heard gives 0, and so does one without a listener. An expected 0
    // therefore proves something only after CountInt was called for that event.
    int Count(EventType id) {
        auto it = counts_.find(static_cast<int>(id));
        return it == counts_.end() ? 0 : it->second;
    }
    // Must run before the action that broadcasts. The integer payload is dropped and just the
    // number of broadcasts is kept; the listener writes into this fixture, so it relies on the
    // fixture being alive.
    void CountInt(EventType id) {
        EventManager::Instance().AddListener(id, engine::Delegate<int>::Owned(&recorder(), static_cast<uintptr_t>(id),
                                                                             [this, id](int) { ++counts_[static_cast<int>(id)]; }));
    }
    // Broadcasts heard, by event number; an entry appears with the first broadcast.
    std::map<int, int> counts_;
};

TEST_F(ActionsTest, SpeedChangesOnlyCarsAndASecondGuideCarHalves) {
    struct Case {
        float factor;
        AIEnum kind;
        VoAIType type;
        float speed;
    };
    // From a speed of 8: a factor of 1.005 is too close to 1 to act, so the speed stays 8 and not
    // 8.04; 0.8 gives 6.4; the second guide car gets 8 / 2 = 4 whatever the factor says; a
    // customer is no car and keeps 8.
    for (const Case& c : {Case{1.005f, AIEnum::CarSuv1, VoAIType::Car, 8}, Case{0.8f, AIEnum::CarSuv1, VoAIType::Car, 6.4f},
                          Case{0.8f, AIEnum::GuideCar2, VoAIType::Car, 4}, Case{0.8f, AIEnum::Customer, VoAIType::Customer, 8}}) {
        auto* a = At<ActionSpeedChange>();
        a->speedFactor = c.factor;
        Start(a);
        VoAILerp* ai = Agent(c.kind, c.type);
        // Set after activation, so 8 is certain to be the speed the action starts from.
        ai->speed = 8;
        a->LeaveAction(ai);
        EXPECT_FLOAT_EQ(ai->speed, c.speed) << c.factor << " " << static_cast<int>(c.kind);
    }
}

TEST_F(ActionsTest, BusStopAnnouncesItsOfferIconAndRewardEventsSpawnOrRelease) {
    for (EventType icon : {EventType::AD_ShowICon_Car, EventType::AD_ShowICon_Bus}) CountInt(icon);
    auto* car = At<ActionSpawnAI>();
    car->TriggerByAd = true;
    car->EventName = EventType::AD_WatchedAD_Car;
    Start(car);
    auto* bus = At<ActionSpawnAI>();
    bus->TriggerByAd = true;
    bus->EventName = static_cast<EventType>(2012);
    Start(bus);
    VoAILerp* ai = Agent(AIEnum::Customer, VoAIType::Customer);
    // One agent reaches both stops. A count of exactly 1 for each icon shows that each stop
    // announces its own and not the other's as well.
    car->ReachAction(ai);
    bus->ReachAction(ai);
    EXPECT_EQ(Count(EventType::AD_ShowICon_Car), 1) << "2011 announces 2021, not 2011 + 10";
    EXPECT_EQ(Count(EventType::AD_ShowICon_Bus), 1);
}

TEST_F(ActionsTest, LeaveByRoomIsSentOnLeaveForEveryAgentButOnReachOnlyForThoseTheFilterTakes) {
    CountInt(EventType::Trigger_Leave_By_RoomID);
    auto* a = At<ActionTriggerAILeave>();
    a->TriggerTime = VoWork::TriggerTimeEnum::Leave;
    // The customer is outside this list. Reaching therefore sends nothing, yet leaving sends one
    // event, because the list is not applied on leave.
    a->SpecifyAIList = {AIEnum::Worker};
    Start(a);
    VoAILerp* customer = Agent(AIEnum::Customer, VoAIType::Customer);
    a->ReachAction(customer);
    EXPECT_EQ(Count(EventType::Trigger_Leave_By_RoomID), 0);
    a->LeaveAction(customer);
    EXPECT_EQ(Count(EventType::Trigger_Leave_By_RoomID), 1);
}

TEST_F(ActionsTest, SceneAnimationOfTheDestroyKindIsSentWhenItsObjectHides) {
    CountInt(EventType::PlaySceneAnimation);
    auto* a = At<ActionAnimationTrigger>();
    a->TriggerTime = VoWork::TriggerTimeEnum::Destroy;
    a->AnimType = AnimTypeEnum::Animator;
    a->ID = 7;
    Start(a);
    // Goes through the waypoint, not the action, so the whole reach path is shown to stay silent
    // for this trigger time.
    a->Target->OnReach(Agent(AIEnum::Customer, VoAIType::Customer));
    EXPECT_EQ(Count(EventType::PlaySceneAnimation), 0);
    // Deactivating is enough to send the event; the object itself still exists.
    a->gameObject()->SetActive(false);
    EXPECT_EQ(Count(EventType::PlaySceneAnimation), 1);
}

TEST_F(ActionsTest, AnimationTriggersFollowTheAgentsSexAndThePseudoTriggers) {
    auto* a = At<ActionAIAnimate>();
    a->AnimType = AnimTypeEnum::Animator;
    a->TriggerTiming = AnimTriggerEnum::Reach;
    // The general list is the fallback: it serves an agent that has a sex according to HasSex but
    // whose Sex was left at its default.
    a->ReachTriggers = {"Any"};
    a->AIHasSex = true;
    a->FemaleReachTriggers = {"Her"};
    // A name with this mark is a command and not an animator trigger: it switches the animator
    // off, which is why the trigger count stays 0 below.
    a->MaleReachTriggers = {"#Disable"};
    Start(a);
    VoAILerp* she = Agent(AIEnum::Customer, VoAIType::Customer);
    she->HasSex = true;
    she->Sex = VoWork::VoAIPropertySex::Female;
    VoAILerp* nobody = Agent(AIEnum::Customer, VoAIType::Customer);
    nobody->HasSex = true;
    VoAILerp* he = Agent(AIEnum::Customer, VoAIType::Customer);
    he->HasSex = true;
    he->Sex = VoWork::VoAIPropertySex::Male;
    for (VoAILerp* ai : {she, nobody, he}) a->ReachAction(ai);
    EXPECT_EQ(she->animator->lastTrigger(), "Her");
    EXPECT_EQ(nobody->animator->lastTrigger(), "Any");
    EXPECT_FALSE(he->animator->enabled());
    EXPECT_EQ(he->animator->triggerCount(), 0);
}

TEST_F(ActionsTest, AChildObjectPathIsFoundThroughAHeadWithASuffixAndShownWithItsOffsetAndScale) {
    auto* a = At<ActionAIAnimate>();
    a->AnimType = AnimTypeEnum::ChildObject;
    a->TriggerTiming = AnimTriggerEnum::Reach;
    a->ReachTriggerState = VoWork::AnimTriggerState::Show;
    // Path parts match by the start of an object's name and may skip levels: Head finds Head_01
    // although Body lies between it and the agent, and Hat finds Hat_Red.
    a->AnimPath = "Head/Neck/Hat";
    a->Offset = {0, 1, 0};
    a->ScaleY = 2;
    Start(a);
    VoAILerp* ai = Agent(AIEnum::Customer, VoAIType::Customer);
    // An extra level above the head, and a suffix on its name.
    engine::GameObject* body = world().CreateObject("Body", ai->gameObject(), false);
    engine::GameObject* head = world().CreateObject("Head_01", body, false);
    engine::GameObject* neck = world().CreateObject("Neck", head, false);
    engine::GameObject* hat = world().CreateObject("Hat_Red", neck, false);
    hat->transform()->SetLocalPosition({1, 0, 0});
    // Hidden first, so that being active afterwards can be credited to the action's Show state.
    hat->SetActive(false);
    a->ReachAction(ai);
    EXPECT_TRUE(hat->activeSelf());
    // The offset is added to the object's own local position and does not replace it: (1, 0, 0) +
    // (0, 1, 0) = (1, 1, 0).
    EXPECT_EQ(hat->transform()->localPosition(), (engine::Vector3{1, 1, 0}));
    EXPECT_EQ(hat->transform()->localScale(), (engine::Vector3{1, 2, 1}));
    a->AnimPath = "Head/Missing/Hat";
    // The path was already taken in when the action started, so a changed AnimPath has to be read
    // in again.
    a->InitParticleOrObjectPath();
    a->ReachAction(ai);
    // A missing middle part ends in a log message; the reach itself goes through without finding
    // the object.
    EXPECT_TRUE(log_->Contains("的物体动画"));
}

TEST_F(ActionsTest, CallsAreServedOldestFirstPerKind) {
    // Two rubbish signs tapped, A then B, and a repair call in between. A robot goes
    // to the cleaning spot (groups A, B) connected to the waypoint whose sign was tapped.
    std::vector<ActionCallAI*> signs;
    auto* litter = Group("TestTG5");
    for (auto [name, x] : {std::pair{"TestTG1", 5.0f}, std::pair{"TestTG2", -5.0f}}) {
        TargetPoint* rubbish = Point(litter, {x, 0, 3}, -1);
        auto* call = rubbish->gameObject()->AddComponent<ActionCallAI>();
        call->actionCallEvent = ActionCallEventEnum::LaJi;
        // The call carries this group name, and the answering robot is later expected in exactly
        // this group.
        call->TargetGroupName = VoPath::StringToTargetEnum(name);
        rubbish->gameObject()->AddComponent<ActionEffectTouchableSign>();
        signs.push_back(call);
        auto* spot = Point(Group(name), {x, 0, 0});
        // Ties the cleaning spot to the rubbish, so that a robot called for that rubbish can be
        // matched to a spot in the named group.
        spot->gameObject()->AddComponent<ActionConnectTouchableProgress>()->ConnectTargets = {rubbish};
    }
    auto* home = Group("TestTG4");
    TargetPoint* post = Point(home, {0, 0, 0}, -1);
    auto* callback = post->gameObject()->AddComponent<ActionCallbackAI>();
    callback->actionCallEvent = ActionCallEventEnum::LaJi;
    Wake();
    for (auto* sign : signs) {
        VoAILerp* bag = Agent(AIEnum::TestLaJi, VoAIType::Customer);
        // Places the bag by hand, without a walk. The agent reference and both empty flags have to
        // agree, or the waypoint would count as free while holding a bag.
        sign->Target->AI = bag;
        sign->Target->IsEmpty = sign->Target->IsActualEmpty = false;
    }
    signs[0]->SetCallbackEvent();
    // Lies between the two rubbish calls in time. With one queue for all kinds it would come up
    // second and break the expected order TestTG1, TestTG2.
    ActionCallbackAI::SetEvent(ActionCallEventEnum::WeiXiu, VoWork::TargetEnum::TestTG3);
    signs[1]->SetCallbackEvent();
    for (VoWork::TargetEnum expected : {VoWork::TargetEnum::TestTG1, VoWork::TargetEnum::TestTG2}) {
        VoAILerp* robot = Agent(AIEnum::RobotQingJie, VoAIType::Worker);
        // Parks a new robot on the post for each round, since answering a call sends the previous
        // one away and frees the post.
        robot->curTarget = post;
        post->AI = robot;
        post->IsEmpty = post->IsActualEmpty = false;
        callback->ProcessEvent();
        // Asserted, not merely expected, because the next lines follow these references.
        ASSERT_TRUE(robot->curTarget);
        ASSERT_TRUE(robot->curTarget->Group);
        EXPECT_EQ(robot->curTarget->Group->TargetType(), expected);
        EXPECT_FALSE(post->AI) << "the post is free again";
    }
    auto* board = VoWork::CallBoard::Instance();
    // Both rubbish calls were used up, one per robot; the kind keeps its entry in the dictionary
    // with an empty list.
    EXPECT_TRUE(board->EventDic.get(ActionCallEventEnum::LaJi)->empty());
    EXPECT_EQ(board->EventDic.get(ActionCallEventEnum::WeiXiu)->size(), 1u) << "another kind's call waits";
}

TEST_F(ActionsTest, MoodAndAlcoholBarsChangeTheAgentAndAFullGlassSendsItOn) {
    auto* exitGroup = Group("TestTG5");
    Point(exitGroup, {9, 0, 0});
    auto* normal = At<ActionEffectProperty>("Bar");
    normal->ProptyType = ActionEffectPropertyEnum::Mood;
    auto* others = At<ActionEffectProperty>("Others");
    others->ProptyType = ActionEffectPropertyEnum::Mood;
    others->TriggerByOthers = true;
    auto* drink = At<ActionEffectProperty>("Drink");
    drink->ProptyType = ActionEffectPropertyEnum::Alcohol;
    drink->NextTargetGroup = exitGroup;
    // Guided differs from Drink in hanging under this parent and in having no next group; its fill
    // is expected to be 1.0, while Drink adds 0.8.
    engine::GameObject* guideParent = Object("引导路点", nullptr);
    auto* guided = At<ActionEffectProperty>("Guided", guideParent);
    guided->ProptyType = ActionEffectPropertyEnum::Alcohol;
    auto* angry = At<ActionEffectDialog>("Angry");
    angry->AutoTriggerWhenAngry = true;
    angry->SubPropertyMoodWhenAngry = true;
    Wake();
    for (auto* c : std::initializer_list<engine::Component*>{normal, others, drink, guided, angry}) Start(c);
    // The fills are settled during start-up: a bar triggered by others takes mood away, here a
    // tenth.
    EXPECT_FLOAT_EQ(others->addFill, -0.1f);
    EXPECT_FLOAT_EQ(guided->addFill, 1.0f);

    VoAILerp* ai = Agent(AIEnum::Passenger, VoAIType::Customer);
    ai->Mood = 0.05f;
    normal->process(ai);
    // 0.05 + 0.8 = 0.85, with the fill the action has when the test sets none.
    EXPECT_FLOAT_EQ(ai->Mood, 0.85f);
    // The by-others bar reacts only to an offender on a watched waypoint.
    VoAILerp* smoke = Agent(AIEnum::TestYanWu, VoAIType::Customer);
    auto* watched = At<ActionEffectFace>("Watched");
    Start(watched);
    others->OtherTargets = {watched->Target};
    // Nobody stands on the watched waypoint yet, so the mood must stay at 0.85.
    others->process(ai);
    EXPECT_FLOAT_EQ(ai->Mood, 0.85f);
    watched->Target->AI = smoke;
    ai->Mood = 0.05f;
    others->process(ai);
    // 0.05 - 0.1 would be -0.05; this bar stops at 0.
    EXPECT_FLOAT_EQ(ai->Mood, 0) << "clamped";
    ai->Mood = 0.05f;
    angry->Angry(ai);
    EXPECT_FLOAT_EQ(ai->Mood, -0.05f) << "the angry bubble has no lower bound";

    ai->Alcohol = 0.3f;
    drink->process(ai);
    // 0.3 + 0.8 = 1.1: the sum passes 1 and is not cut back, unlike the mood at its lower end.
    EXPECT_FLOAT_EQ(ai->Alcohol, 1.1f);
    // The new target is there as soon as process returns, without a frame in between.
    ASSERT_TRUE(ai->curTarget);
    EXPECT_EQ(ai->curTarget->Group.Get(), exitGroup) << "a full glass reroutes before the bar shows";
}

TEST_F(ActionsTest, DynamicMoneyTextsCreditAtLeastTheirConfiguredMoney) {
    auto* a = At<ActionEffectMoneyText>();
    a->TriggerTime = VoWork::TriggerTimeEnum::Reach;
    a->MoneyIsDynamic = true;
    a->money = 20;
    Start(a);
    a->Target->RoomID = 100201;  // no items: progress 0
    // Emptied so that the total read at the end comes from this action alone.
    dm().systemData->coinNum = "0";
    for (int i = 0; i < 5; ++i) a->ReachAction(Agent(AIEnum::Customer, VoAIType::Customer));
    // At progress 0 each reach still credits the configured 20, so five agents make 5 * 20 = 100.
    EXPECT_EQ(dm().Currency().GetCoin().ToInt64(), 100);
}

TEST_F(ActionsTest, CommentStarsFallByMood) {
    engine::RegisterComponent<StarProbe>();
    // The test keeps ownership and hands the pool a plain pointer, so star has to stay in scope as
    // long as stars are spawned from it.
    auto star = engine::World::CreateDetached("Star");
    star->AddComponent<StarProbe>();
    VoWork::VoPool::Instance()->Regist("CommentStar", star.get(), 5, true);
    auto* a = At<ActionSpawnStar>();
    a->TriggerTime = VoWork::TriggerTimeEnum::Reach;
    a->BarID = 1002;
    Start(a);
    auto* path = VoWork::VoPath::Instance();
    // The cases fit one star for each full 0.2 of mood: 0.19 gives none, 0.2 just reaches the
    // first, 1.0 gives five.
    for (auto [mood, stars] : {std::pair{0.19f, 0}, std::pair{0.2f, 1}, std::pair{1.0f, 5}}) {
        // The counter belongs to the shared path object and keeps running across the cases, so the
        // difference is what gets checked.
        const int counted = path->DropStarAICount;
        StarProbe::told = 0;
        VoAILerp* ai = Agent(AIEnum::Customer, VoAIType::Customer);
        ai->Mood = mood;
        a->ReachAction(ai);
        // Stars need not all appear within the reach call; one second lets them come before they
        // are counted.
        Seconds(1);
        EXPECT_EQ(StarProbe::told, stars) << mood;
        // Five stars still add 1, since the counter is about customers, and a customer who drops
        // no star adds 0.
        EXPECT_EQ(path->DropStarAICount - counted, stars > 0 ? 1 : 0) << "a customer is counted once";
    }
    EXPECT_EQ(StarProbe::lastBar, 1002);
}

TEST_F(ActionsTest, EachTapOnATouchProgressAdvancesTheStayByATenth) {
    auto* a = At<ActionConnectTouchableProgress>();
    a->ProgressTime = 10;
    Start(a);
    auto* stop = a->GetComponent<LinkSelector>();
    // The frame run by Start may already have moved the stay's time, so the taps are measured from
    // here.
    const float before = stop->addTime;
    a->TouchProgress();
    a->TouchProgress();
    // A tenth of the 10 s progress is 1 s per tap, so two taps add 2.
    EXPECT_FLOAT_EQ(stop->addTime - before, 2);
}

TEST_F(ActionsTest, TheLevelUpGateFeedsOnlyItsItemAndTheDebugTimeIsOneSecond) {
    auto* progress = At<ActionEffectProgress>();
    progress->ProgressTime = 7;
    auto* gate = progress->gameObject()->AddComponent<LvUpTarget>();
    gate->ID = 10020101;
    Start(progress);
    // The gate has overwritten the 7 set above with the time of its item during start-up.
    EXPECT_FLOAT_EQ(progress->ProgressTime, 0) << "the item's progress time (0 in this game)";
    // Set to 7 again so that a write caused by the other item's update would show.
    progress->ProgressTime = 7;
    EventManager::Instance().Broadcast<EventType::G_Update_Item_Lv>(10020102);
    EXPECT_FLOAT_EQ(progress->ProgressTime, 7);
    // Unlike the item update, this switch applies without regard to an item ID.
    EventManager::Instance().Broadcast<EventType::Debug_CD1>();
    EXPECT_FLOAT_EQ(progress->ProgressTime, 1);
}

TEST_F(ActionsTest, ABuildingsPoolTakesItsIntervalFromTheBuildingAndTheDeveloperSwitches) {
    // Gives building 1001 a level before the pools wake. Building 1002 gets none here, and its
    // pool is expected to stay shut until the unlock is broadcast.
    dm().GetMapData()->buildingLvDic.insert_or_assign(1001, 3);
    engine::GameObject* o = Object("Pool", nullptr);
    auto* pool = o->AddComponent<AIPoolAuto>();
    pool->SpawnCount = 0;
    auto* lv = o->AddComponent<LvUpAIPoolAuto>();
    lv->BarID = 1001;
    lv->Scale = 4;
    engine::GameObject* shut = Object("Shut", nullptr);
    auto* shutPool = shut->AddComponent<AIPoolAuto>();
    shutPool->SpawnCount = 0;
    shut->AddComponent<LvUpAIPoolAuto>()->BarID = 1002;
    Wake();
    EXPECT_FLOAT_EQ(pool->SpawnTime, 15);
    EXPECT_FALSE(shutPool->EnableSpawn);
    auto& bus = EventManager::Instance();
    bus.Broadcast<EventType::Debug_PoolCD1>();
    EXPECT_FLOAT_EQ(pool->SpawnTime, 1);
    // Returns to the interval worked out for the building, not to a default of the pool.
    bus.Broadcast<EventType::Debug_PoolCDNormal>();
    EXPECT_FLOAT_EQ(pool->SpawnTime, 15);
    // 3 differs from both 15 and 1, so a recalculation caused by a foreign event would be noticed.
    pool->UpdateSpawnTime(3);
    bus.Broadcast<EventType::G_Unlock_Build>(1003);
    // An item's ID begins with its building's: 10030101 / 10000 = 1003, which is not this pool's
    // 1001. The item 10010101 further down does belong to it and brings back 15.
    bus.Broadcast<EventType::G_Update_Item_Lv>(10030101);
    EXPECT_FLOAT_EQ(pool->SpawnTime, 3) << "another building's unlock and items";
    bus.Broadcast<EventType::G_Update_Item_Lv>(10010101);
    EXPECT_FLOAT_EQ(pool->SpawnTime, 15);
    bus.Broadcast<EventType::G_Unlock_Build>(1002);
    EXPECT_TRUE(shutPool->EnableSpawn);
}

TEST_F(ActionsTest, TheSharedStreamPicksOnlyMembersWithRoomAndACustomerRequestMaySpawnTwo) {
    CustomerTemplates();
    auto* full = Group("TestTG1");
    TargetPoint* seat = Point(full, {3, 0, 0});
    auto* open = Group("TestTG2");
    for (float x : {0.0f, 2.0f, 4.0f, 6.0f}) Point(open, {x, 0, 9});
    engine::GameObject* o = Object("Shared", nullptr);
    auto* shared = o->AddComponent<SharedAIPoolAuto>();
    shared->TriggerByAd = true;
    std::vector<AIPoolAuto*> members;
    for (int i = 0; i < 3; ++i) {
        auto* p = MakePool<AIPoolAuto>(AIEnum::Customer, {open});
        p->SpawnCount = 0;
        members.push_back(p);
        shared->AIPoolAutoList.emplace_back(p);
    }
    members[0]->GoToTarget = true;
    // The pool at index 0 depends on this single seat, so taking the seat leaves it without room
    // while the other two still have theirs.
    members[0]->MonitorTarget = seat;
    members[0]->NextTarget = seat;
    // Links the request number 1001 to the second pool; the broadcasts below use it, and the
    // number 7 has no entry.
    shared->EventPoolAutoDic.insert_or_assign(1001, engine::Ref<AIPoolAuto>(members[1]));
    shared->TriggerByEvent = true;
    Wake();
    // With TriggerByEvent the members keep their own streams; sort them by hand for the choice.
    shared->normalPoolList = {members[1], members[2]};
    shared->hasMonitorPoolList = {members[0]};
    // Marks the watched seat as taken by hand; no agent is needed for the choice.
    seat->IsEmpty = false;
    std::set<AIPoolAuto*> picked;
    // The choice varies from draw to draw. A hundred draws make it practically certain that both
    // eligible pools turn up, and that a wrong pick of the full one would be seen.
    for (int i = 0; i < 100; ++i) {
        shared->RefreshSelectPool();
        picked.insert(shared->selectPool.Get());
    }
    EXPECT_EQ(picked, (std::set<AIPoolAuto*>{members[1], members[2]}));

    // A 0.3 chance of a second agent per request: 200 requests give about 200 * 1.3 = 260 agents,
    // and the limits of 230 and 290 leave room for chance.
    dm().GetMapData()->tianFuSkillValue.customerCreateAddFactor = 0.3f;
    int made = 0;
    for (int i = 0; i < 200; ++i) {
        EventManager::Instance().Broadcast<EventType::VoPath_Create_AI>(1001);
        made += members[1]->curAI ? 1 : 0;
    }
    // No frame runs during the requests, so no agent has had time to walk off and return to its
    // pool.
    const size_t agents = ActiveAgents().size();
    EXPECT_GT(agents, 230u);
    EXPECT_LT(agents, 290u);
    // A request number without a pool is reported in the log.
    EventManager::Instance().Broadcast<EventType::VoPath_Create_AI>(7);
    EXPECT_TRUE(log_->Contains("没有消息ID为 7 的 AIPoolAuto"));
}

TEST_F(ActionsTest, AVehicleWithoutPassengersLeavesWhenItsBoardingTimeIsOverAndAForcePointCutsItShort) {
    auto* stopGroup = Group("TestTG1");
    auto* away = Group("TestTG2");
    for (float z : {0.0f, 3.0f}) Exit(away, {30, 0, z});
    stopGroup->NextTargetGroupList = {away};
    engine::GameObject* o = Object("BusStop", stopGroup->gameObject());
    auto* stop = o->AddComponent<TargetPoint>();
    auto* link = o->AddComponent<LinkGetOnNotify>();
    link->LimitTime = 5;
    // Has the recorder note when this stop lets a vehicle go; the frame checks below read that
    // record.
    recorder().Watch(link);
    Wake();
    AgentTemplate("TestBus1", AIEnum::TestBus, VoAIType::Car);
    for (bool force : {false, true}) {
        // Emptied for each round so that the first entry is the departure of the current bus.
        recorder().left.clear();
        auto* bus = world().Instantiate(engine::Templates::Load("Prefabs/AI/TestBus1"))->GetComponent<VoAILerp>();
        bus->curTarget = stop;
        // OnReach is called directly, so the state a driving bus would have is set by hand first.
        bus->AIState = AIStateEnum::ToTarget;
        const uint64_t start = engine::Time::frameCount();
        stop->OnReach(bus);
        EXPECT_TRUE(link->IsReached);
        if (force) {
            Frames(60);
            // The stop is ended after 60 frames instead of its 5 s. IsReached drops within a
            // frame, but the departure is recorded about half a second later.
            link->ForceGo();
            Frames(1);
            EXPECT_FALSE(link->IsReached);
            Seconds(0.6f);
        } else {
            Seconds(5.6f);
        }
        // Asserted because front() on an empty list is undefined.
        ASSERT_FALSE(recorder().left.empty()) << force;
        const uint64_t after = recorder().left.front().frame - start;
        if (force) {
            // Counted in frames at 60 per second: 60 of waiting plus 30 for the half second before
            // departure, with up to three frames of slack, so 90 to 93.
            EXPECT_GE(after, 60u + 30u);
            EXPECT_LE(after, 60u + 33u);
        } else {
            // The same half second follows the full boarding time: 5 * 60 + 30 = 330, up to 333.
            // The 5.6 s run above is 336 frames and just covers that window.
            EXPECT_GE(after, 5u * 60 + 30);
            EXPECT_LE(after, 5u * 60 + 33);
        }
        // The bus must also have been given a new target, not just been released.
        EXPECT_NE(bus->curTarget.Get(), stop);
    }
}

}  // namespace
}  // namespace simtest
