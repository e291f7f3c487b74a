#pragma once
// An engine on a manual clock with one object and a helper that builds a state machine
// from inline JSON.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/AnimatorSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/ManualTimeSource.h"

namespace fz {

class AnimFixture : public ::testing::Test {
 protected:
  static constexpr double kFrame = 1.0 / 60.0;

  std::shared_ptr<const AnimatorController> Machine(const std::string& json) {
    std::string error;
    auto c = AnimatorController::Parse(json, "test", &error);
    EXPECT_TRUE(c) << error;
    return c;
  }
  Animator* Attach(std::shared_ptr<const AnimatorController> c) { return obj->AddComponent<Animator>(std::move(c)); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.Step(kFrame);
  }
  long long frame() const { return engine.time().frameCount(); }

  ManualTimeSource clock;
  Engine engine{clock};
  AnimatorSystem& system = engine.Service<AnimatorSystem>();
  GameObject* obj = engine.CreateGameObject("popup");
};

}  // namespace fz
