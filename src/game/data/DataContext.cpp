/*
 * Looks for the catalog in the context's own pointer, then the registered GameInformation, then
 * one shared empty catalog; Current() asks DataManager.
 */
#include "game/data/DataContext.h"

#include "game/data/DataManager.h"
#include "game/data/GameInformation.h"

namespace fz {

const GameCatalog& DataContext::Catalog() const {
  if (catalog) return *catalog;
  if (const GameInformation* info = GameInformation::Instance()) return *info;
  static const GameCatalog kEmpty;
  return kEmpty;
}

const DataContext& DataContext::Current() { return DataManager::Context(); }

}  // namespace fz
