#pragma once
// The shared reward popup: a picture, a title and "12 Gold!". It offers either a double
// button (a rewarded video doubles the reward; hidden until the tutorial is done) or an OK
// button, never both. OK and the back key run onOkayClicked and, with hideOnClickOkay, close
// it and run onPopupRewardClosed; without, it stays open for the caller to fill again. The
// popup grants nothing itself: onDoubleReward pays the extra. Callers set the three
// callbacks after Show; they last until the next close. Only a reward for the video its own
// double button started doubles anything. One for the run: Instance().
#include <string>

#include "engine/ui/LayoutBound.h"
#include "game/data/ItemType.h"
#include "game/data/StoneType.h"
#include "game/ui/PopupBaseController.h"
#include "game/ui/SharedPopupInstance.h"

namespace fz {

class Button;
class Image;
class Text;

class PopupRewardController : public PopupBaseController,
                              public LayoutBound,
                              public SharedPopupInstance<PopupRewardController> {
 public:
  static constexpr float kHideAfterDoubleSeconds = 0.3f;

  Callback onPopupRewardClosed;
  Callback onDoubleReward;
  Callback onOkayClicked;
  Image* imgIcon = nullptr;  // where flying reward effects start
  Text* txtTitle = nullptr;
  Text* txtDescription = nullptr;
  Button* btnDoubleReward = nullptr;
  Button* btnOkay = nullptr;
  Text* txtOkay = nullptr;
  bool hideOnClickOkay = true;

  static PopupRewardController* Instance(Engine& engine) { return Find(engine); }

  void Show(int quantity, const std::string& icon, const std::string& name, const std::string& title,
            const std::string& btnOkayText, bool showDoubleReward = true, bool hideOnClickOkay = true);
  // The catalog's item, titled "Congrats!you got", OK "OKAY".
  void Show(int quantity, ItemType itemType, bool showDoubleReward = true);
  // The catalog's stone, named "<Element> Stone".
  void Show(int quantity, StoneType stoneType, bool showDoubleReward = true);
  using PopupBaseController::Show;

  void OnOkayClicked();
  void OnCloseClicked();
  // Closes; after the hide runs onFinished and forgets all three callbacks.
  void Hide(Callback onFinished = nullptr) override;
  void OnDoubleClicked();

  void BindWidgets(WidgetBinder& binder) override;
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnAdRewarded();
  // Hides; afterwards forgets the three callbacks, runs onFinished and, if asked, the
  // onPopupRewardClosed that was set.
  void CloseThen(Callback onFinished, bool runClosed);
  void HideMask();
  Routine C_ClearMaskAfterVideo(uint64_t serial);

  bool maskShown_ = false;
  bool awaitingDouble_ = false;  // our own video is out; another feature's reward is not ours
};

}  // namespace fz
