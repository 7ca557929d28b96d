// Scene props and the scene item manager's services: animation triggers, offer
// objects, part cards and their slots, speed-up effects, pooled effects, the new
// car focus and the render camera.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "WorldFixture.h"
#include "data/config/ConfigManager.h"
#include "engine/gestures/Gestures.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Effects.h"
#include "engine/render/Renderer.h"
#include "engine/util/Random.h"
#include "world/RenderCamera.h"
#include "world/SceneItemManager.h"
#include "world/SceneProps.h"
#include "world/VoCamera.h"

namespace worldtest {
namespace {

using engine::Vector3;
using Veltrix::EventManager;
using Veltrix::EventType;

// Fixture for the tests that need the garage scene. The map is loaded before the scene item
// manager is fetched, so sim belongs to the scene of the running test. Make creates bare objects
// to hang a component on, while At picks objects out of the loaded scene.
class PropsTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        LoadMap();
        sim = SceneItemManager::Instance();
    }
    engine::GameObject* Make(const std::string& name, engine::GameObject* parent = nullptr) {
        return world().CreateObject(name, parent, false);
    }
    // Writes the level straight into the map data and broadcasts nothing, so a test has to send
    // the load event itself afterwards. The room key is the item id without its last two digits:
    // 10020103 / 100 = 100201. The looked-up room is dereferenced unchecked, so it must already be
    // in the map.
    void SetLevel(int item, int level) { map().roomBuildItemLvDic.get(item / 100)->insert_or_assign(item, level); }
    SceneItemManager* sim = nullptr;
};

// ---- animation triggers

TEST_F(PropsTest, AnimationTriggerAnswersOnlyAtItsItemsLevel) {
    constexpr int kItem = 10020103;  // owned, at level 1
    engine::GameObject* model = Make("model");
    engine::GameObject* booth = Make("Booth_L1", model);
    auto* anim = Make("Door", booth)->AddComponent<engine::Animator>();
    // The model stays inactive until the trigger has its fields; realID and curlv are read only
    // after activation and one frame.
    model->SetActive(false);
    auto* trigger = model->AddComponent<AnimationTrigger>();
    // 10020103 * 100 + 11 = 1002010311. The scene's load event carries the item id without these
    // two digits, while the play event carries the whole number.
    trigger->ID = kItem * 100 + 11;  // level 1
    trigger->AnimType = AnimTypeEnum::Animator;
    trigger->AnimPath = "Booth/Door";  // the first segment matches by prefix
    trigger->RandomTriggers = {"Open"};
    trigger->InitTrigger = "Idle";
    model->SetActive(true);
    Frames(1);
    EXPECT_EQ(trigger->realID, kItem);
    EXPECT_EQ(trigger->curlv, 1);

    EventManager::Instance().Broadcast<EventType::PlaySceneAnimation>(trigger->ID);
    EXPECT_EQ(anim->triggerCount(), 0);  // not initialised yet
    EventManager::Instance().Broadcast<EventType::G_SceneItemLoaded>(kItem);
    EXPECT_EQ(anim->lastTrigger(), "Idle");
    EventManager::Instance().Broadcast<EventType::PlaySceneAnimation>(trigger->ID);
    EXPECT_EQ(anim->lastTrigger(), "Open");
    // The count of 2 is the "Idle" of the load event plus the one "Open"; an id that differs only
    // in its last digit adds nothing.
    EventManager::Instance().Broadcast<EventType::PlaySceneAnimation>(trigger->ID + 1);  // another id
    EXPECT_EQ(anim->triggerCount(), 2);

    // Loaded again at another level: inert.
    SetLevel(kItem, 2);
    // The item now has level 2 while curlv is 1, so the load event must not fire "Idle" again, and
    // it also takes back the readiness the first load gave: the play event that follows is ignored
    // as well.
    EventManager::Instance().Broadcast<EventType::G_SceneItemLoaded>(kItem);
    EventManager::Instance().Broadcast<EventType::PlaySceneAnimation>(trigger->ID);
    EXPECT_EQ(anim->triggerCount(), 2);
}

