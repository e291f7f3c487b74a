// The save file on disk: the first start, saving and loading, broken files, the backup,
// the pass phrase and the save directory.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "DataTestSupport.h"

namespace fz::datatest {
namespace {

namespace fs = std::filesystem;

// Restart() starts the process over: a new instance read from the directory.
using SaveFileTest = DataFixture;

TEST_F(SaveFileTest, AFreshStartWritesAPlainAsciiSaveThatBeginsWithTheTutorialStage) {
  // The first call does all the work of a start: it looks for a save, finds none, makes a new
  // player and saves it.
  DataManager::Instance();
  ASSERT_TRUE(dir.Has("PlayerInfo.dat"));
  std::string bytes = dir.Read("PlayerInfo.dat");
  // Scrambling XORs each byte with a character of the phrase. With ASCII on both sides the top bit
  // stays 0, so no byte reaches 128.
  for (unsigned char c : bytes) ASSERT_LT(c, 128);
  std::string json = SavedJson();
  EXPECT_TRUE(json.starts_with(R"({"tutorialStage":0,)")) << json.substr(0, 40);
  EXPECT_EQ(bytes.size(), json.size());
  EXPECT_NE(bytes.substr(0, 20), json.substr(0, 20)) << "the file is scrambled";
  EXPECT_TRUE(nlohmann::json::accept(json));
  // The timing lines are logged at Error level even when all goes well. Tests therefore count
  // particular texts and do not expect a log without errors.
  EXPECT_EQ(log.Count("Load time = ", LogLevel::Error), 1) << log.All();
  EXPECT_EQ(log.Count("Save time = ", LogLevel::Error), 1);
  EXPECT_EQ(log.Count("Got internal path: " + dir.path()), 2);
  EXPECT_EQ(log.Count("Error loading file:"), 0);
  EXPECT_FALSE(dir.Has("PlayerInfo.tmp"));
}

// What a curious player can do with the file: the known start gives the key away.
TEST_F(SaveFileTest, AGameSaveDecryptsWithTheKeyRecoveredFromItsKnownStart) {
  DataManager& d = DataManager::Instance();
  d.soundVolume = 0.5f;
  d.musicVolume = 1e-7f;
  d.resetTime = DateTime::FromCivil(2024, 12, 31, 23, 5, 0);
  d.AddStone(StoneType::Fire, 12);
  DataManager::Save();
  std::string file = dir.Read("PlayerInfo.dat");
  // Twelve characters that begin every save, because tutorialStage is written first. Moving
  // another field ahead of it would break this test.
  const std::string known = R"({"tutorialSt)";
  std::string key;
  // XOR undoes itself: a file byte is text ^ key, so file ^ text gives the key byte. The twelve
  // bytes found here repeat over the rest of the file in Scramble, which works both ways.
  for (size_t i = 0; i < known.size(); ++i) key += static_cast<char>(file[i] ^ known[i]);
  std::string json = SaveFile::Scramble(file, key);
  // The ordered variant keeps the keys as written; plain nlohmann::json sorts them, and begin()
  // would not be the first key of the file.
  auto j = nlohmann::ordered_json::parse(json);
  EXPECT_EQ(j.begin().key(), "tutorialStage");
  // 0.5 is exact and stays short. The float nearest to 1e-7 is not 1e-7, and the save writes its
  // value as a double, with all the digits needed to read it back.
  EXPECT_NE(json.find(R"("soundVolume":0.5,"musicVolume":1.0000000116860974E-07,)"), std::string::npos);
  // Month first and a 24-hour clock, with padded zeros.
  EXPECT_NE(json.find(R"("resetTime":"12/31/2024 23:05:00")"), std::string::npos);
  EXPECT_NE(json.find(R"({"stoneType":6,"quantity":12})"), std::string::npos);
  // A float without a fraction keeps its ".0".
  EXPECT_NE(json.find(R"("attack":0.0,"hp":0.0})"), std::string::npos);
  // In the shape a 0 stands for any digit, and the other characters must match exactly. The length
  // check comes first, so the loop can index both strings.
  auto isDate = [](const std::string& t) {
    const std::string shape = "00/00/0000 00:00:00";
    if (t.size() != shape.size()) return false;
    for (size_t i = 0; i < t.size(); ++i)
      if (shape[i] == '0' ? !std::isdigit(static_cast<unsigned char>(t[i])) : t[i] != shape[i]) return false;
    return true;
  };
  int dates = 0;
  // Visits each value at any depth. Iterating an object yields its values, not its keys, so the
  // rule tested is that each string value in a save is a date.
  std::function<void(const nlohmann::ordered_json&)> walk = [&](const nlohmann::ordered_json& v) {
    if (v.is_string()) {
      EXPECT_TRUE(isDate(v.get<std::string>())) << v;
      ++dates;
    }
    if (v.is_structured())
      for (const auto& e : v) walk(e);
  };
  walk(j);
  // Without this the walk would also pass on a save that held no strings.
  EXPECT_GT(dates, 10);
}

TEST_F(SaveFileTest, WhatWasSavedIsWhatTheNextStartReads) {
  DataManager& d = DataManager::Instance();
  d.SetGold(4321);
  d.AddStone(StoneType::Grass, 7);
  d.fuzzletDatas[1]->fuzzletId = 1;
  d.fuzzletDatas[1]->RandomAttackAndHp(random);
  d.fuzzletDatas[1]->SetLevel(6, random);
  // 0.7 has no exact binary form, so the equal texts below also show that floats survive the trip
  // through the file.
  d.soundVolume = 0.7f;
  d.resetTime = now.Now().AddSeconds(600);
  DataManager::Save();
  std::string saved = DataManager::GenerateDataJsonString();
  EXPECT_EQ(SavedJson(), saved);
  // Comparing the whole text covers each saved field, including those this test never sets.
  EXPECT_EQ(Restart().ToJson(), saved);
}

// The game keeps one writer from save to save and copies the texts of floats it wrote
// before: whatever changed in between, each save is the text a fresh writer writes.
TEST_F(SaveFileTest, SavesInARowWriteWhatAFreshWriterWrites) {
  Random r(21);
  WriteSaveJson(FullPlayer(r)->ToJson());
  DataManager& d = Restart();
  // slot and bag refer into this instance. That holds because the loop only saves and never
  // restarts.
  auto& slot = d.fuzzletDatas[0];
  auto& bag = d.fuzzletBagData->slotDatas;
  struct Step {
    const char* what;
    std::function<void()> change;
  };
  // The steps build on each other: each one starts from the state and the written texts the step
  // before left behind.
  const Step steps[] = {
      {"unchanged", [] {}},
      {"a creature levels up: its lists grow", [&] { slot->SetLevel(slot->level + 1, random); }},
      {"values change in place", [&] {
         slot->attack *= 1.5f;
         d.soundVolume = 0.25f;
       }},
      {"two values trade places", [&] { std::swap(slot->oldAttacks[0], slot->oldHps[0]); }},
      {"a creature leaves the bag", [&] { bag.erase(bag.begin() + 3); }},
      {"the prizes move", [&] {
         d.SaveActiveModelList({PersistentModelData(ModelType::MCoin, Vec3(0.1f, -2.5f, 0), Vec3(0, 0, 33.3f))});
       }},
      {"a value with the longest text", [&] { slot->hp = -1.17549435e-38f; }},
      {"back to a fuller player", [&] {
         // Seed 21 rebuilds the player this test began with, so the bag gets back the creature
         // erased above and its text grows again.
         Random again(21);
         bag = FullPlayer(again)->fuzzletBagData->slotDatas;
       }},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    step.change();
    DataManager::Save();
    // Checked after each step, since a stale text copied for a value that changed or moved would
    // show only in the save right after it.
    EXPECT_EQ(SavedJson(), d.ToJson());
  }
}

TEST_F(SaveFileTest, ASecondLoadSaysAlreadyLoadedAndChangesNothing) {
  DataManager& d = DataManager::Instance();
  // Changed in memory only. A load that read the file again would bring back 0.
  d.SetGold(5);
  log.Clear();
  DataManager::Load();
  EXPECT_EQ(log.Count("Already loaded"), 1);
  EXPECT_EQ(&DataManager::Instance(), &d);
  EXPECT_EQ(DataManager::Instance().Gold(), 5);
  EXPECT_EQ(log.Count("Load time = "), 0);
}

// The hand-made files of the issue, each with what it must do.
TEST_F(SaveFileTest, HandMadeFilesLoadOrFailAsDescribedWithoutACrash) {
  // A default-made object and not the instance, so the text is that of a player without any start
  // or save behind it.
  std::string base = DataManager().ToJson();
  // Parses the base text afresh on each call, so the edits of one case do not leak into another.
  auto edit = [&](const std::function<void(nlohmann::ordered_json&)>& f) {
    auto j = nlohmann::ordered_json::parse(base);
    f(j);
    return j.dump();
  };
  struct Case {
    const char* name;
    std::string json;
    bool loads;
    std::function<void(DataManager&)> check;
  };
  const Case cases[] = {
      {"an extra key", edit([](auto& j) { j["gold"] = 250; j["shinyNewThing"] = {1, 2, 3}; }), true,
       [](DataManager& d) { EXPECT_EQ(d.Gold(), 250); }},
      {"no stoneDatas", edit([](auto& j) { j["gold"] = 250; j.erase("stoneDatas"); }), true,
       [](DataManager& d) {
         EXPECT_EQ(d.Gold(), 250);
         EXPECT_TRUE(d.stoneDatas.empty());
       }},
      // Read as a float; a volume keeps to 0..1, so the whole number here is 0.
      {"a float written as 0", edit([](auto& j) { j["gold"] = 250; j["musicVolume"] = 0; }), true,
       [](DataManager& d) { EXPECT_EQ(d.musicVolume, 0.0f); }},
      {"a string in gold", edit([](auto& j) { j["gold"] = "250"; }), false, nullptr},
      {"200,000 nested brackets", std::string(200000, '[') + std::string(200000, ']'), false, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Clears backups and earlier broken files too: no backup may rescue a failing case, and the
    // kept file must get the number 1.
    for (const std::string& name : dir.Names()) fs::remove(dir.File(name));
    log.Clear();
    WriteSaveJson(c.json);
    // The raw bytes, still scrambled, because the file set aside is compared byte for byte.
    std::string handMade = dir.Read("PlayerInfo.dat");
    DataManager& d = Restart();
    EXPECT_EQ(log.Count("Error loading file:", LogLevel::Error), c.loads ? 0 : 1) << log.All();
    if (c.loads) {
      c.check(d);
      continue;
    }
    EXPECT_EQ(d.Gold(), 0) << "a new player";
    // The start time of a new player comes from the device clock, and shows that the player was
    // made by this restart.
    EXPECT_EQ(d.initTime, device.Now());
    EXPECT_EQ(dir.Read("PlayerInfo.dat.broken-1"), handMade) << "the unreadable file is kept as it was";
    EXPECT_TRUE(SavedJson().starts_with(R"({"tutorialStage":0,)")) << "the new player is saved at once";
  }
}

TEST_F(SaveFileTest, EachSaveKeepsThePreviousOneAsTheBackup) {
  DataManager& d = DataManager::Instance();
  d.SetGold(1);
  DataManager::Save();
  // Holds gold 1. The next save writes gold 2 and moves this generation to the backup.
  std::string first = dir.Read("PlayerInfo.dat");
  d.SetGold(2);
  DataManager::Save();
  EXPECT_EQ(dir.Read("PlayerInfo.bak"), first);
  EXPECT_EQ(Restart().Gold(), 2);
  EXPECT_FALSE(dir.Has("PlayerInfo.bak.tmp"));
}

TEST_F(SaveFileTest, AnUnreadableSaveIsSetAsideAndTheBackupCarriesOn) {
  DataManager& d = DataManager::Instance();
  d.SetGold(111);
  DataManager::Save();
  // Pushes the save with 111 into the backup; 222 lives only in the file that is spoiled next and
  // is lost.
  d.SetGold(222);
  DataManager::Save();
  dir.Write("PlayerInfo.dat", "this is not a save");
  // Takes the first free number, so the file set aside now has to become broken-2.
  dir.Write("PlayerInfo.dat.broken-1", "an older broken file");
  DataManager& back = Restart();
  EXPECT_EQ(back.Gold(), 111) << "the backup is the save before the last";
  EXPECT_EQ(log.Count("Error loading file: " + dir.File("PlayerInfo.dat")), 1) << log.All();
  EXPECT_EQ(dir.Read("PlayerInfo.dat.broken-1"), "an older broken file") << "never overwritten";
  EXPECT_EQ(dir.Read("PlayerInfo.dat.broken-2"), "this is not a save");
  EXPECT_EQ(Restart().Gold(), 111) << "the save was written again from the backup";
}

TEST_F(SaveFileTest, OnlyWhenSaveAndBackupAreBothUnreadableDoesANewPlayerStart) {
  dir.Write("PlayerInfo.dat", "broken save");
  dir.Write("PlayerInfo.bak", "broken backup");
  DataManager& d = Restart();
  EXPECT_EQ(d.tutorialStage, TutorialStage::SelectCharacterAndShowStory);
  // One line for each file tried: first the save, then the backup.
  EXPECT_EQ(log.Count("Error loading file:", LogLevel::Error), 2) << log.All();
  EXPECT_EQ(dir.Read("PlayerInfo.dat.broken-1"), "broken save");
  EXPECT_EQ(dir.Read("PlayerInfo.bak.broken-1"), "broken backup");
  EXPECT_TRUE(SavedJson().starts_with(R"({"tutorialStage":0,)"));
}

TEST_F(SaveFileTest, AMissingSaveWithAGoodBackupCarriesOnFromTheBackup) {
  DataManager& d = DataManager::Instance();
  d.SetGold(9);
  DataManager::Save();
  // The second save is needed: after the first, the backup still holds the state from the start,
  // with gold 0. Now both files hold 9.
  DataManager::Save();
  fs::remove(dir.File("PlayerInfo.dat"));
  EXPECT_EQ(Restart().Gold(), 9);
  EXPECT_TRUE(dir.Has("PlayerInfo.dat"));
}

TEST_F(SaveFileTest, ASaveThatCannotWriteItsTemporaryFileLeavesTheOldSaveUntouched) {
  DataManager& d = DataManager::Instance();
  d.SetGold(10);
  DataManager::Save();
  std::string before = dir.Read("PlayerInfo.dat");
  fs::create_directory(dir.File("PlayerInfo.tmp"));  // nothing can be written under this name
  d.SetGold(20);
  log.Clear();
  DataManager::Save();
  EXPECT_EQ(dir.Read("PlayerInfo.dat"), before);
  EXPECT_GE(log.Count("cannot write", LogLevel::Error), 1) << log.All();
  EXPECT_EQ(log.Count("Save time = ", LogLevel::Error), 1) << "timed whether it worked or not";
  fs::remove(dir.File("PlayerInfo.tmp"));
  // The failed save left the 20 in memory, so it is written now that the name is free.
  DataManager::Save();
  EXPECT_EQ(Restart().Gold(), 20) << "the next save tries again";
}

// Regression: the backup was linked to the save before the write, so after a failed save
// it was a second name of the save itself and the older generation was gone; the next
// save then left a stray PlayerInfo.bak.tmp.
TEST_F(SaveFileTest, AFailedSaveKeepsTheBackupAndTheNextGoodSaveBacksUpTheSaveBeforeIt) {
  DataManager& d = DataManager::Instance();
  // Returns the bytes found at the save's path afterwards. If the save failed, those are the bytes
  // of the one before.
  auto saveWithGold = [&](int gold) {
    d.SetGold(gold);
    DataManager::Save();
    return dir.Read("PlayerInfo.dat");
  };
  const std::string first = saveWithGold(1);
  const std::string second = saveWithGold(2);
  ASSERT_TRUE(dir.Read("PlayerInfo.bak") == first);
  fs::create_directory(dir.File("PlayerInfo.tmp"));  // the next save fails
  saveWithGold(3);
  EXPECT_TRUE(dir.Read("PlayerInfo.dat") == second);
  EXPECT_TRUE(dir.Read("PlayerInfo.bak") == first) << "the older generation is still there";
  EXPECT_FALSE(dir.Has("PlayerInfo.bak.tmp"));
  fs::remove(dir.File("PlayerInfo.tmp"));
  // Save 3 never reached the disk, so the generation before this one is save 2, and that is what
  // the backup must hold.
  const std::string fourth = saveWithGold(4);
  EXPECT_TRUE(dir.Read("PlayerInfo.bak") == second) << "the save before the good one";
  saveWithGold(5);
  EXPECT_TRUE(dir.Read("PlayerInfo.bak") == fourth);
  EXPECT_FALSE(dir.Has("PlayerInfo.bak.tmp"));

  // A backup left as a second name of the save (as the faulty saves did) is mended too.
  fs::remove(dir.File("PlayerInfo.bak"));
  // Both names now lead to one file. POSIX rename does nothing when source and target are links to
  // the same file, so a new link renamed over this backup would stay behind as PlayerInfo.bak.tmp.
  fs::create_hard_link(dir.File("PlayerInfo.dat"), dir.File("PlayerInfo.bak"));
  const std::string linked = dir.Read("PlayerInfo.dat");
  saveWithGold(6);
  EXPECT_TRUE(dir.Read("PlayerInfo.bak") == linked);
  EXPECT_FALSE(dir.Has("PlayerInfo.bak.tmp"));
  EXPECT_EQ(Restart().Gold(), 6);
}

// Regression: a FIFO at the save's path blocked the start for ever and a link to an endless
// device read until memory ran out. Only a regular file of sane size is read.
TEST_F(SaveFileTest, ASpecialFileAtTheSavePathIsSetAsideLikeAnUnreadableSave) {
  struct Case {
    const char* name;
    std::function<void(const std::string&)> make;
  };
  // Each entry breaks plain reading in its own way: opening a FIFO waits for a writer, /dev/zero
  // has no end, a directory has no bytes to read, and the last file is one byte over the limit.
  const Case cases[] = {
      {"a FIFO", [](const std::string& p) { ASSERT_EQ(mkfifo(p.c_str(), 0644), 0); }},
      {"a link to an endless device", [](const std::string& p) { fs::create_symlink("/dev/zero", p); }},
      {"a directory", [](const std::string& p) { fs::create_directory(p); }},
      {"a file far bigger than any save", [](const std::string& p) {
         std::ofstream(p, std::ios::binary) << "x";
         // Sets the size without writing the data, so the case stays quick.
         fs::resize_file(p, DataManager::MAX_SAVE_BYTES + 1);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // remove_all, because an earlier case may have left a directory behind under a broken name.
    for (const std::string& name : dir.Names()) fs::remove_all(dir.File(name));
    DataManager& d = Restart();
    d.SetGold(70);
    DataManager::Save();
    // After this second save the backup holds 70, the value the restart must carry on with.
    d.SetGold(80);
    DataManager::Save();
    fs::remove(dir.File("PlayerInfo.dat"));
    c.make(dir.File("PlayerInfo.dat"));
    log.Clear();
    EXPECT_EQ(Restart().Gold(), 70) << "carried on from the backup";
    EXPECT_EQ(log.Count("Error loading file: " + dir.File("PlayerInfo.dat")), 1) << log.All();
    // symlink_status looks at the entry itself. Plain status would follow a link and judge its
    // target.
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(dir.File("PlayerInfo.dat")))) << "a real save again";
    EXPECT_TRUE(fs::exists(fs::symlink_status(dir.File("PlayerInfo.dat.broken-1")))) << "set aside, not removed";
  }
  // The same at the backup's path, with no save: a new player starts.
  for (const std::string& name : dir.Names()) fs::remove_all(dir.File(name));
  // With the save missing, the backup is the only file to try, and opening it must not block
  // either.
  ASSERT_EQ(mkfifo(dir.File("PlayerInfo.bak").c_str(), 0644), 0);
  EXPECT_EQ(Restart().tutorialStage, TutorialStage::SelectCharacterAndShowStory);
  EXPECT_TRUE(dir.Has("PlayerInfo.bak.broken-1"));
}

TEST_F(SaveFileTest, AStrayTemporaryFileIsIgnoredAndReplaced) {
  DataManager::Instance().SetGold(3);
  DataManager::Save();
  // The restart must not take this for a save, and the save after it must write over it and rename
  // it away.
  dir.Write("PlayerInfo.tmp", "half a save from a crash");
  EXPECT_EQ(Restart().Gold(), 3);
  DataManager::Save();
  EXPECT_FALSE(dir.Has("PlayerInfo.tmp"));
}

TEST_F(SaveFileTest, ThePassPhraseIsAStoredSettingWithTheBuiltInDefault) {
  EXPECT_EQ(settings.GetString(DataManager::PASS_PHRASE_SETTING), DataManager::DEFAULT_PASS_PHRASE)
      << "set-up stores the default";
  DataManager::Instance().SetGold(77);
  DataManager::Save();

  // Only the setting changes; the files on disk are still written with the default phrase.
  settings.SetString(DataManager::PASS_PHRASE_SETTING, "AnotherKey12");
  DataManager& other = Restart();
  EXPECT_EQ(log.Count("Error loading file:"), 2) << "save and backup are unreadable with another phrase";
  EXPECT_EQ(other.Gold(), 0);
  // Reads with a phrase given by the caller, independent of the one now in the settings.
  auto kept = SaveFile::Read(dir.File("PlayerInfo.dat.broken-1"), DataManager::DEFAULT_PASS_PHRASE);
  ASSERT_TRUE(kept) << "the old save is kept and still reads with its own phrase";
  EXPECT_EQ(kept->Gold(), 77);
  EXPECT_TRUE(SaveFile::Scramble(dir.Read("PlayerInfo.dat"), "AnotherKey12").starts_with(R"({"tutorialStage":0,)"))
      << "the new player is written with the phrase in the settings";
}

TEST_F(SaveFileTest, AnUnusableStoredPassPhraseFallsBackToTheDefault) {
  struct Case {
    const char* name;
    std::string value;
  };
  const Case cases[] = {{"empty", ""}, {"not ASCII", "cl\xc3\xa9 secr\xc3\xa8te"}};
  for (const Case& c : cases) {
    settings.SetString(DataManager::PASS_PHRASE_SETTING, c.value);
    EXPECT_EQ(DataManager::PassPhrase(), DataManager::DEFAULT_PASS_PHRASE) << c.name;
  }
  // One warning for each case: an unusable value is reported and not replaced in silence.
  EXPECT_EQ(log.Count("the stored pass phrase is not usable", LogLevel::Warning), 2);
}

TEST_F(SaveFileTest, TheSaveDirectoryComesFromThePlatformOrTheFallback) {
  struct Case {
    const char* name;
    std::function<std::optional<std::string>()> ask;
    std::string want;
    const char* line;
  };
  const std::string fallback = dir.path() + "/fallback";
  // Only a path that is present and not empty is used. No answer, an empty one and an exception
  // all lead to the fallback, and the exception's text reaches the log.
  const Case cases[] = {
      {"a path", [this] { return std::optional<std::string>(dir.path()); }, dir.path(), "Got internal path: "},
      {"no path", [] { return std::optional<std::string>(); }, fallback, "Using fallback path"},
      {"an empty path", [] { return std::optional<std::string>(""); }, fallback, "Using fallback path"},
      {"an error", []() -> std::optional<std::string> { throw std::runtime_error("no activity yet"); }, fallback,
       "no activity yet"},
  };
  for (const Case& c : cases) {
    GameStatics::ResetForTest();
    DataManagerSetup s = MakeSetup();
    s.internalFilesDirectory = c.ask;
    DataManager::SetUp(s);
    log.Clear();
    EXPECT_EQ(DataManager::GetApplicationPersistentPath(), c.want) << c.name;
    EXPECT_EQ(log.Count(c.line), 1) << c.name << "\n" << log.All();
  }
  // The set-up of the last case, the one that throws, is still in force, so this start has to
  // create the fallback directory and save there.
  DataManager::Instance();
  EXPECT_TRUE(fs::exists(fallback + "/PlayerInfo.dat")) << "a missing directory is made";
}

}  // namespace
}  // namespace fz::datatest
