#pragma once
// The catalog component. It lives in the first scene and survives every scene change: the
// first one created registers itself as Instance() (PersistentSingleton); a later copy
// destroys its own object when it wakes. On waking it loads the catalog from <assetDir>/catalog/ and the play-screen
// configuration from <assetDir>/resources/ unless something was loaded into it already.
// A broken catalog is logged in one line and leaves the defaults in place.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/PersistentSingleton.h"
#include "game/data/GameCatalog.h"

namespace fz {

class GameInformation : public Component, public GameCatalog, public PersistentSingleton<GameInformation> {
 public:
  GameInformation();

  // The registered catalog, or null before any was created.
  static GameInformation* Instance() { return registered(); }

  void Awake() override;
  void OnDestroy() override;

  // Loads the whole catalog from assetDir; false with a one-line reason, leaving this as it was.
  bool LoadFrom(const std::string& assetDir, std::string* error = nullptr);
  bool loaded() const { return loaded_; }

  // Where Awake loads from; empty means the assets beside the binary.
  std::string assetDir;

 private:
  bool loaded_ = false;
};

}  // namespace fz
