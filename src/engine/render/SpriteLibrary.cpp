/*
 * Turns a JSON art index into a table of sprites by name and answers lookups in it. Load reads the
 * file and hands its text to Parse, which empties the library, lists the atlases and passes each
 * sprite through ReadEntry, keeping those that pass. The atlases must be listed first, because an
 * entry's atlas number is checked against their count. Changes to the contents raise generation_,
 * and Get is Find with a warning for names it lacks.
 */
#include "engine/render/SpriteLibrary.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/io/Json.h"

namespace fz {

namespace {
// Writes *out only when the whole entry is good. On failure *why gets the end of a sentence that
// Parse begins with the sprite's name, such as "has no w".
bool ReadEntry(const std::string& name, const nlohmann::json& e, int atlasCount, SpriteDef* out, std::string* why) {
  if (!e.is_object()) return *why = "is not an object", false;
  SpriteDef d;
  d.name = name;
  auto num = [&](const char* key, float* v, bool required) {
    auto it = e.find(key);
    // A missing optional key succeeds and leaves *v as it was, so ppu keeps SpriteDef's default.
    if (it == e.end()) return !required || (*why = std::string("has no ") + key, false);
    if (!it->is_number()) return *why = std::string(key) + " is not a number", false;
    *v = it->get<float>();
    return true;
  };
  float atlas = 0, x = 0, y = 0, w = 0, h = 0;
  if (!num("atlas", &atlas, true) || !num("x", &x, true) || !num("y", &y, true) || !num("w", &w, true) ||
      !num("h", &h, true) || !num("ppu", &d.ppu, false))
    return false;
  // The casts cut fractions: a width of 0.5 becomes 0 and is refused below as empty.
  d.atlas = static_cast<int>(atlas);
  d.x = static_cast<int>(x);
  d.y = static_cast<int>(y);
  d.w = static_cast<int>(w);
  d.h = static_cast<int>(h);
  if (d.atlas < 0 || d.atlas >= atlasCount)
    return *why = "names atlas " + std::to_string(d.atlas) + ", which is not listed", false;
  if (d.w <= 0 || d.h <= 0 || d.x < 0 || d.y < 0) return *why = "has an empty or negative rectangle", false;
  if (d.ppu <= 0) return *why = "has ppu 0 or less", false;
  if (auto it = e.find("pivot"); it != e.end()) {
    if (!it->is_array() || it->size() != 2 || !(*it)[0].is_number() || !(*it)[1].is_number())
      return *why = "pivot is not two numbers", false;
    d.pivot = {(*it)[0].get<float>(), (*it)[1].get<float>()};
  }
  if (auto it = e.find("border"); it != e.end()) {
    if (!it->is_array() || it->size() != 4) return *why = "border is not four numbers", false;
    for (int i = 0; i < 4; ++i) {
      if (!(*it)[i].is_number() || (*it)[i].get<float>() < 0)
        return *why = "border is not four numbers of 0 or more", false;
      d.border[i] = (*it)[i].get<float>();
    }
    // Opposite borders may meet but not overlap: on a sprite 32 wide, 16 + 16 passes and 20 + 20
    // is refused.
    if (d.border[0] + d.border[2] > d.w || d.border[1] + d.border[3] > d.h)
      return *why = "border is wider than the sprite", false;
  }
  *out = std::move(d);
  return true;
}
}  // namespace

void SpriteLibrary::Clear() {
  sprites_.clear();
  atlases_.clear();
  // Names that were missing may warn again against the new contents.
  warned_.clear();
  ++generation_;
}

void SpriteLibrary::Add(SpriteDef def) {
  // The key is copied first because def, name included, is moved into the table. A sprite of the
  // same name is replaced.
  std::string key = def.name;
  sprites_[key] = std::move(def);
  ++generation_;
}

bool SpriteLibrary::Load(const std::string& artDir, std::string* error) {
  std::string path = artDir + "/index.json";
  auto text = Files::Read(path);
  if (!text) {
    // Sprites of an earlier index do not survive a failed load.
    Clear();
    std::string why = "no art index at " + path + ": every sprite draws as nothing";
    Log::Warning("{}", why);
    if (error) *error = why;
    return false;
  }
  return Parse(*text, artDir, error);
}

bool SpriteLibrary::Parse(std::string_view text, const std::string& artDir, std::string* error) {
  Clear();
  nlohmann::json j;
  std::string why;
  if (!Json::Parse(text, j, &why) || !j.is_object()) {
    // why is still empty when the text parsed well but its top level is something other than an
    // object.
    why = "art index in " + artDir + " cannot be read: " + (why.empty() ? "not an object" : why);
    Log::Error("{}", why);
    if (error) *error = why;
    return false;
  }
  auto atl = j.find("atlases");
  auto spr = j.find("sprites");
  if (atl == j.end() || !atl->is_array() || spr == j.end() || !spr->is_object()) {
    why = "art index in " + artDir + " needs an \"atlases\" list and a \"sprites\" object";
    Log::Error("{}", why);
    if (error) *error = why;
    return false;
  }
  // An entry that is not a string still takes a place, so the atlas numbers after it keep their
  // meaning.
  for (auto& a : *atl) atlases_.push_back(artDir + "/" + (a.is_string() ? a.get<std::string>() : std::string()));
  std::string firstBad;
  for (auto& [name, entry] : spr->items()) {
    SpriteDef d;
    std::string bad;
    if (!ReadEntry(name, entry, static_cast<int>(atlases_.size()), &d, &bad)) {
      Log::Error("art index: sprite '{}' {}; it is skipped", name, bad);
      // Every bad entry is logged, but the caller gets just the first.
      if (firstBad.empty()) firstBad = "sprite '" + name + "' " + bad;
      continue;
    }
    sprites_[name] = std::move(d);
  }
  ++generation_;
  if (!firstBad.empty() && error) *error = firstBad;
  // False here does not mean an empty library: the good sprites are loaded and usable.
  return firstBad.empty();
}

// The pointer stays good while other sprites are added, since the map does not move its elements,
// but Clear, and so Load and Parse, ends it.
const SpriteDef* SpriteLibrary::Find(std::string_view name) const {
  auto it = sprites_.find(name);
  return it == sprites_.end() ? nullptr : &it->second;
}

const SpriteDef* SpriteLibrary::Get(std::string_view name) const {
  if (const SpriteDef* d = Find(name)) return d;
  // An empty name counts as having no sprite and gives no warning.
  if (!name.empty() && warned_.find(name) == warned_.end()) {
    warned_.emplace(name);
    Log::Warning("sprite '{}' is not in the art index; it draws as nothing", name);
  }
  return nullptr;
}

}  // namespace fz
