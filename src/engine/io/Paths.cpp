#include "engine/io/Paths.h"

#include <unistd.h>

#include <climits>
#include <cstdlib>

#include "engine/io/Files.h"

namespace fz {

std::optional<std::string> Paths::ProcessEnv(const char* name) {
  const char* v = std::getenv(name);
  if (!v || !*v) return std::nullopt;
  return std::string(v);
}

std::string Paths::DefaultAssetDir(const Env& env) {
  if (auto a = env("FUZZLET_ASSETS")) return *a;
  char buf[PATH_MAX];
  ssize_t n = ::readlink("/proc/self/exe", buf, sizeof buf - 1);
  if (n <= 0) return "assets";
  buf[n] = 0;
  return Files::Directory(buf) + "/assets";
}

Paths Paths::Resolve(const std::optional<std::string>& dataDirOverride, const Env& env) {
  Paths p;
  p.assetDir = DefaultAssetDir(env);
  if (dataDirOverride) {
    p.dataDir = p.configDir = p.stateDir = *dataDirOverride;
    return p;
  }
  std::string home = env("HOME").value_or(".");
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
  for (const std::string* d : {&dataDir, &configDir, &stateDir}) {
    if (!Files::MakeDirectories(*d)) {
      if (failed) *failed = *d;
      return false;
    }
  }
  return true;
}

}  // namespace fz
