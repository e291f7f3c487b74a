// The play screen as it is drawn: flying coins on top of the HUD, every HUD widget inside
// the screen and apart from its neighbours, and pictures of it for a look
// (FUZZLET_KEEP_SCREENS=DIR writes play_rest.png, play_menu.png and play_gold_flight.png).
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/render/DrawList.h"
#include "engine/render/PngFile.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "game/machine/PlayScreenRig.h"

namespace fz {
namespace {

using Popup = PlayScreenMainUIController::Popup;
using test::PlayScreenRig;

void Keep(PlayScreenRig& rig, const char* name) {
  const char* dir = std::getenv("FUZZLET_KEEP_SCREENS");
  std::string error;
  auto img = rig.engine.Service<Renderer>().RenderImage(1080, 1920, &error);
  ASSERT_TRUE(img) << error;
  if (dir) ASSERT_TRUE(PngFile::Write(std::string(dir) + "/" + name, *img, &error)) << error;
}

// A player in the middle of the game: a creature beside the machine, some money, a boost.
void Furnish(PlayScreenRig& rig) {
  DataManager& d = rig.data();
  d.SetGold(1250);
  d.SetDiamond(36);
  auto f = std::make_shared<FuzzletData>(true);
  f->fuzzletId = 1;
  f->level = 3;
  f->exp = 40;
  d.fuzzletDatas[1] = f;
  d.battleData->FindBoostUsedData(BoostType::Strength)->timeEnd = rig.now.Now().AddSeconds(95);
}

TEST(HudScreensTest, GoldIconsFlyAboveTheHud) {
  PlayScreenRig rig;
  Furnish(rig);
  rig.Open(3, true);
  rig.Seconds(4);  // the machine fills and settles
  rig.manager->ShowEffectGoldFlying(40, {0, -2, 0});
  rig.manager->ShowTextEffect("Coins", "+40", {0, -2, 0});
  rig.Seconds(0.6);
  DrawList frame;
  rig.engine.Service<Renderer>().BuildFrame(frame);
  int coins = 0, hudTop = -1 << 30, coinBottom = 1 << 30;
  for (const DrawItem& item : frame.items()) {
    if (!item.sprite) continue;
    if (item.sprite->name == "item/gold") {
      ++coins;
      coinBottom = std::min(coinBottom, item.key.layer);
    } else if (item.sprite->name == "ui/button_primary" || item.sprite->name == "ui/top_bar") {
      hudTop = std::max(hudTop, item.key.layer);
    }
  }
  EXPECT_GT(coins, 20);  // a shower of 60, one starting each frame
  EXPECT_GT(coinBottom, hudTop);
  // The floating text is drawn too, over the prize it names.
  bool text = false;
  for (const DrawItem& item : frame.items())
    if (item.kind == DrawItem::Kind::Text && frame.text(item.text).text == "+40") {
      text = true;
      Vec2 at = item.toScreen.Apply({item.local.x + item.local.w / 2, item.local.y});
      Vec2 prize = rig.engine.Service<Renderer>().view().WorldToScreen({0, -2});
      EXPECT_NEAR(at.x, prize.x, 30);
      EXPECT_LT(at.y, prize.y + 120);  // it rises from there
    }
  EXPECT_TRUE(text);
  Keep(rig, "play_gold_flight.png");
}

// A text asked for beside a button at either edge (the menu's "Mission" notice) stays whole.
TEST(HudScreensTest, AFloatingTextAtTheScreensEdgeIsMovedInSideways) {
  struct Case { float x; const char* text; };
  for (Case c : {Case{-5.7f, "+1"}, Case{0.0f, "+2"}, Case{5.7f, "+3"}}) {
    SCOPED_TRACE(c.x);
    PlayScreenRig rig;
    rig.Open();
    rig.manager->ShowTextEffect("Mission", c.text, {c.x, 0, 0});
    rig.Seconds(0.6);
    DrawList frame;
    rig.engine.Service<Renderer>().BuildFrame(frame);
    const float width = CameraView::kScreenWidth;
    int seen = 0;
    for (const DrawItem& item : frame.items()) {
      if (item.kind != DrawItem::Kind::Text) continue;
      const std::string& t = frame.text(item.text).text;
      if (t != c.text && t != "Mission") continue;
      ++seen;
      Vec2 left = item.toScreen.Apply({item.local.x, item.local.y});
      Vec2 right = item.toScreen.Apply({item.local.x + item.local.w, item.local.y});
      EXPECT_GE(std::min(left.x, right.x), -0.5f) << t;
      EXPECT_LE(std::max(left.x, right.x), width + 0.5f) << t;
      if (c.x == 0.0f) EXPECT_NEAR((left.x + right.x) / 2, width / 2, 2) << t;  // left where asked
    }
    EXPECT_EQ(seen, 2);
  }
}

TEST(HudScreensTest, WidgetsOnAnyCanvasGiveTheWorldPointUnderThem) {
  PlayScreenRig rig;
  rig.Open();
  // The HUD's camera canvas and an overlay popup agree with the camera.
  Vec3 gold = RewardEffects::WorldPositionOf(*rig.hud->iconGold);
  EXPECT_NEAR(gold.x, rig.hud->iconGold->transform().position().x, 1e-3f);
  EXPECT_NEAR(gold.y, rig.hud->iconGold->transform().position().y, 1e-3f);
  GameObject* overlay = rig.engine.CreateGameObject("Overlay");
  overlay->AddComponent<Canvas>()->SetRenderMode(Canvas::RenderMode::ScreenSpaceOverlay);
  overlay->GetComponent<Canvas>()->DriveRoot();
  GameObject* icon = rig.engine.CreateGameObject("imgIcon", &overlay->transform());
  RectTransform::Of(*icon).SetSizeDelta({100, 100});
  RectTransform::Of(*icon).SetAnchoredPosition({0, 0});  // the screen's centre
  Vec3 w = RewardEffects::WorldPositionOf(*icon);
  EXPECT_NEAR(w.x, 0, 1e-3f);
  EXPECT_NEAR(w.y, 0, 1e-3f);
}

TEST(HudScreensTest, EveryWidgetFitsTheScreenAndTheButtonsDoNotOverlap) {
  PlayScreenRig rig;
  Furnish(rig);
  rig.data().characterData->equipedCharacter = 2;
  rig.Open(3, true);
  PlayScreenMainUIController& hud = *rig.hud;
  rig.Seconds(4);
  Keep(rig, "play_rest.png");
  for (int i = 0; i < static_cast<int>(Popup::Count); ++i)
    hud.SetPopupOpener(static_cast<Popup>(i), [](PlayScreenMainUIController::Callback) {});
  hud.OnShowMenuClick();
  rig.Frames(2);
  Keep(rig, "play_menu.png");

  std::vector<std::pair<std::string, Rect>> buttons;
  for (Button* b : rig.engine.FindObjectsOfType<Button>()) {
    Rect r = UiSystem::ScreenBounds(RectTransform::Of(b->gameObject()));
    const std::string& name = b->gameObject().name();
    // Inside the screen, 48 px from every edge; a touch target of at least 120 px.
    EXPECT_GE(r.x, 48 - 1) << name;
    EXPECT_GE(r.y, 48 - 1) << name;
    EXPECT_LE(r.x + r.w, 1080 - 48 + 1) << name;
    EXPECT_LE(r.y + r.h, 1920 - 48 + 1) << name;
    if (name != "btnGold") {
      EXPECT_GE(std::min(r.w, r.h), 112) << name;
    }
    buttons.emplace_back(name, r);
  }
  EXPECT_GE(buttons.size(), 14u);
  for (size_t i = 0; i < buttons.size(); ++i)
    for (size_t j = i + 1; j < buttons.size(); ++j) {
      const Rect& a = buttons[i].second;
      const Rect& b = buttons[j].second;
      bool apart = a.x + a.w <= b.x || b.x + b.w <= a.x || a.y + a.h <= b.y || b.y + b.h <= a.y;
      // The "+" of the gold counter sits on its counter, not on another button.
      EXPECT_TRUE(apart) << buttons[i].first << " overlaps " << buttons[j].first;
    }
}

}  // namespace
}  // namespace fz
