#pragma once
// Opens links with xdg-open, the link passed as its one argument (no shell). A store link
// that no installed application handles is normal on a desktop and only logged; a web
// link that cannot be opened is a warning.
#include "platform/LinkOpener.h"

namespace fz {

class ProcessRunner;

class DesktopLinkOpener : public LinkOpener {
 public:
  explicit DesktopLinkOpener(ProcessRunner& runner) : runner_(runner) {}
  void Open(const std::string& link) override;

 private:
  ProcessRunner& runner_;
};

}  // namespace fz
