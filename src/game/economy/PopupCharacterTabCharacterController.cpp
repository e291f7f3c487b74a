/*
 * Keeps two pieces of view state, the selected character and the current page, and redraws three
 * areas from them and the player's character data. InitDefault sets both from the equipped
 * character and draws nothing, so RefreshAll has to follow it. A row tap moves the selection, and
 * SelectPage moves the page without touching the selection. Equipping redraws the equipped and
 * selected areas and then tells the owner through onEquipped.
 */
#include "game/economy/PopupCharacterTabCharacterController.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetBinder.h"
#include "game/creatures/NestedController.h"
#include "game/data/CharacterData.h"
#include "game/data/DataManager.h"
#include "game/data/GameCatalog.h"
#include "game/economy/CharacterGacha.h"
#include "game/economy/PopupCharacterTabCharacterRowController.h"

namespace fz {

namespace {
CharacterData& Characters() { return *DataManager::Instance().characterData; }
const CharacterInfos& Catalog() { return DataContext::Current().Catalog().characterInfos; }
}  // namespace

void PopupCharacterTabCharacterController::BindWidgets(WidgetBinder& b) {
  b.Bind(txtName, "txtName");
  b.Bind(txtDescription, "txtDescription");
  b.Bind(btnEquip, "btnEquip");
  b.Bind(equiped, "equiped");
  b.Bind(gachaToGotIt, "gachaToGotIt");
  b.Bind(equipedCharacterName, "equipedCharacterName");
  b.Bind(equipedCharacterPlaceHolder, "equipedCharacterPlaceHolder");
  rows.clear();
  // The page size is the number of rows that attached, not kSlots, so a row missing from the
  // layout shortens every page instead of leaving a null entry.
  for (int i = 0; i < kSlots; ++i)
    if (auto* row = NestedController::Attach<PopupCharacterTabCharacterRowController>(b, "row" + std::to_string(i)))
      rows.push_back(row);
}

void PopupCharacterTabCharacterController::Awake() {
  Handle<PopupCharacterTabCharacterController> self(this);
  btnEquip->onClick.AddListener([self] {
    if (self) self->OnEquipClicked();
  });
  for (PopupCharacterTabCharacterRowController* row : rows)
    row->onClick = [self](PopupCharacterTabCharacterRowController& r) {
      if (self) self->OnRowClicked(r);
    };
}

void PopupCharacterTabCharacterController::InitDefault() {
  selectedCharacterId = Characters().equipedCharacter;
  // Needs the rows to be bound already, because the page follows from their number.
  currentPage = CharacterGacha::PageOf(CharacterGacha::IndexOf(selectedCharacterId), pageSize());
}

void PopupCharacterTabCharacterController::RefreshAll() {
  RefreshEquipedCharacter();
  RefreshSelectedCharacter();
  RefreshCharacterPage();
}

// An equipped id that the catalog does not know blanks the name and hides the figure; the old
// sprite stays set but out of sight.
void PopupCharacterTabCharacterController::RefreshEquipedCharacter() {
  const CharacterInfo* info = Catalog().Find(Characters().equipedCharacter);
  equipedCharacterPlaceHolder->gameObject().SetActive(info != nullptr);
  equipedCharacterName->SetText(info ? info->characterName : std::string());
  if (info) equipedCharacterPlaceHolder->SetSprite(info->figure);
}

// For a known character one of the three is shown: the equipped mark, the equip button or the
// gacha hint. Owned but not equipped, for example, gives the button alone. An id not in the
// catalog clears both texts and hides all three.
void PopupCharacterTabCharacterController::RefreshSelectedCharacter() {
  const CharacterInfo* info = Catalog().Find(selectedCharacterId);
  txtName->SetText(info ? info->characterName : std::string());
  txtDescription->SetText(info ? info->characterStory : std::string());
  const CharacterData& c = Characters();
  const bool owned = info && c.Owns(selectedCharacterId);
  const bool isEquipped = owned && c.equipedCharacter == selectedCharacterId;
  equiped->SetActive(isEquipped);
  btnEquip->gameObject().SetActive(owned && !isEquipped);
  gachaToGotIt->SetActive(info && !owned);
}

void PopupCharacterTabCharacterController::RefreshCharacterPage() {
  // SetData switches a row back on, so hiding them all first is what keeps leftovers of a fuller
  // page from showing on a short one.
  for (PopupCharacterTabCharacterRowController* row : rows) row->gameObject().SetActive(false);
  const auto& all = Catalog().characterInfos;
  const CharacterData& c = Characters();
  // With 6 rows and 8 characters, page 1 starts at index 6, fills rows 0 and 1 with characters 6
  // and 7 and leaves the other four hidden.
  const int first = currentPage * pageSize();
  for (int i = 0; i < pageSize() && first + i < static_cast<int>(all.size()); ++i) {
    const CharacterInfo& info = all[static_cast<size_t>(first + i)];
    rows[static_cast<size_t>(i)]->SetData(info, info.id == selectedCharacterId, c.Owns(info.id), c.HasViewed(info.id));
  }
}

// A negative page becomes 0. There is no upper limit: a page past the end simply shows no rows.
void PopupCharacterTabCharacterController::SelectPage(int pageIndex) {
  currentPage = pageIndex < 0 ? 0 : pageIndex;
  RefreshCharacterPage();
}

void PopupCharacterTabCharacterController::OnRowClicked(PopupCharacterTabCharacterRowController& row) {
  // A row has no character until its first SetData, and a tap on it is then ignored.
  if (!row.characterInfo) return;
  selectedCharacterId = row.characterInfo->id;
  // Only an owned character counts as looked at: the badges compare the two lists' sizes.
  CharacterGacha::MarkViewed(Characters(), selectedCharacterId);
  // Comes after MarkViewed because the rows read HasViewed here; the other way round the tapped
  // row would keep its dot until the next redraw.
  RefreshCharacterPage();
  RefreshSelectedCharacter();
}

void PopupCharacterTabCharacterController::OnEquipClicked() {
  // A refused equip changes nothing on screen and does not reach onEquipped.
  if (!CharacterGacha::Equip(Characters(), selectedCharacterId)) return;
  // The page of rows is left alone, since a row shows selected, owned and viewed but not equipped.
  RefreshEquipedCharacter();
  RefreshSelectedCharacter();
  if (onEquipped) onEquipped();
}

}  // namespace fz
