#pragma once
// Opens web links in a new tab of the browser the game runs in, never in the game's own tab.
// A store link has no handler in a browser and is only logged, as on a desktop without one.
#include "platform/LinkOpener.h"

namespace fz {

class WebLinkOpener : public LinkOpener {
 public:
  void Open(const std::string& link) override;
};

}  // namespace fz