TEST_F(PropsTest, EveryRandomTriggerCanFire) {
    // The draw takes every entry, the last included.
    engine::GameObject* model = Make("model");
    Make("Lift", model)->AddComponent<engine::Animator>();
    model->SetActive(false);
    auto* trigger = model->AddComponent<AnimationTrigger>();
    // The same item and level as in the test above, so the broadcast of 10020103 makes this
    // trigger ready.
    trigger->ID = 1002010311;
    trigger->AnimType = AnimTypeEnum::Animator;
    trigger->AnimPath = "Lift";
    trigger->RandomTriggers = {"Up", "Down", "Shake"};
    model->SetActive(true);
    Frames(1);
    EventManager::Instance().Broadcast<EventType::G_SceneItemLoaded>(10020103);
    auto* anim = model->FindChild("Lift")->GetComponent<engine::Animator>();
    std::set<std::string> fired;
    // With an even draw, 60 rounds miss a given one of three entries with a chance of (2/3)^60,
    // about 3 in 10^11, so a missing name points to the draw's range and not to bad luck.
    for (int i = 0; i < 60; ++i) {
        EventManager::Instance().Broadcast<EventType::PlaySceneAnimation>(trigger->ID);
        fired.insert(anim->lastTrigger());
    }
    EXPECT_EQ(fired, (std::set<std::string>{"Up", "Down", "Shake"}));
    // The list is swapped after initialisation, so this also checks that the entries are read when
    // the trigger plays. With a single entry the draw has one possible result.
    trigger->RandomTriggers = {"Only"};
    EventManager::Instance().Broadcast<EventType::PlaySceneAnimation>(trigger->ID);
    EXPECT_EQ(anim->lastTrigger(), "Only");
}

TEST_F(PropsTest, AnimationTriggerShowsAndHidesObjectsAfterItsDelay) {
    engine::GameObject* model = Make("model");
    // The inner call runs first, which gives model/Gun/FX_Spray, the path that AnimPath names
    // relative to the model.
    engine::GameObject* fx = Make("FX_Spray", Make("Gun", model));
    model->SetActive(false);
    auto* show = model->AddComponent<AnimationTrigger>();
    show->ID = 1002010311;
    show->AnimType = AnimTypeEnum::SceneObject;
    show->AnimPath = "Gun/FX_Spray";
    show->TriggerState = AnimTriggerState::Show;
    show->DelayTime = 0.25f;
    // A second trigger with the same id on the same model, whose path leads nowhere. It has to
    // report that once and must not keep its neighbour from working.
    auto* missing = model->AddComponent<AnimationTrigger>();
    missing->ID = 1002010311;
    missing->AnimType = AnimTypeEnum::SceneObject;
    missing->AnimPath = "Nothing/Here";
    model->SetActive(true);
    Frames(1);
    // Cleared here so that the count below covers just what the load event writes: paths are
    // resolved at that point.
    log_->Clear();
    EventManager::Instance().Broadcast<EventType::G_SceneItemLoaded>(10020103);
    EXPECT_FALSE(fx->activeSelf());  // the start state hides it
    EXPECT_EQ(log_->Count("未找到 /model 下路径为 Nothing/Here 的对象"), 1u);
    // Scene objects answer ShowSceneAnimation, where animators answer PlaySceneAnimation. The
    // object is still hidden right after the event because DelayTime has yet to pass.
    EventManager::Instance().Broadcast<EventType::ShowSceneAnimation>(show->ID);
    EXPECT_FALSE(fx->activeSelf());
    // Seventeen frames outlast the 0.25 s delay.
    Frames(17);
    EXPECT_TRUE(fx->activeSelf());
}

// ---- offer objects

