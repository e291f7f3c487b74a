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

  // (Show(bool) of the base is not brought in: a text literal would pick it over this.)
  void Show(const std::string& description);

  void OnOkayClicked();
  void OnCloseClicked();
  void Hide(Callback onFinished = nullptr) override;

  void BindWidgets(WidgetBinder& binder) override;
  void Awake() override;
};

}  // namespace fz
