#include "platform/PlatformServices.h"

#include "engine/core/Log.h"
#include "engine/core/SteadyTimeSource.h"
#include "engine/io/Paths.h"
#include "engine/io/SettingsStore.h"
#include "platform/DBusNotificationPresenter.h"
#include "platform/DesktopLinkOpener.h"
#include "platform/DeviceClock.h"
#include "platform/MainThreadQueue.h"
#include "platform/ManualClock.h"
#include "platform/PosixProcessRunner.h"
#include "platform/RecordingLinkOpener.h"
#include "platform/RecordingNotifications.h"
#include "platform/ScheduledNotifications.h"
#include "platform/TamperResistantClock.h"

namespace fz {

namespace {
SettingsStore& Loaded(SettingsStore& s) {
  s.Load();
  return s;
}
}  // namespace

// Declared in the order they depend on each other, so they are torn down in reverse.
struct PlatformServices::Desktop {
  explicit Desktop(const Paths& paths)
      : settings(paths.configDir + "/settings.json"),
        clock(device, steady, Loaded(settings)),
        presenter(runner, paths.assetDir + "/icons"),
        notifications(paths.dataDir + "/notifications.json", clock, presenter),
        links(runner) {}
  SettingsStore settings;
  DeviceClock device;
  SteadyTimeSource steady;
  TamperResistantClock clock;
  PosixProcessRunner runner;
  DBusNotificationPresenter presenter;
  ScheduledNotifications notifications;
  DesktopLinkOpener links;
};

PlatformServices::PlatformServices(Engine& engine)
    : engine_(engine),
      ownSettings_(std::make_unique<SettingsStore>()),
      manual_(std::make_unique<ManualClock>()),
      recordedNotifications_(std::make_unique<RecordingNotifications>()),
      recordedLinks_(std::make_unique<RecordingLinkOpener>()) {
  settings_ = ownSettings_.get();
  clock_ = deviceClock_ = manual_.get();
  notifications_ = recordedNotifications_.get();
  links_ = recordedLinks_.get();
}

PlatformServices::PlatformServices(Engine& engine, const Paths& paths)
    : engine_(engine), desktop_(std::make_unique<Desktop>(paths)) {
  settings_ = &desktop_->settings;
  clock_ = &desktop_->clock;
  deviceClock_ = &desktop_->device;
  notifications_ = &desktop_->notifications;
  links_ = &desktop_->links;
  hook_ = engine_.AddHook(FramePhase::FrameStart, [d = desktop_.get()] {
    d->runner.Reap();
    d->notifications.Poll();
  });
}

PlatformServices& PlatformServices::InstallDesktop(Engine& engine, const Paths& paths) {
  std::unique_ptr<PlatformServices> s(new PlatformServices(engine, paths));
  Log::Info("platform: desktop services, clock starts at {}", s->desktop_->clock.startTime().ToString());
  return engine.AddService<PlatformServices>(std::move(s));
}

PlatformServices::~PlatformServices() {
  if (!desktop_) return;
  engine_.RemoveHook(hook_);
  desktop_->clock.Now();  // the latest time seen, for the next run
  if (!desktop_->settings.Flush()) Log::Warning("stored settings could not be written at exit");
}

ManualClock& PlatformServices::PinClock() {
  if (!manual_) manual_ = std::make_unique<ManualClock>(clock_->Now());
  clock_ = deviceClock_ = manual_.get();
  return *manual_;
}

MainThreadQueue& PlatformServices::mainThread() { return engine_.Service<MainThreadQueue>(); }

}  // namespace fz
