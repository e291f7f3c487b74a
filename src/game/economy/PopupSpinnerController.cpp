/*
 * Runs the spinner popup from showing to pay-out. Show brings the slots up to date and lays them
 * out, a press on the free or the video button leads to StartRolling, and C_Roll turns the wheel
 * and hands the slot it rests on to ShowReward. The two spin counters in the shared SpinnerData
 * decide which button shows and whether the countdown runs, so a change to them needs a refresh
 * after it. rolling_ refuses presses and closing until the pay-out is booked, and videoAsked_ ties
 * a finished video to one spin.
 */
#include "game/economy/PopupSpinnerController.h"

#include <fmt/format.h>

#include <array>
#include <cmath>
#include <memory>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layouts.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetBinder.h"
#include "game/core/SoundOnTouchDown.h"
#include "game/core/FuzzletUtils.h"
#include "game/creatures/CatalogSound.h"
#include "game/creatures/CreaturePorts.h"
#include "game/creatures/WorldPoint.h"
#include "game/data/DataManager.h"
#include "game/data/GameCatalog.h"
#include "game/economy/PopupSpinnerItemController.h"
#include "game/economy/SpinnerWheel.h"
#include "game/services/VideoAdsManager.h"
#include "game/ui/PopupNoticeController.h"

namespace fz {

namespace {
// ShowReward draws its index from the size of this array, so a boost added here joins the draw
// with no other change.
constexpr std::array<BoostType, 3> kBoosts{BoostType::DoubleDamage, BoostType::Strength, BoostType::Speed};

// Accepts null, and leaves an object alone that is already in the wanted state, so SetActive runs
// only on a change.
void ShowIf(GameObject* obj, bool shown) {
  if (obj && obj->activeSelf() != shown) obj->SetActive(shown);
}

// An item missing from the catalog still gets a text: the name of its enum value.
std::string ItemName(ItemType type) {
  const ItemInfo* item = DataManager::Context().Catalog().FindItem(type);
  return item ? item->itemName : std::string(NameOf(type));
}

std::string StoneName(StoneType type) {
  const StoneInfo* stone = DataManager::Context().Catalog().FindStone(type);
  return stone ? stone->stoneName() + " Stone" : std::string(NameOf(type)) + " Stone";
}

HudPort& Hud(Engine& e) { return e.Service<CreaturePorts>().hud.get(); }
}  // namespace

void PopupSpinnerController::BindWidgets(WidgetBinder& b) {
  b.Bind(txtDesciption, "txtDesciption");
  b.Bind(title_, "titleAnim");
  b.Bind(wheel, "wheel");
  b.Bind(rewardContainer, "rewardContainer");
  b.Bind(btnSpin, "btnSpin");
  b.Bind(btnVideoSpin, "btnVideoSpin");
  b.Bind(btnClose, "btnClose");
  b.Bind(blockInteractionMask, "blockInteractionMask");
  b.Bind(effectBoost, "effectBoost");
  b.Bind(iconBoost, "iconBoost");
}

void PopupSpinnerController::Awake() {
  EnsureAnimator(kPopupMachine);
  PopupBaseController::Awake();
  SoundOnTouchDown::AddToButtons(gameObject());
  // After the popup's own animator, so the popup's show and hide keep theirs.
  if (title_) titleAnim = title_->AddComponent<Animator>(engine().Service<AnimatorSystem>().Controller(kTitleMachine));
  Handle<PopupSpinnerController> self(this);
  // Turns a method into a listener that holds a handle to the popup, so a press after the popup is
  // destroyed calls nothing.
  auto on = [self](void (PopupSpinnerController::*fn)()) {
    return [self, fn] {
      if (self) (self.get()->*fn)();
    };
  };
  btnSpin->onClick.AddListener(on(&PopupSpinnerController::OnSpinClick));
  btnVideoSpin->onClick.AddListener(on(&PopupSpinnerController::OnVideoSpinClick));
  btnClose->onClick.AddListener(on(&PopupSpinnerController::OnCloseClick));
  gameObject().SetActive(false);
}

void PopupSpinnerController::OnDisable() {
  // Hidden mid-turn (the scene went away): nothing is left waiting.
  StopRoutine(roll_);
  rolling_ = false;
  // A video that ends after this finds its request withdrawn, so it neither counts nor spins the
  // wheel.
  videoAsked_ = false;
}

void PopupSpinnerController::Show() {
  RegisterBackKey(&PopupSpinnerController::OnCloseClick);
  PopupBaseController::Show(true);
  spinnerInfo = DataManager::Context().Catalog().spinnerInfo;
  StopRoutine(roll_);
  rolling_ = false;
  videoAsked_ = false;
  ShowIf(blockInteractionMask, false);
  ShowIf(effectBoost, false);
  // Must come before Refresh, which reads the counters and slots of the same record.
  DataManager::Instance().spinnerData->CheckAndResetData();
  Refresh();
  // Needs the cells, and on the first showing those exist only once Refresh has built them.
  RefreshCollectionLight();
  DataManager::Instance().spinnerData->haveNewSpinVideo = false;
}

void PopupSpinnerController::OnCloseClick() {
  if (rolling_) return;
  RemoveBackKey(&PopupSpinnerController::OnCloseClick);
  // Keeps the countdown, the video check and the late refresh from working on a closed popup. The
  // roll is not among them, as the test of rolling_ above has already ruled it out.
  StopPopupRoutines();
  Hide();
  if (VideoAdsManager* ads = VideoAdsManager::Instance(engine())) ads->CheckAndShowInterstitial();
}

void PopupSpinnerController::OnSpinClick() {
  const SpinnerData& s = *DataManager::Instance().spinnerData;
  // The free spin is open while spinnedCount is 0. That count goes up only in ShowReward, so until
  // then rolling_ is what holds off a second press.
  if (rolling_ || !isOpen() || s.spinnedCount != 0 || s.slotDatas.empty()) return;
  StartRolling();
}

void PopupSpinnerController::OnVideoSpinClick() {
  const SpinnerData& s = *DataManager::Instance().spinnerData;
  // videoAsked_ covers the time while the video plays, when rolling_ is still false and a second
  // press would ask for another video.
  if (rolling_ || videoAsked_ || !isOpen() || s.spinnedVideoCount != 0 || s.slotDatas.empty()) return;
  VideoAdsManager* ads = VideoAdsManager::Instance(engine());
  if (!ads || !ads->IsRewardedVideoReady()) {
    if (auto* notice = PopupNoticeController::instance(engine()))
      notice->Show("No video yet", "No video is ready right now. Try again in a moment.", "OK");
    return;
  }
  // Only the video asked for here spins the wheel, and only once.
  videoAsked_ = true;
  Handle<PopupSpinnerController> self(this);
  ads->ShowRewardedVideo([self] {
    if (!self || !self->videoAsked_) return;
    self->videoAsked_ = false;
    // The popup may have closed, or another spin begun, while the video played; the video count
    // then stays as it was.
    if (self->rolling_ || !self->isOpen()) return;
    // Counted before the wheel turns, unlike spinnedCount, which ShowReward raises after the stop.
    DataManager::Instance().spinnerData->spinnedVideoCount += 1;
    self->StartRolling();
  });
}

// --- Layout ---

void PopupSpinnerController::Refresh() {
  BuildCells();
  RefreshSpinButton();
  RefreshTitleAnim();
  const SpinnerData& s = *DataManager::Instance().spinnerData;
  // Stopped before the choice below, so an old countdown can neither run beside a new one nor
  // write over the hint.
  StopRoutine(countdown_);
  if (s.spinnedCount > 0 && s.spinnedVideoCount > 0) {
    countdown_ = StartRoutine(C_Countdown());
  } else {
    txtDesciption->SetText(kSpinHint);
  }
  for (size_t i = 0; i < rewardCells.size() && i < s.slotDatas.size(); ++i) rewardCells[i]->SetData(s.slotDatas[i]);
}

// Picks one of three states from the two counters. With 0 free spins counted the free button is
// offered; with 1 and no video spin the video button takes its place; with 2 and 1 the free button
// returns, disabled, until the counters are reset.
void PopupSpinnerController::RefreshSpinButton() {
  const SpinnerData& s = *DataManager::Instance().spinnerData;
  const bool slots = !s.slotDatas.empty();
  VideoAdsManager* ads = VideoAdsManager::Instance(engine());
  btnVideoSpin->SetInteractable(slots && ads && ads->IsRewardedVideoReady());
  // Stopped in each state and started again only in the video state, so at most one watcher runs.
  StopRoutine(watchVideo_);
  if (s.spinnedCount == 0) {
    ShowIf(&btnSpin->gameObject(), true);
    btnSpin->SetInteractable(slots);
    ShowIf(&btnVideoSpin->gameObject(), false);
  } else if (s.spinnedVideoCount == 0) {
    ShowIf(&btnSpin->gameObject(), false);
    ShowIf(&btnVideoSpin->gameObject(), true);
    watchVideo_ = StartRoutine(C_WatchVideoReady());
  } else {
    ShowIf(&btnSpin->gameObject(), true);
    btnSpin->SetInteractable(false);
    ShowIf(&btnVideoSpin->gameObject(), false);
  }
}

void PopupSpinnerController::RefreshTitleAnim() {
  const SpinnerData& s = *DataManager::Instance().spinnerData;
  // The same test as in Refresh, so the title and the countdown text change together.
  if (titleAnim) titleAnim->Play(s.spinnedCount > 0 && s.spinnedVideoCount > 0 ? "Countdown" : "Idle");
}

// Darkens every cell before lighting one, so two slots cannot stay lit; a position outside the
// cells lights none.
void PopupSpinnerController::RefreshCollectionLight() {
  for (PopupSpinnerItemController* cell : rewardCells) cell->HideCollectionLight();
  if (currentPosition >= 0 && currentPosition < static_cast<int>(rewardCells.size()))
    rewardCells[static_cast<size_t>(currentPosition)]->ShowCollectionLight();
}

void PopupSpinnerController::BuildCells() {
  const size_t n = DataManager::Instance().spinnerData->slotDatas.size();
  // The geometry depends on the count alone, so with the same count the cells stay and Refresh
  // just gives them new data.
  if (rewardCells.size() == n) return;
  for (PopupSpinnerItemController* cell : rewardCells) engine().Destroy(&cell->gameObject());
  for (GameObject* d : dividers_) engine().Destroy(d);
  rewardCells.clear();
  dividers_.clear();
  if (n == 0) return;
  Layouts& layouts = engine().Service<Layouts>();
  const float w = 360.0f / static_cast<float>(n);
  for (size_t i = 0; i < n; ++i) {
    // Slot i sits i slots clockwise from the top; the divider before it half a slot back.
    const float at = -w * static_cast<float>(i);
    const float rad = at * static_cast<float>(M_PI) / 180.0f;
    GameObject* divider = engine().CreateGameObject("divider", &rewardContainer->transform());
    divider->AddComponent<Image>("daily/wheel_divider");
    RectTransform& dr = RectTransform::Of(*divider);
    // The pivot at the bottom centre sits on the container's anchor point, so the rotation below
    // swings the divider round that end like a clock hand.
    dr.SetPivot({0.5f, 0});
    dr.SetSizeDelta({14, kCellRadius + 90});
    dr.SetAnchoredPosition({0, 0});
    // With 8 slots w is 45, so the first divider stands at 22.5 degrees, on the border between
    // slot 0 and slot 7.
    divider->transform().SetLocalRotation(at + w / 2);
    dividers_.push_back(divider);
    std::string error;
    auto* cell = layouts.BuildWith<PopupSpinnerItemController>(PopupSpinnerItemController::kLayout,
                                                                &rewardContainer->transform(), &error);
    if (!cell) {
      Log::Error("spinner: {}", error);
      continue;
    }
    // With 8 slots, slot 2 has at = -90, so sin is -1 and cos is 0: the cell lands at x 262, y 0,
    // a quarter turn clockwise from the top.
    RectTransform::Of(cell->gameObject()).SetAnchoredPosition({-kCellRadius * std::sin(rad), kCellRadius * std::cos(rad)});
    cell->transform().SetLocalRotation(at);
    rewardCells.push_back(cell);
  }
}

// --- Spinning ---

void PopupSpinnerController::StopPopupRoutines() {
  StopRoutine(countdown_);
  StopRoutine(watchVideo_);
  StopRoutine(refreshLater_);
}

void PopupSpinnerController::StartRolling() {
  // A video spin can start within the 3 seconds after a free one. The late refresh still waiting
  // would then put the hint and the idle title back in the middle of the roll.
  StopPopupRoutines();
  StopRoutine(boostHide_);
  ShowIf(effectBoost, false);
  rolling_ = true;
  if (titleAnim) titleAnim->Play("Spin");
  // The lights return through TurnTo, once another slot comes under the pointer.
  for (PopupSpinnerItemController* cell : rewardCells) cell->HideCollectionLight();
  ShowIf(blockInteractionMask, true);
  txtDesciption->SetText(kSpinning);
  StopRoutine(roll_);
  roll_ = StartRoutine(C_Roll());
}

void PopupSpinnerController::TurnTo(float a) {
  angle_ = a;
  wheel->transform().SetLocalRotation(a);
  const int slot = SpinnerWheel::SlotAt(a, static_cast<int>(rewardCells.size()));
  // Leaving here while the slot is unchanged gives one tick for a slot passed, not one a frame:
  // with 8 slots at full speed, about 8 ticks a second.
  if (slot == currentPosition) return;
  CatalogSound::Play(engine(), &SoundCollection::spinning);
  currentPosition = slot;
  RefreshCollectionLight();
}

// Works in three phases: speeding up and holding by frame time, drawing the slot, then slowing by
// fixed steps over a distance worked out once. The draw comes after the first phase, so the stop
// can be measured from the angle the wheel has reached by then.
Routine PopupSpinnerController::C_Roll() {
  float speed = 0, elapsed = 0;
  // Goes on from where the last spin stopped, so the wheel does not jump at the start.
  float a = angle_;
  co_await NextFrame{};
  for (;;) {
    const float dt = time().deltaTime();
    elapsed += dt;
    if (elapsed > SpinnerWheel::kMinRollTime) break;
    // From rest, 360 degrees per second squared reaches the full 360 after about one second; the
    // other three or so run at constant speed.
    speed = speed >= SpinnerWheel::kRollSpeed ? SpinnerWheel::kRollSpeed : speed + SpinnerWheel::kAccelerateSpeed * dt;
    a = SpinnerWheel::Advance(a, speed * dt);
    TurnTo(a);
    co_await NextFrame{};
  }
  const auto& slots = DataManager::Instance().spinnerData->slotDatas;
  const int n = static_cast<int>(slots.size());
  // Draw gives -1 when there are no slots. Raised to 0 it still lets the wheel stop, and
  // ShowReward then returns without paying.
  const int target = std::max(SpinnerWheel::Draw(slots.vector(), engine().random()), 0);
  drawn_ = target;
  // The jitter runs from -0.2 to 0.1 of a slot, while a slot reaches half its width to either
  // side, so the aim stays within the drawn slot. With 8 slots that is -9 to 4.5 degrees against
  // edges at 22.5.
  const float jitter = engine().random().Range(SpinnerWheel::kStopJitterMin, SpinnerWheel::kStopJitterMax);
  const float distance = SpinnerWheel::StopDistance(SpinnerWheel::StopAngle(target, n, jitter), angle_);
  float travelled = 0;
  while (travelled < distance) {
    co_await WaitForFixedUpdate{};
    const float step = speed * time().fixedDeltaTime();
    a = SpinnerWheel::Advance(a, step);
    travelled += step;
    TurnTo(a);
    // The speed falls towards 10, not 0, so travelled keeps growing and the loop comes to an end.
    speed = SpinnerWheel::SlowingSpeed(travelled, distance);
  }
  co_await Wait(kPayoutDelay);
  // The slot under the pointer is paid, even where a dropped excess moved the stop.
  const int paid = currentPosition;
  if (paid >= 0 && paid < static_cast<int>(rewardCells.size())) rewardCells[static_cast<size_t>(paid)]->ShowCollectionLightEffect();
  ShowReward(paid);
  ShowIf(blockInteractionMask, false);
  rolling_ = false;
}

void PopupSpinnerController::ShowReward(int slotIndex) {
  DataManager& data = DataManager::Instance();
  SpinnerData& s = *data.spinnerData;
  if (slotIndex < 0 || slotIndex >= static_cast<int>(s.slotDatas.size())) return;
  // A copy, because CheckAndResetData runs on the same record before the switch below reads the
  // slot that was won.
  const SpinnerSlotData slot = s.slotDatas[static_cast<size_t>(slotIndex)];
  CatalogSound::Play(engine(), &SoundCollection::congrats);
  // Raised by both kinds of spin: the free one takes it from 0 to 1, the video one after it from 1
  // to 2.
  s.spinnedCount += 1;
  if (titleAnim) titleAnim->Play("Reward");
  s.CheckAndResetData();
  RefreshSpinButton();
  StopRoutine(refreshLater_);
  // Only the buttons change at once. The full Refresh would replace the congratulation and the
  // title's reward animation, so it waits 3 seconds.
  refreshLater_ = StartRoutine(C_RefreshLater());

  Engine* e = &engine();
  CreaturePorts& ports = e->Service<CreaturePorts>();
  const Vec3 from = slotIndex < static_cast<int>(rewardCells.size())
                        ? WorldPoint::Of(rewardCells[static_cast<size_t>(slotIndex)]->gameObject())
                        : WorldPoint::Of(*wheel);
  // Holds the engine and not the popup, so a flight that lands after the popup has closed can
  // still update the top bar.
  auto refresh = [e] { Hud(*e).RefreshTopBar(true); };
  const GameCatalog& catalog = DataManager::Context().Catalog();
  switch (slot.slotType) {
    case SpinnerSlotType::Gold:
    case SpinnerSlotType::Diamond: {
      const ItemType type = slot.slotType == SpinnerSlotType::Gold ? ItemType::Gold : ItemType::Diamond;
      txtDesciption->SetText(fmt::format("Congrats! You got {} {}", slot.value, ItemName(type)));
      // Added before the flight starts, so what the player owns does not depend on the animation
      // finishing.
      data.AddItem(type, slot.value);
      // With nothing to fly there is no landing to call refresh, so it is called directly.
      if (slot.value > 0)
        ports.flights->ShowEffectItemFlying(slot.value, type, from, refresh);
      else
        refresh();
      break;
    }
    case SpinnerSlotType::Stone: {
      txtDesciption->SetText(fmt::format("Congrats! You got {} {}", slot.value, StoneName(slot.stoneType)));
      data.AddStone(slot.stoneType, slot.value);
      const StoneInfo* stone = catalog.FindStone(slot.stoneType);
      ports.flights->ShowEffectStoneFlying(slot.value, stone ? stone->icon : "", from, refresh);
      break;
    }
    case SpinnerSlotType::Star: {
      const auto& stones = catalog.stoneInfos;
      // The result is used as an index unchecked, which relies on the integer Range leaving out
      // its upper end. An empty catalog list falls back to Bug.
      const StoneType type = stones.empty() ? StoneType::Bug
                                            : stones[static_cast<size_t>(engine().random().Range(0, static_cast<int>(stones.size())))].type;
      // The amounts come from the record copied in Show, not from the slot's own value.
      txtDesciption->SetText(fmt::format("Congrats! You got {} {} & {} {}", spinnerInfo.starRewardGoldQuantity,
                                         ItemName(ItemType::Gold), spinnerInfo.starRandomStoneQuantity, StoneName(type)));
      data.AddItem(ItemType::Gold, spinnerInfo.starRewardGoldQuantity);
      data.AddStone(type, spinnerInfo.starRandomStoneQuantity);
      refresh();  // no flight, but the gold must show
      break;
    }
    case SpinnerSlotType::Boost: {
      // The kind of boost is settled only now, and one piece is given whatever the slot's value
      // says.
      const BoostType type = kBoosts[static_cast<size_t>(engine().random().Range(0, static_cast<int>(kBoosts.size())))];
      const BoostInfo* info = catalog.battleInfo.FindBoost(type);
      txtDesciption->SetText(fmt::format("Congrats! You got {} Boost", info ? info->boostName : std::string(NameOf(type))));
      if (BoostData* owned = data.battleData->FindBoostData(type)) {
        owned->quantity += 1;
      } else {
        data.battleData->boostDatas.push_back(std::make_shared<BoostData>(type, 1));
      }
      if (info) iconBoost->SetSprite(info->icon);
      ShowIf(effectBoost, true);
      Handle<GameObject> fx(effectBoost);
      // An earlier timer would otherwise hide the effect before this win's 2.5 seconds are over.
      StopRoutine(boostHide_);
      boostHide_ = StartRoutine(FuzzletUtils::C_DelayFunc(kBoostEffectSeconds, [fx] { if (fx) fx->SetActive(false); }));
      break;
    }
  }
}

Routine PopupSpinnerController::C_RefreshLater() {
  co_await Wait(kRefreshAfterReward);
  Refresh();
}

// For 25507 seconds the hours are 7, the minutes 425 % 60 = 5 and the seconds 7; 307 seconds takes
// the short form, 5 minutes and 7 seconds.
std::string PopupSpinnerController::ComebackText(int64_t secondsLeft) {
  // The next day's spins are often hours away: the hours are shown, not dropped.
  if (secondsLeft >= 3600)
    return fmt::format("Comeback In: {}h:{:02}m:{:02}s", secondsLeft / 3600, secondsLeft / 60 % 60, secondsLeft % 60);
  return fmt::format("Comeback In: {}m:{:02}s", secondsLeft / 60 % 60, secondsLeft % 60);
}

Routine PopupSpinnerController::C_Countdown() {
  for (;;) {
    const SpinnerData& s = *DataManager::Instance().spinnerData;
    // Worked out from the clock on each pass, so late wake-ups do not add up to a wrong time.
    const int64_t left = s.nextResetTime().SecondsSince(DataManager::Context().Now());
    if (left <= 0) break;
    txtDesciption->SetText(ComebackText(left));
    co_await Wait(1);
  }
  DataManager::Instance().spinnerData->CheckAndResetData();
  co_await NextFrame{};
  // Refresh stops countdown_, which would be this very routine; the empty handle lets it run on
  // and finish the layout.
  countdown_ = RoutineHandle{};
  Refresh();
}

// Readiness can change while the popup is open, so it is asked once a second. The loop has no end
// of its own and runs until watchVideo_ is stopped.
Routine PopupSpinnerController::C_WatchVideoReady() {
  for (;;) {
    co_await Wait(1);
    VideoAdsManager* ads = VideoAdsManager::Instance(engine());
    btnVideoSpin->SetInteractable(!DataManager::Instance().spinnerData->slotDatas.empty() && ads &&
                                  ads->IsRewardedVideoReady());
  }
}

}  // namespace fz
