// The gallery scene and the demo ad card: their layouts bind, the gallery walks from one
// popup to the next, and the card follows the demo service and pays only at the end.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/services/DemoAdCardController.h"
#include "game/ui/PopupDemoController.h"
#include "game/ui/PopupDemoScene.h"
#include "game/ui/PopupNoticeController.h"
#include "game/ui/PopupRig.h"
#include "platform/DemoVideoAdsService.h"

namespace fz {
namespace {

TEST(PopupGallery, OpensTheFirstPopupAndTheNextAMomentAfterItCloses) {
  test::PopupRig r(AdsMode::Off);
  PopupDemoScene::Register(r.engine);
  ASSERT_TRUE(r.engine.scenes().LoadSceneNow(PopupDemoScene::kName));
  r.Seconds(1);
  // The pointer stays good for the whole test, as the gallery shows its first two popups through
  // the same notice object, first as a message and then as a dialog.
  auto* notice = PopupNoticeController::instance(r.engine);
  ASSERT_NE(notice, nullptr);
  ASSERT_TRUE(notice->isOpen());
  EXPECT_EQ(notice->popupType, PopupNoticeController::PopupType::Message);
  notice->onButtonDoneClick();
  r.Seconds(0.3);
  EXPECT_FALSE(notice->gameObject().activeSelf());
  // The pause runs from the close, so the next popup is looked for only after the hide has had its
  // 0.3 s.
  r.Seconds(PopupDemoController::kPause);
  EXPECT_TRUE(notice->isOpen());
  EXPECT_EQ(notice->popupType, PopupNoticeController::PopupType::Dialog);
  auto* gallery = r.engine.FindObjectOfType<PopupDemoController>();
  ASSERT_NE(gallery, nullptr);
  // The step already reads 2 while the second popup is open, and the first event holds the title
  // and the button of the popup that was closed.
  EXPECT_EQ(gallery->State()["step"], 2);
  EXPECT_EQ(gallery->State()["events"][0], "Message: OK");
}

TEST(DemoAdCard, ShowsTheCountdownAndAnEarlyCloseGivesUpTheReward) {
  test::PopupRig r(AdsMode::Demo);
  r.engine.Service<VideoAdsPlatform>().Install(AdsMode::Demo);  // the real demo service
  auto* demo = dynamic_cast<DemoVideoAdsService*>(r.engine.Service<VideoAdsPlatform>().service());
  // The cast yields null if another kind of service was installed, and the rest of the test needs
  // the demo one.
  ASSERT_NE(demo, nullptr);
  DemoAdCardController* card = DemoAdCardController::Install(r.engine);
  ASSERT_NE(card, nullptr);
  EXPECT_FALSE(card->gameObject().activeSelf());

  std::shared_ptr<FullScreenAd> ad;
  // Both rounds use the same card and service, so the second also shows that the countdown starts
  // again from 5 after an early close.
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round == 0 ? "closed early" : "watched");
    demo->Load(AdKind::Rewarded, "unit", {}, [&](std::shared_ptr<FullScreenAd> a, std::optional<AdError>) { ad = a; });
    // The service answers a load after a delay, so the ad is looked for only after 1.1 s.
    r.Seconds(1.1);
    ASSERT_TRUE(ad);
    int paid = 0;
    ad->Show([&] { ++paid; });
    r.Frames(1);
    EXPECT_TRUE(card->gameObject().activeSelf());
    EXPECT_EQ(card->txtSecondsLeft->text(), "5");
    r.Seconds(2);
    EXPECT_EQ(card->txtSecondsLeft->text(), "3");
    // The early round stops with 3 on the card and pays nothing. The other waits 2 + 3.1 = 5.1 s
    // in total, just past the five seconds, and the card closes by itself and pays once.
    if (round == 0) r.Tap("btnCloseAd");
    else r.Seconds(3.1);
    EXPECT_FALSE(card->gameObject().activeSelf());
    EXPECT_EQ(paid, round == 0 ? 0 : 1);
  }
}

}  // namespace
}  // namespace fz
