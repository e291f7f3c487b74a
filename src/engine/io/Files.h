#pragma once
// File helpers with the game's durability rules: a write goes to a temporary file in the
// same directory, is flushed and fsynced, renamed over the old file, and the directory is
// fsynced; a file that cannot be used is set aside under a new name, never overwritten.
#include <optional>
#include <string>

namespace fz {

class Files {
 public:
  static std::optional<std::string> Read(const std::string& path);
  // Durable replace of path by bytes, through tmpPath (default: path + ".tmp").
  static bool WriteDurable(const std::string& path, const std::string& bytes,
                           const std::string& tmpPath = {});
  // Renames path to "<path>.broken-N" with the first free N; returns the new name.
  static std::optional<std::string> SetAside(const std::string& path);
  static bool Exists(const std::string& path);
  static bool MakeDirectories(const std::string& path);
  static std::string Directory(const std::string& path);
};

}  // namespace fz
