#pragma once
// Another game of ours that the more-games popup may show: its store package id, its name,
// a line about it, its picture, and a web page for players without a store application.
#include <string>

namespace fz {

struct PromotedGame {
  std::string id;                         // the store's package id
  std::string gameName;
  std::string description;
  std::string icon = "icon/more_games";   // sprite
  std::string webPage;                    // http(s); empty: the store only
};

}  // namespace fz
