/*
 * Turns file texts into one GameCatalog in two stages: ReadSources gathers the texts from disk,
 * then LoadFromSources parses them, wraps each in a CatalogNode and lets CatalogRecords fill the
 * matching catalog field. Problems travel as CatalogError up to the public loaders, which turn
 * them into false and a message. Warnings from all files gather in one shared list, which goes to
 * the caller whether parsing succeeds or fails. Results are built in locals and moved out only
 * after the last step has succeeded.
 */
#include "game/data/CatalogLoader.h"

#include <nlohmann/json.hpp>

#include "engine/io/Files.h"
#include "engine/io/Json.h"
#include "game/data/CatalogRecords.h"

namespace fz {

namespace {

const std::string kFuzzlets = "catalog/fuzzlets.json";
const std::string kCharacters = "catalog/characters.json";
const std::string kStones = "catalog/stones.json";
const std::string kItems = "catalog/items.json";
const std::string kBattle = "catalog/battle.json";
const std::string kSpinner = "catalog/spinner.json";
const std::string kShop = "catalog/shop.json";
const std::string kMissions = "catalog/missions.json";
const std::string kBagShopStone = "catalog/bagShopStone.json";
const std::string kFuzzletBag = "catalog/fuzzletBag.json";
const std::string kGallery = "catalog/gallery.json";
const std::string kGame = "catalog/game.json";

// Parses one file into json; throws CatalogError naming the file.
nlohmann::json ParseFile(const CatalogLoader::Sources& sources, const std::string& file) {
  auto it = sources.find(file);
  if (it == sources.end()) throw CatalogError(file + ": the file is missing");
  // The depth is taken from the raw text, so a file nested too deep is refused before the library
  // builds a value from it.
  if (int depth = Json::Depth(it->second); depth > Json::kMaxDepth)
    throw CatalogError(file + ": nested " + std::to_string(depth) + " deep, more than " +
                       std::to_string(Json::kMaxDepth));
  try {
    return nlohmann::json::parse(it->second);
  } catch (const nlohmann::json::parse_error& e) {
    // The library's text reads "[json.exception.parse_error.101] parse error at line 3, ...".
    std::string what = e.what();
    // Drops the library's bracketed prefix so the message starts at "parse error"; a text without
    // that phrase is kept whole.
    auto at = what.find("parse error");
    throw CatalogError(file + ": not valid JSON (" + (at == std::string::npos ? what : what.substr(at)) + ")");
  }
}

// The node keeps a pointer to json, so json has to stay alive until Read has copied the values
// out. Unknown keys are not reported here because the record's own Read does that as its last
// check.
template <class T>
void ReadFile(const CatalogLoader::Sources& sources, const std::string& file, T& out,
              const std::shared_ptr<std::vector<std::string>>& warnings) {
  nlohmann::json json = ParseFile(sources, file);
  CatalogNode root(json, file, warnings);
  root.ExpectObject();
  CatalogRecords::Read(root, out);
}

// A file whose object holds one named list.
template <class T>
void ReadListFile(const CatalogLoader::Sources& sources, const std::string& file, const char* key,
                  std::vector<T>& out, const std::shared_ptr<std::vector<std::string>>& warnings) {
  nlohmann::json json = ParseFile(sources, file);
  CatalogNode root(json, file, warnings);
  root.ExpectObject();
  // A file without this key, or with null there, does not fail: out stays as it was, and the load
  // goes on.
  CatalogRecords::Get(root, key, out);
  root.ReportUnknownKeys();
}

// These fields sit directly in GameCatalog and have no record reader of their own, so they are
// fetched here one by one. The report of unknown keys has to follow the last Get, since each Get
// marks its key as read.
void ReadGameFile(const CatalogLoader::Sources& sources, GameCatalog& out,
                  const std::shared_ptr<std::vector<std::string>>& warnings) {
  nlohmann::json json = ParseFile(sources, kGame);
  CatalogNode root(json, kGame, warnings);
  root.ExpectObject();
  CatalogRecords::Get(root, "fanpageLink", out.fanpageLink);
  CatalogRecords::Get(root, "applicationIdentifier", out.applicationIdentifier);
  CatalogRecords::Get(root, "ratingWebPage", out.ratingWebPage);
  CatalogRecords::Get(root, "promotedGames", out.promotedGames);
  CatalogRecords::Get(root, "commonSprites", out.commonSprites);
  CatalogRecords::Get(root, "soundCollection", out.soundCollection);
  root.ReportUnknownKeys();
}

// Appends, so warnings the caller already holds are kept; with a null list the new ones are
// dropped.
void Pass(const std::shared_ptr<std::vector<std::string>>& collected, std::vector<std::string>* warnings) {
  if (warnings) warnings->insert(warnings->end(), collected->begin(), collected->end());
}

}  // namespace

// Built once, on the first call. The names must cover what LoadFromSources asks for: a file it
// parses but that is not listed here would never be read from disk and would be reported as
// missing.
const std::vector<std::string>& CatalogLoader::SourceFiles() {
  static const std::vector<std::string> files{
      kFuzzlets, kCharacters, kStones, kItems, kBattle, kSpinner, kShop, kMissions, kBagShopStone, kFuzzletBag,
      kGallery,  kGame,       ResourceFile(CMPlayScreenConfiguration::RESOURCE_PATH)};
  return files;
}

std::string CatalogLoader::ResourceFile(const std::string& resourcePath) {
  return "resources/" + resourcePath + ".json";
}

bool CatalogLoader::ReadSources(const std::string& assetDir, Sources& out, std::string* error) {
  // Texts gather in a local map, so out keeps its old content when a later file cannot be read.
  Sources read;
  for (const std::string& file : SourceFiles()) {
    auto text = Files::Read(assetDir + "/" + file);
    if (!text) {
      if (error) *error = file + ": the file cannot be read from " + assetDir;
      return false;
    }
    read[file] = std::move(*text);
  }
  out = std::move(read);
  return true;
}

bool CatalogLoader::LoadFromSources(const Sources& sources, GameCatalog& out, std::string* error,
                                    std::vector<std::string>* warnings) {
  // Nodes of all the files share this list, so warnings from earlier files are still at hand when
  // a later file throws.
  auto collected = std::make_shared<std::vector<std::string>>();
  GameCatalog catalog;
  // The first error ends the load; files after it are not examined, so one run reports one error
  // at most.
  try {
    ReadFile(sources, kFuzzlets, catalog.fuzzletInfos, collected);
    ReadFile(sources, kCharacters, catalog.characterInfos, collected);
    ReadListFile(sources, kStones, "stoneInfos", catalog.stoneInfos, collected);
    ReadListFile(sources, kItems, "itemInfos", catalog.itemInfos, collected);
    ReadFile(sources, kBattle, catalog.battleInfo, collected);
    ReadFile(sources, kSpinner, catalog.spinnerInfo, collected);
    ReadFile(sources, kShop, catalog.shopInfo, collected);
    ReadFile(sources, kMissions, catalog.missionInfo, collected);
    ReadFile(sources, kBagShopStone, catalog.bagShopStoneInfo, collected);
    ReadFile(sources, kFuzzletBag, catalog.fuzzletBagInfo, collected);
    ReadListFile(sources, kGallery, "unlockFuzzletRewards", catalog.unlockFuzzletRewards, collected);
    ReadGameFile(sources, catalog, collected);
    ReadFile(sources, ResourceFile(CMPlayScreenConfiguration::RESOURCE_PATH), catalog.playScreenConfiguration,
             collected);
  } catch (const CatalogError& e) {
    if (error) *error = e.what();
    Pass(collected, warnings);
    return false;
  }
  out = std::move(catalog);
  Pass(collected, warnings);
  return true;
}

bool CatalogLoader::Load(const std::string& assetDir, GameCatalog& out, std::string* error,
                         std::vector<std::string>* warnings) {
  Sources sources;
  // When reading fails, the second call is skipped: error already names the file, and warnings is
  // left untouched.
  return ReadSources(assetDir, sources, error) && LoadFromSources(sources, out, error, warnings);
}

bool CatalogLoader::LoadPlayScreenConfiguration(const std::string& assetDir, CMPlayScreenConfiguration& out,
                                                std::string* error, std::vector<std::string>* warnings,
                                                const std::string& resourcePath) {
  std::string file = ResourceFile(resourcePath);
  auto text = Files::Read(assetDir + "/" + file);
  if (!text) {
    if (error) *error = file + ": the file cannot be read from " + assetDir;
    return false;
  }
  auto collected = std::make_shared<std::vector<std::string>>();
  CMPlayScreenConfiguration config;
  try {
    // ReadFile finds texts by path, so the single text goes into a one-entry map under the same
    // name, which also appears in messages.
    ReadFile(Sources{{file, *text}}, file, config, collected);
  } catch (const CatalogError& e) {
    if (error) *error = e.what();
    Pass(collected, warnings);
    return false;
  }
  out = std::move(config);
  Pass(collected, warnings);
  return true;
}

}  // namespace fz
