#include "game/data/SaveSerializer.h"

#include <cmath>
#include <concepts>
#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <type_traits>

#include "engine/io/Json.h"
#include "game/data/DataManager.h"
#include "game/data/SaveJsonWriter.h"

namespace fz {

namespace {

using nlohmann::json;

template <class R, class T>
concept Is = std::same_as<std::remove_const_t<R>, T>;

// A value of the wrong kind somewhere in the file; the path grows as it leaves each level.
class FormatError : public std::runtime_error {
 public:
  explicit FormatError(const std::string& why) : std::runtime_error(why) {}
  FormatError(std::string path, const std::string& why) : std::runtime_error(why), path_(std::move(path)) {}
  const std::string& path() const { return path_; }
  void Prefix(const std::string& part) {
    path_ = path_.empty() ? part : (part + (path_[0] == '[' ? "" : ".") + path_);
  }

 private:
  std::string path_;
};

const char* KindName(const json& j) {
  switch (j.type()) {
    case json::value_t::null: return "null";
    case json::value_t::object: return "an object";
    case json::value_t::array: return "an array";
    case json::value_t::string: return "a string";
    case json::value_t::boolean: return "a flag";
    case json::value_t::number_float: return "a decimal number";
    case json::value_t::number_integer:
    case json::value_t::number_unsigned: return "a whole number";
    default: return "something else";
  }
}

[[noreturn]] void WrongKind(const char* expected, const json& j) {
  throw FormatError(std::string("expected ") + expected + ", found " + KindName(j));
}

int32_t ReadInt32(const json& j) {
  if (j.is_number_unsigned()) {
    auto v = j.get<uint64_t>();
    if (v > static_cast<uint64_t>(std::numeric_limits<int32_t>::max())) throw FormatError("number too large for an int");
    return static_cast<int32_t>(v);
  }
  if (j.is_number_integer()) {
    auto v = j.get<int64_t>();
    if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max())
      throw FormatError("number too large for an int");
    return static_cast<int32_t>(v);
  }
  WrongKind("a whole number", j);
}

// Forward declarations of the value readers and writers, so records can nest.
void ReadValue(const json& j, int& out);
void ReadValue(const json& j, bool& out);
void ReadValue(const json& j, float& out);
void ReadValue(const json& j, DateTime& out);
void ReadValue(const json& j, Vec3& out);
template <class E>
  requires std::is_enum_v<E>
void ReadValue(const json& j, E& out);
template <class T>
void ReadValue(const json& j, List<T>& out);
template <class R>
void ReadValue(const json& j, std::shared_ptr<R>& out);
void ReadValue(const json& j, SpinnerSlotData& out);
void ReadValue(const json& j, PersistentModelData& out);

void WriteValue(SaveJsonWriter& w, int v) { w.Int(v); }
void WriteValue(SaveJsonWriter& w, bool v) { w.Bool(v); }
void WriteValue(SaveJsonWriter& w, float v) { w.Float(static_cast<double>(v)); }
void WriteValue(SaveJsonWriter& w, const DateTime& v) {
  char text[DateTime::kTextRoom];
  w.String(std::string_view(text, static_cast<size_t>(v.Write(text) - text)));
}
void WriteValue(SaveJsonWriter& w, const Vec3& v);
template <class E>
  requires std::is_enum_v<E>
void WriteValue(SaveJsonWriter& w, E v) {
  w.Int(static_cast<int64_t>(v));
}
template <class T>
void WriteValue(SaveJsonWriter& w, const List<T>& v);
template <class R>
void WriteValue(SaveJsonWriter& w, const std::shared_ptr<R>& v);
void WriteValue(SaveJsonWriter& w, const SpinnerSlotData& v);
void WriteValue(SaveJsonWriter& w, const PersistentModelData& v);

// Visits one object's keys: sets each field whose key is present.
class Reader {
 public:
  explicit Reader(const json& object) : object_(object) {}
  template <class T>
  void operator()(const char* key, T& field) {
    auto it = object_.find(key);
    if (it == object_.end()) return;
    try {
      ReadValue(*it, field);
    } catch (FormatError& e) {
      e.Prefix(key);
      throw;
    }
  }

