/*
 * Ties each saved record type to its JSON keys through one Fields overload per type, picked at
 * compile time. The reader runs an overload once over a default record and keeps each key, offset
 * and type-specific reader in a table, which then serves the loading. A nested record is handed to
 * the visitor whole, and its own overload is used when its object is opened. A key absent from a
 * file leaves the field's default, and an unknown key's value is skipped, so renaming a key here
 * drops the value held by older files.
 */
#pragma once
// The keys of every saved record, in declaration order, then the inherited ones: the one
// list that the writer (SaveSerializer) and the reader (SaveJsonReader) both walk. Fields(v,
// record) calls v(key, field) for each, so a visitor sees every field with its own type.
#include <concepts>
#include <type_traits>

#include "game/data/DataManager.h"
#include "game/data/SaveSerializer.h"

namespace fz {

// Const is stripped so that one overload serves both a const record, such as the reader's default
// sample, and a mutable one. The match is exact: a derived record does not fall back to its base's
// overload and has to list inherited fields itself.
template <class R, class T>
concept SaveRecordIs = std::same_as<std::remove_const_t<R>, T>;

// Every field passed to v must lie inside the record itself, not behind a pointer or in a
// temporary, because the reader turns its address into an offset and applies that to other objects
// of the type.
struct SaveSerializer::Impl {
  template <class V, SaveRecordIs<DataManager> R>
  static void Fields(V& v, R& d) {
    // Keys are string literals because the reader's table keeps views of them for the rest of the
    // run.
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
    // The order of lines sets where the reader looks first, not what it accepts: after a match it
    // tries the following entry, then wraps round to the earlier ones.
    v("gamePlayItems", d.gamePlayItems);
  }
  template <class V, SaveRecordIs<FuzzletData> R>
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
  template <class V, SaveRecordIs<StoneData> R>
  static void Fields(V& v, R& s) {
    // The reader takes an enum as its whole number, not its name; a text here fails the load.
    v("stoneType", s.stoneType);
    v("quantity", s.quantity);
  }
  template <class V, SaveRecordIs<ItemData> R>
  static void Fields(V& v, R& i) {
    v("type", i.type);
    v("quantity", i.quantity);
  }
  template <class V, SaveRecordIs<SpinnerData> R>
  static void Fields(V& v, R& s) {
    v("lastResetTime", s.lastResetTime);
    v("lastSpinDate", s.lastSpinDate);
    v("spinnedCount", s.spinnedCount);
    v("spinnedVideoCount", s.spinnedVideoCount);
    v("haveNewSpinVideo", s.haveNewSpinVideo);
    v("slotDatas", s.slotDatas);
  }
  // Slots are held by value, so the reader fills them in place and refuses null where an object is
  // expected.
  template <class V, SaveRecordIs<SpinnerSlotData> R>
  static void Fields(V& v, R& s) {
    v("stoneType", s.stoneType);
    v("slotType", s.slotType);
    v("value", s.value);
    v("weight", s.weight);
  }
  template <class V, SaveRecordIs<CharacterData> R>
  static void Fields(V& v, R& c) {
    v("equipedCharacter", c.equipedCharacter);
    v("unlockedCharacter", c.unlockedCharacter);
    v("viewedCharacter", c.viewedCharacter);
  }
  template <class V, SaveRecordIs<BattleData> R>
  static void Fields(V& v, R& b) {
    v("countBattlePlayed", b.countBattlePlayed);
    v("countBattlePlayedForEliteEnemy", b.countBattlePlayedForEliteEnemy);
    v("lastTimeShowWatchVideoForBoost", b.lastTimeShowWatchVideoForBoost);
    v("boostDatas", b.boostDatas);
    v("boostUsedDatas", b.boostUsedDatas);
  }
  template <class V, SaveRecordIs<BoostData> R>
  static void Fields(V& v, R& b) {
    // A key needs to be unique only within its record; the used-boost record below has the same
    // one in a table of its own.
    v("boostType", b.boostType);
    v("quantity", b.quantity);
    v("lastWatchVideoTime", b.lastWatchVideoTime);
  }
  template <class V, SaveRecordIs<BoostUsedData> R>
  static void Fields(V& v, R& b) {
    v("boostType", b.boostType);
    v("timeEnd", b.timeEnd);
  }
  template <class V, SaveRecordIs<MissionData> R>
  static void Fields(V& v, R& m) {
    // Read as text in the form MM/dd/yyyy HH:mm:ss; any other form fails the whole load.
    v("timeReset", m.timeReset);
    // A null entry is refused rather than stored. An error inside the second mission is reported
    // with its path, such as missionData.missions[1].currentValue.
    v("missions", m.missions);
  }
  template <class V, SaveRecordIs<MissionDetail> R>
  static void Fields(V& v, R& m) {
    v("type", m.type);
    // An object gives the mission a newly made reward; null leaves the pointer empty.
    v("reward", m.reward);
    v("currentValue", m.currentValue);
    v("valueTarget", m.valueTarget);
    v("isReceived", m.isReceived);
    v("difficult", m.difficult);
  }
  template <class V, SaveRecordIs<BagShopStoneData> R>
  static void Fields(V& v, R& b) {
    v("lastResetTime", b.lastResetTime);
    v("isCheckedNewPackages", b.isCheckedNewPackages);
    v("packageDatas", b.packageDatas);
  }
  template <class V, SaveRecordIs<BagShopStonePackageData> R>
  static void Fields(V& v, R& p) {
    v("isSoldOut", p.isSoldOut);
    v("stoneType", p.stoneType);
    v("quantity", p.quantity);
    v("price", p.price);
  }
  template <class V, SaveRecordIs<FuzzletBagData> R>
  static void Fields(V& v, R& b) {
    v("slotDatas", b.slotDatas);
  }
  template <class V, SaveRecordIs<FuzzletBagSlotData> R>
  static void Fields(V& v, R& s) {
    v("fuzzletData", s.fuzzletData);
    v("slotId", s.slotId);
  }
  // The kind is read as its number, so MStone1 is 10, and the two vectors are nested objects read
  // through the Vec3 overload.
  template <class V, SaveRecordIs<PersistentModelData> R>
  static void Fields(V& v, R& p) {
    v("modelType", p.modelType);
    v("position", p.position);
    v("rotation", p.rotation);
  }
  template <class V, SaveRecordIs<Vec3> R>
  static void Fields(V& v, R& p) {
    v("x", p.x);
    v("y", p.y);
    v("z", p.z);
  }

};

}  // namespace fz
