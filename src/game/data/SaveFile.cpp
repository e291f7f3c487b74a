/*
 * Moves the save between memory and disk, with no state but the directory. Write stages the old
 * save under a second name, replaces the save, and only then moves the second name over the
 * backup. Read goes through a size-limited file read, unscrambling and parsing, and stops at the
 * first step that fails.
 */
#include "game/data/SaveFile.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "game/data/DataManager.h"
#include "game/data/SaveGameSimpleEncoder.h"
#include "game/data/SaveSerializer.h"

namespace fz {

namespace fs = std::filesystem;

// The two parts are joined as they are, so the separator has to be in one of them.
std::string SaveFile::savePath() const { return dir_ + DataManager::SAVE_FILE; }
std::string SaveFile::tempPath() const { return dir_ + DataManager::TEMP_FILE; }
std::string SaveFile::backupPath() const { return dir_ + DataManager::BACKUP_FILE; }

std::string SaveFile::stagingPath() const { return backupPath() + ".tmp"; }

// One link where it works: a save costs the file system as little as it can.
bool SaveFile::StageBackup() const {
  std::error_code ec;
  std::string save = savePath();
  std::string staging = stagingPath();
  // The link shares the old save's contents; they survive because the new save arrives by rename
  // and does not write into the old file.
  int linked = ::link(save.c_str(), staging.c_str());
  if (linked != 0 && errno == EEXIST) {
    ::unlink(staging.c_str());  // left by a save that stopped halfway
    linked = ::link(save.c_str(), staging.c_str());
  }
  if (linked == 0) return true;
  // This errno comes from the last link call, so it must be tested before other file calls can
  // change it.
  if (errno == ENOENT) return false;  // no save yet
  if (!fs::is_regular_file(save, ec)) return false;
  ec.clear();
  fs::copy_file(save, staging, fs::copy_options::overwrite_existing, ec);
  if (ec) {
    Log::Warning("cannot keep {} as the backup: {}", save, ec.message());
    fs::remove(staging, ec);
    return false;
  }
  return true;
}

// A failure here is only logged: the new save is already in place, so Write still reports success.
void SaveFile::CommitBackup() const {
  std::string staging = stagingPath();
  if (::rename(staging.c_str(), backupPath().c_str()) != 0)
    Log::Warning("cannot keep {} as the backup: {}", staging, std::strerror(errno));
  // Renaming onto another name of the same file does nothing and leaves the staged name.
  ::unlink(staging.c_str());
}

bool SaveFile::Write(const std::string& bytes, const StepHook& hook) const {
  if (hook) hook("backup");
  bool staged = StageBackup();
  if (hook) hook("write");
  bool ok = Files::WriteDurable(savePath(), bytes, tempPath());
  if (hook) hook("written");
  if (ok && staged) {
    CommitBackup();
  } else if (staged) {
    std::error_code ec;
    fs::remove(stagingPath(), ec);  // the save it holds is still the save itself
  }
  return ok;
}

std::string SaveFile::Scramble(std::string_view json, std::string_view passPhrase) {
  std::string error;
  auto out = SaveGameSimpleEncoder::EncryptDecryptText(json, passPhrase, &error);
  return out ? *out : std::string(json);
}

std::unique_ptr<DataManager> SaveFile::Read(const std::string& path, std::string_view passPhrase, std::string* error) {
  std::string why;
  auto bytes = Files::Read(path, DataManager::MAX_SAVE_BYTES, &why);
  if (!bytes) {
    if (error) *error = "cannot read the file: " + why;
    return nullptr;
  }
  // The bytes are changed in place, which spares a second copy of the file.
  if (!SaveGameSimpleEncoder::EncryptDecryptInPlace(*bytes, passPhrase, &why)) {
    if (error) *error = why;
    return nullptr;
  }
  return SaveSerializer::FromJson(*bytes, error);
}

}  // namespace fz
