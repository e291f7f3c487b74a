#pragma once
// The privacy page of the settings: the switch that shares play statistics (kept on this
// computer only, as the page says; AnalyticsInit keeps the choice) and the player's answer
// about videos with "Ad choices", which opens the consent dialog again (shown only while
// there is one to open). Its own popup, so the settings can open it as one of their entries.
#include "engine/ui/LayoutBound.h"
#include "game/ui/PopupBaseController.h"

namespace fz {

class Button;
class Text;
class Toggle;

class PopupPrivacyController : public PopupBaseController, public LayoutBound {
 public:
  static constexpr const char* kLayout = "popup_privacy";
  static constexpr const char* kAdsAllowedText = "Videos are on.";
  static constexpr const char* kAdsDeclinedText = "Videos are off.";
  static constexpr const char* kAdsNotAskedText = "Videos: you have not chosen yet.";
  static constexpr const char* kNoAdsText = "This game has no videos here.";

  Toggle* toggleAnalytics = nullptr;
  Text* txtAnalyticsLabel = nullptr;
  Text* txtAnalyticsNote = nullptr;
  Text* txtAdsState = nullptr;
  Button* btnAdChoices = nullptr;
  Button* btnClose = nullptr;

  void Show();
  // What the page shows, from the stored choices (also when the consent dialog closes).
  void Refresh();
  void OnToggleAnalyticsValueChanged(bool on);
  void OnAdChoicesClicked();
  void OnCloseClicked();

  void BindWidgets(WidgetBinder& binder) override;
  void Awake() override;
  void Update() override;

 private:
  bool wasAsking_ = false;
};

}  // namespace fz
