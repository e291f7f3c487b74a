/*
 * Lets the player choose one of three slots for a battle and reports the slot with an element
 * through onSelected. Show draws that element at random for each usable slot and keeps it in
 * drawnElement, so the icon the player sees matches the element passed on. A healthy creature is
 * reported as soon as the popup has hidden, while a defeated one first goes through the recovery
 * popup, which leads either to the same report or back to Show. The health bars belong to the
 * slots outside this popup, so selecting and closing must each hide them.
 */
#include "game/battle/PopupSelectFuzzletToBattleController.h"

#include <fmt/format.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/WidgetBinder.h"
#include "game/battle/BattleRules.h"
#include "game/creatures/CreaturePorts.h"
#include "game/creatures/FuzzletInGameController.h"
#include "game/creatures/FuzzletSlotPopups.h"
#include "game/data/DataManager.h"
#include "game/data/GameCatalog.h"

namespace fz {

namespace {
CreaturePorts& PortsOf(Engine& engine) { return engine.Service<CreaturePorts>(); }
// An index outside the slots gives null, the same as an empty slot, so callers need one test for
// both. The shared pointer keeps the record alive while dialogs are open.
std::shared_ptr<FuzzletData> Record(int i) {
  auto& slots = DataManager::Instance().fuzzletDatas;
  return i >= 0 && static_cast<size_t>(i) < slots.size() ? slots[static_cast<size_t>(i)] : nullptr;
}
}  // namespace

void PopupSelectFuzzletToBattleController::BindWidgets(WidgetBinder& b) {
  for (int i = 0; i < 3; ++i) {
    const auto k = static_cast<size_t>(i);
    // Widget names count from 1 and the arrays from 0: index 0 binds btnRemove1, imgHeart1 and so
    // on.
    b.Bind(btnRemove[k], fmt::format("btnRemove{}", i + 1));
    b.Bind(imgHeart[k], fmt::format("imgHeart{}", i + 1));
    b.Bind(effective[k], fmt::format("effective{}", i + 1));
    b.Bind(weak[k], fmt::format("weak{}", i + 1));
    b.Bind(none[k], fmt::format("none{}", i + 1));
    b.Bind(stoneType[k], fmt::format("stoneType{}", i + 1));
  }
}

void PopupSelectFuzzletToBattleController::Awake() {
  EnsureAnimator(kPopupMachine);
  PopupBaseController::Awake();
  // In this popup the btnRemove buttons select a slot.
  for (int i = 0; i < 3; ++i) btnRemove[static_cast<size_t>(i)]->onClick.AddListener([this, i] { OnSelectClicked(i); });
  WidgetBinder extra(gameObject(), "PopupSelectFuzzletToBattleController");
  Button* close = nullptr;
  // The close button is optional in the layout; without it the back key still reaches
  // OnCloseClicked.
  if (extra.BindOptional(close, "btnClose")) close->onClick.AddListener([this] { OnCloseClicked(); });
  gameObject().SetActive(false);
}

EffectiveNess PopupSelectFuzzletToBattleController::UpdateEffectiveNessIcon(const std::vector<StoneType>& attackers,
                                                                            const std::vector<StoneType>& defenders,
                                                                            GameObject* iconEffective,
                                                                            GameObject* iconNone, GameObject* iconWeak) {
  // One result drives all three icons, so at most one of them is on. Null icons are skipped, and
  // the result is returned for callers that need it.
  const EffectiveNess e = BattleRules::SelectionIcon(DataManager::Context().Catalog().battleInfo, attackers, defenders);
  if (iconEffective) iconEffective->SetActive(e == EffectiveNess::Effective);
  if (iconNone) iconNone->SetActive(e == EffectiveNess::None);
  if (iconWeak) iconWeak->SetActive(e == EffectiveNess::Weak);
  return e;
}

void PopupSelectFuzzletToBattleController::Show(const std::vector<StoneType>& defenders) {
  FinishRunningHide();
  RegisterBackKey(&PopupSelectFuzzletToBattleController::OnCloseClicked);
  PopupBaseController::Show(true);
  // On the way back from the recovery popup the argument is this very member. Assigning a vector
  // to itself is harmless, and the code below reads the member.
  defenderTypes = defenders;
  // The icons are cleared first because the loop below skips unusable slots, which would otherwise
  // keep the icons of an earlier showing.
  for (size_t i = 0; i < 3; ++i)
    for (GameObject* icon : {effective[i], weak[i], none[i]}) icon->SetActive(false);
  Random& random = engine().random();
  const GameCatalog& catalog = DataManager::Context().Catalog();
  for (int i = 0; i < 3; ++i) {
    const auto k = static_cast<size_t>(i);
    std::shared_ptr<FuzzletData> record = Record(i);
    // Only an unlocked slot that holds a creature gets a button; for the others info stays null
    // and the button is hidden.
    const FuzzletInfo* info = record && record->isUnlocked && record->hasFuzzlet() ? record->info() : nullptr;
    btnRemove[k]->gameObject().SetActive(info != nullptr);
    if (!info || info->types.empty()) continue;
    imgHeart[k]->SetSprite(record->isDefeated ? sprDefeatedHeart : sprHealthyHeart);
    // The upper bound is exclusive, so a creature with two types gets index 0 or 1. Each Show
    // draws again, also after a declined recovery.
    drawnElement[k] = info->types[static_cast<size_t>(random.Range(0, static_cast<int>(info->types.size())))];
    if (const StoneInfo* s = catalog.FindStone(drawnElement[k])) stoneType[k]->SetSprite(s->iconOfType);
    // The icon compares all of the creature's types with the defenders, not just the drawn
    // element.
    UpdateEffectiveNessIcon(info->types, defenderTypes, effective[k], none[k], weak[k]);
    if (FuzzletInGameController* slot = PortsOf(engine()).slots->GetFuzzletAtIndex(i)) slot->CalculateAndShowHpBar();
  }
}

void PopupSelectFuzzletToBattleController::HideHpBars() {
  for (int i = 0; i < 3; ++i)
    if (FuzzletInGameController* slot = PortsOf(engine()).slots->GetFuzzletAtIndex(i)) slot->HideHpBar();
}

void PopupSelectFuzzletToBattleController::OnSelectClicked(int index) {
  if (!isOpen() || index < 0 || index > 2) return;
  std::shared_ptr<FuzzletData> record = Record(index);
  if (!record || !record->hasFuzzlet()) return;
  RemoveBackKey(&PopupSelectFuzzletToBattleController::OnCloseClicked);
  Handle<PopupSelectFuzzletToBattleController> self(this);
  // Copied now, because a later Show would overwrite drawnElement.
  const StoneType element = drawnElement[static_cast<size_t>(index)];
  // The common end of both paths. The bars are hidden before the callback, which is copied so that
  // it survives being replaced during its own call.
  auto select = [self, index, element] {
    if (!self) return;
    self->HideHpBars();
    if (auto chosen = self->onSelected) chosen(index, element);
  };
  // The choice goes on only in this callback, after the popup has hidden, so the recovery popup
  // does not open on top of it.
  HideTemporary([self, record, select] {
    if (!self) return;
    if (!record->isDefeated) {
      select();
      return;
    }
    const FuzzletInfo* info = record->info();
    Engine* e = &self->engine();
    PortsOf(*e).popups->showCountdownAndVideo(
        (info ? info->fuzzletNane : std::string()) + "'s heart is broken. Recover it and battle now?",
        FuzzletSlotPopups::HealSecondsLeft(*record),
        [e, record, select] {
          // The defeat is cleared and the top bar redrawn before select, so the receiver of
          // onSelected finds a healthy record.
          record->isDefeated = false;
          PortsOf(*e).hud->RefreshTopBar(true);
          select();
        },
        [self] {
          // Declining brings the choice back for the same defenders. The bars were not hidden on
          // this path, and Show updates them.
          if (self) self->Show(self->defenderTypes);
        });
  });
}

// Closing reports nothing through onSelected.
void PopupSelectFuzzletToBattleController::OnCloseClicked() {
  RemoveBackKey(&PopupSelectFuzzletToBattleController::OnCloseClicked);
  Hide();
  HideHpBars();
}

}  // namespace fz
