#pragma once
// The save file on disk. A save first keeps the current save as the backup (a hard link,
// or a copy where links are not supported), then writes the temporary file, flushes and
// fsyncs it, renames it over the save and fsyncs the directory: at every moment the save
// reads as either the old or the new state. Reading unscrambles and parses one file.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace fz {

class DataManager;

class SaveFile {
 public:
  using StepHook = std::function<void(std::string_view step)>;

  explicit SaveFile(std::string directory) : dir_(std::move(directory)) {}
  std::string savePath() const;
  std::string tempPath() const;
  std::string backupPath() const;

  // Keeps the current save as the backup, then replaces the save by bytes. False when
  // the save could not be replaced (logged at error level); the old save then stays.
  bool Write(const std::string& bytes, const StepHook& hook = {}) const;
  // Keeps the current save as the backup; false (logged as a warning) when it cannot.
  bool KeepBackup() const;

  // Reads, unscrambles and parses the file at path; null with the reason.
  static std::unique_ptr<DataManager> Read(const std::string& path, std::string_view passPhrase,
                                           std::string* error = nullptr);
  // Plain JSON to file bytes (and back: the scrambling is its own inverse).
  static std::string Scramble(std::string_view json, std::string_view passPhrase);

 private:
  std::string dir_;
};

}  // namespace fz
