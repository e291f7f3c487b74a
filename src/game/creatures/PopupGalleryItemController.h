#pragma once
// One form in the gallery (layout "popup_gallery_item"): its silhouette while locked, its
// picture once unlocked, the notice until its detail was viewed, and its one-time reward
// until taken (items without a reward container, as in the detail's next forms, have none).
#include <functional>

#include "engine/core/Component.h"
#include "engine/ui/LayoutBound.h"

namespace fz {

class Button;
class GameObject;
class Image;
class Text;
struct FuzzletInfo;

class PopupGalleryItemController : public Component, public LayoutBound {
 public:
  static constexpr const char* kLayout = "popup_gallery_item";

  std::function<void(PopupGalleryItemController&)> onClick;
  Button* btnItem = nullptr;
  GameObject* notUnlocked = nullptr;
  GameObject* unlockedContainer = nullptr;
  Image* imgFuzzlet = nullptr;
  GameObject* imgNotice = nullptr;
  Button* receiveDiamondContainer = nullptr;  // may be absent
  Image* imgReward = nullptr;
  Text* txtRewardQuantity = nullptr;
  const FuzzletInfo* info = nullptr;
  bool isUnlocked = false;
  bool offersReward = true;  // false for the detail's next forms

  void BindWidgets(WidgetBinder& binder) override;
  void Awake() override;

  void SetData(bool unlocked, bool isViewed, bool isReceivedDiamond, const FuzzletInfo* form);
  void OnClick();
  // Takes the reward once (saved at once) and flies it to its counter.
  void OnReceivedDiamondClick();

 private:
  bool wired_ = false;
};

}  // namespace fz
