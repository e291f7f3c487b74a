#pragma once
// Where the game keeps things: the save under the data directory, stored settings under the
// config directory, logs under the state directory; a data-dir override puts all three in
// one place. Assets are read from the first folder holding them: FUZZLET_ASSETS when set,
// else "assets" beside the binary (a build tree), "../share/fuzzlet" from it (an installed
// prefix, wherever it was moved), then the prefix the build was configured for. Nothing is
// written there.
#include <functional>
#include <optional>
#include <string>
#include <vector>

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
  // The first folder of the search above that holds the game's data, or nullopt; each folder
  // tried goes into *looked. exe is the running binary (empty: /proc/self/exe).
  static std::optional<std::string> FindAssetDir(const Env& env = ProcessEnv, std::vector<std::string>* looked = nullptr,
                                                 const std::string& exe = {});
  // FindAssetDir's answer, else the "assets" folder beside the binary.
  static std::string DefaultAssetDir(const Env& env = ProcessEnv);
  // The file whose presence marks a folder as the game's data.
  static constexpr const char* kAssetMarker = "art/index.json";
  // Makes the three writable directories; false names the first that failed in *failed.
  bool Create(std::string* failed = nullptr) const;
};

}  // namespace fz
