/*
 * Draws sprites from signed distance functions and packs them into one PNG with a JSON index.
 * Small builder functions return Sprite values, which are stacks of distance functions and
 * colours. WriteTestArt hands them in turn to Atlas::Add, which paints the layers, records the
 * sprite's place in the index and moves the packing cursor on. The image is cut to its used rows
 * and written once all sprites are in, followed by the index.
 */
#include "support/TestArt.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/core/Math.h"
#include "engine/io/Files.h"
#include "engine/render/PngFile.h"
#include "support/TempDir.h"

namespace fz::test {

namespace {
using Sdf = std::function<float(float x, float y)>;  // sprite pixels, y down; < 0 inside

// Shrinks the box by r, measures the distance to what is left and takes r off again, which rounds
// the corners. The hypot term counts outside the shrunken box, the min term inside it. For a box
// from 1 to 127 with r 40, hx is 23: the centre (64, 64) gives 0 - 23 - 40 = -63 and the edge
// point (1, 64) gives 40 + 0 - 40 = 0.
float RoundBox(float x, float y, float x0, float y0, float x1, float y1, float r) {
  float cx = (x0 + x1) / 2, cy = (y0 + y1) / 2, hx = (x1 - x0) / 2 - r, hy = (y1 - y0) / 2 - r;
  float qx = std::fabs(x - cx) - hx, qy = std::fabs(y - cy) - hy;
  float out = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
  return out + std::min(std::max(qx, qy), 0.0f) - r;
}
float Circle(float x, float y, float cx, float cy, float r) { return std::hypot(x - cx, y - cy) - r; }
// t places the nearest point between a (0) and b (1), and clamping it makes the ends round. width
// is the full thickness. The two ends must differ, because their squared distance is the divisor.
float Segment(float x, float y, float ax, float ay, float bx, float by, float width) {
  float px = x - ax, py = y - ay, dx = bx - ax, dy = by - ay;
  float t = std::clamp((px * dx + py * dy) / (dx * dx + dy * dy), 0.0f, 1.0f);
  return std::hypot(px - dx * t, py - dy * t) - width / 2;
}

struct Sprite {
  std::string name;
  int w, h;
  int border = 0;
  // Painted in order, so a later layer covers an earlier one.
  std::vector<std::pair<Sdf, Color>> layers;
};

class Atlas {
 public:
  explicit Atlas(int width) : img_(width, 1024) {}
  void Add(const Sprite& s, nlohmann::json& index) {
    // Starts a new row when the sprite and its 2 pixel gap do not fit. The first eight sprites of
    // AllSprites bring x_ to 1010; the ninth, 112 wide, would need 1124 of 1024, so it goes to x
    // 2, y 2 + 160 + 2 = 164.
    if (x_ + s.w + 2 > img_.width) {
      x_ = 2;
      y_ += rowH_ + 2;
      rowH_ = 0;
    }
    // Checked before drawing, so no pixel lands below the image; it also keeps the rows that
    // image() copies within range.
    if (y_ + s.h + 2 > img_.height) throw std::runtime_error("test atlas is full");
    for (auto& [sdf, c] : s.layers)
      for (int py = 0; py < s.h; ++py)
        for (int px = 0; px < s.w; ++px) {
          // Samples at the pixel's centre and turns distance into a soft edge one pixel wide: -0.5
          // or less covers fully, 0 covers half, 0.25 a quarter, 0.5 or more nothing.
          float cover = math::Clamp01(0.5f - sdf(px + 0.5f, py + 0.5f)) * c.a;
          // Skipping zero cover also keeps Blend from dividing by a zero alpha.
          if (cover > 0) Blend(img_.At(x_ + px, y_ + py), c, cover);
        }
    nlohmann::json e = {{"atlas", 0}, {"x", x_}, {"y", y_}, {"w", s.w}, {"h", s.h}};
    if (s.border > 0) e["border"] = {s.border, s.border, s.border, s.border};
    index["sprites"][s.name] = e;
    x_ += s.w + 2;
    rowH_ = std::max(rowH_, s.h);
  }
  // The used rows only.
  RgbaImage image() const {
    RgbaImage out(img_.width, y_ + rowH_ + 2);
    // Both images have the same width, so the leading part of the pixels is exactly the kept rows.
    std::copy(img_.pixels.begin(), img_.pixels.begin() + static_cast<long>(out.pixels.size()), out.pixels.begin());
    return out;
  }

