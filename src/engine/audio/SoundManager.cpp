/*
 * Turns requests by item name into backend calls. LoadIndex feeds AddItem, which fills items_ once
 * the backend has accepted the clip. Play and PlayMusic look the item up, clamp its volume and
 * either start it through StartNow or put it in pending_, from where Update starts it when its
 * delay runs out. Queries and stops therefore look at both pending_ and the backend. Category
 * volumes are kept here and pushed to the backend, so muting does not lose them.
 */
#include "engine/audio/SoundManager.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/audio/NullAudio.h"
#include "engine/audio/WavFile.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/io/Files.h"
#include "engine/io/Json.h"

namespace fz {

SoundManager::SoundManager(Engine& engine) : SoundManager(engine, std::make_unique<NullAudio>()) {}

SoundManager::SoundManager(Engine& engine, std::unique_ptr<AudioBackend> backend)
    : engine_(engine), backend_(std::move(backend)) {
  // From here on backend_ is not null: a missing backend, or one that fails to open, is replaced
  // by NullAudio, so the other methods call it without a check.
  if (!backend_) backend_ = std::make_unique<NullAudio>();
  std::string why;
  if (!backend_->Open(&why)) {
    Log::Warning("sound: no audio device could be opened ({}); the game runs silent", why);
    backend_ = std::make_unique<NullAudio>();
    silent_ = true;
  }
  // Done after the backend is settled, so a fallback gets the volumes too.
  PushVolumes();
  // The hook holds this object's address, so the destructor has to remove it.
  hook_ = engine_.AddHook(FramePhase::FrameStart, [this] { Update(); });
}

SoundManager::~SoundManager() { engine_.RemoveHook(hook_); }

int SoundManager::LoadIndex(const std::string& assetDir) {
  std::string path = assetDir + "/sfx/index.json";
  auto text = Files::Read(path);
  if (!text) {
    Log::Warning("sound: there is no sound index at {}; the game runs without sounds", path);
    return 0;
  }
  nlohmann::json root;
  std::string why;
  // The checks run left to right, so root["items"] is read only after root is known to be an
  // object that has it.
  if (!Json::Parse(*text, root, &why) || !root.is_object() || !root.contains("items") || !root["items"].is_object()) {
    Log::Error("sound: {} cannot be used ({})", path, why.empty() ? "it needs an \"items\" object" : why);
    return 0;
  }
  int loaded = 0;
  std::vector<std::string> names;
  for (auto& [name, entry] : root["items"].items()) {
    // A bad entry is skipped and the rest still load.
    if (!entry.is_object() || !entry.contains("file") || !entry["file"].is_string()) {
      Log::Error("sound: item '{}' in {} needs a \"file\"", name, path);
      continue;
    }
    bool music = entry.contains("music") && entry["music"].is_boolean() && entry["music"].get<bool>();
    // Stays empty unless both numbers are present and the rate is above zero; AddItem then reads
    // the length from the WAV header. For example, 22050 frames at a rate of 44100 give 0.5 s.
    std::optional<double> seconds;
    if (entry.contains("frames") && entry["frames"].is_number_unsigned() && entry.contains("rate") &&
        entry["rate"].is_number_unsigned() && entry["rate"].get<long long>() > 0)
      seconds = static_cast<double>(entry["frames"].get<long long>()) / entry["rate"].get<long long>();
    if (AddItem(name, assetDir + "/sfx/" + entry["file"].get<std::string>(), music, seconds)) {
      ++loaded;
      names.push_back(name);
    }
  }
  Log::Info("sound items loaded: {}", loaded);
  for (const std::string& n : names)
    Log::Debug("sound item: {}{}", n, IsMusic(n) ? " (music)" : "");
  return loaded;
}

bool SoundManager::AddItem(const std::string& name, const std::string& path, bool music,
                           std::optional<double> seconds) {
  std::string why;
  if (!seconds) {
    auto wav = WavFile::ReadHeader(path, &why);
    if (!wav) {
      Log::Warning("sound: {} for '{}' {}", path, name, why);
      return false;
    }
    seconds = wav->seconds();
  } else if (!Files::Exists(path)) {
    Log::Warning("sound: {} for '{}' is missing", path, name);
    return false;
  }
  SoundClip clip{name, path, music, *seconds};
  if (!backend_->Load(clip, &why)) {
    Log::Warning("sound: {} for '{}' cannot be loaded ({})", path, name, why);
    return false;
  }
  // Recorded last, so an item that failed to load is not found later. Adding the same name again
  // replaces the entry.
  items_[name] = clip;
  return true;
}

bool SoundManager::IsMusic(const std::string& name) const {
  auto it = items_.find(name);
  return it != items_.end() && it->second.music;
}

std::vector<std::string> SoundManager::itemNames() const {
  std::vector<std::string> out;
  for (auto& [n, item] : items_) out.push_back(n);
  std::sort(out.begin(), out.end());
  return out;
}

// The returned pointer belongs to items_. The insert into warned_ succeeds once per name, which
// keeps a missing sound played every frame from filling the log.
const SoundClip* SoundManager::Find(const std::string& name) {
  auto it = items_.find(name);
  if (it != items_.end()) return &it->second;
  if (warned_.insert(name).second) Log::Warning("sound: there is no sound item '{}'", name);
  return nullptr;
}

void SoundManager::Play(const std::string& name, float volume, float delay) {
  const SoundClip* item = Find(name);
  if (!item) return;
  if (item->music) {
    // Music skips the clamp below because PlayMusic does its own.
    PlayMusic(name, volume, delay, true);
    return;
  }
  volume = math::Clamp01(volume);
  if (delay > 0) {
    pending_.push_back({name, volume, delay, false, true});
    return;
  }
  StartNow(name, volume, false, true);
}

void SoundManager::PlayMusic(const std::string& name, float volume, float delay, bool fromStart) {
  if (!Find(name)) return;
  volume = math::Clamp01(volume);
  // A later request replaces music still waiting for its delay.
  std::erase_if(pending_, [](const Pending& p) { return p.music; });
  // The music playing now goes on, and music_ keeps its name, until Update starts the new one.
  if (delay > 0) {
    pending_.push_back({name, volume, delay, true, fromStart});
    return;
  }
  StartNow(name, volume, true, fromStart);
}

void SoundManager::StartNow(const std::string& name, float volume, bool music, bool fromStart) {
  if (!music) {
    backend_->Play(name, volume);
    return;
  }
  // Keeping the music going needs the backend to confirm it: music_ still holds the name of music
  // that has stopped by itself or failed to start, and that has to be started anew.
  if (!fromStart && music_ == name && backend_->IsPlaying(name)) {
    backend_->SetMusicVolume(volume);
    return;
  }
  music_ = name;
  backend_->PlayMusic(name, volume);
}

void SoundManager::Stop(const std::string& name) {
  // Delayed plays go as well, or the item would start after it had been stopped.
  std::erase_if(pending_, [&](const Pending& p) { return p.name == name; });
  if (music_ == name) music_.clear();
  backend_->Stop(name);
}

void SoundManager::StopMusic() {
  std::erase_if(pending_, [](const Pending& p) { return p.music; });
  music_.clear();
  backend_->StopMusic();
}

bool SoundManager::IsPlaying(const std::string& name) const {
  if (std::any_of(pending_.begin(), pending_.end(), [&](const Pending& p) { return p.name == name; })) return true;
  return backend_->IsPlaying(name);
}

void SoundManager::SetCategoryVolume(std::string_view category, float volume) {
  // Clamped before it is stored, so GetCategoryVolume returns 0..1; an unknown category changes
  // nothing.
  volume = math::Clamp01(volume);
  if (category == kSfx) {
    sfxVolume_ = volume;
  } else if (category == kMusic) {
    musicVolume_ = volume;
  } else {
    Log::Warning("sound: there is no category '{}' (use \"SFX\" or \"Music\")", category);
    return;
  }
  PushVolumes();
}

float SoundManager::GetCategoryVolume(std::string_view category) const {
  if (category == kSfx) return sfxVolume_;
  if (category == kMusic) return musicVolume_;
  return 0;
}

void SoundManager::SetMuted(bool muted) {
  muted_ = muted;
  PushVolumes();
}

// While muted the backend gets zeros but the stored volumes stay, so a volume set during mute is
// heard after unmuting.
void SoundManager::PushVolumes() {
  if (muted_)
    backend_->SetCategoryVolumes(0, 0);
  else
    backend_->SetCategoryVolumes(sfxVolume_, musicVolume_);
}

// Runs on unscaled time, so slow motion does not stretch delays. The engine does not run
// FrameStart hooks while paused, so delays and the backend's clock wait too.
void SoundManager::Update() {
  double dt = engine_.time().unscaledDeltaTime();
  backend_->Advance(dt);
  if (pending_.empty()) return;
  for (Pending& p : pending_) p.remaining -= dt;
  // Due entries are copied out and removed before they start, so each starts once, in the order
  // requested. The small slack lets a delay end on its frame despite rounding: 0.3 s less three
  // steps of 0.1 may leave a tiny remainder.
  std::vector<Pending> due;
  for (const Pending& p : pending_)
    if (p.remaining <= 1e-9) due.push_back(p);
  std::erase_if(pending_, [](const Pending& p) { return p.remaining <= 1e-9; });
  for (const Pending& p : due) StartNow(p.name, p.volume, p.music, p.fromStart);
}

}  // namespace fz
