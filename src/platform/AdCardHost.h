#pragma once
// An ads service that draws its ads on a card of the game's own (the desktop's house ad):
// the game's UI hands it the card and forwards the card's close button. Asked of any
// service through VideoAdsService::cardHost(); services whose ads draw themselves have none.
#include "platform/AdTypes.h"

namespace fz {

class DemoAdPresenter;

class AdCardHost {
 public:
  virtual ~AdCardHost() = default;
  // Not owned; null runs the ads unseen.
  virtual void SetPresenter(DemoAdPresenter* presenter) = 0;
  // The card's close button: ends the ad now; a video cut short pays nothing.
  virtual void CloseClicked() = 0;
  // What the card shows now (for the state dump): whether an ad is up, its kind and the
  // whole seconds of video left (0 when nothing shows).
  virtual bool showing() const = 0;
  virtual AdKind showingKind() const = 0;
  virtual int secondsLeft() const = 0;
};

}  // namespace fz
