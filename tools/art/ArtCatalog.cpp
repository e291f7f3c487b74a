/*
 * Turns catalog JSON into flat lists of creature and character specs. The two Load methods read a
 * file, hand its text to the matching Parse method and turn a std::exception from it into a note
 * plus the default list, so one bad entry discards the whole catalog. Parsed and default creatures
 * both pass through Derive, which works out line, depth, branch and form kind from the
 * previous-form links. Characters have no links: their defaults follow from list position, and a
 * look object can override them.
 */
#include "ArtCatalog.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>

namespace art {

namespace {

using nlohmann::json;

// The main element of each default line, in line order.
const Element kLineElements[16] = {Element::Fire,  Element::Water,    Element::Grass,  Element::Electric,
                                   Element::Bug,   Element::Fly,      Element::Rock,   Element::Ice,
                                   Element::Poison, Element::Fairy,   Element::Fighting, Element::Ghost,
                                   Element::Psychic, Element::Steel,  Element::Dark,   Element::Dragon};

// Numbers outside 0 to kElementCount - 1 and other JSON types become None instead of throwing, so
// they don't reject the catalog; Derive later replaces or skips a None.
Element ReadElement(const json& v) {
  if (v.is_string()) return ElementFromName(v.get<std::string>());
  if (v.is_number_integer()) {
    int i = v.get<int>();
    return (i >= 0 && i < kElementCount) ? static_cast<Element>(i) : Element::None;
  }
  return Element::None;
}

// Leaves *text untouched when the file can't be opened. An empty file still returns true, and
// json::parse then rejects the empty text.
bool ReadFile(const std::string& path, std::string* text) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream s;
  s << in.rdbuf();
  *text = s.str();
  return true;
}

// One creature before its links are followed. A previous of 0 marks a first form, which is why
// Derive refuses 0 as an id.
struct Entry {
  int id = 0, previous = 0;
  std::string name;
  bool hasStones = false;
  std::vector<Element> types;
};

// The lookup tables are completed before the first spec is built, because an entry may name a
// previous form that comes later in the list.
std::vector<CreatureSpec> Derive(const std::vector<Entry>& entries) {
  std::map<int, size_t> byId;
  for (size_t i = 0; i < entries.size(); ++i) {
    if (entries[i].id == 0) throw std::runtime_error("a creature has id 0");
    if (!byId.emplace(entries[i].id, i).second)
      throw std::runtime_error("creature id " + std::to_string(entries[i].id) + " appears twice");
  }
  std::map<int, std::vector<int>> children;
  for (const Entry& e : entries)
    if (e.previous != 0) children[e.previous].push_back(e.id);
  // The size is read before the insertion, so first forms are numbered 0, 1, 2 in order.
  std::map<int, int> lineOfRoot;
  for (const Entry& e : entries)
    if (e.previous == 0) lineOfRoot.emplace(e.id, static_cast<int>(lineOfRoot.size()));
  auto isFailed = [&](int id) { return !entries[byId.at(id)].hasStones && children[id].empty(); };

  std::vector<CreatureSpec> out;
  for (const Entry& e : entries) {
    CreatureSpec c;
    c.id = e.id;
    c.name = e.name;
    // A later form outweighs stones: an entry with both is Normal.
    c.kind = !children[e.id].empty() ? FormKind::Normal : e.hasStones ? FormKind::Final : FormKind::Failed;
    // Walk back to the first form, keeping the form just below it for the branch.
    std::vector<int> chain{e.id};
    // Stops at a previous of 0, which byId can't contain, or at an id the catalog doesn't list.
    // The cap ends a loop such as 5, 6, 5; it also limits a real chain to 31 forms.
    while (chain.size() < 32) {
      auto it = byId.find(entries[byId.at(chain.back())].previous);
      if (it == byId.end()) break;
      chain.push_back(entries[it->second].id);
    }
    if (chain.size() >= 32) throw std::runtime_error("creature " + std::to_string(e.id) + " evolves in a circle");
    int root = chain.back();
    c.depth = static_cast<int>(chain.size()) - 1;
    auto line = lineOfRoot.find(root);
    c.line = line == lineOfRoot.end() ? 0 : line->second;
    if (c.depth >= 1) {
      // The chain runs from this form back to the root, so the second-last element is the root's
      // direct child: 2 in {3, 2, 1}.
      int firstStep = chain[chain.size() - 2];
      if (c.depth == 1 && isFailed(firstStep)) {
        c.branch = 0;
      } else {
        // Counts the paths listed before this one, leaving out failed siblings. With root 1 and
        // children 2, 5 and 6, where 5 is failed, form 6 gets k = 1 and branch 2. A third path
        // wraps round to branch 1.
        int k = 0;
        for (int sibling : children[root]) {
          if (sibling == firstStep) break;
          if (!isFailed(sibling)) ++k;
        }
        c.branch = 1 + k % 2;
      }
    }
    c.main = e.types.empty() ? Element::None : e.types[0];
    if (c.main == Element::None) c.main = kLineElements[c.line % 16];
    for (size_t t = 1; t < e.types.size(); ++t)
      if (e.types[t] != Element::None && e.types[t] != c.main) {
        c.second = e.types[t];
        break;
      }
    out.push_back(c);
  }
  return out;
}

// Wraps after six colors, so index 6 repeats the color of index 0. The index must not be negative.
Color DefaultCharacterColor(int index) {
  static const uint32_t colors[] = {0x4C9BE8, 0xFF7FA8, 0xFFB347, 0xB89CF0, 0x8FD16A, 0x5BC8C0};
  return Color::Hex(colors[index % 6]);
}

// Only the catalog's look says which character is the cat; without one, a kind by position.
std::string DefaultKind(int index) {
  static const char* first[] = {"boy", "girl", "cat"};
  static const char* others[] = {"bunny", "bear", "robot", "fox"};
  return index < 3 ? first[index] : others[(index + 2) % 4];
}

}  // namespace

