#pragma once
// Designer values laid over the shipped catalog for one run, so a change can be tried
// without editing the files. A key is "FILE.PATH": the catalog file whose name without
// .json is FILE and the path inside it ("fuzzlets.slot2UnlockPrice",
// "spinner.slots[0].quantity"). Only the named values change; a key that names nothing in
// the shipped files is refused, never added, so a typo cannot pass unseen.
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "game/data/CatalogLoader.h"

namespace fz {

class CatalogOverride {
 public:
  using Values = std::vector<std::pair<std::string, nlohmann::json>>;

  // Puts one value into the catalog texts; false with the reason (the key's file or path
  // is not in them, or the way to it is blocked).
  static bool Set(CatalogLoader::Sources& sources, const std::string& key, const nlohmann::json& value,
                  std::string* error);
  // The values of an override text: one JSON object of keys and values, in the file's
  // order; false with the reason.
  static bool Parse(const std::string& text, Values* out, std::string* error);
  // Reads the file, lays its values over the shipped catalog in assetDir and loads the
  // result once, so every mistake is found before a game starts; the values, or false
  // with a reason that names the file and the key.
  static bool Check(const std::string& file, const std::string& assetDir, Values* out, std::string* error);
};

}  // namespace fz