TEST_F(PropsTest, AdObjectOpensOnItsIndexAndAnnouncesTheTapAfterTheCameraArrives) {
    engine::GameObject* o = At("/Environment/AdObjectParent/AdBus");
    auto* ad = o->GetComponent<AdObject>();
    ASSERT_EQ(ad->mEventType, EventType::AD_JumpCam_Bus);
    auto* box = o->GetComponent<engine::BoxCollider>();
    EXPECT_FALSE(box->enabled());
    // An index that is not this object's own must leave its tap area closed; the event reaches
    // every listener, so the object has to compare.
    EventManager::Instance().Broadcast<EventType::AD_ShowICon_Bus>(ad->Index + 1);
    EXPECT_FALSE(box->enabled());
    EventManager::Instance().Broadcast<EventType::AD_ShowICon_Bus>(ad->Index);
    EXPECT_TRUE(box->enabled());

    std::vector<int> ends;
    Veltrix::EventManager::Instance().AddListener(
        EventType::AD_JumpCam_Bus_End, Veltrix::EventManager::CallBack<int>::Make([&](int i) { ends.push_back(i); }, &ends));
    engine::Finger overUi;
    overUi.StartedOverGui = true;
    // A touch that began on the interface is not meant for the scene: the area stays open and no
    // camera jump starts.
    ad->OnTap(overUi);
    EXPECT_TRUE(box->enabled());
    // A valid tap closes the area at once, which rules out a second tap during the camera move.
    // The end event waits for the move, hence the empty list here and the single entry after 40
    // frames.
    ad->OnTap(engine::Finger{});
    EXPECT_FALSE(box->enabled());
    EXPECT_TRUE(ends.empty());
    Frames(40);
    EXPECT_EQ(ends, std::vector<int>{ad->Index});
    // Viewport coordinates run from 0 to 1, so 0.5 on both axes means that the camera has brought
    // the focus point to the middle of the picture.
    const Vector3 v = VoCamera::Instance()->MainCamera()->WorldToViewportPoint(ad->FocusPos());
    EXPECT_NEAR(v.x, 0.5f, 1e-3f);
    EXPECT_NEAR(v.y, 0.5f, 1e-3f);
}

// ---- part cards

TEST_F(PropsTest, APartCardFliesToAFreeSlotAndATapStoresIt) {
    const auto* table = Veltrix::ConfigManager::Instance().Config();
    const RowPakSpace::CardConfigData* card = nullptr;
    // There is no break, so the last card with pingzhi 3 is used; any of them would serve the
    // test.
    for (const auto& c : table->CardConfigData)
        if (c.pingzhi == 3) card = &c;
    ASSERT_TRUE(card);
    sim->ShowCarPartEffect(nullptr);  // nothing for no part
    sim->ShowCarPartEffect(card);
    engine::Transform* slot = sim->carPartTargetList[0].Get();
    engine::GameObject* holder = world().Find("CarPartEffectPool");
    engine::GameObject* shown = nullptr;
    // The pool's holder also keeps inactive objects, so the card in use is the active child. It
    // has to be looked up now, because on landing it is moved from the holder to its slot.
    for (size_t i = 0; i < holder->childCount(); ++i)
        if (holder->GetChild(i)->activeSelf()) shown = holder->GetChild(i);
    ASSERT_TRUE(shown);
    auto* part = shown->GetComponent<CarPartObject>();
    // Exactly one extra effect is lit, at index pingzhi - 1: for this card 3 - 1 = 2.
    for (size_t q = 0; q < part->ExTraFX.size(); ++q) EXPECT_EQ(part->ExTraFX[q]->activeSelf(), q == 2) << q;
    EXPECT_EQ(part->mPartical->particleRenderer()->material()->GetTexture("_MainTex")->Name(), card->PathName);
    // After 30 frames the card is under way and cannot be tapped; after 30 + 40 = 70 it has
    // landed, become a child of the slot and opened its area.
    Frames(30);
    EXPECT_FALSE(shown->GetComponent<engine::BoxCollider>()->enabled());  // still flying
    Frames(40);
    EXPECT_TRUE(shown->GetComponent<engine::BoxCollider>()->enabled());
    EXPECT_EQ(shown->parent(), slot->gameObject());
    EXPECT_NEAR((shown->transform()->position() - slot->position()).magnitude(), 0, 1e-3f);
    // The next card takes the next slot.
    EXPECT_EQ(sim->GetCarPartTargetTransform(), sim->carPartTargetList[1].Get());

    const int before = dm().GetPartNumByPartId(card->ID);
    // The tap ends in the object's destruction, after which the raw pointer may not be used. The
    // Ref turns false instead, so it can still be asked.
    const engine::Ref<engine::GameObject> shownRef(shown);
    part->OnTap(engine::Finger{});
    part->OnTap(engine::Finger{});  // a second tap while it shrinks is not possible: its area is off
    Frames(40);
    // One part more, although OnTap was called twice: the second call must not store the card
    // again.
    EXPECT_EQ(dm().GetPartNumByPartId(card->ID), before + 1);
    EXPECT_FALSE(shownRef);
}

