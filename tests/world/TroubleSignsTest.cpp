/*
 * Drives the trouble list that hangs over a car and the tappable signs over items and visitors,
 * stepping the world frame by frame and reading widget state back. A car's troubles go in as a map
 * from repair kind to a number; Show lists them, and StartCarSignProgress narrows the list to the
 * trouble being worked on and runs a ring on it. The timing checks rest on 64 frames making one
 * second, so counts such as 64 * 6 - 1 stop one frame short of a deadline. The sign test builds
 * its own canvas and follows a button press through to the panel it opens.
 */
#include <string>

#include "core/EventManager.h"
#include "core/Extension.h"
#include "core/VoPool.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Selectable.h"
#include "tests/world/EffectsFixture.h"
#include "world/EffectLookups.h"
#include "world/SceneTouchableSigns.h"
#include "world/TouchableTroubleProgress.h"

namespace {

using effecttest::EffectsTest;
using engine::GameObject;
using VoWork::CarRepairEnum;

class Troubles : public EffectsTest {
protected:
    TouchableTroubleProgress* List() {
        return Widget<TouchableTroubleProgress>(EffectEnum::TouchableTroubleProgress, Target({0, 0, 0}, "Car"));
    }
    // The slot's object is switched on and off, not the image component, so visibility is read
    // from activeSelf.
    static bool Active(const TouchableTroubleProgress* l, size_t slot) { return l->bgList[slot]->gameObject()->activeSelf(); }
    static engine::ui::Image* Child(const TouchableTroubleProgress* l, size_t slot, const char* name) {
        return l->bgList[slot]->gameObject()->FindChild(name)->GetComponent<engine::ui::Image>();
    }
    // The counter is captured by reference, so n has to outlive the callback. Each delegate gets a
    // fresh tag, so no two counters share the same owner and tag.
    engine::Delegate<> Counter(int& n) { return engine::Delegate<>::Owned(&owner_, ++tags_, [&n] { ++n; }); }
    struct Owner : engine::Object {
        std::string ToString() const override { return "test owner"; }
    } owner_;
    uintptr_t tags_ = 0;

