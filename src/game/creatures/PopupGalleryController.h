#pragma once
// The gallery (layout "popup_gallery"): one creature line per page, its eight forms locked or
// unlocked with their notices and one-time rewards, or the line's locked cover. Pages turn
// with the arrows (both always shown, wrapping round), a swipe of the pointer or the arrow
// keys, but not while a detail is open above it. Opened on a newly reached line it plays
// the unlock animation; a later showing starts with the page whole again.
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "engine/ui/LayoutBound.h"
#include "game/ui/PopupBaseController.h"

namespace fz {

class Button;
class CanvasGroup;
class GameObject;
class Image;
class PopupGalleryDetailController;
class PopupGalleryItemController;
class Text;

class PopupGalleryController : public PopupBaseController, public LayoutBound {
 public:
  static constexpr const char* kLayout = "popup_gallery";
  static constexpr float UNLOCK_DELAY = 0.7f;
  static constexpr float COVER_SECONDS = 0.4f;
  static constexpr float COVER_SCALE = 10;
  static constexpr float ITEM_SECONDS = 0.15f;
  static constexpr float LINE_SECONDS = 0.3f;
  // A swipe: far enough sideways (reference pixels), more sideways than up or down, quick.
  static constexpr float SWIPE_DISTANCE = 120;
  static constexpr float SWIPE_SECONDS = 0.6f;

  Handle<PopupGalleryDetailController> detailController;  // found on the screen when unset
  GameObject* unlockedContainer = nullptr;
  std::vector<PopupGalleryItemController*> itemControllers;
  CanvasGroup* lineContainer = nullptr;
  Text* txtFuzzletType = nullptr;
  CanvasGroup* notUnlockedContainer = nullptr;
  Image* img1stFuzzlet = nullptr;
  Text* txtGetXToUnlock = nullptr;
  Text* txtGetByEvolveFromX = nullptr;
  Text* txtFuzzletType2 = nullptr;
  Text* txtPage = nullptr;
  Text* txtFuzzletCount = nullptr;
  Button* btnLeft = nullptr;
  Button* btnRight = nullptr;
  Button* btnClose = nullptr;
  int page = 0;

  void BindWidgets(WidgetBinder& binder) override;
  void Awake() override;
  void Update() override;

  // -1 opens on the first line with a form never viewed; a level-1 id opens its line with
  // the unlock animation.
  void Show(int showAnimationUnlockFuzzletWithId = -1);
  void Refresh();
  void OnClick(PopupGalleryItemController& item);
  void OnLeftArrowClick();
  void OnRightArrowClick();
  void OnCloseClicked();  // also the back key
  void AnimateUnlockPage();
  // Open and on top of every other popup.
  bool IsTopmost() const;
  int PageCount() const;

 private:
  Routine UnlockRoutine();
  void MakePageWhole();
  PopupGalleryDetailController* Detail();

  RoutineHandle unlock_;
  bool pressed_ = false;
  Vec2 pressAt_;
  double pressTime_ = 0;
};

}  // namespace fz
