#pragma once
// The gacha tab: its price (in the not-enough colour when the diamonds do not cover it) and
// the machine that draws a character not owned yet, or the note that every character is
// owned. While the draw plays, a mask swallows every touch and the popup cannot be closed;
// the mask is lifted when the popup goes or a scene starts loading, whatever the draw did.
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/ui/LayoutBound.h"

namespace fz {

class Button;
class GameObject;
class PopupCharacterGachaRewardController;
class Text;

class PopupCharacterTabGachaController : public Component, public LayoutBound {
 public:
  static constexpr double kGachaSeconds = 1.6;
  static constexpr double kTitleChangeSeconds = 0.8;  // the animation's change of title image
  static constexpr const char* kStateGacha = "Gacha";
  static constexpr const char* kStateIdle = "Idle";

  PopupCharacterGachaRewardController* popupReward = nullptr;
  std::function<void()> onEquipClicked;
  std::function<void()> onCharactersChanged;  // a character was won (the screens' badges)
  GameObject* fullPetContainer = nullptr;
  GameObject* notFullPetContainer = nullptr;
  Text* txtGachaPrice = nullptr;
  Button* btnGacha = nullptr;
  GameObject* animGacha = nullptr;
  std::string animState = kStateIdle;

  bool isRunning() const { return running_; }
  void Refresh();
  void OnGachaClick();
  void PlaySoundChangeTitleImage();

  void BindWidgets(WidgetBinder& binder) override;
  void Awake() override;
  void OnDisable() override;

 private:
  Routine GachaRoutine();
  void Play(const char* state);
  // Ends a running draw without a result and lifts the mask.
  void Abort();
  RoutineHandle routine_;
  bool running_ = false;
};

}  // namespace fz
