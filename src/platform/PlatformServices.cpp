#include "platform/PlatformServices.h"

#include "engine/core/Log.h"
#include "platform/MainThreadQueue.h"
#include "platform/ManualClock.h"
#include "platform/RecordingLinkOpener.h"
#include "platform/RecordingNotifications.h"
#ifdef __EMSCRIPTEN__
#include "platform/web/BrowserServiceSet.h"
#else
#include "platform/DesktopServiceSet.h"
#endif

namespace fz {

#ifdef __EMSCRIPTEN__
struct PlatformServices::Desktop : BrowserServiceSet {
  using BrowserServiceSet::BrowserServiceSet;
};
#else
struct PlatformServices::Desktop : DesktopServiceSet {
  using DesktopServiceSet::DesktopServiceSet;
};
#endif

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
  hook_ = engine_.AddHook(FramePhase::FrameStart, [d = desktop_.get()] { d->Poll(); });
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

MainThreadQueue& PlatformServices::mainThread() { return engine_.Service<MainThreadQueue>(); }

}  // namespace fz
