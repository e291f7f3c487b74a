#pragma once
// The splash scene's router: once before its first frame it loads the scene that belongs
// to the player's tutorial stage, so a player who quit mid-tutorial comes back to it.
#include <string>

#include "engine/core/Component.h"

namespace fz {

class SplashScreenController : public Component {
 public:
  // 0 story, 1 sky dive, -1 (Done) menu, any other stage the play screen.
  static const char* SceneForStage(int tutorialStage);
  void Start() override;
};

}  // namespace fz
