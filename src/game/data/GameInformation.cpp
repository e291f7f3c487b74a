#include "game/data/GameInformation.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/io/Paths.h"
#include "game/data/CatalogLoader.h"

namespace fz {

namespace {
// The registered catalog. A handle, so a destroyed catalog reads as none.
Handle<GameInformation>& Registered() {
  static Handle<GameInformation> instance;
  return instance;
}
}  // namespace

GameInformation::GameInformation() {
  // The first one created is the catalog, even before it wakes: other components may ask
  // for it from their own Awake in the same scene.
  if (Registered()) duplicate_ = true;
  else Registered() = this;
}

GameInformation::~GameInformation() {
  if (Registered().get() == this) Registered().reset();
}

GameInformation* GameInformation::Instance() { return Registered().get(); }

void GameInformation::ResetForTest() { Registered().reset(); }

void GameInformation::Awake() {
  if (duplicate_ || (Registered() && Registered().get() != this)) {
    duplicate_ = true;
    engine().Destroy(&gameObject());
    return;
  }
  Registered() = this;
  engine().DontDestroyOnLoad(&gameObject());
  if (loaded_) return;
  std::string error;
  if (!LoadFrom(assetDir.empty() ? Paths::DefaultAssetDir() : assetDir, &error))
    Log::Error("the game catalog could not be loaded: {}", error);
}

void GameInformation::OnDestroy() {
  if (Registered().get() == this) Registered().reset();
}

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
