#pragma once
// The art index: where each named sprite sits in which atlas, its pivot and its 9-slice border.
// Reads "<artDir>/index.json"; the atlas pictures themselves are loaded by a drawing backend
// when it first needs them. Asking for a name that is not there warns once per name.
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"

namespace fz {

struct SpriteDef {
  std::string name;
  int atlas = 0;
  int x = 0, y = 0, w = 0, h = 0;  // pixels in the atlas, from its top-left corner
  Vec2 pivot{0.5f, 0.5f};          // 0..1 from the sprite's bottom-left corner
  float border[4] = {0, 0, 0, 0};  // left, bottom, right, top, in pixels
  float ppu = 100;                 // pixels per world unit
  bool sliced() const { return border[0] > 0 || border[1] > 0 || border[2] > 0 || border[3] > 0; }
};

class SpriteLibrary {
 public:
  // Replaces the contents with <artDir>/index.json. A missing or broken index leaves the
  // library empty; a bad entry is skipped. Either way the reason is logged and returned.
  bool Load(const std::string& artDir, std::string* error = nullptr);
  bool Parse(std::string_view json, const std::string& artDir, std::string* error = nullptr);
  void Clear();
  void Add(SpriteDef def);
  void AddAtlas(const std::string& path) {
    atlases_.push_back(path);
    ++generation_;
  }

  // The sprite, or null with one warning per missing name.
  const SpriteDef* Get(std::string_view name) const;
  // The sprite, or null, quietly.
  const SpriteDef* Find(std::string_view name) const;
  const std::vector<std::string>& atlasPaths() const { return atlases_; }
  size_t size() const { return sprites_.size(); }
  // Changes whenever the contents change, so that backends drop their textures.
  int generation() const { return generation_; }

 private:
  struct Hash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  std::unordered_map<std::string, SpriteDef, Hash, std::equal_to<>> sprites_;
  std::vector<std::string> atlases_;
  mutable std::set<std::string, std::less<>> warned_;
  int generation_ = 0;
};

}  // namespace fz
