// Whole pictures: the splash logo, the story pages, the sky, the island with its ground,
// the menu background and the app icons. Creatures in them come from the catalog.
#include <algorithm>
#include <cmath>

#include "ArtSet.h"
#include "CreatureKit.h"
#include "Renderer.h"

namespace art {

namespace {

using Creatures = std::vector<CreatureSpec>;

// First forms in catalog order (the starter first).
Creatures FirstForms(const Creatures& all) {
  Creatures out;
  for (const CreatureSpec& c : all)
    if (c.depth == 0) out.push_back(c);
  // With no creature at depth 0 the first one stands in, so the result is empty only when the
  // input is.
  if (out.empty() && !all.empty()) out.push_back(all[0]);
  return out;
}

// Draws creature i centred on (cx, cy) by scaling a 512 box to `size`. The index wraps round, and
// the empty check has to come first because the modulo would otherwise divide by zero. A flip
// starts at the right edge and scales x negatively: with cx 288 and size 192 the plain creature
// runs from 192 up to 384, the flipped one from 384 down to 192.
void Critter(cairo_t* cr, const Creatures& firsts, size_t i, double cx, double cy, double size, bool flip = false) {
  if (firsts.empty()) return;
  const CreatureSpec& s = firsts[i % firsts.size()];
  cairo_save(cr);
  cairo_translate(cr, cx - size / 2 * (flip ? -1 : 1), cy - size / 2);
  cairo_scale(cr, size / 512 * (flip ? -1 : 1), size / 512);
  DrawCreature(cr, s);
  cairo_restore(cr);
}

// Three circles and a rounded bar gathered into one path and filled once, so a translucent alpha
// does not add up where they overlap. The shape reaches from x - 0.9s to x + 0.95s and from y -
// 0.5s to y + 0.5s; its parts share the same lowest level, which gives the flat bottom.
void Cloud(cairo_t* cr, double x, double y, double s, double alpha) {
  cairo_new_path(cr);
  cairo_arc(cr, x, y, s * 0.5, 0, 2 * M_PI);
  // Without a new sub-path cairo would draw a line from the end of one circle to the start of the
  // next.
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + s * 0.55, y + s * 0.1, s * 0.4, 0, 2 * M_PI);
  cairo_new_sub_path(cr);
  cairo_arc(cr, x - s * 0.55, y + s * 0.15, s * 0.35, 0, 2 * M_PI);
  cairo_new_sub_path(cr);
  RoundRect(cr, x - s * 0.9, y + s * 0.05, s * 1.85, s * 0.45, s * 0.22);
  SetColor(cr, pal::kWhite.Alpha(alpha));
  cairo_fill(cr);
}

// A lone cloud for the sky dive: a soft blue underside under the white.
void CloudSprite(cairo_t* cr, double w, double h, int variant) {
  // The divisors leave a little air around the cloud, and the small shift of x makes up for its
  // longer right side. For 420 x 220 the height decides: sc = 220 / 1.05 = 209.5, and the two
  // layers together span about y 3.2 to 215.8.
  double sc = std::min(w / 1.95, h / 1.05);
  double x = w / 2 - sc * 0.02, y = h / 2 - sc * 0.02;
  cairo_save(cr);
  if (variant % 2) {
    // Mirrors the picture: x becomes w - x, so it stays inside the box.
    cairo_translate(cr, w, 0);
    cairo_scale(cr, -1, 1);
  }
  Cloud(cr, x, y + sc * 0.04, sc * 0.97, 1);
  // ATOP colours only what is already painted, so the rectangle shades the cloud and leaves the
  // empty surroundings transparent. OVER must be back before the next cloud, which would otherwise
  // be cut to the lower one's shape.
  cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
  cairo_rectangle(cr, 0, y, w, h - y);
  VerticalFill(cr, pal::kWhite, Color::Hex(0xCFE8FA), y, h);
  cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
  cairo_new_path(cr);
  // Smaller and higher than the first cloud: its bottom is at y + 0.41sc against y + 0.525sc, so a
  // shaded strip of 0.115sc, about 24 pixels at sc 209.5, stays visible.
  Cloud(cr, x, y - sc * 0.04, sc * 0.9, variant == 2 ? 0.85 : 0.95);
  cairo_restore(cr);
}

// The dust a landing kicks up: a low ring of soft puffs.
void Puff(cairo_t* cr, double w, double h) {
  for (int i = 0; i < 9; ++i) {
    // The sine raises and swells the middle of the row. At 320 x 140 the end puffs sit at y 86.8
    // with radius 22.4, the middle one at y 61.6 with radius 36.4.
    double t = i / 8.0, x = w * (0.1 + 0.8 * t), y = h * (0.62 - 0.18 * std::sin(t * M_PI));
    double r = h * (0.16 + 0.1 * std::sin(t * M_PI));
    cairo_new_path(cr);
    cairo_arc(cr, x, y, r, 0, 2 * M_PI);
    SetColor(cr, Color::Hex(i % 2 ? 0xF6E7C8 : 0xFFF6E4, 0.92));
    cairo_fill(cr);
  }
}

void Sky(cairo_t* cr, double w, double h, unsigned seed) {
  cairo_rectangle(cr, 0, 0, w, h);
  VerticalFill(cr, pal::kSkyTop, pal::kSkyBottom, 0, h);
  cairo_new_path(cr);
  Glow(cr, w * 0.8, h * 0.1, w * 0.35, Color::Hex(0xFFF6C8, 0.8));
  for (int i = 0; i < 7; ++i) {
    // Positions come from arithmetic on seed and index, not from a random generator, so a repeated
    // run paints the same sky. The unsigned product may wrap, which is well defined.
    unsigned r = (seed + i * 2654435761u) >> 8;
    // The rows step down from 0.06h to 0.78h. A cloud centred near a side runs over it and is cut
    // there.
    double x = (r % 1000) / 1000.0 * w, y = (0.06 + i * 0.12) * h;
    Cloud(cr, x, y, w * (0.12 + (r % 7) * 0.015), 0.75);
  }
}

// The floating island: grass top, earthy underside with hanging roots and pebbles.
void Island(cairo_t* cr, double w, double h) {
  double top = h * 0.28, cx = w / 2;
  // The earth is painted first. Its straight top edge from 0.03w to 0.97w disappears under the
  // grass ellipse, which reaches from 0.02w to 0.98w.
  cairo_new_path(cr);
  cairo_move_to(cr, w * 0.03, top);
  cairo_curve_to(cr, w * 0.1, h * 0.6, w * 0.3, h * 0.75, cx - w * 0.05, h * 0.97);
  cairo_curve_to(cr, cx + w * 0.05, h * 0.99, cx + w * 0.1, h * 0.85, cx + w * 0.2, h * 0.8);
  cairo_curve_to(cr, w * 0.8, h * 0.65, w * 0.92, h * 0.5, w * 0.97, top);
  cairo_close_path(cr);
  VerticalFill(cr, Color::Hex(0xC8955E), Color::Hex(0x8A5A35), top, h);
  Outline(cr, Color::Hex(0x6B4226), 8);
  cairo_save(cr);
  // The clip takes the earth's outline, which must still be the current path here; it trims
  // pebbles that stick out.
  cairo_clip(cr);
  for (int i = 0; i < 14; ++i) {
    // The remainder scatters the depths in a fixed pattern: i = 0, 1, 2 give 0, 7, 4, so pebble 1
    // lies 0.1 + 0.175 = 0.275h below the top.
    double x = w * (0.12 + 0.055 * i), y = top + h * (0.1 + 0.25 * ((i * 37) % 10) / 10.0);
    cairo_new_path(cr);
    Ellipse(cr, x, y, w * 0.03, h * 0.025);
    SetColor(cr, Color::Hex(0xE0B482, 0.8));
    cairo_fill(cr);
  }
  // Drops the clip before the grass, half of which lies above the earth and would be cut away.
  cairo_restore(cr);
  cairo_new_path(cr);
  Ellipse(cr, cx, top, w * 0.48, h * 0.2);
  // Fuzz works on a Polygon, so the ellipse is taken out of cairo, reworked and put back as the
  // path for fill and outline.
  Polygon p = TakePath(cr, 4);
  AddPolygon(cr, Fuzz(p, h * 0.02, w * 0.04, 5));
  VerticalFill(cr, Color::Hex(0x8CE99A), Color::Hex(0x40C057), top - h * 0.2, top + h * 0.2);
  Outline(cr, Color::Hex(0x2B8A3E), 8);
  cairo_new_path(cr);
  // Flowers dotted on the grass.
  for (int i = 0; i < 9; ++i) {
    // The offsets stay within 0.38w and 0.12h of the centre, so even the extreme corner falls
    // inside the 0.48w x 0.2h grass ellipse.
    double a = i * 0.7, x = cx + std::cos(a * 2.3) * w * 0.38, y = top + std::sin(a * 3.1) * h * 0.12;
    for (int k = 0; k < 5; ++k) {
      // 1.256 is about a fifth of a full turn, so five petals circle the centre. Each fill also
      // clears the path for the next arc.
      cairo_arc(cr, x + std::cos(k * 1.256) * 8, y + std::sin(k * 1.256) * 8, 6, 0, 2 * M_PI);
      SetColor(cr, i % 2 ? pal::kWhite : Color::Hex(0xFFB3D1));
      cairo_fill(cr);
    }
    cairo_arc(cr, x, y, 5, 0, 2 * M_PI);
    SetColor(cr, pal::kStar);
    cairo_fill(cr);
  }
}

void Ground(cairo_t* cr, double w, double h) {
  cairo_new_path(cr);
  Ellipse(cr, w / 2, h / 2, w * 0.48, h * 0.44);
  Polygon p = TakePath(cr, 4);
  AddPolygon(cr, Fuzz(p, h * 0.03, w * 0.04, 9));
  VerticalFill(cr, Color::Hex(0x8CE99A), Color::Hex(0x51CF66), 0, h);
  Outline(cr, Color::Hex(0x2B8A3E), 6);
  cairo_new_path(cr);
  for (int i = 0; i < 30; ++i) {
    // 53 and 30 share no factor, so the 30 tufts land in 30 different columns, while the rows
    // repeat after 11. At 1000 x 300 tuft 1 gets column 23 and row 6: about (702.7, 156.8).
    double x = w * (0.12 + 0.76 * ((i * 53) % 30) / 30.0), y = h * (0.25 + 0.5 * ((i * 17) % 11) / 11.0);
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x - 5, y - 12);
    cairo_move_to(cr, x + 6, y);
    cairo_line_to(cr, x + 9, y - 14);
  }
  SetColor(cr, Color::Hex(0x2F9E44, 0.6));
  cairo_set_line_width(cr, 3);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  // One stroke for the whole path: crossing blades do not darken each other at 0.6 alpha.
  cairo_stroke(cr);
}

