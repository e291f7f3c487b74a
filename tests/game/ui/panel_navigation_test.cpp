// The panel navigator: pushes and pops that slide, pop-to, the mask that swallows taps while
// a slide runs, refused moves, the first frame, and modal cards.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/PanelNavigationController.h"
#include "support/LogCapture.h"
#include "support/UiTestScene.h"

namespace fz {
namespace {

// Checks the navigator through what can be observed from outside: the stack, page positions,
// active flags, warnings and one shared log of notifications. A typical test builds pages, lets a
// frame run so that the initial page lands at the bottom, clears the log, then pushes, pops or
// presents and steps time by frames. State is read both straight after a call and after the slide
// or fade, since part of a move happens at once and the rest at its end. Cards use the same
// fixture, with fades in place of slides.
class PanelNavigation : public ::testing::Test {
 protected:
  PanelNavigation() { canvas = ui.MakeCanvas("Canvas"); }

  // Anchors at opposite corners with zero offsets stretch the object over its parent, so a page is
  // as wide as the canvas and a slide covers that width.
  static void Fill(GameObject& go) {
    RectTransform& rt = RectTransform::Of(go);
    rt.SetAnchors({0, 0}, {1, 1});
    rt.SetOffsetMin({0, 0});
    rt.SetOffsetMax({0, 0});
  }
  // A navigator over the whole canvas whose moves are written to the log.
  PanelNavigationController* MakeNavigator(const std::string& name = "Nav") {
    GameObject* go = engine.CreateGameObject(name, &canvas->transform());
    Fill(*go);
    auto* nav = go->AddComponent<PanelNavigationController>();
    nav->willMoveToPanelController.AddListener(
        [this](PanelNavigationController&, PanelController& p) { log.push_back("willMove " + p.gameObject().name()); });
    nav->didMoveToPanelController.AddListener(
        [this](PanelNavigationController&, PanelController& p) { log.push_back("didMove " + p.gameObject().name()); });
    return nav;
  }
  // An opaque page whose four notifications are written to the log.
  template <class T = PanelController>
  T* MakePanel(const std::string& name) {
    GameObject* go = engine.CreateGameObject(name, &canvas->transform());
    Fill(*go);
    go->AddComponent<Image>();
    T* p = go->AddComponent<T>();
    p->onPanelWillAppear = [this, name] { log.push_back(name + " willAppear"); };
    p->onPanelDidAppear = [this, name] { log.push_back(name + " didAppear"); };
    p->onPanelWillDissappear = [this, name] { log.push_back(name + " willDisappear"); };
    p->onPanelDidDissappear = [this, name] { log.push_back(name + " didDisappear"); };
    return p;
  }
  // A navigator that has run its first frame with `initial` at the bottom, log emptied.
  PanelNavigationController* Started(PanelController* initial) {
    auto* nav = MakeNavigator();
    // The initial page has to be set before the frame that takes it in; null starts the navigator
    // with an empty stack.
    nav->initialPanel = initial;
    ui.Frames(1);
    log.clear();
    return nav;
  }
  // Lists the stack from bottom to top and skips handles whose page is gone.
  std::vector<std::string> StackOf(const PanelNavigationController& nav) {
    std::vector<std::string> names;
    for (const auto& p : nav.panelControllers)
      if (p) names.push_back(p->gameObject().name());
    return names;
  }
  static float X(PanelController* p) { return p->rectTransform().anchoredPosition().x; }
  static bool Active(PanelController* p) { return p->gameObject().activeSelf(); }
  // Converts to whole frames at 60 per second, rounded: 0.3 becomes 18 and 0.45 becomes 27.
  void Seconds(double s) { ui.Frames(static_cast<int>(s * 60 + 0.5)); }

