// A save stopped dead at any point leaves a save that reads as the old or the new state.
// A child process saves and is killed at a chosen byte of the temporary file (by a file
// size limit: the write that passes it raises SIGXFSZ) or at a named step of the save;
// the parent then starts over from the directory and looks at what it reads.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <map>

#include "DataTestSupport.h"

namespace fz::datatest {
namespace {

namespace fs = std::filesystem;

class SaveCrashTest : public DataFixture {
 protected:
  std::map<std::string, std::string> Snapshot() const {
    std::map<std::string, std::string> files;
    for (const std::string& name : dir.Names()) files[name] = dir.Read(name);
    return files;
  }
  void Restore(const std::map<std::string, std::string>& files) const {
    for (const std::string& name : dir.Names()) fs::remove_all(dir.File(name));
    for (const auto& [name, bytes] : files) dir.Write(name, bytes);
  }
  // Makes the instance hold this state (read through a side directory), saving into dir.
  void Install(const std::string& json) {
    TempDir side;
    side.Write("PlayerInfo.dat", SaveFile::Scramble(json, DataManager::DEFAULT_PASS_PHRASE));
    GameStatics::ResetForTest();
    DataManagerSetup s = MakeSetup();
    s.internalFilesDirectory = [&side]() -> std::optional<std::string> { return side.path(); };
    DataManager::SetUp(s);
    ASSERT_EQ(DataManager::Instance().ToJson(), json);
    DataManager::SetUp(MakeSetup());
  }
  std::string ReadBack() { return Restart().ToJson(); }

  struct Stop {
    long byteLimit = -1;       // stop when the save's files pass this size
    std::string step;          // or at this step
  };
  // Saves in a child process that is stopped as told; returns how the child ended.
  int SaveInChild(const Stop& stop) {
    pid_t pid = fork();
    if (pid == 0) {
      rlimit none{0, 0};
      setrlimit(RLIMIT_CORE, &none);
      signal(SIGXFSZ, SIG_DFL);
      DataManagerSetup s = MakeSetup();
      if (!stop.step.empty())
        s.saveStepHook = [step = stop.step](std::string_view at) {
          if (at == step) raise(SIGKILL);
        };
      DataManager::SetUp(s);
      if (stop.byteLimit >= 0) {
        rlimit size{static_cast<rlim_t>(stop.byteLimit), static_cast<rlim_t>(stop.byteLimit)};
        setrlimit(RLIMIT_FSIZE, &size);
      }
      DataManager::Save();
      _exit(0);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return status;
  }
};

TEST_F(SaveCrashTest, AKilledSaveReadsAsTheOldOrTheNewStateAtEveryPoint) {
  Random r(21);
  WriteSaveJson(FullPlayer(r)->ToJson());
  DataManager& d = DataManager::Instance();
  DataManager::Save();  // now a backup exists too
  const std::string oldJson = d.ToJson();
  d.SetGold(d.Gold() + 1000);
  d.fuzzletDatas[0]->SetLevel(std::max(1, d.fuzzletDatas[0]->level - 3), random);
  d.AddStone(StoneType::Dragon, 5);
  const std::string newJson = d.ToJson();
  const long size = static_cast<long>(newJson.size());
  const auto before = Snapshot();

  struct Point {
    Stop stop;
    bool expectNew;
  };
  std::vector<Point> points = {{{-1, "backup"}, false}, {{-1, "write"}, false}, {{-1, "written"}, true},
                               {{size, ""}, true},      {{size - 1, ""}, false}, {{0, ""}, false},
                               {{1, ""}, false},        {{12, ""}, false},      {{13, ""}, false}};
  for (long at = size / 40; at < size; at += size / 40) points.push_back({{at, ""}, false});

  for (const Point& p : points) {
    std::string where = p.stop.step.empty() ? "byte " + std::to_string(p.stop.byteLimit) : "step " + p.stop.step;
    SCOPED_TRACE(where);
    Restore(before);
    Install(newJson);
    int status = SaveInChild(p.stop);
    EXPECT_EQ(WIFSIGNALED(status), !p.expectNew || !p.stop.step.empty()) << "status " << status;
    if (p.stop.byteLimit >= 0 && !p.expectNew) {
      ASSERT_TRUE(dir.Has("PlayerInfo.tmp"));
      EXPECT_EQ(static_cast<long>(fs::file_size(dir.File("PlayerInfo.tmp"))), p.stop.byteLimit) << "stopped there";
    }
    log.Clear();
    std::string got = ReadBack();
    EXPECT_TRUE(got == oldJson || got == newJson) << "neither state";
    EXPECT_EQ(got == newJson, p.expectNew);
    EXPECT_EQ(log.Count("Error loading file:"), 0) << log.All();
  }
}

// The moments inside the durable write that a kill cannot be aimed at, laid out by hand.
TEST_F(SaveCrashTest, LeftoversOfAnInterruptedSaveNeverHideTheSave) {
  DataManager& d = DataManager::Instance();
  d.SetGold(5);
  DataManager::Save();
  const std::string saved = d.ToJson();
  const std::string complete = SaveFile::Scramble(R"({"gold":6})", DataManager::DEFAULT_PASS_PHRASE);
  struct Case {
    const char* name;
    std::map<std::string, std::string> extra;
  };
  const Case cases[] = {
      {"a complete temporary file, not yet renamed", {{"PlayerInfo.tmp", complete}}},
      {"half a temporary file", {{"PlayerInfo.tmp", complete.substr(0, 4)}}},
      {"a backup being replaced", {{"PlayerInfo.bak.tmp", "partial"}}},
  };
  const auto before = Snapshot();
  for (const Case& c : cases) {
    Restore(before);
    for (const auto& [name, bytes] : c.extra) dir.Write(name, bytes);
    EXPECT_EQ(ReadBack(), saved) << c.name;
    DataManager::Save();
    EXPECT_FALSE(dir.Has("PlayerInfo.tmp")) << c.name;
    EXPECT_FALSE(dir.Has("PlayerInfo.bak.tmp")) << c.name;
  }
}

}  // namespace
}  // namespace fz::datatest
