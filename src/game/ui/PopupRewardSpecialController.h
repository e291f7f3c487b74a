#pragma once
// The plain gift popup: a picture, a title, "3 Fire Stone!" and an OK button; no video, no
// callbacks. OK and the back key close it; callers that must wait poll whether it is still
// active and enabled. One for the run: Instance().
#include <string>

#include "engine/ui/LayoutBound.h"
#include "game/data/ItemType.h"
#include "game/data/StoneType.h"
#include "game/ui/PopupBaseController.h"
#include "game/ui/SharedPopupInstance.h"

namespace fz {

class Image;
class Text;

class PopupRewardSpecialController : public PopupBaseController,
                                     public LayoutBound,
                                     public SharedPopupInstance<PopupRewardSpecialController> {
 public:
  Image* imgIcon = nullptr;
  Text* txtTitle = nullptr;
  Text* txtDescription = nullptr;
  Text* txtOkay = nullptr;

  static PopupRewardSpecialController* Instance(Engine& engine) { return Find(engine); }

  void Show(int quantity, const std::string& icon, const std::string& name, const std::string& title,
            const std::string& btnOkayText);
  void Show(int quantity, ItemType itemType);
  void Show(int quantity, StoneType stoneType);
  using PopupBaseController::Show;

  void OnCloseClicked();

  void BindWidgets(WidgetBinder& binder) override;
  void Awake() override;
};

}  // namespace fz