// A fluffy round tree for the island, standing on the bottom of its picture.
void Tree(cairo_t* cr, double w, double h) {
  // The trunk goes first because the crown, reaching below 0.5h, has to cover its top.
  cairo_new_path(cr);
  cairo_move_to(cr, w * 0.42, h * 0.98);
  cairo_curve_to(cr, w * 0.45, h * 0.8, w * 0.44, h * 0.62, w * 0.47, h * 0.5);
  cairo_line_to(cr, w * 0.55, h * 0.5);
  cairo_curve_to(cr, w * 0.56, h * 0.62, w * 0.56, h * 0.8, w * 0.6, h * 0.98);
  cairo_close_path(cr);
  VerticalFill(cr, Color::Hex(0xB07A4A), Color::Hex(0x8A5A35), h * 0.5, h);
  Outline(cr, Color::Hex(0x6B4226), 6);
  const double blobs[][3] = {{0.5, 0.3, 0.3}, {0.28, 0.42, 0.22}, {0.72, 0.42, 0.22}, {0.5, 0.5, 0.24}};
  cairo_new_path(cr);
  for (const auto& b : blobs) {
    cairo_new_sub_path(cr);
    // The radius scales with w alone, so blobs stay round in a tall picture: the first is centred
    // at (150, 126) with radius 90 at 300 x 420.
    cairo_arc(cr, w * b[0], h * b[1], w * b[2], 0, 2 * M_PI);
  }
  Polygon crown = TakePath(cr, 3);
  AddPolygon(cr, Fuzz(crown, w * 0.015, w * 0.06, 3));
  VerticalFill(cr, Color::Hex(0x8CE99A), Color::Hex(0x37B24D), 0, h * 0.7);
  Outline(cr, Color::Hex(0x2B8A3E), 7);
  cairo_new_path(cr);
  const double fruit[][2] = {{0.34, 0.36}, {0.62, 0.26}, {0.7, 0.5}, {0.42, 0.55}, {0.52, 0.14}};
  for (const auto& f : fruit) {
    cairo_arc(cr, w * f[0], h * f[1], w * 0.035, 0, 2 * M_PI);
    SetColor(cr, Color::Hex(0xFF6FAE));
    cairo_fill(cr);
  }
  Gloss(cr, w * 0.42, h * 0.2, w * 0.12, 0.35);
}

