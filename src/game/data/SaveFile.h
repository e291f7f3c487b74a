#pragma once
// The save file on disk. A save first stages the current save beside the backup (a hard
// link, or a copy where links are not supported), then writes the temporary file, flushes
// and fsyncs it, renames it over the save and fsyncs the directory: at every moment the
// save reads as either the old or the new state. Only once the new save is in place does
// the staged one become the backup, so the backup always holds the save before the last
// good one, whatever failed in between. Reading takes only a regular file of at most
// MAX_SAVE_BYTES, unscrambles and parses it.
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

  // Replaces the save by bytes; the replaced save becomes the backup. False when the save
  // could not be replaced (logged at error level); the old save and backup then stay.
  bool Write(const std::string& bytes, const StepHook& hook = {}) const;

  // Reads, unscrambles and parses the file at path; null with the reason.
  static std::unique_ptr<DataManager> Read(const std::string& path, std::string_view passPhrase,
                                           std::string* error = nullptr);
  // Plain JSON to file bytes (and back: the scrambling is its own inverse).
  static std::string Scramble(std::string_view json, std::string_view passPhrase);

 private:
  std::string stagingPath() const;
  // Puts the current save beside the backup; false when there is none or it cannot.
  bool StageBackup() const;
  // The staged save becomes the backup.
  void CommitBackup() const;

  std::string dir_;
};

}  // namespace fz
