/*
 * Lets the player pick one of two catalog characters, stores the choice in the player data and
 * moves on to the story. BindWidgets must run first, because Awake and Start use the bound widgets
 * without a check. The panel to push comes from outside: StoryScreenController sets storyPanel
 * while it binds its own layout.
 */
#include "game/tutorial/SelectCharacterController.h"

#include "engine/audio/SoundManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/WidgetBinder.h"
#include "game/core/SoundOnTouchDown.h"
#include "game/data/DataContext.h"
#include "game/data/DataManager.h"
#include "game/data/GameCatalog.h"
#include "game/ui/PanelNavigationController.h"

namespace fz {

void SelectCharacterController::BindWidgets(WidgetBinder& b) {
  b.Bind(toggleGirl, "toggleGirl");
  b.Bind(toggleBoy, "toggleBoy");
  b.Bind(btnOkay, "btnOkay");
  b.Bind(imgBoy, "Choices/toggleBoy/imgFigure");
  b.Bind(imgGirl, "Choices/toggleGirl/imgFigure");
  b.Bind(txtBoy, "Choices/toggleBoy/txtName");
  b.Bind(txtGirl, "Choices/toggleGirl/txtName");
}

void SelectCharacterController::Awake() {
  SoundOnTouchDown::AddToButtons(gameObject());
  toggleGirl->onValueChanged.AddListener([this](bool on) { OnToggleValueChanged(on); });
  toggleBoy->onValueChanged.AddListener([this](bool on) { OnToggleValueChanged(on); });
  btnOkay->onClick.AddListener([this] { OnOkayClicked(); });
}

// Each card shows the catalog's character at its position (the catalog is read once the
// scene runs, not while its layout is built).
void SelectCharacterController::Start() {
  const auto& characters = DataContext::Current().Catalog().characterInfos.characterInfos;
  auto show = [&](int index, Image* img, Text* txt) {
    // A catalog shorter than the cards leaves a card as the layout made it: with one entry, index
    // 1 returns here and only the boy's card is filled.
    if (index >= static_cast<int>(characters.size())) return;
    img->SetSprite(characters[static_cast<size_t>(index)].figure);
    txt->SetText(characters[static_cast<size_t>(index)].characterName);
  };
  show(kBoyIndex, imgBoy, txtBoy);
  show(kGirlIndex, imgGirl, txtGirl);
}

// Both toggles share this handler and the value is ignored, so a change to off clicks as well as a
// change to on.
void SelectCharacterController::OnToggleValueChanged(bool) {
  engine().Service<SoundManager>().Play(DataContext::Current().Catalog().soundCollection.buttonClick);
}

void SelectCharacterController::OnOkayClicked() {
  PanelNavigationController* nav = panelNavigationController.get();
  // A second tap while the page slides would give a character and push the story again.
  if (nav && nav->isTransitioning()) return;
  // Only the girl's toggle is read, so the boy is also the answer when neither is on.
  int index = toggleGirl->isOn() ? kGirlIndex : kBoyIndex;
  // A choice the catalog cannot give still leaves the player a character: the first one.
  CharacterData& characters = *DataManager::Instance().characterData;
  if (!characters.InitCharacterAtIndex(index) && index != kBoyIndex) {
    Log::Warning("character choice: position {} is not in the catalog, the first character is given", index);
    characters.InitCharacterAtIndex(kBoyIndex);
  }
  // The character has already been given at this point; without a navigator or a story the page
  // just stays.
  if (!nav || !storyPanel) {
    Log::Error("character choice: no story to go on to");
    return;
  }
  nav->pushPanelController(storyPanel.get(), true);
}

}  // namespace fz
