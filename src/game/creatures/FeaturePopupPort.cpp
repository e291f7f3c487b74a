/*
 * Fallbacks for a screen that does not hold these popups. The info, evolution, bag detail and heal
 * versions only log and drop their callbacks, so a caller must not count on being called back.
 */
#include "game/creatures/FeaturePopupPort.h"

#include "engine/core/Log.h"
#include "game/core/ApplicationManager.h"

namespace fz {

void FeaturePopupPort::openFuzzletInfo(const Record&, Callback) { Log::Info("the creature info popup is not on this screen"); }

void FeaturePopupPort::openEvolve(const Record&, Callback) { Log::Info("the evolution popup is not on this screen"); }

void FeaturePopupPort::openBagDetail(const Record&, Callback) { Log::Info("the bag detail popup is not on this screen"); }

void FeaturePopupPort::openGallery(int, Callback onClosed) {
  Log::Info("the gallery is not on this screen");
  // Calling an empty std::function throws, hence the test.
  if (onClosed) onClosed();
}

void FeaturePopupPort::showCountdownAndVideo(const std::string&, long long, Callback, Callback) {
  Log::Info("the heal dialog is not on this screen");
}

void FeaturePopupPort::openShopGem() {
  if (ApplicationManager* app = ApplicationManager::ins()) app->OpenShopGem(nullptr);
}

}  // namespace fz
