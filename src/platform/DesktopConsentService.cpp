/*
 * Derives the consent status from one stored answer and an in-memory mark that an update was
 * requested. LoadConsentForm makes a form bound to the shared Core; the form's Show opens the
 * presenter's dialog, and the answer goes back through Core into the settings. Forms hold Core
 * weakly, so one left over after the service is gone reports an error when shown.
 */
#include "platform/DesktopConsentService.h"

#include "engine/core/Log.h"
#include "engine/io/SettingsStore.h"
#include "platform/ConsentFormPresenter.h"

namespace fz {

namespace {
constexpr int kNotAnswered = -1;
constexpr int kNoPresenterError = 1;
constexpr int kNoAnswerError = 2;
}  // namespace

struct DesktopConsentService::Core {
  SettingsStore* settings = nullptr;
  ConsentFormPresenter* presenter = nullptr;
  // Not stored, so each run starts at Unknown until an update is requested.
  bool updated = false;

  int answer() const {
    int a = settings ? settings->GetInt(kAnswerSetting, kNotAnswered) : kNotAnswered;
    // A stored 7, say, counts as not answered, so the status is Required again.
    return a == 0 || a == 1 ? a : kNotAnswered;
  }
  void Store(bool allowed) {
    if (!settings) return;
    settings->SetInt(kAnswerSetting, allowed ? 1 : 0);
    // Written now: a run that ends badly still remembers, and the player is not asked again.
    if (!settings->Flush()) Log::Warning("consent: the answer could not be stored; it holds for this run only");
  }
};

namespace {
class DesktopConsentForm : public ConsentForm {
 public:
  explicit DesktopConsentForm(std::weak_ptr<DesktopConsentService::Core> core) : core_(std::move(core)) {}

  void Show(DismissedCallback onDismissed) override {
    auto core = core_.lock();
    if (!core || !core->presenter) {
      if (onDismissed) onDismissed(ConsentError{kNoPresenterError, "the consent dialog is not available"});
      return;
    }
    // The callback captures this weak pointer and not the form, which may be released while the
    // dialog is still open.
    std::weak_ptr<DesktopConsentService::Core> weak = core;
    core->presenter->OpenConsentForm([weak, onDismissed](ConsentAnswer answer) {
      auto c = weak.lock();
      std::optional<ConsentError> error;
      // Closing the dialog stores nothing, so an unanswered status stays Required.
      if (answer == ConsentAnswer::Dismissed) {
        error = ConsentError{kNoAnswerError, "the dialog was closed without an answer"};
      } else if (c) {
        c->Store(answer == ConsentAnswer::Allowed);
      }
      // Runs after Store, so a handler that reads the status sees the new answer.
      if (onDismissed) onDismissed(error);
    });
  }

 private:
  std::weak_ptr<DesktopConsentService::Core> core_;
};
}  // namespace

DesktopConsentService::DesktopConsentService(SettingsStore& settings) : core_(std::make_shared<Core>()) {
  core_->settings = &settings;
}

DesktopConsentService::~DesktopConsentService() = default;

void DesktopConsentService::RequestConsentInfoUpdate(const ConsentRequestParameters&, UpdateCallback onDone) {
  // Set before the callback, which may read the status straight away.
  core_->updated = true;
  if (onDone) onDone(std::nullopt);
}

ConsentStatus DesktopConsentService::consentStatus() const {
  if (!core_->updated) return ConsentStatus::Unknown;
  // A stored 0 is Obtained too; only adsDeclined tells it from a 1.
  return core_->answer() == kNotAnswered ? ConsentStatus::Required : ConsentStatus::Obtained;
}

bool DesktopConsentService::isConsentFormAvailable() const { return core_->presenter != nullptr; }

void DesktopConsentService::LoadConsentForm(LoadCallback onLoaded) {
  if (!onLoaded) return;
  // Show checks the presenter again, as it can be taken away between loading and showing.
  if (!core_->presenter) {
    onLoaded(nullptr, ConsentError{kNoPresenterError, "the consent dialog is not available"});
    return;
  }
  onLoaded(std::make_shared<DesktopConsentForm>(core_), std::nullopt);
}

bool DesktopConsentService::adsDeclined() const { return core_->answer() == 0; }

void DesktopConsentService::SetFormPresenter(ConsentFormPresenter* presenter) { core_->presenter = presenter; }

}  // namespace fz
