#pragma once
// The kinds of bus message. The numbers are fixed: reserved kinds keep theirs though
// nothing posts or handles them.
#include <cstdint>

namespace fz {

enum class MessageType : int32_t {
  GameStart = 0,
  Signal = 1,
  Announcement = 2,
  LevelStart = 3,
  LevelPause = 4,
  LevelResume = 5,
  LevelRestart = 6,
  LevelEnd = 7,
  GameEnd = 8,
  MoveClaw = 9,
  TriggerClaw = 10,
  AnchorClaw = 11,
  FinishClawDrag = 12,
  HatchRewardItem = 13,
  ActivateEggTap = 14,
  OnceTurnReset = 15,
  StartResetTimer = 16,
  CompleteResetTimer = 17,
  OverSlotCapacity = 18,
  KeepEgg = 19,
  FailedCoinUpdate = 20,
  BonusPetTap = 21,
  HideDialog = 22,
  FuzzletTap = 23,
  EvolveFuzzlet = 24,
  SuccessfulFuzzletFeeding = 25,
  StartClawDrag = 26,
  DecreaseRemainTime = 27,
  ClickBackButton = 28,
  SlotChange = 29,
  StarTap = 30,
  ClickPlayButton = 31,
  OutOfStoneInSlot = 32,
  RequestPetReborn = 33,
  ClickGalleryButton = 34,
  TickTimer = 35,
  PresentInfo = 36,
  ClickStandPayButton = 37,
  WelcomeNewDay = 38,
};

}  // namespace fz
