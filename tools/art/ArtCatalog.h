#pragma once
// What the drawings need to know from the catalog files: for each creature form its line,
// depth, branch, form kind and elements; for each character its look. When a file is
// missing or broken, the default list (sixteen lines of eight, six characters) is used
// so the build always has art.
#include <string>
#include <vector>

#include "Color.h"
#include "Palette.h"

namespace art {

enum class FormKind { Normal, Failed, Final };

struct CreatureSpec {
  int id = 0;
  std::string name;
  int line = 0;    // index of its first form among all first forms, catalog order
  int depth = 0;   // evolution steps from the first form
  int branch = 0;  // 0: the first form's own look; 1 and 2: its two evolution paths
  FormKind kind = FormKind::Normal;
  Element main = Element::Fire;
  Element second = Element::None;
};

struct CharacterSpec {
  int index = 0;
  std::string name;
  std::string kind;  // boy, girl, cat, bunny, bear, robot, fox
  Color color;
};

class ArtCatalog {
 public:
  // Reads fuzzlets.json; on a missing or broken file, *note says why and the default list returns.
  static std::vector<CreatureSpec> LoadCreatures(const std::string& path, std::string* note);
  static std::vector<CharacterSpec> LoadCharacters(const std::string& path, std::string* note);
  // Creatures from catalog text (throws std::exception with a message on bad data).
  static std::vector<CreatureSpec> ParseCreatures(const std::string& text);
  static std::vector<CharacterSpec> ParseCharacters(const std::string& text);
  static std::vector<CreatureSpec> DefaultCreatures();
  static std::vector<CharacterSpec> DefaultCharacters();
};

}  // namespace art
