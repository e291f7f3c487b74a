/*
 * Fills one cell of the creature bag from its slot data and forwards taps on the cell, heal and
 * evolve buttons to callbacks. Awake wires the buttons once, while SetData may run repeatedly as
 * the cell is reused, so it sets each visible part anew for a filled slot. The callbacks receive
 * the cell, whose data field tells the owner which slot was meant.
 */
#include "game/creatures/PopupFuzzletBagCellController.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/HueEffect.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetBinder.h"
#include "game/data/DataManager.h"
#include "game/data/FormType.h"
#include "game/data/FuzzletBagSlotData.h"
#include "game/data/GameCatalog.h"

namespace fz {

void PopupFuzzletBagCellController::BindWidgets(WidgetBinder& b) {
  btnCell = gameObject().GetComponent<Button>();
  b.Bind(hasFuzzletContainer, "hasFuzzletContainer");
  b.Bind(txtName, "txtName");
  imgStones.assign(kElementImages, nullptr);
  // The widget names count from 1 while the vector counts from 0, so index 0 holds "stone1".
  for (int i = 0; i < kElementImages; ++i) b.Bind(imgStones[static_cast<size_t>(i)], "stone" + std::to_string(i + 1));
  if (b.Bind(fuzzletIcon, "fuzzletIcon")) {
    fuzzletIconHsvModifier = fuzzletIcon->gameObject().GetComponent<HueEffect>();
    if (!fuzzletIconHsvModifier) fuzzletIconHsvModifier = fuzzletIcon->gameObject().AddComponent<HueEffect>();
  }
  b.Bind(sliderLevel, "sliderLevel");
  b.Bind(txtLevel, "txtLevel");
  b.Bind(iconEvolutionYellow, "iconEvolutionYellow");
  b.Bind(txtEvolution, "txtEvolution");
  b.Bind(btnHeal, "btnHeal");
  b.Bind(btnEvolve, "btnEvolve");
}

void PopupFuzzletBagCellController::Awake() {
  // A second run would add the listeners again, and one tap would then call its callback twice.
  if (wired_) return;
  wired_ = true;
  Handle<PopupFuzzletBagCellController> self(this);
  auto wire = [self](Button* b, void (PopupFuzzletBagCellController::*fn)()) {
    if (b) b->onClick.AddListener([self, fn] {
      if (self) (self.get()->*fn)();
    });
  };
  wire(btnCell, &PopupFuzzletBagCellController::OnClicked);
  wire(btnHeal, &PopupFuzzletBagCellController::OnHealClicked);
  wire(btnEvolve, &PopupFuzzletBagCellController::OnEvolveClicked);
}

void PopupFuzzletBagCellController::SetData(std::shared_ptr<FuzzletBagSlotData> slotData) {
  data = std::move(slotData);
  const FuzzletData* record = data ? data->fuzzletData.get() : nullptr;
  // A missing slot, a missing record, a record without a creature and an unknown creature all end
  // up as null here and show an empty cell. The data is stored even so, and a tap on the cell
  // still reports it.
  const FuzzletInfo* info = record && record->hasFuzzlet() ? record->info() : nullptr;
  hasFuzzletContainer->SetActive(info != nullptr);
  if (!info) return;
  std::string name = info->fuzzletNane;
  // The cast to unsigned char is needed because toupper is undefined for negative char values,
  // which bytes outside ASCII can have.
  std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  txtName->SetText(name);
  const GameCatalog& catalog = DataManager::Context().Catalog();
  // Images beyond the creature's types are hidden, so a creature with one type shows at most the
  // first.
  for (size_t i = 0; i < imgStones.size(); ++i) {
    const StoneInfo* stone = i < info->types.size() ? catalog.FindStone(info->types[i]) : nullptr;
    imgStones[i]->gameObject().SetActive(stone != nullptr);
    if (stone) imgStones[i]->SetSprite(stone->iconOfType);
  }
  fuzzletIcon->SetSprite(info->icon);
  // Both buttons start hidden to clear what the previous record left; the branches below turn on
  // the one that applies.
  btnEvolve->gameObject().SetActive(false);
  btnHeal->gameObject().SetActive(false);
  bool final = info->formType() == FormType::FinalForm;
  int max = record->maxLevel();
  if (record->Level() < max) {
    txtLevel->SetText("Lv:" + std::to_string(record->Level()) + "/" + std::to_string(max));
  } else {
    txtLevel->SetText("Lv:MAX");
    btnEvolve->gameObject().SetActive(!final);
  }
  // Comes after the level check on purpose: a defeated creature at its maximum level offers
  // healing, and the evolve button shown above is hidden again.
  if (record->isDefeated) {
    fuzzletIconHsvModifier->SetRange(1);
    btnHeal->gameObject().SetActive(true);
    btnEvolve->gameObject().SetActive(false);
  } else {
    fuzzletIconHsvModifier->SetRange(0);
  }
  iconEvolutionYellow->SetActive(final);
  // The stage is shown counting from 1, so levelEvolution 0 reads "1"; a final form reads "F"
  // instead.
  txtEvolution->SetText(final ? "F" : std::to_string(info->levelEvolution() + 1));
  sliderLevel->SetRange(0, kGaugeMax);
  // The gauge is either empty or full and doesn't follow the level; it is set without notifying so
  // that a refresh doesn't look like user input.
  sliderLevel->SetValueWithoutNotify(record->isDefeated ? 0 : kGaugeMax);
}

void PopupFuzzletBagCellController::OnClicked() {
  if (onClicked) onClicked(*this);
}

void PopupFuzzletBagCellController::OnEvolveClicked() {
  if (onEvolveClicked) onEvolveClicked(*this);
}

void PopupFuzzletBagCellController::OnHealClicked() {
  if (onHealClicked) onHealClicked(*this);
}

}  // namespace fz
