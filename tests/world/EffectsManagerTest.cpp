/*
 * Runs the effects manager against the real scene object and templates, from pool growth and
 * effect lifetimes to text wrappers, lookup tables, the star and the opening box. World effects go
 * through two steps: the manager hands out and places an instance, then its component's
 * StartEffect shows it. Time is counted in frames of 1/64 s, so 64 frames are exactly one second
 * and a test can stop right at a limit. Instances come from pools, which is why several tests
 * compare pointers and check that nothing is left over from an earlier showing.
 */
#include <string>

#include "core/VoPool.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Skeleton.h"
#include "tests/world/EffectsFixture.h"
#include "world/ChestOpenEffect.h"
#include "world/EffectLookups.h"
#include "world/UIEffectCircleProgress.h"
#include "world/UIEffectMoneyText.h"
#include "world/WorldEffect.h"

namespace {

using effecttest::EffectsTest;
using engine::GameObject;
using engine::Vector3;

using Effects = EffectsTest;

TEST_F(Effects, EveryKindHasAPoolOfTwoThatGrowsByOneOnlyWhenAllAreInUse) {
    // Each pool is registered under the enumerator's own name, so the enum's member list doubles
    // as the list of pool names.
    for (const auto& [kind, name] : EnumMembers<EffectEnum>::kList) {
        const auto pool = Pool(std::string(name));
        ASSERT_EQ(pool.size(), 2u) << name;
        for (GameObject* o : pool) EXPECT_FALSE(o->activeInHierarchy()) << name;
    }
    // A kind added to or dropped from the enum fails here, so the number has to be changed along
    // with it.
    EXPECT_EQ(static_cast<int>(std::size(EnumMembers<EffectEnum>::kList)), 23);

    // Taken but not started: the pool still counts it free and gives it again.
    engine::Transform* car = Target({0, 0, 0});
    auto* a = Widget<UIEffectCircleProgress>(EffectEnum::CircleProgress, car);
    auto* b = Widget<UIEffectCircleProgress>(EffectEnum::CircleProgress, car);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a, b);
    // Starting is what makes an instance count as used. From here the next request gets the pool's
    // second instance, and once that one is started too, a further request has to add a third.
    a->StartProgress(5);
    auto* c = Widget<UIEffectCircleProgress>(EffectEnum::CircleProgress, car);
    EXPECT_NE(c, a);
    c->StartProgress(5);
    EXPECT_EQ(Pool("CircleProgress").size(), 2u);
    auto* d = Widget<UIEffectCircleProgress>(EffectEnum::CircleProgress, car);  // both in use: one more
    EXPECT_EQ(Pool("CircleProgress").size(), 3u);
    EXPECT_NE(d, a);
    EXPECT_NE(d, c);

    // The canvas sees the scene through the main camera, from behind it.
    auto* canvas = manager().gameObject()->GetChild(0)->GetComponent<engine::ui::Canvas>();
    EXPECT_EQ(canvas->worldCamera.Get(), &camera());
    EXPECT_EQ(canvas->planeDistance, -10);
}

TEST_F(Effects, AWorldEffectShowsForMoreThanThreeSecondsAndPutsItsPlaceAndScaleBack) {
    engine::Transform* customer = Target({4, 0, 2});
    GameObject* o = manager().ShowWorldEffect(customer, EffectEnum::AngryNormal, false);
    ASSERT_NE(o, nullptr);
    // ShowWorldEffect only places the effect; it stays hidden until StartEffect, so a caller that
    // forgets the second step shows nothing.
    EXPECT_FALSE(o->activeSelf());
    EXPECT_EQ(o->transform()->position(), Vector3(4, 0, 2));
    auto* fx = o->GetComponent<WorldEffectAngry>();
    // The offset is added to the place already set, (4, 0, 2) + (0, 1, 0) = (4, 1, 2), and the
    // second argument becomes the scale on all axes.
    fx->StartEffect({0, 1, 0}, 0.5f);
    EXPECT_TRUE(o->activeSelf());
    EXPECT_EQ(o->transform()->position(), Vector3(4, 1, 2));
    EXPECT_EQ(o->transform()->localScale(), Vector3(0.5f, 0.5f, 0.5f));
    Frames(192);  // exactly 3 s: not more than its life
    EXPECT_TRUE(o->activeSelf());
    // The 193rd frame is the first past 3 s. Ending also undoes the offset and the scale, so the
    // instance goes back as it was handed out.
    Frames(1);
    EXPECT_FALSE(o->activeSelf());
    EXPECT_EQ(o->transform()->position(), Vector3(4, 0, 2));
    EXPECT_EQ(o->transform()->localScale(), Vector3(1, 1, 1));
}

