#pragma once
// A video ads service the test steers: it records every load and answers one when told,
// and its ads pay, close and fail when told. Everything it says comes from a thread of its
// own, as a network's answers would; that thread is joined before the call returns, so the
// test knows the answer is queued and only the main thread's hand-over is left.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/VideoAdsService.h"

namespace fz::test {

inline void OnAnotherThread(const std::function<void()>& fn) {
  if (!fn) return;
  std::thread t(fn);
  t.join();
}

class FakeAd : public FullScreenAd {
 public:
  explicit FakeAd(AdKind kind) : kind_(kind) {}

  AdKind kind() const override { return kind_; }
  bool CanShowAd() const override { return showable && !destroyed && shows == 0; }
  void Show(std::function<void()> onUserEarnedReward) override {
    ++shows;
    earned = std::move(onUserEarnedReward);
  }
  void Destroy() override { destroyed = true; }
  std::string GetResponseInfo() const override { return "fake network"; }
  void SetEvents(FullScreenAdEvents e) override { events = std::move(e); }

  void EarnReward() { OnAnotherThread(earned); }
  void Opened() { OnAnotherThread(events.onAdFullScreenContentOpened); }
  void Closed() { OnAnotherThread(events.onAdFullScreenContentClosed); }
  void Paid(int64_t value, std::string currency) {
    OnAnotherThread([&] { events.onAdPaid(AdValue{value, currency}); });
  }
  void FailToOpen(std::string why) {
    OnAnotherThread([&] { events.onAdFullScreenContentFailed(AdError{why}); });
  }

  bool showable = true;
  bool destroyed = false;
  int shows = 0;
  std::function<void()> earned;
  FullScreenAdEvents events;

 private:
  AdKind kind_;
};

class FakeVideoAdsService : public VideoAdsService {
 public:
  struct Request {
    AdKind kind;
    std::string unitId;
    LoadCallback answer;
    bool answered = false;
  };

  void SetPauseAppWhileFullScreen(bool on) override { pauseWhileFullScreen = on; }
  void Initialize(std::function<void()> done) override { onInitialized = std::move(done); }
  void Load(AdKind kind, const std::string& unitId, const AdRequest&, LoadCallback answer) override {
    requests.push_back({kind, unitId, std::move(answer)});
  }

  int LoadsOf(AdKind kind) const {
    int n = 0;
    for (auto& r : requests) n += r.kind == kind;
    return n;
  }
  // The newest unanswered load of this kind, answered with a fresh ad (or the error).
  std::shared_ptr<FakeAd> Answer(AdKind kind, std::optional<std::string> error = std::nullopt) {
    for (auto it = requests.rbegin(); it != requests.rend(); ++it) {
      if (it->kind != kind || it->answered) continue;
      it->answered = true;
      std::shared_ptr<FakeAd> ad = error ? nullptr : std::make_shared<FakeAd>(kind);
      std::optional<AdError> e;
      if (error) e = AdError{*error};
      LoadCallback cb = it->answer;
      OnAnotherThread([&] { cb(ad, e); });
      return ad;
    }
    return nullptr;
  }
  void FinishInitializing() { OnAnotherThread(onInitialized); }

  std::vector<Request> requests;
  std::function<void()> onInitialized;
  bool pauseWhileFullScreen = false;
};

}  // namespace fz::test
