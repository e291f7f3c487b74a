#pragma once
// The M key: mutes and unmutes all sound, says so on screen for a moment ("Sound off",
// "Sound on", layout "sound_notice") and keeps the choice in the stored settings, so the
// next start is as quiet. Made once by Install, it survives scene loads.
#include "engine/core/Component.h"
#include "engine/ui/LayoutBound.h"

namespace fz {

class Engine;
class GameObject;
class SettingsStore;
class Text;

class SoundMuteKey : public Component, public LayoutBound {
 public:
  static constexpr const char* kLayout = "sound_notice";
  static constexpr const char* kSetting = "soundMuted";
  static constexpr const char* kMutedText = "Sound off";
  static constexpr const char* kUnmutedText = "Sound on";
  static constexpr double kShowSeconds = 1.5;  // real time

  // Builds the notice and applies the stored choice; null (logged) when the layout fails.
  static SoundMuteKey* Install(Engine& engine, SettingsStore& settings);

  void Toggle();
  bool noticeShown() const;

  void BindWidgets(WidgetBinder& binder) override;
  void Update() override;

  GameObject* notice = nullptr;
  Text* txtNotice = nullptr;

 private:
  SettingsStore* settings_ = nullptr;
  double hideAt_ = 0;
};

}  // namespace fz
