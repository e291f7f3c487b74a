#pragma once
// A small world for physics tests: a manual clock, an engine, helpers that make bodies
// and scenery, and a listener that writes every contact call into a shared log as
// "<receiver> <event> <other>".
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/ManualTimeSource.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/ContactListener.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

namespace fz::test {

using Log_ = std::vector<std::string>;

// Table rows print as their names in test output.
template <class Row, class = decltype(std::declval<const Row&>().name)>
std::ostream& operator<<(std::ostream& os, const Row& row) {
  return os << row.name;
}

class ContactRecorder : public Component, public ContactListener {
 public:
  explicit ContactRecorder(Log_* log) : log_(log) {}
  void OnTriggerEnter2D(Collider2D& other) override { Write("trigger-enter", other); }
  void OnTriggerExit2D(Collider2D& other) override { Write("trigger-exit", other); }
  void OnCollisionEnter2D(const Collision2D& c) override {
    Write("hit", *c.collider);
    lastHit = c;
  }
  void OnCollisionExit2D(const Collision2D& c) override { Write("leave", *c.collider); }
  std::optional<Collision2D> lastHit;

 private:
  void Write(const char* what, Collider2D& other) {
    log_->push_back(name() + " " + what + " " + other.name());
  }
  Log_* log_;
};

class PhysicsTest : public ::testing::Test {
 protected:
  Log_ log;  // outlives the engine, whose teardown may still talk to recorders
  ManualTimeSource clock;
  Engine engine{clock, 7};

  PhysicsWorld& world() { return engine.scenes().activeScene()->System<PhysicsWorld>(); }

  // A body (or scenery when type is empty) with one collider, at a world position.
  GameObject* Make(const std::string& name, Vec2 pos, ColliderShape shape,
                   std::optional<BodyType> type = BodyType::Dynamic, bool trigger = false) {
    GameObject* obj = engine.CreateGameObject(name);
    obj->transform().SetPosition(pos);
    if (type) obj->AddComponent<Rigidbody2D>(*type);
    obj->AddComponent<Collider2D>(std::move(shape))->SetTrigger(trigger);
    return obj;
  }
  GameObject* Floor(Vec2 pos = {0, -0.5f}, float width = 20) {
    return Make("floor", pos, ColliderShape::Box({width, 1}), std::nullopt);
  }
  ContactRecorder* Listen(GameObject* obj) { return obj->AddComponent<ContactRecorder>(&log); }

  // Frames of 1/60 s until the world has taken `steps` more physics steps.
  void Steps(int steps) {
    long long target = world().stepCount() + steps;
    while (world().stepCount() < target) engine.Step(1.0 / 60);
  }
  void Seconds(double s) { Steps(static_cast<int>(s / 0.02 + 0.5)); }

  int Count(const std::string& line) const { return static_cast<int>(std::count(log.begin(), log.end(), line)); }
  int IndexOf(const std::string& line) const {
    auto it = std::find(log.begin(), log.end(), line);
    return it == log.end() ? -1 : static_cast<int>(it - log.begin());
  }
};

}  // namespace fz::test
