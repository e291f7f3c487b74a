/*
 * Hands out references into the loaded catalog, or into one default-built catalog that lives until
 * the program ends.
 */
#include "game/machine/MachineCatalog.h"

#include "game/data/GameCatalog.h"
#include "game/data/GameInformation.h"

namespace fz {

const GameCatalog& MachineCatalog::catalog() {
  static const GameCatalog fallback;
  // Looked up on every call, so a catalog loaded later replaces the fallback.
  const GameInformation* info = GameInformation::Instance();
  return info ? static_cast<const GameCatalog&>(*info) : fallback;
}

const SoundCollection& MachineCatalog::sounds() { return catalog().soundCollection; }

const CMPlayScreenConfiguration& MachineCatalog::playScreenConfiguration() {
  return catalog().playScreenConfiguration;
}

}  // namespace fz
