#include "game/data/SaveFile.h"

#include <filesystem>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "game/data/DataManager.h"
#include "game/data/SaveGameSimpleEncoder.h"
#include "game/data/SaveSerializer.h"

namespace fz {

namespace fs = std::filesystem;

std::string SaveFile::savePath() const { return dir_ + DataManager::SAVE_FILE; }
std::string SaveFile::tempPath() const { return dir_ + DataManager::TEMP_FILE; }
std::string SaveFile::backupPath() const { return dir_ + DataManager::BACKUP_FILE; }

bool SaveFile::KeepBackup() const {
  std::error_code ec;
  std::string save = savePath();
  if (!fs::exists(save, ec)) return true;
  // The new backup is made beside the old one and renamed over it, so a stop halfway
  // leaves the old backup whole.
  std::string staging = backupPath() + ".tmp";
  fs::remove(staging, ec);
  ec.clear();
  fs::create_hard_link(save, staging, ec);
  if (ec) {
    ec.clear();
    fs::copy_file(save, staging, fs::copy_options::overwrite_existing, ec);
  }
  if (!ec) fs::rename(staging, backupPath(), ec);
  if (ec) {
    Log::Warning("cannot keep {} as the backup: {}", save, ec.message());
    fs::remove(staging, ec);
    return false;
  }
  return true;
}

bool SaveFile::Write(const std::string& bytes, const StepHook& hook) const {
  if (hook) hook("backup");
  KeepBackup();
  if (hook) hook("write");
  bool ok = Files::WriteDurable(savePath(), bytes, tempPath());
  if (hook) hook("written");
  return ok;
}

std::string SaveFile::Scramble(std::string_view json, std::string_view passPhrase) {
  std::string error;
  auto out = SaveGameSimpleEncoder::EncryptDecryptText(json, passPhrase, &error);
  return out ? *out : std::string(json);
}

std::unique_ptr<DataManager> SaveFile::Read(const std::string& path, std::string_view passPhrase, std::string* error) {
  auto bytes = Files::Read(path);
  if (!bytes) {
    if (error) *error = "cannot read the file";
    return nullptr;
  }
  std::string why;
  auto text = SaveGameSimpleEncoder::EncryptDecryptText(*bytes, passPhrase, &why);
  if (!text) {
    if (error) *error = why;
    return nullptr;
  }
  return SaveSerializer::FromJson(*text, error);
}

}  // namespace fz
