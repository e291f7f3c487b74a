#pragma once
// The evolution popup (layout popup_evolve). Three faces: below the max level the progress
// toward the next evolution; at the max level the stone bag, the three stone slots, the
// success chance and the double-stone offer; with no further evolution the release. Stones
// move one tap (or one hold repeat) at a time. Evolving hands over to the effect popup,
// whose close shows the result in the catch popup (or announces a new line) and saves.
// Evolving and releasing act once per showing.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/LayoutBound.h"
#include "game/creatures/EvolveActions.h"
#include "game/creatures/EvolveStoneSelection.h"
#include "game/ui/PopupBaseController.h"

namespace fz {

class Button;
class CanvasGroup;
class GameObject;
class HueEffect;
class Image;
class PopupCatchController;
class PopupEvolveEffectController;
class PopupEvolveStoneBagItemController;
class PopupEvolveStoneController;
class Slider;
class StoneData;
class Text;
class FuzzletData;
struct FuzzletInfo;

class PopupEvolveController : public PopupBaseController, public LayoutBound {
 public:
  static constexpr const char* kLayout = "popup_evolve";
  static constexpr const char* kBreatheMachine = "breathe";  // the creature picture
  static constexpr int kMinBagCells = 6;
  static constexpr int kBagColumns = 6;
  static constexpr float kBagCellPitch = 136;  // reference pixels
  static constexpr float RELEASE_TO_CLOSE_SECONDS = 0.3f;
  static constexpr float FLIGHT_SECONDS = 0.5f;
  static constexpr int MAX_FLYING_PIECES = 8;

  Callback onEvolveFinished;
  Handle<PopupCatchController> popupCatchController;  // found on the screen when unset
  Handle<PopupEvolveEffectController> popupEvolveEffectController;

  Text* txtName = nullptr;
  Text* txtDescription = nullptr;
  Text* txtStoneValue = nullptr;
  GameObject* successChangeContainer = nullptr;
  Text* txtEvolveSuccessChange = nullptr;
  Image* imgFuzzlet = nullptr;
  HueEffect* imgFuzzletHSVModifier = nullptr;
  Text* txtLevel = nullptr;
  Slider* sliderLevel = nullptr;
  Button* btnHeal = nullptr;
  Button* btnEvovle = nullptr;
  Button* btnRelease = nullptr;
  Button* btnClose = nullptr;
  GameObject* notEvovlable = nullptr;
  GameObject* stoneContainer = nullptr;
  PopupEvolveStoneController* stone1 = nullptr;
  PopupEvolveStoneController* stone2 = nullptr;
  PopupEvolveStoneController* stone3 = nullptr;
  GameObject* stoneBagContainer = nullptr;
  GameObject* stoneBagItemContainer = nullptr;
  GameObject* stoneBagItemPrefab = nullptr;
  Button* x2RandomStoneBox = nullptr;
  GameObject* stoneX2Container = nullptr;
  Image* stoneX2 = nullptr;
  Image* imgBg = nullptr;
  GameObject* animFuzzlet = nullptr;
  CanvasGroup* canvasGroup = nullptr;

  std::vector<PopupEvolveStoneBagItemController*> stoneBagItemControllers;
  std::shared_ptr<FuzzletData> fuzzletData;
  const FuzzletInfo* fuzzletInfo = nullptr;
  EvolveStoneSelection selection;  // the three slots and x2Stone

  void BindWidgets(WidgetBinder& binder) override;
  void Awake() override;

  // Opens for a record; clears the callbacks of an earlier showing (set them after).
  void Show(std::shared_ptr<FuzzletData> record);
  using PopupBaseController::Show;

  void Refresh();
  void RefreshStoneBagItems();
  void RefreshSelectedStones();
  int GetTotalStoneSelected() const { return selection.Total(); }
  int GetEvolveStoneNeeded() const;
  StoneType x2Stone() const { return selection.x2Stone; }

  void OnStoneBagItemClicked(PopupEvolveStoneBagItemController& cell);
  void OnStoneClicked(PopupEvolveStoneController& slot);
  void UnSelectStoneAtIndex(int index);
  void OnEvolveClick();
  void OnX2RandomStoneClicked();
  void OnReleaseClick();
  void OnHealClick();
  void OnCloseClicked();  // also the back key

  void ShowFlyingEffect(GameObject& from, GameObject& to, int quantity, Callback onReachTarget);

  // The face shown: 0 progress, 1 stones, 2 no further evolution.
  int face() const;
  // An evolution or a release was taken since the last Show.
  bool acted() const { return acted_; }
  // The stone slots, 0..2.
  PopupEvolveStoneController* StoneSlot(int index) const;

 private:
  void AfterEffect(const EvolveOutcome& outcome);
  void ShowNotice(const std::string& message);
  PopupCatchController* CatchPopup();
  PopupEvolveEffectController* EffectPopup();
  PopupEvolveStoneBagItemController* CellOf(StoneType type) const;
  std::vector<std::shared_ptr<StoneData>> OwnedStones() const;

  bool acted_ = false;
};

}  // namespace fz
