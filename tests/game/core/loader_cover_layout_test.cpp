// The loading cover fades in over the splash screen. Its logo once sat 60 px higher and
// smaller than the splash's, so two logos showed during the fade and the logo then jumped.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/Layouts.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "support/UiTestScene.h"

namespace fz {
namespace {

Rect LogoOf(test::UiTestScene& scene, const std::string& layout) {
  Layouts& layouts = scene.engine().Service<Layouts>();
  layouts.SetDirectory(std::string(FUZZLET_ASSET_DIR) + "/ui");
  Layouts::Result r = layouts.Build(layout);
  EXPECT_TRUE(r) << r.error;
  if (!r) return {};
  scene.Frames(1);
  GameObject* logo = scene.engine().Find(r.root->name() + "/imgLogo");
  EXPECT_NE(logo, nullptr) << layout;
  Rect bounds = logo ? UiSystem::ScreenBounds(RectTransform::Of(*logo)) : Rect{};
  scene.engine().Destroy(r.root);
  scene.Frames(1);
  return bounds;
}

TEST(LoaderCover, ItsLogoLiesExactlyOnTheSplashLogo) {
  test::UiTestScene scene;
  Rect splash = LogoOf(scene, "splash");
  Rect cover = LogoOf(scene, "scene_loader");
  EXPECT_GT(splash.w, 0);
  EXPECT_EQ(cover, splash);
}

}  // namespace
}  // namespace fz
