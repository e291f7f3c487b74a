#pragma once
// The gameplay tutorial of whichever screen is open, as the catch popup reaches it: the
// battle lesson the first catch after the tutorial starts. The play screen's tutorial
// implements it; the default has no lesson (and so never calls back).
#include <functional>

namespace fz {

class TutorialPort {
 public:
  using Callback = std::function<void()>;
  virtual ~TutorialPort() = default;

  // GamePlayTutorialController.ShowTutorialBattle; onFinished only when the lesson was given.
  virtual void showTutorialBattle(Callback /*onFinished*/) {}
};

}  // namespace fz
