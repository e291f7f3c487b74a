// The daily rewards: the lucky wheel (disc, the divider between two slots, a slot's cell and
// its light, the pointer, the hub) and the mission rows (card, the final mission's card, the
// finished mark). The wheel's slots are placed by the game from the slot count, so the disc
// carries no wedges of its own.
#include <cmath>

#include "ArtSet.h"
#include "Paint.h"
#include "Palette.h"

namespace art {

namespace {

// Adds the sprite first and then marks it through the reference that Add returns. draw is moved
// into the list and must not be used here afterwards.
Sprite& Nine(SpriteList& list, const std::string& name, int w, int h, std::array<int, 4> border,
             std::function<void(cairo_t*)> draw) {
  Sprite& s = list.Add(name, w, h, std::move(draw));
  s.nineSlice = true;
  s.border = border;
  return s;
}

void Card(cairo_t* cr, double w, double h, Color face, Color border) {
  cairo_new_path(cr);
  RoundRect(cr, 3, 7, w - 6, h - 10, 28);
  SetColor(cr, border.Darker(0.15));
  cairo_fill(cr);
  cairo_new_path(cr);
  RoundRect(cr, 3, 3, w - 6, h - 10, 28);
  VerticalFill(cr, face.Lighter(0.35), face, 3, h - 7);
  cairo_new_path(cr);
  RoundRect(cr, 3, 3, w - 6, h - 10, 28);
  Outline(cr, border, 5);
  cairo_new_path(cr);
}

void Wheel(cairo_t* cr, double s) {
  // The 6-pixel margin leaves room for the rim's outline, half of which falls outside the circle.
  const double c = s / 2, rim = s / 2 - 6;
  // Rim: a warm ring with studs.
  cairo_arc(cr, c, c, rim, 0, 2 * M_PI);
  VerticalFill(cr, pal::kPrimary.Lighter(0.15), pal::kPrimaryPressed, 0, s);
  cairo_new_path(cr);
  cairo_arc(cr, c, c, rim, 0, 2 * M_PI);
  Outline(cr, pal::kPrimaryPressed.Darker(0.3), 6);
  cairo_new_path(cr);
  const int studs = 24;
  // Studs stand 15 degrees apart and alternate in colour, so the count must be even or two alike
  // would meet at the start. They run 22 pixels inside the rim, the middle of the 44-pixel ring.
  for (int i = 0; i < studs; ++i) {
    double a = 2 * M_PI * i / studs;
    double r = rim - 22;
    cairo_arc(cr, c + r * std::cos(a), c + r * std::sin(a), 9, 0, 2 * M_PI);
    SetColor(cr, i % 2 ? pal::kWhite : pal::kStar);
    cairo_fill(cr);
  }
  // Face.
  const double face = rim - 44;
  cairo_arc(cr, c, c, face, 0, 2 * M_PI);
  // The inner circle is shifted up by 0.3 of the radius, so the light patch sits above the centre.
  // At the edge green and blue are cut more than red, which warms the cream.
  cairo_pattern_t* g = cairo_pattern_create_radial(c, c - face * 0.3, face * 0.1, c, c, face);
  cairo_pattern_add_color_stop_rgb(g, 0, 1.0, 0.99, 0.95);
  cairo_pattern_add_color_stop_rgb(g, 1, pal::kCream.r, pal::kCream.g * 0.94, pal::kCream.b * 0.84);
  cairo_set_source(cr, g);
  cairo_fill_preserve(cr);
  // The context holds its own reference to the pattern, so this one can be released; without the
  // call it would leak.
  cairo_pattern_destroy(g);
  Outline(cr, pal::kCreamBorder.Darker(0.2), 5);
  cairo_new_path(cr);
}

}  // namespace

void DailyArt::Add(SpriteList& list) {
  list.Add("daily/wheel", 760, 760, [](cairo_t* cr) { Wheel(cr, 760); });
  // Runs from the hub (its bottom) to the rim (its top): the pivot sits at the bottom.
  Sprite& divider = list.Add("daily/wheel_divider", 16, 300, [](cairo_t* cr) {
    cairo_new_path(cr);
    RoundRect(cr, 3, 2, 10, 296, 5);
    SetColor(cr, pal::kPrimary.Darker(0.05));
    cairo_fill(cr);
  });
  divider.pivotY = 0;
  list.Add("daily/wheel_cell", 160, 160, [](cairo_t* cr) {
    cairo_arc(cr, 80, 80, 72, 0, 2 * M_PI);
    ShadeFill(cr, pal::kWhite, 80, 80, 72, 0.5);
    cairo_arc(cr, 80, 80, 72, 0, 2 * M_PI);
    Outline(cr, pal::kCreamBorder.Darker(0.1), 6);
    cairo_new_path(cr);
  });
  list.Add("daily/wheel_light", 200, 200, [](cairo_t* cr) {
    Glow(cr, 100, 100, 98, pal::kStar);
    // At equal scale the ring covers radii 73 to 83 and the cell's outline ends at 75, so the
    // light frames the cell with no gap.
    cairo_arc(cr, 100, 100, 78, 0, 2 * M_PI);
    Outline(cr, pal::kGold, 10);
    cairo_new_path(cr);
  });
  // Points down at the slot under it.
  list.Add("daily/wheel_pointer", 120, 150, [](cairo_t* cr) {
    cairo_new_path(cr);
    cairo_move_to(cr, 14, 34);
    // The control points at y = 0 pull the arch up only to 8.5, so the white outline still fits on
    // the canvas.
    cairo_curve_to(cr, 14, 0, 106, 0, 106, 34);
    cairo_line_to(cr, 60, 144);
    cairo_close_path(cr);
    VerticalFill(cr, pal::kBadge.Lighter(0.2), pal::kBadge.Darker(0.15), 0, 144);
    cairo_move_to(cr, 14, 34);
    cairo_curve_to(cr, 14, 0, 106, 0, 106, 34);
    cairo_line_to(cr, 60, 144);
    cairo_close_path(cr);
    Outline(cr, pal::kWhite, 6);
    cairo_new_path(cr);
    cairo_arc(cr, 60, 34, 14, 0, 2 * M_PI);
    SetColor(cr, pal::kWhite);
    cairo_fill(cr);
  });
  list.Add("daily/wheel_hub", 180, 180, [](cairo_t* cr) {
    cairo_arc(cr, 90, 90, 84, 0, 2 * M_PI);
    ShadeFill(cr, pal::kGold, 90, 90, 84);
    cairo_arc(cr, 90, 90, 84, 0, 2 * M_PI);
    Outline(cr, pal::kPrimaryPressed.Darker(0.2), 7);
    cairo_new_path(cr);
    // The start angle of -90 degrees points one tip up. A five-pointed star reaches 48 above its
    // centre but only about 39 below, so it is set 2 pixels low to look centred.
    Star(cr, 90, 92, 48, 22, 5, -M_PI / 2);
    SetColor(cr, pal::kWhite);
    cairo_fill(cr);
  });
  // The corners end 31 pixels from the edges, inside even the smallest border of 44, so stretching
  // the middle does not bend them.
  Nine(list, "daily/mission_row", 160, 160, {44, 48, 44, 44},
       [](cairo_t* cr) { Card(cr, 160, 160, pal::kCream, pal::kCreamBorder.Darker(0.1)); });
  Nine(list, "daily/mission_row_special", 160, 160, {44, 48, 44, 44},
       [](cairo_t* cr) { Card(cr, 160, 160, pal::kStar.Lighter(0.3), pal::kGold.Darker(0.2)); });
  list.Add("daily/done", 128, 128, [](cairo_t* cr) {
    const Color green = Color::Hex(0x51CF66);
    cairo_arc(cr, 64, 64, 58, 0, 2 * M_PI);
    ShadeFill(cr, green, 64, 64, 58);
    cairo_arc(cr, 64, 64, 58, 0, 2 * M_PI);
    Outline(cr, green.Darker(0.35), 6);
    // Drops the circle, or the stroke for the tick would trace it too.
    cairo_new_path(cr);
    cairo_move_to(cr, 36, 66);
    cairo_line_to(cr, 56, 86);
    cairo_line_to(cr, 92, 44);
    cairo_set_line_width(cr, 14);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    SetColor(cr, pal::kWhite);
    cairo_stroke(cr);
  });
}

}  // namespace art
