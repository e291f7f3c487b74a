/*
 * Leaves the stack by one step or down to its root, and destroys the page from the navigator's
 * callback once the move is over.
 */
#include "game/ui/Panel3Controller.h"

#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/WidgetBinder.h"
#include "game/core/SoundOnTouchDown.h"
#include "game/ui/PanelNavigationController.h"

namespace fz {

void Panel3Controller::BindWidgets(WidgetBinder& b) {
  b.Bind(btnNext, "btnNext");
  b.Bind(btnBack, "btnBack");
}

void Panel3Controller::Awake() {
  SoundOnTouchDown::AddToButtons(gameObject());
  btnNext->onClick.AddListener([this] { OnNextClicked(); });
  btnBack->onClick.AddListener([this] { OnBackClicked(); });
}

void Panel3Controller::DestroySelf() { engine().Destroy(&gameObject()); }

void Panel3Controller::OnNextClicked() {
  PanelNavigationController* nav = panelNavigationController.get();
  if (!nav) return;
  // The handle is checked because the navigator discards a popped page before it runs the
  // callback. A refused pop never runs the callback, so the page then stays.
  nav->PopToPanelController(nav->rootPanel(), true, [self = Handle<Panel3Controller>(this)] {
    if (self) self->DestroySelf();
  });
}

void Panel3Controller::OnBackClicked() {
  PanelNavigationController* nav = panelNavigationController.get();
  if (!nav) return;
  // The same guard as for Next: the page may already be gone when the callback comes.
  nav->PopPanelController(true, [self = Handle<Panel3Controller>(this)] {
    if (self) self->DestroySelf();
  });
}

}  // namespace fz
