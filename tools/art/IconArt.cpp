// Menu and HUD icons, 128 px, each a small friendly object with a soft outline.
#include <cmath>

#include "ArtSet.h"
#include "CreatureKit.h"
#include "Renderer.h"

namespace art {

namespace {

// Paints the icons on a 128 by 128 grid and registers them from the table in IconArt::Add. An icon
// function builds a cairo path and usually hands it to Fill, which shades, outlines and then
// clears it, so the next shape can start without a reset. Shapes go down back to front, and later
// ones often hide the ends or edges of earlier ones. Small details are filled or stroked directly;
// those cairo calls clear the path too, but colour, line width and cap stay set in the context
// until something changes them.
const Color kLine = Color::Hex(0x4A3B33);
constexpr double kW = 6;

// The shape is whatever path is current; cx, cy and r go to the shading alone. The path must still
// be there after ShadeFill for Outline to stroke it, and the closing new path keeps the next arc
// or line from joining on to this shape.
void Fill(cairo_t* cr, Color c, double cx, double cy, double r) {
  ShadeFill(cr, c, cx, cy, r, 0.8);
  Outline(cr, kLine, kW);
  cairo_new_path(cr);
}

void Spinner(cairo_t* cr) {
  const uint32_t cols[] = {0xFF8A3D, 0xFFC83D, 0x51CF66, 0x5BB8F5, 0xB85BD6, 0xFF6FAE};
  for (int i = 0; i < 6; ++i) {
    cairo_new_path(cr);
    cairo_move_to(cr, 64, 64);
    // Angles grow clockwise because y points down, so taking off a quarter turn starts the first
    // wedge at the top: it runs from -90 to -30 degrees.
    cairo_arc(cr, 64, 64, 54, i * M_PI / 3 - M_PI / 2, (i + 1) * M_PI / 3 - M_PI / 2);
    cairo_close_path(cr);
    SetColor(cr, Color::Hex(cols[i]));
    cairo_fill(cr);
  }
  cairo_arc(cr, 64, 64, 54, 0, 2 * M_PI);
  Outline(cr, kLine, kW);
  cairo_new_path(cr);
  cairo_arc(cr, 64, 64, 12, 0, 2 * M_PI);
  Fill(cr, pal::kWhite, 64, 64, 12);
  // The pointer comes last so that it lies over the wheel: the rim's top is at y 10 and the tip
  // reaches down to 24.
  cairo_move_to(cr, 52, 4);
  cairo_line_to(cr, 76, 4);
  cairo_line_to(cr, 64, 24);
  cairo_close_path(cr);
  Fill(cr, pal::kClose, 64, 10, 12);
}

void Missions(cairo_t* cr) {
  RoundRect(cr, 22, 16, 84, 104, 14);
  Fill(cr, pal::kCream, 64, 64, 60);
  RoundRect(cr, 44, 8, 40, 20, 8);
  Fill(cr, pal::kSecondary, 64, 18, 20);
  for (int i = 0; i < 3; ++i) {
    double y = 48 + i * 24;
    cairo_move_to(cr, 36, y);
    cairo_line_to(cr, 44, y + 8);
    cairo_line_to(cr, 56, y - 6);
    SetColor(cr, Color::Hex(0x51CF66));
    cairo_set_line_width(cr, 6);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    // The text line is stroked with the width and round cap set for the tick just above, so
    // changing those changes both.
    cairo_move_to(cr, 64, y);
    cairo_line_to(cr, 92, y);
    SetColor(cr, kLine.Alpha(0.5));
    cairo_stroke(cr);
  }
}

void Shop(cairo_t* cr) {
  // A striped shop awning over a counter.
  RoundRect(cr, 20, 56, 88, 60, 10);
  Fill(cr, pal::kCream, 64, 86, 50);
  RoundRect(cr, 50, 76, 28, 40, 6);
  Fill(cr, pal::kSecondary, 64, 96, 20);
  // Four stripes of 26 run from x 12 to 116. The half circle from 0 to pi passes through the
  // bottom, which gives each stripe a scalloped hem down to y 67.
  for (int i = 0; i < 4; ++i) {
    cairo_new_path(cr);
    double x = 12 + i * 26;
    cairo_move_to(cr, x, 30);
    cairo_line_to(cr, x + 26, 30);
    cairo_line_to(cr, x + 26, 54);
    cairo_arc(cr, x + 13, 54, 13, 0, M_PI);
    cairo_close_path(cr);
    SetColor(cr, i % 2 ? pal::kWhite : pal::kClose);
    cairo_fill_preserve(cr);
    Outline(cr, kLine, 4);
  }
  // Outline was called directly here, without the path reset that Fill does, so the path is
  // cleared by hand before the bar. The bar spans y 18 to 34 and covers the stripes' straight tops
  // at 30.
  cairo_new_path(cr);
  RoundRect(cr, 10, 18, 108, 16, 8);
  Fill(cr, pal::kClose.Darker(0.1), 64, 26, 40);
}

void StoneBag(cairo_t* cr) {
  cairo_move_to(cr, 40, 40);
  cairo_curve_to(cr, 10, 70, 14, 118, 64, 118);
  cairo_curve_to(cr, 114, 118, 118, 70, 88, 40);
  cairo_close_path(cr);
  Fill(cr, Color::Hex(0xC8955E), 64, 80, 50);
  // The neck band spans y 28 to 44 and hides the bag's flat top edge at 40, so it has to follow
  // the bag.
  RoundRect(cr, 36, 28, 56, 16, 8);
  Fill(cr, Color::Hex(0xA8693A), 64, 36, 30);
  cairo_new_path(cr);
  for (int i = 0; i < 8; ++i) {
    // The extra eighth of pi turns the octagon so that a flat side, not a corner, faces up: the
    // first and last points lie 22.5 degrees either side of the top. With no current point, the
    // first line_to acts as a move_to.
    double a = -M_PI / 2 + i * M_PI / 4 + M_PI / 8;
    cairo_line_to(cr, 64 + std::cos(a) * 20, 82 + std::sin(a) * 20);
  }
  cairo_close_path(cr);
  Fill(cr, Color::Hex(0xF06595), 64, 82, 20);
}

void CreatureBag(cairo_t* cr) {
  RoundRect(cr, 24, 30, 80, 88, 26);
  Fill(cr, Color::Hex(0x5BB8F5), 64, 74, 50);
  // From pi to two pi the arc passes over the top, giving a handle whose feet at y 32 meet the
  // bag's upper edge at 30.
  cairo_arc(cr, 64, 32, 18, M_PI, 2 * M_PI);
  SetColor(cr, kLine);
  cairo_set_line_width(cr, 8);
  cairo_stroke(cr);
  RoundRect(cr, 38, 70, 52, 36, 12);
  Fill(cr, Color::Hex(0xA5D8FF), 64, 88, 30);
  // Paw print.
  cairo_arc(cr, 64, 92, 8, 0, 2 * M_PI);
  SetColor(cr, kLine);
  cairo_fill(cr);
  for (int i = -1; i <= 1; ++i) {
    // The toes sit at x 55, 64 and 73, the middle one 3 higher. They reuse the colour set for the
    // pad.
    cairo_arc(cr, 64 + i * 9, 80 - (i == 0 ? 3 : 0), 4, 0, 2 * M_PI);
    cairo_fill(cr);
  }
}

void Gallery(cairo_t* cr) {
  RoundRect(cr, 14, 22, 100, 84, 12);
  Fill(cr, Color::Hex(0xFFC83D), 64, 64, 60);
  RoundRect(cr, 26, 34, 76, 60, 6);
  Fill(cr, Color::Hex(0xBFE6FF), 64, 64, 40);
  // Two peaks at y 64 and 66 with a dip to 80 between them; the base runs along the picture's
  // lower edge at 94.
  cairo_move_to(cr, 26, 94);
  cairo_line_to(cr, 50, 64);
  cairo_line_to(cr, 66, 80);
  cairo_line_to(cr, 80, 66);
  cairo_line_to(cr, 102, 94);
  cairo_close_path(cr);
  SetColor(cr, Color::Hex(0x51CF66));
  cairo_fill(cr);
  cairo_arc(cr, 84, 46, 8, 0, 2 * M_PI);
  SetColor(cr, Color::Hex(0xFFE066));
  cairo_fill(cr);
}

void Characters(cairo_t* cr) {
  const Color c[2] = {Color::Hex(0xFF7FA8), Color::Hex(0x4C9BE8)};
  for (int i = 0; i < 2; ++i) {
    // The second figure stands 8 higher and is painted over the first where they meet. Head and
    // shoulders are 2 apart on paper, a gap their outlines close by reaching 3 out from either
    // side.
    double x = i ? 82 : 46, y = i ? 50 : 58;
    cairo_new_path(cr);
    cairo_arc(cr, x, y + 52, 28, M_PI, 2 * M_PI);
    cairo_close_path(cr);
    Fill(cr, c[i], x, y + 40, 28);
    cairo_arc(cr, x, y, 22, 0, 2 * M_PI);
    Fill(cr, Color::Hex(0xFFDDBF), x, y, 22);
  }
}

void Settings(cairo_t* cr) {
  cairo_new_path(cr);
  for (int i = 0; i < 16; ++i) {
    double a0 = i * M_PI / 8, r = (i % 2) ? 40 : 54;
    // Sixteen arcs alternate between radius 54 and 40, making eight teeth. cairo_arc draws a line
    // from the current point to its own start, and those lines form the flanks of the teeth.
    cairo_arc(cr, 64, 64, r, a0, a0 + M_PI / 8);
  }
  cairo_close_path(cr);
  // The new sub-path stops a line from running between the rim and the hole. The hole is traced
  // the opposite way so that the winding cancels and the fill leaves it open.
  cairo_new_sub_path(cr);
  cairo_arc_negative(cr, 64, 64, 16, 2 * M_PI, 0);
  Fill(cr, pal::kDisabled, 64, 64, 54);
}

void Boosts(cairo_t* cr) {
  // A little rocket.
  cairo_move_to(cr, 64, 8);
  cairo_curve_to(cr, 92, 30, 92, 70, 82, 92);
  cairo_line_to(cr, 46, 92);
  cairo_curve_to(cr, 36, 70, 36, 30, 64, 8);
  cairo_close_path(cr);
  Fill(cr, pal::kWhite, 64, 50, 44);
  cairo_arc(cr, 64, 48, 12, 0, 2 * M_PI);
  Fill(cr, pal::kSecondary, 64, 48, 12);
  // side mirrors the fin about x 64: its root lands at 82 and at 46, on the two sides of the hull.
  for (int side = -1; side <= 1; side += 2) {
    cairo_move_to(cr, 64 + side * 18, 70);
    cairo_line_to(cr, 64 + side * 34, 98);
    cairo_line_to(cr, 64 + side * 16, 92);
    cairo_close_path(cr);
    Fill(cr, pal::kClose, 64, 84, 20);
  }
  cairo_move_to(cr, 52, 94);
  cairo_curve_to(cr, 52, 110, 60, 118, 64, 124);
  cairo_curve_to(cr, 68, 118, 76, 110, 76, 94);
  cairo_close_path(cr);
  Fill(cr, pal::kPrimary, 64, 104, 16);
}

void Reset(cairo_t* cr) {
  // The arc runs clockwise from -63 to 270 degrees and leaves a gap of 27 just right of the top.
  // The arrowhead is painted over the arc's end at (64, 26) and points across that gap.
  cairo_arc(cr, 64, 66, 40, -M_PI * 0.35, M_PI * 1.5);
  SetColor(cr, kLine);
  cairo_set_line_width(cr, 22);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  // Keeping the path lets the same arc be stroked twice. The 11 wide green over the 22 wide dark
  // leaves a border of 5.5 on either side, close to kW.
  cairo_stroke_preserve(cr);
  SetColor(cr, Color::Hex(0x51CF66));
  cairo_set_line_width(cr, 11);
  cairo_stroke(cr);
  cairo_move_to(cr, 64, 6);
  cairo_line_to(cr, 92, 26);
  cairo_line_to(cr, 62, 44);
  cairo_close_path(cr);
  Fill(cr, Color::Hex(0x51CF66), 70, 26, 20);
}

void Coin(cairo_t* cr) {
  cairo_arc(cr, 64, 64, 50, 0, 2 * M_PI);
  Fill(cr, pal::kGold, 64, 64, 50);
  Star(cr, 64, 66, 26, 11, 5);
  SetColor(cr, Color::Hex(0xFFF0B0));
  cairo_fill(cr);
}

void Gem(cairo_t* cr) {
  cairo_move_to(cr, 38, 28);
  cairo_line_to(cr, 90, 28);
  cairo_line_to(cr, 114, 52);
  cairo_line_to(cr, 64, 112);
  cairo_line_to(cr, 14, 52);
  cairo_close_path(cr);
  Fill(cr, pal::kDiamond, 64, 60, 50);
  // All the facet lines go into one stroke, so the half-clear colour doesn't darken where they
  // meet at the girdle and at the bottom point.
  cairo_move_to(cr, 14, 52);
  cairo_line_to(cr, 114, 52);
  cairo_move_to(cr, 50, 52);
  cairo_line_to(cr, 64, 112);
  cairo_line_to(cr, 78, 52);
  SetColor(cr, kLine.Alpha(0.4));
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
}

void Video(cairo_t* cr) {
  RoundRect(cr, 10, 30, 86, 68, 16);
  Fill(cr, pal::kClose, 52, 64, 50);
  cairo_move_to(cr, 96, 52);
  cairo_line_to(cr, 120, 38);
  cairo_line_to(cr, 120, 90);
  cairo_line_to(cr, 96, 76);
  cairo_close_path(cr);
  Fill(cr, pal::kClose, 108, 64, 20);
  cairo_move_to(cr, 42, 48);
  cairo_line_to(cr, 68, 64);
  cairo_line_to(cr, 42, 80);
  cairo_close_path(cr);
  SetColor(cr, pal::kWhite);
  cairo_fill(cr);
}

void Lock(cairo_t* cr) {
  cairo_arc(cr, 64, 54, 26, M_PI, 2 * M_PI);
  cairo_line_to(cr, 90, 64);
  SetColor(cr, kLine);
  cairo_set_line_width(cr, 20);
  cairo_stroke(cr);
  // cairo_stroke used up the path, so the shackle is traced again for the metal on top. The body
  // is painted afterwards and hides both ends of the shackle.
  cairo_arc(cr, 64, 54, 26, M_PI, 2 * M_PI);
  cairo_line_to(cr, 90, 64);
  SetColor(cr, Color::Hex(0xC9D3DD));
  cairo_set_line_width(cr, 9);
  cairo_stroke(cr);
  RoundRect(cr, 26, 56, 76, 60, 14);
  Fill(cr, pal::kGold, 64, 86, 40);
  cairo_arc(cr, 64, 82, 8, 0, 2 * M_PI);
  SetColor(cr, kLine);
  cairo_fill(cr);
  cairo_rectangle(cr, 61, 84, 6, 16);
  cairo_fill(cr);
}

void Back(cairo_t* cr) {
  cairo_move_to(cr, 14, 64);
  cairo_line_to(cr, 60, 22);
  cairo_line_to(cr, 60, 46);
  cairo_line_to(cr, 112, 46);
  cairo_line_to(cr, 112, 82);
  cairo_line_to(cr, 60, 82);
  cairo_line_to(cr, 60, 106);
  cairo_close_path(cr);
  AddPolygon(cr, TakePath(cr, 2));
  Fill(cr, pal::kWhite, 64, 64, 50);
}

void Menu(cairo_t* cr) {
  for (int i = 0; i < 3; ++i) {
    // A radius of 9 is half the bar's height, which makes the ends fully round. The shading
    // centre, 35 plus the same step, is the bar's own middle.
    RoundRect(cr, 18, 26 + i * 30, 92, 18, 9);
    Fill(cr, pal::kWhite, 64, 35 + i * 30, 40);
  }
}

void Speaker(cairo_t* cr) {
  cairo_move_to(cr, 14, 48);
  cairo_line_to(cr, 38, 48);
  cairo_line_to(cr, 66, 22);
  cairo_line_to(cr, 66, 106);
  cairo_line_to(cr, 38, 80);
  cairo_line_to(cr, 14, 80);
  cairo_close_path(cr);
  Fill(cr, pal::kWhite, 40, 64, 40);
  for (int i = 0; i < 2; ++i) {
    // Both waves share the centre (70, 64), with radii 20 and 38, and open 45 degrees above and
    // below the horizontal.
    cairo_arc(cr, 70, 64, 20 + i * 18, -M_PI / 4, M_PI / 4);
    SetColor(cr, kLine);
    cairo_set_line_width(cr, 8);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
  }
}

void Music(cairo_t* cr) {
  cairo_move_to(cr, 46, 96);
  cairo_line_to(cr, 46, 26);
  cairo_line_to(cr, 104, 14);
  cairo_line_to(cr, 104, 84);
  SetColor(cr, kLine);
  cairo_set_line_width(cr, 9);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
  for (double x : {34.0, 92.0}) {
    // The beam slopes, so the right head sits 12 higher than the left. The heads are painted after
    // the stems and cover their lower ends.
    double y = x < 50 ? 98 : 86;
    Ellipse(cr, x, y, 16, 12);
    Fill(cr, pal::kWhite, x, y, 16);
  }
}

void Privacy(cairo_t* cr) {
  // A shield keeping a heart safe.
  cairo_move_to(cr, 64, 8);
  cairo_curve_to(cr, 84, 20, 100, 22, 112, 22);
  cairo_curve_to(cr, 112, 72, 96, 104, 64, 122);
  cairo_curve_to(cr, 32, 104, 16, 72, 16, 22);
  cairo_curve_to(cr, 28, 22, 44, 20, 64, 8);
  cairo_close_path(cr);
  Fill(cr, pal::kSecondary, 64, 56, 60);
  Heart(cr, 64, 62, 26);
  Fill(cr, pal::kWhite, 64, 62, 26);
}

void Bell(cairo_t* cr) {
  // A round little bell with its clapper and a ring of sound.
  cairo_move_to(cr, 28, 92);
  cairo_curve_to(cr, 36, 84, 32, 58, 38, 44);
  cairo_curve_to(cr, 46, 24, 82, 24, 90, 44);
  cairo_curve_to(cr, 96, 58, 92, 84, 100, 92);
  cairo_close_path(cr);
  Fill(cr, pal::kStar, 64, 58, 40);
  RoundRect(cr, 22, 88, 84, 14, 7);
  Fill(cr, Color::Hex(0xFFC83D), 64, 95, 40);
  // The clapper comes after the rim band and overlaps its lower edge, since the band ends at y 102
  // and the clapper starts at 98.
  cairo_arc(cr, 64, 108, 10, 0, 2 * M_PI);
  Fill(cr, Color::Hex(0xFFC83D), 64, 108, 10);
  cairo_arc(cr, 64, 22, 7, 0, 2 * M_PI);
  Fill(cr, Color::Hex(0xFFC83D), 64, 22, 7);
}

void Chat(cairo_t* cr) {
  // A speech bubble with three dots.
  RoundRect(cr, 12, 22, 104, 70, 30);
  // The tail's root lies inside the bubble, whose lower edge is at y 92, and both shapes are in
  // the path before the single Fill.
  cairo_move_to(cr, 36, 88);
  cairo_line_to(cr, 28, 114);
  cairo_line_to(cr, 60, 90);
  cairo_close_path(cr);
  AddPolygon(cr, TakePath(cr, 2));
  Fill(cr, pal::kWhite, 64, 56, 50);
  for (int i = 0; i < 3; ++i) {
    cairo_arc(cr, 40 + i * 24, 57, 8, 0, 2 * M_PI);
    SetColor(cr, pal::kSecondary);
    cairo_fill(cr);
  }
}

void Credits(cairo_t* cr) {
  // A rolled scroll with a heart on it.
  RoundRect(cr, 26, 20, 76, 90, 10);
  Fill(cr, pal::kCream, 64, 64, 50);
  for (double y : {20.0, 108.0}) {
    // The rolls overhang the sheet by 10 on either side and cover its cut edges at y 20 and 110,
    // so they follow it.
    RoundRect(cr, 16, y - 9, 96, 18, 9);
    Fill(cr, Color::Hex(0xE8B27A), 64, y, 48);
  }
  Heart(cr, 64, 62, 22);
  Fill(cr, pal::kClose, 64, 60, 22);
}

void Community(cairo_t* cr) {
  // Two friends side by side, one in front.
  const std::pair<double, Color> friends[] = {{84, pal::kSecondary}, {46, pal::kPrimary}};
  for (const auto& [x, color] : friends) {
    cairo_arc(cr, x, 44, 18, 0, 2 * M_PI);
    Fill(cr, Color::Hex(0xFFE0C2), x, 44, 18);
    cairo_move_to(cr, x - 30, 112);
    cairo_curve_to(cr, x - 30, 74, x + 30, 74, x + 30, 112);
    cairo_close_path(cr);
    Fill(cr, color, x, 96, 30);
  }
}

void Rate(cairo_t* cr) {
  Star(cr, 64, 66, 56, 26, 5, -M_PI / 2);
  Fill(cr, pal::kStar, 64, 60, 50);
  Sparkle(cr, 104, 22, 12, pal::kWhite);
}

void MoreGames(cairo_t* cr) {
  // A chubby game pad.
  cairo_move_to(cr, 30, 40);
  cairo_curve_to(cr, 10, 40, 4, 100, 22, 104);
  cairo_curve_to(cr, 36, 108, 42, 88, 52, 84);
  cairo_line_to(cr, 76, 84);
  cairo_curve_to(cr, 86, 88, 92, 108, 106, 104);
  cairo_curve_to(cr, 124, 100, 118, 40, 98, 40);
  cairo_close_path(cr);
  AddPolygon(cr, TakePath(cr, 2));
  Fill(cr, Color::Hex(0xB197FC), 64, 64, 56);
  // Both bars are centred on (40, 61), so together they form an even cross.
  RoundRect(cr, 26, 56, 28, 10, 4);
  RoundRect(cr, 35, 47, 10, 28, 4);
  SetColor(cr, pal::kWhite);
  cairo_fill(cr);
  const std::pair<double, double> keys[] = {{88, 52}, {100, 64}, {76, 64}, {88, 76}};
  const uint32_t colors[] = {0x51CF66, 0xFF6FAE, 0x5BB8F5, 0xFFC83D};
  // keys and colors are read by the same index, so they have to keep the same length as this
  // count. Neighbouring keys are about 17 apart, enough for a radius of 7.
  for (int i = 0; i < 4; ++i) {
    cairo_arc(cr, keys[i].first, keys[i].second, 7, 0, 2 * M_PI);
    SetColor(cr, Color::Hex(colors[i]));
    cairo_fill(cr);
  }
}

}  // namespace

void IconArt::Add(SpriteList& list) {
  const std::pair<const char*, void (*)(cairo_t*)> icons[] = {
      {"icon/spinner", Spinner}, {"icon/missions", Missions},       {"icon/shop", Shop},
      {"icon/stone_bag", StoneBag}, {"icon/creature_bag", CreatureBag}, {"icon/gallery", Gallery},
      {"icon/characters", Characters}, {"icon/settings", Settings}, {"icon/boosts", Boosts},
      {"icon/reset", Reset},     {"icon/gold", Coin},              {"icon/diamond", Gem},
      {"icon/video", Video},     {"icon/lock", Lock},              {"icon/back", Back},
      {"icon/menu", Menu},       {"icon/sound", Speaker},          {"icon/music", Music},
      {"icon/bell", Bell},       {"icon/chat", Chat},              {"icon/credits", Credits},
      {"icon/community", Community}, {"icon/rate", Rate},          {"icon/more_games", MoreGames},
      {"icon/privacy", Privacy}};
  for (auto& [name, fn] : icons) {
    // A structured binding can't be captured by a lambda before C++20, so the pointer goes into a
    // plain variable. The lambda then copies it and doesn't depend on this loop or the table.
    auto draw = fn;
    list.Add(name, 128, 128, [draw](cairo_t* cr) {
      DrawFitted(cr, 128, 128, 128, 128, 4, [&](cairo_t* rc) { draw(rc); });
    });
  }
}

}  // namespace art
