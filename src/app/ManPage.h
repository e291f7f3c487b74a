#pragma once
// The manual page (fuzzlet.6, roff) made from the --help text, so the two never disagree:
// each "  --option ARG   text" line becomes an entry, other lines stay text as they are.
#include <string>

namespace fz {

class ManPage {
 public:
  static std::string FromUsage(const std::string& usage, const std::string& version);
  // Text made safe for roff: backslashes and minus signs escaped, a leading dot or quote
  // kept from reading as a request.
  static std::string Escape(const std::string& text);
};

}  // namespace fz
