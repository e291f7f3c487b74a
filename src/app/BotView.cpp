/*
 * Turns one parsed state dump into answers about what is on the screen. The constructor does the
 * heavy work once: it indexes the objects by path, marks the paths that can be seen and sorts the
 * open popups front to back. The lookups then read these indexes or go straight to the JSON, where
 * a key absent from the dump gives an empty, false or default answer. The index holds pointers
 * into the stored JSON, so that JSON must not change while the view is in use.
 */
#include "app/BotView.h"

#include <algorithm>

namespace fz {

namespace {
// PopupDetails returns a reference, so its null answer needs an object that outlives the call.
const nlohmann::json kNull;

// Matches whole path steps: "btnGo" fits "Window/btnGo" but not "Window/xbtnGo", because the
// character before the tail must be a slash.
bool EndsWithPath(const std::string& path, const std::string& tail) {
  if (path == tail) return true;
  return path.size() > tail.size() && path.compare(path.size() - tail.size(), tail.size(), tail) == 0 &&
         path[path.size() - tail.size() - 1] == '/';
}

// The slash test keeps "PopupRewardSpecial/btnOkay" from counting as lying under "PopupReward".
bool Under(const std::string& path, const std::string& prefix) {
  return prefix.empty() || path == prefix || (path.size() > prefix.size() && path.compare(0, prefix.size(), prefix) == 0 &&
                                              path[prefix.size()] == '/');
}

// The shared dialogs are listed by kind and again by their objects: one name each.
std::string ObjectName(const std::string& popup) {
  static const std::pair<const char*, const char*> kShared[] = {
      {"PopupNoticeController", "PopupNotice"},           {"PopupNoticeWithPriceController", "PopupNoticeWithPrice"},
      {"PopupRewardController", "PopupReward"},           {"PopupRewardSpecialController", "PopupRewardSpecial"},
      {"PopupTipController", "PopupTip"}};
  for (auto& [kind, name] : kShared)
    if (popup == kind) return name;
  return popup;
}

}  // namespace

const std::vector<std::string>& BotView::Keys() {
  // The open popups come with their details ("open"), so "popups" is not read twice.
  static const std::vector<std::string> keys = {"scene",  "mode",   "loader",      "popupDetails", "objects",
                                                "ads",    "claw",   "prizes",      "resetWidget",  "creatures",
                                                "data",   "backKeys", "panels",      "guide"};
  return keys;
}

// A state with only these keys has no objects and no popups, so Button finds nothing and popups()
// is empty.
const std::vector<std::string>& BotView::QuickKeys() {
  static const std::vector<std::string> keys = {"scene", "mode", "loader", "backKeys", "ads", "claw"};
  return keys;
}

BotView::BotView(nlohmann::json state) : state_(std::move(state)) {
  if (auto it = state_.find("objects"); it != state_.end() && it->is_array())
    for (const auto& o : *it)
      if (o.contains("path")) {
        std::string path = o["path"].get<std::string>();
        // emplace keeps the first object when a path occurs twice. Hidden objects are indexed too,
        // which is why Active can be true where Shown is false.
        byPath_.emplace(path, &o);
        if (!o.value("visible", false)) continue;
        // It and every object it lies in (whose own ancestors are in once it is).
        for (std::string p = path; seen_.insert(p).second;) {
          // "A/B/C" marks A/B/C, A/B and A; the walk ends early at a path that was marked before.
          size_t slash = p.rfind('/');
          if (slash == std::string::npos) break;
          p.resize(slash);
        }
      }
  const nlohmann::json* open = nullptr;
  if (auto it = state_.find("popups"); it != state_.end() && it->is_array()) open = &*it;
  else if (auto d = state_.find("popupDetails"); d != state_.end() && d->is_object() && d->contains("open")) open = &(*d)["open"];
  if (open && open->is_array())
    for (const auto& p : *open) {
      if (!p.is_string()) continue;
      std::string name = ObjectName(p.get<std::string>());
      // Kind and object name have become the same text by now, so a dialog listed twice is kept
      // once, at its first place.
      if (std::find(popups_.begin(), popups_.end(), name) == popups_.end()) popups_.push_back(name);
    }
  // The later one of equal order was opened later and lies above.
  std::vector<std::pair<long long, std::string>> order;
  for (size_t i = 0; i < popups_.size(); ++i) {
    // Needs the object index filled above; a popup whose object is not in it sorts as order 0.
    const nlohmann::json* root = Object(PopupPath(popups_[i]));
    long long sorting = root ? root->value("sortingOrder", 0LL) : 0;
    // Order 5 at list place 2 gives 5002, above 5000 for place 0 and below 6000 for order 6 at
    // place 0. This holds for fewer than 1000 popups.
    order.push_back({sorting * 1000 + static_cast<long long>(i), popups_[i]});
  }
  std::sort(order.begin(), order.end(), [](auto& a, auto& b) { return a.first > b.first; });
  popups_.clear();
  for (auto& [o, name] : order) popups_.push_back(name);
}

std::string BotView::scene() const { return state_.value("scene", std::string()); }
std::string BotView::mode() const { return state_.value("mode", std::string("Normal")); }

bool BotView::loading() const {
  if (auto it = state_.find("loader"); it != state_.end() && it->is_object() && it->value("loading", false)) return true;
  return Shown("LoaderCover");
}

const nlohmann::json* BotView::Object(const std::string& path) const {
  auto it = byPath_.find(path);
  return it == byPath_.end() ? nullptr : it->second;
}

bool BotView::Shown(const std::string& path) const {
  return seen_.count(path) > 0;
}

std::optional<Vec2> BotView::Button(const std::string& path, const std::string& under, bool clear) const {
  const nlohmann::json* best = nullptr;
  std::optional<Vec2> at;
  for (auto& [p, o] : byPath_) {
    if (!Under(p, under) || !EndsWithPath(p, path)) continue;
    if (!(clear ? o->value("interactable", false) : Usable(p, *o))) continue;
    const nlohmann::json* r = o->contains("rect") ? &(*o)["rect"] : nullptr;
    if (!r || !r->is_array() || r->size() != 4) continue;
    Vec2 c = Rect{(*r)[0].get<float>(), (*r)[1].get<float>(), (*r)[2].get<float>(), (*r)[3].get<float>()}.Center();
    if (c.x < 0 || c.y < 0 || c.x > 1080 || c.y > 1920) continue;  // slid off the screen
    // Only a strictly higher canvas order replaces the find, so among equals the first in path
    // order stays.
    if (!best || o->value("sortingOrder", 0LL) > best->value("sortingOrder", 0LL)) {
      best = o;
      at = c;
    }
  }
  return at;
}

bool BotView::turningPages() const {
  auto it = state_.find("panels");
  if (it == state_.end() || !it->is_array()) return false;
  for (const auto& p : *it)
    if (p.is_object() && p.value("transitioning", false)) return true;
  return false;
}

std::vector<std::string> BotView::Buttons(const std::string& under) const {
  std::vector<std::string> out;
  for (auto& [p, o] : byPath_) {
    std::string name = o->value("name", std::string());
    if (name.rfind("btn", 0) == 0 && Under(p, under) && Usable(p, *o)) out.push_back(p);
  }
  return out;
}

// Asks the set of seen paths and not the object's own flag, so a clear button with a visible label
// passes.
bool BotView::Usable(const std::string& path, const nlohmann::json& o) const {
  return o.value("interactable", false) && seen_.count(path) > 0;
}

const nlohmann::json& BotView::PopupDetails(const std::string& popup) const {
  auto it = state_.find("popupDetails");
  if (it == state_.end() || !it->is_object()) return kNull;
  auto p = it->find(popup);
  return p == it->end() ? kNull : *p;
}

std::string BotView::PopupPath(const std::string& popup) const {
  const nlohmann::json& d = PopupDetails(popup);
  if (d.is_object() && d.contains("path") && d["path"].is_string()) return d["path"].get<std::string>();
  return popup;
}

std::optional<Vec2> BotView::Guide(bool* appearing) const {
  *appearing = false;
  auto it = state_.find("guide");
  if (it == state_.end() || !it->is_object() || !it->value("active", false)) return std::nullopt;
  // Tells the caller to wait: a guide exists but cannot be pointed at yet, unlike the plain none
  // above.
  if (!it->value("ready", false)) {
    *appearing = true;
    return std::nullopt;
  }
  return Vec2{it->value("x", 0.0f), it->value("y", 0.0f)};
}

std::string BotView::adCard() const {
  auto it = state_.find("ads");
  if (it == state_.end() || !it->is_object()) return {};
  auto c = it->find("card");
  if (c == it->end() || !c->is_object()) return {};
  // A card that gives no kind still has to read as showing, hence a default that is not empty.
  return c->value("kind", std::string("video"));
}

}  // namespace fz
