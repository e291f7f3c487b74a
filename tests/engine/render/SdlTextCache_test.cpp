// The text cache's table: a text drawn again is the same entry, and a frame that draws more
// texts than the table holds still gets every one, the oldest making room.
#include "engine/render/SdlTextCache.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <string>

#include "support/TestArt.h"

namespace fz {
namespace {

class SdlTextCacheTest : public ::testing::Test {
 protected:
  void SetUp() override {
    target_ = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32);
    renderer_ = SDL_CreateSoftwareRenderer(target_);
    ASSERT_TRUE(renderer_);
    cache_ = std::make_unique<SdlTextCache>(renderer_, test::SharedTestArt() + "/fonts");
  }
  void TearDown() override {
    cache_.reset();
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(target_);
  }
  const SdlTextCache::Entry* Get(const std::string& text) {
    TextStyle st;
    st.text = text;
    st.size = 10;
    return cache_->Get(st, 1, {200, 20});
  }

  SDL_Surface* target_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<SdlTextCache> cache_;
};

TEST_F(SdlTextCacheTest, ATextDrawnAgainIsTheSameEntry) {
  const SdlTextCache::Entry* a = Get("3:00");
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(Get("3:00"), a);
  cache_->EndFrame();
  EXPECT_EQ(Get("3:00"), a);
  const SdlTextCache::Entry* b = Get("2:59");
  ASSERT_NE(b, nullptr);
  EXPECT_NE(b, a);
  EXPECT_GT(a->w, 0);
}

TEST_F(SdlTextCacheTest, AFrameWithMoreTextsThanTheTableHoldsGetsEveryOne) {
  // Far more than any screen draws: the table fills within the frame and the oldest make room.
  for (int i = 0; i < 1500; ++i) {
    const SdlTextCache::Entry* e = Get(std::to_string(i));
    ASSERT_NE(e, nullptr) << i;
    ASSERT_NE(e->texture, nullptr) << i;
  }
  // The latest are still there; the first ones come back, made again.
  const SdlTextCache::Entry* last = Get("1499");
  EXPECT_EQ(Get("1499"), last);
  cache_->EndFrame();
  for (int i : {0, 1, 700, 1499}) EXPECT_NE(Get(std::to_string(i)), nullptr) << i;
}

}  // namespace
}  // namespace fz
