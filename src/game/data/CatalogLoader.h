#pragma once
// Loads the designer catalog from JSON files: <assetDir>/catalog/*.json and the play-screen
// configuration at <assetDir>/resources/<resource path>.json. A plain class, so tests load a
// catalog without an engine. A file that is missing, is not JSON, or holds a value of the
// wrong kind fails the load with one line naming the file and the field; fields the files
// leave out keep their defaults; keys nobody reads come back as warnings.
#include <map>
#include <string>
#include <vector>

#include "game/data/GameCatalog.h"

namespace fz {

class CatalogLoader {
 public:
  // File texts by their path below the asset folder ("catalog/fuzzlets.json").
  using Sources = std::map<std::string, std::string>;

  // The files of a catalog, in load order, as paths below the asset folder.
  static const std::vector<std::string>& SourceFiles();
  // "resources/<resourcePath>.json".
  static std::string ResourceFile(const std::string& resourcePath);

  // Reads every file of SourceFiles() from assetDir; false names the first unreadable one.
  static bool ReadSources(const std::string& assetDir, Sources& out, std::string* error = nullptr);
  // Builds a catalog from file texts; on failure out is left unchanged.
  static bool LoadFromSources(const Sources& sources, GameCatalog& out, std::string* error = nullptr,
                              std::vector<std::string>* warnings = nullptr);
  // ReadSources then LoadFromSources.
  static bool Load(const std::string& assetDir, GameCatalog& out, std::string* error = nullptr,
                   std::vector<std::string>* warnings = nullptr);
  // Only the play-screen configuration, from the resource with this path.
  static bool LoadPlayScreenConfiguration(const std::string& assetDir, CMPlayScreenConfiguration& out,
                                          std::string* error = nullptr, std::vector<std::string>* warnings = nullptr,
                                          const std::string& resourcePath = CMPlayScreenConfiguration::RESOURCE_PATH);
};

}  // namespace fz
