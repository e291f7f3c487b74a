#pragma once
// The tutorial's battle lesson, on the tutorial's object: the first catch after the tutorial,
// the focus guide points at the catch popup's battle button, at the first creature that can
// fight, at the boosts (when none runs yet: each one in stock, with its balloon and the
// lesson's texts, then the popup's close) and last at GRAB. With no creature that can fight it
// waits for a later catch. It steps through the tutorial's own tools (the guide, the tap
// blocker, the held back key).
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace fz {

class GamePlayTutorialController;

class TutorialBattleLesson : public Component {
 public:
  using Callback = std::function<void()>;

  Handle<GamePlayTutorialController> tutorial;

  // Starts the lesson unless it runs; onFinished once it has been given.
  void Give(Callback onFinished);
  bool running() const { return lesson_.running(); }

 private:
  Routine Lesson(Callback onFinished);
  Routine Steps(Callback onFinished);
  Routine Boosts();
  void Block(bool on);

  RoutineHandle lesson_;
};

}  // namespace fz
