#pragma once
// Draws the demo ads service's full-screen card (the game's own house ad) and forwards its
// close button to its AdCardHost (DemoVideoAdsService::CloseClicked). Implemented by the game's UI; without
// one the demo ads run unseen, which is what tests want.
#include "platform/AdTypes.h"

namespace fz {

class DemoAdPresenter {
 public:
  virtual ~DemoAdPresenter() = default;
  // The card now covers the game; secondsLeft whole seconds of video remain.
  virtual void OpenCard(AdKind kind, int secondsLeft) = 0;
  virtual void SetSecondsLeft(int secondsLeft) = 0;
  virtual void CloseCard() = 0;
};

}  // namespace fz
