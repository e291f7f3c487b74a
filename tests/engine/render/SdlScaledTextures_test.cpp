// Stretched copies for the software renderer: made from the second frame that asks, the
// pixels SDL's own stretch gives, and let go when idle or over the budget.
#include "engine/render/SdlScaledTextures.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

namespace fz {
namespace {

class SdlScaledTexturesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    target_ = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_TRUE(target_);
    renderer_ = SDL_CreateSoftwareRenderer(target_);
    ASSERT_TRUE(renderer_);
    // A 4 x 4 checker of red and half-clear blue, so a stretch blends neighbours.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_RGBA32);
    auto* px = static_cast<Uint32*>(s->pixels);
    for (int i = 0; i < 16; ++i) px[i] = (i + i / 4) % 2 ? SDL_MapRGBA(s->format, 255, 0, 0, 255) : SDL_MapRGBA(s->format, 0, 0, 255, 128);
    source_ = SDL_CreateTextureFromSurface(renderer_, s);
    SDL_FreeSurface(s);
    SDL_SetTextureScaleMode(source_, SDL_ScaleModeLinear);
  }
  void TearDown() override {
    cache_.reset();
    SDL_DestroyTexture(source_);
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(target_);
  }
  SdlScaledTextures::Key Key(int w, int h) const { return {source_, 0, 0, 4, 4, w, h, SDL_PIXELFORMAT_RGBA32}; }
  // The target's pixels after clearing it and drawing tex at 0, 0 (src: whole when null).
  std::vector<Uint32> Draw(SDL_Texture* tex, const SDL_Rect* src, int w, int h) {
    SDL_SetRenderDrawColor(renderer_, 10, 200, 30, 255);
    SDL_RenderClear(renderer_);
    SDL_Rect to{0, 0, w, h};
    SDL_RenderCopy(renderer_, tex, src, &to);
    SDL_RenderFlush(renderer_);
    auto* px = static_cast<Uint32*>(target_->pixels);
    return {px, px + 64 * 64};
  }

  SDL_Surface* target_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* source_ = nullptr;
  std::unique_ptr<SdlScaledTextures> cache_;
};

TEST_F(SdlScaledTexturesTest, ACopyIsMadeFromTheSecondFrameAndDrawsTheSamePixels) {
  cache_ = std::make_unique<SdlScaledTextures>(renderer_, 1u << 20);
  bool made = true;
  EXPECT_EQ(cache_->Get(Key(37, 23), &made), nullptr) << "a size asked for once is drawn the usual way";
  EXPECT_FALSE(made);
  cache_->EndFrame();
  SDL_Texture* copy = cache_->Get(Key(37, 23), &made);
  ASSERT_NE(copy, nullptr);
  EXPECT_TRUE(made);
  EXPECT_EQ(cache_->Get(Key(37, 23), &made), copy);
  EXPECT_FALSE(made);
  EXPECT_EQ(cache_->pixels(), 37u * 23u);

  // Tinted and see-through, drawn both ways onto the same background.
  for (SDL_Texture* t : {source_, copy}) {
    SDL_SetTextureColorMod(t, 200, 255, 120);
    SDL_SetTextureAlphaMod(t, 180);
  }
  SDL_Rect whole{0, 0, 4, 4};
  EXPECT_EQ(Draw(copy, nullptr, 37, 23), Draw(source_, &whole, 37, 23));
}

TEST_F(SdlScaledTexturesTest, ASizeThatChangesEveryFrameIsNeverKept) {
  cache_ = std::make_unique<SdlScaledTextures>(renderer_, 1u << 20);
  for (int f = 0; f < 20; ++f) {
    EXPECT_EQ(cache_->Get(Key(10 + f, 10 + f)), nullptr) << f;
    cache_->EndFrame();
  }
  EXPECT_EQ(cache_->size(), 0);
}

TEST_F(SdlScaledTexturesTest, IdleCopiesAndTheOldestOverTheBudgetAreLetGo) {
  cache_ = std::make_unique<SdlScaledTextures>(renderer_, 2 * 30 * 30);
  auto keep = [&](int w) {
    cache_->Get(Key(w, 30));
    cache_->EndFrame();
    return cache_->Get(Key(w, 30));
  };
  ASSERT_NE(keep(30), nullptr);
  ASSERT_NE(keep(31), nullptr);  // 30 x 30 + 31 x 30 pass the budget: the first goes
  EXPECT_EQ(cache_->size(), 1);
  EXPECT_EQ(cache_->pixels(), 31u * 30u);
  EXPECT_EQ(cache_->Get(Key(50, 50)), nullptr) << "larger than the whole budget";

  for (int f = 0; f <= SdlScaledTextures::kIdleFrames + 1; ++f) cache_->EndFrame();
  EXPECT_EQ(cache_->size(), 0);
  EXPECT_EQ(cache_->pixels(), 0u);
}

}  // namespace
}  // namespace fz