TEST_F(Effects, AFollowingEffectMovesWithItsOwnerAndIsTakenAwayByTheNextUser) {
    engine::Transform* car = Target({0, 0, 0}, "Car");
    GameObject* o = manager().ShowWorldEffect(car, EffectEnum::FaceSmile, true);
    o->GetComponent<WorldEffectFace>()->StartEffect({}, 1);
    // No frame runs between this move and the check, so the effect follows by being a child of the
    // car, not by a per-frame update.
    car->SetPosition({10, 0, 0});
    EXPECT_EQ(o->transform()->position(), Vector3(10, 0, 0));
    // 200 frames are 3.125 s, just past the effect's life.
    Frames(200);
    EXPECT_FALSE(o->activeSelf());
    EXPECT_EQ(o->parent(), car->gameObject());  // left there, inactive

    // The next user that does not follow gets it back under its pool: it no
    // longer moves with the car.
    engine::Transform* other = Target({-5, 0, 3}, "Other");
    EXPECT_EQ(manager().ShowWorldEffect(other, EffectEnum::FaceSmile, false), o);
    o->GetComponent<WorldEffectFace>()->StartEffect({}, 1);
    car->SetPosition({20, 0, 0});
    EXPECT_EQ(o->transform()->position(), Vector3(-5, 0, 3));
}

// A showing cut short (its owner put away mid-show) or a coin burst's end must
// leave the next showing its full time and the template's scale.
TEST_F(Effects, AReusedEffectRunsItsWholeLifeAtItsOwnScale) {
    engine::Transform* customer = Target({0, 0, 0});
    GameObject* blast = manager().ShowWorldEffect(customer, EffectEnum::MoneyBlast, false);
    auto* burst = blast->GetComponent<WorldEffectMoneyBlast>();
    burst->StartEffect({}, 1);
    Frames(1);
    EXPECT_TRUE(burst->particleSystem->isPlaying());
    // With the frame before, 201 have run, nine more than the 192 that make up three seconds.
    Frames(200);
    ASSERT_FALSE(blast->activeSelf());
    EXPECT_FALSE(burst->particleSystem->isPlaying());
    // Its second showing lasts its three seconds too.
    EXPECT_EQ(manager().ShowWorldEffect(customer, EffectEnum::MoneyBlast, false), blast);
    burst->StartEffect({}, 1);
    // If the first showing's elapsed time were kept, the effect would already be over its limit
    // and gone within these ten frames.
    Frames(10);
    EXPECT_TRUE(blast->activeSelf());
    // 10 + 183 = 193 frames, again the first one past three seconds.
    Frames(183);
    EXPECT_FALSE(blast->activeSelf());

    engine::Transform* agent = Target({1, 0, 1}, "Agent");
    GameObject* face = manager().ShowWorldEffect(agent, EffectEnum::FaceCool, true);
    face->GetComponent<WorldEffectFace>()->StartEffect({}, 0.5f);
    Frames(128);  // 2 s in, the agent goes back to its pool
    agent->gameObject()->SetActive(false);
    // The face is a child of the agent, so it went inactive with it and counts as free although
    // only two of its three seconds had run.
    EXPECT_EQ(manager().ShowWorldEffect(Target({3, 0, 3}), EffectEnum::FaceCool, true), face);
    face->GetComponent<WorldEffectFace>()->StartEffect({}, 0.5f);
    // The scale starts from the template's again. Applied on top of the 0.5 left by the
    // interrupted showing, it would be 0.25.
    EXPECT_EQ(face->transform()->localScale(), Vector3(0.5f, 0.5f, 0.5f));
    // 150 frames are about 2.3 s. With the earlier two seconds still counted, the face would have
    // gone after little more than one.
    Frames(150);
    EXPECT_TRUE(face->activeSelf());
    Frames(50);
    EXPECT_FALSE(face->activeSelf());
    EXPECT_EQ(face->transform()->localScale(), Vector3(1, 1, 1));
}