 private:
  const json& object_;
};

class Writer {
 public:
  explicit Writer(SaveJsonWriter& w) : w_(w) {}
  template <class T>
  void operator()(const char* key, const T& field) {
    w_.Key(key);
    WriteValue(w_, field);
  }

 private:
  SaveJsonWriter& w_;
};

}  // namespace

// The keys of every record, in declaration order, then the inherited ones.
struct SaveSerializer::Impl {
  template <class V, Is<DataManager> R>
  static void Fields(V& v, R& d) {
    v("tutorialStage", d.tutorialStage);
    v("didShowTutorialUnlockFuzzletSlot", d.didShowTutorialUnlockFuzzletSlot);
    v("didTutorialBattle", d.didTutorialBattle);
    v("initTime", d.initTime);
    v("finishTutorialTime", d.finishTutorialTime);
    v("gold", d.gold);
    v("diamond", d.diamond);
    v("didShowTipEvolve", d.didShowTipEvolve);
    v("didShowTipBattle", d.didShowTipBattle);
    v("numberOfBattlePlayed", d.numberOfBattlePlayed);
    v("fuzzletDatas", d.fuzzletDatas);
    v("unlockedFuzzlets", d.unlockedFuzzlets);
    v("viewedFuzzlets", d.viewedFuzzlets);
    v("receivedDiamondFuzzlets", d.receivedDiamondFuzzlets);
    v("stoneDatas", d.stoneDatas);
    v("spinnerData", d.spinnerData);
    v("characterData", d.characterData);
    v("battleData", d.battleData);
    v("missionData", d.missionData);
    v("bagShopStoneData", d.bagShopStoneData);
    v("fuzzletBagData", d.fuzzletBagData);
    v("isNotificationEnabled", d.isNotificationEnabled);
    v("isFuzzletChatboxEnabled", d.isFuzzletChatboxEnabled);
    v("soundVolume", d.soundVolume);
    v("musicVolume", d.musicVolume);
    v("androidLocalNotificationIds", d.androidLocalNotificationIds);
    v("resetTime", d.resetTime);
    v("countResetClawMachine", d.countResetClawMachine);
    v("lastResetMachineByVideoDate", d.lastResetMachineByVideoDate);
    v("countResetMachineByVideo", d.countResetMachineByVideo);
    v("countResetMachineByGold", d.countResetMachineByGold);
    v("gamePlayItems", d.gamePlayItems);
  }
  template <class V, Is<FuzzletData> R>
  static void Fields(V& v, R& f) {
    v("fuzzletId", f.fuzzletId);
    v("level", f.level);
    v("exp", f.exp);
    v("isUnlocked", f.isUnlocked);
    v("isDefeated", f.isDefeated);
    v("didOpenEvolveDialog", f.didOpenEvolveDialog);
    v("defeatTime", f.defeatTime);
    v("oldAttacks", f.oldAttacks);
    v("oldHps", f.oldHps);
    v("attack", f.attack);
    v("hp", f.hp);
  }
  template <class V, Is<StoneData> R>
  static void Fields(V& v, R& s) {
    v("stoneType", s.stoneType);
    v("quantity", s.quantity);
  }
  template <class V, Is<ItemData> R>
  static void Fields(V& v, R& i) {
    v("type", i.type);
    v("quantity", i.quantity);
  }
  template <class V, Is<SpinnerData> R>
  static void Fields(V& v, R& s) {
    v("lastResetTime", s.lastResetTime);
    v("lastSpinDate", s.lastSpinDate);
    v("spinnedCount", s.spinnedCount);
    v("spinnedVideoCount", s.spinnedVideoCount);
    v("haveNewSpinVideo", s.haveNewSpinVideo);
    v("slotDatas", s.slotDatas);
  }
  template <class V, Is<SpinnerSlotData> R>
  static void Fields(V& v, R& s) {
    v("stoneType", s.stoneType);
    v("slotType", s.slotType);
    v("value", s.value);
    v("weight", s.weight);
  }
  template <class V, Is<CharacterData> R>
  static void Fields(V& v, R& c) {
    v("equipedCharacter", c.equipedCharacter);
    v("unlockedCharacter", c.unlockedCharacter);
    v("viewedCharacter", c.viewedCharacter);
  }
  template <class V, Is<BattleData> R>
  static void Fields(V& v, R& b) {
    v("countBattlePlayed", b.countBattlePlayed);
    v("countBattlePlayedForEliteEnemy", b.countBattlePlayedForEliteEnemy);
    v("lastTimeShowWatchVideoForBoost", b.lastTimeShowWatchVideoForBoost);
    v("boostDatas", b.boostDatas);
    v("boostUsedDatas", b.boostUsedDatas);
  }
  template <class V, Is<BoostData> R>
  static void Fields(V& v, R& b) {
    v("boostType", b.boostType);
    v("quantity", b.quantity);
    v("lastWatchVideoTime", b.lastWatchVideoTime);
  }
  template <class V, Is<BoostUsedData> R>
  static void Fields(V& v, R& b) {
    v("boostType", b.boostType);
    v("timeEnd", b.timeEnd);
  }
  template <class V, Is<MissionData> R>
  static void Fields(V& v, R& m) {
    v("timeReset", m.timeReset);
    v("missions", m.missions);
  }
  template <class V, Is<MissionDetail> R>
  static void Fields(V& v, R& m) {
    v("type", m.type);
    v("reward", m.reward);
    v("currentValue", m.currentValue);
    v("valueTarget", m.valueTarget);
    v("isReceived", m.isReceived);
    v("difficult", m.difficult);
  }
  template <class V, Is<BagShopStoneData> R>
  static void Fields(V& v, R& b) {
    v("lastResetTime", b.lastResetTime);
    v("isCheckedNewPackages", b.isCheckedNewPackages);
    v("packageDatas", b.packageDatas);
  }
  template <class V, Is<BagShopStonePackageData> R>
  static void Fields(V& v, R& p) {
    v("isSoldOut", p.isSoldOut);
    v("stoneType", p.stoneType);
    v("quantity", p.quantity);
    v("price", p.price);
  }
  template <class V, Is<FuzzletBagData> R>
  static void Fields(V& v, R& b) {
    v("slotDatas", b.slotDatas);
  }
  template <class V, Is<FuzzletBagSlotData> R>
  static void Fields(V& v, R& s) {
    v("fuzzletData", s.fuzzletData);
    v("slotId", s.slotId);
  }
  template <class V, Is<PersistentModelData> R>
  static void Fields(V& v, R& p) {
    v("modelType", p.modelType);
    v("position", p.position);
    v("rotation", p.rotation);
  }
  template <class V, Is<Vec3> R>
  static void Fields(V& v, R& p) {
    v("x", p.x);
    v("y", p.y);
    v("z", p.z);
  }