// A low flowering bush.
void Bush(cairo_t* cr, double w, double h) {
  cairo_new_path(cr);
  const double blobs[][3] = {{0.25, 0.62, 0.22}, {0.5, 0.5, 0.3}, {0.75, 0.62, 0.22}};
  for (const auto& b : blobs) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, w * b[0], h * b[1], w * b[2], 0, 2 * M_PI);
  }
  cairo_new_sub_path(cr);
  // The bar fills the gaps under the three circles and gives the bush a level foot at 0.96h.
  RoundRect(cr, w * 0.06, h * 0.6, w * 0.88, h * 0.36, h * 0.16);
  Polygon p = TakePath(cr, 3);
  AddPolygon(cr, Fuzz(p, w * 0.01, w * 0.05, 7));
  VerticalFill(cr, Color::Hex(0x69DB7C), Color::Hex(0x2F9E44), 0, h);
  Outline(cr, Color::Hex(0x2B8A3E), 6);
  cairo_new_path(cr);
  const double flowers[][2] = {{0.3, 0.5}, {0.55, 0.34}, {0.72, 0.58}, {0.45, 0.7}};
  for (int i = 0; i < 4; ++i) {
    const double x = w * flowers[i][0], y = h * flowers[i][1];
    for (int k = 0; k < 5; ++k) {
      cairo_arc(cr, x + std::cos(k * 1.256) * 7, y + std::sin(k * 1.256) * 7, 5.5, 0, 2 * M_PI);
      SetColor(cr, i % 2 ? pal::kWhite : Color::Hex(0xFFD43B));
      cairo_fill(cr);
    }
    cairo_arc(cr, x, y, 4.5, 0, 2 * M_PI);
    SetColor(cr, i % 2 ? pal::kStar : pal::kPrimary);
    cairo_fill(cr);
  }
}

