#pragma once
// Test double of AnalyticsService: it keeps the dependency check's callback for the test to
// answer (from whatever thread it likes), or fails the check at once when told; it records
// the collection switch and every event logged while collection is on.
#include <string>
#include <utility>
#include <vector>

#include "platform/AnalyticsService.h"

namespace fz {

class RecordingAnalytics : public AnalyticsService {
 public:
  struct Event {
    std::string name;
    nlohmann::json parameters;
  };

  std::optional<std::string> CheckAndFixDependencies(StatusCallback onAnswer) override {
    ++checks;
    if (failAtOnce) return failAtOnce;
    pending = std::move(onAnswer);
    return std::nullopt;
  }
  void SetAnalyticsCollectionEnabled(bool on) override {
    enabled = on;
    switches.push_back(on);
  }
  bool collectionEnabled() const override { return enabled; }
  void LogEvent(const std::string& name, const nlohmann::json& parameters) override {
    if (enabled) events.push_back({name, parameters});
  }

  // Answers the held check on the calling thread.
  void Answer(DependencyStatus status) {
    if (auto a = std::exchange(pending, nullptr)) a(status);
  }

  std::optional<std::string> failAtOnce;
  StatusCallback pending;
  int checks = 0;
  bool enabled = false;
  std::vector<bool> switches;
  std::vector<Event> events;
};

}  // namespace fz
