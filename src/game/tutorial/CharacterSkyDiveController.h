#pragma once
// The falling character of the sky dive. As it wakes it shows the head (and body) of the
// equipped character's look: the first when its id is 1, the second otherwise. Once no scene
// is loading it falls to the island in a straight line with the dive's whoosh; below the
// landing height it lands ("Landing"), and the landing clip's end (OnLandingFinished) plays
// the fanfare and runs onFinished, once.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace fz {

class Animator;
class GameObject;

class CharacterSkyDiveController : public Component {
 public:
  static constexpr const char* kLanding = "Landing";

  std::function<void()> onFinished;
  Handle<Animator> animator;
  Handle<GameObject> headSkyDive1, headSkyDive2;  // the two looks while falling
  Handle<GameObject> headHappy1, headHappy2;      // and after landing
  float landingY = 0.26f;    // world height the fall ends at
  float fallSeconds = 3;     // linear, from wherever it starts
  float landBelowY = 2;      // lands once lower than this

  void OnLandingFinished();
  bool landed() const { return landed_; }

  void Awake() override;
  void Start() override;

 private:
  Routine C_Fall();
  void ShowLook(bool first);

  bool landed_ = false;
  bool finished_ = false;
};

}  // namespace fz