  test::UiTestScene ui;
  // Bound to ui, which must therefore be declared first: members are initialised in declaration
  // order.
  Engine& engine = ui.engine();
  GameObject* canvas = nullptr;
  std::vector<std::string> log;
};

TEST_F(PanelNavigation, PushSlidesTheNewPageInFromTheRightAndPopSlidesItAwayToTheRight) {
  auto* a = MakePanel("A");
  auto* nav = Started(a);
  auto* b = MakePanel("B");
  const float width = 1080;
  int pushed = 0;
  nav->pushPanelController(b, true, [&] { ++pushed; });
  // The flag and the first three notifications are already there when the call returns; the rest
  // comes with the frames.
  EXPECT_TRUE(nav->isTransitioning());
  EXPECT_EQ(log, (std::vector<std::string>{"willMove B", "A willDisappear", "B willAppear"}));
  Seconds(0.3);
  // Mid-slide the old page has moved left by more than 216 pixels, while the new one is still
  // between 0 and 864.
  EXPECT_LT(X(a), -0.2f * width);
  EXPECT_GT(X(b), 0.f);
  EXPECT_LT(X(b), width * 0.8f);
  EXPECT_FLOAT_EQ(b->canvasGroup().alpha(), 1);
  EXPECT_EQ(pushed, 0);

  Seconds(0.4);
  EXPECT_FALSE(nav->isTransitioning());
  EXPECT_EQ(pushed, 1);
  EXPECT_EQ(log, (std::vector<std::string>{"willMove B", "A willDisappear", "B willAppear", "B didAppear",
                                           "A didDisappear", "didMove B"}));
  EXPECT_EQ(StackOf(*nav), (std::vector<std::string>{"A", "B"}));
  EXPECT_FALSE(Active(a));
  EXPECT_TRUE(Active(b));
  EXPECT_FLOAT_EQ(X(b), 0);
  EXPECT_FLOAT_EQ(X(a), 0) << "the page slid out is put back for its return";
  EXPECT_TRUE(a->isVisible == false && b->isVisible);

  log.clear();
  // A popped page is destroyed, so the raw pointer must not be used afterwards; the handle turns
  // empty and can still be asked.
  Handle<PanelController> gone(b);
  nav->PopPanelController(true);
  EXPECT_TRUE(Active(a)) << "the page below shows as the slide starts";
  Seconds(0.3);
  EXPECT_GT(X(b), 0.2f * width);
  EXPECT_LT(X(a), 0.f);
  // A quarter of 1080 is 270, so the lower bound is -271, with one pixel to spare.
  EXPECT_GT(X(a), -0.25f * width - 1) << "the page below comes back from a quarter width";
  Seconds(0.4);
  // On a pop willMove follows the two page notifications, whereas on a push it comes before them.
  EXPECT_EQ(log, (std::vector<std::string>{"B willDisappear", "A willAppear", "willMove A", "B didDisappear",
                                           "A didAppear", "didMove A"}));
  EXPECT_EQ(StackOf(*nav), std::vector<std::string>{"A"});
  EXPECT_FALSE(gone) << "a popped page is destroyed";
  EXPECT_FALSE(nav->isTransitioning());
}

TEST_F(PanelNavigation, WhileASlideRunsTheMaskTakesEveryTap) {
  auto* nav = Started(MakePanel("A"));
  auto* b = MakePanel("B");
  GameObject* btn = ui.MakeWidget("btnOnB", &b->gameObject(), {0, 0}, {400, 200});
  btn->AddComponent<Image>();
  int clicks = 0;
  btn->AddComponent<Button>()->onClick.AddListener([&] { ++clicks; });
  nav->pushPanelController(b, true);
  Seconds(0.45);  // the button is on screen, near its place
  ui.Tap(ui.CenterOf(btn));
  EXPECT_EQ(clicks, 0);
  Seconds(0.5);
  // The same tap now counts, which shows that the mask and not a wrong position stopped the first
  // one.
  ui.Tap(ui.CenterOf(btn));
  EXPECT_EQ(clicks, 1);
}

TEST_F(PanelNavigation, PushingTheTopDoesNothingAndPushingALowerPageMovesItToTheTop) {
  auto* a = MakePanel("A");
  auto* nav = Started(a);
  auto* b = MakePanel("B");
  auto* c = MakePanel("C");
  nav->pushPanelController(b, false);
  nav->pushPanelController(c, false);
  log.clear();
  int called = 0;
  // Pushing the page already on top is silent: it sends no notification and also drops the
  // callback, so a caller cannot wait for it.
  nav->pushPanelController(c, false, [&] { ++called; });
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(called, 0);

  // The page is moved, not added a second time: A, B, C becomes B, C, A, and the covered pages are
  // hidden.
  nav->pushPanelController(a, false);
  EXPECT_EQ(StackOf(*nav), (std::vector<std::string>{"B", "C", "A"}));
  EXPECT_TRUE(Active(a));
  EXPECT_FALSE(Active(b));
  EXPECT_FALSE(Active(c));
  EXPECT_EQ(a->transform().GetSiblingIndex(), nav->transform().childCount() - 1) << "the top draws last";
}

TEST_F(PanelNavigation, PoppingAnEmptyOrOnePageStackOnlyWarns) {
  struct Case {
    bool withPage;
    const char* warning;
  };
  for (const Case& c : {Case{false, "Can't PopPanelController, Top Panel is null"},
                        Case{true, "Can't PopPanelController, This is the root Panel"}}) {
    // A null initial page leaves the stack empty, which gives the first warning; a single page
    // counts as the root and gives the second.
    auto* nav = Started(c.withPage ? MakePanel("Only") : nullptr);
    test::LogCapture logs;
    int called = 0;
    nav->PopPanelController(true, [&] { ++called; });
    Seconds(1);
    EXPECT_EQ(logs.Count(LogLevel::Warning, c.warning), 1) << c.warning;
    EXPECT_EQ(StackOf(*nav).size(), c.withPage ? 1u : 0u);
    EXPECT_EQ(called, 0);
    EXPECT_FALSE(nav->isTransitioning());
  }
}

// Four pages deep, pop-to takes the pages between away at once and slides only the top.
TEST_F(PanelNavigation, PopToRemovesThePagesBetweenAtOnceAndSlidesTheTopAway) {
  struct Case {
    int destination;
    std::vector<std::string> rightAway, after;
  };
  // From R, A, B, C back to R, the pages A and B leave at once and C stays until it has slid out:
  // R, C and then R.
  const Case cases[] = {{0, {"R", "C"}, {"R"}}, {1, {"R", "A", "C"}, {"R", "A"}}};
  for (const Case& c : cases) {
    auto* r = MakePanel("R");
    auto* nav = Started(r);
    std::vector<PanelController*> pages{r, MakePanel("A"), MakePanel("B"), MakePanel("C")};
    // Unanimated pushes finish within the call, so no slide is running when pop-to starts.
    for (size_t i = 1; i < pages.size(); ++i) nav->pushPanelController(pages[i], false);
    Handle<PanelController> b(pages[2]), top(pages[3]);
    int called = 0;
    nav->PopToPanelController(pages[static_cast<size_t>(c.destination)], true, [&] { ++called; });
    EXPECT_EQ(StackOf(*nav), c.rightAway);
    // The stack has already changed, but the destruction is checked after a frame.
    ui.Frames(1);
    EXPECT_FALSE(b) << "a page between is destroyed without a slide";
    EXPECT_TRUE(top);
    Seconds(0.3);
    EXPECT_GT(X(top.get()), 100.f) << "the top slides away";
    Seconds(0.5);
    EXPECT_EQ(StackOf(*nav), c.after);
    EXPECT_EQ(called, 1);
    EXPECT_FALSE(top);
    EXPECT_TRUE(Active(pages[static_cast<size_t>(c.destination)]));
    engine.Destroy(&nav->gameObject());
    ui.Frames(1);
  }
}

TEST_F(PanelNavigation, PopToRefusesWhatItCannotDoAndAtTheTopOnlyCallsBack) {
  auto* r = MakePanel("R");
  auto* nav = Started(r);
  auto* top = MakePanel("Top");
  nav->pushPanelController(top, false);
  auto* stranger = MakePanel("Stranger");
  struct Case {
    PanelController* destination;
    const char* warning;  // none: only the callback runs
    int calls;
  };
  // Being at the destination already counts as success, so it runs the callback without a warning;
  // the two impossible moves warn and drop it.
  const Case cases[] = {{nullptr, "Can't PopToPanelController,  destinatioPanel is null", 0},
                        {stranger, "Can't PopToPanelController, I do not contain this panel", 0},
                        {top, nullptr, 1}};
  for (const Case& c : cases) {
    test::LogCapture logs;
    int called = 0;
    nav->PopToPanelController(c.destination, true, [&] { ++called; });
    Seconds(1);
    if (c.warning) EXPECT_EQ(logs.Count(LogLevel::Warning, c.warning), 1) << c.warning;
    else EXPECT_EQ(logs.Problems(), 0);
    EXPECT_EQ(called, c.calls);
    EXPECT_EQ(StackOf(*nav), (std::vector<std::string>{"R", "Top"}));
    EXPECT_TRUE(Active(top));
  }
}

// A second move in the middle of a slide used to start a second slide and could leave the mask
// up for good.
TEST_F(PanelNavigation, MovesDuringASlideAreRefusedAndTheMaskComesDownWithTheSlide) {
  auto* r = MakePanel("R");
  auto* nav = Started(r);
  auto* b = MakePanel("B");
  auto* c = MakePanel("C");
  nav->pushPanelController(b, true);
  test::LogCapture logs;
  Seconds(0.2);
  // Each of the three kinds of move meets the running slide and costs one warning; none is queued
  // for later.
  nav->pushPanelController(c, true);
  nav->PopPanelController(true);
  nav->PopToPanelController(r, true);
  EXPECT_EQ(logs.Count(LogLevel::Warning, "refused"), 3);
  Seconds(0.6);
  EXPECT_FALSE(nav->isTransitioning());
  EXPECT_EQ(StackOf(*nav), (std::vector<std::string>{"R", "B"}));
  EXPECT_TRUE(Active(b));
  // The page refused before can be pushed now, so the refusal left neither it nor the navigator
  // locked.
  nav->pushPanelController(c, true);
  Seconds(1);
  EXPECT_EQ(StackOf(*nav), (std::vector<std::string>{"R", "B", "C"}));
  EXPECT_FALSE(nav->isTransitioning());
}

TEST_F(PanelNavigation, APushBeforeTheFirstFrameShowsThePageAndTheInitialPageGoesUnderIt) {
  auto* initial = MakePanel("Initial");
  auto* nav = MakeNavigator();
  nav->initialPanel = initial;
  EXPECT_TRUE(nav->transparentMask) << "the mask is there from the start";
  auto* early = MakePanel("Early");
  // Animation is asked for, yet the push completes at once, as the navigator has not run a frame.
  nav->pushPanelController(early, true);
  EXPECT_FALSE(nav->isTransitioning()) << "nothing slides before the first frame";
  EXPECT_EQ(StackOf(*nav), std::vector<std::string>{"Early"});
  // The first frame puts the initial page under what is already on the stack, hidden and without
  // willAppear, since it is covered.
  ui.Frames(1);
  EXPECT_EQ(StackOf(*nav), (std::vector<std::string>{"Initial", "Early"}));
  EXPECT_FALSE(Active(initial));
  EXPECT_TRUE(Active(early));
  EXPECT_LT(initial->transform().GetSiblingIndex(), early->transform().GetSiblingIndex());
  EXPECT_EQ(std::count(log.begin(), log.end(), "Initial willAppear"), 0);

  nav->PopPanelController(true);
  Seconds(1);
  EXPECT_EQ(StackOf(*nav), std::vector<std::string>{"Initial"});
  EXPECT_TRUE(Active(initial));
}

TEST_F(PanelNavigation, WithoutAutoDestroyAPoppedPageIsOnlyHidden) {
  auto* nav = Started(MakePanel("A"));
  nav->autoDestroyPopedPanel = false;
  auto* b = MakePanel("B");
  nav->pushPanelController(b, false);
  Handle<PanelController> kept(b);
  // The pop is the same, but at its end the page is hidden and loses its link to the navigator
  // while the object lives on.
  nav->PopPanelController(true);
  Seconds(1);
  ASSERT_TRUE(kept);
  EXPECT_FALSE(Active(b));
  EXPECT_FALSE(b->panelNavigationController);
  EXPECT_EQ(StackOf(*nav), std::vector<std::string>{"A"});
}

// Notifications reach a panel's card first, and a navigator's top after the navigator.
TEST_F(PanelNavigation, NotificationsGoToThePresentedCardFirstAndOnToTheTop) {
  auto* top = MakePanel("Top");
  auto* nav = Started(top);
  // A navigator is a panel itself and has the same hooks, so one call on it runs through its own
  // hook, then the card on its top page, then that page.
  nav->onPanelWillAppear = [this] { log.push_back("Nav willAppear"); };
  auto* card = MakePanel("Card");
  top->PresentPanel(card, false);
  log.clear();
  nav->PanelWillAppear();
  EXPECT_EQ(log, (std::vector<std::string>{"Nav willAppear", "Card willAppear", "Top willAppear"}));
}

TEST_F(PanelNavigation, PresentingOverACardReplacesItAtOnceAndDismissingFadesItOut) {
  auto* page = MakePanel("Page");
  ui.Frames(1);
  auto* first = MakePanel("First");
  page->PresentPanel(first, true);
  // The fade starts from 0.1 and not from zero.
  EXPECT_NEAR(first->canvasGroup().alpha(), 0.1f, 1e-4f);
  Seconds(page->fadeTime + 0.05);
  EXPECT_FLOAT_EQ(first->canvasGroup().alpha(), 1);
  EXPECT_TRUE(first->isVisible);
  EXPECT_EQ(first->transform().parent(), &page->transform());

  log.clear();
  auto* second = MakePanel("Second");
  page->PresentPanel(second, true);
  EXPECT_FALSE(Active(first)) << "the first card goes without a fade";
  // Both ends of the link are changed: the replaced card forgets its page, and the page holds the
  // new card.
  EXPECT_FALSE(first->presentingPanel);
  EXPECT_EQ(page->presentedPanel.get(), second);
  EXPECT_EQ(second->presentingPanel.get(), page);
  Seconds(page->fadeTime + 0.05);

  log.clear();
  int dismissed = 0;
  page->DismissPanel(true, [&] { ++dismissed; });
  EXPECT_FALSE(second->canvasGroup().interactable()) << "a card that fades out takes no taps";
  Seconds(page->fadeTime / 2);
  EXPECT_TRUE(Active(second));
  EXPECT_LT(second->canvasGroup().alpha(), 1);
  Seconds(page->fadeTime);
  EXPECT_EQ(dismissed, 1);
  EXPECT_FALSE(Active(second));
  EXPECT_FALSE(page->presentedPanel);
  EXPECT_FALSE(second->presentingPanel);
  EXPECT_FALSE(second->isVisible) << "the card that left is not told it appeared";
  EXPECT_TRUE(second->canvasGroup().interactable());
  // Second hears willAppear because the page passes its notifications to the linked card first. By
  // the time of didAppear the link is cut, so the page alone hears it.
  EXPECT_EQ(log, (std::vector<std::string>{"Second willAppear", "Page willAppear", "Second willDisappear",
                                           "Second didDisappear", "Page didAppear"}));

  // Nothing presented: only the callback.
  log.clear();
  page->DismissPanel(true, [&] { ++dismissed; });
  EXPECT_EQ(dismissed, 2);
  EXPECT_TRUE(log.empty());
}

TEST_F(PanelNavigation, ShowOnPanelFillsTheRectangleAndHideFadesOutThenUnlinks) {
  GameObject* frame = ui.MakeWidget("Frame", canvas, {100, -200}, {600, 400});
  auto* owner = MakePanel("Owner");
  auto* card = MakePanel("Card");
  ui.Frames(1);
  int shown = 0, hidden = 0;
  card->ShowOnPanel(RectTransform::Of(*frame), true, [&] { ++shown; });
  EXPECT_EQ(card->transform().parent(), &frame->transform());
  Seconds(card->fadeTime + 0.05);
  EXPECT_EQ(shown, 1);
  // The card was built to fill the canvas and now measures the frame's 600 by 400.
  EXPECT_FLOAT_EQ(card->rectTransform().rect().w, 600);
  EXPECT_FLOAT_EQ(card->rectTransform().rect().h, 400);
  EXPECT_TRUE(card->isVisible);

  // ShowOnPanel was given a rectangle and no panel, so the links are set by hand here; Hide must
  // clear both ends, or the owner would keep pointing at a hidden card.
  owner->presentedPanel = card;
  card->presentingPanel = owner;
  card->Hide(true, [&] { ++hidden; });
  Seconds(card->fadeTime + 0.05);
  EXPECT_EQ(hidden, 1);
  EXPECT_FALSE(Active(card));
  EXPECT_FLOAT_EQ(card->canvasGroup().alpha(), 1) << "ready to show again";
  EXPECT_TRUE(card->canvasGroup().interactable());
  EXPECT_FALSE(owner->presentedPanel);
  EXPECT_FALSE(card->presentingPanel);
}

}  // namespace
}  // namespace fz
