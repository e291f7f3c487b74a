#pragma once
// The desktop's consent dialog: the game's own question, once, whether it may show its
// videos. "Allow videos" and "No videos" answer it; the back key closes it unanswered (the
// video asked for does not play, and the next one asks again). The answer reaches the
// consent service after the dialog has hidden. Made once by Install, it survives scene loads,
// sits above every popup but the video card, and draws the consent service's form.
#include <functional>

#include "engine/ui/LayoutBound.h"
#include "game/ui/PopupBaseController.h"
#include "game/ui/SharedPopupInstance.h"
#include "platform/ConsentFormPresenter.h"

namespace fz {

class Button;
class Engine;
class Text;

class PopupConsentController : public PopupBaseController,
                               public LayoutBound,
                               public ConsentFormPresenter,
                               public SharedPopupInstance<PopupConsentController> {
 public:
  static constexpr const char* kLayout = "popup_consent";

  Text* txtMessage = nullptr;
  Button* btnAllow = nullptr;
  Button* btnDecline = nullptr;

  // Builds the dialog once and hands it to the run's consent service; null (logged) when
  // the layout cannot be built.
  static PopupConsentController* Install(Engine& engine);
  static PopupConsentController* instance() { return registered(); }

  void OpenConsentForm(std::function<void(ConsentAnswer)> onAnswered) override;
  void OnAllowClicked() { Answer(ConsentAnswer::Allowed); }
  void OnDeclineClicked() { Answer(ConsentAnswer::Declined); }
  void OnCloseClicked() { Answer(ConsentAnswer::Dismissed); }

  void BindWidgets(WidgetBinder& binder) override;
  void Awake() override;
  void OnDestroy() override;

 private:
  void Answer(ConsentAnswer answer);

  std::function<void(ConsentAnswer)> onAnswered_;
};

}  // namespace fz
