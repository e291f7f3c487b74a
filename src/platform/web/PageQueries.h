#pragma once
// What a page's script may ask the running game, for the browser test and for a look from the
// browser's console: Module.fzState() gives the state dump the scripted runs read (scene,
// popups, player data...), Module.fzPoint(name) the point of an object in reference pixels
// (1080 x 1920, null when there is none), Module.fzActive(name) whether such an active object
// exists. Read only: nothing here changes the game.
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Math.h"

namespace fz {

class PageQueries {
 public:
  using State = std::function<std::string()>;
  using Point = std::function<std::optional<Vec2>(const std::string& name)>;
  using Active = std::function<bool(const std::string& name)>;
  // Lives as long as the page.
  static void Install(State state, Point point, Active active);
};

}  // namespace fz
