// The battle's pictures: the arena mat the fighters stand on, the win trophy and the lost
// heart of the result popup, the effectiveness badges of the fighter choice, the hit flash,
// the "VS" between the fighters, the halo of a stone in play and the aura and crown of an
// elite enemy.
#include <array>
#include <cmath>
#include <functional>

#include "ArtSet.h"
#include "Paint.h"
#include "Palette.h"

namespace art {

namespace {

// The face and its shadow plate are equally large, with the plate 8 lower. At 160x160 the face
// spans y 3 to 149 and the plate 11 to 157.
void Mat(cairo_t* cr, double w, double h) {
  const double line = 6, r = 40;
  cairo_new_path(cr);
  RoundRect(cr, line / 2, line / 2 + 8, w - line, h - line - 8, r);
  SetColor(cr, Color::Hex(0xD9A66B));
  cairo_fill(cr);
  cairo_new_path(cr);
  RoundRect(cr, line / 2, line / 2, w - line, h - line - 8, r);
  VerticalFill(cr, Color::Hex(0xFFF1D9), Color::Hex(0xFFD9A8), 0, h);
  Outline(cr, Color::Hex(0xE8B77A), line);
  cairo_new_path(cr);
  // Soft stitches along the inner edge.
  cairo_set_dash(cr, std::array<double, 2>{10, 8}.data(), 2, 0);
  // Keeps the stitches 15 inside the face on all four sides. The height loses 8 more than the
  // width because the face stops short of the canvas bottom.
  RoundRect(cr, 18, 18, w - 36, h - 44, r - 14);
  Outline(cr, Color::Hex(0xFFFFFF, 0.7), 3);
  // The dash pattern is part of the context's state, so without this reset later strokes on the
  // same context would be dashed too.
  cairo_set_dash(cr, nullptr, 0, 0);
  cairo_new_path(cr);
}

// Painted from back to front: glow, handles, cup, stem, base, star and sparkles. All measures are
// fractions of s, so the picture scales as a whole.
void Trophy(cairo_t* cr, double s) {
  Glow(cr, s / 2, s / 2, s * 0.45, pal::kStar.Alpha(0.8));
  const Color gold = pal::kGold;
  // Handles.
  for (int side : {-1, 1}) {
    // A full ring; the cup painted later covers its inner part, and what is left reads as a
    // handle.
    cairo_new_path(cr);
    cairo_arc(cr, s / 2 + side * s * 0.26, s * 0.36, s * 0.1, 0, 2 * M_PI);
    Outline(cr, gold.Darker(0.35), s * 0.045);
    cairo_new_path(cr);
  }
  // Cup.
  cairo_new_path(cr);
  cairo_move_to(cr, s * 0.27, s * 0.22);
  cairo_line_to(cr, s * 0.73, s * 0.22);
  cairo_curve_to(cr, s * 0.73, s * 0.5, s * 0.62, s * 0.6, s * 0.5, s * 0.6);
  // Mirrors the curve above around x = 0.5 s, so a change to one side of the cup needs the same
  // change here.
  cairo_curve_to(cr, s * 0.38, s * 0.6, s * 0.27, s * 0.5, s * 0.27, s * 0.22);
  cairo_close_path(cr);
  ShadeFill(cr, gold, s * 0.45, s * 0.35, s * 0.3);
  Outline(cr, gold.Darker(0.45), s * 0.03);
  cairo_new_path(cr);
  // Stem and base.
  RoundRect(cr, s * 0.45, s * 0.58, s * 0.1, s * 0.14, s * 0.02);
  ShadeFill(cr, gold, s / 2, s * 0.64, s * 0.1);
  cairo_new_path(cr);
  // Starts at 0.71 s while the stem runs to 0.72 s, so the base hides the stem's lower end.
  RoundRect(cr, s * 0.32, s * 0.71, s * 0.36, s * 0.1, s * 0.04);
  ShadeFill(cr, Color::Hex(0xB8521A), s / 2, s * 0.75, s * 0.2);
  Outline(cr, Color::Hex(0x7A3410), s * 0.02);
  cairo_new_path(cr);
  Star(cr, s / 2, s * 0.37, s * 0.11, s * 0.05, 5);
  ShadeFill(cr, pal::kWhite, s / 2, s * 0.35, s * 0.1);
  cairo_new_path(cr);
  Sparkle(cr, s * 0.18, s * 0.16, s * 0.07, pal::kWhite);
  Sparkle(cr, s * 0.84, s * 0.24, s * 0.05, pal::kWhite);
  Sparkle(cr, s * 0.8, s * 0.72, s * 0.06, pal::kStar);
}

// Draws the whole heart twice, each time clipped to one side of the same zigzag and moved as a
// piece, so the broken edges match.
void LostHeart(cairo_t* cr, double s) {
  const Color grey = Color::Hex(0xB9A3A8);
  Glow(cr, s / 2, s * 0.5, s * 0.46, Color::Hex(0x9AD0F5, 0.5));
  for (int side : {-1, 1}) {
    // A clip can only shrink until it is restored, so each half needs its own save and restore;
    // otherwise the second half would be cut by the first one's clip.
    cairo_save(cr);
    cairo_translate(cr, s / 2 + side * s * 0.03, s * 0.5);
    // Turns each half about 8 degrees around the picture's center, so the tops lean apart. With
    // the 0.03 s shift the crack is widest at the top and closes about 0.2 s below the center.
    cairo_rotate(cr, side * 0.14);
    cairo_translate(cr, -s / 2, -s * 0.5);
    cairo_new_path(cr);
    cairo_move_to(cr, s / 2, 0);
    const double zig[][2] = {{0.55, 0.32}, {0.45, 0.46}, {0.56, 0.6}, {0.47, 0.76}, {0.5, 1.0}};
    for (const auto& z : zig) cairo_line_to(cr, z[0] * s, z[1] * s);
    // Closes the clip area along the canvas edge on this half's own side.
    cairo_line_to(cr, side < 0 ? 0 : s, s);
    cairo_line_to(cr, side < 0 ? 0 : s, 0);
    cairo_close_path(cr);
    cairo_clip(cr);
    cairo_new_path(cr);
    Heart(cr, s / 2, s * 0.52, s * 0.36);
    ShadeFill(cr, grey, s / 2, s * 0.45, s * 0.4);
    Outline(cr, grey.Darker(0.5), s * 0.03);
    cairo_restore(cr);
  }
  // Two tears.
  for (int side : {-1, 1}) {
    const double x = s / 2 + side * s * 0.3, y = s * 0.78;
    cairo_new_path(cr);
    cairo_move_to(cr, x, y - s * 0.08);
    cairo_curve_to(cr, x + s * 0.05, y, x + s * 0.04, y + s * 0.05, x, y + s * 0.05);
    cairo_curve_to(cr, x - s * 0.04, y + s * 0.05, x - s * 0.05, y, x, y - s * 0.08);
    ShadeFill(cr, Color::Hex(0x5BB8F5), x, y, s * 0.05);
    cairo_new_path(cr);
  }
}

// Kind 0 and kind 2 choose the arrows; other values give the two bars. The symbol is built as one
// path and stroked once, so the places where arrow head and shaft overlap are painted a single
// time.
void Badge(cairo_t* cr, double s, Color c, int kind) {
  cairo_new_path(cr);
  // The radius stops 5 short of the edge to leave room for the white rim, half of which lies
  // outside the circle.
  cairo_arc(cr, s / 2, s / 2, s / 2 - 5, 0, 2 * M_PI);
  ShadeFill(cr, c, s * 0.45, s * 0.42, s * 0.45);
  Outline(cr, pal::kWhite, 5);
  cairo_new_path(cr);
  SetColor(cr, pal::kWhite);
  cairo_set_line_width(cr, s * 0.12);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  if (kind == 0) {  // an arrow up: strong
    cairo_move_to(cr, s * 0.3, s * 0.5);
    cairo_line_to(cr, s * 0.5, s * 0.3);
    cairo_line_to(cr, s * 0.7, s * 0.5);
    cairo_move_to(cr, s * 0.5, s * 0.32);
    cairo_line_to(cr, s * 0.5, s * 0.72);
  } else if (kind == 2) {  // an arrow down: weak
    cairo_move_to(cr, s * 0.3, s * 0.5);
    cairo_line_to(cr, s * 0.5, s * 0.7);
    cairo_line_to(cr, s * 0.7, s * 0.5);
    cairo_move_to(cr, s * 0.5, s * 0.68);
    cairo_line_to(cr, s * 0.5, s * 0.28);
  } else {  // even
    // At size 96 the bars are about 11.5 thick and their centers about 17.3 apart, which leaves a
    // gap of nearly 6. A thicker line would soon merge them.
    cairo_move_to(cr, s * 0.3, s * 0.41);
    cairo_line_to(cr, s * 0.7, s * 0.41);
    cairo_move_to(cr, s * 0.3, s * 0.59);
    cairo_line_to(cr, s * 0.7, s * 0.59);
  }
  cairo_stroke(cr);
}

// Warm flames licking out of a glow: behind an elite enemy, so it reads as stronger at a
// glance without covering the creature.
void EliteAura(cairo_t* cr, double s) {
  const double c = s / 2;
  Glow(cr, c, c, s * 0.48, Color::Hex(0xFF6B35, 0.55));
  // The larger ring goes first so that the smaller one is painted over it.
  for (int ring = 0; ring < 2; ++ring) {
    const int points = 14;
    const double outer = s * (ring ? 0.36 : 0.47), inner = s * (ring ? 0.27 : 0.33);
    cairo_new_path(cr);
    for (int i = 0; i < points * 2; ++i) {
      // The second ring is turned by one step, so its tips point into the first ring's notches.
      const double a = M_PI * i / points + ring * M_PI / points;
      // Even points are tips and odd ones notches, which gives 28 corners for 14 flames.
      const double r = i % 2 ? inner : outer;
      // Each tongue leans a little, as flames do in a draught.
      const double lean = i % 2 ? 0 : 0.08;
      const double x = c + r * std::cos(a + lean), y = c + r * std::sin(a + lean);
      i ? cairo_line_to(cr, x, y) : cairo_move_to(cr, x, y);
    }
    cairo_close_path(cr);
    // The color is clear up to 0.6 of the notch radius and fades out again at the tips. For the
    // large ring at size 256 it starts near 51, is strongest near 89 and ends near 120, so the
    // flames leave the middle free.
    cairo_pattern_t* p = cairo_pattern_create_radial(c, c, inner * 0.6, c, c, outer);
    const Color hot = ring ? pal::kStar : pal::kClose;
    cairo_pattern_add_color_stop_rgba(p, 0, hot.r, hot.g, hot.b, 0.0);
    cairo_pattern_add_color_stop_rgba(p, 0.55, hot.r, hot.g, hot.b, 0.75);
    cairo_pattern_add_color_stop_rgba(p, 1, hot.r, hot.g, hot.b, 0.0);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    // The context holds its own reference to the pattern; this gives up the one from creation,
    // which would otherwise leak.
    cairo_pattern_destroy(p);
  }
  cairo_new_path(cr);
}

// A warm orb behind a stone in play, so it stands out from the stones lying in the machine.
void StoneHalo(cairo_t* cr, double s) {
  const double c = s / 2;
  // The gradient ends at the same radius as the disc filled below, where its alpha is 0, so no
  // hard edge shows.
  cairo_pattern_t* p = cairo_pattern_create_radial(c, c, 0, c, c, s * 0.48);
  const Color mid = pal::kGold, rim = pal::kPrimary;
  cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, 0.95);
  cairo_pattern_add_color_stop_rgba(p, 0.5, mid.r, mid.g, mid.b, 0.85);
  cairo_pattern_add_color_stop_rgba(p, 0.75, rim.r, rim.g, rim.b, 0.45);
  // The same color as the stop before, so the outer quarter changes only in opacity.
  cairo_pattern_add_color_stop_rgba(p, 1, rim.r, rim.g, rim.b, 0);
  cairo_new_path(cr);
  cairo_arc(cr, c, c, s * 0.48, 0, 2 * M_PI);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
}

// Painted as body, then jewels, then band. The band spans 0.68 s to 0.8 s and so covers the body's
// lower edge at 0.76 s.
void Crown(cairo_t* cr, double s) {
  const Color gold = pal::kGold;
  cairo_new_path(cr);
  cairo_move_to(cr, s * 0.14, s * 0.76);
  cairo_line_to(cr, s * 0.1, s * 0.3);
  cairo_line_to(cr, s * 0.32, s * 0.5);
  cairo_line_to(cr, s * 0.5, s * 0.2);
  cairo_line_to(cr, s * 0.68, s * 0.5);
  cairo_line_to(cr, s * 0.9, s * 0.3);
  cairo_line_to(cr, s * 0.86, s * 0.76);
  cairo_close_path(cr);
  ShadeFill(cr, gold, s * 0.4, s * 0.4, s * 0.45);
  Outline(cr, gold.Darker(0.45), s * 0.05);
  cairo_new_path(cr);
  for (double x : {0.1, 0.5, 0.9}) {
    // The comparison is exact because x comes from the same literal. The middle jewel sits higher
    // to match the taller middle point.
    cairo_arc(cr, s * x, x == 0.5 ? s * 0.18 : s * 0.28, s * 0.07, 0, 2 * M_PI);
    ShadeFill(cr, pal::kClose, s * x, s * 0.22, s * 0.07);
    // Without a fresh path, cairo_arc would draw a line from the previous jewel to the next.
    cairo_new_path(cr);
  }
  RoundRect(cr, s * 0.14, s * 0.68, s * 0.72, s * 0.12, s * 0.04);
  ShadeFill(cr, gold.Darker(0.15), s / 2, s * 0.72, s * 0.3);
  Outline(cr, gold.Darker(0.45), s * 0.04);
  cairo_new_path(cr);
}

}  // namespace

