/*
 * Shows one creature slot from its record and turns taps, button clicks and animation events into
 * refreshes or popups. SetData is the centre: it hides the optional widgets, then switches on
 * those the record calls for, and the level fill, the swap behind "Hide" and the closing of the HP
 * bar end in it. currentSliderValue carries the last shown level from SetData to
 * PlayEffectIncreaseLevel, which starts its fill there. So change the record first and then start
 * the effect; a SetData in between, below the maximum level, moves the start to the new value and
 * leaves nothing to fill.
 */
#include "game/creatures/FuzzletInGameController.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetBinder.h"
#include "game/creatures/AnimatorAlpha.h"
#include "game/creatures/BoxChatBubble.h"
#include "game/creatures/CatalogSound.h"
#include "game/creatures/CreaturePorts.h"
#include "game/creatures/NestedController.h"
#include "game/creatures/FuzzletSlotPopups.h"
#include "game/data/DataManager.h"
#include "game/data/GameCatalog.h"
#include "game/ui/BoxChatController.h"

namespace fz {

namespace {
// Halves go to the even neighbour (the default rounding mode).
int RoundHalfEven(float v) { return static_cast<int>(std::nearbyint(v)); }
}  // namespace

// The bubble widget gets two controllers: Attach adds one only if that type is not on the widget
// yet, so the second call puts a BoxChatBubble beside the BoxChatController. Only the first is
// kept in a field.
void FuzzletInGameController::BindWidgets(WidgetBinder& b) {
  b.Bind(icon, "icon");
  b.Bind(iconYellow, "iconYellow");
  b.Bind(sliderLevel, "sliderLevel");
  b.Bind(txtLevel, "txtLevel");
  b.Bind(txtLevelContainer, "txtLevelContainer");
  b.Bind(txtMax, "txtMax");
  b.Bind(effectUpLevel, "effectUpLevel");
  b.Bind(canEvolveNotice, "canEvolveNotice");
  b.Bind(btnEvolve, "btnEvolve");
  b.Bind(btnHeal, "btnHeal");
  b.Bind(effectHeartBroke, "effectHeartBroke");
  b.Bind(hpBarController, "hpBarController");
  b.Bind(sliderHp, "sliderHp");
  b.Bind(txtHp, "txtHp");
  boxChatController = NestedController::Attach<BoxChatController>(b, "boxChatController");
  NestedController::Attach<BoxChatBubble>(b, "boxChatController");
  b.Bind(clock, "clock");
  b.Bind(txtHpPlus, "txtHpPlus");
}

// An Animator already on the object is used as it is; only one created here gets the state machine
// and the alpha writer. The callbacks hold a Handle and test it, so one that arrives after the
// slot is gone does nothing.
void FuzzletInGameController::Awake() {
  if (!animator) animator = gameObject().GetComponent<Animator>();
  if (!animator) {
    animator = gameObject().AddComponent<Animator>(engine().Service<AnimatorSystem>().Controller(kAnimMachine));
    animator->SetAlphaWriter(&AnimatorAlpha::Write);
  }
  Handle<FuzzletInGameController> self(this);
  animator->SetEventHandler("OnHidden", [self] {
    if (self) self->OnHidden();
  });
  animator->SetEventHandler("PlaySoundHey", [self] {
    if (self) self->PlaySoundHey();
  });
  if (btnEvolve) btnEvolve->onClick.AddListener([self] {
    if (self) self->OnEvolveClicked();
  });
  if (btnHeal) btnHeal->onClick.AddListener([self] {
    if (self) self->OnHealClicked();
  });
}

// Doubles red, green and blue, capped at 1, and keeps alpha. The healthy 0.502 grey becomes full
// white, which leaves the picture unchanged; the defeated tint becomes about (1, 0, 0.894).
Color FuzzletInGameController::DrawColorOf(Color tint) {
  auto twice = [](float v) { return std::min(1.0f, v * 2); };
  return {twice(tint.r), twice(tint.g), twice(tint.b), tint.a};
}

bool FuzzletInGameController::IsBagOpen() const {
  return engine().Service<CreaturePorts>().popups->isCreatureBagOpen();
}

void FuzzletInGameController::SetAnimBool(const char* name, bool value) {
  if (animator) animator->SetBool(name, value);
}

// Taking the pointer by value lets callers pass the slot's own data to refresh it. The sound flag
// survives such a refresh and is cleared only for another record, a null one or one without a
// creature.
void FuzzletInGameController::SetData(std::shared_ptr<FuzzletData> record) {
  if (record != data || !record || !record->hasFuzzlet()) didPlaySoundHey = false;
  data = std::move(record);
  btnHeal->gameObject().SetActive(false);
  btnEvolve->gameObject().SetActive(false);
  canEvolveNotice->SetActive(false);
  txtLevelContainer->SetActive(false);
  txtMax->SetActive(false);
  if (!data) return;
  const DataContext& ctx = DataContext::Current();
  const FuzzletInfo* info = data->info(ctx);
  if (!info) {
    Log::Warning("slot {}: no creature with id {} in the catalog", name(), data->fuzzletId);
    return;
  }
  icon->SetSprite(info->icon);
  iconYellow->SetSprite(info->icon + "_white");

  int level = data->Level();
  int maxLevel = data->maxLevel(ctx);
  // Read once per call, so opening or closing the bag needs another SetData before the buttons and
  // the notice change places.
  bool bagOpen = IsBagOpen();
  // Below the maximum the bar shows the experience as a fraction: level 3 with exp 45 fills it to
  // 0.45 and stores 3.45 as the start of the next level fill.
  if (level < maxLevel) {
    txtLevelContainer->SetActive(true);
    sliderLevel->SetValueWithoutNotify(static_cast<float>(data->exp) / 100.0f);
    txtLevel->SetText(fmt::format("{}/{}", level, maxLevel));
    SetAnimBool("CanEvolve", false);
    currentSliderValue = static_cast<float>(level) + static_cast<float>(data->exp) / 100.0f;
  } else {
    txtMax->SetActive(true);
    sliderLevel->SetValueWithoutNotify(1);
    if (info->formType() == FormType::FinalForm) {
      SetAnimBool("CanEvolve", false);
    } else {
      // With the bag open the evolve button stays available; with it closed the notice shows only
      // until the evolve dialog has been opened once.
      if (bagOpen) btnEvolve->gameObject().SetActive(true);
      else if (!data->didOpenEvolveDialog) canEvolveNotice->SetActive(true);
      SetAnimBool("CanEvolve", !data->didOpenEvolveDialog);
    }
  }
  // Runs after the level part on purpose: a defeated creature at its maximum level may just have
  // got the evolve button, and here the heal button replaces it.
  if (data->isDefeated) {
    icon->SetColor(DrawColorOf(DEFEATED_COLOR));
    if (bagOpen) {
      btnHeal->gameObject().SetActive(true);
      btnEvolve->gameObject().SetActive(false);
    }
    clock->SetActive(true);
  } else {
    icon->SetColor(DrawColorOf(HEALTHY_COLOR));
    clock->SetActive(false);
  }
}

float FuzzletInGameController::shownBarValue() const { return sliderLevel ? sliderLevel->value() : 0; }

// Without a record, onFinished runs at once, so a caller waiting on it still continues.
void FuzzletInGameController::PlayEffectIncreaseLevel(std::function<void()> onFinished) {
  if (!data) {
    if (onFinished) onFinished();
    return;
  }
  const auto& hps = data->oldHps;
  // Each HP value is rounded before the subtraction, so the gain matches the rounded figures: 10.5
  // and 13.5 become 10 and 14 and show "+4", not "+3".
  if (hps.size() >= 2)
    txtHpPlus->SetText(fmt::format("+{}", RoundHalfEven(hps[hps.size() - 1]) - RoundHalfEven(hps[hps.size() - 2])));
  float target = static_cast<float>(data->Level()) + static_cast<float>(data->exp) / 100.0f;
  // Only crossing a whole level fires the trigger: from 3.8 to 4.2 it does, from 3.2 to 3.8 it
  // does not.
  if (std::floor(target) > std::floor(currentSliderValue) && animator) animator->SetTrigger("GainLevel");
  CatalogSound::Play(engine(), &SoundCollection::petLevelUp);

  // Ends a fill still in progress, so that two tweens never drive the slider together.
  levelTween_.Kill();
  Handle<FuzzletInGameController> self(this);
  levelTween_ = engine()
                    .Service<TweenManager>()
                    .FloatValue(currentSliderValue, target, kLevelFillSeconds,
                                [self](float v) {
                                  // Only the fraction reaches the slider: going from 3.8 to 4.2 it
                                  // rises from 0.8, drops to 0 at level 4 and ends at 0.2.
                                  if (self) self->sliderLevel->SetValueWithoutNotify(v - std::floor(v));
                                })
                    .SetTarget(*this)
                    .OnComplete([self, done = std::move(onFinished)] {
                      // SetData settles the final state, including "MAX" and the evolve widgets,
                      // before done runs. done is called even if the slot itself is gone.
                      if (self) self->SetData(self->data);
                      if (done) done();
                    });
}

// Hides both buttons while the bar is up; HideHpBar brings them back through SetData. An HP of
// 37.5 reads "38/38", or "0/38" when defeated, and the range ends at 1 or more so that it is never
// empty.
void FuzzletInGameController::CalculateAndShowHpBar() {
  btnHeal->gameObject().SetActive(false);
  btnEvolve->gameObject().SetActive(false);
  if (!data) return;
  int m = RoundHalfEven(data->hp);
  int current = data->isDefeated ? 0 : m;
  sliderHp->SetRange(0, static_cast<float>(std::max(m, 1)));
  sliderHp->SetValueWithoutNotify(static_cast<float>(current));
  txtHp->SetText(fmt::format("{}/{}", current, m));
  hpBarController->SetActive(true);
}

void FuzzletInGameController::HideHpBar() {
  hpBarController->SetActive(false);
  if (data && data->hasFuzzlet()) SetData(data);
}

// A visible slot only starts "Hide" here and leaves the swap to the OnHidden event. A slot that
// cannot play it is activated and swapped directly; OnHidden switches it off again if it has no
// creature.
void FuzzletInGameController::HideThenRefresh() {
  if (gameObject().activeSelf() && animator && animator->isActiveAndEnabled()) {
    animator->Play("Hide");
    return;
  }
  gameObject().SetActive(true);
  OnHidden();
}

void FuzzletInGameController::OnHidden() {
  if (!data || !data->hasFuzzlet()) {
    gameObject().SetActive(false);
    return;
  }
  SetData(data);
  if (animator) animator->Play("Init");
}

// The animation may raise this event repeatedly; the flag lets the sound through once, until
// SetData clears it.
void FuzzletInGameController::PlaySoundHey() {
  if (didPlaySoundHey) return;
  didPlaySoundHey = true;
  CatalogSound::Play(engine(), &SoundCollection::petMaxLevel);
}

bool FuzzletInGameController::IsTapBlockedByTutorial() const {
  TutorialStage stage = DataManager::Instance().tutorialStage;
  return stage == TutorialStage::Grab1stEgg || stage == TutorialStage::GrabEggForExp ||
         stage == TutorialStage::GrabStoneAndCoin;
}

// An open bag wins over evolution, so a creature ready to evolve still opens its bag detail there.
// The slot is passed on by its object name, which FuzzletSlotPopups matches against the slots.
void FuzzletInGameController::OnPointerClick(const PointerEventData&) {
  if (IsTapBlockedByTutorial() || !data) return;
  const std::string& me = gameObject().name();
  if (IsBagOpen()) {
    FuzzletSlotPopups::ShowPopupClawbagDetailForFuzzlet(engine(), me);
  } else if (data->HasNextEvolveForm() && data->Level() >= data->maxLevel()) {
    FuzzletSlotPopups::ShowPopupEvolveForFuzzlet(engine(), me);
  } else {
    FuzzletSlotPopups::ShowPopupInfoForFuzzlet(engine(), me);
  }
}

void FuzzletInGameController::OnEvolveClicked() {
  if (!IsTapBlockedByTutorial()) FuzzletSlotPopups::ShowPopupEvolveForFuzzlet(engine(), gameObject().name());
}

void FuzzletInGameController::OnHealClicked() {
  if (!IsTapBlockedByTutorial()) FuzzletSlotPopups::ShowPopupHealForFuzzlet(engine(), gameObject().name());
}

}  // namespace fz
