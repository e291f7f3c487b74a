#pragma once
// The stack of back-key handlers. A popup or panel that can be closed pushes its close
// operation when shown and removes it when closed; Escape released calls the handler on
// top. After a handled press the key rests for 0.2 s of real time (the game's time scale
// does not matter), so a double press closes one thing. A press while a full-screen video
// covers the screen is ignored. A handler that fails is logged
// and dropped, so the next press reaches the one below. Long-lived: the first controller
// survives scene changes, a later copy removes itself.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/PersistentSingleton.h"
#include "game/core/Delegate.h"

namespace fz {

using BackKeyHandler = Delegate<>;

class PressBackKeyController : public Component, public PersistentSingleton<PressBackKeyController> {
 public:
  static constexpr double kGuardSeconds = 0.2;

  bool enableCheckBackKey = true;
  std::vector<BackKeyHandler> onKeyBackClicked;  // the last entry is the top
  bool canPressButtonEscape = true;

  static PressBackKeyController* instance() { return registered(); }

  void RegisterNewCallback(BackKeyHandler onKeyBackClicked);
  // Removes the first handler equal to callBack, wherever it stands.
  void RemoveCurrentCallback(const BackKeyHandler& callBack);
  void ClearAllCallback();
  // While a full-screen video is on screen the back key does nothing here (the video has it).
  void SetCoveredByFullScreenAd(bool covered) { coveredByFullScreenAd_ = covered; }
  bool coveredByFullScreenAd() const { return coveredByFullScreenAd_; }

  void Awake() override;
  void OnEnable() override;
  void Start() override;

 private:
  Routine C_CheckBackKey();
  void HandlePress();

  RoutineHandle checking_;
  bool started_ = false;
  bool coveredByFullScreenAd_ = false;
};

}  // namespace fz
