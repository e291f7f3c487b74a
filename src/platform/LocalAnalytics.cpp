/*
 * Appends each event as a JSON line, opening and closing the file every time, and answers the
 * dependency check before it returns.
 */
#include "platform/LocalAnalytics.h"

#include <fstream>

#include "engine/core/Log.h"
#include "platform/Clock.h"
#include "platform/OwnThread.h"

namespace fz {

LocalAnalytics::LocalAnalytics(const std::string& dataDir, const Clock& clock)
    : path_(dataDir + "/" + kFileName), clock_(clock) {}

std::optional<std::string> LocalAnalytics::CheckAndFixDependencies(StatusCallback onAnswer) {
  if (!onAnswer) return std::string("no one to tell the answer to");
  OwnThread::RunAndJoin([onAnswer] { onAnswer(DependencyStatus::Available); });
  return std::nullopt;
}

void LocalAnalytics::LogEvent(const std::string& name, const nlohmann::json& parameters) {
  if (!enabled_) return;
  nlohmann::json line = {{"time", clock_.Now().ToString()},
                         {"event", name},
                         {"parameters", parameters.is_object() ? parameters : nlohmann::json::object()}};
  std::ofstream out(path_, std::ios::app | std::ios::binary);
  // The replace handler substitutes invalid UTF-8, on which dump would otherwise throw.
  if (out) out << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
  // Flushing brings out errors that buffering would hide. After the first failure later events are
  // still tried, but no further warning is logged.
  if (out && out.flush()) return;
  if (!toldUnwritable_) Log::Warning("analytics: {} cannot be written; events are dropped", path_);
  toldUnwritable_ = true;
}

}  // namespace fz
