#pragma once
// The desktop's analytics: nothing is sent anywhere. While collection is on, each event is
// appended to one file in the data directory (kFileName), one JSON object a line:
// {"time": "MM/dd/yyyy HH:mm:ss", "event": NAME, "parameters": {...}}, stamped by the clock
// given. While it is off nothing is written, and nothing is opened. The dependency check
// needs nothing and answers Available from a thread of its own, as a real service might; the
// thread is joined before the call returns, so the answer's frame is fixed.
#include <string>

#include "platform/AnalyticsService.h"

namespace fz {

class Clock;

class LocalAnalytics : public AnalyticsService {
 public:
  static constexpr const char* kFileName = "analytics.jsonl";

  LocalAnalytics(const std::string& dataDir, const Clock& clock);

  std::optional<std::string> CheckAndFixDependencies(StatusCallback onAnswer) override;
  void SetAnalyticsCollectionEnabled(bool on) override { enabled_ = on; }
  bool collectionEnabled() const override { return enabled_; }
  void LogEvent(const std::string& name, const nlohmann::json& parameters) override;

  const std::string& path() const { return path_; }

 private:
  std::string path_;
  const Clock& clock_;
  bool enabled_ = false;
  bool toldUnwritable_ = false;
};

}  // namespace fz
