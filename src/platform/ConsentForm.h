#pragma once
// A consent form the consent service has loaded. Shown over the game, it calls back once when
// the player has dismissed it: with no error when it was completed, else with what went wrong
// (not shown, or closed without an answer).
#include <functional>
#include <optional>

#include "platform/ConsentTypes.h"

namespace fz {

class ConsentForm {
 public:
  using DismissedCallback = std::function<void(std::optional<ConsentError> error)>;
  virtual ~ConsentForm() = default;
  virtual void Show(DismissedCallback onDismissed) = 0;
};

}  // namespace fz
