#include "game/tutorial/StoryPanelController.h"

#include <fmt/format.h>

#include "engine/audio/SoundManager.h"
#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/WidgetBinder.h"
#include "game/core/Constants.h"
#include "game/core/SceneLoader.h"
#include "game/data/DataContext.h"
#include "game/data/DataManager.h"
#include "game/data/GameCatalog.h"

namespace fz {

void StoryPanelController::BindWidgets(WidgetBinder& b) {
  // Pages and dots go by number, as many as the layout has (Page1, Page2, ... and
  // Overlay/Dots/dotOn1, ...).
  pages.clear();
  pageIndicators.clear();
  for (int i = 1; gameObject().transform().Find(fmt::format("Page{}", i)); ++i) {
    PanelController* page = nullptr;
    Image* dot = nullptr;
    b.Bind(page, fmt::format("Page{}", i));
    b.Bind(dot, fmt::format("Overlay/Dots/dotOn{}", i));
    pages.push_back(page);
    pageIndicators.push_back(dot);
  }
  b.Bind(btnContinue, "Overlay/btnContinue");
  b.Bind(overlay_, "Overlay");
  if (!pages.empty()) initialPanel = pages.front();
}

void StoryPanelController::Awake() {
  PanelNavigationController::Awake();
  btnContinue->onClick.AddListener([this] { OnClick(); });
  // Each page is drawn last as it is pushed: the dots and the tap area go back on top.
  willMoveToPanelController.AddListener([this](PanelNavigationController&, PanelController&) {
    overlay_->transform().SetAsLastSibling();
  });
  ShowIndicator();
}

void StoryPanelController::OnClick() {
  const int count = static_cast<int>(pages.size());
  if (currentPage >= count || SceneLoader::isLoading() || isTransitioning()) return;
  if (PanelNavigationController* up = panelNavigationController.get(); up && up->isTransitioning()) return;
  ++currentPage;
  if (currentPage >= count) {
    // Nothing is saved here: the next save keeps the stage.
    DataManager::Instance().tutorialStage = TutorialStage::FlyToRabbitIsland;
    SceneLoader::LoadLevel(engine(), Constants::kCharacterSkyDive);
    return;
  }
  pushPanelController(pages[static_cast<size_t>(currentPage)], true);
  engine().Service<SoundManager>().Play(DataContext::Current().Catalog().soundCollection.popupOpen);
  ShowIndicator();
}

void StoryPanelController::ShowIndicator() {
  for (size_t i = 0; i < pageIndicators.size(); ++i)
    pageIndicators[i]->gameObject().SetActive(static_cast<int>(i) == currentPage);
}

}  // namespace fz
