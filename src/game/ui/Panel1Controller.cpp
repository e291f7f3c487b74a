/*
 * Turns the two buttons into a push on the navigator and a modal card over this page, building a
 * fresh panel from its layout on each accepted click.
 */
#include "game/ui/Panel1Controller.h"

#include "engine/ui/Button.h"
#include "engine/ui/WidgetBinder.h"
#include "game/core/SoundOnTouchDown.h"
#include "game/ui/PanelNavigationController.h"

namespace fz {

void Panel1Controller::BindWidgets(WidgetBinder& b) {
  b.Bind(btnNext, "btnNext");
  b.Bind(btnDetail, "btnDetail");
}

void Panel1Controller::Awake() {
  SoundOnTouchDown::AddToButtons(gameObject());
  btnNext->onClick.AddListener([this] { OnNextClicked(); });
  btnDetail->onClick.AddListener([this] { OnDetailClicked(); });
}

void Panel1Controller::OnNextClicked() {
  PanelNavigationController* nav = panelNavigationController.get();
  // Checked before the page is built: the navigator refuses a push during a slide, and the new
  // copy would stay behind unused.
  if (!nav || nav->isTransitioning()) return;
  if (PanelController* page = Instantiate(engine(), panel2, &nav->transform())) nav->pushPanelController(page, true);
}

void Panel1Controller::OnDetailClicked() {
  // Instantiate logs a failure and returns null, and the click then does nothing.
  if (PanelController* card = Instantiate(engine(), panelDetail, &transform())) PresentPanel(card, true);
}

}  // namespace fz
