#pragma once
// Draws a consent service's form when the service has none of its own (the desktop asks with
// the game's own dialog): the game's UI implements it and hands it to the service. The
// answer comes once, after the dialog has closed.
#include <functional>

namespace fz {

enum class ConsentAnswer { Allowed, Declined, Dismissed };

class ConsentFormPresenter {
 public:
  virtual ~ConsentFormPresenter() = default;
  virtual void OpenConsentForm(std::function<void(ConsentAnswer)> onAnswered) = 0;
};

}  // namespace fz
