#pragma once
// "Do you want to release <name>!": the confirmation before a slot creature makes room for
// a hatched one. Yes reports once (the replace step hides this a moment later); close or the
// back key hide it and then report.
#include <string>

#include "engine/ui/LayoutBound.h"
#include "game/ui/PopupBaseController.h"

namespace fz {

class Button;
class Image;
class Text;

class PopupRemoveConfirmController : public PopupBaseController, public LayoutBound {
 public:
  Callback onCloseClicked;
  Callback onYesClicked;
  Image* imgIcon = nullptr;
  Text* txtDescription = nullptr;
  Button* btnYes = nullptr;
  Button* btnClose = nullptr;

  void BindWidgets(WidgetBinder& binder) override;
  void Awake() override;

  void Show(const std::string& icon, const std::string& name);
  using PopupBaseController::Show;
  // Takes the back key off, then hides.
  void Hide(Callback onFinished = nullptr) override;
  void OnYesClicked();
  void OnCloseClicked();
};

}  // namespace fz
