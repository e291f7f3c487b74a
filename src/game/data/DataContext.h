#pragma once
// The services the player-data records use: "now" from the tamper-resistant clock, the
// device clock, the game's Random and the catalog. DataManager's set-up fills the game's
// context (Current()); tests hand a record their own. The record operations take one as
// their last argument and default to Current().
#include "engine/core/Random.h"
#include "platform/Clock.h"

namespace fz {

struct GameCatalog;

struct DataContext {
  const Clock* now = nullptr;          // tamper-resistant
  const Clock* device = nullptr;       // what the device says
  Random* random = nullptr;
  const GameCatalog* catalog = nullptr;  // none: the registered GameInformation

  DateTime Now() const { return now->Now(); }
  DateTime DeviceNow() const { return device->Now(); }
  Random& Rng() const { return *random; }
  // The catalog; an empty one (all defaults) when none is set or registered.
  const GameCatalog& Catalog() const;

  // The context DataManager was set up with.
  static const DataContext& Current();
};

}  // namespace fz
