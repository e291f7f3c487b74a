/*
 * Works out the folders the game reads from and writes to, asking for each environment variable
 * through a callable that the caller may replace. Resolve fills a Paths value: the asset folder
 * comes from the marker search with a fixed fallback, the three writable folders from the override
 * or from XDG and HOME. It creates nothing; a caller that wants to write runs Create on the
 * result.
 */
#include "engine/io/Paths.h"

#include <unistd.h>

#include <climits>
#include <cstdlib>

#include "engine/io/Files.h"

namespace fz {

// A variable set to an empty string counts as unset.
std::optional<std::string> Paths::ProcessEnv(const char* name) {
  const char* v = std::getenv(name);
  if (!v || !*v) return std::nullopt;
  return std::string(v);
}

namespace {
std::string RunningBinary() {
  char buf[PATH_MAX];
  // readlink writes no terminator, so one byte is held back for the zero added below.
  ssize_t n = ::readlink("/proc/self/exe", buf, sizeof buf - 1);
  if (n <= 0) return {};
  buf[n] = 0;
  return buf;
}
}  // namespace

std::optional<std::string> Paths::FindAssetDir(const Env& env, std::vector<std::string>* looked,
                                               const std::string& exe) {
  std::vector<std::string> candidates;
  if (auto a = env("FUZZLET_ASSETS")) {
    candidates.push_back(*a);  // asked for by name: no other folder stands in for it
  } else {
    std::string binary = exe.empty() ? RunningBinary() : exe;
    if (!binary.empty()) {
      // For /opt/x/bin/fuzzlet the candidates are /opt/x/bin/assets and then /opt/x/share/fuzzlet.
      std::string dir = Files::Directory(binary);
      candidates.push_back(dir + "/assets");
      candidates.push_back(Files::Directory(dir) + "/share/fuzzlet");
    }
#ifdef FUZZLET_INSTALL_DATA_DIR
    candidates.push_back(FUZZLET_INSTALL_DATA_DIR);
#endif
  }
  for (const std::string& c : candidates) {
    if (looked) looked->push_back(c);
    if (Files::Exists(c + "/" + kAssetMarker)) return c;
  }
  return std::nullopt;
}

std::string Paths::DefaultAssetDir(const Env& env) {
  if (auto found = FindAssetDir(env)) return *found;
  // The variable's folder is returned even though the marker was not found in it, so a wrong
  // setting is not hidden by another folder.
  if (auto a = env("FUZZLET_ASSETS")) return *a;
  std::string binary = RunningBinary();
  return binary.empty() ? "assets" : Files::Directory(binary) + "/assets";
}

Paths Paths::Resolve(const std::optional<std::string>& dataDirOverride, const Env& env) {
  Paths p;
  p.assetDir = DefaultAssetDir(env);
  if (dataDirOverride) {
    p.dataDir = p.configDir = p.stateDir = *dataDirOverride;
    return p;
  }
  std::string home = env("HOME").value_or(".");
  // With HOME=/home/u and XDG_DATA_HOME unset this gives /home/u/.local/share/fuzzlet; with
  // XDG_DATA_HOME=/d it gives /d/fuzzlet.
  auto pick = [&](const char* var, const char* fallback) {
    auto v = env(var);
    // Relative XDG paths are invalid by the standard: ignore them.
    std::string base = (v && !v->empty() && (*v)[0] == '/') ? *v : home + fallback;
    return base + "/fuzzlet";
  };
  p.dataDir = pick("XDG_DATA_HOME", "/.local/share");
  p.configDir = pick("XDG_CONFIG_HOME", "/.config");
  p.stateDir = pick("XDG_STATE_HOME", "/.local/state");
  return p;
}

bool Paths::Create(std::string* failed) const {
  // Stops at the first failure; directories made before it stay.
  for (const std::string* d : {&dataDir, &configDir, &stateDir}) {
    if (!Files::MakeDirectories(*d)) {
      if (failed) *failed = *d;
      return false;
    }
  }
  return true;
}

}  // namespace fz
