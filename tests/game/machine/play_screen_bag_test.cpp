// The creature bag and the gallery on the play screen as the game builds it: the HUD's
// buttons open them, the slots' ports see the bag, and a battle keeps the bag shut.
#include <gtest/gtest.h>

#include "game/creatures/CreaturePorts.h"
#include "game/creatures/PopupFuzzletBagController.h"
#include "game/creatures/PopupGalleryController.h"
#include "game/machine/GamePlayMode.h"
#include "game/machine/PSGameManager.h"
#include "game/machine/PlayScreenMainUIController.h"
#include "game/machine/PlayScreenRig.h"

namespace fz {
namespace {

using Popup = PlayScreenMainUIController::Popup;

TEST(PlayScreenBagTest, TheHudOpensTheBagAndTheGalleryButNoBagDuringABattle) {
  test::PlayScreenRig rig;
  rig.Open();
  rig.Frames(2);
  PlayScreenMainUIController* hud = rig.hud;
  ASSERT_TRUE(hud->HasPopupOpener(Popup::FuzzletBag));
  ASSERT_TRUE(hud->HasPopupOpener(Popup::Gallery));
  auto* bag = rig.engine.FindObjectOfType<PopupFuzzletBagController>(true);
  auto* gallery = rig.engine.FindObjectOfType<PopupGalleryController>(true);
  ASSERT_NE(bag, nullptr);
  ASSERT_NE(gallery, nullptr);
  CreaturePorts& ports = rig.engine.Service<CreaturePorts>();

  PSGameManager::gamePlayMode() = GamePlayMode::Battle;
  hud->OnPopupButtonClicked(Popup::FuzzletBag);
  rig.Seconds(0.5);
  EXPECT_FALSE(bag->gameObject().activeSelf());
  EXPECT_FALSE(ports.popups->isCreatureBagOpen());

  PSGameManager::gamePlayMode() = GamePlayMode::Normal;
  hud->OnPopupButtonClicked(Popup::FuzzletBag);
  rig.Seconds(0.5);
  EXPECT_TRUE(bag->isOpen());
  EXPECT_TRUE(ports.popups->isCreatureBagOpen());
  bag->OnCloseClicked();
  rig.Seconds(0.5);
  EXPECT_FALSE(ports.popups->isCreatureBagOpen());

  hud->OnPopupButtonClicked(Popup::Gallery);
  rig.Seconds(0.5);
  EXPECT_TRUE(gallery->isOpen());
}

}  // namespace
}  // namespace fz
