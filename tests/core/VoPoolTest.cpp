/*
 * An object pool is filled from a template, asked for instances and emptied again, all inside one
 * test game. An instance counts as free while it is inactive: Create returns it still inactive,
 * the caller activates it to claim it, and Destory deactivates it to give it back. A pool has to
 * be registered under its name before Create can serve it.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/VoPool.h"
#include "tests/support/TestGame.h"
#include "engine/object/World.h"
#include "engine/scene/Templates.h"
#include "engine/util/Log.h"

namespace {

using VoWork::VoPool;

class Pool : public ::testing::Test {
protected:
    // Declared first because members are built in order, and the pool, the template and the car
    // below all need the game to exist.
    testsupport::TestGame player;
    VoPool* pool = VoPool::Instance();
    // An object template, as the callers load them.
    engine::GameObject* smoke = [] {
        auto t = engine::World::CreateDetached("YanWu");
        t->transform()->SetPosition({1, 2, 3});
        return engine::Templates::Add("Prefabs/Effects/YanWu", std::move(t));
    }();
    engine::GameObject* elsewhere = engine::GameObject::Create("Car");
};

TEST_F(Pool, RegistMakesInactiveCopiesUnderTheHolderOnce) {
    pool->Regist("YanWu", smoke, 2, true);
    engine::GameObject* holder = engine::Find("YanWuPool");
    ASSERT_TRUE(holder);
    EXPECT_EQ(holder->parent(), pool->gameObject());
    EXPECT_EQ(pool->gameObject()->name(), VoPool::DefaultRootObjectPoolName);
    ASSERT_EQ(holder->childCount(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_FALSE(holder->GetChild(i)->activeSelf());
        EXPECT_EQ(holder->GetChild(i)->name(), "YanWu(Clone)");
        // The template stands at (1, 2, 3), so y = 2 shows that the copies keep its position.
        EXPECT_EQ(holder->GetChild(i)->transform()->position().y, 2.0f);
    }
    // Registering a known name again changes nothing, even with a larger count: two instances
    // stay, not five.
    pool->Regist("YanWu", smoke, 5, true);
    EXPECT_EQ(holder->childCount(), 2u);
    EXPECT_EQ(pool->PooledObjects.at("YanWu").size(), 2u);
    EXPECT_EQ(pool->PooledObectsParent.at("YanWu").Get(), holder->transform());
}

TEST_F(Pool, CreateHandsOutFreeInstancesAndGrowsWhenAllAreInUse) {
    pool->Regist("YanWu", smoke, 2, true);
    engine::GameObject* first = pool->Create("YanWu");
    ASSERT_TRUE(first);
    EXPECT_FALSE(first->activeSelf());
    EXPECT_EQ(pool->Create("YanWu"), first);  // not activated: still free
    first->SetActive(true);
    engine::GameObject* second = pool->Create("YanWu");
    ASSERT_TRUE(second);
    EXPECT_NE(second, first);
    second->SetActive(true);
    // Both registered instances are active now, so the pool has to make a third one and keep it.
    engine::GameObject* third = pool->Create("YanWu");
    ASSERT_TRUE(third);
    EXPECT_NE(third, first);
    EXPECT_NE(third, second);
    EXPECT_EQ(pool->PooledObjects.at("YanWu").size(), 3u);
}

TEST_F(Pool, AReturnedInstanceIsNextEvenWhenMovedElsewhere) {
    pool->Regist("YanWu", smoke, 1, true);
    engine::GameObject* a = pool->Create("YanWu");
    a->SetActive(true);
    // Moves the instance out from under the holder, so the pool cannot rely on the holder's
    // children to find it again.
    a->transform()->SetParent(elsewhere->transform());
    engine::GameObject* b = pool->Create("YanWu");
    b->SetActive(true);
    // With b still active, a is the only free instance, and the next Create must pick it.
    pool->Destory(a);
    EXPECT_FALSE(a->activeSelf());
    EXPECT_EQ(pool->Create("YanWu"), a);
}

TEST_F(Pool, ADestroyedInstanceIsReplaced) {
    pool->Regist("YanWu", smoke, 2, true);
    engine::GameObject* a = pool->Create("YanWu");
    engine::Destroy(a);
    // The destroy takes effect during the step; without it Create would still meet the old object.
    player.Step(0.1);
    engine::GameObject* b = pool->Create("YanWu");
    ASSERT_TRUE(b);
    EXPECT_EQ(pool->PooledObjects.at("YanWu").size(), 2u);
    EXPECT_EQ(pool->PooledObjects.at("YanWu").back().poolObject.Get(), b);
}

TEST_F(Pool, UnknownPoolsAndMissingTemplatesLogTheirErrors) {
    engine::LogCapture log;
    EXPECT_EQ(pool->Create("Nope"), nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "VoPool.Get(Nope) not exist!"), 1u);

    pool->Regist("Ghost", nullptr, 2, true);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "未找到对象池想要注册的对象\"Ghost\""), 1u);
    // A missing template still leaves the registration entry, but no instances, so Create reports
    // the pool as not existing.
    EXPECT_TRUE(pool->ItemsToPool.contains("Ghost"));
    EXPECT_EQ(pool->Create("Ghost"), nullptr);
    EXPECT_EQ(log.Count("VoPool.Get(Ghost) not exist!"), 1u);
}

TEST_F(Pool, DestroyAllPoolsRemovesHoldersAndForgetsEveryPool) {
    pool->Regist("YanWu", smoke, 2, true);
    pool->DestroyAllPools();
    // The holders are gone only after a frame, hence the step before looking for one by name.
    player.Step(0.1);
    EXPECT_EQ(engine::Find("YanWuPool"), nullptr);
    EXPECT_TRUE(pool->ItemsToPool.empty());
    EXPECT_TRUE(pool->PooledObjects.empty());
    // The name must be free again; a leftover entry would make this call do nothing.
    pool->Regist("YanWu", smoke, 1, true);
    EXPECT_TRUE(pool->Create("YanWu"));
}

}  // namespace