TEST_F(PropsTest, WhenEverySlotHoldsACardTheFirstOneMakesRoom) {
    // Plain objects without any card component are enough, since a slot counts as taken once it
    // has a child.
    for (const auto& slot : sim->carPartTargetList) world().CreateObject("card", slot->gameObject(), false);
    engine::Transform* first = sim->carPartTargetList[0].Get();
    const engine::Ref<engine::GameObject> old(first->GetChild(0)->gameObject());
    EXPECT_EQ(sim->GetCarPartTargetTransform(), first);
    // Destruction is deferred: the old card is only marked when the slot is handed out and is gone
    // a frame later. Until then the slot still has its old child.
    EXPECT_TRUE(old->isDestroying());
    Frames(1);
    EXPECT_FALSE(old);
    EXPECT_EQ(first->childCount(), 0u);
}

// ---- speed-up effects

TEST_F(PropsTest, SpeedUpEffectsShowForTheGivenTimeOnlyInBuiltRooms) {
    // Room 100201 is built, room 100202 is not, and the effect under Environment belongs to no
    // room, so it shows regardless of room levels.
    engine::GameObject* built = At("/SceneItemManager/Building_1002/Room_100201/SpeedUpEffect");
    engine::GameObject* notBuilt = At("/SceneItemManager/Building_1002/Room_100202/SpeedUpEffect");
    engine::GameObject* all = At("/Environment/SpeedUpEffect");
    EXPECT_FALSE(built->activeSelf());
    EventManager::Instance().Broadcast<EventType::ShowAllSceneSpeedUpEF>(1.0f);
    EXPECT_TRUE(built->activeSelf());
    EXPECT_TRUE(all->activeSelf());
    EXPECT_FALSE(notBuilt->activeSelf());
    Frames(32);
    // Sent half way through the first second. Had it restarted the timer with 120 s, the effects
    // would still be visible at frame 32 + 34 = 66.
    EventManager::Instance().Broadcast<EventType::ShowAllSceneSpeedUpEF>(120.0f);  // ignored while shown
    Frames(34);
    EXPECT_FALSE(built->activeSelf());
    EXPECT_FALSE(all->activeSelf());
}

// ---- pooled effects, new cars, music

