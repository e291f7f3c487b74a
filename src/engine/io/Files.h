#pragma once
// File helpers with the game's durability rules: a write goes to a temporary file in the
// same directory, is flushed and fsynced, renamed over the old file, and the directory is
// fsynced; a file that cannot be used is set aside under a new name, never overwritten.
#include <cstddef>
#include <optional>
#include <string>

namespace fz {

class Files {
 public:
  // What Read takes at most unless told otherwise.
  static constexpr size_t kMaxReadBytes = 64u << 20;

  // The whole content of a regular file of at most maxBytes (a link is followed). Anything
  // else (a FIFO, a device, a directory, a file too big) is refused at once without
  // blocking or reading it; error says why.
  static std::optional<std::string> Read(const std::string& path, size_t maxBytes = kMaxReadBytes,
                                         std::string* error = nullptr);
  // Durable replace of path by bytes, through tmpPath (default: path + ".tmp").
  static bool WriteDurable(const std::string& path, const std::string& bytes,
                           const std::string& tmpPath = {});
  // Renames path to "<path>.broken-N" with the first free N; returns the new name.
  static std::optional<std::string> SetAside(const std::string& path);
  static bool Exists(const std::string& path);
  static bool IsDirectory(const std::string& path);
  static bool MakeDirectories(const std::string& path);
  static std::string Directory(const std::string& path);
};

}  // namespace fz
