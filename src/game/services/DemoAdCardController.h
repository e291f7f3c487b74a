#pragma once
// Draws the demo ads service's card (layout "demo_ad_card"): our own house ad over the whole
// game with "Video", the seconds left and a close button. Closing it before the end is the
// player giving up the reward. Made once by Install, it survives scene loads and stays
// hidden between ads.
#include "engine/core/Component.h"
#include "engine/ui/LayoutBound.h"
#include "platform/DemoAdPresenter.h"

namespace fz {

class Button;
class AdCardHost;
class Engine;
class Text;

class DemoAdCardController : public Component, public LayoutBound, public DemoAdPresenter {
 public:
  static constexpr const char* kLayout = "demo_ad_card";

  // Builds the card and hands it to the run's ads service when that draws on a card; null
  // without one (logged when the layout cannot be built).
  static DemoAdCardController* Install(Engine& engine);

  void OpenCard(AdKind kind, int secondsLeft) override;
  void SetSecondsLeft(int secondsLeft) override;
  void CloseCard() override;

  void BindWidgets(WidgetBinder& binder) override;
  void Awake() override;
  void OnDestroy() override;

  Text* txtSecondsLeft = nullptr;
  Text* txtReward = nullptr;
  Button* btnCloseAd = nullptr;

 private:
  AdCardHost* Host() const;
};

}  // namespace fz
