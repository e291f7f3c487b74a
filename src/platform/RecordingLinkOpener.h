#pragma once
// Test double of LinkOpener: keeps the links it was asked to open. Like the desktop, it has
// no store application unless a test gives it one (storeLinksLead).
#include <string>
#include <vector>

#include "platform/LinkOpener.h"

namespace fz {

class RecordingLinkOpener : public LinkOpener {
 public:
  void Open(const std::string& link) override { opened.push_back(link); }
  bool LeadsSomewhere(const std::string& link) const override {
    return Acceptable(link) && (storeLinksLead || !IsStoreLink(link));
  }
  std::vector<std::string> opened;
  bool storeLinksLead = false;
};

}  // namespace fz
