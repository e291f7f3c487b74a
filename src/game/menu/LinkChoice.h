#pragma once
// Which link a store button opens on this device: the store page where a store application
// takes it, else the web page given for players without one, else none (the button hides).
#include <string>

namespace fz {

class LinkOpener;

struct LinkChoice {
  static std::string Pick(const LinkOpener& links, const std::string& storeLink, const std::string& webPage);
};

}  // namespace fz
