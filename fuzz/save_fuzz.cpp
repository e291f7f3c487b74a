// libFuzzer target over the save file's reading: unscramble, parse and load, then the
// start-up rules the game runs on what was read, and the whole start-up from a file on disk
// (reading it, setting an unreadable one aside, falling back to the backup or a new player,
// bringing values into range) with the real catalog. The first byte picks the input's form:
// odd, the rest is plain JSON (scrambled first, so mutations work on readable text); even,
// the rest is the file's bytes; bit 1 also puts the same bytes at the backup's path. What
// reads must write and read back to itself in pure ASCII, and after start-up every value
// must lie in the range the game can produce; anything else aborts.
#include <stdlib.h>

#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "engine/core/GameStatics.h"
#include "engine/core/Log.h"
#include "engine/core/ManualTimeSource.h"
#include "engine/core/Random.h"
#include "engine/io/SettingsStore.h"
#include "game/data/CatalogLoader.h"
#include "game/data/DataManager.h"
#include "game/data/GameCatalog.h"
#include "game/data/SaveFile.h"
#include "game/data/SaveGameSimpleEncoder.h"
#include "game/data/SaveRanges.h"
#include "game/data/SaveSerializer.h"
#include "platform/ManualClock.h"

namespace {

using namespace fz;

GameCatalog RealCatalog() {
  GameCatalog c;
  std::string error;
  if (!CatalogLoader::Load(FUZZLET_SOURCE_ASSET_DIR, c, &error)) {
    std::fprintf(stderr, "save_fuzz: the catalog does not load: %s\n", error.c_str());
    std::abort();
  }
  return c;
}

// A scratch directory for the files of one run, in memory where the system offers it.
std::string ScratchDirectory() {
  std::string base = std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : "/tmp";
  std::string tmpl = base + "/fuzzlet-fuzz-XXXXXX";
  if (!mkdtemp(tmpl.data())) std::abort();
  return tmpl;
}

void Check(bool ok) {
  if (!ok) std::abort();
}

void RoundTrip(const DataManager& d) {
  std::string json = d.ToJson();
  for (char c : json) Check(static_cast<unsigned char>(c) < 128);
  std::string error;
  auto again = SaveSerializer::FromJson(json, &error);
  Check(again != nullptr);
  Check(again->ToJson() == json);
}

// What the game itself can produce; checked independently of the code that corrects.
void CheckInRange(const DataManager& d, const DataContext& ctx) {
  const GameCatalog& catalog = ctx.Catalog();
  Check(d.Gold() >= 0 && d.Gold() <= DataManager::MAX_GOLD);
  Check(d.Diamond() >= 0 && d.Diamond() <= DataManager::MAX_DIAMOND);
  Check(static_cast<int>(d.tutorialStage) >= -1 && static_cast<int>(d.tutorialStage) <= 6);
  for (int c : {d.numberOfBattlePlayed, d.countResetClawMachine, d.countResetMachineByVideo, d.countResetMachineByGold})
    Check(c >= 0);
  Check(d.soundVolume >= 0 && d.soundVolume <= 1 && d.musicVolume >= 0 && d.musicVolume <= 1);
  auto creature = [&](const FuzzletData& f) {
    Check(f.level >= 1 && f.level <= FuzzletData::LEVEL_LIMIT);
    if (f.hasFuzzlet()) Check(catalog.fuzzletInfos.Find(f.fuzzletId) && f.level <= f.maxLevel(ctx));
    Check(f.exp >= 0 && f.exp < 100);
    Check(std::isfinite(f.attack) && f.attack >= 0 && f.attack <= SaveRanges::MAX_STAT);
    Check(std::isfinite(f.hp) && f.hp >= 0 && f.hp <= SaveRanges::MAX_STAT);
    Check(f.oldAttacks.size() <= static_cast<size_t>(f.level) && f.oldHps.size() <= static_cast<size_t>(f.level));
  };
  Check(d.fuzzletDatas.size() == 3);
  for (const auto& f : d.fuzzletDatas) creature(*f);
  for (const List<int>* ids : {&d.unlockedFuzzlets, &d.viewedFuzzlets, &d.receivedDiamondFuzzlets}) {
    Check(ids->size() <= catalog.fuzzletInfos.fuzzletInfos.size());
    for (int id : *ids) Check(catalog.fuzzletInfos.Find(id) != nullptr);
  }
  Check(d.stoneDatas.size() <= kAllElements.size());
  for (const auto& s : d.stoneDatas) Check(IsElement(s->stoneType) && s->quantity >= 0 && s->quantity <= DataManager::MAX_STONE);
  Check(d.spinnerData->spinnedCount >= 0 && d.spinnerData->slotDatas.size() <= catalog.spinnerInfo.slotInfos.size());
  if (int e = d.characterData->equipedCharacter; e != 0) Check(catalog.characterInfos.Find(e) != nullptr);
  for (const auto& b : d.battleData->boostDatas) Check(b->quantity >= 0 && b->quantity <= SaveRanges::MAX_COUNT);
  Check(d.battleData->boostDatas.size() <= 3 && d.battleData->boostUsedDatas.size() <= 3);
  Check(d.missionData->missions.size() <= static_cast<size_t>(MissionData::numberOfMission + 1));
  for (const auto& m : d.missionData->missions)
    Check(m->valueTarget >= 0 && m->currentValue >= 0 && m->currentValue <= m->valueTarget);
  if (!d.bagShopStoneData->packageDatas.isNone())
    Check(d.bagShopStoneData->packageDatas.size() <= static_cast<size_t>(catalog.bagShopStoneInfo.numberOfStonePack));
  Check(d.fuzzletBagData->slotDatas.size() <= static_cast<size_t>(4 * catalog.fuzzletBagInfo.capacity()));
  for (const auto& cell : d.fuzzletBagData->slotDatas) creature(*cell->fuzzletData);
  Check(d.androidLocalNotificationIds.size() <= static_cast<size_t>(SaveRanges::MAX_NOTIFICATION_IDS));
  Check(d.gamePlayItems.size() <= static_cast<size_t>(SaveRanges::MAX_PRIZES));
  for (const PersistentModelData& p : d.gamePlayItems) {
    Check(p.position.x >= SaveRanges::PRIZE_MIN.x && p.position.x <= SaveRanges::PRIZE_MAX.x);
    Check(p.position.y >= SaveRanges::PRIZE_MIN.y && p.position.y <= SaveRanges::PRIZE_MAX.y);
    Check(std::isfinite(p.rotation.x) && std::isfinite(p.rotation.y) && std::isfinite(p.rotation.z));
  }
}

// The game's start: the file (and perhaps the backup) on disk, read by the player data's
// first access with the real catalog, recovered and brought into range.
void StartFromDisk(const std::string& file, bool asBackupToo, const GameCatalog& catalog, size_t seed) {
  static const std::string dir = ScratchDirectory();
  std::error_code ec;
  for (const auto& e : std::filesystem::directory_iterator(dir, ec)) std::filesystem::remove_all(e.path(), ec);
  std::ofstream(dir + DataManager::SAVE_FILE, std::ios::binary) << file;
  if (asBackupToo) std::ofstream(dir + DataManager::BACKUP_FILE, std::ios::binary) << file;

  ManualClock clock(DateTime::FromCivil(2026, 3, 14, 10, 0, 0));
  Random random(seed);
  SettingsStore settings;
  ManualTimeSource stopwatch;
  GameStatics::ResetForTest();
  DataManagerSetup setup;
  setup.internalFilesDirectory = [] { return std::optional<std::string>(dir); };
  setup.persistentDataDirectory = dir;
  setup.now = &clock;
  setup.deviceClock = &clock;
  setup.random = &random;
  setup.settings = &settings;
  setup.catalog = &catalog;
  setup.stopwatch = &stopwatch;
  DataManager::SetUp(setup);
  DataManager& d = DataManager::Instance();
  CheckInRange(d, DataManager::Context());
  Check(SaveRanges::Apply(d, DataManager::Context()) == 0);
  RoundTrip(d);
  // The start always leaves a readable save behind.
  std::string why;
  Check(SaveFile::Read(dir + DataManager::SAVE_FILE, DataManager::PassPhrase(), &why) != nullptr);
  GameStatics::ResetForTest();
}

// What start-up and the first screens do with a loaded player, guarded as Init guards.
void StartUp(DataManager& d, const DataContext& ctx) {
  for (auto& f : d.fuzzletDatas) {
    f->InitIfNeeded(ctx.Rng());
    f->SetLevel(f->level + 1, ctx.Rng());
    f->SetLevel(f->level - 1, ctx.Rng());
    f->maxLevel(ctx);
    f->HasNextEvolveForm(ctx);
  }
  if (d.battleData) d.battleData->InitIfNeeded(ctx);
  if (d.fuzzletBagData) d.fuzzletBagData->InitIfNeeded(ctx);
  if (d.spinnerData) d.spinnerData->CheckAndResetData(ctx);
  if (d.bagShopStoneData) d.bagShopStoneData->CheckAndResetData(ctx);
  if (d.missionData) {
    d.missionData->AddValueToMission(MissionType::CollectEgg, 1);
    d.missionData->CheckAndGenerateMissions(ctx);
    d.missionData->AddValueToMission(MissionType::CollectEgg, 1);
  }
  d.AddItem(ItemType::Gold, 1000000);
  d.AddItem(ItemType::Diamond, 1);
  d.AddStone(StoneType::Fire, 5);
  d.CheckForNewDayResetMachine(ctx);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool quiet = [] {
    fz::Log::SetStderr(false);
    return true;
  }();
  (void)quiet;
  static const GameCatalog catalog = RealCatalog();
  if (size == 0) return 0;
  const std::string pass = DataManager::DEFAULT_PASS_PHRASE;
  std::string_view rest(reinterpret_cast<const char*>(data) + 1, size - 1);
  std::string file = (data[0] & 1) ? SaveFile::Scramble(rest, pass) : std::string(rest);
  StartFromDisk(file, (data[0] & 2) != 0, catalog, size);

  std::string error;
  auto text = SaveGameSimpleEncoder::EncryptDecryptText(file, pass, &error);
  if (!text) return 0;
  auto d = SaveSerializer::FromJson(*text, &error);
  if (!d) return 0;
  RoundTrip(*d);

  ManualClock clock(DateTime::FromCivil(2026, 3, 14, 10, 0, 0));
  Random random(size);
  DataContext ctx{&clock, &clock, &random, &catalog};
  StartUp(*d, ctx);
  RoundTrip(*d);
  return 0;
}