 private:
  static void Blend(uint8_t* p, Color c, float a) {
    // Source-over blending with colours not premultiplied by alpha, hence the division by the
    // resulting alpha oa. Half cover on an empty pixel gives oa 0.5 and the source colour
    // unchanged, so soft edges do not darken.
    float da = p[3] / 255.0f, oa = a + da * (1 - a);
    float src[3] = {c.r, c.g, c.b};
    for (int i = 0; i < 3; ++i) {
      float d = p[i] / 255.0f;
      p[i] = static_cast<uint8_t>(std::lround((src[i] * a + d * da * (1 - a)) / oa * 255.0f));
    }
    p[3] = static_cast<uint8_t>(std::lround(oa * 255.0f));
  }
  RgbaImage img_;
  // The next sprite's top left corner, and the height of the tallest sprite so far in the current
  // row.
  int x_ = 2, y_ = 2, rowH_ = 0;
};

Color Hex(const char* h) { return Color::FromHex(h); }

// The face is inset by 6 and its radius is 6 smaller, so both corners share a centre (1 + 40 = 7 +
// 34 = 41) and the rim is equally wide all round. The border should exceed r + 1 to contain the
// whole corner curve.
Sprite Panel(const char* name, int size, int r, const char* face, const char* edge, int border) {
  // The lambdas capture these by value because they run in Atlas::Add, after this function has
  // returned.
  float s = static_cast<float>(size), rr = static_cast<float>(r);
  return {name,
          size,
          size,
          border,
          {{[=](float x, float y) { return RoundBox(x, y, 1, 1, s - 1, s - 1, rr); }, Hex(edge)},
           {[=](float x, float y) { return RoundBox(x, y, 7, 7, s - 7, s - 7, rr - 6); }, Hex(face)}}};
}

// The face ends 8 pixels above the shade, which shows as a lip along the bottom. The border of 44
// holds the curves: the face's lower corners begin at y 103 - 32 = 71, beyond 112 - 44 = 68.
Sprite ButtonSkin(const char* name, const char* face, const char* shade) {
  return {name,
          112,
          112,
          44,
          {{[](float x, float y) { return RoundBox(x, y, 1, 1, 111, 111, 32); }, Hex(shade)},
           {[](float x, float y) { return RoundBox(x, y, 1, 1, 111, 103, 32); }, Hex(face)},
           {[](float x, float y) { return RoundBox(x, y, 14, 8, 98, 22, 7); }, Color{1, 1, 1, 0.25f}}}};
}

// The radius follows the height alone: a 64 by 40 bar gets 19, half the height of its inset box,
// so its ends are half circles.
Sprite Pill(const char* name, int w, int h, const char* colour, int border) {
  float fw = static_cast<float>(w), fh = static_cast<float>(h);
  return {name,
          w,
          h,
          border,
          {{[=](float x, float y) { return RoundBox(x, y, 1, 1, fw - 1, fh - 1, fh / 2 - 1); }, Hex(colour)}}};
}

Sprite Dot(const char* name, int size, const char* colour, const char* rim = nullptr) {
  float c = size / 2.0f;
  Sprite s{name, size, size, 0, {}};
  if (rim) s.layers.push_back({[=](float x, float y) { return Circle(x, y, c, c, c - 1); }, Hex(rim)});
  // The rim takes a tenth of the size: at 72 the outer radius is 35 and the inner 27.8.
  float inner = rim ? c - 1 - size / 10.0f : c - 1;
  s.layers.push_back({[=](float x, float y) { return Circle(x, y, c, c, inner); }, Hex(colour)});
  return s;
}

Sprite Switch(const char* name, const char* colour, bool on) {
  // The two positions mirror each other (128 - 36 = 92) and sit on the centres of the track's
  // round ends, leaving 7 pixels around the knob.
  float knob = on ? 92 : 36;
  return {name,
          128,
          72,
          0,
          {{[](float x, float y) { return RoundBox(x, y, 1, 1, 127, 71, 35); }, Hex(colour)},
           {[=](float x, float y) { return Circle(x, y, knob, 36, 28); }, Hex("#FFFFFF")}}};
}

Sprite Creature() {
  Sprite s{"fuzzlet/1", 256, 256, 0, {}};
  // Back to front: the body hides the lower part of the top circle, and the pupils and their
  // glints must follow the whites. The last two strokes meet at (128, 190), where their round ends
  // join.
  s.layers = {
      {[](float x, float y) { return Circle(x, y, 128, 64, 30); }, Hex("#FFB347")},
      {[](float x, float y) { return Circle(x, y, 128, 148, 100); }, Hex("#FF6B35")},
      {[](float x, float y) { return Circle(x, y, 92, 132, 24); }, Hex("#FFFFFF")},
      {[](float x, float y) { return Circle(x, y, 164, 132, 24); }, Hex("#FFFFFF")},
      {[](float x, float y) { return Circle(x, y, 96, 136, 13); }, Hex("#4A3B33")},
      {[](float x, float y) { return Circle(x, y, 160, 136, 13); }, Hex("#4A3B33")},
      {[](float x, float y) { return Circle(x, y, 100, 130, 4); }, Hex("#FFFFFF")},
      {[](float x, float y) { return Circle(x, y, 164, 130, 4); }, Hex("#FFFFFF")},
      {[](float x, float y) { return Circle(x, y, 72, 172, 14); }, Color{1, 0.55f, 0.6f, 0.7f}},
      {[](float x, float y) { return Circle(x, y, 184, 172, 14); }, Color{1, 0.55f, 0.6f, 0.7f}},
      {[](float x, float y) { return Segment(x, y, 116, 182, 128, 190, 6); }, Hex("#4A3B33")},
      {[](float x, float y) { return Segment(x, y, 128, 190, 140, 182, 6); }, Hex("#4A3B33")},
  };
  return s;
}

std::vector<Sprite> AllSprites() {
  std::vector<Sprite> v = {
      Panel("ui/panel", 128, 40, "#FFF8EC", "#E8D2B0", 48),
      Panel("ui/popup", 160, 48, "#FFF8EC", "#E8D2B0", 56),
      Panel("ui/slot", 128, 36, "#FFF1DA", "#E8D2B0", 44),
      Panel("ui/tab", 96, 32, "#FFE9C7", "#E8D2B0", 36),
      Panel("ui/tab_selected", 96, 32, "#FF8A3D", "#E06B1F", 36),
      Panel("ui/ribbon", 128, 40, "#F25C78", "#D94463", 48),
      Panel("ui/bubble", 128, 40, "#FFFFFF", "#E8D2B0", 48),
      Panel("ui/top_bar", 128, 40, "#FFF8EC", "#E8D2B0", 48),
      ButtonSkin("ui/button_primary", "#FF8A3D", "#E06B1F"),
      ButtonSkin("ui/button_primary_pressed", "#E06B1F", "#B9561A"),
      ButtonSkin("ui/button_secondary", "#5BB8F5", "#3A95D1"),
      ButtonSkin("ui/button_secondary_pressed", "#3A95D1", "#2A78AD"),
      ButtonSkin("ui/button_disabled", "#C9C3BA", "#A9A39A"),
      Pill("ui/bar_back", 64, 40, "#E2CCA8", 19),
      Pill("ui/bar_fill_level", 64, 40, "#FFC83D", 19),
      Pill("ui/bar_fill_hp", 64, 40, "#51CF66", 19),
      Pill("ui/bar_fill_progress", 64, 40, "#5BB8F5", 19),
      Pill("ui/slider_back", 64, 40, "#E2CCA8", 19),
      Pill("ui/slider_fill", 64, 40, "#FF8A3D", 19),
      Pill("ui/scroll_back", 32, 64, "#EADBC2", 15),
      Pill("ui/scroll_handle", 32, 64, "#C8A97E", 15),
      Dot("ui/slider_knob", 72, "#FFFFFF", "#E06B1F"),
      Dot("ui/round", 64, "#FFFFFF"),
      Dot("ui/badge_dot", 40, "#FF3B5C", "#FFFFFF"),
      Dot("ui/badge_ring", 64, "#FFFFFF", "#FF3B5C"),
      Dot("icon/gold", 96, "#FFC83D", "#E0A21B"),
      Dot("prize/coin", 96, "#FFC83D", "#E0A21B"),
      Dot("type/Fire", 96, "#FF6B35", "#FFFFFF"),
      Switch("ui/toggle_off", "#C9C3BA", false),
      Switch("ui/toggle_on", "#51CF66", true),
      Creature(),
  };
  // A constant distance of -1 covers every pixel fully, so this square has no soft edge.
  Sprite white{"ui/white", 8, 8, 0, {{[](float, float) { return -1.0f; }, Hex("#FFFFFF")}}};
  Sprite veil = white;
  veil.name = "ui/veil";
  v.push_back(white);
  v.push_back(veil);
  v.push_back({"ui/checkbox_off",
               72,
               72,
               0,
               {{[](float x, float y) { return RoundBox(x, y, 2, 2, 70, 70, 16); }, Hex("#E8D2B0")},
                {[](float x, float y) { return RoundBox(x, y, 8, 8, 64, 64, 11); }, Hex("#FFFFFF")}}});
  v.push_back({"ui/checkbox_on",
               72,
               72,
               0,
               {{[](float x, float y) { return RoundBox(x, y, 2, 2, 70, 70, 16); }, Hex("#51CF66")},
                {[](float x, float y) { return Segment(x, y, 18, 37, 31, 50, 9); }, Hex("#FFFFFF")},
                {[](float x, float y) { return Segment(x, y, 31, 50, 54, 23, 9); }, Hex("#FFFFFF")}}});
  v.push_back({"ui/button_close",
               112,
               112,
               0,
               {{[](float x, float y) { return Circle(x, y, 56, 56, 54); }, Hex("#F25C78")},
                {[](float x, float y) { return Segment(x, y, 38, 38, 74, 74, 12); }, Hex("#FFFFFF")},
                {[](float x, float y) { return Segment(x, y, 74, 38, 38, 74, 12); }, Hex("#FFFFFF")}}});
  // The diamond formula has no unit, so the factor scales it to roughly pixels for the soft edge:
  // with half axes 40 and 44 the slope is about 0.034 per pixel, and 30 brings it close to 1.
  v.push_back(
      {"icon/diamond",
       96,
       96,
       0,
       {{[](float x, float y) { return (std::fabs(x - 48) / 40 + std::fabs(y - 48) / 44 - 1) * 30; }, Hex("#53D2F5")},
        {[](float x, float y) { return (std::fabs(x - 48) / 22 + std::fabs(y - 40) / 20 - 1) * 16; },
         Color{1, 1, 1, 0.45f}}}});
  return v;
}
}  // namespace

std::string WriteTestArt(const std::string& dir) {
  Atlas atlas(1024);
  nlohmann::json index = {{"atlases", {"atlas0.png"}}, {"sprites", nlohmann::json::object()}};
  for (const Sprite& s : AllSprites()) atlas.Add(s, index);
  std::string art = dir + "/art";
  Files::MakeDirectories(art);
  std::string error;
  if (!PngFile::Write(art + "/atlas0.png", atlas.image(), &error)) throw std::runtime_error(error);
  if (!Files::WriteDurable(art + "/index.json", index.dump(1))) throw std::runtime_error("cannot write the index");
  Files::MakeDirectories(dir + "/fonts");
  for (const char* f : {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf"}) {
    std::error_code ec;
    // A link that cannot be made, for instance because it already exists, is passed over, whereas
    // failing to write the image or the index throws.
    std::filesystem::create_symlink(std::string(FUZZLET_ASSET_DIR) + "/fonts/" + f, dir + "/fonts/" + f, ec);
  }
  return dir;
}

// path is built from dir, so dir must come first. If writing throws, path stays unset and the next
// call tries again in the same directory.
const std::string& SharedTestArt() {
  static TempDir dir;
  static const std::string path = WriteTestArt(dir.path());
  return path;
}

}  // namespace fz::test