TEST_F(PropsTest, AnEffectWithTwoSystemsCallsBackTwiceAndEndsWithTheShorter) {
    int calls = 0;
    // The arguments are position, direction, scale and the action. The action is called once for
    // each particle system when that system's delay is over, so one call with this effect counts
    // 2.
    sim->PlaySceneEffect("YanWu", {1, 2, 3}, {0, 0, 1}, {2, 2, 2}, Veltrix::Action::Make([&] { ++calls; }, &calls));
    engine::GameObject* smoke = world().Find("YanWuPool")->GetChild(0);
    ASSERT_TRUE(smoke->activeSelf());
    EXPECT_EQ(smoke->transform()->position(), (Vector3{1, 2, 3}));
    EXPECT_EQ(smoke->transform()->localScale(), (Vector3{2, 2, 2}));
    Frames(8);  // past the second system's 0.1 s delay
    EXPECT_EQ(calls, 2);
    // Integer arithmetic: 64 * 14 / 10 = 89, less the 8 frames already run leaves 81. The object
    // is put away when the shorter system ends, whatever is left of the other.
    Frames(64 * 14 / 10 - 8);
    EXPECT_FALSE(smoke->activeSelf());  // the first system: 0.6 + 0.8 s
    // A zero direction and scale keep the pooled object's own.
    sim->PlaySceneEffect("YanWu", {0, 0, 0}, {0, 0, 0}, {0, 0, 0});
    // The scale of 2 comes from the first play: a pooled object keeps what its last use set, and a
    // zero scale does not reset it. The same child is reused because it was back in the pool.
    EXPECT_EQ(smoke->transform()->localScale(), (Vector3{2, 2, 2}));
    EXPECT_TRUE(log_->Count(engine::LogLevel::Error) == 0);
    // An unknown pool name gives one error entry and no crash; the check before it makes sure that
    // the log held none.
    sim->PlaySceneEffect("NoSuchPool", {}, {}, {});
    EXPECT_EQ(log_->Count(engine::LogLevel::Error), 1u);
}

TEST_F(PropsTest, NewCarFocusMovesZoomsAndThenAsksForTheCar) {
    std::vector<int> asked;
    Listen<EventType::VoPath_Create_AI>([&](int id) { asked.push_back(id); });
    // The car id is stored and the zoom begins at once, but the request for the car is held back
    // until the camera move is over.
    sim->NewCarCreateFocus(1005);
    EXPECT_EQ(sim->CurUnlockCarId, 1005);
    EXPECT_TRUE(VoCamera::Instance()->CameraIsZooming());
    EXPECT_TRUE(asked.empty());
    Frames(40);
    // The request carries the number of the event type AI_NewCar_Create, not the car id; the id is
    // left in CurUnlockCarId.
    EXPECT_EQ(asked, std::vector<int>{static_cast<int>(EventType::AI_NewCar_Create)});
    EXPECT_NEAR(VoCamera::Instance()->PinchZoomCamera()->Zoom, 14, 1e-3f);
    // Zero means no new id: the stored 1005 stays, yet the camera moves and the request goes out a
    // second time.
    sim->NewCarCreateFocus(0);
    EXPECT_EQ(sim->CurUnlockCarId, 1005);
    Frames(40);
    EXPECT_EQ(asked.size(), 2u);
}

TEST_F(PropsTest, TheUnlockEffectPlaysBesideThePointAndItsActionComesLater) {
    engine::GameObject* spawn = Make("spawn");
    spawn->transform()->SetPosition({10, 0, 5});
    int done = 0;
    sim->ShowUnlockEffect(spawn->transform(), Veltrix::Action::Make([&] { ++done; }, &done));
    engine::GameObject* fx = world().Find("CarUnlockEffectPool")->GetChild(0);
    EXPECT_TRUE(fx->activeSelf());
    // One unit along x from the spawn point: 10 - 1 = 9, with y and z unchanged.
    EXPECT_EQ(fx->transform()->position(), (Vector3{9, 0, 5}));
    EXPECT_EQ(fx->transform()->localScale(), (Vector3{2.5f, 2.5f, 5.2f}));
    // The action is due between the 15th and the 17th frame, so the two checks pin its delay from
    // both sides.
    Frames(15);
    EXPECT_EQ(done, 0);
    Frames(2);
    EXPECT_EQ(done, 1);
}

// The test does nothing itself: SetUp has loaded the map, and the last trigger of each gate must
// already be the opening one.
TEST_F(PropsTest, TheGatesOpenAtLoad) {
    for (int g = 1; g <= 3; ++g) {
        auto* anim = At("/Environment/内部环境/道闸" + std::to_string(g) + "/Car_SO_DZ_03")->GetComponent<engine::Animator>();
        EXPECT_EQ(anim->lastTrigger(), "WP_DZ_ON") << g;
    }
}

// ---- render camera

