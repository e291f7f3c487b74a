#pragma once
// Where the game keeps things: the save under the data directory, stored settings under the
// config directory, logs under the state directory; a data-dir override puts all three in
// one place. Assets are read from beside the binary (or FUZZLET_ASSETS). Nothing is written
// there.
#include <functional>
#include <optional>
#include <string>

namespace fz {

struct Paths {
  std::string dataDir;
  std::string configDir;
  std::string stateDir;
  std::string assetDir;

  using Env = std::function<std::optional<std::string>(const char*)>;
  static std::optional<std::string> ProcessEnv(const char* name);
  // Resolves from the XDG variables (then HOME), or puts everything in dataDirOverride.
  static Paths Resolve(const std::optional<std::string>& dataDirOverride, const Env& env = ProcessEnv);
  // The "assets" folder beside the running binary.
  static std::string DefaultAssetDir(const Env& env = ProcessEnv);
  // Makes the three writable directories; false names the first that failed in *failed.
  bool Create(std::string* failed = nullptr) const;
};

}  // namespace fz
