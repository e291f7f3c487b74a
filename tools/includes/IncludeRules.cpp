/*
 * Checks the #include lines under a source folder against the "May use:" line in each folder's
 * README.md. Check first walks the tree, collecting the rules through ReadRule and ParseLine and
 * the source files by folder. It then compares the rules with one another, parent against child
 * and round in circles, and only after that reads the sources. Problems are gathered as text
 * rather than stopping the check, so one pass reports them together.
 */
#include "IncludeRules.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <functional>
#include <regex>
#include <set>
#include <sstream>

namespace fz::tools {

namespace fs = std::filesystem;

namespace {

const char kMarker[] = "May use:";

// Angle-bracket headers that belong to a library the rules name; anything else in angle
// brackets is the standard library or the system.
struct Library {
  // The name is what a README writes, and the prefix is how the library's headers begin inside
  // angle brackets.
  const char* name;
  const char* prefix;
};
// LibraryOf takes the first prefix that fits, so plain SDL2 must stay behind the others:
// "SDL_image.h" begins with "SDL" too.
const Library kLibraries[] = {
    {"SDL2_image", "SDL_image"}, {"SDL2_ttf", "SDL_ttf"}, {"SDL2_mixer", "SDL_mixer"}, {"SDL2", "SDL"},
    {"Box2D", "box2d/"},         {"nlohmann-json", "nlohmann/"}, {"fmt", "fmt/"},
};

// Strips the backticks and the closing full stop that a README sentence puts round a name. A dot
// is taken off the end only.
std::string Trim(std::string s) {
  auto blank = [](unsigned char c) { return c == ' ' || c == '\t' || c == '`' || c == '\r'; };
  while (!s.empty() && blank(static_cast<unsigned char>(s.front()))) s.erase(s.begin());
  while (!s.empty() && (blank(static_cast<unsigned char>(s.back())) || s.back() == '.')) s.pop_back();
  return s;
}

bool IsSource(const fs::path& p) {
  std::string ext = p.extension().string();
  return ext == ".h" || ext == ".cpp" || ext == ".inl" || ext == ".hpp";
}

// Used on rule paths to tell a single file from a folder, going by the extension alone.
bool IsHeader(const std::string& path) { return IsSource(fs::path(path)); }

// Returns null for a header of no listed library, which Check then lets through.
const char* LibraryOf(const std::string& header) {
  for (const Library& lib : kLibraries)
    if (header.rfind(lib.prefix, 0) == 0) return lib.name;
  return nullptr;
}

// True when path lies in folder (or is the header folder names).
bool Covers(const std::string& allowed, const std::string& path) {
  // The added slash keeps a folder from covering a neighbour that merely begins alike: "core"
  // covers "core/Log.h" but not "core2/Log.h".
  return path == allowed || path.rfind(allowed + "/", 0) == 0;
}

bool AllowsPath(const FolderRule& rule, const std::string& path) {
  // A folder may use its own files and those below it without listing them.
  if (Covers(rule.folder, path)) return true;
  return std::any_of(rule.paths.begin(), rule.paths.end(), [&](const std::string& a) { return Covers(a, path); });
}

bool AllowsLibrary(const FolderRule& rule, const std::string& library) {
  return std::find(rule.libraries.begin(), rule.libraries.end(), library) != rule.libraries.end();
}

// "a/b/c" gives "a/b"; a top folder gives an empty string, the name the root itself has in the
// rules.
std::string Parent(const std::string& folder) {
  size_t slash = folder.rfind('/');
  return slash == std::string::npos ? std::string() : folder.substr(0, slash);
}

bool ReadRule(const fs::path& srcDir, const fs::path& readme, FolderRule& rule, std::string* error) {
  std::ifstream in(readme);
  std::string line;
  int found = 0;
  while (std::getline(in, line)) {
    // The marker counts only at the very start of a line, so an indented or bulleted one is passed
    // over.
    if (line.rfind(kMarker, 0) != 0) continue;
    if (++found > 1) {
      *error = "has more than one \"May use:\" line";
      return false;
    }
    rule.line = line;
    // sizeof counts the closing zero, so one less is the marker's length, 8.
    if (!IncludeRules::ParseLine(line.substr(sizeof(kMarker) - 1), rule, error)) return false;
  }
  if (found == 0) {
    *error = "has no line starting \"May use:\"";
    return false;
  }
  rule.readme = fs::relative(readme, srcDir).generic_string();
  return true;
}

}  // namespace

bool IncludeRules::ParseLine(const std::string& text, FolderRule& rule, std::string* error) {
  std::stringstream in(text);
  std::string token;
  while (std::getline(in, token, ',')) {
    token = Trim(token);
    // Trimmed again, because a backtick after "and " was not at the edge the first time.
    if (token.rfind("and ", 0) == 0) token = Trim(token.substr(4));
    if (token.empty()) continue;
    // Asked before the path pattern, which would take "fmt" or "SDL2" for a folder.
    bool library = std::any_of(std::begin(kLibraries), std::end(kLibraries),
                               [&](const Library& l) { return token == l.name; });
    if (library) {
      rule.libraries.push_back(token);
      continue;
    }
    if (token.size() > 2 && token.compare(token.size() - 2, 2, "/*") == 0) token.resize(token.size() - 2);
    static const std::regex path("[A-Za-z0-9_]+(/[A-Za-z0-9_]+)*(\\.(h|inl|hpp))?");
    if (!std::regex_match(token, path)) {
      *error = "cannot read \"" + token + "\" (a folder under src/, a header, or one of SDL2, SDL2_image, "
               "SDL2_ttf, SDL2_mixer, Box2D, nlohmann-json, fmt)";
      return false;
    }
    rule.paths.push_back(token);
  }
  return true;
}

std::vector<std::string> IncludeRules::Check(const fs::path& srcDir) {
  std::vector<std::string> problems;
  std::map<std::string, FolderRule> rules;
  std::map<std::string, std::vector<fs::path>> sources;
  std::set<std::string> unreadable;  // folders whose README has no usable line
  // The walk comes in no fixed order, so a parent's README may turn up after its child's; nothing
  // is compared until the maps are full.
  for (const auto& entry : fs::recursive_directory_iterator(srcDir)) {
    std::string folder = fs::relative(entry.path().parent_path(), srcDir).generic_string();
    // Files directly in srcDir have the relative folder ".", which is kept as an empty name.
    if (folder == ".") folder.clear();
    if (entry.is_regular_file() && entry.path().filename() == "README.md") {
      FolderRule rule;
      rule.folder = folder;
      std::string error;
      if (ReadRule(srcDir, entry.path(), rule, &error))
        rules[folder] = rule;
      else {
        problems.push_back("src/" + fs::relative(entry.path(), srcDir).generic_string() + ": " + error);
        // Remembered so that the folder's sources do not bring a second complaint about the same
        // README.
        unreadable.insert(folder);
      }
    } else if (entry.is_regular_file() && IsSource(entry.path())) {
      sources[folder].push_back(entry.path());
    }
  }

  // A folder allows no more than its parent does.
  for (const auto& [folder, rule] : rules) {
    std::string parent = Parent(folder);
    auto p = rules.find(parent);
    // Top folders are not held to a rule in the root, and a folder whose parent has no usable rule
    // is not compared.
    if (folder.find('/') == std::string::npos || p == rules.end()) continue;
    // The parent's own folder counts as allowed, so "ui/popup" may list "ui/chart" even if the
    // line of "ui" does not.
    for (const std::string& path : rule.paths)
      if (!AllowsPath(p->second, path))
        problems.push_back("src/" + rule.readme + ": allows " + path + ", which src/" + p->second.readme +
                           " does not (" + p->second.line + ")");
    for (const std::string& lib : rule.libraries)
      if (!AllowsLibrary(p->second, lib))
        problems.push_back("src/" + rule.readme + ": allows " + lib + ", which src/" + p->second.readme +
                           " does not (" + p->second.line + ")");
  }

  // Folders that allow each other whole, round in a circle (single headers do not count).
  std::map<std::string, std::vector<std::string>> edges;
  // An allowed folder stands for the ruled folders below it as well: allowing "ui" gives edges to
  // "ui" and "ui/popup". The root, and pairs where one lies inside the other, make no edge.
  for (const auto& [folder, rule] : rules)
    for (const std::string& path : rule.paths)
      for (const auto& [other, unused] : rules)
        if (!other.empty() && !IsHeader(path) && Covers(path, other) && !Covers(other, folder) &&
            !Covers(folder, other))
          edges[folder].push_back(other);
  std::map<std::string, int> state;  // 1 on the path, 2 done
  std::vector<std::string> trail;
  std::set<std::string> reported;
  // Walks depth first with trail as the current path. Meeting a folder still on the trail closes a
  // circle, which is cut out from that folder on: a allowing b and b allowing a gives "a -> b ->
  // a".
  std::function<void(const std::string&)> visit = [&](const std::string& f) {
    state[f] = 1;
    trail.push_back(f);
    // The deeper calls may add entries to edges, but a std::map leaves references to its other
    // entries valid, so this loop can go on.
    for (const std::string& next : edges[f]) {
      if (state[next] == 1) {
        auto start = std::find(trail.begin(), trail.end(), next);
        std::string circle;
        for (auto it = start; it != trail.end(); ++it) circle += *it + " -> ";
        circle += next;
        // The same edge can be listed twice, when a rule names both a folder and one below it, so
        // a circle is reported once by its text.
        if (reported.insert(circle).second) problems.push_back("folders allow each other in a circle: " + circle);
      } else if (state[next] == 0) {
        visit(next);
      }
    }
    trail.pop_back();
    state[f] = 2;
  };
  for (const auto& [folder, unused] : rules)
    if (state[folder] == 0) visit(folder);

  // Group 1 is the opening sign and group 2 the header. Spaces round the # are accepted, while a
  // line that begins with // does not match.
  static const std::regex include("^\\s*#\\s*include\\s*([<\"])([^>\"]+)[>\"]");
  for (auto& [folder, files] : sources) {
    // Sorted so that the report comes in the same order on every system.
    std::sort(files.begin(), files.end());
    auto r = rules.find(folder);
    if (r == rules.end()) {
      if (unreadable.count(folder)) continue;
      problems.push_back("src/" + folder + ": holds code but no README.md with a \"May use:\" line");
      continue;
    }
    const FolderRule& rule = r->second;
    for (const fs::path& file : files) {
      std::ifstream in(file);
      std::string line;
      int number = 0;
      std::string where = "src/" + fs::relative(file, srcDir).generic_string();
      while (std::getline(in, line)) {
        ++number;
        std::smatch m;
        if (!std::regex_search(line, m, include)) continue;
        std::string header = m[2];
        bool quoted = m[1] == "\"";
        bool allowed = true;
        if (quoted) {
          // The header is taken as written, as a path from src/: in folder "ui", "ui/Popup.h"
          // passes without being listed.
          allowed = AllowsPath(rule, header);
        } else if (const char* lib = LibraryOf(header)) {
          // Angle brackets are checked only for the listed libraries; other such headers keep
          // allowed at true.
          allowed = AllowsLibrary(rule, lib);
        }
        if (!allowed)
          problems.push_back(where + ":" + std::to_string(number) + ": includes " + std::string(m[1]) + header +
                             (quoted ? "\"" : ">") + ", which src/" + rule.readme + " does not allow (" + rule.line +
                             ")");
      }
    }
  }
  // An empty list means no rule was found broken.
  return problems;
}

}  // namespace fz::tools
