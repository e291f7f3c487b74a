#pragma once
// One slot of a character page: the icon (half bright while not owned, with the lock), the
// selected mark and the dot of an owned character not looked at yet.
#include <functional>

#include "engine/core/Component.h"
#include "engine/ui/LayoutBound.h"

namespace fz {

class Button;
class GameObject;
class Image;
struct CharacterInfo;

class PopupCharacterTabCharacterRowController : public Component, public LayoutBound {
 public:
  std::function<void(PopupCharacterTabCharacterRowController&)> onClick;
  Button* button = nullptr;
  Image* icon = nullptr;
  GameObject* selectedIcon = nullptr;
  GameObject* locked = nullptr;
  GameObject* iconNotice = nullptr;
  const CharacterInfo* characterInfo = nullptr;

  void SetData(const CharacterInfo& info, bool selected, bool owned, bool viewed);
  void BindWidgets(WidgetBinder& binder) override;
  void Awake() override;
};

}  // namespace fz
