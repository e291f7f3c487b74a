#pragma once
// Pictures stretched once to the size they are drawn at. SDL's software renderer otherwise
// stretches a sprite into a fresh surface on every draw, which cost most of a frame; drawing
// a copy of the right size is a plain blit. The stretch is SDL's own (a draw into a target
// texture), so the pixels are the ones it would have drawn. Kept per source texture, source
// rectangle, size and pixel format, from the second frame in a row that asks for it; an entry
// not drawn for kIdleFrames, or the oldest once the kept pixels pass the budget, is let go. The table has a fixed room, so a steady frame makes
// no allocation of ours.
#include <cstddef>
#include <cstdint>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;

namespace fz {

class SdlScaledTextures {
 public:
  static constexpr int kIdleFrames = 90;

  struct Key {
    SDL_Texture* source = nullptr;
    int x = 0, y = 0, w = 0, h = 0;  // the rectangle of the source, in its pixels
    int outW = 0, outH = 0;          // the size it is drawn at
    uint32_t format = 0;             // SDL pixel format of the copy
    bool operator==(const Key&) const = default;
  };

  // budgetPixels: the most pixels kept at once; capacity: the most entries.
  SdlScaledTextures(SDL_Renderer* renderer, size_t budgetPixels, int capacity = 1024);
  ~SdlScaledTextures();
  SdlScaledTextures(const SdlScaledTextures&) = delete;
  SdlScaledTextures& operator=(const SdlScaledTextures&) = delete;

  // The stretched copy, made now when it is not kept (*made tells); null when it is asked for
  // the first time, cannot be made or would not fit the budget: the caller draws the usual way. Making one switches the
  // render target and back, which resets the clip rectangle of a texture target.
  SDL_Texture* Get(const Key& key, bool* made = nullptr);
  // Ends a frame: lets go of entries idle for kIdleFrames.
  void EndFrame();
  // Lets go of everything (before the source textures are destroyed).
  void Clear();

  int size() const { return used_; }
  size_t pixels() const { return pixels_; }

 private:
  struct Entry {
    Key key;
    SDL_Texture* texture = nullptr;
    long long lastUsed = 0;
    int next = -1;  // the next entry in the same bucket, or the next free one
  };
  static size_t Hash(const Key& k);
  int& Bucket(const Key& k) { return buckets_[Hash(k) & (buckets_.size() - 1)]; }
  SDL_Texture* Make(const Key& k) const;
  void Remove(int index);
  int Oldest() const;

  static constexpr size_t kSeenSlots = 512;
  struct Seen {
    Key key;
    long long frame = -1;
  };

  SDL_Renderer* renderer_;
  size_t budget_;
  Seen seen_[kSeenSlots];  // keys asked for lately and not kept, one per hash slot
  std::vector<Entry> entries_;
  std::vector<int> buckets_;  // a power of two
  int free_ = -1;
  int used_ = 0;
  size_t pixels_ = 0;
  long long frame_ = 1;
};

}  // namespace fz
