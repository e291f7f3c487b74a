/*
 * Joins the two pages of the story screen while the layout is bound, so that the character choice
 * opens first and already knows which panel its OK button pushes; the music waits until Start.
 */
#include "game/tutorial/StoryScreenController.h"

#include "engine/audio/SoundManager.h"
#include "engine/core/Engine.h"
#include "engine/ui/WidgetBinder.h"
#include "game/data/DataContext.h"
#include "game/data/GameCatalog.h"
#include "game/tutorial/SelectCharacterController.h"
#include "game/tutorial/StoryPanelController.h"

namespace fz {

void StoryScreenController::BindWidgets(WidgetBinder& b) {
  b.Bind(selectCharacter_, "SelectCharacter");
  b.Bind(storyPanel_, "StoryPanel");
  initialPanel = selectCharacter_;
  if (selectCharacter_) selectCharacter_->storyPanel = storyPanel_;
}

void StoryScreenController::Start() {
  PanelNavigationController::Start();
  engine().Service<SoundManager>().PlayMusic(DataContext::Current().Catalog().soundCollection.BGMusic, 1, 0, false);
}

}  // namespace fz
