/*
 * Turns a name into a path under one data directory and writes or removes the file there. Write
 * and Remove both start from Inside, which checks the text of the name first and then the place on
 * disk it resolves to. Failures come back as false or nullopt, with the reason in *error when the
 * caller passed one.
 */
#include "app/DataDirFiles.h"

#include <filesystem>
#include <fstream>

namespace fz {

namespace fs = std::filesystem;

namespace {
// Whether path lies below root, component by component (both already canonical).
bool Below(const fs::path& root, const fs::path& path) {
  // With root /data, the path /data/a passes, while /database fails at the component that differs,
  // where a plain text prefix test would accept it.
  auto r = root.begin(), p = path.begin();
  for (; r != root.end(); ++r, ++p)
    if (p == path.end() || *r != *p) return false;
  return p != path.end();
}
}  // namespace

std::optional<std::string> DataDirFiles::Inside(const std::string& name, std::string* error) const {
  auto refuse = [&](const std::string& why) -> std::optional<std::string> {
    if (error) *error = "'" + name + "' " + why;
    return std::nullopt;
  };
  fs::path rel(name);
  if (name.empty()) return refuse("is no file name");
  if (rel.is_absolute()) return refuse("is not inside the data directory (an absolute path)");
  for (const auto& part : rel)
    if (part == "..") return refuse("is not inside the data directory (it climbs out with ..)");
  std::error_code ec;
  // The root is resolved too, or a data directory reached through a link would not match the
  // resolved path.
  fs::path root = fs::weakly_canonical(fs::absolute(dir_, ec), ec);
  // Resolves every link on the way that exists, the file itself included.
  fs::path full = fs::weakly_canonical(root / rel, ec);
  if (ec || !Below(root, full)) return refuse("is not inside the data directory (a link points out)");
  return (root / rel).string();
}

bool DataDirFiles::Write(const std::string& name, const std::string& text, std::string* error) const {
  auto path = Inside(name, error);
  if (!path) return false;
  std::error_code ec;
  fs::create_directories(fs::path(*path).parent_path(), ec);
  // Made directories may not have changed where the file lands, but check again all the same.
  if (!Inside(name, error)) return false;
  std::ofstream out(*path, std::ios::binary | std::ios::trunc);
  out << text;
  // Closing flushes the buffer, so the test below also sees a failed last write.
  out.close();
  if (!out) {
    if (error) *error = "cannot write " + *path;
    return false;
  }
  return true;
}

bool DataDirFiles::Remove(const std::string& name, std::string* error) const {
  auto path = Inside(name, error);
  if (!path) return false;
  std::error_code ec;
  // Looks at the link itself, so a link to a directory is removed as a link. The test is needed
  // because fs::remove also deletes an empty directory.
  if (fs::is_directory(fs::symlink_status(*path, ec))) {
    if (error) *error = "'" + name + "' is a directory";
    return false;
  }
  fs::remove(*path, ec);
  if (ec) {
    if (error) *error = "cannot remove " + *path + ": " + ec.message();
    return false;
  }
  return true;
}

}  // namespace fz
