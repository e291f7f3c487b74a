/*
 * Accepts a link by its prefix, then by its bytes.
 */
#include "platform/LinkOpener.h"

namespace fz {

bool LinkOpener::Acceptable(const std::string& link) {
  bool known = IsStoreLink(link) || link.rfind("https://", 0) == 0 || link.rfind("http://", 0) == 0;
  if (!known) return false;
  // Unsigned, or bytes above 0x7f could turn negative and be refused.
  for (unsigned char c : link)
    if (c <= 0x20 || c == 0x7f) return false;
  return true;
}

}  // namespace fz
