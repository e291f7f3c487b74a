#pragma once
// The shared message and confirm dialog. A Message has one Done button; a Dialog has OK
// (or, when asked and a rewarded video is ready, Watch-video carrying the OK title) and
// Cancel. The chosen button closes the dialog and, once it is hidden, runs that button's
// callback. The back key (and a close button, where the layout has one) runs onClose when
// one was given, else acts as Done or Cancel. One for the whole run: instance().
#include <string>

#include "engine/ui/LayoutBound.h"
#include "game/ui/PopupBaseController.h"
#include "game/ui/SharedPopupInstance.h"

namespace fz {

class Button;
class Canvas;
class Text;

class PopupNoticeController : public PopupBaseController,
                              public LayoutBound,
                              public SharedPopupInstance<PopupNoticeController> {
 public:
  enum class PopupType { Dialog = 0, Message = 1 };
  // Above every other canvas while a notice shows.
  static constexpr int kTopSortingOrder = 30000;

  Canvas* canvas = nullptr;
  Text* _title = nullptr;
  Text* _message = nullptr;
  Button* _buttonDone = nullptr;
  Text* _buttonDoneTitle = nullptr;
  Button* _buttonOk = nullptr;
  Text* _buttonOkTitle = nullptr;
  Button* _buttonCancel = nullptr;
  Text* _buttonCancelTitle = nullptr;
  Button* buttonWatchVideo = nullptr;
  Text* txtButtonWatchVideoTitle = nullptr;
  Callback onSubmit;
  Callback onCancel;
  Callback onClose;
  PopupType popupType = PopupType::Message;

  static PopupNoticeController* instance(Engine& engine) { return Find(engine); }
  // The instance exists and is active.
  static bool isShowing(Engine& engine);

  // A Message: Done titled buttonTitle runs onSubmit.
  void Show(const std::string& title, const std::string& message, const std::string& buttonTitle,
            Callback onSubmit = nullptr);
  // A Dialog: OK (or Watch-video) runs onSubmit, Cancel onCancel.
  void Show(const std::string& title, const std::string& message, const std::string& buttonOkTitle,
            const std::string& buttonCancelTitle, Callback onSubmit = nullptr, Callback onCancel = nullptr,
            bool showVideoOnButtonOk = false);
  // A Dialog whose back key runs only onClose.
  void Show(const std::string& title, const std::string& message, const std::string& buttonOkTitle,
            const std::string& buttonCancelTitle, Callback onSubmit, Callback onCancel, Callback onClose,
            bool showVideoOnButtonOk);
  using PopupBaseController::Show;

  void onButtonDoneClick();
  void onButtonOkClick();
  void onButtonCancelClick();
  void OnButtonWatchVideoClick();
  void onButtonCloseClick();

  void BindWidgets(WidgetBinder& binder) override;
  void Awake() override;

 private:
  void Open(PopupType type, const std::string& title, const std::string& message, bool showVideoOnButtonOk);
  void CloseThen(Callback& callback);
};

}  // namespace fz
