// The settings popup, on the menu and on the play screen: volumes applied at once and kept
// in the player's data, the music brought back from silence, the toggles, the credits'
// round trip (and a close on the way there), the links, and the play statistics with the
// privacy page.
#include <gtest/gtest.h>

#include "engine/audio/SoundManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "game/machine/PSGameManager.h"
#include "game/machine/PlayScreenMainUIController.h"
#include "game/menu/MenuScreenRig.h"
#include "game/menu/PopupCreditController.h"
#include "game/menu/PopupSettingController.h"
#include "game/services/AnalyticsInit.h"
#include "game/services/RateUsManager.h"
#include "game/ui/PopupPrivacyController.h"
#include "engine/ui/Text.h"

namespace fz {
namespace {

using test::MenuScreenRig;

// Works the popup the way a player does: OpenSettings goes through the side menu, SetSlider sends
// pointer presses, and Volume reads the level the sound service really applies. Tests set the
// player's data or the catalog first and open afterwards, because what the popup shows is checked
// right after opening. Where only the value matters, a test calls the slider's SetValue and skips
// the pointer.
struct SettingsRig : MenuScreenRig {
  PopupSettingController& OpenSettings() {
    Open();
    ui->OnShowMenuClick();
    Click(&ui->ButtonOf(MenuScreenMainUIController::Popup::Setting)->gameObject());
    Seconds(0.5);
    auto* popup = engine.FindObjectOfType<PopupSettingController>(true);
    EXPECT_TRUE(popup && popup->isOpen());
    return *popup;
  }
  // A tap on the slider at a share of its length.
  void SetSlider(Slider& slider, float share) {
    // The tap point is worked out in screen space: for a slider starting at x 100 and 200 wide, a
    // share of 0.25 gives x 150, halfway up its height.
    Rect r = UiSystem::ScreenBounds(RectTransform::Of(slider.gameObject()));
    Vec2 at{r.x + r.w * share, r.y + r.h / 2};
    engine.Service<Input>().InjectPointerDown(at);
    // Press and release fall in separate frames, so the press is handled on its own before the
    // release arrives.
    Frames(1);
    engine.Service<Input>().InjectPointerUp(at);
    Frames(1);
  }
  float Volume(const char* category) { return engine.Service<SoundManager>().GetCategoryVolume(category); }
};

// The two volumes start at different values, so sliders or categories wired the wrong way round
// would show. A tapped value gets a tolerance of 0.02, as it comes from a position on the screen.
// The applied volume must match the stored one within 1e-6, since it should be the same number.
TEST(SettingsPopupTest, VolumesTakeEffectAtOnceAndGoIntoThePlayersData) {
  SettingsRig rig;
  rig.data().musicVolume = 0.8f;
  rig.data().soundVolume = 0.4f;
  PopupSettingController& s = rig.OpenSettings();
  EXPECT_FLOAT_EQ(s.sliderMusic->value(), 0.8f);
  EXPECT_FLOAT_EQ(s.sliderSound->value(), 0.4f);

  rig.SetSlider(*s.sliderSound, 0.25f);
  EXPECT_NEAR(rig.data().soundVolume, 0.25f, 0.02f);
  EXPECT_NEAR(rig.Volume("SFX"), rig.data().soundVolume, 1e-6f);
  EXPECT_NEAR(rig.Volume("Music"), 0.8f, 1e-6f) << "both categories follow the stored values";
  rig.SetSlider(*s.sliderMusic, 0.6f);
  EXPECT_NEAR(rig.data().musicVolume, 0.6f, 0.02f);
  EXPECT_NEAR(rig.Volume("Music"), rig.data().musicVolume, 1e-6f);
  EXPECT_NEAR(rig.Volume("SFX"), rig.data().soundVolume, 1e-6f);

  // Kept with the player: the next opening shows them, and the save holds them.
  rig.BackKey();
  rig.Seconds(0.5);
  // Opened again by hand, because OpenSettings would also run Open a second time. The reference s
  // is still used for the reopened popup.
  rig.ui->OnShowMenuClick();
  rig.Click(&rig.ui->ButtonOf(MenuScreenMainUIController::Popup::Setting)->gameObject());
  rig.Seconds(0.5);
  EXPECT_NEAR(s.sliderMusic->value(), 0.6f, 0.02f);
  const std::string json = DataManager::GenerateDataJsonString();
  // The search matches the start of the number, so 0.6 and 0.6043 both pass. On failure the first
  // 400 characters of the save are printed.
  EXPECT_NE(json.find("\"musicVolume\":0.6"), std::string::npos) << json.substr(0, 400);
}

// Raising the music from silence on the menu after a battle left half way played the
// battle's music: the mode outlives the play screen.
TEST(SettingsPopupTest, MusicRaisedFromSilenceComesBackAsTheScreenWantsIt) {
  struct Case {
    const char* what;
    bool onPlayScreen;
    GamePlayMode mode;
    bool musicPlaying;
    float raisedTo;
    const char* plays;  // what plays afterwards ("" for nothing)
  };
  const Case cases[] = {
      {"menu", false, GamePlayMode::Normal, false, 0.5f, "BGMusic"},
      {"menu after a battle left half way", false, GamePlayMode::Battle, false, 0.5f, "BGMusic"},
      {"play screen in battle", true, GamePlayMode::Battle, false, 0.5f, "BattleBGMusic"},
      {"play screen", true, GamePlayMode::Normal, false, 0.5f, "BGMusic"},
      {"still silent", false, GamePlayMode::Normal, false, 0.0f, ""},
  };
  // Each case gets a new rig, so no music, popup or stored volume carries over from the one
  // before.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SettingsRig rig;
    PopupSettingController* s = nullptr;
    if (c.onPlayScreen) {
      ASSERT_TRUE(rig.engine.scenes().LoadSceneNow(PlayScreenScene::kName));
      rig.Frames(3);
      s = rig.engine.FindObjectOfType<PopupSettingController>(true);
      ASSERT_NE(s, nullptr);
      s->Show();
      rig.Seconds(0.5);
    } else {
      s = &rig.OpenSettings();
    }
    // Set once the screen is up, just before the slider moves, so the choice of music is made with
    // this mode in force. The second case has Battle here but no play screen, and must still get
    // the menu's music.
    PSGameManager::gamePlayMode() = c.mode;
    auto& sound = rig.engine.Service<SoundManager>();
    // Volume zero comes first and the music is then stopped, so the next SetValue is a true rise
    // from silence. In the last case it sets zero again, and no music may start.
    s->sliderMusic->SetValue(0);
    sound.StopMusic();
    s->sliderMusic->SetValue(c.raisedTo);
    EXPECT_EQ(sound.currentMusic(), c.plays);
    // The mode is not held by the rig, so it is put back by hand; otherwise Battle would leak into
    // later tests.
    PSGameManager::gamePlayMode() = GamePlayMode::Normal;
  }
}

TEST(SettingsPopupTest, MusicStillPlayingIsNotStartedAgain) {
  SettingsRig rig;
  PopupSettingController& s = rig.OpenSettings();
  rig.Seconds(1);
  // Forgets what was played while the menu opened, so a BGMusic found below can only come from the
  // slider. Neither 0.3 nor 0.7 passes through silence.
  rig.audio->Clear();
  s.sliderMusic->SetValue(0.3f);
  s.sliderMusic->SetValue(0.7f);
  for (const auto& e : rig.audio->played()) EXPECT_NE(e, "BGMusic");
}

TEST(SettingsPopupTest, TheTogglesStoreNotificationsAndChatBubbles) {
  SettingsRig rig;
  PopupSettingController& s = rig.OpenSettings();
  EXPECT_TRUE(s.toggleNotification->isOn());
  EXPECT_TRUE(s.toggleFuzzletChatbox->isOn());
  rig.Click(&s.toggleNotification->gameObject());
  EXPECT_FALSE(rig.data().isNotificationEnabled);
  // The other flag is checked too, so a tap that changed both settings would fail here.
  EXPECT_TRUE(rig.data().isFuzzletChatboxEnabled);
  rig.Click(&s.toggleFuzzletChatbox->gameObject());
  EXPECT_FALSE(rig.data().isFuzzletChatboxEnabled);
  rig.Click(&s.toggleNotification->gameObject());
  EXPECT_TRUE(rig.data().isNotificationEnabled);
  // Shown as stored.
  rig.data().isFuzzletChatboxEnabled = true;
  // The last tap left this toggle off and the data was then changed directly, so it can only read
  // as on if Show takes the stored value again.
  s.Show();
  EXPECT_TRUE(s.toggleFuzzletChatbox->isOn());
}

TEST(SettingsPopupTest, TheCreditsTakeTheSettingsPlaceAndClosingThemBringsTheSettingsBack) {
  SettingsRig rig;
  PopupSettingController& s = rig.OpenSettings();
  int closed = 0;
  s.onClosed = [&] { ++closed; };
  rig.Click(&s.btnGroup->gameObject());
  rig.Seconds(0.5);
  PopupCreditController* credits = s.popupCreditController.get();
  ASSERT_NE(credits, nullptr);
  EXPECT_TRUE(credits->isOpen());
  EXPECT_FALSE(s.gameObject().activeSelf());
  // The settings must take their own back key handler away when they step aside, or there would be
  // three here. Once the credits close, the next back key reaches the settings, and after that
  // only one handler is left.
  EXPECT_EQ(rig.backKey->onKeyBackClicked.size(), 2u) << "the credits and the menu's quit";
  rig.BackKey();
  rig.Seconds(0.5);
  EXPECT_FALSE(credits->isOpen());
  EXPECT_TRUE(s.isOpen());
  EXPECT_EQ(closed, 0) << "the settings only stepped aside";
  rig.BackKey();
  rig.Seconds(0.5);
  EXPECT_FALSE(s.gameObject().activeSelf());
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(rig.backKey->onKeyBackClicked.size(), 1u);
}

// Closed on the way to the credits (the back key while the settings stepped aside), the
// credits still opened, and closing them brought the settings back.
TEST(SettingsPopupTest, ClosingTheSettingsWhileTheyStepAsideKeepsTheCreditsShut) {
  for (bool byKey : {true, false}) {
    SCOPED_TRACE(byKey ? "back key" : "close button");
    SettingsRig rig;
    PopupSettingController& s = rig.OpenSettings();
    int closed = 0;
    s.onClosed = [&] { ++closed; };
    s.OnGroupClicked();
    // One frame only, to catch the settings while they are still hiding. The half second used in
    // the test above would let the credits open.
    rig.Frames(1);
    ASSERT_TRUE(s.isHiding);
    if (byKey) {
      rig.BackKey();
    } else {
      s.OnCloseClicked();
    }
    // Twice the wait the other tests give this change of popups, so credits that opened late would
    // still be caught.
    rig.Seconds(1);
    EXPECT_FALSE(s.popupCreditController->gameObject().activeSelf());
    EXPECT_FALSE(s.gameObject().activeSelf());
    // Unlike stepping aside, this is a real close and must be reported exactly once.
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(rig.backKey->onKeyBackClicked.size(), 1u) << "only the menu's quit is left";
  }
}

TEST(SettingsPopupTest, RateAndCommunityButtonsShowOnlyWhereTheyLeadSomewhere) {
  struct Case {
    const char* what;
    std::string ratingWebPage;
    bool storeOpens;
    const char* rateOpens;  // "" : no rate button
  };
  const Case cases[] = {
      {"a desktop without a rating page", "", false, ""},
      {"a desktop with a rating page", "https://example.com/rate", false, "https://example.com/rate"},
      {"a device with a store", "https://example.com/rate", true, "market://details?id=com.fuzzlet.game"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SettingsRig rig;
    // Both the page and the store switch are set before opening, since the button's visibility is
    // checked straight after. When a store opens and a page is set as well, the store wins, as the
    // third case shows.
    rig.catalog->ratingWebPage = c.ratingWebPage;
    rig.links().storeLinksLead = c.storeOpens;
    PopupSettingController& s = rig.OpenSettings();
    EXPECT_EQ(s.btnRate->gameObject().activeSelf(), *c.rateOpens != '\0');
    if (*c.rateOpens) {
      rig.Click(&s.btnRate->gameObject());
      ASSERT_EQ(rig.links().opened.size(), 1u);
      EXPECT_EQ(rig.links().opened[0], c.rateOpens);
      // Emptied so that the fan page check below can compare the whole list with a single link.
      rig.links().opened.clear();
    }
    ASSERT_TRUE(s.btnFanpage->gameObject().activeSelf());
    rig.Click(&s.btnFanpage->gameObject());
    EXPECT_EQ(rig.links().opened, std::vector<std::string>{rig.catalog->fanpageLink});
  }
}

TEST(SettingsPopupTest, ThePlayScreensSettingsButtonOpensTheSameSettings) {
  SettingsRig rig;
  ASSERT_TRUE(rig.engine.scenes().LoadSceneNow(PlayScreenScene::kName));
  rig.Frames(3);
  PlayScreenMainUIController* hud = PSGameManager::Instance()->uiController.get();
  ASSERT_TRUE(hud->HasPopupOpener(PlayScreenMainUIController::Popup::Setting));
  // Unfolds the HUD's buttons first, so the later check that they are folded shows that opening
  // the settings did it.
  hud->OnShowMenuClick();
  // (The HUD takes no taps while the new machine fills: pressed by hand.)
  hud->OnPopupButtonClicked(PlayScreenMainUIController::Popup::Setting);
  rig.Seconds(0.5);
  auto* s = rig.engine.FindObjectOfType<PopupSettingController>(true);
  ASSERT_NE(s, nullptr);
  EXPECT_TRUE(s->isOpen());
  EXPECT_FALSE(hud->isButtonsShowed);
  rig.SetSlider(*s->sliderSound, 0.5f);
  EXPECT_NEAR(rig.Volume("SFX"), 0.5f, 0.02f);
}

// Two toggles share one setting, and the test follows it both ways: off at first, switched on in
// the settings, shown as on by the privacy page, switched off there, and shown as off when the
// settings return.
TEST(SettingsPopupTest, TheThirdToggleSharesPlayStatisticsAndThePrivacyPageTakesTheSettingsPlace) {
  SettingsRig rig;
  PopupSettingController& s = rig.OpenSettings();
  EXPECT_FALSE(s.toggleAnalytics->isOn());
  // The note is looked up beside the toggle, under the same parent.
  auto* note = s.toggleAnalytics->transform().parent()->Find("txtAnalyticsNote");
  ASSERT_NE(note, nullptr);
  EXPECT_NE(note->gameObject().GetComponent<Text>()->text().find("nothing is sent anywhere"), std::string::npos);
  rig.Click(&s.toggleAnalytics->gameObject());
  EXPECT_TRUE(AnalyticsInit::OptedIn(rig.engine));

  rig.Click(&s.btnPrivacy->gameObject());
  rig.Seconds(0.5);
  PopupPrivacyController* privacy = s.popupPrivacyController.get();
  ASSERT_NE(privacy, nullptr);
  EXPECT_TRUE(privacy->isOpen());
  EXPECT_FALSE(s.gameObject().activeSelf());
  EXPECT_EQ(rig.backKey->onKeyBackClicked.size(), 2u) << "the page and the menu's quit";
  EXPECT_TRUE(privacy->toggleAnalytics->isOn());
  rig.Click(&privacy->toggleAnalytics->gameObject());
  EXPECT_FALSE(AnalyticsInit::OptedIn(rig.engine));
  rig.BackKey();
  rig.Seconds(0.5);
  EXPECT_FALSE(privacy->gameObject().activeSelf());
  EXPECT_TRUE(s.isOpen());
  EXPECT_FALSE(s.toggleAnalytics->isOn()) << "the row follows the page";
  EXPECT_EQ(rig.backKey->onKeyBackClicked.size(), 2u) << "the settings and the menu's quit";
}

// One rule for the rating prompt and the settings' button: both lead to the same page.
TEST(SettingsPopupTest, TheRateButtonLeadsWhereTheRatingPromptDoes) {
  SettingsRig rig;
  // With the catalog's page empty and no rating manager, the button stays hidden, as the first
  // case of the links test shows. So a visible button here proves that the manager's own page was
  // used.
  rig.catalog->ratingWebPage = "";
  // Created before the settings open, so the manager is already there when the button's visibility
  // is checked.
  auto* rate = rig.engine.CreateGameObject("RateUsManager")->AddComponent<RateUsManager>();
  rate->ratingWebPage = "https://fuzzlet.example/rate";
  PopupSettingController& s = rig.OpenSettings();
  ASSERT_TRUE(s.btnRate->gameObject().activeSelf());
  rig.Click(&s.btnRate->gameObject());
  EXPECT_EQ(rig.links().opened, std::vector<std::string>{"https://fuzzlet.example/rate"});
}

}  // namespace
}  // namespace fz
