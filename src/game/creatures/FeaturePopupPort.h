#pragma once
// The popups of other features the creature code opens, each with its close callback: the
// creature's info, its evolution, the bag's detail, the countdown dialog with a video, the
// diamond shop, the gallery. The screen that holds them implements it (the play screen's creature side
// now). The default opens nothing and says so in the log, except the diamond shop, which
// goes to the application manager when there is one, and the gallery, whose close runs at
// once so what waits for it goes on.
#include <functional>
#include <memory>
#include <string>

namespace fz {

class FuzzletData;

class FeaturePopupPort {
 public:
  using Callback = std::function<void()>;
  using Record = std::shared_ptr<FuzzletData>;
  virtual ~FeaturePopupPort() = default;

  virtual void openFuzzletInfo(const Record& record, Callback onClosed);
  virtual void openEvolve(const Record& record, Callback onClosed);
  virtual void openBagDetail(const Record& record, Callback onClosed);
  // PopupGalleryController.Show(id); the default runs onClosed at once.
  virtual void openGallery(int fuzzletId, Callback onClosed);
  // PopupNoticeWithPriceController.ShowWithCountdownAndVideo.
  virtual void showCountdownAndVideo(const std::string& message, long long secondsLeft, Callback onVideoWatched,
                                     Callback onCancel);
  // ApplicationManager.OpenShopGem.
  virtual void openShopGem();
  // The creature bag popup is open.
  virtual bool isCreatureBagOpen() { return false; }
};

}  // namespace fz
