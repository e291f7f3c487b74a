/*
 * Builds each report afresh from the managers and platform services at the moment of the call and
 * keeps nothing between calls. Static flags and service values are reported whether or not a
 * manager exists. Values that need a live manager are added after a check for the registered one,
 * so a reader must expect those keys to be absent.
 */
#include "game/services/ServicesState.h"

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "game/services/AnalyticsInit.h"
#include "game/services/ConsentManager.h"
#include "game/services/RateUsManager.h"
#include "game/services/ServicePorts.h"
#include "platform/AnalyticsService.h"
#include "platform/ConsentService.h"
#include "platform/PlatformServices.h"

namespace fz {

nlohmann::json ServicesState::Consent(Engine& engine) {
  ConsentService& service = engine.Service<PlatformServices>().consent();
  nlohmann::json s = {{"didAskForConsent", ConsentManager::didAskForConsent()},
                      {"didAskForConsentSuccess", ConsentManager::didAskForConsentSuccess()},
                      {"isShowingConsentForm", ConsentManager::isShowingConsentForm()},
                      {"status", ConsentStatusName(service.consentStatus())},
                      {"adsDeclined", service.adsDeclined()}};
  // With no manager registered these two keys are left out, not written as false.
  if (ConsentManager* m = ConsentManager::instance()) {
    s["formWaiting"] = m->formWaiting();
    s["editAvailable"] = m->IsEditAvailable();
  }
  return s;
}

nlohmann::json ServicesState::Rating(Engine& engine) {
  // Asked through the port slot, so this key is present even while no prompt is attached.
  nlohmann::json s = {{"promptOpen", engine.Service<ServicePorts>().ratePrompt->ratePromptOpen()}};
  if (RateUsManager* m = RateUsManager::instance()) {
    s["count"] = m->winCount();
    s["refusals"] = m->refusals();
    // The threshold for the postponements so far: with N = 10 and three of them it is 10 + 2 * 10
    // * 3 = 70, so the prompt is due at the 71st win.
    s["threshold"] = m->Threshold(m->refusals());
    s["storePage"] = m->StorePageLink();
    s["isInAppReview"] = m->isInAppReview;
    s["promptPending"] = m->promptPending();
  }
  return s;
}

// Needs no manager instance, so all four keys are present in each report.
nlohmann::json ServicesState::Analytics(Engine& engine) {
  return {{"initialized", AnalyticsInit::isAnalyticsInitialized()},
          {"status", DependencyStatusName(AnalyticsInit::dependencyStatus())},
          {"optedIn", AnalyticsInit::OptedIn(engine)},
          {"collecting", engine.Service<PlatformServices>().analytics().collectionEnabled()}};
}

}  // namespace fz
