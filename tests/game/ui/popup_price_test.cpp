// The shared priced dialog: the submit button and the price's colour, the shop when the
// money is short (the dialog never takes the price), the video button and the countdown.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"
#include "engine/render/RgbaImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/ApplicationManager.h"
#include "game/core/CorePorts.h"
#include "game/ui/ClockController.h"
#include "game/ui/Constraints.h"
#include "game/ui/PopupNoticeWithPriceController.h"
#include "game/ui/PopupRig.h"
#include "game/ui/SharedPopups.h"
#include "support/TextInk.h"

namespace fz {
namespace {

class PriceTest : public ::testing::Test, public test::PopupRig {
 protected:
  void SetUp() override {
    std::string error;
    ASSERT_TRUE(SharedPopups::Create(engine, &error)) << error;
    engine.CreateGameObject("ApplicationManager")->AddComponent<ApplicationManager>();
    engine.Service<CorePorts>().shop.Attach(shop);
    Frames(1);
    dialog = PopupNoticeWithPriceController::instance(engine);
    // The helpers below use dialog without checking it. A failed ASSERT in SetUp keeps the test
    // body from running with a null pointer.
    ASSERT_NE(dialog, nullptr);
  }
  PopupBaseController::Callback Note(std::string what) {
    return [this, what] { calls.push_back(what + (open() ? " (while open)" : "")); };
  }
  void Priced(int price, Currency currency) {
    dialog->Show("Unlock this slot?", price, currency, Note("submit"), Note("cancel"));
  }
  void Heal(double seconds) { dialog->ShowWithCountdownAndVideo("Heal now?", seconds, Note("video"), Note("cancel")); }
  bool open() const { return dialog->gameObject().activeSelf(); }
  bool shown(Button* b) const { return b->gameObject().activeSelf(); }
  DataManager& data() { return DataManager::Instance(); }

