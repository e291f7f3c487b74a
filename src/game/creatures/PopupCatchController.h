#pragma once
// The catch popup. In its NewlyCatched state it presents a hatched creature and the player
// decides its fate: catch it (into the first free slot; with every slot open and full, into
// the bag, turning into an orb that flies there; else the replace step), fight it (the
// fighter selection; closing that comes back here) or release it for its sell price (also
// the back key). Every path ends placed, released or fought, and only one decision is taken
// per showing, so a second tap or the back key during an orb or a coin flight changes
// nothing. In its ShowDescription state it presents an evolution's result with one OK.
#include <functional>

#include "engine/core/Object.h"
#include "engine/ui/LayoutBound.h"
#include "game/ui/PopupBaseController.h"

namespace fz {

class Animator;
class Button;
class GameObject;
class Image;
class PopupRemoveController;
class Text;
struct FuzzletInfo;

class PopupCatchController : public PopupBaseController, public LayoutBound {
 public:
  enum class State { NewlyCatched = 0, ShowDescription = 1 };
  // The creature picture's state machine (assets/anim/catch_orb.json) and its orb clip.
  static constexpr const char* kOrbMachine = "catch_orb";
  static constexpr const char* kTurnToOrbClip = "TurnToOrb";
  static constexpr float FLIGHT_TO_HIDE_SECONDS = 0.2f;
  static constexpr float RELEASE_TO_HIDE_SECONDS = 0.2f;
  static constexpr float REPLACE_TO_FINISH_SECONDS = 1.0f;
  static constexpr float COINS_ABOVE_PICTURE = 2.0f;  // world units

  Callback onFinished;
  Handle<PopupRemoveController> popupRemoveController;  // found in the loaded scenes when unset
  Text* txtName = nullptr;
  Text* txtDescription = nullptr;
  Image* imgFuzzlet = nullptr;
  Image* imgFuzzletYellow = nullptr;
  GameObject* imgYellowCircle = nullptr;
  Text* txtForm = nullptr;
  Handle<Animator> imgFuzzletAnimator;
  float turnToOrbClip = 0;  // seconds of the orb clip
  Button* btnCatch = nullptr;
  Button* btnBattle = nullptr;
  Button* btnRelease = nullptr;
  Button* btnOkey = nullptr;

  const FuzzletInfo* fuzzletInfo = nullptr;
  State state = State::NewlyCatched;
  bool isEvolveFailed = false;

  void BindWidgets(WidgetBinder& binder) override;
  void Awake() override;

  void Show(const FuzzletInfo& info, State state, bool isEvolveFailed);
  using PopupBaseController::Show;
  void OnCatchClicked();
  void OnBattleClicked();
  void OnReleaseClicked();
  void OnOkeyClicked();
  // The back key: okay in ShowDescription, release in NewlyCatched.
  void OnCloseClicked();

  // A decision was taken since the last Show (further ones are ignored).
  bool decided() const { return decided_; }

 private:
  bool Decide();
  void CatchIntoSlot();
  void CatchIntoBag();
  void OpenReplaceStep();
  void PlaceReplacing(int index, bool boughtSlot);
  void ShowAgain();
  void Finish();
  PopupRemoveController* RemovePopup();

  bool decided_ = false;
};

}  // namespace fz
