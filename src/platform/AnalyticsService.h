#pragma once
// The operations the game needs of an analytics service: check (and fix) what it depends on,
// whose answer may come on another thread; turn collection on or off; and log an event,
// which is dropped while collection is off.
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace fz {

enum class DependencyStatus {
  Available,
  UnavailableDisabled,
  UnavailableInvalid,
  UnavailableMissing,
  UnavailablePermission,
  UnavailableUpdating,
  UnavailableUpdateRequired,
  UnavailableOther,
};

const char* DependencyStatusName(DependencyStatus status);

class AnalyticsService {
 public:
  using StatusCallback = std::function<void(DependencyStatus status)>;

  virtual ~AnalyticsService() = default;
  // Starts the check; onAnswer may run on any thread. Returns why, when it could not start.
  virtual std::optional<std::string> CheckAndFixDependencies(StatusCallback onAnswer) = 0;
  virtual void SetAnalyticsCollectionEnabled(bool on) = 0;
  virtual bool collectionEnabled() const = 0;
  virtual void LogEvent(const std::string& name, const nlohmann::json& parameters = nlohmann::json::object()) = 0;
};

}  // namespace fz