  PopupNoticeWithPriceController* dialog = nullptr;
  std::vector<std::string> calls;
  // The destructor's body runs before the members are destroyed, so the port lets go of the shop
  // while it still exists. The engine belongs to the base class and outlives both.
  ~PriceTest() override { engine.Service<CorePorts>().shop.Detach(shop); }
  // The play screen's shop: the tabs it was opened on and the last close callback.
  struct Shop : ShopPort {
    // Returning true tells the caller that a shop has opened. Nothing more happens until the test
    // itself calls the stored callback, which stands for the player closing the shop.
    bool openPlayScreenShop(int tab, std::function<void()> onClosed) override {
      tabs.push_back(tab);
      closed = std::move(onClosed);
      return true;
    }
    std::vector<int> tabs;
    std::function<void()> closed;
  } shop;
  // Short names for the shop's own fields. They are declared after shop, because members are
  // initialised in the order of their declaration.
  std::vector<int>& shopTabs = shop.tabs;
  std::function<void()>& shopClosed = shop.closed;
};

TEST_F(PriceTest, EachFormShowsItsParts) {
  Priced(30, Currency::Gold);
  EXPECT_TRUE(shown(dialog->btnSubmit));
  EXPECT_EQ(dialog->txtPrice->text(), "30");
  EXPECT_EQ(dialog->txtMessage->text(), "Unlock this slot?");
  EXPECT_FALSE(shown(dialog->btnVideo));
  EXPECT_EQ(dialog->txtVideoTitle->text(), "Free");
  EXPECT_FALSE(dialog->countdownContainer->activeSelf());

  // The same dialog is shown in three forms without a hide between them, so each form has to undo
  // the parts of the one before: here the submit button goes and the price falls from 30 to 0.
  Heal(90);
  EXPECT_FALSE(shown(dialog->btnSubmit));
  EXPECT_TRUE(shown(dialog->btnVideo));
  EXPECT_EQ(dialog->txtVideoTitle->text(), "Watch");
  EXPECT_TRUE(dialog->countdownContainer->activeSelf());
  // 90 seconds are one minute and 30 seconds, written with two digits each.
  EXPECT_EQ(dialog->txtCountdown->text(), "01:30");
  EXPECT_EQ(dialog->price, 0);

  Priced(0, Currency::Diamond);
  EXPECT_FALSE(shown(dialog->btnSubmit));  // only Cancel, the back key (and a video) lead out
  // Three shows leave one entry for the back key, not three.
  EXPECT_EQ(backKeys(), 1u);
}

TEST_F(PriceTest, ThePriceIsWhiteOnlyWhenThePlayerCanPay) {
  struct Case {
    const char* name;
    int gold, diamonds, price;
    Currency currency;
    bool white;
    const char* icon;
  };
  // In the cases that fall short the other currency is plentiful: 500 diamonds do not make up for
  // 99 gold against a price of 100. A check of the wrong balance would turn the price white.
  const Case cases[] = {
      {"exactly enough gold", 100, 0, 100, Currency::Gold, true, "icon/gold"},
      {"one gold short", 99, 500, 100, Currency::Gold, false, "icon/gold"},
      {"enough diamonds", 0, 6, 6, Currency::Diamond, true, "icon/diamond"},
      {"one diamond short", 900, 5, 6, Currency::Diamond, false, "icon/diamond"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    data().SetGold(c.gold);
    data().SetDiamond(c.diamonds);
    Priced(c.price, c.currency);
    EXPECT_EQ(dialog->txtPrice->color(), c.white ? Color::White() : Constraints::NOT_ENOUGH_MONEY_COLOR);
    EXPECT_EQ(dialog->imgCurrency->sprite(), c.icon);
  }
}

// WCAG relative luminance of an 8-bit sRGB pixel, and the contrast ratio of two.
double Luminance(const uint8_t* p) {
  auto lin = [](uint8_t v) {
    double c = v / 255.0;
    // Undoes the sRGB curve before the channels are weighted. Values up to 10 take the straight
    // part (10 / 255 = 0.039), from 11 on the power applies. White comes out as 1 and black as 0.
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * lin(p[0]) + 0.7152 * lin(p[1]) + 0.0722 * lin(p[2]);
}
double Contrast(const uint8_t* a, const uint8_t* b) {
  double la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// A price the player cannot pay is orange on an orange button (about 1.3 : 1). Whatever its
// colour, every stroke of the price must be framed by pixels that stand out from the
// button by at least 3 : 1, so the figure reads on every button.
TEST_F(PriceTest, EveryPriceIsFramedByPixelsThatStandOutFromItsButton) {
  engine.Service<Renderer>().LoadAssets(FUZZLET_ASSET_DIR);
  struct Case {
    const char* name;
    int gold, diamonds;
    Currency currency;
  };
  const Case cases[] = {
      {"gold, affordable (white)", 999, 0, Currency::Gold},
      {"gold, short (orange)", 0, 0, Currency::Gold},
      {"diamonds, short (orange)", 0, 0, Currency::Diamond},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    data().SetGold(c.gold);
    data().SetDiamond(c.diamonds);
    Priced(250, c.currency);
    Seconds(1);  // the popup has popped in
    Rect box = UiSystem::ScreenBounds(RectTransform::Of(dialog->txtPrice->gameObject()));
    const std::string price = dialog->txtPrice->text();
    // The dialog is drawn twice, without and with its price, and no frame passes in between. What
    // differs between the two pictures is therefore the price itself, with whatever is drawn
    // around its figures.
    dialog->txtPrice->SetText("");
    auto button = engine.Service<Renderer>().RenderImage(1080, 1920);
    dialog->txtPrice->SetText(price);
    auto shown = engine.Service<Renderer>().RenderImage(1080, 1920);
    ASSERT_TRUE(button && shown);
    int runs = 0, framed = 0;
    for (int y = static_cast<int>(box.y); y < static_cast<int>(box.y + box.h); ++y) {
      int start = -1;
      // Goes one step past the right edge of the box. That last x counts as not inked, without
      // looking at its pixel, so a run that reaches the edge is still closed and counted.
      for (int x = static_cast<int>(box.x); x <= static_cast<int>(box.x + box.w); ++x) {
        // Three bytes are compared: the colour without the alpha.
        bool inked = x < static_cast<int>(box.x + box.w) && std::memcmp(button->At(x, y), shown->At(x, y), 3) != 0;
        if (inked && start < 0) start = x;
        // Nothing to do inside a run or between runs. Only the first pixel after a run gets past
        // this line, with the run covering start to x - 1.
        if (inked || start < 0) continue;
        // A run of the price's pixels on this row: each end must reach 3 : 1 within 3 px.
        auto standsOut = [&](int from, int step) {
          // The bounds keep the search inside the run. For a run from 10 to 13 (x is 14) the left
          // end looks at 10, 11 and 12, the right end at 13, 12 and 11. A run of one pixel is
          // tested on that pixel from both sides.
          for (int i = 0; i < 3 && from + i * step >= start && from + i * step < x; ++i)
            if (Contrast(shown->At(from + i * step, y), button->At(from + i * step, y)) >= 3.0) return true;
          return false;
        };
        ++runs;
        // Both ends must pass: a stroke that stands out on one side only does not count as framed.
        if (standsOut(start, 1) && standsOut(x - 1, -1)) ++framed;
        start = -1;
      }
    }
    // Without strokes the ratio below would hold as 0 >= 0, so an undrawn price has to fail here.
    ASSERT_GT(runs, 20) << "the price drew almost nothing";
    // Allows about one stroke in twenty to miss. The division rounds down: of 250 runs, 237 must
    // be framed.
    EXPECT_GE(framed, runs * 95 / 100) << framed << " of " << runs << " strokes are framed";
  }
}

// A price of any length draws on its button beside the currency icon, never over it.
TEST_F(PriceTest, ThePriceDrawsBesideItsCurrencyIconAtAnyLength) {
  Renderer& renderer = engine.Service<Renderer>();
  renderer.LoadAssets(FUZZLET_ASSET_DIR);
  data().SetDiamond(0);
  Priced(20, Currency::Diamond);
  Seconds(1);
  Rect icon = UiSystem::ScreenBounds(RectTransform::Of(dialog->imgCurrency->gameObject()));
  Rect button = UiSystem::ScreenBounds(RectTransform::Of(dialog->btnSubmit->gameObject()));
  for (const char* price : {"20", "250", "99999"}) {
    SCOPED_TRACE(price);
    auto ink = test::TextInk(renderer, *dialog->txtPrice, price);
    ASSERT_TRUE(ink);
    // The drawn figures must begin at least 8 px to the right of the icon: with an icon that ends
    // at x = 500, at 508 or later. The longest price also has to end within the button.
    EXPECT_GE(ink->x, icon.x + icon.w + 8) << "on the icon";
    EXPECT_LE(ink->x + ink->w, button.x + button.w);
  }
}

TEST_F(PriceTest, ShortOfMoneyTheShopOpensAndThePriceIsRecolouredWhenItCloses) {
  struct Case {
    Currency currency;
    int tab;
  };
  for (const Case& c : {Case{Currency::Gold, CorePorts::kShopTabGold}, Case{Currency::Diamond, CorePorts::kShopTabDiamond}}) {
    SCOPED_TRACE(c.tab);
    // 10 gold and 1 diamond are both short of the price of 50, so either currency leads to the
    // shop.
    data().SetGold(10);
    data().SetDiamond(1);
    shopTabs.clear();
    Priced(50, c.currency);
    Seconds(0.5);
    Tap("btnSubmit");
    Seconds(0.5);
    // Going to the shop is not a way out of the dialog: it stays open underneath and has called
    // neither callback.
    EXPECT_TRUE(open());
    EXPECT_TRUE(calls.empty());
    ASSERT_EQ(shopTabs, (std::vector<int>{c.tab}));
    data().SetGold(60);
    data().SetDiamond(60);
    // Calling an empty std::function throws, so the test stops here if the dialog passed no close
    // callback.
    ASSERT_TRUE(shopClosed);
    shopClosed();
    // No frame passes after the shop's close, so the dialog recolours the price within that
    // callback, from the balance of 60 set just before.
    EXPECT_EQ(dialog->txtPrice->color(), Color::White());
    dialog->onButtonCancelClick();
    Seconds(0.5);
    // Drops the "cancel" of the tidy-up close, so the next round starts with an empty list.
    calls.clear();
  }
}

TEST_F(PriceTest, PayingIsLeftToOnSubmitAfterTheHide) {
  data().SetGold(80);
  Priced(50, Currency::Gold);
  Seconds(0.5);
  Tap("btnSubmit");
  Seconds(0.5);
  EXPECT_FALSE(open());
  EXPECT_EQ(calls, (std::vector<std::string>{"submit"}));
  // The balance is still the full 80: the dialog only checks that 50 can be paid, and the callback
  // here takes nothing.
  EXPECT_EQ(data().Gold(), 80);
  EXPECT_TRUE(shopTabs.empty());
}

TEST_F(PriceTest, CancelAndTheBackKeyRunOnCancel) {
  for (bool backKey : {false, true}) {
    SCOPED_TRACE(backKey ? "back key" : "close button");
    calls.clear();
    Priced(5, Currency::Gold);
    Seconds(0.5);
    if (backKey) BackKey();
    else Tap("btnCancel");
    Seconds(0.5);
    EXPECT_EQ(calls, (std::vector<std::string>{"cancel"}));
    EXPECT_EQ(backKeys(), 0u);
  }
}

TEST_F(PriceTest, TheCountdownTicksTheClockAndAtZeroCancelsNotWatches) {
  Heal(3);
  Transform* needle = dialog->clockController->needle;
  ASSERT_NE(needle, nullptr);
  EXPECT_EQ(dialog->txtCountdown->text(), "00:03");
  Live(1.0);
  EXPECT_EQ(dialog->txtCountdown->text(), "00:02");
  // One tick of a second turns the needle by a quarter, to -90 degrees.
  EXPECT_FLOAT_EQ(needle->localRotation(), -90);
  Live(1.0);
  EXPECT_EQ(dialog->txtCountdown->text(), "00:01");
  EXPECT_TRUE(calls.empty());
  // Brings the total to 3.5 s: the countdown runs out at 3 and the rest is left for the hide and
  // its callback.
  Live(1.5);
  EXPECT_FALSE(open());
  EXPECT_EQ(calls, (std::vector<std::string>{"cancel"}));
  EXPECT_EQ(backKeys(), 0u);
  // A countdown that went on after zero would cancel a second time in this stretch.
  Live(3);
  EXPECT_EQ(calls.size(), 1u);
}

TEST_F(PriceTest, ShowingAgainWithoutACountdownStopsTheRunningOne) {
  Heal(2);
  Frames(1);
  Priced(5, Currency::Gold);
  // Twice the length of the first countdown. Had it gone on behind the priced form, it would have
  // closed the dialog and run "cancel" by now.
  Live(4);
  EXPECT_TRUE(open());
  EXPECT_TRUE(calls.empty());
}

TEST_F(PriceTest, TheVideoButtonTakesInputOnlyIfAVideoWasReadyAndPaysOnVideoWatched) {
  // Ten minutes on the clock, so the countdown cannot end the dialog during the test.
  Heal(600);
  EXPECT_FALSE(dialog->btnVideo->interactable());
  auto ad = LoadRewardedVideo();
  // Shown once more after the video has loaded, because the button is judged by whether one is
  // ready at the time of the show.
  Heal(600);
  EXPECT_TRUE(dialog->btnVideo->interactable());
  Seconds(0.5);
  Tap("btnVideo");
  ASSERT_EQ(ad->shows, 1);
  ad->EarnReward();
  Seconds(0.5);
  EXPECT_FALSE(open());
  // Only the video callback runs: the hide that follows the reward must not report a cancel as
  // well.
  EXPECT_EQ(calls, (std::vector<std::string>{"video"}));
}

}  // namespace
}  // namespace fz
