#pragma once
// One creature slot beside the machine. It shows its record (shared with the player data,
// never owned): the creature's picture, its level bar and "level/max" below the maximum,
// "MAX" at it with the evolve notice and the "CanEvolve" animation until the evolution popup
// was opened, the defeated tint with the recovery clock, and, while the creature bag is open,
// the heal and evolve buttons. A level gain fills the bar (starting again at each whole
// level) and shows "+HP". A tap goes to the info, evolution or bag-detail popup (the HUD's
// entry points, FuzzletSlotPopups), except in the tutorial's grab stages. Built from the
// layout "fuzzlet_slot", a world canvas the play screen places at the slot's position.
#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/LayoutBound.h"
#include "engine/ui/PointerHandlers.h"

namespace fz {

class Animator;
class BoxChatController;
class Button;
class FuzzletData;
class GameObject;
class Image;
class Slider;
class Text;

class FuzzletInGameController : public Component, public LayoutBound, public IPointerClickHandler {
 public:
  static constexpr const char* kLayout = "fuzzlet_slot";
  // The slot's state machine (assets/anim/fuzzlet_slot.json).
  static constexpr const char* kAnimMachine = "fuzzlet_slot";
  // The icon colours; 128 grey is the picture as drawn (the tint doubles them).
  static constexpr Color HEALTHY_COLOR{0.5019608f, 0.5019608f, 0.5019608f, 1};
  static constexpr Color DEFEATED_COLOR{0.5019608f, 0, 0.44705883f, 1};
  static constexpr float kLevelFillSeconds = 1.0f;

  Handle<Animator> animator;
  Image* icon = nullptr;
  Image* iconYellow = nullptr;
  Slider* sliderLevel = nullptr;
  Text* txtLevel = nullptr;
  GameObject* txtLevelContainer = nullptr;
  GameObject* txtMax = nullptr;
  GameObject* effectUpLevel = nullptr;
  GameObject* canEvolveNotice = nullptr;
  Button* btnEvolve = nullptr;
  Button* btnHeal = nullptr;
  GameObject* effectHeartBroke = nullptr;
  GameObject* hpBarController = nullptr;  // the HP bar shown while a fighter is chosen
  Slider* sliderHp = nullptr;
  Text* txtHp = nullptr;
  BoxChatController* boxChatController = nullptr;
  GameObject* clock = nullptr;
  Text* txtHpPlus = nullptr;

  std::shared_ptr<FuzzletData> data;
  float currentSliderValue = 0;  // level + exp / 100 as last shown
  bool didPlaySoundHey = false;

  void BindWidgets(WidgetBinder& binder) override;
  void Awake() override;

  // Shows a record (the same one again refreshes it).
  void SetData(std::shared_ptr<FuzzletData> record);
  // Animates a level gain the record already holds; onFinished after the bar has filled.
  void PlayEffectIncreaseLevel(std::function<void()> onFinished = nullptr);
  // The creature's HP over the slot (0 while defeated) while a fighter is chosen.
  void CalculateAndShowHpBar();
  void HideHpBar();
  // Swaps the shown creature behind the "Hide" animation (at once when not visible).
  void HideThenRefresh();
  void OnHidden();
  // The max-level sound, once per creature; the "CanEvolve" animation calls it.
  void PlaySoundHey();

  void OnPointerClick(const PointerEventData& e) override;
  void OnEvolveClicked();
  void OnHealClicked();

  // The bar value on screen (for tests and the state dump).
  float shownBarValue() const;
  // The colour the icon is drawn with (the record's tint doubled).
  static Color DrawColorOf(Color tint);

 private:
  bool IsTapBlockedByTutorial() const;
  bool IsBagOpen() const;
  void SetAnimBool(const char* name, bool value);

  TweenHandle levelTween_;
};

}  // namespace fz
