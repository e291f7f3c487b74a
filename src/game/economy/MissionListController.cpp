/*
 * Shows the missions as a column of reused rows and carries out a claim. Refresh gives each shown
 * mission a row and a callback into OnClaim, which claims through MissionRules, opens the reward
 * popup, and then starts the item flight that ends in a top bar refresh.
 */
#include "game/economy/MissionListController.h"

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layouts.h"
#include "engine/ui/RectTransform.h"
#include "game/core/ComponentExtensions.h"
#include "game/creatures/CatalogSound.h"
#include "game/creatures/CreaturePorts.h"
#include "game/creatures/WorldPoint.h"
#include "game/data/DataManager.h"
#include "game/economy/MissionListItemController.h"
#include "game/economy/MissionRules.h"
#include "game/ui/PopupRewardController.h"

namespace fz {

void MissionListController::Refresh() {
  DataManager& data = DataManager::Instance();
  size_t used = 0;
  // The rows' callbacks hold this handle and test it, so a claim arriving after the controller is
  // gone does nothing.
  Handle<MissionListController> self(this);
  for (const auto& mission : data.missionData->missions) {
    if (!mission || !MissionRules::Shown(*mission)) continue;
    // Rows are built only when the existing ones run out, and are kept for later refreshes.
    if (used == items.size()) {
      std::string error;
      auto* row = engine().Service<Layouts>().BuildWith<MissionListItemController>(MissionListItemController::kLayout,
                                                                                    &transform(), &error);
      if (!row) {
        Log::Error("mission list: {}", error);
        // No leftover row needs hiding here, as this point is reached only with all of items in
        // use.
        return;
      }
      items.push_back(row);
    }
    MissionListItemController* row = items[used];
    row->gameObject().SetActive(true);
    // Counts shown missions, not list positions, so a skipped mission leaves no gap.
    RectTransform::Of(row->gameObject()).SetAnchoredPosition({0, -static_cast<float>(used) * (kRowHeight + kRowGap)});
    row->onClaim = [self](MissionListItemController& r) {
      if (self) self->OnClaim(r);
    };
    row->SetData(mission);
    ++used;
  }
  for (size_t i = used; i < items.size(); ++i) items[i]->gameObject().SetActive(false);
}

void MissionListController::OnClaim(MissionListItemController& row) {
  if (!row.mission()) return;
  // Copied before the claim, so the steps below do not depend on what the claim does to the
  // mission.
  const ItemData reward = row.mission()->reward ? *row.mission()->reward : ItemData{};
  if (!MissionRules::Claim(*row.mission(), DataManager::Instance())) return;
  CatalogSound::Play(engine(), &SoundCollection::congrats);
  if (reward.quantity <= 0) return;
  PopupRewardController* popup = PopupRewardController::Instance(engine());
  Engine* e = &engine();
  // Captures the engine rather than this, since it can run after the list is gone.
  auto refresh = [e] { e->Service<CreaturePorts>().hud->RefreshTopBar(true); };
  if (!popup) {
    refresh();
    return;
  }
  popup->Show(reward.quantity, reward.type, false);
  // The flight starts from the reward's picture half a second on, or at once when the reward
  // popup is closed sooner: either way once, and the top bar is refreshed when it lands.
  Handle<PopupRewardController> from(popup);
  // Both the close callback and the delayed call hold a copy of fly; the shared flag lets
  // whichever runs second see that the first has run.
  auto flown = std::make_shared<bool>(false);
  auto fly = [e, from, reward, refresh, flown] {
    if (*flown) return;
    *flown = true;
    const Vec3 at = from && from->imgIcon ? WorldPoint::Of(from->imgIcon->gameObject()) : Vec3{};
    e->Service<CreaturePorts>().flights->ShowEffectItemFlying(
        reward.quantity, reward.type == ItemType::Gold ? ItemType::Gold : ItemType::Diamond, at, refresh);
  };
  popup->onPopupRewardClosed = fly;
  ComponentExtensions::Invoke(*popup, fly, kFlightDelaySeconds);
}

}  // namespace fz
