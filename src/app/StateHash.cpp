/*
 * Copies the chosen keys of a state into a new object, serializes it and hashes the text, so equal
 * values give equal digits.
 */
#include "app/StateHash.h"

#include <fmt/format.h>

#include <cstdint>

namespace fz {

const std::vector<std::string>& StateHash::Keys() {
  static const std::vector<std::string> keys = {"frame",  "time",         "scene",   "mode",   "data",     "claw",
                                                "prizes", "prizesAtRest", "popups",  "popupDetails", "objects", "creatures"};
  return keys;
}

std::string StateHash::Of(nlohmann::json state) {
  nlohmann::json kept = nlohmann::json::object();
  // A key the state lacks is skipped, not stored as null. The order of Keys() does not matter, as
  // nlohmann's default object sorts its keys.
  for (const std::string& k : Keys())
    if (state.contains(k)) kept[k] = std::move(state[k]);
  if (kept.contains("data") && kept["data"].is_object()) kept["data"].erase("androidLocalNotificationIds");
  std::string text = kept.dump();
  uint64_t h = 1469598103934665603ull;
  for (unsigned char c : text) {
    h ^= c;
    h *= 1099511628211ull;
  }
  return fmt::format("{:016x}", h);
}

}  // namespace fz
