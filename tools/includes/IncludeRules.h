#pragma once
// The folder rules of the source tree, read from the READMEs and checked against the code.
// Every folder of src/ that holds code has a README.md with one line
//
//     May use: engine/core, engine/io, SDL2.
//
// naming what its files may include besides their own folder: folders (`engine/core`, or
// `engine/*` for a whole layer), single headers (`engine/core/Log.h`) and the libraries SDL2,
// SDL2_image, SDL2_ttf, SDL2_mixer, Box2D, nlohmann-json and fmt. The standard library and the
// system's headers are always allowed. A folder may allow only what its parent folder allows
// (or its parent's own tree), and folders may not allow each other round in a circle.
#include <filesystem>
#include <string>
#include <vector>

namespace fz::tools {

struct FolderRule {
  std::string folder;                 // relative to src, "game/machine"
  std::string readme;                 // the README it came from, relative to src
  std::string line;                   // the "May use:" line as written
  std::vector<std::string> paths;     // folders ("engine/core", "engine") and headers
  std::vector<std::string> libraries; // "SDL2", "fmt", ...
};

class IncludeRules {
 public:
  // Parses the text after "May use:"; false with *error naming the token it cannot read.
  static bool ParseLine(const std::string& text, FolderRule& rule, std::string* error);

  // Reads every README under srcDir and checks every source file; one message per broken
  // rule, empty when the tree keeps its rules.
  static std::vector<std::string> Check(const std::filesystem::path& srcDir);

 private:
  IncludeRules() = default;
};

}  // namespace fz::tools
