/*
 * Takes copies from a pool, gives them back and takes them again, reading counters on the pooled
 * component to see which callbacks ran. The fixture builds a new clock, engine and pool for each
 * test, so the counts start at zero.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/ManualTimeSource.h"
#include "engine/pool/ObjectPool.h"
#include "engine/pool/Poolable.h"

namespace fz {
namespace {

struct Coin : Component, Poolable {
  int awakes = 0, spawns = 0, despawns = 0;
  void Awake() override { ++awakes; }
  void OnSpawned() override { ++spawns; }
  void OnDespawned() override { ++despawns; }
};

struct PoolTest : ::testing::Test {
  // Declaration order matters: the engine is built from the clock and the pool from the engine.
  ManualTimeSource clock;
  Engine engine{clock};
  ObjectPool pool{engine, Prefab{"Coin", [](GameObject& o) { o.AddComponent<Coin>(); }}};
};

TEST_F(PoolTest, AnObjectTakenAgainIsTheSameObjectReactivated) {
  GameObject* a = pool.Take();
  Coin* coin = a->GetComponent<Coin>();
  EXPECT_TRUE(a->activeInHierarchy());
  EXPECT_EQ(coin->awakes, 1);
  EXPECT_EQ(coin->spawns, 1);
  EXPECT_TRUE(pool.GiveBack(a));
  EXPECT_FALSE(a->activeInHierarchy());
  EXPECT_EQ(coin->despawns, 1);
  EXPECT_EQ(pool.countInactive(), 1);
  GameObject* b = pool.Take();
  EXPECT_EQ(a, b);
  // Awake ran when the copy was built and does not run for a reuse, while OnSpawned runs again.
  EXPECT_EQ(coin->awakes, 1);
  EXPECT_EQ(coin->spawns, 2);
  EXPECT_EQ(pool.countAll(), 1);
}

TEST_F(PoolTest, TakesWhileEmptyMakeNewCopiesAndStrangersAreRefused) {
  GameObject* a = pool.Take();
  GameObject* b = pool.Take();
  EXPECT_NE(a, b);
  EXPECT_EQ(pool.countAll(), 2);
  GameObject* stranger = engine.CreateGameObject("stranger");
  EXPECT_FALSE(pool.GiveBack(stranger));
  EXPECT_FALSE(ObjectPool::Return(stranger));
  EXPECT_TRUE(ObjectPool::Return(b));
  EXPECT_TRUE(pool.GiveBack(b)) << "giving back twice is harmless";
  EXPECT_EQ(b->GetComponent<Coin>()->despawns, 1);
}

TEST_F(PoolTest, TakenCopiesGoUnderTheParentAsked) {
  GameObject* machine = engine.CreateGameObject("machine");
  GameObject* a = pool.Take(&machine->transform());
  EXPECT_EQ(a->transform().parent(), &machine->transform());
  pool.GiveBack(a);
  EXPECT_NE(a->transform().parent(), &machine->transform());
  // One copy is already waiting, so ending at 3 rather than 4 shows that Prewarm tops up.
  pool.Prewarm(3);
  EXPECT_EQ(pool.countInactive(), 3);
}

}  // namespace
}  // namespace fz
