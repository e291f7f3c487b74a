// libFuzzer target over the save file's reading: unscramble, parse and load, then the
// start-up rules the game runs on what was read. The first byte picks the input's form:
// odd, the rest is plain JSON (scrambled first, so mutations work on readable text);
// even, the rest is the file's bytes. Whatever reads must write and read back to itself,
// in pure ASCII; anything else aborts.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/data/DataManager.h"
#include "game/data/GameCatalog.h"
#include "game/data/SaveFile.h"
#include "game/data/SaveGameSimpleEncoder.h"
#include "game/data/SaveSerializer.h"
#include "platform/ManualClock.h"

namespace {

using namespace fz;

GameCatalog MakeCatalog() {
  GameCatalog c;
  for (int id = 1; id <= 16; ++id) {
    FuzzletInfo f;
    f.id = id;
    f.maxLevel = 20;
    f.previousEvolutionId = id % 8 == 1 ? 0 : id - 1;
    if (id % 8 == 0) f.stones = {StoneType::Fire};
    c.fuzzletInfos.fuzzletInfos.push_back(f);
  }
  c.fuzzletInfos.Link();
  for (StoneType t : kAllElements) c.stoneInfos.push_back(StoneInfo{t, "", "", ""});
  for (BoostType t : {BoostType::DoubleDamage, BoostType::Strength, BoostType::Speed}) {
    BoostInfo b;
    b.boostType = t;
    c.battleInfo.boostInfos.push_back(b);
  }
  MissionItemInfo m;
  m.type = MissionType::CollectEgg;
  m.rewards = {{ItemType::Gold, 10}};
  c.missionInfo.missions.push_back(m);
  m.type = MissionType::FinishAllMission;
  c.missionInfo.missions.push_back(m);
  SpinnerSlotInfo slot;
  slot.slotType = SpinnerSlotType::Stone;
  c.spinnerInfo.slotInfos = {slot, slot};
  return c;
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
  static const GameCatalog catalog = MakeCatalog();
  if (size == 0) return 0;
  const std::string pass = DataManager::DEFAULT_PASS_PHRASE;
  std::string_view rest(reinterpret_cast<const char*>(data) + 1, size - 1);
  std::string file = (data[0] & 1) ? SaveFile::Scramble(rest, pass) : std::string(rest);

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
