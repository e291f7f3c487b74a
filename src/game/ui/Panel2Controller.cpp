/*
 * Turns the two buttons into a push and a pop on the navigator that holds this page; without a
 * navigator both clicks do nothing.
 */
#include "game/ui/Panel2Controller.h"

#include "engine/ui/Button.h"
#include "engine/ui/WidgetBinder.h"
#include "game/core/SoundOnTouchDown.h"
#include "game/ui/PanelNavigationController.h"

namespace fz {

void Panel2Controller::BindWidgets(WidgetBinder& b) {
  b.Bind(btnNext, "btnNext");
  b.Bind(btnBack, "btnBack");
}

void Panel2Controller::Awake() {
  SoundOnTouchDown::AddToButtons(gameObject());
  btnNext->onClick.AddListener([this] { OnNextClicked(); });
  btnBack->onClick.AddListener([this] { OnBackClicked(); });
}

void Panel2Controller::OnNextClicked() {
  PanelNavigationController* nav = panelNavigationController.get();
  // A push refused during a slide would leave the freshly built page orphaned under the navigator.
  if (!nav || nav->isTransitioning()) return;
  if (PanelController* page = Instantiate(engine(), panel3, &nav->transform())) nav->pushPanelController(page, true);
}

void Panel2Controller::OnBackClicked() {
  // No callback is passed, so the navigator's autoDestroyPopedPanel alone decides whether this
  // page is destroyed or just deactivated.
  if (PanelNavigationController* nav = panelNavigationController.get()) nav->PopPanelController(true);
}

}  // namespace fz
