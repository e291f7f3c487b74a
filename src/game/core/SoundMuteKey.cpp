/*
 * Ties the sound manager's mute flag to a key, a stored setting and a short notice. Install builds
 * the object, hands it the settings and applies the stored choice; after that Update polls the key
 * and takes the notice down when its time is up.
 */
#include "game/core/SoundMuteKey.h"

#include "engine/audio/SoundManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/io/SettingsStore.h"
#include "engine/ui/Layouts.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetBinder.h"

namespace fz {

SoundMuteKey* SoundMuteKey::Install(Engine& engine, SettingsStore& settings) {
  std::string error;
  auto* key = engine.Service<Layouts>().BuildWith<SoundMuteKey>(kLayout, nullptr, &error);
  if (!key) {
    Log::Error("the M key cannot show what it does: {}", error);
    return nullptr;
  }
  engine.DontDestroyOnLoad(&key->gameObject());
  // Only the address is kept, so the settings store must outlive this object.
  key->settings_ = &settings;
  if (key->notice) key->notice->SetActive(false);
  // A missing entry reads as 0, so a first run starts with sound on.
  bool muted = settings.GetInt(kSetting, 0) != 0;
  engine.Service<SoundManager>().SetMuted(muted);
  if (muted) Log::Info("sound: muted, as last time (M turns it on)");
  return key;
}

void SoundMuteKey::BindWidgets(WidgetBinder& b) {
  b.Bind(notice, "Notice");
  b.Bind(txtNotice, "txtNotice");
}

void SoundMuteKey::Toggle() {
  auto& sound = engine().Service<SoundManager>();
  bool muted = !sound.muted();
  sound.SetMuted(muted);
  if (settings_) {
    settings_->SetInt(kSetting, muted ? 1 : 0);
    // Written now: a run that ends badly still remembers.
    if (!settings_->Flush()) Log::Warning("the sound setting could not be stored");
  }
  if (txtNotice) txtNotice->SetText(muted ? kMutedText : kUnmutedText);
  if (notice) notice->SetActive(true);
  // Unscaled time lets the notice expire even while game time is stopped. Each toggle restarts the
  // period: pressed at 10.0 it ends at 11.5, pressed again at 11.0 it ends at 12.5.
  hideAt_ = time().unscaledTime() + kShowSeconds;
}

bool SoundMuteKey::noticeShown() const { return notice && notice->activeSelf(); }

void SoundMuteKey::Update() {
  if (engine().Service<Input>().GetKeyDown(Key::M)) Toggle();
  // Checked after the key, so a toggle in this frame has already moved hideAt_ on and its notice
  // is not hidden at once.
  if (noticeShown() && time().unscaledTime() >= hideAt_) notice->SetActive(false);
}

}  // namespace fz
