#pragma once
// The player bot at the claw machine. Between grabs it does the chores a player does (a
// creature at its highest level with stones enough is evolved, the free spin is taken,
// finished missions are claimed); otherwise it picks the prize it wants, drags the claw over
// it and presses "GRAB" as the claw's sway passes its middle. It wants eggs and carrots
// while a creature can grow, stones while one waits at its highest level, coins and gems
// otherwise, and in a battle the stones of the kind most common in the machine. With
// nothing worth a grab it waits out the machine's refill by moving the game clock on.
#include <optional>
#include <string>
#include <vector>

#include "app/BotTable.h"

namespace fz {

class BotMachine {
 public:
  static BotResult Play(BotContext& bot, const BotView& view, const BotScreen& screen);
  static BotResult Battle(BotContext& bot, const BotView& view, const BotScreen& screen);

  // Reference pixels per world unit: the camera shows 20.48 units over 1920 pixels.
  static constexpr float kPixelsPerUnit = 1920.0f / 20.48f;

  // The prize kinds wanted now, in tiers, most wanted first ("MEgg" stands for every egg,
  // "MStone" for every stone); the last tier is anything at all.
  using Tiers = std::vector<std::vector<std::string>>;
  static Tiers Wants(const BotView& view);
  // The x (world units) of the best prize of the first tier the machine holds any of: the
  // one with the fewest prizes on top of it, nearest the claw among equals.
  static std::optional<float> Target(const BotView& view, const Tiers& wants);
};

}  // namespace fz
