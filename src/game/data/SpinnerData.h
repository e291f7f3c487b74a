#pragma once
// The player's lucky spinner: one free spin per calendar day (spinnedCount 0), one video
// spin per refresh period (spinnedVideoCount 0), and the wheel's slots, drawn anew when a
// period ends. Slots are plain values: nothing holds on to one.
#include "game/data/DataContext.h"
#include "game/data/List.h"
#include "game/data/SpinnerSlotData.h"
#include "platform/DateTime.h"

namespace fz {

class SpinnerData {
 public:
  DateTime lastResetTime;
  DateTime lastSpinDate;  // the day spinnedCount belongs to
  int spinnedCount = 0;
  int spinnedVideoCount = 0;
  bool haveNewSpinVideo = false;
  List<SpinnerSlotData> slotDatas;

  // When the current refresh period ends.
  DateTime nextResetTime(const DataContext& ctx = DataContext::Current()) const;
  // A new day gives back the free spin; a finished period gives back the video spin and
  // draws the slots anew (each element on at most one Stone slot); so do saved slots whose
  // count no longer matches the catalog's wheel.
  void CheckAndResetData(const DataContext& ctx = DataContext::Current());

 private:
  void GenerateSlots(const DataContext& ctx);
};

}  // namespace fz