TEST_F(Effects, TheProgressMarkerGrowsByHalfWithinASecondOvershootingFirst) {
    GameObject* o = manager().ShowWorldEffect(Target({0, 0, 0}), EffectEnum::InstanceProgress, false);
    auto* marker = o->GetComponent<WorldEffectInstanceProgress>();
    marker->StartEffect({}, 2);
    // The growth is an added 0.5, from 2 to 2.5, not a factor of one and a half, which would end
    // at 3.
    marker->StartTween();
    float peak = 0;
    // The scale is sampled after each frame of the second, because the end value alone would not
    // show the overshoot.
    for (int i = 0; i < 64; ++i) {
        Frames(1);
        peak = std::max(peak, o->transform()->localScale().x);
    }
    EXPECT_GT(peak, 2.5f);
    EXPECT_FLOAT_EQ(o->transform()->localScale().x, 2.5f);
    Frames(200);
    EXPECT_EQ(o->transform()->localScale(), Vector3(1, 1, 1));
}

TEST_F(Effects, TheWrappersStartTheirTexts) {
    engine::Transform* worker = Target({0, 0, 0});
    manager().ShowExpText(worker, "+5");
    manager().ShowMoneyText(worker, "+1.2K");
    manager().ShowCarPriceText(worker, "3.4K");
    manager().ShowMoneyBlast(worker);
    // The wrappers' results are not used here, so the started instance is found as the first
    // active one in its pool.
    auto shown = [&](const std::string& pool) {
        for (GameObject* o : Pool(pool))
            if (o->activeSelf()) return o;
        // The cast gives both returns the same type; a bare nullptr would break the lambda's
        // return type deduction.
        return static_cast<GameObject*>(nullptr);
    };
    ASSERT_NE(shown("ExpText"), nullptr);
    EXPECT_EQ(shown("ExpText")->GetComponent<UIEffectText>()->showText->text(), "+5");
    EXPECT_EQ(shown("ExpText")->parent(), manager().UIRoot2->gameObject());
    EXPECT_EQ(shown("MoneyText")->GetComponent<UIEffectMoneyText>()->moneyText->text(), "+1.2K");
    EXPECT_EQ(shown("CarFllowPrice")->GetComponent<UIEffectCarFllowPrice>()->price->text(), "3.4K");
    EXPECT_NE(shown("MoneyBlast"), nullptr);
}

TEST_F(Effects, LookupsAndTheirMisses) {
    auto* dialogs = SignDialogManager::Instance();
    ASSERT_NE(dialogs, nullptr);
    // Writing a value of its own keeps this check independent of what the scene's table holds, and
    // erasing a key below forces the miss.
    dialogs->dialogDic.insert_or_assign(DialogEnum::CustomerBuy, std::vector<int>{4711});
    EXPECT_EQ(dialogs->GetDialogId(DialogEnum::CustomerBuy), 4711);
    dialogs->dialogDic.erase(DialogEnum::CzHouGeLow);
    EXPECT_EQ(dialogs->GetDialogId(DialogEnum::CzHouGeLow), 0);
    EXPECT_TRUE(log_->Contains(" 寻路文字气泡 dialogDic not ContainsKey CzHouGeLow"));
    EXPECT_EQ(dialogs->GetPerfectDialogId(), 400301);

    auto* signs = SignSpriteManager::Instance();
    ASSERT_NE(signs, nullptr);
    EXPECT_EQ(signs->GetSignColor(TouchableSignEnum::LaJi), engine::Color(114 / 255.0f, 64 / 255.0f, 230 / 255.0f, 1));
    // A missing colour falls back to white and a log line, so a caller still gets something it can
    // draw with.
    EXPECT_EQ(signs->GetSignColor(TouchableSignEnum::GuideLaJi), engine::Color::white());
    EXPECT_TRUE(log_->Contains("EffectsManager 未包含类型为 GuideLaJi 的颜色"));
    ASSERT_NE(signs->GetCarTroubleSprite(VoWork::CarRepairEnum::CleanCar), nullptr);
    // Cutting the list short takes away the entry that was found just above. The lookup must then
    // log and return null instead of reading past the end.
    signs->carSignSprites.resize(13);
    EXPECT_EQ(signs->GetCarTroubleSprite(VoWork::CarRepairEnum::CleanCar), nullptr);
    EXPECT_TRUE(log_->Contains("EffectsManager 未包含类型为 CleanCar 的资源"));
    EXPECT_NE(signs->GetSignSprite(TouchableSignEnum::ZuiJiu), nullptr);

    auto* faces = EmojiSpriteManager::Instance();
    EXPECT_NE(faces->GetEmojiSprite(ActionEffectEmojiEnum::RectNuLi), nullptr);
    EXPECT_EQ(faces->GetEmojiSprite(ActionEffectEmojiEnum::None), nullptr);

    // A colour table that already holds one of the three built-in keys.
    GameObject* o = world().CreateObject("Signs2", nullptr, false);
    // The object is inactive while the component is added, so the key can go in before activation
    // makes the component add its built-in colours.
    o->SetActive(false);
    auto* twice = o->AddComponent<SignSpriteManager>();
    twice->SignColor.insert(TouchableSignEnum::WeiXiu, engine::Color::black());
    o->SetActive(true);
    EXPECT_TRUE(log_->Contains("SignColor already holds WeiXiu"));
    // The entry that was there first wins; the built-in colour is reported and dropped.
    EXPECT_EQ(twice->GetSignColor(TouchableSignEnum::WeiXiu), engine::Color::black());
}

