// The creature bag and the gallery: the bag's sky-trimmed skin with paw prints in its
// corners, its cells, the gallery's cells and the silhouette of a form not yet found.
#include <cmath>

#include "ArtSet.h"
#include "CreatureKit.h"

namespace art {

namespace {

// Shared by the bag's popup and its cells, so a change here recolors both.
const Color kBagTrim = pal::kSecondary.Darker(0.15);
const Color kGalleryTrim = pal::kBlush;

// The pad and the three toes don't overlap, which keeps a translucent color even although each is
// filled separately. The print reaches 0.6 s to either side, 0.62 s up and 0.67 s down.
void PawPrint(cairo_t* cr, double x, double y, double s, Color c) {
  SetColor(cr, c);
  cairo_new_path(cr);
  cairo_arc(cr, x, y + s * 0.25, s * 0.42, 0, 2 * M_PI);
  cairo_fill(cr);
  for (int i = -1; i <= 1; ++i) {
    cairo_new_path(cr);
    cairo_arc(cr, x + i * s * 0.42, y - s * 0.32 - (i == 0 ? s * 0.12 : 0), s * 0.18, 0, 2 * M_PI);
    cairo_fill(cr);
  }
}

// The face and the darker plate under it have the same size, with the plate 10 lower. At 160x160
// the face spans y 3 to 147 and the plate 13 to 157, which leaves a lip along the bottom. The
// inset of half a line keeps the outline on the canvas.
void BagSkin(cairo_t* cr, double w, double h) {
  const double r = 44, line = 6, shadow = 10;
  cairo_new_path(cr);
  RoundRect(cr, line / 2, line / 2 + shadow, w - line, h - line - shadow, r);
  SetColor(cr, kBagTrim.Darker(0.35));
  cairo_fill(cr);
  cairo_new_path(cr);
  RoundRect(cr, line / 2, line / 2, w - line, h - line - shadow, r);
  VerticalFill(cr, pal::kCream, pal::kCream.Mix(kBagTrim, 0.1), 0, h);
  cairo_new_path(cr);
  RoundRect(cr, line / 2, line / 2, w - line, h - line - shadow, r);
  Outline(cr, kBagTrim, line);
  cairo_new_path(cr);
  RoundRect(cr, 18, 18, w - 36, h - 36 - shadow, r - 14);
  Outline(cr, kBagTrim.Alpha(0.3), 3);
  for (auto [x, y] : {std::pair{36.0, 38.0}, {w - 36, 38.0}, {36.0, h - 50}, {w - 36, h - 50}})
    PawPrint(cr, x, y, 16, kBagTrim.Alpha(0.45));
}

// At size 120 the face ends at y 112 and the shade at 117, so 5 units of shade show below the
// face.
void CellSkin(cairo_t* cr, double s, Color trim) {
  cairo_new_path(cr);
  RoundRect(cr, 3, 8, s - 6, s - 11, 26);
  SetColor(cr, trim.Darker(0.3).Alpha(0.5));
  cairo_fill(cr);
  cairo_new_path(cr);
  RoundRect(cr, 3, 3, s - 6, s - 11, 26);
  VerticalFill(cr, pal::kWhite, pal::kCream.Mix(trim, 0.12), 0, s);
  cairo_new_path(cr);
  RoundRect(cr, 3, 3, s - 6, s - 11, 26);
  Outline(cr, trim.Alpha(0.75), 4);
}

// A round fluffy body with two ears and two feet, in one flat shade: a form not found yet.
void Silhouette(cairo_t* cr, double s) {
  const Color shade = pal::kText.Mix(pal::kCreamBorder, 0.45);
  double c = s / 2;
  // Stays in force for the ears, feet, body and bumps, since cairo_fill keeps the source. These
  // shapes overlap, so the shade has to be opaque to look flat.
  SetColor(cr, shade);
  for (int side : {-1, 1}) {
    cairo_new_path(cr);
    cairo_move_to(cr, c + side * s * 0.14, s * 0.3);
    cairo_line_to(cr, c + side * s * 0.33, s * 0.1);
    cairo_line_to(cr, c + side * s * 0.36, s * 0.38);
    cairo_close_path(cr);
    cairo_fill(cr);
    cairo_new_path(cr);
    cairo_save(cr);
    cairo_translate(cr, c + side * s * 0.17, s * 0.86);
    cairo_scale(cr, 1, 0.55);
    cairo_arc(cr, 0, 0, s * 0.12, 0, 2 * M_PI);
    // The arc is already stored in the path as a flattened ellipse, so restoring before the fill
    // only drops the scale.
    cairo_restore(cr);
    cairo_fill(cr);
  }
  // The fluffy edge: small bumps round the body.
  const int bumps = 18;
  double rx = s * 0.36, ry = s * 0.31, cy = s * 0.55;
  cairo_new_path(cr);
  cairo_save(cr);
  cairo_translate(cr, c, cy);
  cairo_scale(cr, rx, ry);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_restore(cr);
  cairo_fill(cr);
  // The centers lie about 0.11 to 0.13 s apart and each bump is 0.1 s wide, so neighbours stay
  // separate and the edge looks scalloped.
  for (int i = 0; i < bumps; ++i) {
    double a = 2 * M_PI * i / bumps;
    cairo_new_path(cr);
    cairo_arc(cr, c + std::cos(a) * rx, cy + std::sin(a) * ry, s * 0.05, 0, 2 * M_PI);
    cairo_fill(cr);
  }
  // A soft light on top keeps it from reading as a hole.
  cairo_new_path(cr);
  cairo_save(cr);
  cairo_translate(cr, c - s * 0.1, cy - s * 0.14);
  cairo_scale(cr, s * 0.12, s * 0.07);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_restore(cr);
  // Set after the restore, which would otherwise bring back the body's shade.
  SetColor(cr, pal::kWhite.Alpha(0.18));
  cairo_fill(cr);
}

}  // namespace

void BagArt::Add(SpriteList& list) {
  Sprite& skin = list.Add("ui/bag_popup", 160, 160, [](cairo_t* cr) { BagSkin(cr, 160, 160); });
  skin.nineSlice = true;
  // The paw prints reach about 46 in from the sides and 60 up from the bottom; a border narrower
  // than that would stretch them when the popup is resized.
  skin.border = {56, 60, 56, 56};
  Sprite& cell = list.Add("ui/bag_cell", 120, 120, [](cairo_t* cr) { CellSkin(cr, 120, kBagTrim); });
  cell.nineSlice = true;
  // Wide enough for the rounded corners, which end 29 from the top and 34 from the bottom.
  cell.border = {40, 40, 40, 40};
  Sprite& gcell = list.Add("ui/gallery_cell", 120, 120, [](cairo_t* cr) { CellSkin(cr, 120, kGalleryTrim); });
  gcell.nineSlice = true;
  gcell.border = {40, 40, 40, 40};
  list.Add("ui/unknown_form", 192, 192, [](cairo_t* cr) { Silhouette(cr, 192); });
}

}  // namespace art
