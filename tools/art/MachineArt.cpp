// The claw machine: cabinet, glass, floor, walls, the claw's parts, the dead line and
// the play screen's background. World sprites at 100 pixels per unit.
#include <cmath>

#include "ArtSet.h"
#include "CreatureKit.h"
#include "Renderer.h"

namespace art {

namespace {

// Paints the claw machine in separate layers and registers them in MachineArt::Add, so that
// cabinet, glass, walls and claw parts are sprites of their own. The functions take the width and
// height that Add also gives to the list; those numbers appear twice per entry and have to be
// changed together. Inside a function, later shapes cover earlier ones. Patterns such as dots,
// streaks and stripes are drawn larger than their area and cut by a clip between a cairo save and
// restore.
const Color kFrame = Color::Hex(0xFF7FA8);
const Color kFrameDark = Color::Hex(0xD9507D);
const Color kMetal = Color::Hex(0xC9D3DD);

void Cabinet(cairo_t* cr, double w, double h) {
  // Body.
  cairo_new_path(cr);
  RoundRect(cr, 8, 90, w - 16, h - 98, 60);
  VerticalFill(cr, kFrame.Lighter(0.15), kFrame.Darker(0.05), 90, h);
  Outline(cr, kFrameDark.Darker(0.3), 10);
  // Marquee on top with bulbs.
  cairo_new_path(cr);
  // The marquee spans y 8 to 158 and hides the body's top edge at 90, so it has to come after the
  // body.
  RoundRect(cr, 60, 8, w - 120, 150, 70);
  VerticalFill(cr, Color::Hex(0xFFD166), Color::Hex(0xFFA94D), 8, 158);
  Outline(cr, Color::Hex(0xC97A1A), 10);
  cairo_new_path(cr);
  for (int i = 0; i < 12; ++i) {
    // Twelve bulbs have eleven gaps, hence the 11: at width 1200 they run from x 110 to 1090,
    // about 89 apart.
    double x = 110 + i * (w - 220) / 11.0;
    cairo_arc(cr, x, 34, 11, 0, 2 * M_PI);
    SetColor(cr, i % 2 ? Color::Hex(0xFFFFFF) : Color::Hex(0xFFF3B0));
    cairo_fill(cr);
    Glow(cr, x, 34, 22, Color::Hex(0xFFFFFF, 0.5));
  }
  OutlinedText(cr, "FUZZLET", w / 2, 100, 84, pal::kWhite, Color::Hex(0xC0561A), 16);
  // The window the prizes sit in: a soft backdrop with polka dots.
  double wx = (w - 1000) / 2, wy = 190, ww = 1000, wh = h - 190 - 230;
  cairo_new_path(cr);
  RoundRect(cr, wx, wy, ww, wh, 30);
  VerticalFill(cr, Color::Hex(0xE9E0FF), Color::Hex(0xFFE8F1), wy, wy + wh);
  cairo_save(cr);
  // cairo_clip uses up the path, and restore brings back the clip but not the path, so the frame
  // is traced again below. Stroked after the restore, it keeps its full width and covers the cut
  // dots.
  cairo_clip(cr);
  for (int row = 0; row < 20; ++row)
    for (int col = 0; col < 14; ++col) {
      // Odd rows shift by half a step. The fixed counts overshoot the window, with the last row at
      // y 1444 against a lower edge of 1270; a window much taller than that would need more rows.
      cairo_arc(cr, wx + col * 76 + (row % 2) * 38, wy + row * 66, 9, 0, 2 * M_PI);
      SetColor(cr, pal::kWhite.Alpha(0.45));
      cairo_fill(cr);
    }
  cairo_restore(cr);
  cairo_new_path(cr);
  RoundRect(cr, wx, wy, ww, wh, 30);
  Outline(cr, kFrameDark, 10);
  // Base with the prize flap and two buttons.
  double by = h - 210;
  cairo_new_path(cr);
  RoundRect(cr, 140, by + 30, 300, 140, 30);
  VerticalFill(cr, Color::Hex(0x5B4A7A), Color::Hex(0x3E3157), by + 30, by + 170);
  Outline(cr, Color::Hex(0x2E2442), 8);
  cairo_new_path(cr);
  OutlinedText(cr, "PRIZE", 290, by + 100, 44, Color::Hex(0xFFE066), Color::Hex(0x2E2442), 6);
  for (int i = 0; i < 2; ++i) {
    double x = w - 330 + i * 150, y = by + 100;
    cairo_new_path(cr);
    cairo_arc(cr, x, y, 50, 0, 2 * M_PI);
    ShadeFill(cr, i ? pal::kSecondary : pal::kPrimary, x, y, 50);
    Outline(cr, (i ? pal::kSecondary : pal::kPrimary).Darker(0.5), 8);
    Gloss(cr, x, y, 46, 0.6);
  }
}

void Glass(cairo_t* cr, double w, double h) {
  cairo_new_path(cr);
  RoundRect(cr, 4, 4, w - 8, h - 8, 30);
  SetColor(cr, Color::Hex(0xDDF3FF, 0.1));
  cairo_fill_preserve(cr);
  Outline(cr, pal::kWhite.Alpha(0.55), 8);
  cairo_save(cr);
  cairo_clip(cr);
  // Two long streaks and a short one: glass, not a wall.
  const double streaks[][3] = {{0.12, 0.16, 0.5}, {0.3, 0.05, 0.35}, {0.75, 0.07, 0.25}};
  for (auto& s : streaks) {
    double x = s[0] * w, bw = s[1] * w * 0.6;
    cairo_new_path(cr);
    cairo_move_to(cr, x, 0);
    cairo_line_to(cr, x + bw, 0);
    // The lower end lies 0.3 h further left, 321 at height 1070, so the first streak leaves the
    // pane and relies on the clip.
    cairo_line_to(cr, x + bw - h * 0.3, h);
    cairo_line_to(cr, x - h * 0.3, h);
    cairo_close_path(cr);
    SetColor(cr, pal::kWhite.Alpha(0.16 * s[2] * 2));
    cairo_fill(cr);
  }
  cairo_restore(cr);
}

void ClawBody(cairo_t* cr, double w, double h) {
  double cx = w / 2;
  cairo_new_path(cr);
  RoundRect(cr, cx - 14, 3, 28, h * 0.4 - 3, 8);
  VerticalFill(cr, kMetal.Lighter(0.3), kMetal.Darker(0.1), 0, h * 0.4);
  Outline(cr, Color::Hex(0x5C6B78), 5);
  cairo_new_path(cr);
  cairo_move_to(cr, cx - w * 0.45, h * 0.92);
  cairo_curve_to(cr, cx - w * 0.45, h * 0.35, cx + w * 0.45, h * 0.35, cx + w * 0.45, h * 0.92);
  cairo_close_path(cr);
  VerticalFill(cr, Color::Hex(0xFFB3C7), kFrame.Darker(0.05), h * 0.35, h * 0.92);
  Outline(cr, kFrameDark.Darker(0.3), 6);
  cairo_new_path(cr);
  // The band covers the dome's flat base at 0.92 h and is a little wider than it.
  RoundRect(cr, cx - w * 0.47, h * 0.84, w * 0.94, h * 0.12, 10);
  VerticalFill(cr, kMetal.Lighter(0.2), kMetal.Darker(0.15), h * 0.84, h * 0.96);
  Outline(cr, Color::Hex(0x5C6B78), 5);
  cairo_new_path(cr);
  cairo_arc(cr, cx, h * 0.62, w * 0.09, 0, 2 * M_PI);
  ShadeFill(cr, Color::Hex(0xFFE066), cx, h * 0.62, w * 0.1);
  Outline(cr, Color::Hex(0xC78A12), 4);
  Glow(cr, cx, h * 0.62, w * 0.2, Color::Hex(0xFFF3B0, 0.5));
}

void ClawHolder(cairo_t* cr, double w, double h) {
  cairo_new_path(cr);
  RoundRect(cr, 6, 6, w - 12, h - 12, (h - 12) / 2);
  VerticalFill(cr, kMetal.Lighter(0.35), kMetal.Darker(0.2), 6, h - 6);
  Outline(cr, Color::Hex(0x5C6B78), 5);
  for (int side = -1; side <= 1; side += 2) {
    cairo_new_path(cr);
    // The bolts sit at the centres of the rounded ends: at 220 by 64 that is 78 either side of the
    // middle, x 32 and 188.
    cairo_arc(cr, w / 2 + side * (w / 2 - h / 2), h / 2, h * 0.18, 0, 2 * M_PI);
    ShadeFill(cr, Color::Hex(0x8795A3), w / 2, h / 2, h);
    Outline(cr, Color::Hex(0x5C6B78), 3);
  }
}

// The left hook: hangs from its top centre and curls inward (to the right).
void Hook(cairo_t* cr, double w, double h, bool right) {
  cairo_save(cr);
  // Moving the origin to the right edge and then flipping x maps x to w - x, so one outline serves
  // both hooks and the curl still points inward. The restore at the end undoes the flip.
  if (right) {
    cairo_translate(cr, w, 0);
    cairo_scale(cr, -1, 1);
  }
  // The thickness of the hook at its top; the cap over the joint is sized from it too.
  double t = w * 0.26;
  cairo_new_path(cr);
  cairo_move_to(cr, w * 0.5 - t / 2, 8);
  cairo_curve_to(cr, w * 0.1 - t / 2, h * 0.35, w * 0.05, h * 0.75, w * 0.35, h * 0.9);
  cairo_line_to(cr, w * 0.92, h * 0.97);
  cairo_line_to(cr, w * 0.9, h * 0.84);
  cairo_line_to(cr, w * 0.45, h * 0.76);
  cairo_curve_to(cr, w * 0.3, h * 0.65, w * 0.35, h * 0.35, w * 0.5 + t / 2, 8);
  cairo_close_path(cr);
  VerticalFill(cr, kMetal.Lighter(0.35), kMetal.Darker(0.2), 0, h);
  Outline(cr, Color::Hex(0x5C6B78), 5);
  cairo_new_path(cr);
  cairo_arc(cr, w * 0.5, 16, t * 0.45, 0, 2 * M_PI);
  ShadeFill(cr, kFrame, w * 0.5, 16, t);
  Outline(cr, kFrameDark.Darker(0.3), 4);
  cairo_new_path(cr);
  cairo_arc(cr, w * 0.88, h * 0.9, w * 0.08, 0, 2 * M_PI);
  ShadeFill(cr, kFrame, w * 0.88, h * 0.9, w * 0.09);
  Outline(cr, kFrameDark.Darker(0.3), 4);
  cairo_restore(cr);
}

void Wall(cairo_t* cr, double w, double h) {
  cairo_new_path(cr);
  RoundRect(cr, 4, 0, w - 8, h, (w - 8) / 2);
  cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, w, 0);
  Color a = kFrame.Lighter(0.25), b = kFrame.Darker(0.1);
  // The light stop at 0.4 between two dark edges makes the flat strip look like a round post.
  cairo_pattern_add_color_stop_rgb(p, 0, b.r, b.g, b.b);
  cairo_pattern_add_color_stop_rgb(p, 0.4, a.r, a.g, a.b);
  cairo_pattern_add_color_stop_rgb(p, 1, b.r, b.g, b.b);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  Outline(cr, kFrameDark.Darker(0.3), 5);
  cairo_save(cr);
  cairo_clip(cr);
  // Stripes start one width above the top because they slope down by 0.6 w to the right; starting
  // at 0 would leave the top right corner bare. The clip trims them to the rounded ends.
  for (double y = -w; y < h; y += w * 1.6) {
    cairo_new_path(cr);
    cairo_move_to(cr, 0, y);
    cairo_line_to(cr, w, y + w * 0.6);
    cairo_line_to(cr, w, y + w * 1.1);
    cairo_line_to(cr, 0, y + w * 0.5);
    cairo_close_path(cr);
    SetColor(cr, pal::kWhite.Alpha(0.35));
    cairo_fill(cr);
  }
  cairo_restore(cr);
}

void Floor(cairo_t* cr, double w, double h) {
  cairo_new_path(cr);
  RoundRect(cr, 0, 4, w, h - 8, 18);
  VerticalFill(cr, Color::Hex(0xFFD8A8), Color::Hex(0xE0A26A), 4, h - 4);
  Outline(cr, Color::Hex(0xA8693A), 5);
  cairo_new_path(cr);
  // Seams fall at 60, 180 and so on to 1020 for a width of 1040, which leaves half a board at the
  // left.
  for (double x = 60; x < w; x += 120) {
    cairo_move_to(cr, x, 12);
    cairo_line_to(cr, x, h - 12);
  }
  SetColor(cr, Color::Hex(0xA8693A).Alpha(0.35));
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
}

void PlayBackground(cairo_t* cr, double w, double h) {
  cairo_rectangle(cr, 0, 0, w, h);
  VerticalFill(cr, Color::Hex(0xFFE3EC), pal::kSkyBottom, 0, h * 0.7);
  cairo_new_path(cr);
  // Wallpaper stripes and hearts: the toy shop's back wall.
  for (double x = 0; x < w; x += 96) {
    cairo_rectangle(cr, x, 0, 48, h * 0.78);
    SetColor(cr, pal::kWhite.Alpha(0.28));
    cairo_fill(cr);
  }
  for (int row = 0; row < 16; ++row)
    for (int col = 0; col < 13; ++col) {
      // Even rows put hearts on the middle of the white stripes and odd rows on the middle of the
      // gaps. The last row lies at y 1700, below the wall, so the floor must be painted after the
      // hearts to hide it.
      Heart(cr, col * 96 + 24 + (row % 2) * 48, row * 110 + 50, 10);
      SetColor(cr, Color::Hex(0xFF9EC0, 0.35));
      cairo_fill(cr);
    }
  // Shop floor.
  cairo_rectangle(cr, 0, h * 0.78, w, h * 0.22);
  VerticalFill(cr, Color::Hex(0xE8B887), Color::Hex(0xC98E5A), h * 0.78, h);
  cairo_new_path(cr);
  for (double x = -200; x < w + 200; x += 140) {
    // Board seams are 140 apart at the bottom and drawn in to 0.55 of that at the wall, for depth.
    // With w 1152, the seam at x 80 below meets the wall at about 303.
    cairo_move_to(cr, w / 2 + (x - w / 2) * 0.55, h * 0.78);
    cairo_line_to(cr, x, h);
  }
  SetColor(cr, Color::Hex(0xA8693A, 0.3));
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
  // The skirting runs from about y 1587 to 1601 and covers the join between wall and floor at
  // 1597.
  cairo_rectangle(cr, 0, h * 0.775, w, 14);
  SetColor(cr, Color::Hex(0xFF8FB1));
  cairo_fill(cr);
}

}  // namespace

