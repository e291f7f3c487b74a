// The software backend draws later frames from stretched copies and from a kept picture of the
// settled leading items; the pixels must stay those of a first drawing, which has neither.
// Decoded atlases are kept for a while after their last cut, or (in the browser) only while a
// frame cuts its new sprites, one atlas at a time: both draw the same pixels.
#include "engine/render/SdlRenderBackend.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <functional>

#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/PngFile.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/StaticPrefix.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "support/TempDir.h"
#include "support/TestArt.h"
#include "support/UiTestScene.h"

namespace fz {
namespace {

class SdlRenderBackendTest : public ::testing::Test {
 protected:
  void SetUp() override {
    scene_.renderer().LoadAssets(test::SharedTestArt());
    GameObject* cam = scene_.engine().CreateGameObject("Main Camera");
    cam->SetTag("MainCamera");
    cam->AddComponent<Camera>();
    // World sprites, upright, turned and flipped, under a canvas of scaled UI.
    auto sprite = [&](Vec3 at, float degrees, bool flip) {
      GameObject* s = scene_.engine().CreateGameObject("creature");
      s->transform().SetPosition(at);
      s->transform().SetRotation(degrees);
      s->AddComponent<SpriteRenderer>("fuzzlet/1")->SetFlipX(flip);
    };
    sprite({-3, 5, 0}, 0, false);
    sprite({2, 3, 0}, 37, false);
    sprite({0, -2, 0}, 0, true);
    sprite({3, -6, 0}, -121, true);
    GameObject* canvas = scene_.MakeCanvas("Canvas");
    scene_.MakeWidget("round", canvas, {-200, 600}, {333, 177})->AddComponent<Image>("ui/round");
    scene_.MakeWidget("panel", canvas, {100, -300}, {610, 290})->AddComponent<Image>("ui/panel")->SetType(
        Image::Type::Sliced);
    // A mask cutting a stretched image inside the output, and an image leaving it.
    GameObject* mask = scene_.MakeWidget("viewport", canvas, {150, 200}, {250, 130});
    mask->AddComponent<RectMask>();
    scene_.MakeWidget("cut", mask, {40, 20}, {400, 300})->AddComponent<Image>("ui/round")->SetColor(
        Color::FromBytes(0xFF, 0x8A, 0x3D, 200));
    scene_.MakeWidget("leaving", canvas, {-520, -900}, {300, 300})->AddComponent<Image>("ui/panel");
    label_ = scene_.MakeWidget("label", canvas, {0, 0}, {600, 120});
    label_->AddComponent<Text>("Hello Fuzzlet")->SetFontSize(64);
  }
  RgbaImage Render() {
    std::string error;
    auto img = scene_.renderer().RenderImage(540, 960, &error);
    EXPECT_TRUE(img) << error;
    return img ? *img : RgbaImage();
  }
  // A drawing by a backend that keeps nothing yet (another size replaces it).
  RgbaImage RenderFresh() {
    scene_.renderer().RenderImage(90, 160);
    return Render();
  }
  static bool Equal(const RgbaImage& a, const RgbaImage& b) {
    return a.width == b.width && a.height == b.height && a.pixels == b.pixels;
  }

  test::UiTestScene scene_;
  GameObject* label_ = nullptr;
};

TEST_F(SdlRenderBackendTest, KeptCopiesAndTheKeptPictureDrawTheFirstDrawingsPixels) {
  RgbaImage first = Render();
  for (int f = 0; f < StaticPrefix::kSettleFrames + 3; ++f) EXPECT_TRUE(Equal(Render(), first)) << "frame " << f;
}

TEST_F(SdlRenderBackendTest, AfterAChangeTheFrameMatchesAFreshDrawing) {
  for (int f = 0; f < StaticPrefix::kSettleFrames + 3; ++f) Render();
  struct Change {
    const char* what;
    std::function<void()> apply;
  } changes[] = {
      {"the text moves", [&] { label_->GetComponent<RectTransform>()->SetAnchoredPosition({30, -500}); }},
      {"the text changes", [&] { label_->GetComponent<Text>()->SetText("Good night"); }},
      {"a sprite turns", [&] { scene_.engine().Find("creature")->transform().SetRotation(12); }},
  };
  for (const Change& c : changes) {
    c.apply();
    RgbaImage kept = Render();
    EXPECT_TRUE(Equal(kept, RenderFresh())) << c.what;
    for (int f = 0; f < StaticPrefix::kSettleFrames + 3; ++f) Render();
    EXPECT_TRUE(Equal(Render(), RenderFresh())) << c.what << ", settled again";
  }
}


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
