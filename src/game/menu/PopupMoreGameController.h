#pragma once
// Our other games, one shown at a time: the menu opens it once a run after the tutorial.
// Each promoted game of the catalog whose page leads somewhere on this device (its store
// page, else its web page) gets a panel ("more_game_panel") under "gameList"; Show picks
// one at random and shows only that. With no such game there is nothing to show: Show
// says so and opens nothing.
#include <string>
#include <vector>

#include "engine/ui/LayoutBound.h"
#include "game/ui/PopupBaseController.h"

namespace fz {

class Button;
class GameObject;

class PopupMoreGameController : public PopupBaseController, public LayoutBound {
 public:
  static constexpr const char* kLayout = "popup_more_game";
  static constexpr const char* kPanelLayout = "more_game_panel";

  std::vector<Handle<GameObject>> gameContainers;  // one panel per game, same order as gameIds
  std::vector<std::string> gameIds;                // store package ids
  int selectedGame = -1;
  GameObject* gameList = nullptr;
  Button* btnClose = nullptr;

  // Lays out the games and shows one; false (nothing shown) when there is none.
  bool Show();
  void OnInstallClicked();
  void OnCloseClicked();
  // The games there are panels and ids for.
  int gameCount() const;
  // Where the shown game's button goes on this device.
  const std::string& selectedLink() const;

  void BindWidgets(WidgetBinder& binder) override;
  void Awake() override;

 private:
  void LoadGames();
  std::vector<std::string> links_;  // per game: the page its button opens here
};

}  // namespace fz
