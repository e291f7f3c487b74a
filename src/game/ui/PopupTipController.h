#pragma once
// The tip popup: a hint with a "Don't show again" box. OK ticks the box, runs
// onDontShowAgainClicked (the caller stores that the tip was seen) and closes; the close
// button and the back key only close, so the tip comes again next time. After the close
// the popup's own onClosed runs, then both callbacks are forgotten. One for the run:
// Instance().
#include <string>

#include "engine/ui/LayoutBound.h"
#include "game/ui/PopupBaseController.h"
#include "game/ui/SharedPopupInstance.h"

namespace fz {

class Text;
class Toggle;

class PopupTipController : public PopupBaseController,
                           public LayoutBound,
                           public SharedPopupInstance<PopupTipController> {
 public:
  // Its own, apart from PopupBaseController::onClosed; set by the caller after Show.
  Callback onClosed;
  Callback onDontShowAgainClicked;
  Text* txtDescription = nullptr;
  Toggle* toggleDontShowAgain = nullptr;

  static PopupTipController* Instance(Engine& engine) { return Find(engine); }

  // A text literal must not pick the base's Show(bool), hence the const char* form.
  void Show(const std::string& description);
  void Show(const char* description) { Show(std::string(description)); }
  using PopupBaseController::Show;

  void OnOkayClicked();
  void OnCloseClicked();
  void Hide(Callback onFinished = nullptr) override;

  void BindWidgets(WidgetBinder& binder) override;
  void Awake() override;
};

}  // namespace fz