TEST_F(Effects, TheStarPlaysInTheMiddleOfItsParentAndGoesBackAfterHalfASecond) {
    manager().GetDorvEffects();
    GameObject* panel = world().CreateObject("Panel", manager().UIRoot2->gameObject(), true);
    manager().ShowUIStarEffect(panel->rectTransform(), true);
    engine::ui::SkeletonGraphic* star = manager().lastStarGraphic();
    ASSERT_NE(star, nullptr);
    EXPECT_EQ(star->CurrentAnimation(), "dianji");
    EXPECT_EQ(star->gameObject()->parent(), panel);
    EXPECT_EQ(star->transform()->localScale(), Vector3(0.55f, 0.55f, 0.55f));
    // 31 frames are about 0.48 s and 33 about 0.52 s, one on each side of the half second.
    Frames(31);
    EXPECT_TRUE(star->gameObject()->activeSelf());
    Frames(2);
    EXPECT_FALSE(star->gameObject()->activeSelf());
}

TEST_F(Effects, ABoxOpensWithItsKindsAnimationAndCallsBackOnceWhenDone) {
    GameObject* screen = world().CreateObject("CardDraw", manager().UIRoot2->gameObject(), true);
    GameObject* box = world().CreateObject("Box", screen, true);
    box->SetActive(false);
    auto* effect = screen->AddComponent<ChestOpenEffect>();
    effect->mSkeleton = box->AddComponent<engine::ui::SkeletonGraphic>();
    // The order matters: ShowEffect counts kinds from 1, so kind 3 picks index 2, "middle", as the
    // skin check below confirms.
    for (const char* kind : {"free", "junior", "middle", "senior"})
        effect->mSkeletonData.push_back(
            engine::Resources::Load<engine::ui::SkeletonData>(std::string("Effects/宝箱/") + kind + "/box"));
    int first = 0, second = 0;
    // The callbacks' owner is a local of the test, so it outlives all the frames in which they
    // could run.
    struct Owner : engine::Object {
        std::string ToString() const override { return "owner"; }
    } owner;
    effect->ShowEffect(2, engine::Delegate<>::Owned(&owner, 1, [&] { ++first; }));
    Frames(32);
    // Opened again before the first finished: only the second callback runs.
    effect->ShowEffect(3, engine::Delegate<>::Owned(&owner, 2, [&] { ++second; }));
    EXPECT_TRUE(box->activeSelf());
    EXPECT_EQ(effect->mSkeleton->skeletonData->Skins().front(), "middle");
    // Counted from the second opening, the animation is still running after 76 frames and done by
    // 78. The sum catches either callback coming early.
    Frames(76);
    EXPECT_EQ(first + second, 0);
    Frames(2);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_FALSE(effect->HasPendingCompletion());
    // Three more seconds show that the callback is not repeated.
    Frames(200);
    EXPECT_EQ(second, 1);
}

}  // namespace
