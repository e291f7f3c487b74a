#pragma once
// The desktop's video ads: no network, only our own house ad. Initializing and loading
// answer after a short delay of real time; showing an ad opens a full-screen card with a
// countdown of five seconds and a close button. A rewarded video watched to the end pays:
// its earned-reward callback runs on a thread of its own, as a network's would, so the
// game's hand-over to the main thread is exercised; closing the card early pays nothing.
// The reward thread is joined at once, so the frame the reward reaches the game is fixed.
// Runs from a FrameStart hook of the engine; all other answers come on the main thread.
#include <memory>

#include "engine/core/Engine.h"
#include "platform/AdCardHost.h"
#include "platform/VideoAdsService.h"

namespace fz {

class DemoAdPresenter;

class DemoVideoAdsService : public VideoAdsService, public AdCardHost {
 public:
  struct Timing {
    double initializeSeconds = 0.5;  // real time
    double loadSeconds = 1.0;
    double videoSeconds = 5;
  };

  explicit DemoVideoAdsService(Engine& engine);
  DemoVideoAdsService(Engine& engine, Timing timing);
  ~DemoVideoAdsService() override;

  // Not owned; null runs the ads unseen.
  void SetPresenter(DemoAdPresenter* presenter) override;

  void SetPauseAppWhileFullScreen(bool on) override;
  void Initialize(std::function<void()> onInitialized) override;
  // An empty unit id fails the load.
  void Load(AdKind kind, const std::string& unitId, const AdRequest& request, LoadCallback onLoaded) override;

  // The card's close button: ends the ad now; a video cut short pays nothing.
  void CloseClicked() override;
  AdCardHost* cardHost() override { return this; }
  // A tap on the card's picture (the house ad links nowhere; only the event is raised).
  void CardClicked();

  bool showing() const override;
  AdKind showingKind() const override;
  // Whole seconds of video left on the card (0 when nothing shows).
  int secondsLeft() const override;
  // Recorded only: the desktop keeps running under the card.
  bool pauseAppWhileFullScreen() const;

  struct Core;

 private:
  Engine& engine_;
  std::shared_ptr<Core> core_;
  int hook_ = 0;
};

}  // namespace fz
