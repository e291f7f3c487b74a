#pragma once
// Counts won battles and, after enough of them, puts up the rating prompt: "Rate" opens the
// store's review flow (or the game's store page, on old systems or where there is no flow),
// "Later" puts the next prompt further off, "Never" ends the asking. The two counters live
// in the stored settings, not the save, so they outlast a reset of the player data:
// kNumberOfLevelPlayed counts wins (-1: never ask again) and kNumberOfTimePlayerRefused the
// postponements; the prompt comes after more than N + 2 N r wins (N =
// NumberOfLevelPlayedToShowRateUs, r postponements: 10, 30, 50, ...). Values read back are
// clamped to the counters' ranges first. Where there is no page to rate on, the prompt is not
// shown and the wins go on counting; so they do where no prompt is drawn. An unanswered prompt
// comes again after the next win. Nothing here changes the player data.
// Long-lived: the first one registers itself and survives scene changes; a later copy
// removes itself.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/PersistentSingleton.h"

namespace fz {

class Engine;
class SettingsStore;
class StoreReview;

class RateUsManager : public Component, public PersistentSingleton<RateUsManager> {
 public:
  static constexpr const char* kNumberOfLevelPlayed = "NUMOFLEVELPLAYED1";
  static constexpr const char* kNumberOfTimePlayerRefused = "NUMOFTIMEPLAYERREFUSED";
  static constexpr int kNeverAgain = -1;
  // The counters' ranges, so no stored value can overflow the threshold or the count.
  static constexpr int kMaxCount = 1000000;
  static constexpr int kMaxRefusals = 10000;
  // At or below this system level the store page opens instead of the review flow.
  static constexpr int kLastLevelWithoutReviewFlow = 20;

  int NumberOfLevelPlayedToShowRateUs = 10;
  std::string androidBundleIdentifier;  // the store id, for the store page
  std::string ratingWebPage;            // the page for players without a store (designer data)
  StoreReview* reviewManager = nullptr;  // the platform's, taken when the manager is made
  bool isInAppReview = false;            // a review was started

  // The registered manager, or null.
  static RateUsManager* instance() { return registered(); }
  // The registered manager; else the first in the loaded scenes (nothing is started).
  static RateUsManager* Instance(Engine& engine) { return Find(engine); }

  // After the reward of every won battle.
  void CheckIfPromptRateDialogue();
  // Puts the prompt up as soon as the screen is free for it.
  void Show();
  // Show was called and the prompt is not up yet.
  bool promptPending() const { return pending_; }
  // The prompt's buttons.
  void RateApp();
  void RateLater();
  void DontRateAgain();
  // Debug: the prompt now, whatever the counters say.
  void TestRate();

  // The stored counters as the manager reads them (clamped).
  int winCount() const;
  int refusals() const;
  // The wins the prompt comes after, for r postponements.
  int Threshold(int r) const;
  // The page "Rate" falls back on: the platform's store page where it leads somewhere here,
  // else ratingWebPage where that does; empty where neither does.
  std::string StorePageLink() const;
  // Opens that page (logged); false when there is none.
  bool OpenStorePage();

  void Awake() override;

 private:
  Routine C_ReviewFlow();
  Routine C_ShowWhenFree();
  SettingsStore& settings() const;
  void Flush();

  bool pending_ = false;
};

}  // namespace fz
