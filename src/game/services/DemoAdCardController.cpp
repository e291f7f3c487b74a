/*
 * Connects a card built from a layout to the card host of the ads service. Install builds the
 * card, hides it and hands it over as presenter; the host then drives OpenCard, SetSecondsLeft and
 * CloseCard. The close button only reports CloseClicked to the host and does not hide the card
 * itself.
 */
#include "game/services/DemoAdCardController.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layouts.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetBinder.h"
#include "platform/AdCardHost.h"
#include "platform/VideoAdsService.h"
#include "platform/VideoAdsPlatform.h"

namespace fz {

DemoAdCardController* DemoAdCardController::Install(Engine& engine) {
  auto* platform = engine.FindService<VideoAdsPlatform>();
  AdCardHost* host = platform && platform->service() ? platform->service()->cardHost() : nullptr;
  if (!host) return nullptr;
  std::string error;
  auto* card = engine.Service<Layouts>().BuildWith<DemoAdCardController>(kLayout, nullptr, &error);
  if (!card) {
    Log::Error("the demo ad card cannot be shown: {}", error);
    return nullptr;
  }
  engine.DontDestroyOnLoad(&card->gameObject());
  // Hidden before the host learns of it, so a card the host opens straight away is not switched
  // off again.
  card->gameObject().SetActive(false);
  host->SetPresenter(card);
  return card;
}

void DemoAdCardController::BindWidgets(WidgetBinder& b) {
  b.Bind(txtSecondsLeft, "txtSecondsLeft");
  b.Bind(txtReward, "txtReward");
  b.Bind(btnCloseAd, "btnCloseAd");
}

void DemoAdCardController::Awake() {
  btnCloseAd->onClick.AddListener([this] {
    if (AdCardHost* host = Host()) host->CloseClicked();
  });
}

// Takes the presenter back, so the host does not keep a pointer to a destroyed card.
void DemoAdCardController::OnDestroy() {
  // Services may already be gone when the engine itself is torn down.
  if (AdCardHost* host = Host()) host->SetPresenter(nullptr);
}

// Looked up for each use and null when there is no platform, service or card host, so callers test
// it.
AdCardHost* DemoAdCardController::Host() const {
  auto* platform = engine().FindService<VideoAdsPlatform>();
  return platform && platform->service() ? platform->service()->cardHost() : nullptr;
}

// Texts are set while the card is still hidden, so it does not appear with the last ad's values.
void DemoAdCardController::OpenCard(AdKind kind, int secondsLeft) {
  txtReward->gameObject().SetActive(kind == AdKind::Rewarded);
  SetSecondsLeft(secondsLeft);
  gameObject().SetActive(true);
}

void DemoAdCardController::SetSecondsLeft(int secondsLeft) { txtSecondsLeft->SetText(std::to_string(secondsLeft)); }

void DemoAdCardController::CloseCard() { gameObject().SetActive(false); }

}  // namespace fz
