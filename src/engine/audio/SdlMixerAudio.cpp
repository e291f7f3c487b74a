/*
 * Plays clips through SDL_mixer, with the device state held in one Impl. Open has to succeed
 * before Load accepts a clip, and plays look the name up in the loaded tables, so an unknown name
 * does nothing. Effects take a free mixer channel, and channelClip notes which clip a channel last
 * got, which is how Stop and IsPlaying find it. The mixer gets the clip's own volume times its
 * category volume; both factors are kept so either can change during playback.
 */
#include "engine/audio/SdlMixerAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <unordered_map>
#include <vector>

#include "engine/core/Log.h"

namespace fz {

namespace {
constexpr int kChannels = 32;
// Rounds to the nearest mixer step, where MIX_MAX_VOLUME is 128: 0.5 gives 64, and 0.3 gives 38.4,
// so 38.
int MixVolume(float v) { return static_cast<int>(v * MIX_MAX_VOLUME + 0.5f); }
}  // namespace

struct SdlMixerAudio::Impl {
  bool open = false;
  std::unordered_map<std::string, Mix_Chunk*> chunks;
  std::unordered_map<std::string, Mix_Music*> songs;
  // Not cleared when a clip ends, so a name here means the channel is in use only if Mix_Playing
  // agrees.
  std::vector<std::string> channelClip = std::vector<std::string>(kChannels);
  std::vector<float> channelVolume = std::vector<float>(kChannels, 1.0f);
  std::string music;
  float musicVolume = 1;
  float sfxCategory = 1, musicCategory = 1;

  // Playback stops before the buffers are freed, and they are freed before the mixer closes. When
  // Open did not succeed there is nothing to undo.
  ~Impl() {
    if (!open) return;
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    for (auto& [n, c] : chunks) Mix_FreeChunk(c);
    for (auto& [n, m] : songs) Mix_FreeMusic(m);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
};

SdlMixerAudio::SdlMixerAudio() : impl_(std::make_unique<Impl>()) {}
SdlMixerAudio::~SdlMixerAudio() = default;

bool SdlMixerAudio::Open(std::string* why) {
  if (impl_->open) return true;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    if (why) *why = SDL_GetError();
    return false;
  }
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    if (why) *why = Mix_GetError();
    // Undoes the SDL_InitSubSystem above, so a failed Open leaves nothing initialised and can be
    // tried again.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  Mix_AllocateChannels(kChannels);
  impl_->open = true;
  Log::Info("sound: device opened ({})", SDL_GetCurrentAudioDriver() ? SDL_GetCurrentAudioDriver() : "?");
  return true;
}

bool SdlMixerAudio::Load(const SoundClip& clip, std::string* why) {
  if (!impl_->open) return false;
  if (clip.music) {
    Mix_Music* m = Mix_LoadMUS(clip.path.c_str());
    if (!m) {
      if (why) *why = Mix_GetError();
      return false;
    }
    // The old song is freed after the new one has loaded, so a failed reload keeps the earlier one
    // usable.
    if (auto it = impl_->songs.find(clip.name); it != impl_->songs.end()) Mix_FreeMusic(it->second);
    impl_->songs[clip.name] = m;
  } else {
    Mix_Chunk* c = Mix_LoadWAV(clip.path.c_str());
    if (!c) {
      if (why) *why = Mix_GetError();
      return false;
    }
    if (auto it = impl_->chunks.find(clip.name); it != impl_->chunks.end()) {
      // Channels still playing the old chunk are halted before its memory goes.
      Stop(clip.name);
      Mix_FreeChunk(it->second);
    }
    impl_->chunks[clip.name] = c;
  }
  return true;
}

void SdlMixerAudio::Play(const std::string& clip, float volume) {
  auto it = impl_->chunks.find(clip);
  if (it == impl_->chunks.end()) return;
  // Channel -1 asks for any free channel; the result is -1 when none is free.
  int ch = Mix_PlayChannel(-1, it->second, 0);
  if (ch < 0 || ch >= kChannels) {
    Log::Debug("sound: every channel is busy, '{}' is dropped", clip);
    return;
  }
  impl_->channelClip[static_cast<size_t>(ch)] = clip;
  impl_->channelVolume[static_cast<size_t>(ch)] = volume;
  // A channel keeps the volume of its previous clip, so it is set on each play, once the mixer has
  // said which channel it chose.
  Mix_Volume(ch, MixVolume(volume * impl_->sfxCategory));
}

void SdlMixerAudio::PlayMusic(const std::string& clip, float volume) {
  auto it = impl_->songs.find(clip);
  if (it == impl_->songs.end()) return;
  impl_->music = clip;
  impl_->musicVolume = volume;
  Mix_VolumeMusic(MixVolume(volume * impl_->musicCategory));
  if (Mix_PlayMusic(it->second, -1) != 0) Log::Warning("sound: music '{}' cannot start ({})", clip, Mix_GetError());
}

void SdlMixerAudio::SetMusicVolume(float volume) {
  impl_->musicVolume = volume;
  Mix_VolumeMusic(MixVolume(volume * impl_->musicCategory));
}

void SdlMixerAudio::Stop(const std::string& clip) {
  for (int ch = 0; ch < kChannels; ++ch)
    if (impl_->channelClip[static_cast<size_t>(ch)] == clip && Mix_Playing(ch)) Mix_HaltChannel(ch);
  if (impl_->music == clip) StopMusic();
}

void SdlMixerAudio::StopMusic() {
  Mix_HaltMusic();
  impl_->music.clear();
}

bool SdlMixerAudio::IsPlaying(const std::string& clip) const {
  if (!impl_->open || clip.empty()) return false;
  // The name stays set even when the music could not start, so the mixer has the last word.
  if (impl_->music == clip) return Mix_PlayingMusic() != 0;
  for (int ch = 0; ch < kChannels; ++ch)
    if (impl_->channelClip[static_cast<size_t>(ch)] == clip && Mix_Playing(ch)) return true;
  return false;
}

void SdlMixerAudio::SetCategoryVolumes(float sfx, float music) {
  impl_->sfxCategory = sfx;
  impl_->musicCategory = music;
  // The values are stored before this check, so volumes given before Open still apply to later
  // plays.
  if (!impl_->open) return;
  for (int ch = 0; ch < kChannels; ++ch)
    Mix_Volume(ch, MixVolume(impl_->channelVolume[static_cast<size_t>(ch)] * sfx));
  Mix_VolumeMusic(MixVolume(impl_->musicVolume * music));
}

void SdlMixerAudio::SetPaused(bool paused) {
  if (!impl_->open) return;
  // SDL_mixer still reports held sounds as playing, so IsPlaying does not change over a pause.
  if (paused) {
    Mix_Pause(-1);
    Mix_PauseMusic();
  } else {
    Mix_Resume(-1);
    Mix_ResumeMusic();
  }
}

}  // namespace fz
