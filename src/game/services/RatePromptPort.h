#pragma once
// What the rating manager asks of the prompt the UI draws: whether the screen is free for it
// (no reward or notice in front, no flights under the blocking mask), put it up (false when
// there is no prompt to show, the quiet default) and whether it is up. The prompt's buttons
// call the manager's RateApp, RateLater and DontRateAgain.
namespace fz {

class RatePromptPort {
 public:
  virtual ~RatePromptPort() = default;
  virtual bool canOpenRatePrompt() const { return true; }
  virtual bool openRatePrompt() { return false; }
  virtual bool ratePromptOpen() const { return false; }
};

}  // namespace fz
