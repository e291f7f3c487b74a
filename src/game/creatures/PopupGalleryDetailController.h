#pragma once
// A form's detail in the gallery (layout "popup_gallery_detail"): number, picture, name,
// story, element badges and matchups, and the forms it evolves into (a failed form shows
// those of the form before it). Opening it marks the form as viewed. A tap on an unlocked
// next form opens a fresh detail in this one's place, which takes over the back key; when
// that one closes it is destroyed and this one comes back.
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/LayoutBound.h"
#include "game/ui/PopupBaseController.h"

namespace fz {

class Button;
class FuzzletElementsView;
class Image;
class PopupGalleryDetailElementController;
class PopupGalleryItemController;
class Text;
struct FuzzletInfo;

class PopupGalleryDetailController : public PopupBaseController, public LayoutBound {
 public:
  static constexpr const char* kLayout = "popup_gallery_detail";
  static constexpr int kBadges = 3;
  static constexpr int kEvolutions = 3;

  Text* txtNo = nullptr;
  std::vector<PopupGalleryDetailElementController*> elementControllers;
  Image* icon = nullptr;
  Text* txtName = nullptr;
  Text* txtDescription = nullptr;
  FuzzletElementsView* elements = nullptr;
  std::vector<PopupGalleryItemController*> evolutions;
  Button* btnClose = nullptr;
  const FuzzletInfo* fuzzletInfo = nullptr;
  // The detail this one stands in for, brought back when this one closes.
  Handle<PopupGalleryDetailController> replaced;

  void BindWidgets(WidgetBinder& binder) override;
  void Awake() override;

  void Show(const FuzzletInfo& info);
  using PopupBaseController::Show;
  void Refresh();
  void OnLeftTypeClicked();
  void OnRightTypeClicked();
  void OnEvolutionClicked(PopupGalleryItemController& item);
  void OnCloseClicked();  // also the back key
  // The fresh detail open in this one's place, if any.
  PopupGalleryDetailController* nested() const { return nested_.get(); }

 private:
  Handle<PopupGalleryDetailController> nested_;
};

}  // namespace fz
