// Map 1's waypoint network as it ships: sound by the network checks, and walked
// by the customers and workers of a new game.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include <imgui.h>

#include <filesystem>

#include "WorldFixture.h"
#include "world/TouchableTroubleProgress.h"
#include "world/VoCamera.h"
#include "engine/gestures/Gestures.h"
#include <algorithm>
#include "sim/spawners/AIPool.h"
#include "sim/SimEvents.h"
#include "data/state/StateEvents.h"
#include "data/state/CarSaveData.h"
#include "data/config/GameConfig.h"
#include "core/EventManager.h"
#include "app/AgentView.h"
#include "app/window/Mesh.h"
#include "app/window/Placement.h"
#include "app/window/Window.h"
#include "app/window/WorldView.h"
#include "tests/support/TestWindow.h"
#include "engine/render/Camera.h"
#include "engine/nav/NavGraph.h"
#include "guide/VoGuidManager.h"
#include "sim/SimSeams.h"
#include "sim/agents/VoAILerp.h"
#include "sim/waypoints/CarRoadCheck.h"
#include "sim/waypoints/NetworkCheck.h"
#include "data/config/ConfigManager.h"
#include "engine/physics/BoxCollider.h"
#include "sim/actions/ActionBase.h"
#include "sim/actions/GarageActions.h"
#include "sim/spawners/SpecialSpawners.h"
#include "world/SceneObjects.h"
#include "sim/waypoints/TargetBase.h"
#include "sim/waypoints/TargetGroupBase.h"
#include "world/ActiveVoPath.h"

