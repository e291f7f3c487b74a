#pragma once
// Test double of LinkOpener: keeps the links it was asked to open.
#include <string>
#include <vector>

#include "platform/LinkOpener.h"

namespace fz {

class RecordingLinkOpener : public LinkOpener {
 public:
  void Open(const std::string& link) override { opened.push_back(link); }
  std::vector<std::string> opened;
};

}  // namespace fz
