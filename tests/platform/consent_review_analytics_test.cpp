// The desktop's consent, store review and analytics stand-ins: the consent answer kept in
// the settings file for the next run, the store page taken only as a web link, and events
// written locally only while collection is on.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/ManualTimeSource.h"
#include "engine/io/Paths.h"
#include "engine/io/SettingsStore.h"
#include "platform/ConsentFormPresenter.h"
#include "platform/DesktopConsentService.h"
#include "platform/DesktopStoreReview.h"
#include "platform/LocalAnalytics.h"
#include "platform/ManualClock.h"
#include "platform/PlatformServices.h"
#include "platform/RecordingAnalytics.h"
#include "platform/RecordingConsentService.h"
#include "platform/RecordingLinkOpener.h"
#include "platform/RecordingStoreReview.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace fz {
namespace {

// The game's dialog, answered by the test.
struct Dialog : ConsentFormPresenter {
  // Keeps the callback and does not answer, so the test decides when the player replies and with
  // what.
  void OpenConsentForm(std::function<void(ConsentAnswer)> onAnswered) override {
    ++opened;
    answer = std::move(onAnswered);
  }
  // Empties the stored callback before running it, so one question is answered at most once and a
  // new question opened from inside the callback is not wiped out. A form must be open: calling an
  // empty std::function throws.
  void Answer(ConsentAnswer a) { std::exchange(answer, nullptr)(a); }
  int opened = 0;
  std::function<void(ConsentAnswer)> answer;
};

// Shows the loaded form and returns what its dismissal said.
std::optional<ConsentError> ShowAndAnswer(DesktopConsentService& consent, Dialog& dialog, ConsentAnswer a) {
  std::shared_ptr<ConsentForm> form;
  // The callback fills a local by reference and the form is used straight after, so this relies on
  // the service calling back before LoadConsentForm returns.
  consent.LoadConsentForm([&](std::shared_ptr<ConsentForm> f, std::optional<ConsentError> e) {
    EXPECT_FALSE(e);
    form = f;
  });
  EXPECT_NE(form, nullptr);
  // Starts out holding an error, because an empty result means success. If the dismissal is not
  // delivered, the caller sees -1 and not a false success.
  std::optional<ConsentError> result{ConsentError{-1, "not dismissed"}};
  form->Show([&](std::optional<ConsentError> e) { result = e; });
  dialog.Answer(a);
  return result;
}

TEST(DesktopConsent, AnAnswerIsKeptInTheSettingsFileAndTheNextRunIsNotAskedAgain) {
  test::TempDir dir;
  const std::string file = dir.File("settings.json");
  struct Case {
    ConsentAnswer answer;
    bool declined;
  };
  for (Case c : {Case{ConsentAnswer::Allowed, false}, Case{ConsentAnswer::Declined, true}}) {
    SCOPED_TRACE(c.declined ? "declined" : "allowed");
    {
      SettingsStore settings(file);
      // The second pass reuses the file that the first one wrote, so each pass begins by clearing
      // the store and must see an Unknown status.
      settings.DeleteAll();
      DesktopConsentService consent(settings);
      Dialog dialog;
      EXPECT_EQ(consent.consentStatus(), ConsentStatus::Unknown);
      consent.RequestConsentInfoUpdate({}, [](std::optional<ConsentError> e) { EXPECT_FALSE(e); });
      EXPECT_EQ(consent.consentStatus(), ConsentStatus::Required);
      // Consent is required at this point, but there is no form to offer until a presenter has
      // been set to show it.
      EXPECT_FALSE(consent.isConsentFormAvailable());
      consent.SetFormPresenter(&dialog);
      EXPECT_TRUE(consent.isConsentFormAvailable());
      EXPECT_TRUE(consent.formWaitsForFirstAd());
      // An empty error covers both answers: declining is a valid answer, not a failure, and is
      // told apart by adsDeclined below.
      EXPECT_FALSE(ShowAndAnswer(consent, dialog, c.answer));
      EXPECT_EQ(consent.consentStatus(), ConsentStatus::Obtained);
      EXPECT_EQ(consent.adsDeclined(), c.declined);
    }
    // Written at the answer, not at exit.
    SettingsStore next(file);
    ASSERT_TRUE(next.Load());
    DesktopConsentService again(next);
    // This service has no presenter, so Obtained can come only from the stored answer. It also
    // shows that the update accepts a null callback.
    again.RequestConsentInfoUpdate({}, nullptr);
    EXPECT_EQ(again.consentStatus(), ConsentStatus::Obtained);
    EXPECT_EQ(again.adsDeclined(), c.declined);
  }
}

TEST(DesktopConsent, ClosedUnansweredOrWithoutADialogItEndsInAnErrorAndStillAsks) {
  SettingsStore settings;
  DesktopConsentService consent(settings);
  consent.RequestConsentInfoUpdate({}, nullptr);
  std::optional<ConsentError> loadError;
  // With no presenter set, loading still calls back, with a null form and an error, so a caller
  // waiting for the result can go on.
  consent.LoadConsentForm([&](std::shared_ptr<ConsentForm> f, std::optional<ConsentError> e) {
    EXPECT_EQ(f, nullptr);
    loadError = e;
  });
  EXPECT_TRUE(loadError);

  Dialog dialog;
  consent.SetFormPresenter(&dialog);
  // Closing without an answer comes back as an error. The status stays Required and no key is
  // written, so the question will be asked again.
  EXPECT_TRUE(ShowAndAnswer(consent, dialog, ConsentAnswer::Dismissed));
  EXPECT_EQ(consent.consentStatus(), ConsentStatus::Required);
  EXPECT_FALSE(consent.adsDeclined());
  EXPECT_FALSE(settings.HasKey(DesktopConsentService::kAnswerSetting));

  // A form loaded before the dialog went away cannot show: it says so instead of hanging.
  std::shared_ptr<ConsentForm> form;
  consent.LoadConsentForm([&](std::shared_ptr<ConsentForm> f, std::optional<ConsentError>) { form = f; });
  consent.SetFormPresenter(nullptr);
  std::optional<ConsentError> shown;
  form->Show([&](std::optional<ConsentError> e) { shown = e; });
  EXPECT_TRUE(shown);
  // The count is still 1, from the dismissed question above: the late form did not reach the
  // dialog that had been removed.
  EXPECT_EQ(dialog.opened, 1);
}

TEST(DesktopConsent, AStoredValueThatIsNoAnswerAsksAgain) {
  // 7 and -1 are integers that stand for no answer, "yes" has the wrong type, and 1.0 is parsed as
  // a floating-point number, not an integer. All four are treated as if no answer had been stored.
  for (const char* value : {R"({"Consent.ads": 7})", R"({"Consent.ads": "yes"})", R"({"Consent.ads": 1.0})",
                            R"({"Consent.ads": -1})"}) {
    SCOPED_TRACE(value);
    test::TempDir dir;
    dir.Write("settings.json", value);
    SettingsStore settings(dir.File("settings.json"));
    settings.Load();
    DesktopConsentService consent(settings);
    consent.RequestConsentInfoUpdate({}, nullptr);
    EXPECT_EQ(consent.consentStatus(), ConsentStatus::Required);
    EXPECT_FALSE(consent.adsDeclined());
  }
}

TEST(DesktopStoreReview, HasNoReviewFlowAndTakesOnlyAWebPageFromTheSettings) {
  SettingsStore settings;
  DesktopStoreReview review(settings);
  EXPECT_EQ(review.operatingSystemLevel(), 0);
  // Starts as NoError so that a callback that does not run fails the check below, which expects
  // NotAvailable.
  ReviewErrorCode requested = ReviewErrorCode::NoError;
  review.RequestReviewFlow([&](ReviewErrorCode e, std::optional<ReviewInfo> info) {
    requested = e;
    EXPECT_FALSE(info);
  });
  EXPECT_EQ(requested, ReviewErrorCode::NotAvailable);

  struct Case {
    const char* setting;
    const char* page;
  };
  // Only http and https addresses come back, unchanged. Other schemes, and web addresses
  // containing a space or a line break, give an empty page.
  const Case cases[] = {
      {"", ""},
      {"https://fuzzlet.example/rate", "https://fuzzlet.example/rate"},
      {"http://fuzzlet.example/rate?from=game", "http://fuzzlet.example/rate?from=game"},
      {"market://details?id=com.fuzzlet.game", ""},  // no store opens it here
      {"javascript:alert(1)", ""},
      {"file:///etc/passwd", ""},
      {"https://fuzzlet.example/a b", ""},
      {"https://fuzzlet.example/\nrate", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.setting);
    // A new capture for each case keeps the warning counts apart.
    test::LogCapture log;
    settings.SetString(DesktopStoreReview::kStorePageSetting, c.setting);
    EXPECT_EQ(review.StorePageLink("com.fuzzlet.game"), c.page);
    EXPECT_EQ(review.StorePageLink("com.fuzzlet.game"), c.page);
    // A bad value is named once, however often it is read.
    EXPECT_EQ(log.Count(LogLevel::Warning, DesktopStoreReview::kStorePageSetting),
              std::string(c.setting) != c.page ? 1 : 0);
  }
}

// Reads the log back as one JSON value per line, and gives an empty list if the file was not
// created. A line that is not complete JSON makes parse throw, which fails the test.
std::vector<nlohmann::json> Lines(const test::TempDir& dir) {
  std::vector<nlohmann::json> out;
  if (!dir.Has(LocalAnalytics::kFileName)) return out;
  std::istringstream in(dir.Read(LocalAnalytics::kFileName));
  for (std::string line; std::getline(in, line);) out.push_back(nlohmann::json::parse(line));
  return out;
}

TEST(LocalAnalytics, WritesEventsAsJsonLinesOnlyWhileCollectionIsOn) {
  test::TempDir dir;
  ManualClock clock(DateTime::FromCivil(2026, 3, 4, 10, 20, 30));
  LocalAnalytics analytics(dir.path(), clock);
  // Collection is off to begin with, so this event is dropped without even creating the file.
  analytics.LogEvent("session_start", nlohmann::json::object());
  EXPECT_FALSE(dir.Has(LocalAnalytics::kFileName));

  analytics.SetAnalyticsCollectionEnabled(true);
  analytics.LogEvent("battle_won", {{"wins", 3}});
  clock.Advance(5);
  // The quotes and the line break in the name must be escaped in the file. A raw line break would
  // split the event over two lines and break the parsing.
  analytics.LogEvent("rate \"prompt\"\n", {{"answer", "later"}});
  analytics.LogEvent("odd", nlohmann::json::array({1, 2}));  // not an object: no parameters
  analytics.SetAnalyticsCollectionEnabled(false);
  analytics.LogEvent("after", nlohmann::json::object());

  std::vector<nlohmann::json> lines = Lines(dir);
  // Five events were logged, but the first and the last fell outside the time when collection was
  // on.
  ASSERT_EQ(lines.size(), 3u);
  // The time comes from the manual clock and puts the month first: 4 March 2026 becomes
  // 03/04/2026. The next event is 5 seconds later, at 10:20:35.
  EXPECT_EQ(lines[0], (nlohmann::json{{"time", "03/04/2026 10:20:30"}, {"event", "battle_won"}, {"parameters", {{"wins", 3}}}}));
  EXPECT_EQ(lines[1]["event"], "rate \"prompt\"\n");
  EXPECT_EQ(lines[1]["time"], "03/04/2026 10:20:35");
  EXPECT_EQ(lines[2]["parameters"], nlohmann::json::object());
}

TEST(LocalAnalytics, ADirectoryItCannotWriteDropsEventsWithOneWarning) {
  test::TempDir dir;
  ManualClock clock;
  // The parent directory "missing" does not exist either, so the log file cannot be opened there.
  LocalAnalytics analytics(dir.File("missing/deeper"), clock);
  analytics.SetAnalyticsCollectionEnabled(true);
  test::LogCapture log;
  analytics.LogEvent("a", nlohmann::json::object());
  analytics.LogEvent("b", nlohmann::json::object());
  // Two events are lost but the warning comes once, so an unwritable directory does not flood the
  // log.
  EXPECT_EQ(log.Count(LogLevel::Warning, "analytics"), 1);
}

TEST(LocalAnalytics, TheDependencyCheckAnswersAvailableFromAnotherThreadBeforeItReturns) {
  test::TempDir dir;
  ManualClock clock;
  LocalAnalytics analytics(dir.path(), clock);
  std::optional<DependencyStatus> status;
  std::thread::id answeredOn;
  // The callback writes plain locals from another thread. Reading them below without a lock is
  // sound only because it has finished before the call returns.
  EXPECT_FALSE(analytics.CheckAndFixDependencies([&](DependencyStatus s) {
    status = s;
    answeredOn = std::this_thread::get_id();
  }));
  EXPECT_EQ(status, DependencyStatus::Available);
  EXPECT_NE(answeredOn, std::this_thread::get_id());
  // The result is false when a callback was given and true for a null one, so true marks a call
  // that could not deliver an answer.
  EXPECT_TRUE(analytics.CheckAndFixDependencies(nullptr));
  // Checking the dependencies does not switch collection on; that takes its own call.
  EXPECT_FALSE(analytics.collectionEnabled());
}

TEST(PlatformServices, AHeadlessRunKeepsItsSettingsAndLocalServicesForTheNextRun) {
  test::TempDir dir;
  Paths paths{dir.path(), dir.path(), dir.path(), dir.path()};
  {
    ManualTimeSource time;
    Engine engine(time);
    auto& p = PlatformServices::InstallHeadless(engine, paths);
    EXPECT_FALSE(p.desktop());
    ASSERT_NE(p.manualClock(), nullptr);
    EXPECT_NE(p.recordedLinks(), nullptr);
    EXPECT_EQ(p.recordedConsent(), nullptr);
    p.settings().SetInt("NUMOFLEVELPLAYED1", 4);
    p.analytics().SetAnalyticsCollectionEnabled(true);
    p.analytics().LogEvent("session_start", nlohmann::json::object());
    EXPECT_TRUE(dir.Has(LocalAnalytics::kFileName));
    // No store page has been set in these settings, so there is no link to offer.
    EXPECT_EQ(p.storeReview().StorePageLink("x"), "");
  }
  ManualTimeSource time;
  Engine engine(time);
  auto& p = PlatformServices::InstallHeadless(engine, paths);
  // The first engine is gone and nothing saved the settings explicitly, so reading 4 here shows
  // that the value reached the disk by the time that engine was destroyed.
  EXPECT_EQ(p.settings().GetInt("NUMOFLEVELPLAYED1"), 4);
}

TEST(PlatformServices, TheQuietSetAsksForNothing) {
  ManualTimeSource time;
  Engine engine(time);
  // Nothing has been installed on this engine, so asking for the service yields the default set,
  // in which consent, store review and analytics are all recorders.
  auto& p = engine.Service<PlatformServices>();
  ASSERT_NE(p.recordedConsent(), nullptr);
  ASSERT_NE(p.recordedStoreReview(), nullptr);
  ASSERT_NE(p.recordedAnalytics(), nullptr);
  // The cast turns the recorder into its base type so that both addresses refer to the same
  // subobject. Equality proves that the recorder is the service the game itself gets.
  EXPECT_EQ(&p.consent(), static_cast<ConsentService*>(p.recordedConsent()));
  bool updated = false;
  // The flag becomes true only if the callback runs before the next line and brings no error.
  p.consent().RequestConsentInfoUpdate({}, [&](std::optional<ConsentError> e) { updated = !e; });
  EXPECT_TRUE(updated);
  EXPECT_EQ(p.consent().consentStatus(), ConsentStatus::NotRequired);
  EXPECT_FALSE(p.consent().isConsentFormAvailable());
  EXPECT_FALSE(p.analytics().collectionEnabled());
}

}  // namespace
}  // namespace fz
