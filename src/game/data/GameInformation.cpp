#include "game/data/GameInformation.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/io/Paths.h"
#include "game/data/CatalogLoader.h"

namespace fz {

GameInformation::GameInformation() {
  // The first one created is the catalog, even before it wakes: other components may ask
  // for it from their own Awake in the same scene.
  Claim(this);
}

void GameInformation::Awake() {
  if (!KeepFirst(this) || loaded_) return;
  std::string error;
  if (!LoadFrom(assetDir.empty() ? Paths::DefaultAssetDir() : assetDir, &error))
    Log::Error("the game catalog could not be loaded: {}", error);
}

void GameInformation::OnDestroy() { Forget(this); }

bool GameInformation::LoadFrom(const std::string& dir, std::string* error) {
  GameCatalog catalog;
  std::vector<std::string> warnings;
  if (!CatalogLoader::Load(dir, catalog, error, &warnings)) return false;
  for (const std::string& w : warnings) Log::Warning("catalog: {}", w);
  static_cast<GameCatalog&>(*this) = std::move(catalog);
  loaded_ = true;
  return true;
}

}  // namespace fz