void BattleArt::Add(SpriteList& list) {
  // The lambdas capture nothing and repeat the canvas size as a number, so a size has to be
  // changed in both places.
  Sprite& mat = list.Add("battle/panel", 160, 160, [](cairo_t* cr) { Mat(cr, 160, 160); });
  mat.nineSlice = true;
  // Just covers the lower corners: the stitches begin to curve 52 above the bottom edge and the
  // face 51.
  mat.border = {52, 52, 52, 52};
  list.Add("battle/win", 256, 256, [](cairo_t* cr) { Trophy(cr, 256); });
  list.Add("battle/lose", 256, 256, [](cairo_t* cr) { LostHeart(cr, 256); });
  list.Add("battle/effective", 96, 96, [](cairo_t* cr) { Badge(cr, 96, Color::Hex(0x51CF66), 0); });
  // Kind 1 has no test of its own in Badge and takes the last branch, the two bars.
  list.Add("battle/none", 96, 96, [](cairo_t* cr) { Badge(cr, 96, Color::Hex(0xA8A098), 1); });
  list.Add("battle/weak", 96, 96, [](cairo_t* cr) { Badge(cr, 96, Color::Hex(0xF25C78), 2); });
  list.Add("battle/impact", 160, 160, [](cairo_t* cr) {
    // A radius of 78 keeps the glow within the half width of 80.
    Glow(cr, 80, 80, 78, pal::kStar.Alpha(0.9));
    cairo_new_path(cr);
    Star(cr, 80, 80, 70, 28, 8, 0.2);
    ShadeFill(cr, pal::kWhite, 80, 80, 60, 0.4);
    cairo_new_path(cr);
  });
  list.Add("battle/elite_aura", 256, 256, [](cairo_t* cr) { EliteAura(cr, 256); });
  list.Add("battle/elite_crown", 96, 96, [](cairo_t* cr) { Crown(cr, 96); });
  list.Add("battle/stone_halo", 128, 128, [](cairo_t* cr) { StoneHalo(cr, 128); });
  list.Add("battle/vs", 256, 144, [](cairo_t* cr) {
    cairo_new_path(cr);
    // A bolt behind the letters.
    cairo_move_to(cr, 150, 8);
    // The bolt uses fixed coordinates for the 256x144 canvas, unlike the pictures that scale with
    // s, so another size needs new points.
    cairo_line_to(cr, 96, 78);
    cairo_line_to(cr, 134, 78);
    cairo_line_to(cr, 100, 138);
    cairo_line_to(cr, 170, 60);
    cairo_line_to(cr, 130, 60);
    cairo_close_path(cr);
    ShadeFill(cr, pal::kStar, 130, 60, 60);
    Outline(cr, Color::Hex(0xE0A800), 4);
    cairo_new_path(cr);
    // Comes last so that the letters lie over the bolt.
    OutlinedText(cr, "VS", 128, 74, 96, pal::kPrimary, pal::kText, 10);
  });
}

}  // namespace art
