#pragma once
// Plays a sound item by its field in the catalog's sound collection, so a designer's renamed
// clip is honoured everywhere (CatalogSound::Play(engine, &SoundCollection::congrats)).
#include <string>

#include "game/data/SoundCollection.h"

namespace fz {

class Engine;

class CatalogSound {
 public:
  static void Play(Engine& engine, std::string SoundCollection::*clip);
};

}  // namespace fz