    // One trouble for each mark: 0 is still open and has no mark, 90 gets stateSprites[1], and -1
    // gets stateSprites[0]. The open one comes first, so the ring is expected on slot 0.
    const CarTroubleMap kCar{{CarRepairEnum::BanJin, 0}, {CarRepairEnum::TireRepair, 90}, {CarRepairEnum::ChangeOfEngine, -1}};
};

TEST_F(Troubles, TheListShowsOneSlotPerTroubleWithItsMark) {
    TouchableTroubleProgress* l = List();
    l->Show(kCar, {0, 15});
    for (size_t i = 0; i < 3; ++i) EXPECT_TRUE(Active(l, i));
    EXPECT_FALSE(Child(l, 0, "state")->enabled());
    EXPECT_TRUE(Child(l, 1, "state")->enabled());
    EXPECT_EQ(Child(l, 1, "state")->sprite, l->stateSprites[1]);
    EXPECT_TRUE(Child(l, 2, "state")->enabled());
    EXPECT_EQ(Child(l, 2, "state")->sprite, l->stateSprites[0]);
    auto* signs = SignSpriteManager::Instance();
    EXPECT_EQ(Child(l, 2, "icon")->sprite, signs->GetCarTroubleSprite(CarRepairEnum::ChangeOfEngine));
    EXPECT_FALSE(l->isCanTouch);

    l->StartCarSignProgress(kCar, 10, {});
    EXPECT_TRUE(Active(l, 0));
    EXPECT_FALSE(Active(l, 1));
    EXPECT_FALSE(Active(l, 2));
    // The ring has no picture of its own: it fills the background image of the slot it runs on.
    EXPECT_EQ(l->CircleImg.Get(), l->bgList[0].Get());

    // Two troubles, none open: the ring stays where it was.
    l->StartCarSignProgress({{CarRepairEnum::DaQi, 80}, {CarRepairEnum::BanJin, 70}}, 10, {});
    // Neither 80 nor 70 is an open trouble, so there is no slot to move to and the index keeps the
    // 0 from the start before.
    EXPECT_EQ(l->_curTroubleIndex, 0);
    l->HideSign();
    for (size_t i = 0; i < 3; ++i) EXPECT_FALSE(Active(l, i));
    EXPECT_TRUE(l->gameObject()->activeSelf());  // stays with its car
    EXPECT_FALSE(l->image->enabled());
}

TEST_F(Troubles, TheRingFillsOnlyWhileResumedAndEndsFullOrByItsLimit) {
    TouchableTroubleProgress* l = List();
    l->Show(kCar, {0, 15});
    int done = 0;
    l->StartCarSignProgress(kCar, 10, Counter(done));
    // 4 of the ring's 10 seconds. The 6 seconds after the pause supply the rest, so completion
    // falls on frame 256 + 384 = 640 of unpaused time.
    Frames(64 * 4);
    l->PauseProgress();
    Frames(64 * 20);  // paused time counts toward neither
    l->ResumeProgress();
    Frames(64 * 6 - 1);
    EXPECT_EQ(done, 0);
    Frames(1);
    EXPECT_EQ(done, 1);
    // Finishing marks the slot as done, with the same sprite that the 90 got, and empties the ring
    // for its next run.
    EXPECT_TRUE(Child(l, 0, "state")->enabled());
    EXPECT_EQ(Child(l, 0, "state")->sprite, l->stateSprites[1]);
    EXPECT_EQ(l->CircleImg->fillAmount(), 0);
    EXPECT_TRUE(l->gameObject()->activeSelf());

    int slow = 0;
    // A 50 second ring is only 60 % full when the 30 second limit ends it. The 40 second pause
    // alone is longer than that limit, so counting paused time would end it before the resume.
    l->StartCarSignProgress({{CarRepairEnum::OilLeak, 0}}, 50, Counter(slow));
    Frames(64 * 10);
    l->PauseProgress();
    Frames(64 * 40);
    l->ResumeProgress();
    Frames(64 * 20 - 1);
    EXPECT_EQ(slow, 0);
    Frames(1);  // 30 s of filling
    EXPECT_EQ(slow, 1);
}

TEST_F(Troubles, ATapShowsTheWholeListForTwoSecondsWhileARingRuns) {
    TouchableTroubleProgress* l = List();
    l->Show(kCar, {0, 15});
    l->OnSignTouched();  // listed only: taps are off
    EXPECT_TRUE(Active(l, 1));
    l->StartCarSignProgress(kCar, 10, {});
    l->OnSignTouched();
    for (size_t i = 0; i < 3; ++i) EXPECT_TRUE(Active(l, i));
    // 127 frames are one short of 2 seconds; the next one folds the list back to the slot with the
    // ring.
    Frames(127);
    EXPECT_TRUE(Active(l, 2));
    Frames(1);
    EXPECT_TRUE(Active(l, 0));
    EXPECT_FALSE(Active(l, 1));
    EXPECT_FALSE(Active(l, 2));

    // The car leaves within the 2 s: the pending step must not bring a slot
    // back on the hidden list.
    l->OnSignTouched();
    Frames(32);
    l->HideSign();
    // Half a second had passed at the hide, so 128 more frames run well beyond the moment the
    // pending step was due.
    Frames(128);
    for (size_t i = 0; i < 3; ++i) EXPECT_FALSE(Active(l, i));
}

using Signs = EffectsTest;

TEST_F(Signs, ItemAndVisitorSignsFollowTheirTargetsAndOpenTheirPanels) {
    // The sign canvas of the scene, as the scene item manager holds it.
    GameObject* canvas = world().CreateObject("SceneSignCanvas", nullptr, true);
    // The size enters the expected position below: a viewport x of 0.75 would give (0.75 - 0.5) *
    // 1080 = 270 units right of the centre.
    canvas->rectTransform()->SetSizeDelta({1080, 1920});
    GameObject* itemRoot = world().CreateObject("ItemSignRoot", canvas, true);
    world().CreateObject("NpcSignRoot", canvas, true);
    GameObject* tpl = engine::Templates::Load("Prefabs/SceneEffects/ItemSign");
    ASSERT_NE(tpl, nullptr);
    auto* sign = world().Instantiate(tpl)->GetComponent<SceneItemTouchableSign>();
    engine::Transform* item = Target({3, 0, 4});
    sign->Show(item, SceneItemSignEnum::LvUp, 100201, 10020101, {0, 10});
    EXPECT_EQ(sign->gameObject()->parent(), itemRoot);
    EXPECT_EQ(sign->bg->color(), Extension::ToColor("#14AB13"));
    EXPECT_EQ(sign->icon->sprite, sign->signSprites[1]);
    // The sign is anchored 2.8 units above the item's position; the offset given to Show is added
    // afterwards, in canvas units.
    const engine::Vector3 v = camera().WorldToViewportPoint(item->position() + engine::Vector3{0, 2.8f, 0});
    EXPECT_EQ(sign->gameObject()->rectTransform()->anchoredPosition(),
              engine::Vector2((v.x - 0.5f) * 1080, (v.y - 0.5f) * 1920) + engine::Vector2(0, 10));

    std::vector<int> panel;
    struct Ear : engine::Object {
        std::string ToString() const override { return "ear"; }
    } ear;
    Veltrix::EventManager::Instance().AddListener<Veltrix::EventType::halfPanelShow>(
        Veltrix::EventSignatureOf<Veltrix::EventType::halfPanelShow>::CallBackType::Owned(
            &ear, 1, [&](int room, int id, float zoom, engine::Vector3) {
                // The zoom is cut to an int so that one vector comparison covers all three values;
                // the position is left out.
                panel = {room, id, static_cast<int>(zoom)};
            }));
    sign->GetComponent<engine::ui::Button>()->Press();
    EXPECT_EQ(panel, (std::vector<int>{100201, 10020101, 22}));

    // The same sign is shown again with another kind, so colour and sprite have to be set on every
    // Show and not only on the first.
    sign->Show(item, SceneItemSignEnum::Unlock, 100201, 10020102, {});
    EXPECT_EQ(sign->bg->color(), Extension::ToColor("#5742FF"));
    EXPECT_EQ(sign->icon->sprite, sign->signSprites[0]);
    sign->HideSign();
    EXPECT_FALSE(sign->gameObject()->activeSelf());

    auto* npc = world().Instantiate(engine::Templates::Load("Prefabs/SceneEffects/NpcSign"))->GetComponent<SceneNpcTouchableSign>();
    npc->Show(item, 3010, {});
    EXPECT_EQ(npc->gameObject()->parent()->name(), "NpcSignRoot");
    npc->GetComponent<engine::ui::Button>()->Press();
    // Comparing the whole list also proves that one press reports the visitor once.
    EXPECT_EQ(visitors.shown, std::vector<int>{3010});
}

}  // namespace
