#pragma once
// The character tab: the equipped character's figure and name, the selected character's
// name and story with its equip button (or the equipped mark, or the hint to win it in the
// gacha), and one page of character slots.
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/LayoutBound.h"

namespace fz {

class Button;
class GameObject;
class Image;
class PopupCharacterTabCharacterRowController;
class Text;

class PopupCharacterTabCharacterController : public Component, public LayoutBound {
 public:
  static constexpr int kSlots = 6;  // row0 … row5 of the layout

  std::function<void()> onEquipped;  // the screens' figures follow
  Text* txtName = nullptr;
  Text* txtDescription = nullptr;
  Button* btnEquip = nullptr;
  GameObject* equiped = nullptr;
  GameObject* gachaToGotIt = nullptr;
  Text* equipedCharacterName = nullptr;
  Image* equipedCharacterPlaceHolder = nullptr;
  std::vector<PopupCharacterTabCharacterRowController*> rows;
  int currentPage = 0;
  int selectedCharacterId = 0;

  int pageSize() const { return static_cast<int>(rows.size()); }
  // The equipped character selected, on its page.
  void InitDefault();
  void RefreshAll();
  void RefreshEquipedCharacter();
  void RefreshSelectedCharacter();
  void RefreshCharacterPage();
  void SelectPage(int pageIndex);
  void OnRowClicked(PopupCharacterTabCharacterRowController& row);
  void OnEquipClicked();

  void BindWidgets(WidgetBinder& binder) override;
  void Awake() override;
};

}  // namespace fz