void Logo(cairo_t* cr, double w, double h, const Creatures& firsts) {
  // Drawn before the text, so the letters lie over the creature.
  Critter(cr, firsts, 0, w * 0.82, h * 0.32, h * 0.55);
  cairo_new_path(cr);
  TextPath(cr, "Fuzzlet", w * 0.47, h * 0.58, h * 0.42);
  // Wide to narrow, all on the same text path. At h 420 the dark stroke reaches 21 pixels beyond
  // the letters and the white one 10.5, leaving two bands of 10.5 around the fill.
  Outline(cr, pal::kText, h * 0.1);
  Outline(cr, pal::kWhite, h * 0.05);
  VerticalFill(cr, Color::Hex(0xFFD166), pal::kPrimary, h * 0.35, h * 0.8);
  cairo_new_path(cr);
  Sparkle(cr, w * 0.1, h * 0.2, h * 0.08, pal::kWhite);
  Sparkle(cr, w * 0.9, h * 0.85, h * 0.06, pal::kWhite);
}

// The line is centred 6 pixels in and 12 wide, so its outer edge meets the sprite's edge. The
// rectangle must match the one Page clips to.
void Frame(cairo_t* cr, double w, double h) {
  cairo_new_path(cr);
  RoundRect(cr, 6, 6, w - 12, h - 12, 40);
  Outline(cr, pal::kWhite, 12);
  cairo_new_path(cr);
}

