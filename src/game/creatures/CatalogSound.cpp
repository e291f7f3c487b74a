/*
 * Resolves the clip name through a member pointer at each call, so it follows the catalog of the
 * current data context.
 */
#include "game/creatures/CatalogSound.h"

#include "engine/audio/SoundManager.h"
#include "engine/core/Engine.h"
#include "game/data/DataContext.h"
#include "game/data/GameCatalog.h"

namespace fz {

void CatalogSound::Play(Engine& engine, std::string SoundCollection::*clip) {
  engine.Service<SoundManager>().Play(DataContext::Current().Catalog().soundCollection.*clip);
}

}  // namespace fz
