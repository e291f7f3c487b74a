#include "platform/web/WebLinkOpener.h"

#include <emscripten.h>

#include "engine/core/Log.h"

namespace fz {

namespace {
// 0 when there is no browser (the build run under node). With "noopener" the page learns
// nothing of the new tab, not even whether a blocker stopped it.
EM_JS(int, fz_open_link, (const char* link), {
  if (typeof window === 'undefined' || !window.open) return 0;
  window.open(UTF8ToString(link), '_blank', 'noopener');
  return 1;
});
}  // namespace

void WebLinkOpener::Open(const std::string& link) {
  if (!Acceptable(link)) {
    Log::Warning("refused to open '{}': not a store or web link", link);
    return;
  }
  if (IsStoreLink(link)) {
    Log::Info("no application opens the store link {} (a browser has none)", link);
    return;
  }
  if (!fz_open_link(link.c_str())) Log::Info("the link {} is not opened: no browser runs the game", link);
}

}  // namespace fz
