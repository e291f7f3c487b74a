#pragma once
// An engine on a manual clock with the tween service and one object to move.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/ManualTimeSource.h"
#include "engine/tween/TweenManager.h"

namespace fz {

class TweenFixture : public ::testing::Test {
 protected:
  static constexpr double kFrame = 1.0 / 60.0;

  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.Step(kFrame);
  }
  long long frame() const { return engine.time().frameCount(); }
  // A callback that notes its name in `log`.
  std::function<void()> Note(std::string what) {
    return [this, what] { log.push_back(what); };
  }

  ManualTimeSource clock;
  Engine engine{clock};
  TweenManager& tweens = engine.Service<TweenManager>();
  GameObject* obj = engine.CreateGameObject("obj");
  Transform& tr = obj->transform();
  std::vector<std::string> log;
};

}  // namespace fz
