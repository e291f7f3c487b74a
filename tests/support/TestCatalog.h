#pragma once
// The real designer catalog for tests, loaded once from the build tree's assets, and its
// file texts for tests that break one file on purpose. Header only: the support folder's
// .cpp files join every test program, and the engine's tests must not need game code.
#include <gtest/gtest.h>

#include "game/data/CatalogLoader.h"

namespace fz::test {

inline const CatalogLoader::Sources& RealCatalogSources() {
  static const CatalogLoader::Sources sources = [] {
    CatalogLoader::Sources s;
    std::string error;
    if (!CatalogLoader::ReadSources(FUZZLET_ASSET_DIR, s, &error)) ADD_FAILURE() << error;
    return s;
  }();
  return sources;
}

// A fresh copy of the real catalog (the copy is the caller's to change).
inline GameCatalog RealCatalog() {
  static const GameCatalog catalog = [] {
    GameCatalog c;
    std::string error;
    if (!CatalogLoader::LoadFromSources(RealCatalogSources(), c, &error)) ADD_FAILURE() << error;
    return c;
  }();
  return catalog;
}

}  // namespace fz::test
