#pragma once
// What the player bot sees in one look: the state dump's keys it reads (scene, popups,
// objects, claw, prizes, creatures, data...) with the lookups a player makes with the eyes:
// which popup is on top, where a button of it is and whether it can be pressed, what lies in
// the machine. Built fresh for every decision; it never reaches into the game.
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace fz {

class BotView {
 public:
  // The keys a full look reads; a quick look (while a gesture plays) reads fewer.
  static const std::vector<std::string>& Keys();
  static const std::vector<std::string>& QuickKeys();

  explicit BotView(nlohmann::json state);

  const nlohmann::json& state() const { return state_; }
  std::string scene() const;
  std::string mode() const;
  // A scene is loading, or its cover still hides the screen.
  bool loading() const;
  // A stack of panels is sliding from one page to another.
  bool turningPages() const;

  // The named object at this path, or null.
  const nlohmann::json* Object(const std::string& path) const;
  // The object is active (whether it can be seen or not: a touch blocker is clear).
  bool Active(const std::string& path) const { return Object(path) != nullptr; }
  // The object can be seen, or something in it can.
  bool Shown(const std::string& path) const;
  // Where to tap the shown, interactable object whose path is `path` or ends in "/path",
  // searched under `under` (a path prefix; empty for anywhere), the topmost one. Its middle
  // must lie on the screen. `clear`: a button the table names may be see-through (a page
  // that is tapped anywhere to go on).
  std::optional<Vec2> Button(const std::string& path, const std::string& under = "", bool clear = false) const;
  // Every shown, interactable object whose name starts with "btn" under `under`: what the bot
  // logs when it does not know a screen.
  std::vector<std::string> Buttons(const std::string& under = "") const;

  // Open popups, the one in front first (by canvas order, then as listed).
  const std::vector<std::string>& popups() const { return popups_; }
  // The popup's object path (from its details), or its name.
  std::string PopupPath(const std::string& popup) const;
  const nlohmann::json& PopupDetails(const std::string& popup) const;

  // Where the focus guide points (the middle of its hot spot, which alone takes taps), or
  // none; *appearing while it fades in.
  std::optional<Vec2> Guide(bool* appearing) const;
  // A full-screen video card is showing (its kind, or empty).
  std::string adCard() const;

 private:
  nlohmann::json state_;
  bool Usable(const std::string& path, const nlohmann::json& o) const;
  std::map<std::string, const nlohmann::json*> byPath_;
  // Paths of objects that can be seen, or hold something that can (a clear button with a
  // label on it).
  std::set<std::string> seen_;
  std::vector<std::string> popups_;
};

}  // namespace fz