std::vector<CreatureSpec> ArtCatalog::ParseCreatures(const std::string& text) {
  json doc = json::parse(text);
  const json& list = doc.at("fuzzletInfos");
  if (!list.is_array() || list.empty()) throw std::runtime_error("fuzzletInfos is empty");
  std::vector<Entry> entries;
  for (const json& f : list) {
    Entry e;
    e.id = f.at("id").get<int>();
    e.previous = f.value("previousEvolutionId", 0);
    e.name = f.value("fuzzletNane", std::string());
    // The contains test comes first because operator[] on a const json needs the key to exist.
    e.hasStones = f.contains("stones") && f["stones"].is_array() && !f["stones"].empty();
    if (f.contains("types") && f["types"].is_array())
      for (const json& t : f["types"]) e.types.push_back(ReadElement(t));
    entries.push_back(e);
  }
  return Derive(entries);
}

std::vector<CreatureSpec> ArtCatalog::DefaultCreatures() {
  std::vector<Entry> entries;
  // Line k uses ids 8k + 1 to 8k + 8. For k = 1 the first form is 9, its children are 10, 13 and
  // 14, and Derive gives those branches 1, 0 and 2.
  for (int k = 0; k < 16; ++k) {
    int b = 8 * k;
    // First form; A and its final and failed; the first form's failed; B and its two.
    const int previous[8] = {0, b + 1, b + 2, b + 2, b + 1, b + 1, b + 6, b + 6};
    for (int i = 0; i < 8; ++i) {
      Entry e;
      e.id = b + i + 1;
      e.previous = previous[i];
      e.hasStones = (i == 2 || i == 6);
      e.types = {kLineElements[k]};
      entries.push_back(e);
    }
  }
  return Derive(entries);
}

std::vector<CharacterSpec> ArtCatalog::ParseCharacters(const std::string& text) {
  json doc = json::parse(text);
  const json& list = doc.at("characterInfos");
  if (!list.is_array() || list.empty()) throw std::runtime_error("characterInfos is empty");
  std::vector<CharacterSpec> out;
  for (const json& c : list) {
    CharacterSpec s;
    // Read before push_back, so it is the zero-based position in the list.
    s.index = static_cast<int>(out.size());
    s.name = c.value("characterName", std::string());
    s.kind = DefaultKind(s.index);
    s.color = DefaultCharacterColor(s.index);
    // A look field replaces its default only when it is present and a string, so a look with just
    // a color keeps the kind given by position.
    if (c.contains("look") && c["look"].is_object()) {
      const json& look = c["look"];
      if (look.contains("kind") && look["kind"].is_string()) s.kind = look["kind"].get<std::string>();
      if (look.contains("color") && look["color"].is_string())
        s.color = Color::Parse(look["color"].get<std::string>(), s.color);
    }
    out.push_back(s);
  }
  return out;
}

std::vector<CharacterSpec> ArtCatalog::DefaultCharacters() {
  static const char* names[] = {"Milo", "Lina", "Tofu", "Pip", "Bruno", "Bolt"};
  std::vector<CharacterSpec> out;
  for (int i = 0; i < 6; ++i) {
    CharacterSpec s;
    s.index = i;
    s.name = names[i];
    s.kind = DefaultKind(i);
    s.color = DefaultCharacterColor(i);
    out.push_back(s);
  }
  return out;
}

// Writes *note only on failure, so the pointer must be valid and old text in it survives a
// success.
std::vector<CreatureSpec> ArtCatalog::LoadCreatures(const std::string& path, std::string* note) {
  std::string text;
  if (!ReadFile(path, &text)) {
    *note = "no creature catalog at " + path + ": drawing the default sixteen lines";
    return DefaultCreatures();
  }
  try {
    return ParseCreatures(text);
  } catch (const std::exception& e) {
    *note = "creature catalog " + path + " is unusable (" + e.what() + "): drawing the default sixteen lines";
    return DefaultCreatures();
  }
}

std::vector<CharacterSpec> ArtCatalog::LoadCharacters(const std::string& path, std::string* note) {
  std::string text;
  if (!ReadFile(path, &text)) {
    *note = "no character catalog at " + path + ": drawing the default six characters";
    return DefaultCharacters();
  }
  try {
    // The JSON library's errors derive from std::exception, so bad syntax and wrong value types
    // reach the handler below along with the empty-list error.
    return ParseCharacters(text);
  } catch (const std::exception& e) {
    *note = "character catalog " + path + " is unusable (" + e.what() + "): drawing the default six characters";
    return DefaultCharacters();
  }
}

}  // namespace art
