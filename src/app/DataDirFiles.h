#pragma once
// Files a script may write or remove, inside the data directory only: a name that leaves it
// (an absolute path, "..", or a symbolic link on the way that points out) is refused.
#include <optional>
#include <string>

namespace fz {

class DataDirFiles {
 public:
  explicit DataDirFiles(std::string dataDir) : dir_(std::move(dataDir)) {}
  // The full path of name inside the data directory, or nullopt with the reason.
  std::optional<std::string> Inside(const std::string& name, std::string* error) const;
  bool Write(const std::string& name, const std::string& text, std::string* error) const;
  // Removing a file that is not there is fine; removing a directory is not.
  bool Remove(const std::string& name, std::string* error) const;

 private:
  std::string dir_;
};

}  // namespace fz