TEST_F(PropsTest, TheRenderCameraShowsOneCarAtATimeAndTurnsAroundIt) {
    RenderCamera* rc = RenderCamera::instance->Get();
    ASSERT_TRUE(rc);
    EXPECT_EQ(rc->GetCurShowCar(), nullptr);
    rc->CreateCarModel("CarSuv1", RawImageType::cheku, nullptr);
    Frames(1);
    engine::Transform* first = rc->GetCurShowCar();
    ASSERT_TRUE(first);
    // The name is built from the prefix "Image_", the requested name "CarSuv1", a further "1" and
    // the suffix of an instantiated copy.
    EXPECT_EQ(first->gameObject()->name(), "Image_CarSuv11(Clone)");
    EXPECT_EQ(rc->mCamera->targetTexture, rc->cheku);
    EXPECT_EQ(first->localScale(), (Vector3{0.7f, 0.7f, 0.7f}));
    // The car stands in front of the camera.
    EXPECT_GT(rc->mCamera->WorldToViewportPoint(first->position()).z, 0);

    rc->CreateCarModel("CarPk1", RawImageType::tujian, nullptr);
    // No frame has run since the call, so the new car is current immediately. The old one needs
    // the next frame to disappear, which is why the children are counted after it.
    EXPECT_EQ(rc->GetCurShowCar()->gameObject()->name(), "Image_CarPk11(Clone)");
    Frames(1);
    EXPECT_EQ(rc->targetParent->childCount(), 1u);
    EXPECT_EQ(rc->mCamera->targetTexture, rc->tujian);

    const Vector3 car = rc->GetCurShowCar()->position();
    const float before = (rc->transform()->position() - car).magnitude();
    // The camera moves and the car stays: the distance must survive the quarter turn, and the
    // camera must turn with it to keep the car in front.
    rc->RotateView(90);
    EXPECT_NEAR((rc->transform()->position() - car).magnitude(), before, 1e-2f);
    EXPECT_GT(rc->mCamera->WorldToViewportPoint(car).z, 0);  // still looking at it
}

// Every model, turned any way about its up axis, shows whole with a margin in
// both pictures.
TEST_F(PropsTest, TheRenderCameraFramesEveryCarWholeWhicheverWayItIsTurned) {
    RenderCamera* rc = RenderCamera::instance->Get();
    ASSERT_TRUE(rc);
    const auto& cars = Veltrix::ConfigManager::Instance().GetCarConfigDataAll();
    ASSERT_FALSE(cars.empty());
    for (const RawImageType type : {RawImageType::cheku, RawImageType::tujian})
        for (const RowPakSpace::CarConfigData& c : cars) {
            SCOPED_TRACE(c.AIName + (type == RawImageType::cheku ? " in the garage" : " in the collection"));
            rc->CreateCarModel(c.AIName, type, nullptr);
            Frames(1);
            engine::Transform* car = rc->GetCurShowCar();
            ASSERT_TRUE(car);
            // The bounds start inverted so that corners inside the picture replace them. For a
            // model without any boxes they stay that way, and the span check at the end fails with
            // -1.
            float x0 = 1, x1 = 0, y0 = 1, y1 = 0;
            // Eight steps of 45 degrees add up to a full circle, and the bounds gather over all of
            // them. No frame runs in between, so the framing chosen when the car was created has
            // to fit every heading.
            for (int turn = 0; turn < 8; ++turn) {
                car->Rotate(Vector3::up(), 45, engine::Space::Self);
                for (engine::Renderer* r : car->gameObject()->GetComponentsInChildren<engine::Renderer>())
                    for (const engine::RenderBox& b : r->boxes)
                        for (int k = 0; k < 8; ++k) {
                            // The bits of k choose the side on each axis: k = 5, binary 101, is
                            // the corner at +x, -y, +z. Half the size is added to or taken from
                            // the centre.
                            const Vector3 corner{b.center.x + (k & 1 ? 0.5f : -0.5f) * b.size.x,
                                                 b.center.y + (k & 2 ? 0.5f : -0.5f) * b.size.y,
                                                 b.center.z + (k & 4 ? 0.5f : -0.5f) * b.size.z};
                            // The boxes are in the renderer's own space, so a corner goes through
                            // that renderer's transform first and not through the car's.
                            const Vector3 v = rc->mCamera->WorldToViewportPoint(r->transform()->TransformPoint(corner));
                            x0 = std::min(x0, v.x), x1 = std::max(x1, v.x), y0 = std::min(y0, v.y), y1 = std::max(y1, v.y);
                        }
            }
            EXPECT_GT(x0, 0.04f);
            EXPECT_LT(x1, 0.96f);
            EXPECT_GT(y0, 0.04f);
            EXPECT_LT(y1, 0.96f);
            // Not lost in the middle either: it spans a good part of the picture.
            EXPECT_GT(std::max(x1 - x0, y1 - y0), 0.4f);
        }
}

}  // namespace
}  // namespace worldtest

