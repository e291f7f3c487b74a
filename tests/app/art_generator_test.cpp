// The art generator as the build runs it: same bytes every time, every sprite the game's
// data names is in the index, atlases are well formed and hold straight alpha.
#include <gtest/gtest.h>
#include <png.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// The art the build has already generated. The index and atlas tests read it and do not run the
// tool themselves.
const fs::path kArtDir = fs::path(FUZZLET_ASSET_DIR) / "art";
const fs::path kSource = FUZZLET_SOURCE_DIR;
const fs::path kTestData = FUZZLET_ART_TESTDATA;

// A file that cannot be opened gives an empty string and no error. LoadIndex() and the catalog
// test rely on that to tell a missing file.
std::string ReadAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

struct ToolRun {
  // Stays -1 when the tool could not be started, so a check for 0 fails then too.
  int code = -1;
  std::string out;
};

// The arguments pass through a shell, so callers put paths in single quotes. Only standard output
// is kept; leak detection is turned off for the tool by the environment setting.
ToolRun RunTool(const std::string& args) {
  std::string cmd = std::string("ASAN_OPTIONS=detect_leaks=0 '") + FUZZLET_ART_TOOL + "' " + args + " 2>/dev/null";
  ToolRun r;
  FILE* p = popen(cmd.c_str(), "r");
  if (!p) return r;
  char buf[4096];
  size_t n;
  while ((n = fread(buf, 1, sizeof buf, p)) > 0) r.out.append(buf, n);
  // This is the wait status, not the bare exit code: on Linux an exit with 1 arrives as 256.
  // Compare it with 0 only.
  r.code = pclose(p);
  return r;
}

fs::path TempDir(const std::string& tag) {
  // The process id keeps test processes running side by side out of each other's folders.
  // Leftovers under the same name are removed first.
  fs::path d = fs::temp_directory_path() / ("fuzzlet_art_" + tag + "_" + std::to_string(::getpid()));
  fs::remove_all(d);
  fs::create_directories(d);
  return d;
}

json LoadIndex() {
  std::string text = ReadAll(kArtDir / "index.json");
  // An ASSERT cannot be used in a function that returns a value, so a missing index is recorded as
  // a failure and an empty object goes back to the caller.
  EXPECT_FALSE(text.empty()) << "no art index at " << (kArtDir / "index.json");
  return text.empty() ? json::object() : json::parse(text);
}

// Being a set, the result drops repeated lines as well as empty ones, so counts made from it are
// counts of distinct names.
std::set<std::string> Lines(const std::string& text) {
  std::set<std::string> out;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);)
    if (!line.empty()) out.insert(line);
  return out;
}

const char* const kElements[] = {"Bug",   "Dark",   "Dragon",  "Electric", "Fairy", "Fighting", "Fire",  "Fly",
                                 "Ghost", "Grass",  "Ice",     "Poison",   "Psychic", "Rock",   "Steel", "Water"};

