#pragma once
// The shops and the characters as every screen builds them: the coin shop, the stone shop
// with the stone bag (each leads to the other), the character popup with the gacha's result,
// and the openers a screen's buttons use. A popup whose layout fails is logged and left out.
#include <functional>

#include "engine/core/Object.h"

namespace fz {

class Engine;
class Layouts;
class PopupBagController;
class PopupBagShopStoneController;
class PopupCharacterController;
class PopupShopController;

struct EconomyPopups {
  using Callback = std::function<void()>;
  using Opener = std::function<void(Callback onClosed)>;

  Handle<PopupShopController> shop;
  Handle<PopupBagShopStoneController> stoneShop;
  Handle<PopupBagController> bag;
  Handle<PopupCharacterController> characters;

  // screen names the screen in the log.
  static EconomyPopups Build(Layouts& layouts, const char* screen);
  // Empty when its popup is missing.
  Opener StoneShopOpener() const;
  Opener CharacterOpener() const;
  // The coin shop of the open screen on a tab (CorePorts::kShopTab...); false without one.
  static bool OpenShop(Engine& engine, int shopTab, Callback onClosed);
};

}  // namespace fz
