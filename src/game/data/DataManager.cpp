/*
 * Keeps the running game's player record and carries it between memory and the save file. The
 * record, the set-up, the fallback services and the save writer share one State, and SetUp must
 * fill it first because Configured() throws otherwise. The first Instance() runs Init, which loads
 * the main file, else the backup, else makes a new player, and then mends the record and fits it
 * to the clock and catalog. Save turns the installed record into JSON, scrambles it with the pass
 * phrase and hands the bytes to SaveFile; Load goes the other way.
 */
#include "game/data/DataManager.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <exception>
#include <stdexcept>

#include "engine/core/GameStatics.h"
#include "engine/core/Log.h"
#include "engine/core/SteadyTimeSource.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "engine/io/SettingsStore.h"
#include "game/data/GameCatalog.h"
#include "game/data/SaveFile.h"
#include "game/data/SaveJsonWriter.h"
#include "game/data/SaveGameSimpleEncoder.h"
#include "game/data/SaveRanges.h"
#include "game/data/SaveSerializer.h"
#include "platform/DeviceClock.h"

namespace fz {

namespace {

// The singleton and what it was set up with, kept in the running game's GameStatics.
struct State {
  std::unique_ptr<DataManager> instance;
  DataManagerSetup setup;
  bool configured = false;
  // Holds plain pointers, some of them to the fallbacks below, so this State must stay where it is
  // while the context is in use.
  DataContext context;
  DeviceClock fallbackClock;
  Random fallbackRandom;
  SteadyTimeSource fallbackStopwatch;
  std::string madeDirectory;  // made once; made again only when a save finds it gone
  SaveJsonWriter saveWriter;
};

// Makes no check for a set-up, so SetUp itself and HasInstance() can run before one exists.
State& S() { return GameStatics::Of<State>(); }

// One fallback clock stands in for both times when none is given. The catalog may stay null, since
// DataContext::Catalog() then looks for the registered one.
void BuildContext(State& s) {
  s.context.now = s.setup.now ? s.setup.now : &s.fallbackClock;
  s.context.device = s.setup.deviceClock ? s.setup.deviceClock : &s.fallbackClock;
  s.context.random = s.setup.random ? s.setup.random : &s.fallbackRandom;
  s.context.catalog = s.setup.catalog;
}

State& Configured() {
  State& s = S();
  // Without a set-up there is no save directory: guessing one could touch a real player's save.
  if (!s.configured)
    throw std::logic_error("the player data is used before DataManager::SetUp gave it a directory and clocks");
  return s;
}

const TimeSource& Stopwatch() {
  State& s = Configured();
  return s.setup.stopwatch ? *s.setup.stopwatch : s.fallbackStopwatch;
}

// The sum arrives in 64 bits and only the top is a game limit: gold 999990 plus 20 gives 1000010
// and is stored as 999999. The lower bound merely keeps the cast in range, so balances may go
// negative.
int ClampToInt(int64_t v, int64_t max) { return static_cast<int>(std::clamp<int64_t>(v, INT_MIN, max)); }

}  // namespace

// --- The process's instance ---

void DataManager::SetUp(DataManagerSetup setup) {
  State& s = S();
  s.setup = std::move(setup);
  s.configured = true;
  // Runs after the new set-up is stored, because the context's pointers are taken from it.
  BuildContext(s);
  // The pass phrase lives in the settings, so the key is not only in the code.
  if (SettingsStore* settings = s.setup.settings; settings && !settings->HasKey(PASS_PHRASE_SETTING)) {
    // Written only when the key is missing: replacing a stored phrase would make a save scrambled
    // with it unreadable.
    settings->SetString(PASS_PHRASE_SETTING, DEFAULT_PASS_PHRASE);
    settings->Flush();
  }
}

void DataManager::SetUp(const Paths& paths, const Clock& now, const Clock& device, Random& random,
                        SettingsStore& settings, const TimeSource* stopwatch,
                        std::function<void(float sfx, float music)> applyVolumes) {
  DataManagerSetup setup;
  // Copies the directory into the callback, which runs again at each load and save, when the
  // caller's Paths may be gone.
  setup.internalFilesDirectory = [dir = paths.dataDir]() -> std::optional<std::string> { return dir; };
  setup.persistentDataDirectory = paths.dataDir;
  // Only addresses are kept from here on, so the clocks, random source, settings and stopwatch
  // must outlive the use of the player data.
  setup.now = &now;
  setup.deviceClock = &device;
  setup.random = &random;
  setup.settings = &settings;
  setup.stopwatch = stopwatch;
  setup.applyVolumes = std::move(applyVolumes);
  SetUp(std::move(setup));
}

DataManager& DataManager::Instance() {
  // Load installs the record early in Init, so a call back into Instance() from the later steps
  // gets that record instead of starting Init again.
  if (!S().instance) Init();
  return *S().instance;
}

bool DataManager::HasInstance() { return S().instance != nullptr; }

const DataContext& DataManager::Context() { return Configured().context; }

const DataManagerSetup& DataManager::Setup() { return Configured().setup; }

// Destroys the previous record, so references obtained from Instance() before this must not be
// used afterwards.
void DataManager::Install(std::unique_ptr<DataManager> data) { S().instance = std::move(data); }

// Parses into a separate record first, which is why a failure leaves the current one untouched.
// Neither Init's repairs nor a save follow.
bool DataManager::ReplaceFromJson(std::string_view data, std::string* error) {
  std::unique_ptr<DataManager> loaded = Load(data, error);
  if (!loaded) return false;
  Install(std::move(loaded));
  return true;
}

List<std::shared_ptr<FuzzletData>> DataManager::NewPlayerSlots() {
  return {std::make_shared<FuzzletData>(false), std::make_shared<FuzzletData>(true),
          std::make_shared<FuzzletData>(false)};
}

void DataManager::Init() {
  State& s = Configured();
  if (s.instance) return;
  Load();
  // Taken after Load, which is what puts a record into the instance.
  DataManager& d = *s.instance;
  const DataContext& ctx = s.context;
  // Comes before the other steps because they use characterData and the slots without checking for
  // null.
  d.RepairMissingRecords();
  SaveRanges::Apply(d, ctx);
  // Past the character choice the claw always carries an owned catalog character.
  if (d.tutorialStage != TutorialStage::SelectCharacterAndShowStory) d.characterData->RepairEquipped(ctx);
  if (s.setup.applyVolumes) s.setup.applyVolumes(d.soundVolume, d.musicVolume);
  // A refill is never more than a day away, whatever the clock did meanwhile.
  DateTime latest = ctx.Now().AddDays(1);
  // If the clock ran ten days ahead when the refill was set and was then put right, the wait is
  // cut from about ten days to one.
  if (d.resetTime > latest) d.resetTime = latest;
  if (!d.battleData) d.battleData = std::make_shared<BattleData>();
  d.battleData->InitIfNeeded(ctx);
  if (!d.missionData) d.missionData = std::make_shared<MissionData>();
  if (!d.bagShopStoneData) d.bagShopStoneData = std::make_shared<BagShopStoneData>();
  if (!d.fuzzletBagData) d.fuzzletBagData = std::make_shared<FuzzletBagData>();
  d.fuzzletBagData->InitIfNeeded(ctx);
  if (d.receivedDiamondFuzzlets.isNone()) d.receivedDiamondFuzzlets.clear();
  const auto& creatures = ctx.Catalog().fuzzletInfos.fuzzletInfos;
  // A player with nothing unlocked gets the catalog's first creature. The catalog can be empty,
  // and front() on an empty list is undefined.
  if (d.unlockedFuzzlets.empty() && !creatures.empty()) d.unlockedFuzzlets.push_back(creatures.front().id);
  for (auto& f : d.fuzzletDatas) f->InitIfNeeded(ctx.Rng());
}

void DataManager::RepairMissingRecords() {
  if (!spinnerData) spinnerData = std::make_shared<SpinnerData>();
  if (!characterData) characterData = std::make_shared<CharacterData>();
  // The screens index the three slots directly.
  if (fuzzletDatas.isNone()) fuzzletDatas = NewPlayerSlots();
  while (fuzzletDatas.size() < 3) fuzzletDatas.push_back(std::make_shared<FuzzletData>(false));
  // A missing missionData is passed over here; Init creates it later, with no missions from the
  // file to mend.
  if (missionData)
    for (auto& m : missionData->missions)
      if (!m->reward) m->reward = std::make_shared<ItemData>();
}

// The new record is complete before it is installed, and installed before Save, which writes
// whatever the instance holds.
void DataManager::ResetToDefault() {
  auto d = std::make_unique<DataManager>();
  d->initTime = Context().DeviceNow();
  d->fuzzletDatas = NewPlayerSlots();
  Install(std::move(d));
  Save();
}

// --- Currencies and stones ---

void DataManager::SetGold(int value) { gold = std::min(value, MAX_GOLD); }
void DataManager::SetDiamond(int value) { diamond = std::min(value, MAX_DIAMOND); }

// A negative quantity takes away and may leave the balance below zero. With 9990 diamonds, adding
// 20 stores 9999.
void DataManager::AddItem(ItemType type, int quantity) {
  // Summed in 64 bits: a huge reward must clamp, not wrap around.
  if (type == ItemType::Diamond) diamond = ClampToInt(int64_t{diamond} + quantity, MAX_DIAMOND);
  else if (type == ItemType::Gold) gold = ClampToInt(int64_t{gold} + quantity, MAX_GOLD);
}

// The list keeps ownership; the pointer is good only while the record stays in it.
StoneData* DataManager::FindStone(StoneType type) const {
  for (const auto& s : stoneDatas)
    if (s && s->stoneType == type) return s.get();
  return nullptr;
}

void DataManager::AddStone(StoneType type, int quantity) {
  StoneData* stone = FindStone(type);
  // The pointer is to the record itself, not to its place in the list, so it survives the list
  // growing.
  if (!stone) stone = stoneDatas.emplace_back(std::make_shared<StoneData>(type, 0)).get();
  stone->quantity = ClampToInt(int64_t{stone->quantity} + quantity, MAX_STONE);
}

void DataManager::SaveActiveModelList(std::vector<PersistentModelData> prizes) {
  gamePlayItems = List<PersistentModelData>(std::move(prizes));
}

void DataManager::CheckForNewDayResetMachine(const DataContext& ctx) {
  DateTime today = ctx.Now().Date();
  // Tests for a different date, not a later one, so a clock moved back to yesterday also starts
  // the counts again.
  if (lastResetMachineByVideoDate == today) return;
  lastResetMachineByVideoDate = today;
  countResetMachineByVideo = 0;
  countResetMachineByGold = 0;
}

// --- The save file ---

std::string DataManager::GetApplicationPersistentPath() {
  // Fetched outside the try, so a missing set-up reaches the caller instead of being logged as a
  // failed path lookup.
  const DataManagerSetup& setup = Setup();
  try {
    std::optional<std::string> dir;
    if (setup.internalFilesDirectory) dir = setup.internalFilesDirectory();
    if (dir && !dir->empty()) {
      Log::Info("Got internal path: {}", *dir);
      return *dir;
    }
    Log::Info("Using fallback path");
  } catch (const std::exception& e) {
    Log::Error("{}", e.what());
  }
  // Reached when the callback is unset, throws, or gives nothing or an empty path. The result can
  // itself be empty, which Save and Load check for.
  return setup.persistentDataDirectory;
}

std::string DataManager::PassPhrase() {
  const DataManagerSetup& setup = Setup();
  if (!setup.settings) return DEFAULT_PASS_PHRASE;
  // Save and Load both take the phrase from here, so a file stays readable as long as the setting
  // keeps its value.
  std::string p = setup.settings->GetString(PASS_PHRASE_SETTING, DEFAULT_PASS_PHRASE);
  // Only ASCII keeps every byte of the file below 128.
  if (p.empty() || !SaveGameSimpleEncoder::IsAscii(p)) {
    Log::Warning("the stored pass phrase is not usable ASCII text; using the built-in one");
    return DEFAULT_PASS_PHRASE;
  }
  return p;
}

std::string DataManager::ToJson() const { return SaveSerializer::ToJson(*this); }

std::string DataManager::GenerateDataJsonString() { return Instance().ToJson(); }

std::unique_ptr<DataManager> DataManager::Load(std::string_view data, std::string* error) {
  return SaveSerializer::FromJson(data, error);
}

void DataManager::Save() {
  State& s = Configured();
  double start = Stopwatch().Seconds();
  std::string dir = GetApplicationPersistentPath();
  // Looks at the instance directly: going through Instance() would load a player just to write it
  // back.
  if (!s.instance) {
    Log::Warning("there is no player data to save");
  } else if (dir.empty()) {
    Log::Error("there is no directory to save the player data in");
  } else {
    // One writer for every save: its buffer and the texts of the floats it wrote stay.
    s.saveWriter.RememberFloats();
    s.saveWriter.Restart();
    SaveSerializer::Write(*s.instance, s.saveWriter);
    std::string bytes = s.saveWriter.Take();
    SaveGameSimpleEncoder::EncryptDecryptInPlace(bytes, PassPhrase());
    // Only the first save, or one after the path changed, makes the directory; the others skip
    // that work and rely on the retry below.
    if (s.madeDirectory != dir) {
      Files::MakeDirectories(dir);
      s.madeDirectory = dir;
    }
    SaveFile file(dir);
    // Removed while the game ran: made again, and the save tried once more.
    if (!file.Write(bytes, s.setup.saveStepHook) && !Files::IsDirectory(dir) && Files::MakeDirectories(dir))
      file.Write(bytes, s.setup.saveStepHook);
    // Gives the buffer back for the next save to reuse. Both write attempts need the bytes, so
    // this must stay after them.
    s.saveWriter.Adopt(std::move(bytes));
  }
  Log::Error("Save time = {}", Stopwatch().Seconds() - start);
}

void DataManager::Load() {
  State& s = Configured();
  std::string dir = GetApplicationPersistentPath();
  SaveFile file(dir);
  // Keeps a running player's unsaved changes from being replaced by the older file.
  if (s.instance) {
    Log::Info("Already loaded");
    return;
  }
  double start = Stopwatch().Seconds();
  std::string pass = PassPhrase();
  // Gives null for a file that cannot be read, after logging the reason, so the caller can try the
  // next source.
  auto read = [&](const std::string& path) {
    std::string why;
    auto d = SaveFile::Read(path, pass, &why);
    if (!d) Log::Error("Error loading file: {}: {}", path, why);
    return d;
  };
  // An unreadable file is moved out of the way, never overwritten.
  auto setAside = [](const std::string& path) {
    if (auto kept = Files::SetAside(path)) Log::Warning("the unreadable file is kept as {}", *kept);
  };

  // Without a directory there is nothing to read: the new player lives in memory only.
  bool haveDir = !dir.empty();
  std::unique_ptr<DataManager> loaded;
  if (haveDir && Files::Exists(file.savePath())) {
    loaded = read(file.savePath());
    // Must happen before the Save calls further down, which write to this same path.
    if (!loaded) setAside(file.savePath());
  }
  bool fromBackup = false;
  // Also tried when the main file is absent, not just when it is unreadable.
  if (!loaded && haveDir && Files::Exists(file.backupPath())) {
    loaded = read(file.backupPath());
    fromBackup = loaded != nullptr;
    if (!loaded) setAside(file.backupPath());
  }
  if (loaded) {
    Install(std::move(loaded));
    if (fromBackup) {
      Log::Warning("continuing from the backup {}", file.backupPath());
      // Writes the main file again at once, so the next start finds it there. The record has to be
      // installed first, as Save writes the instance.
      Save();
    }
  } else {
    // Installs a new player and saves it. With no directory that save only logs an error, and if
    // the file cannot be read back the player just made stays in place.
    ResetToDefault();
    // Continue with what the file holds, as every later start will.
    if (auto back = haveDir ? read(file.savePath()) : nullptr) Install(std::move(back));
  }
  Log::Error("Load time = {}", Stopwatch().Seconds() - start);
}

}  // namespace fz