// Every fixed name the game's code may ask for.
std::vector<std::string> ContractNames() {
  // The 16 elements with 3 groups each give 48 names, from "stone/Bug" to "type_square/Water". A
  // sprite that code asks for by a new fixed name belongs in this list, or its absence goes
  // unnoticed here.
  std::vector<std::string> n;
  for (const char* e : kElements)
    for (const char* g : {"stone/", "type/", "type_square/"}) n.push_back(std::string(g) + e);
  for (int i = 1; i <= 5; ++i) {
    n.push_back("prize/egg" + std::to_string(i));
    n.push_back("prize/egg" + std::to_string(i) + "_tapped");
  }
  const char* fixed[] = {
      "prize/coin", "prize/coin_tapped", "prize/gem", "prize/gem_tapped", "prize/carrot", "prize/carrot_tapped",
      "fx/sparkle", "fx/star", "fx/glow", "item/gold", "item/diamond", "item/star", "boost/DoubleDamage",
      "boost/Strength", "boost/Speed", "boost/slot", "machine/cabinet", "machine/glass", "machine/floor",
      "machine/wall_left", "machine/wall_right", "machine/claw_body", "machine/claw_holder",
      "machine/claw_hook_left", "machine/claw_hook_right", "machine/deadline", "bg/play", "ui/panel", "ui/popup",
      "ui/veil", "ui/white", "ui/round", "ui/button_primary", "ui/button_primary_pressed", "ui/button_secondary",
      "ui/button_secondary_pressed", "ui/button_disabled", "ui/button_close", "ui/button_close_pressed",
      "ui/arrow_left", "ui/arrow_right", "ui/bar_back", "ui/bar_fill_level", "ui/bar_fill_hp",
      "ui/bar_fill_progress", "ui/slider_back", "ui/slider_fill", "ui/slider_knob", "ui/toggle_off", "ui/toggle_on",
      "ui/checkbox_off", "ui/checkbox_on", "ui/badge_dot", "ui/badge_ring", "ui/hint_arrow", "ui/clock", "ui/clock_needle",
      "ui/heart", "ui/heart_broken", "ui/scroll_back", "ui/scroll_handle", "ui/tab", "ui/tab_selected", "ui/slot",
      "ui/slot_locked", "ui/bubble", "ui/top_bar", "ui/ribbon", "ui/popup_evolve", "ui/stone_slot",
      "ui/stone_plus", "ui/stone_cell", "fx/evolve_glow", "fx/evolve_burst", "icon/spinner", "icon/missions", "icon/shop",
      "icon/stone_bag", "icon/creature_bag", "icon/gallery", "icon/characters", "icon/settings", "icon/boosts",
      "icon/reset", "icon/gold", "icon/diamond", "icon/video", "icon/lock", "icon/back", "icon/menu", "icon/sound",
      "icon/music", "icon/bell", "icon/chat", "icon/credits", "icon/community", "icon/rate", "icon/more_games", "icon/privacy",
      "splash/logo", "story/page1", "story/page2", "story/page3", "story/page4", "bg/sky",
      "bg/island", "bg/island_ground", "bg/island_tree", "bg/island_bush", "bg/menu", "app/icon48", "app/icon256",
      "daily/wheel", "daily/wheel_divider",
      "daily/wheel_cell", "daily/wheel_light", "daily/wheel_pointer", "daily/wheel_hub", "daily/mission_row",
      "daily/mission_row_special", "daily/done", "bg/cloud1", "bg/cloud2", "bg/cloud3", "fx/puff",
      "ui/choice", "ui/choice_selected", "tutorial/hand", "tutorial/hole", "tutorial/ring", "tutorial/swipe"};
  n.insert(n.end(), std::begin(fixed), std::end(fixed));
  // Six characters with six variants each, from plain "character/0" to "character/5_stand".
  for (int i = 0; i < 6; ++i)
    for (const char* v : {"", "_icon", "_skydive", "_happy", "_dive", "_stand"})
      n.push_back("character/" + std::to_string(i) + v);
  return n;
}

// Sprites that must have a border in the index. Other sprites may have one too; the tests then
// check its size in the same way.
const char* const kNineSlices[] = {"ui/panel", "ui/popup", "ui/button_primary", "ui/button_primary_pressed",
                                   "ui/button_secondary", "ui/button_secondary_pressed", "ui/button_disabled",
                                   "ui/bar_back", "ui/bar_fill_level", "ui/bar_fill_hp", "ui/bar_fill_progress",
                                   "ui/slider_back", "ui/slider_fill", "ui/scroll_back", "ui/scroll_handle",
                                   "ui/tab", "ui/tab_selected", "ui/slot", "ui/bubble", "ui/top_bar", "ui/ribbon",
                                   "ui/popup_evolve", "daily/mission_row", "daily/mission_row_special",
                                   "ui/choice", "ui/choice_selected", "tutorial/hole", "tutorial/ring"};

bool IsWord(const std::string& s) {
  // The cast matters: isalnum is undefined for negative values, which a plain char can hold for
  // bytes above 127.
  return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; });
}

// "group/name" with one of the sprite groups.
bool IsShapedName(const std::string& s) {
  // A group missing from this set is not recognised by shape alone; its names are then collected
  // only under a picture-like key.
  static const std::set<std::string> groups{"fuzzlet", "stone", "type", "type_square", "prize", "fx",
                                            "item", "boost", "machine", "bg", "character", "ui",
                                            "icon", "splash", "story", "app", "daily", "tutorial"};
  size_t slash = s.find('/');
  // Splits at the first slash, and the rest must be one word: "ui/panel" passes, while "ui/a/b"
  // and "ui/panel.png" fail on the second slash and the dot.
  return slash != std::string::npos && groups.count(s.substr(0, slash)) && IsWord(s.substr(slash + 1));
}

