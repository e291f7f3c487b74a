/*
 * Shows a creature's current element type, its stronger and weaker matchups, and up to two other
 * types as buttons. A tap changes types through its swap and redraws everything, so the matchup
 * rows follow the current type. Awake only wires the buttons: whoever sets types has to call
 * Refresh for it to show.
 */
#include "game/creatures/FuzzletElementsView.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/WidgetBinder.h"
#include "game/data/DataManager.h"
#include "game/data/GameCatalog.h"

namespace fz {

namespace {
// A type the catalog does not list gives an empty name, not a null access.
std::string IconOf(StoneType type) {
  const StoneInfo* stone = DataManager::Context().Catalog().FindStone(type);
  return stone ? stone->iconOfType : std::string();
}

// With three images and two types, two are shown and the third is hidden; types beyond the number
// of images are left out.
void ShowList(const std::vector<Image*>& images, const std::vector<StoneType>& types) {
  for (size_t i = 0; i < images.size(); ++i) {
    bool shown = i < types.size();
    images[i]->gameObject().SetActive(shown);
    if (shown) images[i]->SetSprite(IconOf(types[i]));
  }
}
}  // namespace

void FuzzletElementsView::BindWidgets(WidgetBinder& b) {
  // Sized before binding, since Bind receives references to the elements and a later resize could
  // move them.
  imgWeakerTypes.assign(kImages, nullptr);
  imgStrongerTypes.assign(kImages, nullptr);
  // Widget names count from 1: index 0 is bound to "weaker1" and "stronger1".
  for (int i = 0; i < kImages; ++i) {
    b.Bind(imgWeakerTypes[static_cast<size_t>(i)], "weaker" + std::to_string(i + 1));
    b.Bind(imgStrongerTypes[static_cast<size_t>(i)], "stronger" + std::to_string(i + 1));
  }
  b.Bind(imgCurrentType, "imgCurrentType");
  b.Bind(imgLeftType, "imgLeftType");
  b.Bind(imgRightType, "imgRightType");
  b.Bind(btnLeftType, "btnLeftType");
  b.Bind(btnRightType, "btnRightType");
}

void FuzzletElementsView::Awake() {
  // A second run would add the listeners again, and one tap would then swap twice.
  if (wired_) return;
  wired_ = true;
  Handle<FuzzletElementsView> self(this);
  btnLeftType->onClick.AddListener([self] {
    if (self) self->OnLeftTypeClicked();
  });
  btnRightType->onClick.AddListener([self] {
    if (self) self->OnRightTypeClicked();
  });
}

void FuzzletElementsView::Refresh() {
  const BattleInfo& chart = DataManager::Context().Catalog().battleInfo;
  ShowList(imgStrongerTypes, ElementMatchups::Stronger(types.currentType, chart));
  ShowList(imgWeakerTypes, ElementMatchups::Weaker(types.currentType, chart));
  imgCurrentType->SetSprite(IconOf(types.currentType));
  // None marks a missing neighbour; its button and picture are hidden together, and no icon is
  // looked up for it.
  bool left = types.leftType != StoneType::None;
  bool right = types.rightType != StoneType::None;
  btnLeftType->gameObject().SetActive(left);
  imgLeftType->gameObject().SetActive(left);
  if (left) imgLeftType->SetSprite(IconOf(types.leftType));
  btnRightType->gameObject().SetActive(right);
  imgRightType->gameObject().SetActive(right);
  if (right) imgRightType->SetSprite(IconOf(types.rightType));
}

void FuzzletElementsView::OnLeftTypeClicked() {
  types.SwapLeft();
  Refresh();
}

void FuzzletElementsView::OnRightTypeClicked() {
  types.SwapRight();
  Refresh();
}

}  // namespace fz
