/*
 * Plays house ads against real time. Initialize and Load queue answers with a due time; the
 * FrameStart hook runs Core::Tick, which delivers the due ones, counts the card down and ends a
 * video that has run its length. A loaded DemoAd hands itself to Core::Open and becomes the
 * current ad until Finish, reached from Tick or the close button, clears it. The service shares
 * ownership of Core, while ads hold it weakly, so an ad left over after the service is gone can no
 * longer be shown.
 */
#include "platform/DemoVideoAdsService.h"

#include <cmath>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "platform/DemoAdPresenter.h"
#include "platform/OwnThread.h"

namespace fz {

namespace {
// Frames add up their lengths in floating point: 60 frames of 1/60 s may fall short of 1 s.
constexpr double kSlack = 1e-6;
class DemoAd;
}  // namespace

struct DemoVideoAdsService::Core {
  Timing timing;
  DemoAdPresenter* presenter = nullptr;
  bool pauseWhileFullScreen = false;
  // Real time as of the last Tick. Due times and shownAt are taken from it, so delays count from
  // the start of a frame.
  double now = 0;
  struct Pending {
    double due;
    std::function<void()> answer;
  };
  std::vector<Pending> pending;
  std::shared_ptr<DemoAd> current;  // the ad on the card
  double shownAt = 0;
  // The number the presenter was last given; Tick calls it again only when this changes.
  int shownSeconds = 0;
  std::function<void()> onEarned;

  void Tick(double t);
  void Open(const std::shared_ptr<DemoAd>& ad, std::function<void()> onUserEarnedReward);
  void Finish(bool watched);
  int SecondsLeft() const;
};

namespace {

class DemoAd : public FullScreenAd, public std::enable_shared_from_this<DemoAd> {
 public:
  DemoAd(AdKind kind, std::string unitId, std::weak_ptr<DemoVideoAdsService::Core> core)
      : kind_(kind), unitId_(std::move(unitId)), core_(std::move(core)) {}

  AdKind kind() const override { return kind_; }
  bool CanShowAd() const override {
    auto core = core_.lock();
    return core && !shown_ && !destroyed_ && !core->current;
  }
  void Show(std::function<void()> onUserEarnedReward) override {
    if (!CanShowAd()) {
      Raise(events_.onAdFullScreenContentFailed, AdError{"demo ads: this ad cannot be shown now"});
      return;
    }
    // Stays set after the card closes, so an ad plays once. A refused Show leaves it false, so an
    // ad turned away because another was on the card can be tried again later.
    shown_ = true;
    core_.lock()->Open(shared_from_this(), std::move(onUserEarnedReward));
  }
  // Dropping the handlers silences the ad even while it is on the card: the countdown goes on and
  // the card still closes, but no closed event is raised.
  void Destroy() override {
    destroyed_ = true;
    events_ = {};
  }
  std::string GetResponseInfo() const override {
    return fmt::format("demo house ad for unit '{}', served on this machine", unitId_);
  }
  void SetEvents(FullScreenAdEvents events) override { events_ = std::move(events); }

  const FullScreenAdEvents& events() const { return events_; }

  // Copies the handler first: it may replace this ad's handlers while it runs.
  template <class F, class... A>
  static void Raise(const F& handler, A&&... args) {
    F copy = handler;
    if (copy) copy(std::forward<A>(args)...);
  }

