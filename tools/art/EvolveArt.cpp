// The evolution popup and its effect: the popup's violet-trimmed skin, the stone sockets and
// bag cells, the plus of an empty socket, the rayed glow behind a changing creature and the
// ring burst of the change.
#include <cmath>

#include "ArtSet.h"
#include "CreatureKit.h"

namespace art {

namespace {

// Draws the popup's sprites as cairo paths and registers them through EvolveArt::Add, the entry
// point. A drawing function gets a context and the sprite's size and works out its layout from
// them. Skin, Socket and Cell are layered back to front: a darker copy set a little lower, the
// body over it, then the outline. The functions share these two colours and no other state of
// their own.
const Color kTrim = Color::Hex(0x8E6BDB);
const Color kSocket = Color::Hex(0x5A4680);

void Skin(cairo_t* cr, double w, double h) {
  // Insetting the path by half the line keeps the 6 wide stroke on the canvas. At 160 high the
  // body's stroke ends at y 150 and the darker copy at 157, so a lip of 7 shows below.
  const double r = 44, line = 6, shadow = 10;
  cairo_new_path(cr);
  RoundRect(cr, line / 2, line / 2 + shadow, w - line, h - line - shadow, r);
  SetColor(cr, kTrim.Darker(0.35));
  cairo_fill(cr);
  cairo_new_path(cr);
  RoundRect(cr, line / 2, line / 2, w - line, h - line - shadow, r);
  VerticalFill(cr, pal::kCream, pal::kCream.Mix(kTrim, 0.12), 0, h);
  cairo_new_path(cr);
  RoundRect(cr, line / 2, line / 2, w - line, h - line - shadow, r);
  Outline(cr, kTrim, line);
  cairo_new_path(cr);
  RoundRect(cr, 18, 18, w - 36, h - 36 - shadow, r - 14);
  Outline(cr, kTrim.Alpha(0.35), 3);
  // Little sparkles in the corners say "magic" without crowding the middle.
  for (auto [x, y] : {std::pair{34.0, 34.0}, {w - 34, 34.0}, {34.0, h - 44}, {w - 34, h - 44}})
    Sparkle(cr, x, y, 10, pal::kStar);
}

void Socket(cairo_t* cr, double s) {
  double c = s / 2, r = s / 2 - 6;
  cairo_new_path(cr);
  cairo_arc(cr, c, c + 4, r, 0, 2 * M_PI);
  SetColor(cr, kSocket.Darker(0.3));
  cairo_fill(cr);
  cairo_new_path(cr);
  cairo_arc(cr, c, c, r, 0, 2 * M_PI);
  // The inner circle sits 0.3 r above the centre, so the lighter colour lies high in the disc.
  cairo_pattern_t* p = cairo_pattern_create_radial(c, c - r * 0.3, r * 0.1, c, c, r);
  cairo_pattern_add_color_stop_rgb(p, 0, 0.55, 0.45, 0.75);
  cairo_pattern_add_color_stop_rgb(p, 1, kSocket.r, kSocket.g, kSocket.b);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  Outline(cr, pal::kStar, 6);
  cairo_new_path(cr);
  cairo_arc(cr, c, c, r - 14, 0, 2 * M_PI);
  Outline(cr, pal::kWhite.Alpha(0.25), 3);
}

void Plus(cairo_t* cr, double s) {
  double c = s / 2, arm = s * 0.36, t = s * 0.16;
  cairo_new_path(cr);
  // Both bars share one path and one fill. Filled separately at alpha 0.85, their crossing would
  // build up to about 0.98 and stand out.
  RoundRect(cr, c - arm, c - t / 2, arm * 2, t, t / 2);
  RoundRect(cr, c - t / 2, c - arm, t, arm * 2, t / 2);
  SetColor(cr, pal::kWhite.Alpha(0.85));
  cairo_fill(cr);
}

void Cell(cairo_t* cr, double s) {
  cairo_new_path(cr);
  RoundRect(cr, 3, 7, s - 6, s - 10, 22);
  SetColor(cr, pal::kCreamBorder.Darker(0.15));
  cairo_fill(cr);
  cairo_new_path(cr);
  RoundRect(cr, 3, 3, s - 6, s - 10, 22);
  VerticalFill(cr, pal::kWhite, pal::kCream.Mix(kTrim, 0.1), 0, s);
  cairo_new_path(cr);
  RoundRect(cr, 3, 3, s - 6, s - 10, 22);
  Outline(cr, kTrim.Alpha(0.7), 4);
}

void Rays(cairo_t* cr, double s) {
  double c = s / 2;
  Glow(cr, c, c, c * 0.75, pal::kStar.Alpha(0.9));
  const int rays = 16;
  for (int i = 0; i < rays; ++i) {
    // Rays start 22.5 degrees apart and are about 10 wide, so gaps stay between them.
    double a = 2 * M_PI * i / rays, half = M_PI / rays * 0.45;
    cairo_new_path(cr);
    cairo_move_to(cr, c, c);
    cairo_arc(cr, c, c, c - 4, a - half, a + half);
    cairo_close_path(cr);
    cairo_pattern_t* p = cairo_pattern_create_radial(c, c, c * 0.15, c, c, c - 4);
    cairo_pattern_add_color_stop_rgba(p, 0, 1, 0.97, 0.8, 0.9);
    cairo_pattern_add_color_stop_rgba(p, 1, 1, 0.85, 0.4, 0);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
  }
}

void Burst(cairo_t* cr, double s) {
  double c = s / 2;
  cairo_new_path(cr);
  cairo_arc(cr, c, c, c * 0.8, 0, 2 * M_PI);
  // Running the inner arc backwards cancels the winding inside it, which leaves a hole. The
  // gradient peaks at 0.71 c, midway between the two edges, and has faded to about 0.18 alpha at
  // both.
  cairo_arc_negative(cr, c, c, c * 0.62, 2 * M_PI, 0);
  cairo_pattern_t* p = cairo_pattern_create_radial(c, c, c * 0.6, c, c, c * 0.82);
  cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, 0);
  cairo_pattern_add_color_stop_rgba(p, 0.5, 1, 1, 1, 1);
  cairo_pattern_add_color_stop_rgba(p, 1, 1, 0.9, 0.5, 0);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  for (int i = 0; i < 8; ++i) {
    double a = 2 * M_PI * i / 8 + M_PI / 8;
    Sparkle(cr, c + std::cos(a) * c * 0.88, c + std::sin(a) * c * 0.88, c * 0.1, pal::kWhite);
  }
}

}  // namespace

void EvolveArt::Add(SpriteList& list) {
  Sprite& skin = list.Add("ui/popup_evolve", 160, 160, [](cairo_t* cr) { Skin(cr, 160, 160); });
  skin.nineSlice = true;
  // The borders must contain what may not stretch: the corners of radius 44 and the sparkles,
  // centred up to 44 from an edge.
  skin.border = {56, 60, 56, 56};
  list.Add("ui/stone_slot", 180, 180, [](cairo_t* cr) { Socket(cr, 180); });
  list.Add("ui/stone_plus", 96, 96, [](cairo_t* cr) { Plus(cr, 96); });
  list.Add("ui/stone_cell", 124, 124, [](cairo_t* cr) { Cell(cr, 124); });
  list.Add("fx/evolve_glow", 512, 512, [](cairo_t* cr) { Rays(cr, 512); });
  list.Add("fx/evolve_burst", 384, 384, [](cairo_t* cr) { Burst(cr, 384); });
}

}  // namespace art
