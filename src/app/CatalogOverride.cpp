/*
 * Patches catalog texts in memory and proves that the result loads. Check drives it: Parse turns
 * the override file into key and value pairs, Set writes each pair into the matching source text,
 * and the changed texts are loaded once as a trial. A step that fails ends the check with its
 * reason, and Check puts the file, and the key where one is at fault, in front of it.
 */
#include "app/CatalogOverride.h"

#include "app/JsonPath.h"
#include "engine/io/Files.h"
#include "engine/io/Json.h"
#include "game/data/GameCatalog.h"

namespace fz {

namespace {
// The catalog file whose name without .json is the key's first word.
const std::string* FileOf(const CatalogLoader::Sources& sources, const std::string& stem) {
  for (const auto& [name, text] : sources) {
    size_t slash = name.rfind('/');
    // "data/spinner.json" answers to the stem "spinner"; the folder is ignored.
    if (name.substr(slash == std::string::npos ? 0 : slash + 1) == stem + ".json") return &name;
  }
  return nullptr;
}
}  // namespace

bool CatalogOverride::Set(CatalogLoader::Sources& sources, const std::string& key, const nlohmann::json& value,
                          std::string* error) {
  size_t dot = key.find('.');
  std::string stem = key.substr(0, dot);
  const std::string* file = FileOf(sources, stem);
  if (!file) {
    if (error) *error = "there is no catalog file '" + stem + ".json'";
    return false;
  }
  // Both "spinner" and "spinner." stop here, as neither says which value to change.
  if (dot == std::string::npos || dot + 1 == key.size()) {
    if (error) *error = "'" + key + "' names a whole file: add the value's path (" + stem + ".NAME)";
    return false;
  }
  std::string inner = key.substr(dot + 1);
  nlohmann::json j = nlohmann::json::parse(sources.at(*file), nullptr, false);
  if (j.is_discarded() || !JsonPath::Find(j, inner)) {
    if (error) *error = *file + " has no '" + inner + "'";
    return false;
  }
  // Works on a parsed copy, so a failure leaves the source text as it was.
  if (!JsonPath::Set(j, inner, value, error)) return false;
  sources[*file] = j.dump();
  return true;
}

bool CatalogOverride::Parse(const std::string& text, Values* out, std::string* error) {
  // Measured on the raw text, before a tree is built from it.
  if (Json::Depth(text) > Json::kMaxDepth) {
    if (error) *error = "it nests deeper than " + std::to_string(Json::kMaxDepth);
    return false;
  }
  // Kept in the file's order, so the first faulty key is the one named.
  nlohmann::ordered_json j = nlohmann::ordered_json::parse(text, nullptr, false);
  if (j.is_discarded()) {
    if (error) *error = "it is not JSON";
    return false;
  }
  if (!j.is_object()) {
    if (error) *error = "it must be one JSON object of \"FILE.PATH\": value, e.g. {\"fuzzlets.slot2UnlockPrice\": 30}";
    return false;
  }
  // Emptied only once the text has proved usable; a refused text leaves the old values in place.
  out->clear();
  for (auto it = j.begin(); it != j.end(); ++it)
    out->emplace_back(it.key(), nlohmann::json::parse(it.value().dump()));
  return true;
}

bool CatalogOverride::Check(const std::string& file, const std::string& assetDir, Values* out, std::string* error) {
  auto fail = [&](const std::string& why) {
    if (error) *error = "catalog override " + file + ": " + why;
    return false;
  };
  auto text = Files::Read(file);
  if (!text) return fail("it cannot be read");
  std::string why;
  if (!Parse(*text, out, &why)) return fail(why);
  CatalogLoader::Sources sources;
  if (!CatalogLoader::ReadSources(assetDir, sources, &why)) return fail("the shipped catalog: " + why);
  // Values are laid in order, each on the result of those before it.
  for (const auto& [key, value] : *out)
    if (!Set(sources, key, value, &why)) return fail("'" + key + "': " + why);
  // Thrown away after loading: the caller gets the values, not this catalog.
  GameCatalog catalog;
  if (!CatalogLoader::LoadFromSources(sources, catalog, &why)) return fail("the changed catalog does not load: " + why);
  return true;
}

}  // namespace fz
