// The widget demo scene: it answers taps, every layout file builds, it matches its golden
// picture (software renderer, stand-in art), and the binary writes its screenshot.
#include <gtest/gtest.h>

#include "game/scenes/Game.h"

#include <cstdlib>

#include "app/UiDemoScene.h"
#include "engine/render/PngFile.h"
#include "engine/ui/Layouts.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "support/TempDir.h"
#include "support/TestArt.h"
#include "support/UiTestScene.h"

namespace fz {
namespace {

// Lies in the source tree, so storing a new picture changes the checkout, not the build folder.
const std::string kGolden = std::string(FUZZLET_SOURCE_DIR) + "/tests/app/golden/ui_demo.png";

// Prepares art, layout folder and scene registration for each test but loads no scene: tests that
// need the demo call LoadDemo() first, while the layout test builds on a bare canvas.
class UiDemoTest : public ::testing::Test {
 protected:
  void SetUp() override {
    scene_.renderer().LoadAssets(test::SharedTestArt());
    scene_.engine().Service<Layouts>().SetDirectory(std::string(FUZZLET_ASSET_DIR) + "/ui");
    UiDemoScene::Register(scene_.engine());
  }
  void LoadDemo() {
    ASSERT_TRUE(scene_.engine().scenes().LoadSceneNow(UiDemoScene::kName));
    // Runs ten frames before a test looks at the scene or taps it.
    scene_.Frames(10);
  }
  GameObject* Find(const std::string& name) { return scene_.engine().Find(name); }
  // The object must exist and carry a Text, as neither pointer is checked.
  std::string TextOf(const std::string& name) { return Find(name)->GetComponent<Text>()->text(); }
  test::UiTestScene scene_;
};

TEST_F(UiDemoTest, EveryLayoutFileBuildsAndBindsItsControllers) {
  Layouts& layouts = scene_.engine().Service<Layouts>();
  // Registered before the first Build, so that layouts naming a controller can bind it.
  Game::RegisterUiControllers(layouts);
  auto names = layouts.Names();
  ASSERT_FALSE(names.empty());
  GameObject* canvas = scene_.MakeCanvas("Canvas");
  for (const std::string& name : names) {
    // All layouts go under one canvas, and a failed one does not stop the loop, so one run reports
    // every broken file.
    Layouts::Result r = layouts.Build(name, &canvas->transform());
    EXPECT_TRUE(r) << r.error;
  }
}

TEST_F(UiDemoTest, ButtonsSlidersAndGroupsAnswerThePointer) {
  LoadDemo();
  scene_.Tap(scene_.CenterOf(Find("btnPrimary")));
  scene_.Tap(scene_.CenterOf(Find("btnPrimary")));
  EXPECT_EQ(TextOf("txtClicks"), "Tapped 2 times");
  // Neither tap may reach the counter: the text has to stay at two.
  scene_.Tap(scene_.CenterOf(Find("btnDisabled")));
  scene_.Tap(scene_.CenterOf(Find("btnFaded")));
  EXPECT_EQ(TextOf("txtClicks"), "Tapped 2 times");
  scene_.Tap(scene_.CenterOf(Find("btnSecondary")));
  EXPECT_EQ(TextOf("txtClicks"), "Tap a button");

  Rect bar = UiSystem::ScreenBounds(RectTransform::Of(*Find("sliderVolume")));
  // A quarter along the bar: with x 100 and width 400 the drag ends at x 200, which must read as
  // 0.25 and "25%".
  scene_.Drag(scene_.CenterOf(Find("sliderVolume")), {bar.x + bar.w * 0.25f, bar.y + bar.h / 2});
  EXPECT_NEAR(Find("sliderVolume")->GetComponent<Slider>()->value(), 0.25f, 0.01f);
  EXPECT_EQ(TextOf("txtVolume"), "25%");
}

// Compares with the stored picture; FUZZLET_UPDATE_GOLDEN=1 stores the new one instead.
TEST_F(UiDemoTest, LooksLikeItsGoldenPicture) {
  LoadDemo();
  std::string error;
  auto img = scene_.renderer().RenderImage(540, 960, &error);
  ASSERT_TRUE(img) << error;
  // Written before the comparison, so the picture is there to look at even when the test fails.
  if (const char* keep = std::getenv("FUZZLET_KEEP_SCREENS")) PngFile::Write(std::string(keep) + "/ui_demo.png", *img);
  if (const char* up = std::getenv("FUZZLET_UPDATE_GOLDEN"); up && std::string(up) == "1") {
    ASSERT_TRUE(PngFile::Write(kGolden, *img, &error)) << error;
    // GTEST_SKIP returns from the test, so a freshly stored picture is not compared with itself.
    GTEST_SKIP() << "golden picture written to " << kGolden;
  }
  auto golden = PngFile::Read(kGolden, &error);
  ASSERT_TRUE(golden) << error << " (make it with FUZZLET_UPDATE_GOLDEN=1)";
  ASSERT_EQ(golden->width, img->width);
  ASSERT_EQ(golden->height, img->height);
  // Small tolerance: a few counts anywhere, and a few stray pixels.
  long long far = 0, total = 0;
  // Steps four bytes per pixel and compares the first three. The largest channel difference
  // decides whether the pixel counts as far: 25 does, 24 does not.
  for (size_t i = 0; i < img->pixels.size(); i += 4) {
    int worst = 0;
    for (size_t c = 0; c < 3; ++c) {
      int d = std::abs(img->pixels[i + c] - golden->pixels[i + c]);
      worst = std::max(worst, d);
      total += d;
    }
    if (worst > 24) ++far;
  }
  size_t pixels = img->pixels.size() / 4;
  // At 540 x 960 there are 518400 pixels, so up to 1036 may differ clearly.
  EXPECT_LE(far, static_cast<long long>(pixels / 500)) << "pixels that differ clearly from the golden picture";
  // Catches a slight shift over the whole picture, which could leave each pixel under the limit of
  // 24.
  EXPECT_LE(static_cast<double>(total) / (pixels * 3), 1.0) << "mean difference per channel";
}

TEST(UiDemoBinary, HeadlessRunWritesTheScreenshotOfItsLastFrame) {
  test::TempDir dir;
  std::string png = dir / "ui.png";
  // Runs the real binary through the shell with SDL's offscreen video and dummy audio drivers, so
  // it needs neither a display nor a sound card. Its output goes to a file in the temporary
  // folder.
  std::string cmd = "cd '" + dir.path() + "' && SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy " + FUZZLET_BINARY +
                    " --headless --data-dir " + dir.path() + " --scene ui-demo --frames 10 --screenshot " + png + " >" +
                    dir.path() + "/out.txt 2>&1";
  ASSERT_EQ(std::system(cmd.c_str()), 0);
  std::string error;
  auto img = PngFile::Read(png, &error);
  ASSERT_TRUE(img) << error;
  EXPECT_EQ(img->width, 1080);
  EXPECT_EQ(img->height, 1920);
}

}  // namespace
}  // namespace fz
