#pragma once
// Opens a store page ("market://details?id=...") or a web page in whatever the desktop uses
// for it. Fire and forget: the game never waits for the page.
#include <string>

namespace fz {

class LinkOpener {
 public:
  virtual ~LinkOpener() = default;
  virtual void Open(const std::string& link) = 0;
  // Whether Open would take the player somewhere with this link here. A desktop has no store
  // application, so only web pages lead anywhere; a screen hides a button that would not.
  virtual bool LeadsSomewhere(const std::string& link) const { return Acceptable(link) && !IsStoreLink(link); }
  // Only store and web links with no spaces or control characters are opened.
  static bool Acceptable(const std::string& link);
  static bool IsStoreLink(const std::string& link) { return link.rfind("market://", 0) == 0; }
};

}  // namespace fz