void Page(cairo_t* cr, int page, double w, double h, const Creatures& firsts) {
  cairo_save(cr);
  RoundRect(cr, 6, 6, w - 12, h - 12, 40);
  cairo_clip(cr);
  Sky(cr, w, h, 11 + page);
  switch (page) {
    case 0: {
      // A floating island with creatures playing.
      cairo_save(cr);
      cairo_translate(cr, w * 0.1, h * 0.4);
      cairo_scale(cr, 0.8, 0.8);
      // At 960 x 1200 the scaled island covers x 96 to 864 and y 480 to 1056, with its grass
      // between about 526 and 756. The creatures' boxes end at 672 or 702, on that grass.
      Island(cr, w, h * 0.6);
      cairo_restore(cr);
      for (int i = 0; i < 4; ++i) Critter(cr, firsts, i, w * (0.3 + 0.13 * i), h * 0.48 + (i % 2) * 30, w * 0.2, i % 2);
      break;
    }
    case 1: {
      // The glowing claw machine.
      Glow(cr, w / 2, h * 0.5, w * 0.5, Color::Hex(0xFFF3B0, 0.9));
      cairo_new_path(cr);
      RoundRect(cr, w * 0.25, h * 0.2, w * 0.5, h * 0.62, 40);
      VerticalFill(cr, Color::Hex(0xFF9EC0), Color::Hex(0xE8608A), h * 0.2, h * 0.82);
      Outline(cr, Color::Hex(0xA33B60), 8);
      cairo_new_path(cr);
      RoundRect(cr, w * 0.3, h * 0.27, w * 0.4, h * 0.38, 24);
      SetColor(cr, Color::Hex(0xEAF6FF));
      cairo_fill(cr);
      for (int i = 0; i < 5; ++i) {
        cairo_new_path(cr);
        Ellipse(cr, w * (0.36 + 0.07 * i), h * 0.6 - (i % 2) * 20, w * 0.04, w * 0.05);
        SetColor(cr, Color::Hex(i % 2 ? 0xFFF3DC : 0xD9F7E3));
        cairo_fill_preserve(cr);
        Outline(cr, pal::kText.Alpha(0.5), 4);
      }
      cairo_new_path(cr);
      cairo_move_to(cr, w * 0.5, h * 0.27);
      cairo_line_to(cr, w * 0.5, h * 0.42);
      SetColor(cr, Color::Hex(0x8795A3));
      cairo_set_line_width(cr, 8);
      cairo_stroke(cr);
      // In cairo's downward y this is the upper half circle. It keeps the cable's colour, and its
      // top at 528 - 26 = 502 overlaps the cable's end at 504.
      cairo_arc(cr, w * 0.5, h * 0.44, 26, M_PI, 2 * M_PI);
      cairo_fill(cr);
      for (int i = 0; i < 6; ++i) Sparkle(cr, w * (0.15 + 0.14 * i), h * (0.12 + 0.05 * (i % 3)), 18, pal::kWhite);
      break;
    }
    case 2: {
      // An egg hatching.
      Glow(cr, w / 2, h * 0.55, w * 0.45, pal::kWhite.Alpha(0.9));
      // The creature is painted before the shell, whose front then covers its lower part.
      Critter(cr, firsts, 0, w / 2, h * 0.5, w * 0.55);
      cairo_new_path(cr);
      cairo_move_to(cr, w * 0.28, h * 0.62);
      // The broken rim: nine points from 0.28w to 0.72w, alternating between 0.61h and 0.57h. The
      // two curves then lead round the bottom and back to the start.
      for (int i = 0; i <= 8; ++i) cairo_line_to(cr, w * (0.28 + 0.055 * i), h * (0.6 + (i % 2 ? -0.03 : 0.01)));
      cairo_curve_to(cr, w * 0.74, h * 0.75, w * 0.62, h * 0.8, w * 0.5, h * 0.8);
      cairo_curve_to(cr, w * 0.38, h * 0.8, w * 0.26, h * 0.75, w * 0.28, h * 0.62);
      cairo_close_path(cr);
      ShadeFill(cr, Color::Hex(0xFFF3DC), w / 2, h * 0.7, w * 0.3);
      Outline(cr, Color::Hex(0xC9A77A), 6);
      for (int i = 0; i < 8; ++i)
        Sparkle(cr, w * 0.5 + std::cos(i * 0.785) * w * 0.38, h * 0.5 + std::sin(i * 0.785) * w * 0.38, 16, pal::kStar);
      break;
    }
    default: {
      // Friends together: a parade of creatures under a rainbow.
      for (int i = 0; i < 5; ++i) {
        cairo_new_path(cr);
        // The radius shrinks by 0.04w, exactly the line width, so the translucent bands touch
        // without overlapping.
        cairo_arc(cr, w / 2, h * 0.62, w * (0.45 - i * 0.04), M_PI, 2 * M_PI);
        const uint32_t c[] = {0xFF8A8A, 0xFFC83D, 0x8CE99A, 0x74C0FC, 0xB197FC};
        SetColor(cr, Color::Hex(c[i], 0.8));
        cairo_set_line_width(cr, w * 0.04);
        cairo_stroke(cr);
      }
      cairo_rectangle(cr, 0, h * 0.7, w, h * 0.3);
      VerticalFill(cr, Color::Hex(0x8CE99A), Color::Hex(0x51CF66), h * 0.7, h);
      cairo_new_path(cr);
      // Starts at the second creature; a shorter list wraps round and repeats.
      for (int i = 0; i < 5; ++i) Critter(cr, firsts, i + 1, w * (0.14 + 0.18 * i), h * 0.7 - (i % 2) * 24, w * 0.22);
      break;
    }
  }
  // Removes the page's clip, which would cut off the outer half of the frame's line.
  cairo_restore(cr);
  Frame(cr, w, h);
}

