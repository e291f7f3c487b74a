/*
 * Passes acceptable links to xdg-open and logs each failure. A failed start is known at once, a
 * missing handler only from the exit status.
 */
#include "platform/DesktopLinkOpener.h"

#include "engine/core/Log.h"
#include "platform/ProcessRunner.h"

namespace fz {

namespace {
void Unopened(const std::string& link, const char* why) {
  if (LinkOpener::IsStoreLink(link))
    Log::Info("no application opens the store link {} ({})", link, why);
  else
    Log::Warning("the link {} could not be opened ({})", link, why);
}
}  // namespace

void DesktopLinkOpener::Open(const std::string& link) {
  if (!Acceptable(link)) {
    Log::Warning("refused to open '{}': not a store or web link", link);
    return;
  }
  // The link is captured by value, so the callback does not depend on the caller's string.
  bool started = runner_.Start({"xdg-open", link}, [link](int status) {
    if (status != 0) Unopened(link, "the opener found no handler");
  });
  if (!started) Unopened(link, "xdg-open is not installed");
}

}  // namespace fz
