#pragma once
// The rating prompt: "Rate", "Later" and "Never", each answered once (the rating manager
// keeps it) before the prompt hides; the back key is "Later". It waits for the screen to be
// free: the battle's reward popup gone and its flights over. Made once by Install, it
// survives scene loads and is the rating manager's prompt while it lives.
#include "engine/ui/LayoutBound.h"
#include "game/services/RatePromptPort.h"
#include "game/ui/PopupBaseController.h"
#include "game/ui/SharedPopupInstance.h"

namespace fz {

class Button;
class Engine;

class PopupRateUsController : public PopupBaseController,
                              public LayoutBound,
                              public RatePromptPort,
                              public SharedPopupInstance<PopupRateUsController> {
 public:
  static constexpr const char* kLayout = "popup_rate_us";

  Button* btnRate = nullptr;
  Button* btnLater = nullptr;
  Button* btnNever = nullptr;

  // Builds the prompt once; null (logged) when the layout cannot be built.
  static PopupRateUsController* Install(Engine& engine);
  static PopupRateUsController* instance() { return registered(); }

  bool canOpenRatePrompt() const override;
  bool openRatePrompt() override;
  bool ratePromptOpen() const override { return isOpen(); }

  void OnRateClicked();
  void OnLaterClicked();
  void OnNeverClicked();

  void BindWidgets(WidgetBinder& binder) override;
  void Awake() override;
  void OnDestroy() override;

 private:
  void Close();
};

}  // namespace fz
