/*
 * Offers one promoted game at a time. Show rebuilds the panels from the catalog, gives up before
 * touching the popup when none came out, and otherwise leaves one randomly picked panel active.
 * Panels, ids and links are three parallel lists sharing one index, and the install button follows
 * the link at the selected index. Closing hides the popup and then lets the ads manager check for
 * an interstitial.
 */
#include "game/menu/PopupMoreGameController.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layouts.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetBinder.h"
#include "game/core/SoundOnTouchDown.h"
#include "game/data/GameInformation.h"
#include "game/menu/LinkChoice.h"
#include "game/services/VideoAdsManager.h"
#include "platform/LinkOpener.h"
#include "platform/PlatformServices.h"

namespace fz {

namespace {
// selectedLink returns a reference, so the case without a selection needs a string that outlives
// the call.
const std::string kNoLink;

// Looks a widget up by its path under the panel. A missing child or component gives null, and
// LoadGames then leaves that part of the panel unfilled.
template <class T>
T* Part(GameObject& panel, const char* name) {
  Transform* t = panel.transform().Find(name);
  return t ? t->gameObject().GetComponent<T>() : nullptr;
}
}  // namespace

void PopupMoreGameController::BindWidgets(WidgetBinder& b) {
  b.Bind(gameList, "gameList");
  b.Bind(btnClose, "btnClose");
}

void PopupMoreGameController::Awake() {
  EnsureAnimator(kPopupMachine);
  PopupBaseController::Awake();
  SoundOnTouchDown::AddToButtons(gameObject());
  Handle<PopupMoreGameController> self(this);
  btnClose->onClick.AddListener([self] {
    if (self) self->OnCloseClicked();
  });
  gameObject().SetActive(false);
}

// The panel and id lists are public, so their lengths may differ from the links; the shortest one
// bounds the index. With 3 panels, 3 ids and 2 links the count is 2.
int PopupMoreGameController::gameCount() const {
  return static_cast<int>(std::min({gameContainers.size(), gameIds.size(), links_.size()}));
}

// The range check also covers a selection left from an earlier Show: if the lists have since
// become empty, an old index of 2 is not below 0 and gives kNoLink.
const std::string& PopupMoreGameController::selectedLink() const {
  return selectedGame >= 0 && selectedGame < gameCount() ? links_[static_cast<size_t>(selectedGame)] : kNoLink;
}

void PopupMoreGameController::LoadGames() {
  for (auto& panel : gameContainers) {
    if (!panel) continue;
    panel->SetActive(false);
    Destroy(panel.get());
  }
  gameContainers.clear();
  gameIds.clear();
  links_.clear();
  const GameInformation* catalog = GameInformation::Instance();
  if (!catalog) return;
  const LinkOpener& opener = engine().Service<PlatformServices>().links();
  Layouts& layouts = engine().Service<Layouts>();
  Handle<PopupMoreGameController> self(this);
  for (const PromotedGame& game : catalog->promotedGames) {
    std::string link = LinkChoice::Pick(opener, GameCatalog::RATING_URL_PREFIX + game.id, game.webPage);
    // A game without a page to open here adds to none of the lists, so the indices stay aligned.
    if (link.empty()) continue;
    Layouts::Result r = layouts.Build(kPanelLayout, &gameList->transform());
    // A failed layout ends the loop, but the panels already finished stay and can still be shown.
    if (!r) {
      Log::Error("more games: {}", r.error);
      return;
    }
    GameObject& panel = *r.root;
    if (auto* icon = Part<Image>(panel, "imgIcon")) icon->SetSprite(game.icon);
    if (auto* name = Part<Text>(panel, "txtName")) name->SetText(game.gameName);
    if (auto* line = Part<Text>(panel, "txtDescription")) line->SetText(game.description);
    if (auto* label = Part<Text>(panel, "btnInstall/Label"))
      label->SetText(LinkOpener::IsStoreLink(link) ? "Install" : "Visit");
    if (auto* install = Part<Button>(panel, "btnInstall")) {
      install->onClick.AddListener([self] {
        if (self) self->OnInstallClicked();
      });
      SoundOnTouchDown::AddToButtons(panel);
    }
    gameContainers.emplace_back(&panel);
    gameIds.push_back(game.id);
    // The link is moved from last, because the button label above still reads it.
    links_.push_back(std::move(link));
  }
}

// The lists are rebuilt first, so an empty result returns before the back key is taken or the
// popup opens.
bool PopupMoreGameController::Show() {
  LoadGames();
  const int count = gameCount();
  if (count == 0) {
    Log::Debug("more games: none to show here");
    return false;
  }
  RegisterBackKey(&PopupMoreGameController::OnCloseClicked);
  PopupBaseController::Show(true);
  selectedGame = engine().random().Range(0, count);
  for (int i = 0; i < static_cast<int>(gameContainers.size()); ++i)
    if (GameObject* panel = gameContainers[static_cast<size_t>(i)].get()) panel->SetActive(i == selectedGame);
  return true;
}

void PopupMoreGameController::OnInstallClicked() {
  const std::string& link = selectedLink();
  if (!link.empty()) engine().Service<PlatformServices>().links().Open(link);
}

void PopupMoreGameController::OnCloseClicked() {
  RemoveBackKey(&PopupMoreGameController::OnCloseClicked);
  Hide();
  if (VideoAdsManager* ads = VideoAdsManager::instance()) ads->CheckAndShowInterstitial();
}

}  // namespace fz
