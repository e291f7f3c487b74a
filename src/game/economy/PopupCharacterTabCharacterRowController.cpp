/*
 * Draws one character slot from the flags it is given and passes a tap on with itself as the
 * argument, so the owner can read characterInfo from it. It decides nothing about ownership or
 * selection.
 */
#include "game/economy/PopupCharacterTabCharacterRowController.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/WidgetBinder.h"
#include "game/data/CharacterInfo.h"

namespace fz {

void PopupCharacterTabCharacterRowController::BindWidgets(WidgetBinder& b) {
  // The button sits on the row's own object instead of a named child; it may be absent, which
  // Awake allows for.
  button = gameObject().GetComponent<Button>();
  b.Bind(icon, "icon");
  b.Bind(selectedIcon, "selectedIcon");
  b.Bind(locked, "locked");
  b.Bind(iconNotice, "iconNotice");
}

void PopupCharacterTabCharacterRowController::Awake() {
  Handle<PopupCharacterTabCharacterRowController> self(this);
  if (button)
    button->onClick.AddListener([self] {
      if (self && self->onClick) self->onClick(*self);
    });
}

void PopupCharacterTabCharacterRowController::SetData(const CharacterInfo& info, bool selected, bool owned,
                                                      bool viewed) {
  // A pointer to the caller's entry is kept, not a copy, so that entry must outlive its use by
  // this row.
  characterInfo = &info;
  gameObject().SetActive(true);
  icon->SetSprite(info.icon);
  icon->SetColor(owned ? Color::White() : Color{0.5f, 0.5f, 0.5f, 1.0f});
  selectedIcon->SetActive(selected);
  locked->SetActive(!owned);
  iconNotice->SetActive(owned && !viewed);
}

}  // namespace fz
