/*
 * Shows one shared dialog as a message with a single button or as a question with two, where a
 * rewarded video may stand in for OK. The Show overloads store the opener's callbacks and Open
 * lays out the buttons. Every way out, be it a button, the back key or a finished video, goes
 * through CloseThen, which hides the dialog and then runs the one callback chosen.
 */
#include "game/ui/PopupNoticeController.h"

#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetBinder.h"
#include "game/services/VideoAdsManager.h"

namespace fz {

// Stays true while the hide animation plays, unlike isOpen, and is false when a parent is
// inactive.
bool PopupNoticeController::isShowing(Engine& engine) {
  PopupNoticeController* p = instance(engine);
  return p && p->gameObject().activeInHierarchy();
}

void PopupNoticeController::BindWidgets(WidgetBinder& b) {
  canvas = gameObject().GetComponent<Canvas>();
  b.Bind(_title, "_title");
  b.Bind(_message, "_message");
  b.Bind(_buttonDone, "_buttonDone");
  b.Bind(_buttonDoneTitle, "_buttonDoneTitle");
  b.Bind(_buttonOk, "_buttonOk");
  b.Bind(_buttonOkTitle, "_buttonOkTitle");
  b.Bind(_buttonCancel, "_buttonCancel");
  b.Bind(_buttonCancelTitle, "_buttonCancelTitle");
  b.Bind(buttonWatchVideo, "buttonWatchVideo");
  b.Bind(txtButtonWatchVideoTitle, "txtButtonWatchVideoTitle");
}

void PopupNoticeController::Awake() {
  // A second copy stops here, without animator or listeners.
  if (!Register(this)) return;
  EnsureAnimator(kPopupMachine);
  PopupBaseController::Awake();
  _buttonDone->onClick.AddListener([this] { onButtonDoneClick(); });
  _buttonOk->onClick.AddListener([this] { onButtonOkClick(); });
  _buttonCancel->onClick.AddListener([this] { onButtonCancelClick(); });
  buttonWatchVideo->onClick.AddListener([this] { OnButtonWatchVideoClick(); });
}

void PopupNoticeController::Show(const std::string& title, const std::string& message,
                                 const std::string& buttonTitle, Callback submit) {
  // Comes before any new text or callback is set: the old hide's callback may itself call Show,
  // and the content set below then has the last word.
  FinishRunningHide();
  _buttonDoneTitle->SetText(buttonTitle);
  onSubmit = std::move(submit);
  // Clears what an earlier dialog left behind; a leftover onClose would otherwise answer the back
  // key of this message.
  onCancel = nullptr;
  onClose = nullptr;
  Open(PopupType::Message, title, message, false);
}

void PopupNoticeController::Show(const std::string& title, const std::string& message,
                                 const std::string& buttonOkTitle, const std::string& buttonCancelTitle,
                                 Callback submit, Callback cancel, bool showVideoOnButtonOk) {
  Show(title, message, buttonOkTitle, buttonCancelTitle, std::move(submit), std::move(cancel), nullptr,
       showVideoOnButtonOk);
}

void PopupNoticeController::Show(const std::string& title, const std::string& message,
                                 const std::string& buttonOkTitle, const std::string& buttonCancelTitle,
                                 Callback submit, Callback cancel, Callback close, bool showVideoOnButtonOk) {
  FinishRunningHide();
  _buttonOkTitle->SetText(buttonOkTitle);
  // Both buttons get the same title, because only Open decides which of them is visible.
  txtButtonWatchVideoTitle->SetText(buttonOkTitle);
  _buttonCancelTitle->SetText(buttonCancelTitle);
  onSubmit = std::move(submit);
  onCancel = std::move(cancel);
  onClose = std::move(close);
  Open(PopupType::Dialog, title, message, showVideoOnButtonOk);
}

void PopupNoticeController::Open(PopupType type, const std::string& title, const std::string& message,
                                 bool showVideoOnButtonOk) {
  popupType = type;
  _title->SetText(title);
  _message->SetText(message);
  bool dialog = type == PopupType::Dialog;
  VideoAdsManager* ads = VideoAdsManager::Instance(engine());
  // A dialog that asks for a video when none is ready falls back to the plain OK button, so
  // onSubmit can run without a video having been watched.
  bool video = dialog && showVideoOnButtonOk && ads && ads->IsRewardedVideoReady();
  _buttonDone->gameObject().SetActive(!dialog);
  _buttonOk->gameObject().SetActive(dialog && !video);
  buttonWatchVideo->gameObject().SetActive(video);
  _buttonCancel->gameObject().SetActive(dialog);
  // CloseThen must name the same method when it removes the entry.
  RegisterBackKey(&PopupNoticeController::onButtonCloseClick);
  canvas->SetOverrideSorting(true);
  canvas->SetSortingOrder(kTopSortingOrder);
  PopupBaseController::Show(true);
}

// The callback is taken now: whatever the next Show sets belongs to the next opener.
void PopupNoticeController::CloseThen(Callback& callback) {
  RemoveBackKey(&PopupNoticeController::onButtonCloseClick);
  // A second press during the hide leaves the callbacks alone, so only the first choice is carried
  // out.
  if (isHiding) return;
  Hide([cb = std::exchange(callback, nullptr)] {
    if (cb) cb();
  });
}

void PopupNoticeController::onButtonDoneClick() { CloseThen(onSubmit); }
void PopupNoticeController::onButtonOkClick() { CloseThen(onSubmit); }
void PopupNoticeController::onButtonCancelClick() { CloseThen(onCancel); }

void PopupNoticeController::OnButtonWatchVideoClick() {
  VideoAdsManager* ads = VideoAdsManager::Instance(engine());
  if (!ads) return;
  Handle<PopupNoticeController> self(this);
  // Tells this showing from later ones. If the video starts at serial 4 and another Show makes it
  // 5 before the reward arrives, the reward does not press OK on the newer dialog.
  uint64_t serial = showSerial();
  ads->ShowRewardedVideo([self, serial] {
    // Only for the dialog that asked, still open.
    if (self && self->showSerial() == serial && self->isOpen()) self->onButtonOkClick();
  });
}

void PopupNoticeController::onButtonCloseClick() {
  // An explicit close callback wins. Without one the back key acts as the button in a message,
  // running onSubmit, and as Cancel in a dialog.
  if (onClose) {
    CloseThen(onClose);
    return;
  }
  if (popupType == PopupType::Message) onButtonDoneClick();
  else onButtonCancelClick();
}

}  // namespace fz