 private:
  AdKind kind_;
  std::string unitId_;
  std::weak_ptr<DemoVideoAdsService::Core> core_;
  bool shown_ = false;
  bool destroyed_ = false;
  FullScreenAdEvents events_;
};

}  // namespace

void DemoVideoAdsService::Core::Tick(double t) {
  now = t;
  // Due answers are moved out before any runs, because an answer may call Load and grow pending,
  // which would invalidate the iterator. What they add waits for a later Tick.
  std::vector<Pending> due;
  for (auto it = pending.begin(); it != pending.end();) {
    if (it->due <= now + kSlack) {
      due.push_back(std::move(*it));
      it = pending.erase(it);
    } else {
      ++it;
    }
  }
  for (auto& p : due) p.answer();
  // Checked after the answers, since one of them may just have shown an ad.
  if (!current) return;
  int left = SecondsLeft();
  if (left != shownSeconds) {
    shownSeconds = left;
    if (presenter) presenter->SetSecondsLeft(left);
  }
  if (now - shownAt >= timing.videoSeconds - kSlack) Finish(true);
}

int DemoVideoAdsService::Core::SecondsLeft() const {
  if (!current) return 0;
  double left = timing.videoSeconds - (now - shownAt);
  // Rounds up, so 4.98 s left reads 5. The slack comes off first: 4.0000001 s left reads 4, where
  // plain rounding up would give 5.
  return left <= kSlack ? 0 : static_cast<int>(std::ceil(left - kSlack));
}

void DemoVideoAdsService::Core::Open(const std::shared_ptr<DemoAd>& ad, std::function<void()> onUserEarnedReward) {
  current = ad;
  shownAt = now;
  // An interstitial's reward callback is dropped here, so Finish finds nothing to pay.
  onEarned = ad->kind() == AdKind::Rewarded ? std::move(onUserEarnedReward) : nullptr;
  shownSeconds = SecondsLeft();
  if (presenter) presenter->OpenCard(ad->kind(), shownSeconds);
  auto keep = ad;  // a handler may drop the manager's reference
  DemoAd::Raise(keep->events().onAdFullScreenContentOpened);
  DemoAd::Raise(keep->events().onAdImpressionRecorded);
  DemoAd::Raise(keep->events().onAdPaid, AdValue{0, "USD"});
}

// Takes the ad and its reward out of Core before any callback runs, so a closed handler can show
// the next ad without its state being wiped. The reward comes first, then the card closes, then
// the closed event is raised.
void DemoVideoAdsService::Core::Finish(bool watched) {
  auto ad = std::move(current);
  current.reset();
  auto earned = std::move(onEarned);
  // A moved-from std::function has an unspecified value, so it is emptied explicitly.
  onEarned = nullptr;
  if (watched && earned) {
    // A network pays from its own thread; joined here so the paying frame is fixed.
    OwnThread::RunAndJoin(earned);
  }
  if (presenter) presenter->CloseCard();
  if (ad) DemoAd::Raise(ad->events().onAdFullScreenContentClosed);
}

DemoVideoAdsService::DemoVideoAdsService(Engine& engine) : DemoVideoAdsService(engine, Timing{}) {}

DemoVideoAdsService::DemoVideoAdsService(Engine& engine, Timing timing)
    : engine_(engine), core_(std::make_shared<Core>()) {
  core_->timing = timing;
  // Requests made before the first Tick are timed from here and not from 0.
  core_->now = engine_.time().realtimeSinceStartup();
  // The hook holds a bare pointer to Core, which is why the destructor removes it before core_
  // goes.
  hook_ = engine_.AddHook(FramePhase::FrameStart, [c = core_.get(), &engine] {
    c->Tick(engine.time().realtimeSinceStartup());
  });
}

DemoVideoAdsService::~DemoVideoAdsService() {
  engine_.RemoveHook(hook_);
  core_->presenter = nullptr;
}

void DemoVideoAdsService::SetPresenter(DemoAdPresenter* presenter) {
  core_->presenter = presenter;
  // A presenter that arrives in mid-video catches up: with 3.2 s left it opens the card at 4.
  if (presenter && core_->current) presenter->OpenCard(core_->current->kind(), core_->SecondsLeft());
}

void DemoVideoAdsService::SetPauseAppWhileFullScreen(bool on) { core_->pauseWhileFullScreen = on; }

void DemoVideoAdsService::Initialize(std::function<void()> onInitialized) {
  core_->pending.push_back({core_->now + core_->timing.initializeSeconds, [cb = std::move(onInitialized)] {
                              if (cb) cb();
                            }});
}

void DemoVideoAdsService::Load(AdKind kind, const std::string& unitId, const AdRequest&, LoadCallback onLoaded) {
  // The queued answer sits inside Core, so a shared pointer here would make Core keep itself
  // alive.
  std::weak_ptr<Core> weak = core_;
  core_->pending.push_back({core_->now + core_->timing.loadSeconds, [=] {
                              if (!onLoaded) return;
                              // An empty id fails after the same delay as a good load, not at
                              // once.
                              if (unitId.empty()) {
                                onLoaded(nullptr, AdError{"demo ads: no ad unit id was given"});
                                return;
                              }
                              onLoaded(std::make_shared<DemoAd>(kind, unitId, weak), std::nullopt);
                            }});
}

void DemoVideoAdsService::CloseClicked() {
  if (core_->current) core_->Finish(false);
}

void DemoVideoAdsService::CardClicked() {
  // The local shared pointer keeps the ad alive while its handler runs.
  if (auto ad = core_->current) DemoAd::Raise(ad->events().onAdClicked);
}

bool DemoVideoAdsService::showing() const { return core_->current != nullptr; }
AdKind DemoVideoAdsService::showingKind() const {
  // Interstitial is also the value when nothing shows, so showing() has to be asked first.
  return core_->current ? core_->current->kind() : AdKind::Interstitial;
}
int DemoVideoAdsService::secondsLeft() const { return core_->SecondsLeft(); }
bool DemoVideoAdsService::pauseAppWhileFullScreen() const { return core_->pauseWhileFullScreen; }

}  // namespace fz
