/*
 * Counts calls to CheckIfPromptRateDialogue in the stored settings and puts up the rating prompt
 * once the count passes a threshold that grows with each refusal. Show starts a routine that waits
 * for a free screen before opening the prompt. The answers come back through RateApp, RateLater
 * and DontRateAgain: the first and last store kNeverAgain, which ends the counting, while
 * RateLater restarts it from zero.
 */
#include "game/services/RateUsManager.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/io/SettingsStore.h"
#include "game/services/AnalyticsInit.h"
#include "game/services/ServicePorts.h"
#include "platform/LinkOpener.h"
#include "platform/PlatformServices.h"
#include "platform/StoreReview.h"

namespace fz {

void RateUsManager::Awake() {
  if (!KeepFirst(this)) return;
  // Set only on the manager that is kept; StorePageLink and RateApp test it for null.
  reviewManager = &engine().Service<PlatformServices>().storeReview();
}

SettingsStore& RateUsManager::settings() const { return engine().Service<PlatformServices>().settings(); }

void RateUsManager::Flush() {
  if (!settings().Flush()) Log::Warning("rating: the counters could not be stored");
}

// A stored value outside the range is pulled to its nearest end, so anything below kNeverAgain
// also reads as kNeverAgain.
int RateUsManager::winCount() const {
  return std::clamp(settings().GetInt(kNumberOfLevelPlayed, 0), kNeverAgain, kMaxCount);
}

int RateUsManager::refusals() const {
  return std::clamp(settings().GetInt(kNumberOfTimePlayerRefused, 0), 0, kMaxRefusals);
}

// Gives n * (1 + 2r): with n = 5, no refusals give 5 and one refusal gives 15. The sum is done in
// 64 bits so a large n cannot overflow before the cap. At the cap the prompt no longer comes,
// since the count cannot exceed kMaxCount either.
int RateUsManager::Threshold(int r) const {
  const int64_t n = std::max(NumberOfLevelPlayedToShowRateUs, 0);
  const int64_t t = n + n * 2 * std::clamp(r, 0, kMaxRefusals);
  return static_cast<int>(std::min<int64_t>(t, kMaxCount));
}

void RateUsManager::CheckIfPromptRateDialogue() {
  int c = winCount();
  if (c == kNeverAgain) return;
  auto& prompt = engine().Service<ServicePorts>().ratePrompt;
  // A call made while the prompt is waiting or open is not counted.
  if (pending_ || prompt->ratePromptOpen()) return;
  c = std::min(c + 1, kMaxCount);
  const int t = Threshold(refusals());
  Log::Info("count: {} level to show: {}", c, t);
  bool showing = false;
  // Strictly greater: with a threshold of 5 and a count starting at 0, the sixth call brings the
  // prompt.
  if (c > t) {
    if (StorePageLink().empty()) {
      Log::Info("rating: there is no page to rate the game on, so the prompt is not shown");
    } else if (!prompt.attached()) {
      Log::Warning("rating: there is no prompt to show");
    } else {
      Show();
      showing = true;
    }
  }
  // When the prompt is on its way the raised count is not stored. If the game ends before an
  // answer, the old count is still there and the next call reaches the threshold again.
  if (!showing) settings().SetInt(kNumberOfLevelPlayed, c);
  Flush();
}

void RateUsManager::Show() {
  gameObject().SetActive(true);
  if (pending_) return;
  // Set before the routine starts and cleared once its wait ends, so repeated calls cannot queue a
  // second prompt.
  pending_ = true;
  StartRoutine(C_ShowWhenFree());
}

Routine RateUsManager::C_ShowWhenFree() {
  co_await WaitUntil([this] { return engine().Service<ServicePorts>().ratePrompt->canOpenRatePrompt(); });
  pending_ = false;
  if (engine().Service<ServicePorts>().ratePrompt->openRatePrompt())
    Log::Info("rating: the prompt is up");
  else
    Log::Warning("rating: there is no prompt to show");
}

void RateUsManager::TestRate() {
  Show();
  Flush();
}

// Prefers the store's own link and falls back to the web page. An empty result means neither leads
// anywhere, and CheckIfPromptRateDialogue then shows no prompt.
std::string RateUsManager::StorePageLink() const {
  const LinkOpener& links = engine().Service<PlatformServices>().links();
  std::string store = reviewManager ? reviewManager->StorePageLink(androidBundleIdentifier) : std::string();
  if (links.LeadsSomewhere(store)) return store;
  if (links.LeadsSomewhere(ratingWebPage)) return ratingWebPage;
  return {};
}

bool RateUsManager::OpenStorePage() {
  std::string link = StorePageLink();
  if (link.empty()) {
    Log::Info("rating: there is no store page to open");
    return false;
  }
  Log::Info("rating: opening the store page {}", link);
  engine().Service<PlatformServices>().links().Open(link);
  return true;
}

void RateUsManager::RateApp() {
  isInAppReview = true;
  AnalyticsInit::LogEvent(engine(), "rate_prompt", {{"answer", "rate"}});
  if (!reviewManager || reviewManager->operatingSystemLevel() <= kLastLevelWithoutReviewFlow) {
    OpenStorePage();
  } else {
    gameObject().SetActive(true);  // the routine runs on this object
    StartRoutine(C_ReviewFlow());
  }
  // Stored without waiting for the review flow, so a flow that fails later does not bring the
  // prompt back.
  settings().SetInt(kNumberOfLevelPlayed, kNeverAgain);
  Flush();
}

Routine RateUsManager::C_ReviewFlow() {
  struct Answer {
    bool done = false;
    ReviewErrorCode error = ReviewErrorCode::NoError;
    std::optional<ReviewInfo> info;
  };
  // Shared by the callback and the routine, so a late answer still writes to live memory if the
  // routine has already ended.
  auto request = std::make_shared<Answer>();
  reviewManager->RequestReviewFlow([request](ReviewErrorCode error, std::optional<ReviewInfo> info) {
    request->done = true;
    request->error = error;
    request->info = std::move(info);
  });
  co_await WaitUntil([request] { return request->done; });
  // An answer without an error but also without info counts as a failure, and the store page opens
  // instead. A failed launch further down is only logged.
  if (request->error != ReviewErrorCode::NoError || !request->info) {
    OpenStorePage();
    Log::Warning("Request Flow Error: {}", ReviewErrorCodeName(request->error));
    co_return;
  }
  auto launch = std::make_shared<Answer>();
  reviewManager->LaunchReviewFlow(*request->info, [launch](ReviewErrorCode error) {
    launch->done = true;
    launch->error = error;
  });
  co_await WaitUntil([launch] { return launch->done; });
  if (launch->error != ReviewErrorCode::NoError)
    Log::Warning("Launch Review Flow Error: {}", ReviewErrorCodeName(launch->error));
  else
    Log::Info("Launch Review Flow Success");
}

void RateUsManager::RateLater() {
  // Once rated or refused for good, a late "Later" must not bring the prompt back.
  if (winCount() == kNeverAgain) {
    Log::Info("Rate Later: the player will not be asked again, so nothing changes");
    return;
  }
  Log::Info("Rate Later");
  AnalyticsInit::LogEvent(engine(), "rate_prompt", {{"answer", "later"}});
  // With a base of 5, the first "Later" raises the threshold from 5 to 15 and resets the count, so
  // the prompt returns on the sixteenth counted call.
  settings().SetInt(kNumberOfTimePlayerRefused, std::min(refusals() + 1, kMaxRefusals));
  settings().SetInt(kNumberOfLevelPlayed, 0);
  Flush();
}

// Leaves the number of refusals alone; the stored kNeverAgain also makes a later RateLater do
// nothing.
void RateUsManager::DontRateAgain() {
  AnalyticsInit::LogEvent(engine(), "rate_prompt", {{"answer", "never"}});
  settings().SetInt(kNumberOfLevelPlayed, kNeverAgain);
  Flush();
}

}  // namespace fz