#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Register.h"
#include "world/MinimapCtrl.h"

namespace worldtest {
namespace {

// Builds on PropsTest for the loaded map and adds what the interface parts need: a picture on a
// canvas, simulated input and the camera's heading.
class PanelPartsTest : public PropsTest {
protected:
    // A screen canvas with one rectangle of `size` around the screen's centre.
    engine::RectTransform* Picture(engine::Vector2 size) {
        engine::ui::RegisterUiComponents();
        engine::GameObject* canvas = world().CreateObject("Canvas", nullptr, true);
        canvas->AddComponent<engine::ui::Canvas>();
        engine::GameObject* pic = world().CreateObject("CarPicture", canvas, true);
        pic->rectTransform()->SetSizeDelta(size);
        return pic->rectTransform();
    }
    // The angle around the up axis at which the camera stands as seen from the car, in degrees
    // (57.29578 is 180 / pi): 0 on the +z side, 90 on the +x side. It jumps between 180 and -180,
    // so callers compare through remainder: from 179 to -177 is -356, which becomes 4. A car must
    // be shown.
    float Heading(RenderCamera* rc) {
        const Vector3 d = rc->transform()->position() - rc->GetCurShowCar()->position();
        return std::atan2(d.x, d.z) * 57.29578f;
    }
    engine::Input& input() { return engine::Input::Of(world()); }
};

TEST_F(PanelPartsTest, TheViewTurnsOnlyWhileTheHeldPointerIsOverThePicture) {
    RenderCamera* rc = RenderCamera::instance->Get();
    engine::RectTransform* pic = Picture({400, 400});
    rc->CreateCarModel("CarSuv1", RawImageType::cheku, pic);
    Frames(2);
    const engine::Vector2 centre{540, 960};
    // The pointer is put in place a frame before the press, so that the jump to the centre is not
    // taken for a drag.
    input().SetPointerPosition(centre);
    Frames(1);
    const float start = Heading(rc);
    input().PointerDown(centre);
    Frames(1);
    input().SetPointerPosition({centre.x + 20, centre.y});  // "Mouse X" 2: 6 degrees
    Frames(1);
    const float turned = Heading(rc);
    // Only the size of the turn is checked, not its direction. Twenty pixels make 2 axis units at
    // 3 degrees each.
    EXPECT_NEAR(std::fabs(std::remainder(turned - start, 360.0f)), 6, 0.05f);
    // Outside the picture the held pointer turns nothing; back inside it turns again.
    input().SetPointerPosition({centre.x + 400, centre.y});
    Frames(1);
    // The same 20 pixels that gave 6 degrees inside the picture, now with the button held outside
    // it.
    input().SetPointerPosition({centre.x + 420, centre.y});
    Frames(1);
    EXPECT_NEAR(Heading(rc), turned, 1e-3f);
    // The button has been down throughout, so coming back needs no new press. The step back is
    // large, so the check asks only for a clear turn.
    input().SetPointerPosition({centre.x + 10, centre.y});
    Frames(1);
    EXPECT_GT(std::fabs(std::remainder(Heading(rc) - turned, 360.0f)), 1);
    // Released, nothing turns.
    input().PointerUp({centre.x + 10, centre.y});
    Frames(1);
    const float released = Heading(rc);
    // A move of 40 pixels over the picture, which would turn the view if the button were still
    // held.
    input().SetPointerPosition({centre.x + 50, centre.y});
    Frames(1);
    EXPECT_NEAR(Heading(rc), released, 1e-3f);
}

TEST_F(PanelPartsTest, ADragOverThePictureTurnsTheCarItself) {
    RenderCamera* rc = RenderCamera::instance->Get();
    rc->CreateCarModel("CarSuv1", RawImageType::tujian, nullptr);
    Frames(1);
    engine::GameObject* pic = world().CreateObject("pic", nullptr, false);
    auto* drag = pic->AddComponent<DrogRotate>();
    const float before = rc->GetCurShowCar()->localEulerAngles().y;
    engine::ui::PointerEventData e;
    e.delta = {40, 0};
    drag->OnBeginDrag(e);
    EXPECT_TRUE(drag->isStarDarg);
    drag->OnDrag(e);
    // Here the car turns and not the camera: -0.25 degrees per unit of delta, so 40 gives -10. The
    // remainder covers a wrap of the angle, as from 5 to 355.
    EXPECT_NEAR(std::remainder(rc->GetCurShowCar()->localEulerAngles().y - before, 360.0f), -10, 0.05f);
    drag->OnEndDrag(e);
    EXPECT_FALSE(drag->isStarDarg);
}

TEST_F(PanelPartsTest, TheMiniMapShowsBuiltBuildingsAndFollowsTheCamera) {
    engine::GameObject* mini = world().CreateObject("Minimap", nullptr, false);
    // Kept inactive until mBuildRoot is set, because the building list is filled on activation:
    // its errors and alphas are checked before any frame has run.
    mini->SetActive(false);
    world().CreateObject("Image", mini, false);
    engine::GameObject* root = world().CreateObject("Buildings", mini, false);
    // The child names serve as building ids. The one that no building has must be reported without
    // stopping the others.
    for (const char* id : {"1001", "1003", "9999"}) world().CreateObject(id, root, false)->AddComponent<engine::ui::CanvasGroup>();
    auto* ctrl = mini->AddComponent<MinimapCtrl>();
    ctrl->mBuildRoot = root->transform();
    mini->SetActive(true);
    EXPECT_EQ(log_->Count(engine::LogLevel::Error, "9999 names no building"), 1u);
    EXPECT_FLOAT_EQ((*ctrl->mBuildList.get("1001"))->alpha, 1);    // built
    EXPECT_FLOAT_EQ((*ctrl->mBuildList.get("1003"))->alpha, 0.5f);  // may be bought
    // The event is enough to bring the picture to full alpha; the test does not touch the saved
    // level.
    EventManager::Instance().Broadcast<EventType::G_Unlock_Build>(1003);
    EXPECT_FLOAT_EQ((*ctrl->mBuildList.get("1003"))->alpha, 1);
    Frames(1);
    const Vector3 c = VoCamera::Instance()->MainCameraTr()->localPosition();
    const Vector3 image = ctrl->mapImage->localPosition();
    // The image moves against the camera, with world z driving its y. It sits at zero when the
    // camera is at x 170 and z -148; at x 180 it would be at (170 - 180) * 2 = -20.
    EXPECT_NEAR(image.x, (170 - c.x) * 2, 1e-3f);
    EXPECT_NEAR(image.y, (-148 - c.z) * 3.2f, 1e-3f);
}

TEST_F(PanelPartsTest, DeveloperKeysNeedTheDeveloperSwitch) {
    // The first half relies on the switch being off: the key must leave the stored car id as it
    // was.
    input().TapKey(engine::Key::T);
    Frames(1);
    EXPECT_EQ(sim->CurUnlockCarId, 1001);
    GameConfig::isDebug = true;
    input().TapKey(engine::Key::T);
    Frames(1);
    EXPECT_EQ(sim->CurUnlockCarId, 1017);
}

}  // namespace
}  // namespace worldtest