  template <class R>
  static void ReadObject(const json& j, R& out) {
    if (!j.is_object()) WrongKind("an object", j);
    Reader r(j);
    Fields(r, out);
  }
  template <class R>
  static void WriteObject(SaveJsonWriter& w, const R& in) {
    w.BeginObject();
    Writer wr(w);
    Fields(wr, in);
    w.EndObject();
  }
};

namespace {

using Impl = SaveSerializer::Impl;

void ReadValue(const json& j, int& out) { out = ReadInt32(j); }

void ReadValue(const json& j, bool& out) {
  if (!j.is_boolean()) WrongKind("true or false", j);
  out = j.get<bool>();
}

void ReadValue(const json& j, float& out) {
  double d;
  if (j.is_number_float()) d = j.get<double>();
  else if (j.is_number_unsigned()) d = static_cast<double>(j.get<uint64_t>());
  else if (j.is_number_integer()) d = static_cast<double>(j.get<int64_t>());
  else WrongKind("a number", j);
  // Beyond this a double rounds to infinity as a float, which has no JSON form.
  static const double kLimit = std::ldexp(2.0 - std::ldexp(1.0, -24), 127);
  if (!(std::fabs(d) < kLimit)) throw FormatError("number out of the float range");
  float f = static_cast<float>(d);
  out = f;
}

void ReadValue(const json& j, DateTime& out) {
  if (!j.is_string()) WrongKind("a date-time text", j);
  auto t = DateTime::Parse(j.get_ref<const std::string&>());
  if (!t) throw FormatError("'" + j.get<std::string>() + "' is not a date-time (MM/dd/yyyy HH:mm:ss)");
  out = *t;
}

void ReadValue(const json& j, Vec3& out) { Impl::ReadObject(j, out); }

template <class E>
  requires std::is_enum_v<E>
void ReadValue(const json& j, E& out) {
  out = static_cast<E>(ReadInt32(j));
}

template <class T>
void ReadValue(const json& j, List<T>& out) {
  if (j.is_null()) {
    out.SetNone();
    return;
  }
  if (!j.is_array()) WrongKind("a list", j);
  List<T> list;
  list.reserve(j.size());
  size_t i = 0;
  for (const json& e : j) {
    try {
      T item{};
      if constexpr (requires { typename T::element_type; }) {
        // A list of records never holds a missing record; such a file was not written by us.
        if (e.is_null()) throw FormatError("a list entry is null");
      }
      ReadValue(e, item);
      list.push_back(std::move(item));
    } catch (FormatError& err) {
      err.Prefix("[" + std::to_string(i) + "]");
      throw;
    }
    ++i;
  }
  out = std::move(list);
}

template <class R>
void ReadValue(const json& j, std::shared_ptr<R>& out) {
  if (j.is_null()) {
    out.reset();
    return;
  }
  auto record = std::make_shared<R>();
  Impl::ReadObject(j, *record);
  out = std::move(record);
}

void ReadValue(const json& j, SpinnerSlotData& out) { Impl::ReadObject(j, out); }
void ReadValue(const json& j, PersistentModelData& out) { Impl::ReadObject(j, out); }

void WriteValue(SaveJsonWriter& w, const Vec3& v) { Impl::WriteObject(w, v); }

template <class T>
void WriteValue(SaveJsonWriter& w, const List<T>& v) {
  if (v.isNone()) {
    w.Null();
    return;
  }
  w.BeginArray();
  for (const T& e : v) WriteValue(w, e);
  w.EndArray();
}

template <class R>
void WriteValue(SaveJsonWriter& w, const std::shared_ptr<R>& v) {
  if (!v) {
    w.Null();
    return;
  }
  Impl::WriteObject(w, *v);
}

void WriteValue(SaveJsonWriter& w, const SpinnerSlotData& v) { Impl::WriteObject(w, v); }
void WriteValue(SaveJsonWriter& w, const PersistentModelData& v) { Impl::WriteObject(w, v); }

}  // namespace

std::string SaveSerializer::ToJson(const DataManager& data) {
  SaveJsonWriter w;
  w.Reserve(64 << 10);  // a full player's save is about 44 KB
  Impl::WriteObject(w, data);
  return w.Take();
}

std::unique_ptr<DataManager> SaveSerializer::FromJson(std::string_view text, std::string* error) {
  json j;
  std::string why;
  if (!Json::Parse(text, j, &why)) {
    if (error) *error = why;
    return nullptr;
  }
  auto data = std::make_unique<DataManager>();
  try {
    Impl::ReadObject(j, *data);
  } catch (const FormatError& e) {
    if (error) *error = e.path().empty() ? e.what() : e.path() + ": " + e.what();
    return nullptr;
  }
  return data;
}

}  // namespace fz
