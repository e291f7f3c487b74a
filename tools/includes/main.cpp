// Checks the include lines of the source tree against its folders' READMEs.
// Usage: fuzzlet_include_rules <src dir> [stamp file written when the tree keeps its rules]
#include <cstdio>
#include <fstream>
#include <iostream>

#include "IncludeRules.h"

int main(int argc, char** argv) {
  if (argc < 2 || argc > 3) {
    std::cerr << "usage: fuzzlet_include_rules <src dir> [stamp]\n";
    return 2;
  }
  std::vector<std::string> problems = fz::tools::IncludeRules::Check(argv[1]);
  for (const std::string& p : problems) std::cerr << p << "\n";
  if (!problems.empty()) {
    if (argc == 3) std::remove(argv[2]);  // the next build checks again
    std::cerr << problems.size() << " include rule(s) broken; each folder's README.md says what it may use\n";
    return 1;
  }
  if (argc == 3) std::ofstream(argv[2]) << "ok\n";
  return 0;
}
