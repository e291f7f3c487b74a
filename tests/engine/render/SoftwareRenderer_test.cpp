// Pixels drawn by the software renderer from the stand-in atlas: sprites, tint, sliced
// panels, texts, clipping, missing sprites, and the screenshot file.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/PngFile.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "support/TempDir.h"
#include "support/TestArt.h"
#include "support/UiTestScene.h"

namespace fz {
namespace {

struct Rgb {
  int r, g, b;
};

// Leaves alpha out, so the comparisons below are about colour alone.
Rgb PixelAt(const RgbaImage& img, int x, int y) {
  const uint8_t* p = img.At(x, y);
  return {p[0], p[1], p[2]};
}

// The tolerance holds for each channel by itself and is inclusive: with 6, a channel of 249
// matches 255 and 248 does not.
bool Near(Rgb a, Rgb b, int tol = 6) {
  return std::abs(a.r - b.r) <= tol && std::abs(a.g - b.g) <= tol && std::abs(a.b - b.b) <= tol;
}

// Pixels in the rectangle that differ from the sky behind it.
int Painted(const RgbaImage& img, const RgbaImage& sky, int x0, int y0, int x1, int y1) {
  // x1 and y1 are excluded. Each pixel is compared with the sky at the same place, so the
  // background need not be one flat colour, and a difference of up to 10 per channel does not
  // count as painted.
  int n = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x)
      if (!Near(PixelAt(img, x, y), PixelAt(sky, x, y), 10)) ++n;
  return n;
}

class SoftwareRendererTest : public ::testing::Test {
 protected:
  void SetUp() override {
    scene_.renderer().LoadAssets(test::SharedTestArt());
    canvas_ = scene_.MakeCanvas("Canvas");
  }
  RgbaImage Render() {
    std::string error;
    auto img = scene_.renderer().RenderImage(1080, 1920, &error);
    EXPECT_TRUE(img) << error;
    // With the variable set, each drawing is also written out under the running test's name. A
    // test that renders several times uses the same file name each time, so look there for its
    // last picture.
    if (const char* keep = std::getenv("FUZZLET_KEEP_SCREENS"); keep && img)
      PngFile::Write(std::string(keep) + "/" + ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".png",
                     *img);
    return img ? *img : RgbaImage();
  }
  test::TempDir dir_;
  test::UiTestScene scene_;
  GameObject* canvas_ = nullptr;
};

TEST_F(SoftwareRendererTest, ATintedImageFillsItsRectangleAndNothingElse) {
  // Taken before the widget exists, so it shows the bare background to compare with.
  RgbaImage sky = Render();
  // Centred on 540, 960, the widget covers x 440 to 640 and y 910 to 1010. The points below lie 5
  // pixels inside its corner and 4 pixels beyond its edges.
  GameObject* w = scene_.MakeWidget("white", canvas_, {0, 0}, {200, 100});
  auto* img = w->AddComponent<Image>("ui/white");
  img->SetColor(Color::FromBytes(0xFF, 0x8A, 0x3D));
  RgbaImage out = Render();
  EXPECT_TRUE(Near(PixelAt(out, 540, 960), {0xFF, 0x8A, 0x3D}));
  EXPECT_TRUE(Near(PixelAt(out, 445, 915), {0xFF, 0x8A, 0x3D}));        // just inside the corner
  EXPECT_TRUE(Near(PixelAt(out, 436, 960), PixelAt(sky, 436, 960)));    // just outside the left edge
  EXPECT_TRUE(Near(PixelAt(out, 540, 1014), PixelAt(sky, 540, 1014)));  // below
}

TEST_F(SoftwareRendererTest, ASlicedPanelKeepsItsRoundCornersWhenStretched) {
  GameObject* w = scene_.MakeWidget("panel", canvas_, {0, 0}, {800, 400});
  w->AddComponent<Image>("ui/panel")->SetType(Image::Type::Sliced);
  RgbaImage out = Render();
  // The very corner is outside the 40 px radius; the middle of the edge is the border colour;
  // the centre is the cream face.
  int left = 540 - 400, top = 960 - 200;
  // Adding 0 turns the byte into an int. The face's red is 255, so anything less rules the face
  // out.
  EXPECT_LT(out.At(left + 2, top + 2)[0] + 0, 255);  // sky, not panel cream
  EXPECT_TRUE(Near(PixelAt(out, left + 3, 960), {0xE8, 0xD2, 0xB0}, 10));
  EXPECT_TRUE(Near(PixelAt(out, 540, 960), {0xFF, 0xF8, 0xEC}, 4));
  // The corner's arc is centred 40 pixels in from both edges. This point is 36 away from that
  // centre on each axis, about 51 in a straight line, so it is outside the radius. A corner that
  // lost its rounding would show the cream here.
  EXPECT_FALSE(Near(PixelAt(out, left + 4, top + 4), {0xFF, 0xF8, 0xEC}, 4));
}

TEST_F(SoftwareRendererTest, AWorldSpriteSitsWhereTheCameraPutsIt) {
  GameObject* cam = scene_.engine().CreateGameObject("Main Camera");
  cam->SetTag("MainCamera");
  cam->AddComponent<Camera>();
  GameObject* s = scene_.engine().CreateGameObject("creature");
  s->transform().SetPosition({-3, 5, 0});
  s->AddComponent<SpriteRenderer>("fuzzlet/1");
  RgbaImage out = Render();
  // 1920 / 20.48 = 93.75 px per unit; the 256 px sprite is 2.56 units, body centre a bit low.
  Vec2 at = cam->GetComponent<Camera>()->view().WorldToScreen({-3, 5});
  // The view puts -3, 5 at 258.75, 491.25. Screen y grows downwards, so adding 85 samples the body
  // at 258, 576.
  EXPECT_TRUE(Near(PixelAt(out, static_cast<int>(at.x), static_cast<int>(at.y + 85)), {0xFF, 0x6B, 0x35}, 12));
}

TEST_F(SoftwareRendererTest, TextDrawsInsideItsBoxInItsColour) {
  RgbaImage sky = Render();
  GameObject* w = scene_.MakeWidget("label", canvas_, {0, 0}, {600, 120});
  auto* t = w->AddComponent<Text>("Hello Fuzzlet");
  t->SetFontSize(64);
  t->SetBold(true);
  RgbaImage out = Render();
  // The box spans x 240 to 840 and y 900 to 1020. The two checks after this one leave a margin of
  // 10 pixels above and below it.
  EXPECT_GT(Painted(out, sky, 240, 900, 840, 1020), 2000);
  EXPECT_EQ(Painted(out, sky, 0, 0, 1080, 890), 0);
  EXPECT_EQ(Painted(out, sky, 0, 1030, 1080, 1920), 0);
  // Somewhere the glyphs are the text's dark brown.
  bool dark = false;
  // Scans the box's middle row and stops at the first match, since the exact place of a glyph
  // depends on the font.
  for (int x = 240; x < 840 && !dark; ++x) dark = Near(PixelAt(out, x, 960), {0x4A, 0x3B, 0x33}, 20);
  EXPECT_TRUE(dark);
}

TEST_F(SoftwareRendererTest, WrappedOrFittedTextStaysInsideItsBox) {
  RgbaImage sky = Render();
  struct Case {
    const char* what;
    bool wrap, bestFit;
  } cases[] = {{"wrapped", true, false}, {"shrunk to fit", false, true}};
  for (auto& c : cases) {
    // A 300 x 200 box at the centre (x 390..690, y 860..1060) and a sentence too long for a line.
    GameObject* w = scene_.MakeWidget(c.what, canvas_, {0, 0}, {300, 200});
    auto* t = w->AddComponent<Text>("A fuzzy friend hatched from the egg today");
    t->SetFontSize(40);
    t->SetWrap(c.wrap);
    t->SetBestFit(c.bestFit, 10);
    t->SetOutline(3, Color::White());
    RgbaImage out = Render();
    EXPECT_GT(Painted(out, sky, 390, 860, 690, 1060), 1500) << c.what;
    // Starting 5 pixels outside the box leaves room for the 3-pixel outline. The sentence would
    // run out sideways if it were neither wrapped nor shrunk, so the left and right are what is
    // checked.
    EXPECT_EQ(Painted(out, sky, 0, 0, 385, 1920), 0) << c.what;
    EXPECT_EQ(Painted(out, sky, 695, 0, 1080, 1920), 0) << c.what;
    // Removed at once so that the next case draws alone and the sky picture stays valid for it.
    scene_.engine().DestroyNow(w);
  }
}

TEST_F(SoftwareRendererTest, AMaskClipsWhatLiesOutsideIt) {
  RgbaImage sky = Render();
  GameObject* mask = scene_.MakeWidget("viewport", canvas_, {0, 0}, {200, 200});
  mask->AddComponent<RectMask>();
  // Three times the mask's size, it would cover x 240 to 840 without clipping, well into the areas
  // that must stay sky.
  GameObject* big = scene_.MakeWidget("big", mask, {0, 0}, {600, 600});
  big->AddComponent<Image>("ui/white")->SetColor(Color::Black());
  RgbaImage out = Render();
  EXPECT_TRUE(Near(PixelAt(out, 540, 960), {0, 0, 0}));
  EXPECT_EQ(Painted(out, sky, 0, 0, 1080, 858), 0);
  EXPECT_EQ(Painted(out, sky, 0, 0, 438, 1920), 0);
  // The mask's opening is 200 x 200, 40000 pixels, of which fewer than 10 may be missing.
  EXPECT_GT(Painted(out, sky, 440, 860, 640, 1060), 200 * 200 - 10);
}

TEST_F(SoftwareRendererTest, AMissingSpriteDrawsNothingAndWarnsOnce) {
  RgbaImage sky = Render();
  int warnings = 0;
  // Counts only warnings that name this sprite, so others logged during the drawing do not disturb
  // the result.
  int id = Log::AddListener([&](LogLevel level, std::string_view text) {
    if (level == LogLevel::Warning && text.find("no/such") != std::string_view::npos) ++warnings;
  });
  scene_.MakeWidget("a", canvas_, {0, 0}, {300, 300})->AddComponent<Image>("no/such");
  scene_.MakeWidget("b", canvas_, {0, 400}, {300, 300})->AddComponent<Image>("no/such");
  RgbaImage out = Render();
  // Two widgets drawn in two frames give four chances to warn, of which one may be used.
  Render();
  // The listener refers to the local counter, so it has to go before the test returns.
  Log::RemoveListener(id);
  EXPECT_EQ(Painted(out, sky, 0, 0, 1080, 1920), 0);
  EXPECT_EQ(warnings, 1);
}

TEST_F(SoftwareRendererTest, AScreenshotIsAPngOfTheAskedSize) {
  scene_.MakeWidget("w", canvas_, {0, 0}, {200, 200})->AddComponent<Image>("ui/round");
  // The test does not make the shots folder itself; it leaves that to Screenshot.
  std::string path = dir_ / "shots/one.png", error;
  ASSERT_TRUE(scene_.renderer().Screenshot(path, &error, 540, 960)) << error;
  auto img = PngFile::Read(path, &error);
  ASSERT_TRUE(img) << error;
  EXPECT_EQ(img->width, 540);
  EXPECT_EQ(img->height, 960);
  // At half size the canvas centre 540, 960 lands on 270, 480.
  EXPECT_TRUE(Near(PixelAt(*img, 270, 480), {255, 255, 255}));
}

TEST_F(SoftwareRendererTest, AWideOutputLetterboxesTheCanvasBetweenBlackBars) {
  const Rgb orange{0xFF, 0x8A, 0x3D};
  scene_.MakeWidget("w", canvas_, {0, 0}, {1080, 1920})
      ->AddComponent<Image>("ui/white")
      ->SetColor(Color::FromBytes(0xFF, 0x8A, 0x3D));
  // Positions are measured from the canvas centre with y upwards, so -490, 910 puts the square
  // exactly in the top-left corner. It is added after the orange image and has to show on top of
  // it.
  scene_.MakeWidget("dot", canvas_, {-540 + 50, 960 - 50}, {100, 100})->AddComponent<Image>("ui/white");
  std::string error;
  auto img = scene_.renderer().RenderImage(1600, 900, &error);
  ASSERT_TRUE(img) << error;
  // This test calls RenderImage directly, without the fixture's Render, so it keeps its picture
  // itself.
  if (const char* keep = std::getenv("FUZZLET_KEEP_SCREENS")) PngFile::Write(std::string(keep) + "/wide.png", *img);
  // The canvas is 506.25 x 900 in the middle; the 100 px square (47 px here) is its top-left corner.
  int left = static_cast<int>((1600 - 506.25f) / 2);
  // left is 546.875 cut to 546, and the scale is 900 / 1920 = 0.46875. The square therefore ends
  // about 47 pixels in, before the sample at 60. The canvas ends near x 1053, so left + 500 = 1046
  // is still orange and left + 510 = 1056 is in the bar.
  EXPECT_TRUE(Near(PixelAt(*img, left + 10, 10), {255, 255, 255}));
  EXPECT_TRUE(Near(PixelAt(*img, left + 60, 60), orange));
  EXPECT_TRUE(Near(PixelAt(*img, left + 500, 890), orange));
  EXPECT_TRUE(Near(PixelAt(*img, left - 3, 450), {0, 0, 0}));
  EXPECT_TRUE(Near(PixelAt(*img, left + 510, 450), {0, 0, 0}));
}

}  // namespace
}  // namespace fz
