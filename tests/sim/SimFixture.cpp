/*
 * Builds a small game world for a simulation test and tears it down again. SetUp starts the game,
 * binds its services and makes an inactive root, under which a test assembles groups, waypoints
 * and queues. Wake then activates the root, so components start only when the wiring is complete,
 * and Frames moves time on in fixed steps. Waypoints and queues made here report arrivals and
 * departures to one shared recorder, which tests read afterwards.
 */
#include "SimFixture.h"

#include "core/Screens.h"
#include "core/SoundSeams.h"
#include "core/VoPool.h"
#include "data/config/ConfigSeams.h"
#include "data/state/StateSeams.h"
#include "ui/UIRegister.h"
#include "sim/SimSeams.h"
#include "world/EffectComponents.h"
#include "world/EffectSeams.h"
#include "data/config/ConfigManager.h"
#include "data/config/GameConfig.h"
#include "engine/nav/Seeker.h"
#include "engine/render/Effects.h"
#include "engine/scene/Templates.h"
#include "engine/util/Random.h"
#include "sim/agents/VoPathCache.h"

namespace simtest {

using VoWork::VoAILerp;

// The name is copied now, so a visit stays readable after its waypoint is gone. The link's address
// and the address plus one serve as the two delegate keys, which differ for every living link
// because an object takes up more than one byte.
void Recorder::Watch(LinkBase* link) {
    const std::string at = link->gameObject()->name();
    link->ReachAction.Add(engine::Delegate<VoAILerp*>::Owned(this, reinterpret_cast<uintptr_t>(link), [this, at](VoAILerp* ai) {
        reached.push_back({ai, at, engine::Time::frameCount()});
    }));
    link->LeaveAction.Add(engine::Delegate<VoAILerp*>::Owned(this, reinterpret_cast<uintptr_t>(link) + 1, [this, at](VoAILerp* ai) {
        left.push_back({ai, at, engine::Time::frameCount()});
    }));
}

// Counts arrivals, not agents: one that comes twice counts twice. Departures are left out.
size_t Recorder::CountAt(const std::string& at) const {
    size_t n = 0;
    for (const auto& v : reached) n += v.at == at;
    return n;
}

void SimTest::SetUp() {
    // The log is captured before the game starts and, in TearDown, released after it ends, so
    // messages from both are caught.
    log_ = std::make_unique<engine::LogCapture>();
    names_ = 0;
    player_ = std::make_unique<testsupport::TestGame>();
    // Agent templates are the ones the tests make, never the shipped ones.
    player_->paths().SetResourceRoot(std::filesystem::path(::testing::TempDir()) / "sg-sim-no-resources");
    // A fixed seed gives each test the same random rolls on every run.
    player_->random().Seed(7);
    // A test that wants real tables must set resourceRoot_ before this runs. Otherwise the
    // configuration is an empty table, so nothing depends on data the test did not make.
    if (resourceRoot_) player_->paths().SetResourceRoot(*resourceRoot_);
    else Veltrix::ConfigManager::SetConfigForTests(std::make_unique<RowPakSpace::Table>());
    secondgear::Game& game = player_->game();
    Veltrix::BindConfigurationSeams(game);
    Veltrix::Data::BindGameStateSeams(game);
    Veltrix::BindSaveSeams(game);
    BindUiSeams(game);
    BindWorldSeams(game);
    VoWork::BindSimSeams(game);
    game.Bind<Veltrix::GuideQueries>(guide_);
    game.Bind<Veltrix::NativeBridge>(std::make_unique<NoBridge>());
    game.Bind<RewardAds>(std::make_unique<NoAds>());
    game.Bind<VisitorPanels>(std::make_unique<VisitorPanelsStandIn>());
    dm_ = Veltrix::Data::DataManager::Instance();
    // Each test begins with a fresh save that holds one empty map under key 1. Tests write the
    // game speed and the item levels there.
    dm_->systemData = std::make_shared<Veltrix::SystemData>();
    dm_->systemData->mapDataDic.insert_or_assign(1, Veltrix::MapData{});
    recorder_ = world().CreateObject("Recorder", nullptr, false)->AddComponent<Recorder>();
    root_ = world().CreateObject("VoPath", nullptr, false);
    // Made inactive before anything is added, so whatever is put under it sleeps until Wake.
    root_->SetActive(false);
    root_->AddComponent<VoWork::TargetGroupManager>();
}

// The game goes first. Pointers into its world, such as root_ and recorder_, must not be used
// until SetUp has renewed them.
void SimTest::TearDown() {
    player_.reset();
    log_.reset();
}

// Each step is 1/60 s, so 60 frames make a second. With 0 or less nothing runs.
void SimTest::Frames(int n) {
    for (int i = 0; i < n; ++i) player_->Step(1.0 / 60);
}

engine::GameObject* SimTest::Object(const std::string& name, engine::GameObject* parent, engine::Vector3 at) {
    engine::GameObject* o = world().CreateObject(name, parent ? parent : root_, false);
    o->transform()->SetPosition(at);
    return o;
}

VoWork::TargetGroup* SimTest::Group(const std::string& name, engine::GameObject* parent) {
    auto* g = Object(name, parent)->AddComponent<VoWork::TargetGroup>();
    g->Name = name;
    return g;
}

VoWork::TargetArea* SimTest::Area(const std::string& name, engine::GameObject* parent) {
    auto* a = Object(name, parent)->AddComponent<VoWork::TargetArea>();
    a->Name = name;
    return a;
}

// A delay of 0 or more gives the waypoint a LinkSelector; a negative one gives a plain LinkBase.
// The counter is shared with Queue, so after GuKe1_P1 a queue is numbered 2, and names stay apart
// within a test.
TargetPoint* SimTest::Point(VoWork::TargetGroupBase* group, engine::Vector3 at, float delay) {
    engine::GameObject* o = Object(group->gameObject()->name() + "_P" + std::to_string(++names_), group->gameObject(), at);
    auto* p = o->AddComponent<TargetPoint>();
    if (delay >= 0) recorder_->Watch(o->AddComponent<LinkSelector>());
    else recorder_->Watch(o->AddComponent<LinkBase>());
    o->GetComponent<LinkBase>()->DelayTime = delay;
    return p;
}

// A waypoint without a selector, whose ActionDestroy makes it a way out of the network.
TargetPoint* SimTest::Exit(VoWork::TargetGroupBase* group, engine::Vector3 at) {
    TargetPoint* p = Point(group, at, -1);
    p->gameObject()->AddComponent<ActionDestroy>();
    return p;
}

// There is one more queue position than the limit: a limit of 3 gives 4.
TargetQueue* SimTest::Queue(VoWork::TargetGroupBase* group, engine::Vector3 at, int limit, float delay) {
    engine::GameObject* o = Object(group->gameObject()->name() + "_Q" + std::to_string(++names_), group->gameObject(), at);
    auto* q = o->AddComponent<TargetQueue>();
    q->LimitCount = limit;
    q->MaxQueuePosCount = limit + 1;
    q->QueueInterval = 1;
    auto* link = o->AddComponent<LinkSelector>();
    link->DelayTime = delay;
    recorder_->Watch(link);
    return q;
}

void SimTest::Wake() {
    root_->SetActive(true);
    Frames(1);
}

// The template is built outside the world and then handed over to the store under the path that
// loading uses, so it has to be added before an agent of that name is made.
void SimTest::AgentTemplate(const std::string& name, VoWork::AIEnum kind, VoWork::VoAIType type, float speed) {
    auto t = engine::World::CreateDetached(name);
    t->AddComponent<engine::Seeker>();
    auto* ai = t->AddComponent<VoAILerp>();
    ai->AIName = kind;
    ai->AiType = type;
    ai->speed = speed;
    t->AddComponent<engine::Animator>();
    engine::Templates::Add("Prefabs/AI/" + name, std::move(t));
}

void SimTest::CustomerTemplates(float speed) {
    for (int skin = 1; skin <= 15; ++skin)
        AgentTemplate("Customer" + std::to_string(skin), VoWork::AIEnum::Customer, VoWork::VoAIType::Customer, speed);
}

std::vector<VoAILerp*> SimTest::ActiveAgents() { return world().FindComponents<VoAILerp>(false); }

}  // namespace simtest