void MenuBackground(cairo_t* cr, double w, double h) {
  Sky(cr, w, h, 3);
  // Distant sea and soft hills.
  cairo_rectangle(cr, 0, h * 0.72, w, h * 0.28);
  VerticalFill(cr, Color::Hex(0x9BD8FF), Color::Hex(0x5BB8F5), h * 0.72, h);
  cairo_new_path(cr);
  for (int i = 0; i < 12; ++i) {
    double y = h * (0.76 + 0.02 * i);
    // At 1080 wide the starts run 0, 97, up to 1067, and the last dash leaves the picture on the
    // right. The cast needs w of at least 1, or the modulo divides by zero.
    cairo_move_to(cr, (i * 97) % static_cast<int>(w), y);
    cairo_rel_line_to(cr, 60, 0);
  }
  SetColor(cr, pal::kWhite.Alpha(0.5));
  cairo_set_line_width(cr, 5);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
}

void AppIcon(cairo_t* cr, double s, const Creatures& firsts) {
  cairo_new_path(cr);
  RoundRect(cr, 0, 0, s, s, s * 0.22);
  VerticalFill(cr, Color::Hex(0xFFD8A8), pal::kPrimary, 0, s);
  cairo_new_path(cr);
  Glow(cr, s / 2, s * 0.45, s * 0.45, pal::kWhite.Alpha(0.7));
  // The creature's box is 5% larger than the icon, so its margin falls outside: at 256 it spans
  // -6.4 to 262.4 across.
  Critter(cr, firsts, 0, s / 2, s * 0.52, s * 1.05);
}

}  // namespace

void SceneArt::Add(SpriteList& list, const std::vector<CreatureSpec>& creatures) {
  // The draw callbacks run after this method has returned, so they hold their own copies of this
  // list; a reference would dangle.
  Creatures firsts = FirstForms(creatures);
  list.Add("splash/logo", 900, 420, [firsts](cairo_t* cr) {
    // Design box and sprite are the same size, so the logo shrinks only when its ink exceeds 884 x
    // 404. The inner lambda may capture by reference because DrawFitted calls it before returning.
    DrawFitted(cr, 900, 420, 900, 420, 8, [&](cairo_t* rc) { Logo(rc, 900, 420, firsts); });
  });
  for (int p = 0; p < 4; ++p)
    list.Add("story/page" + std::to_string(p + 1), 960, 1200, [p, firsts](cairo_t* cr) { Page(cr, p, 960, 1200, firsts); });
  list.Add("bg/sky", 1080, 1920, [](cairo_t* cr) { Sky(cr, 1080, 1920, 1); });
  // The callback is not told its size, so the numbers inside it must be changed together with
  // those given to Add.
  list.Add("bg/island", 1000, 640, [](cairo_t* cr) { Island(cr, 1000, 640); });
  list.Add("bg/island_ground", 1000, 300, [](cairo_t* cr) { Ground(cr, 1000, 300); });
  const int clouds[][2] = {{420, 220}, {300, 160}, {560, 260}};
  for (int i = 0; i < 3; ++i) {
    int w = clouds[i][0], h = clouds[i][1];
    list.Add("bg/cloud" + std::to_string(i + 1), w, h, [i, w, h](cairo_t* cr) { CloudSprite(cr, w, h, i); });
  }
  list.Add("fx/puff", 320, 140, [](cairo_t* cr) { Puff(cr, 320, 140); });
  // pivotY counts up from the bottom: 0.03 * 420 = 12.6 pixels, just above the trunk's foot. The
  // reference from Add has to be used at once, since the next Add may move the items.
  list.Add("bg/island_tree", 300, 420, [](cairo_t* cr) { Tree(cr, 300, 420); }).pivotY = 0.03;
  list.Add("bg/island_bush", 220, 130, [](cairo_t* cr) { Bush(cr, 220, 130); }).pivotY = 0.08;
  list.Add("bg/menu", 1080, 1920, [](cairo_t* cr) { MenuBackground(cr, 1080, 1920); });
  list.Add("app/icon48", 48, 48, [firsts](cairo_t* cr) { AppIcon(cr, 48, firsts); }).pad = 1;
  list.Add("app/icon256", 256, 256, [firsts](cairo_t* cr) { AppIcon(cr, 256, firsts); });
}

}  // namespace art