bool IsPictureKey(const std::string& key) {
  // Matches anywhere in the key, so "iconName" and "bigIcon" both count. Both spellings are listed
  // because find is case-sensitive.
  for (const char* w : {"icon", "Icon", "sprite", "Sprite", "image", "Image", "boostShop"})
    if (key.find(w) != std::string::npos) return true;
  return false;
}

// Whether `s` is `prefix` followed by digits only.
bool IsNumbered(const std::string& s, const std::string& prefix) {
  // rfind with position 0 tests only the start of the string. With the prefix "fuzzlet/",
  // "fuzzlet/12" passes, "fuzzlet/12_white" fails on the underscore, and a bare "fuzzlet/" fails
  // the size check.
  return s.rfind(prefix, 0) == 0 && s.size() > prefix.size() &&
         std::all_of(s.begin() + prefix.size(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Strings in a data file that name sprites: any "group/name" of the sprite groups, and any
// value with a slash under a picture-like key.
void CollectSpriteNames(const json& v, const std::string& key, std::set<std::string>& out) {
  if (v.is_object()) {
    for (auto it = v.begin(); it != v.end(); ++it) CollectSpriteNames(it.value(), it.key(), out);
  } else if (v.is_array()) {
    // Elements inherit the key of their array, so strings listed under "icons" are still judged as
    // pictures.
    for (const json& e : v) CollectSpriteNames(e, key, out);
  } else if (v.is_string()) {
    std::string s = v.get<std::string>();
    // The second condition also catches names in an unknown group, so a mistyped group under a
    // picture key is reported as a missing sprite. Values with a dot are left out there, which
    // spares file names such as "a/b.png".
    bool named = IsShapedName(s) ||
                 (IsPictureKey(key) && s.find('/') != std::string::npos && s.find('.') == std::string::npos);
    if (named) out.insert(s);
  }
}

std::vector<fs::path> DataFiles() {
  std::vector<fs::path> files;
  auto addDir = [&](const fs::path& dir) {
    // A folder that does not exist adds nothing, because the recursive iterator would throw on it.
    if (!fs::is_directory(dir)) return;
    for (const auto& e : fs::recursive_directory_iterator(dir))
      if (e.is_regular_file() && e.path().extension() == ".json") files.push_back(e.path());
  };
  addDir(kSource / "assets" / "catalog");
  addDir(kSource / "assets" / "ui");
  fs::path config = kSource / "assets" / "resources" / "PlayScreen Configs" / "PlayScreenConfig.json";
  if (fs::exists(config)) files.push_back(config);
  // Directory order is unspecified; sorting makes failures appear in the same order on each run.
  std::sort(files.begin(), files.end());
  return files;
}

TEST(ArtIndex, HoldsEveryNameTheGameAsksFor) {
  json index = LoadIndex();
  ASSERT_TRUE(index.contains("sprites"));
  const json& sprites = index["sprites"];
  for (const std::string& name : ContractNames()) EXPECT_TRUE(sprites.contains(name)) << "missing sprite " << name;
  // Every creature of the catalog (or of the default list when there is none yet).
  std::vector<int> ids;
  // An absent or empty catalog selects the default ids 1 to 128. One that is present but malformed
  // throws from parse or at and fails the test.
  std::string catalog = ReadAll(kSource / "assets" / "catalog" / "fuzzlets.json");
  if (!catalog.empty()) {
    json doc = json::parse(catalog);
    for (const json& f : doc.at("fuzzletInfos")) ids.push_back(f.at("id").get<int>());
  } else {
    for (int i = 1; i <= 128; ++i) ids.push_back(i);
  }
  for (int id : ids)
    for (const char* v : {"", "_avatar", "_white"}) {
      std::string name = "fuzzlet/" + std::to_string(id) + v;
      EXPECT_TRUE(sprites.contains(name)) << "missing sprite " << name;
    }
}

TEST(ArtIndex, HoldsEverySpriteTheDataFilesName) {
  json sprites = LoadIndex()["sprites"];
  for (const fs::path& file : DataFiles()) {
    json doc;
    try {
      doc = json::parse(ReadAll(file));
    } catch (const std::exception& e) {
      // A broken file is reported by name and skipped, so the remaining files are still checked.
      ADD_FAILURE() << file << " does not parse: " << e.what();
      continue;
    }
    std::set<std::string> names;
    CollectSpriteNames(doc, "", names);
    for (const std::string& n : names) EXPECT_TRUE(sprites.contains(n)) << file.filename() << " names missing sprite " << n;
  }
}

// Width and height from a PNG's header.
std::pair<int, int> PngSize(const fs::path& p) {
  // A PNG starts with an 8-byte signature, then the header chunk's length and type, 4 bytes each.
  // Width therefore begins at byte 16 and height at byte 20, and 24 bytes are enough.
  std::string head = ReadAll(p).substr(0, 24);
  if (head.size() < 24 || head.compare(1, 3, "PNG") != 0) return {0, 0};
  // PNG stores numbers with the high byte first: 00 00 04 00 reads as 1024. The casts stop bytes
  // above 127 from being sign-extended and spoiling the other bits.
  auto be = [&](int o) {
    return (static_cast<unsigned char>(head[o]) << 24) | (static_cast<unsigned char>(head[o + 1]) << 16) |
           (static_cast<unsigned char>(head[o + 2]) << 8) | static_cast<unsigned char>(head[o + 3]);
  };
  return {be(16), be(20)};
}

TEST(ArtIndex, EntriesLieInsideTheirAtlasesAndBordersFit) {
  json index = LoadIndex();
  std::vector<std::pair<int, int>> sizes;
  for (const json& a : index["atlases"]) {
    auto size = PngSize(kArtDir / a.get<std::string>());
    EXPECT_GT(size.first, 0) << a << " is not a PNG";
    EXPECT_LE(size.first, 4096);
    EXPECT_LE(size.second, 4096);
    // Pushed even when the size is 0 x 0, so positions in this list keep matching the atlas
    // numbers in the index.
    sizes.push_back(size);
  }
  for (auto it = index["sprites"].begin(); it != index["sprites"].end(); ++it) {
    const json& e = it.value();
    int atlas = e.at("atlas"), x = e.at("x"), y = e.at("y"), w = e.at("w"), h = e.at("h");
    // Fatal, because the next line uses the number to index sizes.
    ASSERT_LT(atlas, static_cast<int>(sizes.size())) << it.key();
    // The far edge is exclusive: in a page 1024 wide, a sprite at x 1000 may be 24 wide but not
    // 25.
    EXPECT_TRUE(x >= 0 && y >= 0 && w > 0 && h > 0 && x + w <= sizes[atlas].first && y + h <= sizes[atlas].second)
        << it.key() << " lies outside atlas " << atlas;
    if (e.contains("border")) {
      auto b = e["border"].get<std::vector<int>>();
      ASSERT_EQ(b.size(), 4u) << it.key();
      // Entries 0 and 2 share the width, 1 and 3 the height. Borders that meet exactly are
      // allowed, leaving no middle to stretch.
      EXPECT_TRUE(b[0] + b[2] <= w && b[1] + b[3] <= h) << it.key() << " border is wider than the sprite";
    }
  }
  // Looking up an unknown name here inserts a null entry, which contains no border, so a missing
  // sprite fails this check as well.
  for (const char* n : kNineSlices) EXPECT_TRUE(index["sprites"][n].contains("border")) << n << " has no 9-slice border";
}

// An atlas page as RGBA bytes, rows top down.
struct Page {
  int width = 0, height = 0;
  std::vector<unsigned char> px;
  // No bounds check: x and y must lie in the page. In a page 100 wide, pixel (3, 2) starts at byte
  // (2 * 100 + 3) * 4 = 812. The pointer is valid as long as px keeps its buffer.
  const unsigned char* At(int x, int y) const { return &px[(static_cast<size_t>(y) * width + x) * 4]; }
};

Page ReadPage(const json& index, int atlas) {
  Page page;
  png_image img{};
  img.version = PNG_IMAGE_VERSION;
  fs::path file = kArtDir / index["atlases"][atlas].get<std::string>();
  EXPECT_TRUE(png_image_begin_read_from_file(&img, file.c_str())) << file;
  // Has to be set between the two libpng calls: PNG_IMAGE_SIZE depends on the format, and
  // finish_read converts to it. The 0 passed there as row stride means tightly packed rows, which
  // Page::At assumes.
  img.format = PNG_FORMAT_RGBA;
  page.px.resize(PNG_IMAGE_SIZE(img));
  EXPECT_TRUE(png_image_finish_read(&img, nullptr, page.px.data(), 0, nullptr)) << file;
  page.width = static_cast<int>(img.width);
  page.height = static_cast<int>(img.height);
  return page;
}

TEST(ArtAtlas, AlphaIsStraightNotPremultiplied) {
  json index = LoadIndex();
  // White shapes with soft edges: straight alpha keeps their edge pixels white.
  for (const char* name : {"ui/round", "fx/glow"}) {
    const json& e = index["sprites"][name];
    Page page = ReadPage(index, e.at("atlas").get<int>());
    int soft = 0;
    for (int y = e["y"].get<int>(); y < e["y"].get<int>() + e["h"].get<int>(); ++y)
      for (int x = e["x"].get<int>(); x < e["x"].get<int>() + e["w"].get<int>(); ++x) {
        const unsigned char* p = page.At(x, y);
        // Only partly transparent pixels tell the two kinds of alpha apart. Opaque ones look the
        // same in both, and the colour of fully clear ones is not seen.
        if (p[3] == 0 || p[3] == 255) continue;
        ++soft;
        // At alpha 128 a white pixel keeps red 255 when straight but drops to about 128 when
        // premultiplied. Red alone is enough for a white shape.
        ASSERT_GE(p[0], 250) << name << " pixel " << x << "," << y << " is darkened by its alpha";
      }
    // Without a single soft pixel the loop would have checked nothing and still passed.
    EXPECT_GT(soft, 0) << name << " has no soft edge";
  }
}

// Sprites meant to run to their edges: full pictures, tiles that meet their neighbours, the
// claw's body (rope above, holder below), and 9-slices (their border is the drawn edge).
bool MeantToReachItsEdges(const std::string& name, const json& entry) {
  // Exempts a sprite from the edge check below. A new sprite drawn right up to its edges needs a
  // border, a listed prefix or its full name here.
  if (entry.contains("border")) return true;
  for (const char* prefix : {"bg/", "story/page", "app/icon"})
    if (name.rfind(prefix, 0) == 0) return true;
  for (const char* whole : {"machine/glass", "machine/floor", "machine/wall_left", "machine/wall_right",
                            "machine/claw_body", "ui/white", "ui/veil", "ui/slot_locked"})
    if (name == whole) return true;
  return false;
}

// The gold reward icon once had its coin cut off by its own left edge. Any other sprite
// with paint in its outermost pixels is cut off the same way wherever it is drawn.
TEST(ArtAtlas, NoSpriteIsCutOffByItsOwnEdges) {
  json index = LoadIndex();
  std::vector<Page> pages;
  // Each atlas is decoded once up front, as many sprites share a page.
  for (int a = 0; a < static_cast<int>(index["atlases"].size()); ++a) pages.push_back(ReadPage(index, a));
  int checked = 0;
  for (auto it = index["sprites"].begin(); it != index["sprites"].end(); ++it) {
    const json& e = it.value();
    if (MeantToReachItsEdges(it.key(), e)) continue;
    const Page& page = pages.at(e.at("atlas").get<size_t>());
    int x0 = e.at("x"), y0 = e.at("y"), w = e.at("w"), h = e.at("h");
    int touching = 0;
    // Counts top and bottom rows with their corners; the next loop starts at 1 and stops before
    // the last row, so corners are not counted again. A 4 x 3 sprite has 8 + 2 = 10 edge pixels.
    // Any alpha above 0 counts as paint.
    for (int x = 0; x < w; ++x) touching += (page.At(x0 + x, y0)[3] > 0) + (page.At(x0 + x, y0 + h - 1)[3] > 0);
    for (int y = 1; y + 1 < h; ++y) touching += (page.At(x0, y0 + y)[3] > 0) + (page.At(x0 + w - 1, y0 + y)[3] > 0);
    EXPECT_EQ(touching, 0) << it.key() << " has paint in " << touching << " of its edge pixels";
    ++checked;
  }
  // Guards against a pass by default, should the index shrink or the exemptions grow to cover
  // nearly everything.
  EXPECT_GT(checked, 400);
}

// One pair of input files and the numbers of creatures and characters the tool must list for it.
struct CatalogCase {
  const char* label;
  std::string fuzzlets, characters;
  int creatures, characterCount;
};

TEST(ArtCatalog, DrawsWhatTheCatalogListsOrTheDefaults) {
  // Files that are missing or broken must give the defaults, 128 creatures and 6 characters, with
  // exit status 0. The loop case pairs a bad creature file with a good character file: it expects
  // 128 and 7, so a fallback for one leaves the other in use.
  const CatalogCase cases[] = {
      {"fixture", (kTestData / "fuzzlets.json").string(), (kTestData / "characters.json").string(), 16, 7},
      {"missing files", "/nonexistent/f.json", "/nonexistent/c.json", 128, 6},
      {"truncated file", (kTestData / "broken.json").string(), (kTestData / "broken.json").string(), 128, 6},
      {"evolution loop", (kTestData / "circle.json").string(), (kTestData / "characters.json").string(), 128, 7},
  };
  for (const CatalogCase& c : cases) {
    ToolRun r = RunTool("--list --fuzzlets '" + c.fuzzlets + "' --characters '" + c.characters + "'");
    ASSERT_EQ(r.code, 0) << c.label;
    std::set<std::string> names = Lines(r.out);
    int creatures = 0, characters = 0;
    for (const std::string& n : names) {
      // Counts only the plain picture of each one, since variants such as "fuzzlet/3_avatar" do
      // not end in digits.
      if (IsNumbered(n, "fuzzlet/")) ++creatures;
      if (IsNumbered(n, "character/")) ++characters;
    }
    EXPECT_EQ(creatures, c.creatures) << c.label;
    EXPECT_EQ(characters, c.characterCount) << c.label;
    for (const std::string& n : ContractNames()) {
      // Character names depend on the file given, so they are checked by count alone. All other
      // fixed names must be listed whatever the catalog holds.
      if (n.rfind("character/", 0) == 0) continue;
      EXPECT_TRUE(names.count(n)) << c.label << ": missing " << n;
    }
    // Ids are expected to run from 1 to the count, so this asks for the last creature's white
    // variant, "fuzzlet/16_white" for the fixture.
    EXPECT_TRUE(names.count("fuzzlet/" + std::to_string(c.creatures) + "_white")) << c.label;
  }
}

TEST(ArtGenerator, WritesTheSameBytesAsTheBuild) {
  // The build drew with all cores; this run uses three: thread count must not matter.
  fs::path dir = TempDir("again");
  fs::path sheet = dir / "sheet.png";
  ToolRun r = RunTool("--threads 3 --out '" + (dir / "art").string() + "' --sheet '" + sheet.string() + "' --fuzzlets '" +
                  (kSource / "assets/catalog/fuzzlets.json").string() + "' --characters '" +
                  (kSource / "assets/catalog/characters.json").string() + "'");
  ASSERT_EQ(r.code, 0) << r.out;
  std::vector<std::string> files;
  for (const auto& e : fs::directory_iterator(kArtDir)) files.push_back(e.path().filename().string());
  std::sort(files.begin(), files.end());
  ASSERT_FALSE(files.empty());
  // EXPECT_TRUE on the comparison, where EXPECT_EQ would print both files' binary contents on a
  // mismatch.
  for (const std::string& f : files) EXPECT_TRUE(ReadAll(kArtDir / f) == ReadAll(dir / "art" / f)) << f << " differs";
  // The build's contact sheet lies beside the asset folder, not in it, hence the parent path.
  EXPECT_TRUE(ReadAll(fs::path(FUZZLET_ASSET_DIR).parent_path() / "art-contact-sheet.png") == ReadAll(sheet))
      << "contact sheet differs";
  fs::remove_all(dir);
}

}  // namespace
