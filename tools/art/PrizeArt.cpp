// What the claw can win (eggs, coin, gem, carrot) with their tapped looks, the reward
// effects, the item icons and the boosts.
#include <cmath>

#include "ArtSet.h"
#include "CreatureKit.h"

namespace art {

namespace {

// Replaces the current path. The sides are widest at cy + ry * 0.3, below the middle, which makes
// the top narrower than the bottom.
void EggPath(cairo_t* cr, double cx, double cy, double rx, double ry) {
  cairo_new_path(cr);
  cairo_move_to(cr, cx, cy - ry);
  cairo_curve_to(cr, cx + rx * 0.75, cy - ry, cx + rx, cy - ry * 0.05, cx + rx, cy + ry * 0.3);
  cairo_curve_to(cr, cx + rx, cy + ry * 0.8, cx + rx * 0.55, cy + ry, cx, cy + ry);
  cairo_curve_to(cr, cx - rx * 0.55, cy + ry, cx - rx, cy + ry * 0.8, cx - rx, cy + ry * 0.3);
  cairo_curve_to(cr, cx - rx, cy - ry * 0.05, cx - rx * 0.75, cy - ry, cx, cy - ry);
  cairo_close_path(cr);
}

struct EggStyle {
  uint32_t shell, mark;
  int pattern;  // 0 spots, 1 zig-zag band, 2 stars, 3 waves, 4 hearts
};
// Indexed by kind, 0 to 4; the pattern number selects the branch in Egg.
const EggStyle kEggs[5] = {{0xFFF3DC, 0xFF8A3D, 0}, {0xD9F7E3, 0x51CF66, 1}, {0xEBDDFF, 0x9C6BE0, 2},
                           {0xD6EEFF, 0x339AF0, 3}, {0xFFE9A8, 0xFF5A8A, 4}};

void Egg(cairo_t* cr, int kind, double w, double h, bool tapped) {
  const EggStyle& st = kEggs[kind];
  // On the 120 by 150 sprite this gives centre (60, 78) and radii 48 and 63, so the egg spans y 15
  // to 141.
  double cx = w / 2, cy = h / 2 + h * 0.02, rx = w * 0.4, ry = h * 0.42;
  cairo_save(cr);
  if (tapped) {
    // Moves the origin to the foot of the egg, turns, and moves back, so it leans about 11 degrees
    // to the left while its base stays put.
    cairo_translate(cr, cx, cy + ry);
    cairo_rotate(cr, -0.2);
    cairo_translate(cr, -cx, -cy - ry);
  }
  Color shell = Color::Hex(st.shell), mark = Color::Hex(st.mark);
  EggPath(cr, cx, cy, rx, ry);
  ShadeFill(cr, shell, cx, cy, ry);
  cairo_save(cr);
  // Marks are limited to the shell, which lets the bands and waves below start and end beyond its
  // edge.
  cairo_clip_preserve(cr);
  cairo_new_path(cr);
  SetColor(cr, mark);
  switch (st.pattern) {
    case 0:
      for (auto [x, y, r] : {std::array<double, 3>{-0.4, -0.3, 0.13}, {0.35, -0.1, 0.17}, {-0.2, 0.35, 0.15},
                             {0.45, 0.45, 0.1}, {0.05, -0.65, 0.09}}) {
        // The table holds positions as fractions of the two radii and sizes as fractions of rx.
        // The first spot lands at about (40.8, 59.1) with radius 8.7.
        cairo_arc(cr, cx + x * rx, cy + y * ry, r * rx * 1.4, 0, 2 * M_PI);
        cairo_fill(cr);
      }
      break;
    case 1:
      cairo_move_to(cr, cx - rx * 1.2, cy);
      // Nine corners, rx * 0.3 apart, run from -1.2 to 1.2 rx; even ones dip and odd ones rise.
      for (int i = 0; i <= 8; ++i) cairo_line_to(cr, cx - rx * 1.2 + i * rx * 0.3, cy + ((i % 2) ? -ry * 0.14 : ry * 0.14));
      cairo_line_to(cr, cx + rx * 1.2, cy + ry * 0.35);
      // The lower edge repeats the same zig-zag ry * 0.3 further down, but from right to left, so
      // the band closes without crossing itself.
      for (int i = 8; i >= 0; --i) cairo_line_to(cr, cx - rx * 1.2 + i * rx * 0.3, cy + ry * 0.3 + ((i % 2) ? -ry * 0.14 : ry * 0.14));
      cairo_close_path(cr);
      cairo_fill(cr);
      break;
    case 2:
      for (auto [x, y, r] : {std::array<double, 3>{-0.35, -0.35, 0.22}, {0.4, 0.05, 0.26}, {-0.3, 0.45, 0.2},
                             {0.2, -0.7, 0.14}}) {
        Star(cr, cx + x * rx, cy + y * ry, r * rx, r * rx * 0.45, 5);
        cairo_fill(cr);
      }
      break;
    case 3:
      cairo_set_line_width(cr, ry * 0.1);
      for (int band = 0; band < 3; ++band) {
        // The three lines sit at -0.35, 0.05 and 0.45 ry from the centre.
        double y = cy - ry * 0.35 + band * ry * 0.4;
        cairo_move_to(cr, cx - rx * 1.2, y);
        // Six humps of 0.4 rx make 2.4 rx, just enough to go from one overhanging end to the
        // other.
        for (int i = 0; i < 6; ++i)
          cairo_rel_curve_to(cr, rx * 0.1, -ry * 0.12, rx * 0.3, -ry * 0.12, rx * 0.4, 0);
        cairo_stroke(cr);
      }
      break;
    case 4:
      for (auto [x, y, r] : {std::array<double, 3>{-0.38, -0.3, 0.2}, {0.38, 0.05, 0.24}, {-0.25, 0.5, 0.18},
                             {0.25, -0.68, 0.13}}) {
        Heart(cr, cx + x * rx, cy + y * ry, r * rx);
        cairo_fill(cr);
      }
      break;
  }
  cairo_restore(cr);
  Outline(cr, shell.Darker(0.55), w * 0.035);
  cairo_new_path(cr);
  Gloss(cr, cx, cy - ry * 0.15, rx * 0.95, 0.6);
  if (tapped) {
    // A zig-zag crack and a few sparks: something stirs inside.
    cairo_new_path(cr);
    double y = cy - ry * 0.15;
    cairo_move_to(cr, cx - rx * 0.75, y);
    double pts[][2] = {{-0.45, -0.12}, {-0.2, 0.1}, {0.05, -0.14}, {0.3, 0.08}, {0.55, -0.1}};
    // Crack points are also fractions of the radii. They are drawn before the rotation is undone,
    // so the crack leans with the shell.
    for (auto& p : pts) cairo_line_to(cr, cx + p[0] * rx, y + p[1] * ry);
    SetColor(cr, shell.Darker(0.6));
    cairo_set_line_width(cr, w * 0.03);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
  }
  cairo_restore(cr);
  if (tapped) {
    // Drawn after the restore, so the sparks stay upright and are placed by sprite size, not by
    // the tilted egg.
    Sparkle(cr, w * 0.14, h * 0.16, w * 0.1, pal::kStar);
    Sparkle(cr, w * 0.88, h * 0.3, w * 0.08, pal::kStar);
  }
}

// A squash of 1 shows the coin face on and smaller values turn it sideways; it must not be zero,
// since it is used as a scale.
void Coin(cairo_t* cr, double s, double squash) {
  double cx = s / 2, cy = s / 2, r = s * 0.42;
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  // Strokes made under this scale are squashed too: at 0.55 a rim 4 wide is only 2.2 at the left
  // and right.
  cairo_scale(cr, squash, 1);
  cairo_new_path(cr);
  cairo_arc(cr, 0, 0, r, 0, 2 * M_PI);
  ShadeFill(cr, pal::kGold, 0, 0, r);
  Outline(cr, Color::Hex(0xC78A12), s * 0.04);
  cairo_new_path(cr);
  cairo_arc(cr, 0, 0, r * 0.76, 0, 2 * M_PI);
  Outline(cr, Color::Hex(0xE0A526), s * 0.025);
  cairo_new_path(cr);
  // A five-pointed star reaches further up than down, so it is lowered slightly to look centred.
  Star(cr, 0, r * 0.03, r * 0.46, r * 0.2, 5);
  SetColor(cr, Color::Hex(0xFFF0B0));
  cairo_fill_preserve(cr);
  Outline(cr, Color::Hex(0xD99A1E), s * 0.018);
  cairo_new_path(cr);
  cairo_restore(cr);
  // Drawn unscaled to keep the highlight round, with a radius cut to the narrowed half width: 42 *
  // 0.55 = 23.1 for the tapped coin.
  Gloss(cr, cx, cy, r * squash, 0.55);
}

void Diamond(cairo_t* cr, double s, Color c) {
  // At size 100 the flat top is at y 20, the widest line at y 38 from x 8 to 92, and the point at
  // y 86.
  double cx = s / 2, top = s * 0.2, mid = s * 0.38, bot = s * 0.86, hw = s * 0.42, tw = s * 0.24;
  cairo_new_path(cr);
  cairo_move_to(cr, cx - tw, top);
  cairo_line_to(cr, cx + tw, top);
  cairo_line_to(cr, cx + hw, mid);
  cairo_line_to(cr, cx, bot);
  cairo_line_to(cr, cx - hw, mid);
  cairo_close_path(cr);
  ShadeFill(cr, c, cx, mid, s * 0.45);
  Outline(cr, c.Darker(0.5), s * 0.035);
  cairo_new_path(cr);
  // Facets.
  cairo_move_to(cr, cx - hw, mid);
  cairo_line_to(cr, cx + hw, mid);
  // One line goes from the left top corner down to the point and back up to the right corner; the
  // next draws the small peak between them.
  cairo_move_to(cr, cx - tw, top);
  cairo_line_to(cr, cx - tw * 0.4, mid);
  cairo_line_to(cr, cx, bot);
  cairo_line_to(cr, cx + tw * 0.4, mid);
  cairo_line_to(cr, cx + tw, top);
  cairo_move_to(cr, cx - tw * 0.4, mid);
  cairo_line_to(cr, cx, top);
  cairo_line_to(cr, cx + tw * 0.4, mid);
  SetColor(cr, c.Darker(0.35).Alpha(0.55));
  cairo_set_line_width(cr, s * 0.018);
  // The facet lines are stroked in one call, so the translucent colour does not build up where
  // they meet.
  cairo_stroke(cr);
  // The stroke emptied the path, so this is a fresh shape: the upper left facets, whitened as if
  // lit from that side.
  cairo_move_to(cr, cx - tw, top);
  cairo_line_to(cr, cx, top);
  cairo_line_to(cr, cx - tw * 0.4, mid);
  cairo_line_to(cr, cx - hw, mid);
  cairo_close_path(cr);
  SetColor(cr, pal::kWhite.Alpha(0.45));
  cairo_fill(cr);
}

void Carrot(cairo_t* cr, double w, double h, bool tapped) {
  cairo_save(cr);
  if (tapped) {
    // Turns about the sprite's centre, roughly 14 degrees clockwise.
    cairo_translate(cr, w / 2, h / 2);
    cairo_rotate(cr, 0.25);
    cairo_translate(cr, -w / 2, -h / 2);
  }
  double cx = w / 2, top = h * 0.3;
  // Three leaves fan out at about 26 degrees to either side of upright. They are painted before
  // the body, which then hides their lower ends.
  for (int i = -1; i <= 1; ++i) {
    cairo_save(cr);
    cairo_translate(cr, cx, top + h * 0.02);
    cairo_rotate(cr, i * 0.45);
    cairo_new_path(cr);
    // The ellipse reaches just below the pivot, so the leaves turn about their base and stay
    // together there.
    Ellipse(cr, 0, -h * 0.12, w * 0.09, h * 0.13);
    ShadeFill(cr, Color::Hex(0x51CF66), 0, -h * 0.12, h * 0.13);
    Outline(cr, Color::Hex(0x2B8A3E), w * 0.04);
    cairo_restore(cr);
  }
  cairo_new_path(cr);
  cairo_move_to(cr, cx - w * 0.3, top);
  cairo_curve_to(cr, cx - w * 0.32, top - h * 0.06, cx + w * 0.32, top - h * 0.06, cx + w * 0.3, top);
  // The sides taper to a tip at top + h * 0.64, which is y 141 on the 150 high sprite.
  cairo_curve_to(cr, cx + w * 0.28, top + h * 0.3, cx + w * 0.08, top + h * 0.6, cx, top + h * 0.64);
  cairo_curve_to(cr, cx - w * 0.08, top + h * 0.6, cx - w * 0.28, top + h * 0.3, cx - w * 0.3, top);
  cairo_close_path(cr);
  ShadeFill(cr, Color::Hex(0xFF8A3D), cx, top + h * 0.2, h * 0.4);
  Outline(cr, Color::Hex(0xC0561A), w * 0.045);
  cairo_new_path(cr);
  for (int i = 0; i < 3; ++i) {
    double y = top + h * (0.13 + 0.14 * i);
    // The creases shorten as the body narrows: half is 0.2, 0.15 and then 0.1 of the width. At 80
    // by 150 the first runs from x 24 to 35.2 near y 64.5.
    double half = w * (0.2 - 0.05 * i);
    cairo_move_to(cr, cx - half, y);
    cairo_line_to(cr, cx - half * 0.3, y + h * 0.01);
  }
  SetColor(cr, Color::Hex(0xC0561A).Alpha(0.7));
  cairo_set_line_width(cr, w * 0.03);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
  cairo_restore(cr);
  if (tapped) {
    Sparkle(cr, w * 0.18, h * 0.2, w * 0.12, pal::kStar);
    Sparkle(cr, w * 0.85, h * 0.55, w * 0.1, pal::kStar);
  }
}

void Boost(cairo_t* cr, double s, int kind) {
  // Indexed by kind, which must be 0, 1 or 2. Below, 0 draws swords, 1 an arm and 2 a bolt.
  Color back[3] = {Color::Hex(0xFF6B6B), Color::Hex(0xFF8A3D), Color::Hex(0x5BB8F5)};
  cairo_new_path(cr);
  RoundRect(cr, s * 0.06, s * 0.06, s * 0.88, s * 0.88, s * 0.22);
  ShadeFill(cr, back[kind], s / 2, s / 2, s / 2);
  Outline(cr, pal::kWhite, s * 0.05);
  cairo_new_path(cr);
  double cx = s / 2, cy = s / 2;
  if (kind == 0) {
    // Two crossed swords and "x2".
    for (int side = -1; side <= 1; side += 2) {
      cairo_save(cr);
      cairo_translate(cr, cx, cy - s * 0.04);
      // Each sword is drawn upright around the origin and turned about 43 degrees to its side, so
      // the same points serve both. The second one lies on top.
      cairo_rotate(cr, side * 0.75);
      cairo_new_path(cr);
      cairo_move_to(cr, -s * 0.05, s * 0.18);
      cairo_line_to(cr, -s * 0.05, -s * 0.22);
      cairo_line_to(cr, 0, -s * 0.3);
      cairo_line_to(cr, s * 0.05, -s * 0.22);
      cairo_line_to(cr, s * 0.05, s * 0.18);
      cairo_close_path(cr);
      ShadeFill(cr, Color::Hex(0xE9EEF3), 0, 0, s * 0.3);
      Outline(cr, Color::Hex(0x5C6B78), s * 0.025);
      cairo_new_path(cr);
      // Guard and grip overlap a little; both run the same way round, so filling them together
      // leaves no hole.
      RoundRect(cr, -s * 0.13, s * 0.16, s * 0.26, s * 0.05, s * 0.02);
      RoundRect(cr, -s * 0.035, s * 0.2, s * 0.07, s * 0.12, s * 0.02);
      SetColor(cr, pal::kGold);
      cairo_fill_preserve(cr);
      Outline(cr, Color::Hex(0xB9770E), s * 0.02);
      cairo_restore(cr);
    }
    // Comes after both restores, so the text is level and covers the blades.
    OutlinedText(cr, "x2", cx + s * 0.2, cy + s * 0.24, s * 0.24, pal::kWhite, pal::kText, s * 0.05);
  } else if (kind == 1) {
    // A flexed arm.
    cairo_new_path(cr);
    cairo_move_to(cr, cx - s * 0.28, cy + s * 0.28);
    cairo_curve_to(cr, cx - s * 0.3, cy - s * 0.05, cx - s * 0.1, cy - s * 0.12, cx + s * 0.02, cy - s * 0.1);
    cairo_curve_to(cr, cx - s * 0.05, cy - s * 0.2, cx - s * 0.02, cy - s * 0.33, cx + s * 0.12, cy - s * 0.32);
    cairo_curve_to(cr, cx + s * 0.25, cy - s * 0.3, cx + s * 0.26, cy - s * 0.15, cx + s * 0.2, cy - s * 0.05);
    cairo_curve_to(cr, cx + s * 0.32, cy + s * 0.05, cx + s * 0.3, cy + s * 0.28, cx + s * 0.1, cy + s * 0.3);
    cairo_close_path(cr);
    ShadeFill(cr, Color::Hex(0xFFD8B0), cx, cy, s * 0.35);
    Outline(cr, Color::Hex(0x9C5B2E), s * 0.03);
    cairo_new_path(cr);
    // A separate open curve inside the arm, stroked but not filled.
    cairo_move_to(cr, cx - s * 0.08, cy + s * 0.02);
    cairo_curve_to(cr, cx, cy - s * 0.05, cx + s * 0.12, cy - s * 0.02, cx + s * 0.16, cy + s * 0.08);
    SetColor(cr, Color::Hex(0x9C5B2E).Alpha(0.6));
    cairo_set_line_width(cr, s * 0.025);
    cairo_stroke(cr);
  } else {
    // A bolt with speed lines.
    cairo_new_path(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = 0; i < 3; ++i) {
      // The lines sit at three heights, s * 0.12 apart, left of the middle; the bolt is shifted
      // right by s * 0.06 to leave them room.
      cairo_move_to(cr, cx - s * 0.34, cy - s * 0.12 + i * s * 0.12);
      cairo_line_to(cr, cx - s * 0.18, cy - s * 0.12 + i * s * 0.12);
    }
    SetColor(cr, pal::kWhite.Alpha(0.85));
    cairo_set_line_width(cr, s * 0.04);
    cairo_stroke(cr);
    DrawGlyph(cr, Element::Electric, cx + s * 0.06, cy, s * 0.62, Color::Hex(0xFFE066));
    cairo_new_path(cr);
  }
  Gloss(cr, s / 2, s / 2, s * 0.42, 0.3);
}

}  // namespace

// Registers each picture under a name with its size and a drawing callback. The numbers in a
// callback are written for that size, so changing one means changing the other.
void PrizeArt::Add(SpriteList& list) {
  for (int k = 0; k < 5; ++k) {
    // Names count from 1 while kinds count from 0: kind 0 is prize/egg1.
    std::string n = "prize/egg" + std::to_string(k + 1);
    // The kind is captured by value, so a callback keeps its own number even if it runs after the
    // loop.
    list.Add(n, 120, 150, [k](cairo_t* cr) { Egg(cr, k, 120, 150, false); });
    list.Add(n + "_tapped", 120, 150, [k](cairo_t* cr) { Egg(cr, k, 120, 150, true); });
  }
  list.Add("prize/coin", 100, 100, [](cairo_t* cr) { Coin(cr, 100, 1.0); });
  list.Add("prize/coin_tapped", 100, 100, [](cairo_t* cr) {
    Coin(cr, 100, 0.55);
    Sparkle(cr, 22, 20, 12, pal::kStar);
    Sparkle(cr, 80, 76, 9, pal::kStar);
  });
  list.Add("prize/gem", 100, 100, [](cairo_t* cr) { Diamond(cr, 100, pal::kDiamond); });
  list.Add("prize/gem_tapped", 100, 100, [](cairo_t* cr) {
    // The glow goes first so that it shines from behind the gem.
    Glow(cr, 50, 50, 48, pal::kWhite.Alpha(0.7));
    Diamond(cr, 100, pal::kDiamond.Lighter(0.25));
    Sparkle(cr, 18, 22, 12, pal::kWhite);
    Sparkle(cr, 84, 30, 9, pal::kWhite);
  });
  list.Add("prize/carrot", 80, 150, [](cairo_t* cr) { Carrot(cr, 80, 150, false); });
  list.Add("prize/carrot_tapped", 80, 150, [](cairo_t* cr) { Carrot(cr, 80, 150, true); });
  list.Add("fx/sparkle", 128, 128, [](cairo_t* cr) {
    Glow(cr, 64, 64, 60, Color::Hex(0xFFF6C8, 0.8));
    Sparkle(cr, 64, 64, 58, pal::kWhite);
    Sparkle(cr, 64, 64, 30, Color::Hex(0xFFF6C8));
  });
  list.Add("fx/star", 128, 128, [](cairo_t* cr) {
    cairo_new_path(cr);
    // Centred at 68 because the top tip reaches y 10 and the lower ones only about 115, which
    // leaves similar margins in 128.
    Star(cr, 64, 68, 58, 26, 5);
    // The trip through a polygon rounds the star: points every 2 pixels are joined by midpoint
    // curves, which cut the sharp corners. TakePath empties the path, so only the rounded star is
    // painted.
    Polygon p = TakePath(cr, 2);
    AddPolygon(cr, p);
    ShadeFill(cr, pal::kStar, 64, 64, 60);
    Outline(cr, Color::Hex(0xE0A526), 5);
    Gloss(cr, 64, 68, 40, 0.5);
  });
  list.Add("fx/glow", 256, 256, [](cairo_t* cr) { Glow(cr, 128, 128, 126, pal::kWhite); });
  list.Add("item/gold", 128, 128, [](cairo_t* cr) {
    cairo_save(cr);
    // Two coins, the back one up and right; both well inside the square.
    cairo_translate(cr, 2, 26);
    // Scaling after the move keeps the offset in sprite pixels: a 128 coin square shrinks to about
    // 92 and covers x 2 to 94, y 26 to 118.
    cairo_scale(cr, 0.72, 0.72);
    Coin(cr, 128, 1.0);
    cairo_restore(cr);
    cairo_save(cr);
    cairo_translate(cr, 44, 4);
    cairo_scale(cr, 0.64, 0.64);
    Coin(cr, 128, 1.0);
    cairo_restore(cr);
  });
  list.Add("item/diamond", 128, 128, [](cairo_t* cr) { Diamond(cr, 128, pal::kDiamond); });
  list.Add("item/star", 128, 128, [](cairo_t* cr) {
    cairo_new_path(cr);
    Star(cr, 64, 68, 58, 27, 5);
    // The argument is evaluated first, so the old star is taken off the path before the rounded
    // one is added.
    AddPolygon(cr, TakePath(cr, 2));
    ShadeFill(cr, pal::kStar, 64, 64, 60);
    Outline(cr, Color::Hex(0xE0A526), 6);
    Gloss(cr, 64, 68, 40, 0.5);
  });
  // The order must match the kinds in Boost, since the index is passed on as the kind.
  const char* boosts[3] = {"boost/DoubleDamage", "boost/Strength", "boost/Speed"};
  for (int k = 0; k < 3; ++k) list.Add(boosts[k], 160, 160, [k](cairo_t* cr) { Boost(cr, 160, k); });
  list.Add("boost/slot", 200, 200, [](cairo_t* cr) {
    cairo_new_path(cr);
    RoundRect(cr, 10, 10, 180, 180, 40);
    VerticalFill(cr, pal::kCream, pal::kCreamBorder.Lighter(0.3), 10, 190);
    Outline(cr, pal::kCreamBorder.Darker(0.15), 8);
    cairo_new_path(cr);
    RoundRect(cr, 34, 34, 132, 132, 28);
    double dash[] = {14, 10};
    // Outline uses round caps, which add 2.5 at both ends of a dash at width 5, so 14 on and 10
    // off look like 19 and 5.
    cairo_set_dash(cr, dash, 2, 0);
    Outline(cr, pal::kCreamBorder.Darker(0.3), 5);
    // Back to solid lines, or the plus sign below would be dashed too.
    cairo_set_dash(cr, nullptr, 0, 0);
    // Outline kept the inner square; without clearing it, the thick stroke for the plus would run
    // over it as well.
    cairo_new_path(cr);
    cairo_move_to(cr, 100, 72);
    cairo_line_to(cr, 100, 128);
    cairo_move_to(cr, 72, 100);
    cairo_line_to(cr, 128, 100);
    cairo_set_line_width(cr, 14);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    SetColor(cr, pal::kCreamBorder.Darker(0.3));
    cairo_stroke(cr);
  });
}

}  // namespace art
