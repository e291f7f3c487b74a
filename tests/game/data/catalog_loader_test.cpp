// Loading the catalog files: the real files load whole, and broken ones fail with one line
// that names the file and the field.
#include <gtest/gtest.h>

#include "game/data/CatalogLoader.h"

namespace fz {
namespace {


TEST(CatalogLoader, RealCatalogLoadsWithoutWarnings) {
  GameCatalog catalog;
  std::string error;
  std::vector<std::string> warnings;
  ASSERT_TRUE(CatalogLoader::Load(FUZZLET_ASSET_DIR, catalog, &error, &warnings)) << error;
  EXPECT_TRUE(warnings.empty()) << warnings.front();
  EXPECT_EQ(catalog.fuzzletInfos.fuzzletInfos.size(), 128u);
  EXPECT_EQ(catalog.fuzzletInfos.fuzzletInfos[0].fuzzletNane, "Valentine");
  EXPECT_EQ(catalog.stoneInfos.size(), 16u);
  EXPECT_FALSE(catalog.playScreenConfiguration.modelGenerationList.empty());
}

}  // namespace
}  // namespace fz
