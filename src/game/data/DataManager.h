#pragma once
// The one store of everything the player owns and has done. A plain object, created on
// the first Instance() (which loads the save file or makes a new player) and kept for the
// process; features read and change its fields directly, with no change notification.
// Fields are declared in the order of the save file's keys: do not reorder them.
// Set it up (SetUp) before the first Instance(): without it every use throws
// std::logic_error. Instance and set-up are the running game's (GameStatics).
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/data/BagShopStoneData.h"
#include "game/data/BattleData.h"
#include "game/data/CharacterData.h"
#include "game/data/DataContext.h"
#include "game/data/DataManagerSetup.h"
#include "game/data/FuzzletBagData.h"
#include "game/data/FuzzletData.h"
#include "game/data/ItemData.h"
#include "game/data/List.h"
#include "game/data/MissionData.h"
#include "game/data/PersistentModelData.h"
#include "game/data/SpinnerData.h"
#include "game/data/StoneData.h"
#include "game/data/TutorialStage.h"
#include "platform/DateTime.h"

namespace fz {

struct Paths;

class DataManager {
 public:
  static constexpr int MAX_GOLD = 999999;
  static constexpr int MAX_DIAMOND = 9999;
  static constexpr int MAX_STONE = 999;
  static constexpr const char* SAVE_FILE = "/PlayerInfo.dat";
  static constexpr const char* TEMP_FILE = "/PlayerInfo.tmp";
  static constexpr const char* BACKUP_FILE = "/PlayerInfo.bak";
  // A save is a few kilobytes; anything far bigger at its path is not one.
  static constexpr size_t MAX_SAVE_BYTES = 8u << 20;
  // The stored setting that holds the save's pass phrase, and its value when unset.
  static constexpr const char* PASS_PHRASE_SETTING = "SAVE_PASS_PHRASE";
  static constexpr const char* DEFAULT_PASS_PHRASE = "PlushClaw#26";

  TutorialStage tutorialStage = TutorialStage::SelectCharacterAndShowStory;
  bool didShowTutorialUnlockFuzzletSlot = false;  // kept in the file; nothing reads it
  bool didTutorialBattle = false;
  DateTime initTime;
  DateTime finishTutorialTime;

 private:
  int gold = 0;
  int diamond = 0;

 public:
  bool didShowTipEvolve = false;
  bool didShowTipBattle = false;
  int numberOfBattlePlayed = 0;
  // The three slots beside the machine; a new player has only the middle one unlocked.
  List<std::shared_ptr<FuzzletData>> fuzzletDatas = NewPlayerSlots();
  List<int> unlockedFuzzlets;  // catalog ids obtained (gallery)
  List<int> viewedFuzzlets;
  List<int> receivedDiamondFuzzlets;
  List<std::shared_ptr<StoneData>> stoneDatas;
  std::shared_ptr<SpinnerData> spinnerData = std::make_shared<SpinnerData>();
  std::shared_ptr<CharacterData> characterData = std::make_shared<CharacterData>();
  std::shared_ptr<BattleData> battleData = std::make_shared<BattleData>();
  std::shared_ptr<MissionData> missionData = std::make_shared<MissionData>();
  std::shared_ptr<BagShopStoneData> bagShopStoneData = std::make_shared<BagShopStoneData>();
  std::shared_ptr<FuzzletBagData> fuzzletBagData = std::make_shared<FuzzletBagData>();
  bool isNotificationEnabled = true;
  bool isFuzzletChatboxEnabled = true;
  float soundVolume = 1;  // 0..1, category "SFX"
  float musicVolume = 1;  // 0..1, category "Music"
  List<int> androidLocalNotificationIds;
  DateTime resetTime;  // the machine's next refill
  int countResetClawMachine = 0;
  DateTime lastResetMachineByVideoDate;  // the day the two counts below belong to
  int countResetMachineByVideo = 0;
  int countResetMachineByGold = 0;
  List<PersistentModelData> gamePlayItems = List<PersistentModelData>::None();

  // A record with the defaults of a new player (initTime is left at the minimum).
  DataManager() = default;
  DataManager(const DataManager&) = delete;
  DataManager& operator=(const DataManager&) = delete;

  // --- The process's instance ---
  // Gives the services; call before the first Instance(). Unset fields get defaults.
  static void SetUp(DataManagerSetup setup);
  // The app's one call: the save in paths.dataDir, the pass phrase in settings; applyVolumes
  // puts the loaded player's volumes on the sound categories.
  static void SetUp(const Paths& paths, const Clock& now, const Clock& device, Random& random,
                    SettingsStore& settings, const TimeSource* stopwatch = nullptr,
                    std::function<void(float sfx, float music)> applyVolumes = {});
  // The instance; the first call runs Init.
  static DataManager& Instance();
  static bool HasInstance();
  // Loads (or makes) the player and brings it up to date with the catalog and the clock.
  static void Init();
  // Replaces the instance by a new player and saves it.
  static void ResetToDefault();
  static const DataContext& Context();
  static const DataManagerSetup& Setup();

  // --- Currencies and stones ---
  int Gold() const { return gold; }
  void SetGold(int value);  // at most MAX_GOLD; no lower bound
  int Diamond() const { return diamond; }
  void SetDiamond(int value);  // at most MAX_DIAMOND
  // Gold and diamonds up to their caps; any other item does nothing.
  void AddItem(const ItemData& item) { AddItem(item.type, item.quantity); }
  void AddItem(ItemType type, int quantity);
  // Adds to the first record of the type (made at 0 if there is none), at most MAX_STONE.
  void AddStone(StoneType type, int quantity = 1);
  // The first record of the type, or null.
  StoneData* FindStone(StoneType type) const;

  // Records the prizes in the machine, in order, before a save.
  void SaveActiveModelList(std::vector<PersistentModelData> prizes);
  // On a new day (date of now) the video and gold reset counts start again at 0.
  void CheckForNewDayResetMachine(const DataContext& ctx = Context());

  // --- The save file ---
  // The save directory: the platform's private files directory, else the fallback.
  static std::string GetApplicationPersistentPath();
  // Writes the instance (durably, keeping the previous save as the backup).
  static void Save();
  // Installs the instance from the save, else from the backup, else a new player.
  static void Load();
  // The instance as plain JSON (not scrambled).
  static std::string GenerateDataJsonString();
  // Reads plain JSON into a new record without installing it; null with the reason.
  static std::unique_ptr<DataManager> Load(std::string_view data, std::string* error = nullptr);
  // This record as plain JSON.
  std::string ToJson() const;
  // Replaces the instance by one read from plain JSON (scripted test set-up; records held
  // elsewhere are not updated). False with the reason, leaving it as it was.
  static bool ReplaceFromJson(std::string_view data, std::string* error = nullptr);
  // The pass phrase in use: the setting when it is usable ASCII text, else the default.
  static std::string PassPhrase();

 private:
  friend class SaveSerializer;
  static List<std::shared_ptr<FuzzletData>> NewPlayerSlots();
  static void Install(std::unique_ptr<DataManager> data);
  // Mends what a hand-made file can leave none, so screens never meet a missing record.
  void RepairMissingRecords();
};

}  // namespace fz
