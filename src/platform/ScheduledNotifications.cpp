/*
 * Keeps a list of timed notifications in step with a JSON file and hands the due ones to the
 * presenter. Construction loads the file and then polls, so overdue entries reach the presenter
 * before the constructor returns. After that, Schedule, Cancel, CancelAll and Poll rewrite the
 * whole file whenever they change the list. With an empty path the list lives in memory only.
 */
#include "platform/ScheduledNotifications.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/io/Json.h"
#include "platform/Clock.h"
#include "platform/NotificationPresenter.h"

namespace fz {

namespace {
// A missing key or a value of another type gives an empty string instead of an exception, so an
// entry lacking a title still loads.
std::string Text(const nlohmann::json& j, const char* key) {
  auto it = j.find(key);
  return it != j.end() && it->is_string() ? it->get<std::string>() : std::string();
}
}  // namespace

ScheduledNotifications::ScheduledNotifications(std::string path, const Clock& clock, NotificationPresenter& presenter)
    : path_(std::move(path)), clock_(clock), presenter_(presenter) {
  Load();
  Poll();
}

int ScheduledNotifications::Schedule(const LocalNotification& n, double delaySeconds) {
  int id = nextId_;
  // After INT_MAX the ids start again at 1, which avoids signed overflow and keeps them in the
  // range Load accepts.
  nextId_ = nextId_ == INT_MAX ? 1 : nextId_ + 1;
  // Rounded up so that nothing shows early: 2.1 becomes 3 seconds. Negative, NaN and infinite
  // delays become 0, which makes the entry due at the next Poll, not during this call.
  double delay = std::isfinite(delaySeconds) && delaySeconds > 0 ? std::ceil(delaySeconds) : 0;
  pending_.push_back({id, clock_.Now().AddSeconds(delay), n});
  Store();
  return id;
}

void ScheduledNotifications::Cancel(int id) {
  if (std::erase_if(pending_, [id](const Entry& e) { return e.id == id; }) > 0) Store();
}

void ScheduledNotifications::CancelAll() {
  if (pending_.empty()) return;
  pending_.clear();
  Store();
}

void ScheduledNotifications::Poll() {
  if (pending_.empty()) return;
  DateTime now = clock_.Now();
  std::vector<Entry> due;
  // Due entries are copied out in list order, and one due exactly now counts. Showing waits until
  // the list is settled.
  std::erase_if(pending_, [&](const Entry& e) {
    if (e.due > now) return false;
    due.push_back(e);
    return true;
  });
  if (due.empty()) return;
  Store();  // forgotten before shown: a crash while showing never shows it twice
  for (const Entry& e : due) presenter_.Show(e.id, e.notification);
}

void ScheduledNotifications::Load() {
  if (path_.empty() || !Files::Exists(path_)) return;
  auto text = Files::Read(path_);
  nlohmann::json j;
  std::string why = "unreadable";
  // If the read fails, Parse is skipped and the reason stays "unreadable".
  bool ok = text && Json::Parse(*text, j, &why);
  // The object check must come first: indexing a JSON array by a string key throws.
  if (ok && !(j.is_object() && j.contains("scheduled") && j["scheduled"].is_array())) {
    why = "not a notification schedule";
    ok = false;
  }
  if (!ok) {
    auto aside = Files::SetAside(path_);
    Log::Warning("notification schedule {} is {}; starting empty (kept as {})", path_, why, aside.value_or("?"));
    return;
  }
  // Read as long long so the range check happens before narrowing to int. A value out of range
  // leaves nextId_ at 1, and the loop below raises it past the loaded ids: an entry with id 7
  // makes it 8.
  if (auto it = j.find("nextId"); it != j.end() && it->is_number_integer()) {
    long long v = it->get<long long>();
    if (v >= 1 && v <= INT_MAX) nextId_ = static_cast<int>(v);
  }
  for (const auto& item : j["scheduled"]) {
    std::optional<DateTime> due;
    long long id = 0;
    if (item.is_object()) {
      due = DateTime::Parse(Text(item, "due"));
      if (auto it = item.find("id"); it != item.end() && it->is_number_integer()) id = it->get<long long>();
    }
    if (!due || id < 1 || id > INT_MAX) {
      Log::Warning("notification schedule {}: an entry without a usable id or due time is skipped", path_);
      continue;
    }
    Entry e{static_cast<int>(id), *due,
            {Text(item, "title"), Text(item, "text"), Text(item, "ticker"), Text(item, "smallIcon")}};
    // Ids must stay unique even if the stored next id was behind.
    if (e.id >= nextId_) nextId_ = e.id == INT_MAX ? 1 : e.id + 1;
    pending_.push_back(std::move(e));
  }
}

void ScheduledNotifications::Store() const {
  if (path_.empty()) return;
  nlohmann::json list = nlohmann::json::array();
  for (const Entry& e : pending_)
    list.push_back({{"id", e.id},
                    {"due", e.due.ToString()},
                    {"title", e.notification.title},
                    {"text", e.notification.text},
                    {"ticker", e.notification.ticker},
                    {"smallIcon", e.notification.smallIcon}});
  nlohmann::json j = {{"nextId", nextId_}, {"scheduled", list}};
  Files::MakeDirectories(Files::Directory(path_));
  // A failed write loses nothing while the game runs, since the next change writes the full list
  // again.
  if (!Files::WriteDurable(path_, j.dump(1) + "\n"))
    Log::Warning("notification schedule {} could not be written; it is kept in memory", path_);
}

}  // namespace fz