void MachineArt::Add(SpriteList& list) {
  list.Add("machine/cabinet", 1200, 1500, [](cairo_t* cr) { Cabinet(cr, 1200, 1500); });
  list.Add("machine/glass", 1000, 1070, [](cairo_t* cr) { Glass(cr, 1000, 1070); });
  list.Add("machine/floor", 1040, 80, [](cairo_t* cr) { Floor(cr, 1040, 80); }).pad = 2;
  list.Add("machine/wall_left", 48, 1070, [](cairo_t* cr) { Wall(cr, 48, 1070); });
  list.Add("machine/wall_right", 48, 1070, [](cairo_t* cr) { Wall(cr, 48, 1070); });
  list.Add("machine/claw_body", 180, 170, [](cairo_t* cr) { ClawBody(cr, 180, 170); });
  list.Add("machine/claw_holder", 220, 64, [](cairo_t* cr) { ClawHolder(cr, 220, 64); });
  Sprite& left = list.Add("machine/claw_hook_left", 90, 190, [](cairo_t* cr) { Hook(cr, 90, 190, false); });
  // Counted from the bottom, 0.92 of 190 is 174.8, about 15 below the top and next to the joint
  // cap drawn at y 16. Moving the cap in Hook means changing this for both hooks.
  left.pivotY = 0.92;
  Sprite& right = list.Add("machine/claw_hook_right", 90, 190, [](cairo_t* cr) { Hook(cr, 90, 190, true); });
  right.pivotY = 0.92;
  list.Add("machine/deadline", 1000, 16, [](cairo_t* cr) {
    cairo_new_path(cr);
    cairo_move_to(cr, 8, 8);
    cairo_line_to(cr, 992, 8);
    // Round caps add half the line width to both ends of a dash, so 24 on and 16 off shows as 30
    // and 10. The margin of 8 at the ends leaves room for them.
    double dash[] = {24, 16};
    cairo_set_dash(cr, dash, 2, 0);
    cairo_set_line_width(cr, 6);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    SetColor(cr, Color::Hex(0xFF3B5C, 0.55));
    cairo_stroke(cr);
  });
  list.Add("bg/play", 1152, 2048, [](cairo_t* cr) { PlayBackground(cr, 1152, 2048); });
}

}  // namespace art
