#pragma once
// Where the creature slots, the catch popup and the grab payout reach the screen that is
// open: its HUD, reward effects, slots, claw, battle, tutorial and the popups of other
// features. Found on the engine (Service<CreaturePorts>()); each screen part attaches itself
// to its port while it lives. A port nobody attached is its quiet default (see each interface).
#include "engine/core/Engine.h"
#include "game/core/PortSlot.h"
#include "game/creatures/BattlePort.h"
#include "game/creatures/ClawStatePort.h"
#include "game/creatures/FeaturePopupPort.h"
#include "game/creatures/HudPort.h"
#include "game/creatures/RewardFlightPort.h"
#include "game/creatures/SlotPort.h"
#include "game/creatures/TutorialPort.h"

namespace fz {

class CreaturePorts : public EngineService {
 public:
  explicit CreaturePorts(Engine&) {}

  PortSlot<HudPort> hud;
  PortSlot<RewardFlightPort> flights;
  PortSlot<SlotPort> slots;
  PortSlot<ClawStatePort> claw;
  PortSlot<BattlePort> battle;
  PortSlot<FeaturePopupPort> popups;
  PortSlot<TutorialPort> tutorial;
};

}  // namespace fz
