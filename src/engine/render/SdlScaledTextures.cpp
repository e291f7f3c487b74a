/*
 * Keeps stretched copies in a fixed array of entries, where one index field links an entry either
 * into its hash bucket or into the free list. Get looks a key up, lets a new one in only after an
 * earlier request noted in seen_, makes room, then has Make draw the copy and links it. EndFrame
 * has to run once per frame, as both the admission test and the idle age count in its frame
 * number.
 */
#include "engine/render/SdlScaledTextures.h"

#include <SDL.h>

#include <bit>

namespace fz {

SdlScaledTextures::SdlScaledTextures(SDL_Renderer* renderer, size_t budgetPixels, int capacity)
    : renderer_(renderer), budget_(budgetPixels) {
  capacity = std::max(1, capacity);
  entries_.resize(static_cast<size_t>(capacity));
  // Bucket masks the hash with the size minus one, so the size must be a power of two: a capacity
  // of 1000 gives 1024 buckets.
  buckets_.assign(std::bit_ceil(static_cast<size_t>(capacity)), -1);
  Clear();
}

SdlScaledTextures::~SdlScaledTextures() { Clear(); }

size_t SdlScaledTextures::Hash(const Key& k) {
  size_t h = reinterpret_cast<uintptr_t>(k.source) >> 4;
  for (int v : {k.x, k.y, k.w, k.h, k.outW, k.outH, static_cast<int>(k.format)})
    h = (h ^ static_cast<size_t>(static_cast<unsigned>(v))) * 0x100000001B3ull;
  // Callers mask off all but the low bits, so the high ones are folded into them.
  return h ^ (h >> 29);
}

void SdlScaledTextures::Clear() {
  for (Entry& e : entries_)
    if (e.texture) SDL_DestroyTexture(e.texture);
  std::fill(buckets_.begin(), buckets_.end(), -1);
  for (size_t i = 0; i < entries_.size(); ++i) entries_[i] = {{}, nullptr, 0, i + 1 < entries_.size() ? int(i + 1) : -1};
  free_ = 0;
  used_ = 0;
  pixels_ = 0;
  for (Seen& s : seen_) s = {};
}

SDL_Texture* SdlScaledTextures::Make(const Key& k) const {
  SDL_Texture* t = SDL_CreateTexture(renderer_, k.format, SDL_TEXTUREACCESS_TARGET, k.outW, k.outH);
  if (!t) return nullptr;
  SDL_Texture* target = SDL_GetRenderTarget(renderer_);
  if (SDL_SetRenderTarget(renderer_, t) != 0) {
    SDL_DestroyTexture(t);
    return nullptr;
  }
  // A plain copy: the source's own blending and tint belong to the later draw of the copy.
  SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
  // These values stand if a getter below fails, so the source is still put back into a usable
  // state.
  Uint8 r = 255, g = 255, b = 255, a = 255;
  SDL_GetTextureBlendMode(k.source, &mode);
  SDL_GetTextureColorMod(k.source, &r, &g, &b);
  SDL_GetTextureAlphaMod(k.source, &a);
  SDL_SetTextureBlendMode(k.source, SDL_BLENDMODE_NONE);
  SDL_SetTextureColorMod(k.source, 255, 255, 255);
  SDL_SetTextureAlphaMod(k.source, 255);
  SDL_Rect from{k.x, k.y, k.w, k.h}, to{0, 0, k.outW, k.outH};
  int drawn = SDL_RenderCopy(renderer_, k.source, &from, &to);
  SDL_SetTextureBlendMode(k.source, mode);
  SDL_SetTextureColorMod(k.source, r, g, b);
  SDL_SetTextureAlphaMod(k.source, a);
  // Restored before the result is checked, so a failed copy also leaves the caller's target in
  // place.
  SDL_SetRenderTarget(renderer_, target);
  if (drawn != 0) {
    SDL_DestroyTexture(t);
    return nullptr;
  }
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  // A turned copy is filtered by its own scale mode.
  SDL_ScaleMode scale = SDL_ScaleModeLinear;
  SDL_GetTextureScaleMode(k.source, &scale);
  SDL_SetTextureScaleMode(t, scale);
  return t;
}

SDL_Texture* SdlScaledTextures::Get(const Key& k, bool* made) {
  if (made) *made = false;
  for (int i = Bucket(k); i >= 0; i = entries_[static_cast<size_t>(i)].next) {
    Entry& e = entries_[static_cast<size_t>(i)];
    if (e.key == k) {
      e.lastUsed = frame_;
      return e.texture;
    }
  }
  size_t n = static_cast<size_t>(k.outW) * static_cast<size_t>(k.outH);
  if (!k.source || k.outW <= 0 || k.outH <= 0 || n > budget_) return nullptr;
  // Only a size asked for in the frame before as well: one that changes every frame (a
  // popup growing in) would cost a new picture each time and keep memory no later frame uses.
  Seen& seen = seen_[Hash(k) & (kSeenSlots - 1)];
  // A key noted in frame 9 passes in frame 10 (9 + 1 >= 10) and also when repeated within frame 9;
  // in frame 11 it is only noted again.
  if (!(seen.key == k && seen.frame + 1 >= frame_)) {
    // Keys that share a slot overwrite each other, and the one displaced starts over.
    seen = {k, frame_};
    return nullptr;
  }
  while (used_ > 0 && (free_ < 0 || pixels_ + n > budget_)) Remove(Oldest());
  SDL_Texture* t = Make(k);
  // Set even when Make failed, since the render target may have been switched by then.
  if (made) *made = true;
  if (!t) return nullptr;
  int i = free_;
  Entry& e = entries_[static_cast<size_t>(i)];
  // Read before the entry is overwritten, because next then becomes the bucket link.
  free_ = e.next;
  int& head = Bucket(k);
  e = {k, t, frame_, head};
  head = i;
  ++used_;
  pixels_ += n;
  return t;
}

// The index must be of an entry in use. Walking by pointer to link treats the bucket head and a
// later entry alike.
void SdlScaledTextures::Remove(int index) {
  Entry& e = entries_[static_cast<size_t>(index)];
  int* link = &Bucket(e.key);
  while (*link != index) link = &entries_[static_cast<size_t>(*link)].next;
  *link = e.next;
  SDL_DestroyTexture(e.texture);
  pixels_ -= static_cast<size_t>(e.key.outW) * static_cast<size_t>(e.key.outH);
  e = {{}, nullptr, 0, free_};
  free_ = index;
  --used_;
}

int SdlScaledTextures::Oldest() const {
  int oldest = -1;
  for (size_t i = 0; i < entries_.size(); ++i)
    if (entries_[i].texture && (oldest < 0 || entries_[i].lastUsed < entries_[static_cast<size_t>(oldest)].lastUsed))
      oldest = static_cast<int>(i);
  return oldest;
}

void SdlScaledTextures::EndFrame() {
  // An entry last used in frame 10 goes at the end of frame 101. Removal moves no other entry, so
  // the loop can go on.
  for (size_t i = 0; i < entries_.size(); ++i)
    if (entries_[i].texture && entries_[i].lastUsed + kIdleFrames < frame_) Remove(static_cast<int>(i));
  ++frame_;
}

}  // namespace fz
