#pragma once
// The operating-system services of one run, found on the engine: the stored settings, the
// device clock and the tamper-resistant clock, local notifications, the link opener, the
// main-thread queue, and the consent, store review and analytics services. Made on first use
// (Service<PlatformServices>()) it holds quiet stand-ins (clocks that move only when told,
// settings in memory, notifications and links only recorded, consent not required, no review,
// analytics that never start); the app installs the desktop's own with InstallDesktop before
// the first scene, or for a headless run InstallHeadless.
#include <memory>

#include "engine/core/Engine.h"

namespace fz {

struct Paths;
class Clock;
class ManualClock;
class SettingsStore;
class LocalNotifications;
class LinkOpener;
class MainThreadQueue;
class RecordingNotifications;
class RecordingLinkOpener;
class DeviceClock;
class SteadyTimeSource;
class TamperResistantClock;
class PosixProcessRunner;
class DBusNotificationPresenter;
class ScheduledNotifications;
class DesktopLinkOpener;
class ConsentService;
class StoreReview;
class AnalyticsService;
class RecordingConsentService;
class RecordingStoreReview;
class RecordingAnalytics;

class PlatformServices : public EngineService {
 public:
  explicit PlatformServices(Engine& engine);
  // Replaces any installed set: settings from paths.configDir, the notification schedule
  // in paths.dataDir, notification icons from paths.assetDir.
  static PlatformServices& InstallDesktop(Engine& engine, const Paths& paths);
  // A headless run's set: the quiet clocks, notifications and links, but the settings file of
  // paths.configDir (written at exit) and the desktop's consent, review and analytics, so a
  // second run remembers what the first was told.
  static PlatformServices& InstallHeadless(Engine& engine, const Paths& paths);
  ~PlatformServices() override;

  SettingsStore& settings() { return *settings_; }
  // The tamper-resistant clock every game timer reads.
  const Clock& clock() const { return *clock_; }
  // What the device itself says.
  const Clock& deviceClock() const { return *deviceClock_; }
  LocalNotifications& notifications() { return *notifications_; }
  LinkOpener& links() { return *links_; }
  MainThreadQueue& mainThread();
  ConsentService& consent() { return *consent_; }
  StoreReview& storeReview() { return *review_; }
  AnalyticsService& analytics() { return *analytics_; }
  bool desktop() const { return desktop_ != nullptr; }

  // From now on the timers and the device read one clock that moves only when told, starting
  // where the timers' clock stands: a session in a window that must replay headless, where
  // no clock moves by itself. Headless it is the stand-in's own clock. Call before the game
  // is installed, which keeps the clocks it is given.
  ManualClock& PinClock();

  // The stand-ins, for tests to steer and read (null on the desktop until PinClock).
  ManualClock* manualClock() { return manual_.get(); }
  RecordingNotifications* recordedNotifications() { return recordedNotifications_.get(); }
  RecordingLinkOpener* recordedLinks() { return recordedLinks_.get(); }
  RecordingConsentService* recordedConsent() { return recordedConsent_.get(); }
  RecordingStoreReview* recordedStoreReview() { return recordedReview_.get(); }
  RecordingAnalytics* recordedAnalytics() { return recordedAnalytics_.get(); }

 private:
  struct Desktop;
  struct Local;
  PlatformServices(Engine& engine, const Paths& paths);
  PlatformServices(Engine& engine, const Paths& paths, bool headless);
  void UseLocal(const Paths& paths);

  Engine& engine_;
  std::unique_ptr<SettingsStore> ownSettings_;
  std::unique_ptr<ManualClock> manual_;
  std::unique_ptr<RecordingNotifications> recordedNotifications_;
  std::unique_ptr<RecordingLinkOpener> recordedLinks_;
  std::unique_ptr<RecordingConsentService> recordedConsent_;
  std::unique_ptr<RecordingStoreReview> recordedReview_;
  std::unique_ptr<RecordingAnalytics> recordedAnalytics_;
  std::unique_ptr<Desktop> desktop_;
  std::unique_ptr<Local> local_;  // after what it reads: it goes first
  bool flushAtExit_ = false;
  SettingsStore* settings_ = nullptr;
  const Clock* clock_ = nullptr;
  const Clock* deviceClock_ = nullptr;
  LocalNotifications* notifications_ = nullptr;
  LinkOpener* links_ = nullptr;
  ConsentService* consent_ = nullptr;
  StoreReview* review_ = nullptr;
  AnalyticsService* analytics_ = nullptr;
  int hook_ = 0;
};

}  // namespace fz
