/*
 * Selects sprites by name, gives each a grid cell, then paints every picture with its label onto
 * one cairo surface and writes that as a PNG. Placement is a pass of its own because the surface
 * height depends on the final row count. Matches does the selecting and GroupOf decides where an
 * unfiltered sheet starts a new row.
 */
#include "ContactSheet.h"

#include <cairo.h>

#include <algorithm>

#include "Paint.h"
#include "Palette.h"
#include "PngFile.h"

namespace art {

namespace {
constexpr int kLabel = 18;

// The part before the slash is the group, or the whole name if there is no slash. For example
// "fuzzlet/3_white" gives "fuzzlet_white" and "stone/1" gives "element".
std::string GroupOf(const std::string& name) {
  std::string g = name.substr(0, name.find('/'));
  if (g == "fuzzlet" && name.size() > 6 && name.compare(name.size() - 6, 6, "_white") == 0) g += "_white";
  // Families whose sprites interleave share a section.
  if (g == "stone" || g == "type" || g == "type_square") return "element";
  if (g == "prize" || g == "fx" || g == "item" || g == "boost") return "prize";
  return g;
}
}  // namespace

// An empty list matches everything, but an empty piece between commas matches nothing. "fuzzlet/1"
// also takes "fuzzlet/12", while "fuzzlet/1$" does not.
bool ContactSheet::Matches(const std::string& name, const std::string& patterns) {
  if (patterns.empty()) return true;
  size_t start = 0;
  while (start <= patterns.size()) {
    size_t end = patterns.find(',', start);
    std::string p = patterns.substr(start, end == std::string::npos ? std::string::npos : end - start);
    if (!p.empty() && p.back() == '$') {
      if (name == p.substr(0, p.size() - 1)) return true;
    } else if (!p.empty() && name.rfind(p, 0) == 0) {
      return true;
    }
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return false;
}

void ContactSheet::Write(const std::string& path, const std::vector<Sprite>& all, const std::vector<Image>& allImages,
                         const std::string& prefix, int kCell, int kColumns) {
  std::vector<const Sprite*> sprites;
  std::vector<const Image*> images;
  // The two lists must run in parallel: allImages[i] is the picture of all[i].
  for (size_t i = 0; i < all.size(); ++i)
    if (Matches(all[i].name, prefix)) {
      sprites.push_back(&all[i]);
      images.push_back(&allImages[i]);
    }
  if (sprites.empty()) return;
  // First pass: where each cell goes.
  std::vector<std::pair<int, int>> cells(sprites.size());
  int col = 0, row = 0;
  std::string group;
  for (size_t i = 0; i < sprites.size(); ++i) {
    std::string g = GroupOf(sprites[i]->name);
    // A filtered sheet ignores groups and wraps only when a row is full.
    if (i > 0 && ((prefix.empty() && g != group) || col == kColumns)) {
      col = 0;
      ++row;
    }
    group = g;
    cells[i] = {col++, row};
  }
  int w = kColumns * kCell, h = (row + 1) * (kCell + kLabel);
  cairo_surface_t* sheet = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
  cairo_t* cr = cairo_create(sheet);
  SetColor(cr, Color::Hex(0x8E9AAF));
  cairo_paint(cr);
  for (size_t i = 0; i < sprites.size(); ++i) {
    const Image& img = *images[i];
    double x = cells[i].first * kCell, y = cells[i].second * (kCell + kLabel);
    SetColor(cr, ((cells[i].first + cells[i].second) % 2) ? Color::Hex(0x9AA6BA) : Color::Hex(0x8E9AAF));
    cairo_rectangle(cr, x, y, kCell, kCell + kLabel);
    cairo_fill(cr);
    // Borrows the pixels without copying, so the image must outlive src. The const_cast is only
    // for cairo's signature; the surface is just read.
    cairo_surface_t* src = cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(const_cast<uint32_t*>(img.px.data())), CAIRO_FORMAT_ARGB32, img.w, img.h,
        img.w * 4);
    // Shrinks but never enlarges: a 512 pixel picture in a 128 cell gets 120 / 512, about 0.23.
    double s = std::min(1.0, std::min((kCell - 8.0) / img.w, (kCell - 8.0) / img.h));
    cairo_save(cr);
    cairo_translate(cr, x + (kCell - img.w * s) / 2, y + (kCell - img.h * s) / 2);
    cairo_scale(cr, s, s);
    cairo_set_source_surface(cr, src, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_paint(cr);
    cairo_restore(cr);
    cairo_surface_destroy(src);
    std::string label = sprites[i]->name;
    // Keeps the end of a long name, where sprites of one group differ.
    if (label.size() > 22) label = label.substr(label.size() - 22);
    cairo_new_path(cr);
    TextPath(cr, label, x + kCell / 2.0, y + kCell + kLabel / 2.0 - 1, kCell > 128 ? 13 : 10.5, false);
    SetColor(cr, pal::kWhite);
    cairo_fill(cr);
  }
  cairo_destroy(cr);
  cairo_surface_flush(sheet);
  PngFile::Write(path, w, h, reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(sheet)));
  cairo_surface_destroy(sheet);
}

}  // namespace art
