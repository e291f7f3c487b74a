/*
 * Turns down both review calls at once and offers the web page named in the settings, read afresh
 * on each request.
 */
#include "platform/DesktopStoreReview.h"

#include "engine/core/Log.h"
#include "engine/io/SettingsStore.h"
#include "platform/LinkOpener.h"

namespace fz {

void DesktopStoreReview::RequestReviewFlow(RequestCallback onDone) {
  if (onDone) onDone(ReviewErrorCode::NotAvailable, std::nullopt);
}

void DesktopStoreReview::LaunchReviewFlow(const ReviewInfo&, LaunchCallback onDone) {
  if (onDone) onDone(ReviewErrorCode::NotAvailable);
}

bool DesktopStoreReview::IsWebPage(const std::string& link) {
  // Acceptable also lets store links through, so they are ruled out here.
  return LinkOpener::Acceptable(link) && !LinkOpener::IsStoreLink(link);
}

std::string DesktopStoreReview::StorePageLink(const std::string&) const {
  std::string page = settings_.GetString(kStorePageSetting);
  if (page.empty() || IsWebPage(page)) return page;
  // The same bad value is reported once; changing it to another bad one is reported again.
  if (toldBad_ != page) {
    toldBad_ = page;
    Log::Warning("the setting {} must be an http or https link without spaces, not '{}'; there is no page to rate on",
                 kStorePageSetting, page);
  }
  return {};
}

}  // namespace fz
