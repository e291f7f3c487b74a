#pragma once
// Reads each catalog record from its JSON form, field by field under the field's own name.
// A missing field keeps the record's default; a field of the wrong kind is an error naming
// the file and the field. Enumerations are written by name ("Fire") or by number; pairs as
// {"x": .., "y": ..} or [x, y]. Records are read into a fresh value, so a failed read
// leaves nothing half-filled behind.
#include <type_traits>
#include <vector>

#include "engine/core/Math.h"
#include "game/data/CatalogNode.h"
#include "game/data/GameCatalog.h"

namespace fz {

class CatalogRecords {
 public:
  static void Read(const CatalogNode& n, int& out) { out = n.AsInt(); }
  static void Read(const CatalogNode& n, float& out) { out = n.AsFloat(); }
  static void Read(const CatalogNode& n, bool& out) { out = n.AsBool(); }
  static void Read(const CatalogNode& n, std::string& out) { out = n.AsString(); }
  template <class E>
    requires std::is_enum_v<E>
  static void Read(const CatalogNode& n, E& out) { out = n.template AsEnum<E>(); }
  template <class T>
  static void Read(const CatalogNode& n, std::vector<T>& out) {
    n.ExpectArray();
    std::vector<T> items;
    items.reserve(n.size());
    for (size_t i = 0; i < n.size(); ++i) {
      T item{};
      Read(n.At(i), item);
      items.push_back(std::move(item));
    }
    out = std::move(items);
  }
  static void Read(const CatalogNode& n, Vec2& out);
  static void Read(const CatalogNode& n, Vector2Int& out);
  static void Read(const CatalogNode& n, MinMax& out);
  static void Read(const CatalogNode& n, ItemData& out);

  static void Read(const CatalogNode& n, FuzzletInfo& out);
  static void Read(const CatalogNode& n, FuzzletInfos& out);
  static void Read(const CatalogNode& n, StoneInfo& out);
  static void Read(const CatalogNode& n, ItemInfo& out);
  static void Read(const CatalogNode& n, BoostInfo& out);
  static void Read(const CatalogNode& n, TypeAdvantage& out);
  static void Read(const CatalogNode& n, EliteEnemyAppearRate& out);
  static void Read(const CatalogNode& n, BattleInfo& out);
  static void Read(const CatalogNode& n, CharacterLook& out);
  static void Read(const CatalogNode& n, CharacterInfo& out);
  static void Read(const CatalogNode& n, CharacterInfos& out);
  static void Read(const CatalogNode& n, FuzzletBagInfo& out);
  static void Read(const CatalogNode& n, SpinnerSlotInfo& out);
  static void Read(const CatalogNode& n, SpinnerInfo& out);
  static void Read(const CatalogNode& n, ShopGoldInfo& out);
  static void Read(const CatalogNode& n, ShopInfo& out);
  static void Read(const CatalogNode& n, MissionItemInfo& out);
  static void Read(const CatalogNode& n, MissionInfo& out);
  static void Read(const CatalogNode& n, BagShopStoneInfo& out);
  static void Read(const CatalogNode& n, SoundCollection& out);
  static void Read(const CatalogNode& n, CommonSprites& out);
  static void Read(const CatalogNode& n, PromotedGame& out);
  static void Read(const CatalogNode& n, UnlockFuzzletReward& out);
  static void Read(const CatalogNode& n, ModelTemplate& out);
  static void Read(const CatalogNode& n, ModelRateRewardMap& out);
  static void Read(const CatalogNode& n, BoxChatConfig& out);
  static void Read(const CatalogNode& n, CMPlayScreenConfiguration& out);

  // The field key of object obj into out, when present; out keeps its value otherwise.
  template <class T>
  static void Get(const CatalogNode& obj, const char* key, T& out) {
    if (obj.Has(key)) Read(obj.Child(key), out);
  }
  // The same for a field the record cannot do without.
  template <class T>
  static void Need(const CatalogNode& obj, const char* key, T& out) {
    if (!obj.Has(key)) obj.Fail(std::string("missing field \"") + key + "\"");
    Read(obj.Child(key), out);
  }
};

}  // namespace fz
