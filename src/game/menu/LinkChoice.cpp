/*
 * Tries the store link first, then the web page, and returns an empty string when neither leads
 * anywhere.
 */
#include "game/menu/LinkChoice.h"

#include "platform/LinkOpener.h"

namespace fz {

std::string LinkChoice::Pick(const LinkOpener& links, const std::string& storeLink, const std::string& webPage) {
  if (links.LeadsSomewhere(storeLink)) return storeLink;
  if (links.LeadsSomewhere(webPage)) return webPage;
  return {};
}

}  // namespace fz