namespace worldtest {
namespace {

using VoWork::AIEnum;
using VoWork::VoAILerp;

// The buildings of the loaded map, as the car road check wants them: their tap areas.
std::vector<engine::NavBox> BuildingBoxes(engine::World& world) {
    std::vector<engine::NavBox> boxes;
    for (const Building* b : world.FindComponents<Building>(true)) {
        const engine::GameObject* area = b->gameObject()->FindChild("交互区域");
        const auto* box = area ? area->GetComponent<engine::BoxCollider>() : nullptr;
        if (box) boxes.push_back({area->transform()->position() + box->center, box->size});
    }
    return boxes;
}

std::string CarRoadProblems(engine::World& world, engine::GameObject& root) {
    std::string all;
    for (const auto& p : VoWork::CheckCarRoad(root, *Veltrix::ConfigManager::Instance().Config(), BuildingBoxes(world)))
        all += p + "\n";
    for (const auto& p : VoWork::CheckNetwork(root)) all += p + "\n";
    return all;
}

class MapFlowTest : public WorldTest {
protected:
    // The simulation and the scene's guide take part here.
    void SetUp() override {
        WorldTest::SetUp();
        VoWork::BindSimSeams(player().game());
        BindGuideSeams(player().game());
    }
    engine::GameObject* PathRoot() { return At("/Environment/VoPath"); }
    // What the loading screen does at 60 %: the guide, then the network wakes.
    void ShowPath() {
        At("/Environment")->GetComponent<ActiveVoPath>()->ShowPath();
        Frames(1);
    }
    std::vector<VoAILerp*> Active(AIEnum kind) {
        std::vector<VoAILerp*> out;
        for (VoAILerp* ai : world().FindComponents<VoAILerp>(false))
            if (ai->AIName == kind) out.push_back(ai);
        return out;
    }
};

TEST_F(MapFlowTest, TheShippedNetworkPassesTheChecksAndHoldsTheGroupsOfTheMap) {
    LoadMap();
    ASSERT_TRUE(PathRoot());
    for (const std::string& problem : VoWork::CheckNetwork(*PathRoot())) ADD_FAILURE() << problem;
    std::set<std::string> names;
    for (const auto* g : PathRoot()->GetComponentsInChildren<VoWork::TargetGroupBase>(true)) names.insert(g->Name);
    for (const char* name : {"GuKe1", "GuKe2", "GuKe3", "GuKe4", "GuKe5", "YanCheArea1", "YanChe1", "ChuChang1",
                             "XiuCheArea1", "XiuCheArea2", "XiuCheArea3", "XiuChe1", "XiCheArea", "XiChe1", "YuanGong1"})
        EXPECT_TRUE(names.count(name)) << name;
}

TEST_F(MapFlowTest, ANewGamesCustomersWalkInAndLeaveAndTheWorkersOfTheBuiltRoomsGoToWork) {
    LoadMap();
    dm().Guide.SaveGuidStep(1001);  // the first guide stage passed: the pools open
    ShowPath();
    std::set<const VoAILerp*> customers, returned;
    std::map<std::string, int> reached;  // group name -> customers that stood at one of its waypoints
    std::set<std::pair<const VoAILerp*, const VoWork::TargetBase*>> counted;
    std::map<const VoAILerp*, int> stranded;  // frames in a row waiting without a waypoint
    int longest = 0;
    for (int f = 0; f < 64 * 240; ++f) {
        Frames(1);
        for (VoAILerp* ai : Active(AIEnum::Customer)) {
            customers.insert(ai);
            int& waited = stranded[ai];
            waited = ai->curTarget ? 0 : waited + 1;
            longest = std::max(longest, waited);
            const VoWork::TargetBase* at = ai->curTarget.Get();
            if (!at) continue;
            const engine::Vector3 d = ai->transform()->position() - at->transform()->position();
            const bool there = at->IsQueue || d.x * d.x + d.z * d.z < 0.25f;
            if (there && counted.insert({ai, at}).second)
                ++reached[at->gameObject()->parent()->GetComponent<VoWork::TargetGroupBase>()->Name];
        }
        for (const VoAILerp* c : customers)
            if (!c->gameObject()->activeInHierarchy()) returned.insert(c);
    }
    EXPECT_GE(customers.size(), 5u);
    EXPECT_LT(longest, 64 * 3) << "a customer waited for a free waypoint for " << longest / 64 << " s";
    EXPECT_GE(returned.size(), 3u) << "customers that left went back to their pool";
    // No car in the garage of a new game: they queue, leave angry and go.
    EXPECT_GT(reached["GuKe1"], 0);
    EXPECT_GT(reached["GuKe2"], 0);
    EXPECT_GT(reached["GuKe4"], 0);
    // One worker for each built room with staff; each at work in its own room,
    // at its stations or at a car standing there.
    const auto workers = Active(AIEnum::Worker);
    EXPECT_GE(workers.size(), 3u);
    for (const VoAILerp* w : workers) {
        ASSERT_TRUE(w->curTarget) << w->gameObject()->name();
        int room = w->curTarget->RoomID;
        if (dynamic_cast<const TargetCarPoint*>(w->curTarget.Get()))
            if (const VoAILerp* car = w->curTarget->gameObject()->parent()->parent()->GetComponent<VoAILerp>()) room = car->CurRoomId();
        EXPECT_EQ(room, w->RoomID) << w->gameObject()->name();
    }
    for (const auto& e : log_->Entries()) EXPECT_NE(e.level, engine::LogLevel::Error) << e.message;
}

// The window draws the walking agents as markers coloured by kind, and the
// network on request; the pictures are written for a look.
TEST_F(MapFlowTest, TheWindowDrawsTheAgentsWalkingAndOnRequestTheNetwork) {
    namespace fs = std::filesystem;
    namespace win = secondgear::window;
    testsupport::UseDisplay();
    std::string error, warnings;
    auto window = testsupport::OpenWindow(960, 640, error, warnings);
    ASSERT_TRUE(window) << error;
    engine::Display::Of(world()) = {960, 640};
    const win::ScreenMap screen = win::ScreenMap::Of({0, 0, 960, 640});

    LoadMap();
    dm().Guide.SaveGuidStep(1001);
    ShowPath();
    Frames(64 * 70);
    secondgear::AgentLayer layer;
    win::Mesh mesh;
    auto shoot = [&](const fs::path& shot) {
        win::WorldViewOptions options{.tapAreas = false};
        layer.Lay(world(), options);
        window->BeginFrame();
        const win::WorldViewStats stats =
            win::DrawWorld(world(), mesh, ImGui::GetBackgroundDrawList(), window->fonts(), options, screen);
        window->EndFrame(&mesh);
        fs::remove(shot);
        EXPECT_TRUE(window->Screenshot(shot, error)) << error;
        window->Present();
        return stats;
    };
    const fs::path plain = fs::path(SG_BINARY_DIR) / "map-agents.png";
    const fs::path withNetwork = fs::path(SG_BINARY_DIR) / "map-agents-network.png";
    // The whole garage, then the showroom, the wash and the street the customers come from.
    engine::Camera* cam = engine::Camera::Main(world());
    ASSERT_TRUE(cam);
    cam->transform()->SetPosition(engine::Vector3{45, 0, -3} + engine::Vector3{0, 50, -42});
    cam->orthographicSize = 50;
    const win::WorldViewStats seen = shoot(plain);
    EXPECT_GE(seen.markers, 5);
    cam->transform()->SetPosition(engine::Vector3{22, 0, -6} + engine::Vector3{0, 50, -42});
    cam->orthographicSize = 26;
    EXPECT_TRUE(layer.Key(secondgear::AgentLayer::kNetworkKey));
    EXPECT_GT(shoot(withNetwork).markers, seen.markers) << "the waypoints join the agents";

    // Customers' blue and workers' orange are in both pictures.
    for (const fs::path& shot : {plain, withNetwork}) {
        testsupport::Picture img;
        ASSERT_TRUE(img.Load(shot));
        int blue = 0, orange = 0;
        for (int i = 0; i < img.w * img.h; ++i) {
            const unsigned char* p = img.px.get() + 3 * i;
            const int r = p[0], g = p[1], b = p[2];
            blue += r < 90 && g > 120 && g < 160 && b > 230;
            orange += r > 240 && g > 120 && g < 160 && b < 60;
        }
        EXPECT_GT(blue, 40) << shot;
        EXPECT_GT(orange, 25) << shot;  // a worker may stand half behind a car
    }
    std::printf("the pictures: %s %s\n", plain.c_str(), withNetwork.c_str());
}

TEST_F(MapFlowTest, TheShippedCarRoadServesEveryRoomOfTheTablesAndEachFaultIsNamed) {
    LoadMap();
    engine::GameObject* root = PathRoot();
    ASSERT_TRUE(root);
    EXPECT_EQ(CarRoadProblems(world(), *root), "");
    for (const auto& p : VoWork::CheckCarTemplates(*Veltrix::ConfigManager::Instance().Config())) ADD_FAILURE() << p;
    EXPECT_EQ(BuildingBoxes(world()).size(), 6u);

    // Each spoiled in turn on a fresh map.
    struct Case {
        const char* what;
        std::function<void()> spoil;
        const char* expected;
    };
    const Case cases[] = {
        {"two rooms' bays swapped",
         [this] { At("/Environment/VoPath/Cars/XiuCheArea1/XiuChe2")->transform()->SetSiblingIndex(0); },
         "/XiuCheArea1/XiuChe2/Bay: stands in room 100202, not at station 0 (room 100201)"},
        {"an intake bay that does not hold the car",
         [this] { world().DestroyImmediate(At("/Environment/VoPath/Cars/YanCheArea1/YanChe1/Bay")->GetComponent<ActionTriggerLeave>()); },
         "/YanChe1/Bay: no hold released by event 1"},
        {"a repair branch to the wrong area",
         [this] {
             auto* g = At("/Environment/VoPath/Cars/YanCheArea1/YanChe2")->GetComponent<VoWork::TargetGroupBase>();
             std::swap(g->NextTargetGroupList[1], g->NextTargetGroupList[2]);
         },
         "/YanChe2: branch 1 does not lead to repair area 1"},
        {"a desk where nobody pays",
         [this] { world().DestroyImmediate(At("/Environment/VoPath/GuKe/GuKe3/Desk1")->GetComponent<ActionCustomerReachOrLeave>()); },
         "the buyer does not pay at the desk 10100101"},
        {"a garage without its lock",
         [this] { world().DestroyImmediate(At("/Environment/VoPath/Cars/ShouChe1/Park")->GetComponent<ActionDynamicUnlockTarget>()); },
         "/ShouChe1/Park: the garage point has no lock"},
        {"sold cars driving nowhere",
         [this] {
             At("/Environment/VoPath/Cars/SoldCarPool")->GetComponent<AIPoolCarPoolInit>()->TargetGroupList = {
                 At("/Environment/VoPath/Cars/ShouChe1")->GetComponent<VoWork::TargetGroupBase>()};
             At("/Environment/VoPath/Cars/ShouChe1")->GetComponent<VoWork::TargetGroupBase>()->NextTargetGroupList.clear();
         },
         "/SoldCarPool: the route reaches /Environment/VoPath/Cars/ShouChe1, a dead end"},
    };
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        LoadMap();
        c.spoil();
        const std::string problems = CarRoadProblems(world(), *PathRoot());
        EXPECT_NE(problems.find(c.expected), std::string::npos) << c.what << ":\n" << problems;
    }
    // A building across the driveway between the intake and the body shop.
    TearDown();
    SetUp();
    LoadMap();
    std::vector<engine::NavBox> buildings = BuildingBoxes(world());
    buildings.push_back({{-30, 0, -37}, {8, 3, 6}});
    std::string problems;
    for (const auto& p : VoWork::CheckCarRoad(*PathRoot(), *Veltrix::ConfigManager::Instance().Config(), buildings))
        problems += p + "\n";
    EXPECT_NE(problems.find("drives through the building at (-30, -37)"), std::string::npos) << problems;
}


// With their spawners on, the special visitors come when their conditions hold:
// the special car stops at the street, the rich visitor waits in the showroom, the
// attendant comes out to them; each goes when its offer is over (the events the
// visitor panels send). The group buy comes once the garage holds cars: its truck
// parks in the garage, its buyer is met in the showroom and, once the haggle is
// done, walks back to the truck, which is loaded with what he bought and drives off.
TEST_F(MapFlowTest, TheSpecialVisitorsComeAreServedAndLeaveWhenTheirOfferIsOver) {
    LoadMap();
    dm().Guide.SaveGuidStep(1001);
    for (const char* pool : {"TuHaoPool", "VipCarPool", "TuanGouPool"})
        At(std::string("/Environment/VoPath/Visitors/") + pool)->GetComponent<AIPoolAutoNeedCondition>()->DelayTime = 1;
    std::vector<std::string> heard;
    auto& bus = Veltrix::EventManager::Instance();
    for (auto id : {Veltrix::EventType::AI_TuHao_Reach, Veltrix::EventType::AI_TuanGouMan_Reach, Veltrix::EventType::AI_VIP_Car_Reach})
        bus.AddListener(id, engine::Delegate<>::Make([&heard, id] { heard.push_back(std::string(EnumName(id))); }, &heard));
    ShowPath();
    // An agent of the kind stands on the waypoint.
    auto standing = [this](const char* stand, AIEnum kind) {
        const auto* w = At(std::string("/Environment/VoPath/Visitors/") + stand)->GetComponent<VoWork::TargetBase>();
        return w->AI && w->AI->AIName == kind && !w->IsActualEmpty;
    };
    auto until = [this](const std::function<bool()>& done, int seconds) {
        for (int f = 0; f < 64 * seconds && !done(); ++f) Frames(1);
        return done();
    };
    auto has = [&heard](const char* what) { return std::find(heard.begin(), heard.end(), what) != heard.end(); };

    ASSERT_TRUE(until([&] { return standing("Vip1/Stand", AIEnum::CarTHC) && standing("TuHao1/Stand", AIEnum::TuHao) && has("AI_TuHao_Reach"); }, 180))
        << "the special car and the rich visitor stand where they are served, the attendant met the visitor";
    EXPECT_TRUE(has("AI_VIP_Car_Reach"));
    EXPECT_TRUE(GameConfig::IsInVIPCarEvent);
    EXPECT_TRUE(GameConfig::IsInTuHaoEvent);
    EXPECT_TRUE(Active(AIEnum::TuanGouMan).empty()) << "no group buy while the rich visitor is here, nor with an empty garage";
    Frames(64 * 10);
    EXPECT_TRUE(standing("Vip1/Stand", AIEnum::CarTHC) && standing("TuHao1/Stand", AIEnum::TuHao)) << "they wait for their offers";

    // No second visitor of a kind for this test: their streams go.
    for (const char* pool : {"TuHaoPool", "VipCarPool"}) world().Destroy(At(std::string("/Environment/VoPath/Visitors/") + pool));
    bus.Broadcast<Veltrix::EventType::AI_VIP_Car_Leave>();
    bus.Broadcast<Veltrix::EventType::AI_TuHao_Leave>(false);
    EXPECT_TRUE(until([&] { return Active(AIEnum::CarTHC).empty() && Active(AIEnum::TuHao).empty(); }, 120)) << "both leave the scene";
    EXPECT_FALSE(GameConfig::IsInVIPCarEvent);
    EXPECT_FALSE(GameConfig::IsInTuHaoEvent);

    // Two repaired cars in the garage: the group buy comes.
    for (int score : {150, 160}) {
        auto car = std::make_shared<Veltrix::CarSaveData>();
        car->id = 1001;
        car->aiName = AIEnum::CarSuv1;
        car->score = score;
        dm().CarGarageInCar(car, true);
    }
    ASSERT_TRUE(until([&] { return standing("TuanGouCar1/Stand", AIEnum::CarTuanGou) && standing("TuanGouMan1/Stand", AIEnum::TuanGouMan) && has("AI_TuanGouMan_Reach"); }, 240))
        << "the truck parks, its buyer is met in the showroom";
    EXPECT_TRUE(GameConfig::IsInTuanGouEvent);
    world().Destroy(At("/Environment/VoPath/Visitors/TuanGouPool"));
    ASSERT_EQ(map().mCarSellList.size(), 2u);
    // The haggle is won: the cars are the buyer's, he goes back to the truck.
    dm().TuanGouSuccess();
    bus.Broadcast<Veltrix::EventType::AI_TuanGouMan_Leave>();
    EXPECT_TRUE(map().mCarSaveList.empty());
    VoAILerp* truck = Active(AIEnum::CarTuanGou).front();
    EXPECT_TRUE(until([&] { return !GameConfig::IsInTuanGouEvent; }, 120)) << "the truck is loaded";
    int loaded = 0;
    for (engine::Transform* slot : truck->GetComponent<AIPoolCreateCar>()->CarParents()) loaded += slot->childCount() > 0;
    EXPECT_EQ(loaded, 2);
    EXPECT_TRUE(until([&] { return Active(AIEnum::CarTuanGou).empty() && Active(AIEnum::TuanGouMan).empty(); }, 120))
        << "the truck drives off with its buyer";
    for (const auto& e : log_->Entries()) EXPECT_NE(e.level, engine::LogLevel::Error) << e.message;
}


// A tap on a car shows the list of its troubles over it; a tap that began over
// the screens does not.
// The special car waits at its stand until its offer is over, and the road of
// the other cars goes on meanwhile: the intake keeps buying cars in.
TEST_F(MapFlowTest, WhileTheVipCarWaitsTheIntakeKeepsBuyingCarsIn) {
    LoadMap();
    dm().Guide.SaveGuidStep(1001);
    At("/Environment/VoPath/Visitors/VipCarPool")->GetComponent<AIPoolAutoNeedCondition>()->DelayTime = 1;
    for (const char* pool : {"TuHaoPool", "TuanGouPool"}) world().Destroy(At(std::string("/Environment/VoPath/Visitors/") + pool));
    int bought = 0;
    Veltrix::EventManager::Instance().AddListener(
        Veltrix::EventType::AddHistory, engine::Delegate<Veltrix::HistoryItemData>::Make(
                                            [&bought](Veltrix::HistoryItemData e) {
                                                if (e.historyType == Veltrix::HistoryType::Shouche) ++bought;
                                            },
                                            &bought));
    ShowPath();
    const auto* stand = At("/Environment/VoPath/Visitors/Vip1/Stand")->GetComponent<VoWork::TargetBase>();
    auto waiting = [&] { return stand->AI && stand->AI->AIName == AIEnum::CarTHC && !stand->IsActualEmpty; };
    for (int f = 0; f < 64 * 180 && !waiting(); ++f) Frames(1);
    ASSERT_TRUE(waiting()) << "the special car stands at the street";
    const int before = bought;
    for (int f = 0; f < 64 * 180; ++f) Frames(1);
    EXPECT_TRUE(waiting()) << "it waits for its offer";
    EXPECT_EQ(Active(AIEnum::CarTHC).size(), 1u) << "and keeps a second one away";
    EXPECT_GE(bought - before, 3) << "cars bought in while it waits";
}

TEST_F(MapFlowTest, ATapOnACarShowsItsTroubles) {
    LoadMap();
    dm().Guide.SaveGuidStep(1001);
    ShowPath();
    // The first car bought in, waiting on its intake bay for the body shop or on its way.
    VoAILerp* car = nullptr;
    for (int f = 0; f < 64 * 60 && !car; ++f) {
        Frames(1);
        for (VoAILerp* ai : Active(AIEnum::CarSuv1))
            if (ai->curTarget && ai->curTarget->RoomID == 100201 && ai->carSign) car = ai;
    }
    ASSERT_TRUE(car) << "a car in the body shop within a minute";
    car->carSign->HideSign();
    VoCamera::Instance()->MoveTo(car->transform()->position(), true, engine::Vector3::zero(), {}, true);
    Frames(40);
    car->carSign->HideSign();
    const engine::Vector3 at = car->transform()->position() + engine::Vector3{0, 0.8f, 0};
    engine::GestureSystem::Of(world()).InjectTap(ScreenOf(at), true);
    EXPECT_FALSE(car->carSign->isShowing) << "a tap over the screens";
    engine::GestureSystem::Of(world()).InjectTap(ScreenOf(at), false);
    EXPECT_TRUE(car->carSign->isShowing);
}

}  // namespace
}  // namespace worldtest
