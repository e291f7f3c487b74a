// How long the backend keeps decoded atlases: for a while after their last cut, or only while
// a frame cuts its new sprites, one atlas at a time. Both must draw the same pixels.
#include "engine/render/SdlRenderBackend.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>

#include "engine/render/DrawList.h"
#include "engine/render/PngFile.h"
#include "engine/render/SpriteLibrary.h"
#include "support/TempDir.h"

namespace fz {
namespace {

using Keeping = SdlRenderBackend::AtlasKeeping;

// Two 32 x 32 atlases, each with two 16 x 16 sprites of flat colours.
class TwoAtlases {
 public:
  TwoAtlases() {
    const uint8_t colours[2][2][3] = {{{0xFF, 0x6B, 0x35}, {0x3D, 0xA5, 0x5D}}, {{0x4A, 0x7B, 0xD0}, {0xF2, 0xC1, 0x4E}}};
    for (int a = 0; a < 2; ++a) {
      RgbaImage img(32, 32);
      for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
          const uint8_t* c = colours[a][x < 16 ? 0 : 1];
          uint8_t* p = img.At(x, y);
          p[0] = c[0], p[1] = c[1], p[2] = c[2], p[3] = y < 16 ? 255 : 0;
        }
      std::string error;
      EXPECT_TRUE(PngFile::Write(dir_ / ("atlas" + std::to_string(a) + ".png"), img, &error)) << error;
    }
    std::string error;
    EXPECT_TRUE(library_.Parse(R"({"atlases": ["atlas0.png", "atlas1.png"], "sprites": {
        "a0": {"atlas": 0, "x": 0, "y": 0, "w": 16, "h": 16}, "b0": {"atlas": 0, "x": 16, "y": 0, "w": 16, "h": 16},
        "a1": {"atlas": 1, "x": 0, "y": 0, "w": 16, "h": 16}, "b1": {"atlas": 1, "x": 16, "y": 0, "w": 16, "h": 16}}})",
                               dir_.path(), &error))
        << error;
  }
  const SpriteLibrary& library() const { return library_; }
  const SpriteDef& operator[](const char* name) const { return *library_.Find(name); }

 private:
  test::TempDir dir_;
  SpriteLibrary library_;
};

// A software renderer on a small surface with its own backend.
class Target {
 public:
  Target(const SpriteLibrary& sprites, Keeping keeping) {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, 270, 480, 32, SDL_PIXELFORMAT_RGBA32);
    renderer_ = surface_ ? SDL_CreateSoftwareRenderer(surface_) : nullptr;
    if (renderer_) {
      backend_ = std::make_unique<SdlRenderBackend>(renderer_, sprites, "");
      backend_->SetAtlasKeeping(keeping);
    }
  }
  ~Target() {
    backend_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
  }
  SdlRenderBackend* backend() { return backend_.get(); }
  std::vector<uint8_t> Draw(const DrawList& list) {
    backend_->Render(list);
    SDL_RenderPresent(renderer_);
    const auto* p = static_cast<const uint8_t*>(surface_->pixels);
    return {p, p + static_cast<size_t>(surface_->pitch) * surface_->h};
  }

 private:
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<SdlRenderBackend> backend_;
};

// Sprites in drawing order, one per 120-pixel column of the reference canvas, the last ones
// greyed (a texture of their own).
DrawList Frame(const TwoAtlases& art, std::initializer_list<const char*> names, int greyFrom = 99) {
  DrawList list;
  int i = 0;
  for (const char* name : names) {
    ImageEffect effect;
    if (i >= greyFrom) effect.grey = 1;
    Affine2 at{10, 0, 0, -10, 60.0f + 120.0f * static_cast<float>(i), 960};
    list.AddSprite(art[name], {-8, -8, 16, 16}, at, Color::White(), {0, i, 0}, false, 1, false, false, effect);
    ++i;
  }
  list.Sort();
  return list;
}

TEST(SdlRenderBackend, AtlasesKeptOrLetGoDrawTheSamePixels) {
  TwoAtlases art;
  // The atlases interleave in drawing order, as a screen's sprites do.
  const DrawList first = Frame(art, {"a0", "a1", "b0", "b1", "a1", "b0"}, 4);
  const DrawList again = Frame(art, {"b1", "a0", "b0", "a1", "a1"}, 4);  // the greyed a1 again
  const DrawList more = Frame(art, {"b1", "a0", "b0", "a1", "b1"}, 4);  // one new greyed sprite of atlas 1
  struct Case {
    Keeping keeping;
    int decodedAfterFirst, decodesAfterFirst, decodesAfterMore;
  } cases[] = {
      {Keeping::Idle, 2, 2, 2},      // both stay decoded, so the new cut needs no decode
      {Keeping::UntilCut, 0, 2, 3},  // each once however the frame interleaves them, then let go
  };
  Target reference(art.library(), Keeping::Idle);
  ASSERT_NE(reference.backend(), nullptr) << SDL_GetError();
  const std::vector<uint8_t> want[3] = {reference.Draw(first), reference.Draw(again), reference.Draw(more)};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keeping == Keeping::Idle ? "idle" : "until cut");
    Target t(art.library(), c.keeping);
    ASSERT_NE(t.backend(), nullptr) << SDL_GetError();
    EXPECT_EQ(t.Draw(first), want[0]);
    EXPECT_EQ(t.backend()->decodedAtlases(), c.decodedAfterFirst);
    EXPECT_EQ(t.backend()->atlasDecodes(), c.decodesAfterFirst);
    EXPECT_EQ(t.Draw(again), want[1]);
    EXPECT_EQ(t.backend()->atlasDecodes(), c.decodesAfterFirst);  // every sprite already cut
    EXPECT_EQ(t.Draw(more), want[2]);
    EXPECT_EQ(t.backend()->atlasDecodes(), c.decodesAfterMore);
    EXPECT_EQ(t.backend()->decodedAtlases(), c.decodedAfterFirst);
  }
  // Something was drawn: the frame is not the bare sky.
  Target empty(art.library(), Keeping::Idle);
  EXPECT_NE(empty.Draw(DrawList()), want[0]);
}

}  // namespace
}  // namespace fz
