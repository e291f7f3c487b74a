/*
 * Builds one flat JSON array of the owned creatures, the slots first and the bag after them, with
 * every entry made by the same helper. It only reads the player's data and never creates it.
 */
#include "app/StateCreatures.h"

#include <string>

#include "game/data/DataManager.h"
#include "game/data/FuzzletBagData.h"
#include "game/data/FuzzletInfo.h"

namespace fz {

namespace {
nlohmann::json One(const FuzzletData& d, const char* where, int index) {
  nlohmann::json j = {{"where", where}, {"index", index}, {"id", d.fuzzletId}, {"level", d.level},
                      {"defeated", d.isDefeated}};
  const FuzzletInfo* info = d.info();
  // Without an info record the entry ends with the five keys above, so a reader must not count on
  // the name, form or types being there.
  if (!info) return j;
  j["name"] = info->fuzzletNane;
  j["maxLevel"] = d.maxLevel();
  j["form"] = std::string(NameOf(info->formType()));
  bool next = d.HasNextEvolveForm();
  j["canEvolve"] = next;
  j["stonesNeeded"] = next ? info->GetEvolveStoneNeeded() : 0;
  nlohmann::json types = nlohmann::json::array();
  for (StoneType t : info->types) types.push_back(std::string(NameOf(t)));
  j["types"] = std::move(types);
  return j;
}
}  // namespace

nlohmann::json StateCreatures::Describe() {
  nlohmann::json list = nlohmann::json::array();
  if (!DataManager::HasInstance()) return list;
  DataManager& data = DataManager::Instance();
  int i = 0;
  for (const auto& d : data.fuzzletDatas) {
    if (d && d->hasFuzzlet()) list.push_back(One(*d, "slot", i));
    // Empty places count too, so the index is the real position: with slots 0 and 2 filled, the
    // entries say 0 and 2.
    ++i;
  }
  i = 0;
  if (data.fuzzletBagData)
    for (const auto& cell : data.fuzzletBagData->slotDatas) {
      if (cell && cell->fuzzletData && cell->fuzzletData->hasFuzzlet()) list.push_back(One(*cell->fuzzletData, "bag", i));
      ++i;
    }
  return list;
}

}  // namespace fz
