/*
 * Chooses what stands behind each platform service and keeps plain pointers to the choice. The
 * base constructor points them at recorders and a manual clock; the headless one then swaps in
 * stored settings and the local consent, review and analytics; the desktop one takes the rest from
 * its service set. InstallDesktop and InstallHeadless build the object and hand it to the engine.
 * A pointer has to be moved before the object behind it is released.
 */
#include "platform/PlatformServices.h"

#include "engine/core/Log.h"
#include "engine/io/Paths.h"
#include "engine/io/SettingsStore.h"
#include "platform/DesktopConsentService.h"
#include "platform/DesktopStoreReview.h"
#include "platform/LocalAnalytics.h"
#include "platform/MainThreadQueue.h"
#include "platform/ManualClock.h"
#include "platform/RecordingAnalytics.h"
#include "platform/RecordingConsentService.h"
#include "platform/RecordingLinkOpener.h"
#include "platform/RecordingNotifications.h"
#include "platform/RecordingStoreReview.h"
#ifdef __EMSCRIPTEN__
#include "platform/web/BrowserServiceSet.h"
#else
#include "platform/DesktopServiceSet.h"
#endif

namespace fz {

#ifdef __EMSCRIPTEN__
// Whichever set is the base, it must offer settings, clock, device, notifications, links and Poll,
// which the code below uses.
struct PlatformServices::Desktop : BrowserServiceSet {
  using BrowserServiceSet::BrowserServiceSet;
};
#else
struct PlatformServices::Desktop : DesktopServiceSet {
  using DesktopServiceSet::DesktopServiceSet;
};
#endif

// What the desktop keeps in its own files, for a window and for a headless run alike.
struct PlatformServices::Local {
  // The three services go on using the settings and the clock given here, so both must outlive
  // Local.
  Local(SettingsStore& settings, const std::string& dataDir, const Clock& clock)
      : consent(settings), review(settings), analytics(dataDir, clock) {}
  DesktopConsentService consent;
  DesktopStoreReview review;
  LocalAnalytics analytics;
};

PlatformServices::PlatformServices(Engine& engine)
    : engine_(engine),
      ownSettings_(std::make_unique<SettingsStore>()),
      manual_(std::make_unique<ManualClock>()),
      recordedNotifications_(std::make_unique<RecordingNotifications>()),
      recordedLinks_(std::make_unique<RecordingLinkOpener>()),
      recordedConsent_(std::make_unique<RecordingConsentService>()),
      recordedReview_(std::make_unique<RecordingStoreReview>()),
      recordedAnalytics_(std::make_unique<RecordingAnalytics>()) {
  settings_ = ownSettings_.get();
  // One manual clock plays both parts, so game time and device time move together.
  clock_ = deviceClock_ = manual_.get();
  notifications_ = recordedNotifications_.get();
  links_ = recordedLinks_.get();
  consent_ = recordedConsent_.get();
  review_ = recordedReview_.get();
  analytics_ = recordedAnalytics_.get();
}

// The unnamed bool only selects this overload. Delegating first leaves the manual clock and the
// recorded links and notifications in place.
PlatformServices::PlatformServices(Engine& engine, const Paths& paths, bool) : PlatformServices(engine) {
  // This frees the store that settings_ still points to, so settings_ is set again before UseLocal
  // reads it.
  ownSettings_ = std::make_unique<SettingsStore>(paths.configDir + "/settings.json");
  ownSettings_->Load();
  settings_ = ownSettings_.get();
  flushAtExit_ = true;
  UseLocal(paths);
}

// Needs settings_ and clock_ already set. The recorders go only after the pointers have moved off
// them; on the desktop path there are none, and the resets do nothing.
void PlatformServices::UseLocal(const Paths& paths) {
  local_ = std::make_unique<Local>(*settings_, paths.dataDir, *clock_);
  consent_ = &local_->consent;
  review_ = &local_->review;
  analytics_ = &local_->analytics;
  recordedConsent_.reset();
  recordedReview_.reset();
  recordedAnalytics_.reset();
}

PlatformServices::PlatformServices(Engine& engine, const Paths& paths)
    : engine_(engine), desktop_(std::make_unique<Desktop>(paths)) {
  settings_ = &desktop_->settings;
  clock_ = &desktop_->clock;
  deviceClock_ = &desktop_->device;
  notifications_ = &desktop_->notifications;
  links_ = &desktop_->links;
  flushAtExit_ = true;
  UseLocal(paths);
  // Holds a bare pointer to the desktop set, so the destructor removes the hook before the set is
  // destroyed.
  hook_ = engine_.AddHook(FramePhase::FrameStart, [d = desktop_.get()] { d->Poll(); });
}

PlatformServices& PlatformServices::InstallDesktop(Engine& engine, const Paths& paths) {
  std::unique_ptr<PlatformServices> s(new PlatformServices(engine, paths));
  Log::Info("platform: desktop services, clock starts at {}", s->desktop_->clock.startTime().ToString());
  return engine.AddService<PlatformServices>(std::move(s));
}

PlatformServices& PlatformServices::InstallHeadless(Engine& engine, const Paths& paths) {
  std::unique_ptr<PlatformServices> s(new PlatformServices(engine, paths, true));
  return engine.AddService<PlatformServices>(std::move(s));
}

PlatformServices::~PlatformServices() {
  if (desktop_) {
    engine_.RemoveHook(hook_);
    // Called for its effect, not its result. The clock was built on the same settings, so this
    // comes before the flush.
    desktop_->clock.Now();  // the latest time seen, for the next run
  }
  if (flushAtExit_ && !settings_->Flush()) Log::Warning("stored settings could not be written at exit");
}

ManualClock& PlatformServices::PinClock() {
  // With no manual clock yet, the new one starts at the time the game currently reads, so pinning
  // causes no jump. A second call returns the same clock, unmoved.
  if (!manual_) manual_ = std::make_unique<ManualClock>(clock_->Now());
  clock_ = deviceClock_ = manual_.get();
  return *manual_;
}

MainThreadQueue& PlatformServices::mainThread() { return engine_.Service<MainThreadQueue>(); }

}  // namespace fz
