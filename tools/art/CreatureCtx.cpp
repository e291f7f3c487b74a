/*
 * Paints the parts of a creature with cairo: coat, ears, tail, face, whiskers and markings. The
 * methods share the cairo context and the Look in L, which they only read: its element picks
 * shapes and markings, its failed flag makes ears, tail and eyes droop, and R sets the scale of
 * coat and markings. Body calls Pattern while its clip is active, so markings end at the edge of
 * the coat. Later calls paint over earlier ones, so the caller's order decides what lies in front.
 */
#include <cmath>

#include "CreatureKit.h"

namespace art {

namespace {
double Rad(double deg) { return deg * M_PI / 180.0; }
}  // namespace

// The callback only adds a path; this method fills and outlines it. The belly values are fractions
// of R measured from the body centre, and a bellyRx of zero or less leaves the belly out.
void CreatureCtx::Body(const std::function<void(cairo_t*)>& shape, double fuzz, double bellyY, double bellyRx,
                       double bellyRy) {
  double R = L.R;
  // The element overrides the caller's fuzz. With fuzz 1 and R = 132 the first size given to Fuzz
  // is 7.26 for an ordinary coat, about 4 for Water and Ghost and about 10.9 for Rock. At zero,
  // Steel and Poison keep the smooth polygon, and their belly edge stays smooth too.
  switch (L.main) {
    case Element::Steel: case Element::Poison: fuzz = 0; break;
    case Element::Water: case Element::Ghost: fuzz *= 0.55; break;
    case Element::Rock: fuzz *= 1.5; break;
    default: break;
  }
  cairo_new_path(cr);
  shape(cr);
  Polygon p = TakePath(cr, 3);
  Polygon f = fuzz > 0 ? Fuzz(p, R * 0.055 * fuzz, R * (L.main == Element::Rock ? 0.26 : 0.16), L.seed) : p;
  cairo_save(cr);
  cairo_new_path(cr);
  AddPolygon(cr, f);
  ShadeFill(cr, L.body, L.cx, L.cy, R);
  // Takes its region from the current path, so the coat polygon must still be there after
  // ShadeFill. Belly, markings and sheen are all confined to it until the restore below.
  cairo_clip(cr);
  // Belly patch, a little fuzzy itself.
  if (bellyRx > 0) {
    cairo_new_path(cr);
    Ellipse(cr, L.cx, L.cy + R * bellyY, R * bellyRx, R * bellyRy);
    Polygon b = TakePath(cr, 3);
    // A different seed offset keeps the belly edge from using the same seed as the coat edge.
    if (fuzz > 0) b = Fuzz(b, R * 0.03, R * 0.12, L.seed + 7);
    AddPolygon(cr, b);
    SetColor(cr, L.belly);
    cairo_fill(cr);
  }
  Pattern(f);
  // A soft sheen on the upper left: plush, not plastic.
  cairo_pattern_t* sheen = cairo_pattern_create_radial(L.cx - R * 0.45, L.cy - R * 0.5, 0, L.cx - R * 0.45,
                                                       L.cy - R * 0.5, R * 0.7);
  // Steel gets a stronger shine than the other coats. The light fades to nothing at 0.7R and stays
  // clear beyond that, so painting the whole clip leaves the far side untouched.
  cairo_pattern_add_color_stop_rgba(sheen, 0, 1, 1, 1, L.main == Element::Steel ? 0.45 : 0.28);
  cairo_pattern_add_color_stop_rgba(sheen, 1, 1, 1, 1, 0);
  cairo_set_source(cr, sheen);
  cairo_paint(cr);
  cairo_pattern_destroy(sheen);
  cairo_restore(cr);
  cairo_new_path(cr);
  // The clip used up the path, so the polygon is added again. Outlining after the restore matters:
  // inside the clip the outer half of the line would be cut off.
  AddPolygon(cr, f);
  Outline(cr, L.outline, Line());
  cairo_new_path(cr);
}

// Without fuzz the curves are used as given; with it the path is replaced by a roughened polygon.
// The shading is centred on the body, not on the part, so attached parts are shaded as one piece
// with the body.
void CreatureCtx::Part(const std::function<void(cairo_t*)>& shape, Color fill, double fuzz) {
  cairo_new_path(cr);
  shape(cr);
  if (fuzz > 0) {
    Polygon p = TakePath(cr, 2.5);
    AddPolygon(cr, Fuzz(p, L.R * 0.04 * fuzz, L.R * 0.12, L.seed + 3));
  }
  ShadeFill(cr, fill, L.cx, L.cy, L.R * 1.2, 0.8);
  Outline(cr, L.outline, Line());
  cairo_new_path(cr);
}

// The base is the root of the ear and the angle is measured from upright, negative to the left.
// The shape is drawn along negative y in its own turned frame, so all lengths below are local to
// the ear.
void CreatureCtx::Ear(Pt base, double angleDeg, double len, double width, EarStyle style) {
  if (L.failed) {
    // Droops further to the side the ear already leans: -20 becomes -58 and 20 becomes 58. An
    // upright ear at 0 falls to the right.
    angleDeg += angleDeg < 0 ? -38 : 38;
    len *= 0.88;
  }
  cairo_save(cr);
  cairo_translate(cr, base.x, base.y);
  cairo_rotate(cr, Rad(angleDeg));
  double w = width / 2;
  Color inner = L.failed ? pal::kBlush.Pale(0.5) : pal::kBlush.Lighter(0.35);
  // Grass ignores the requested style and returns early, so this branch has to do its own
  // cairo_restore.
  if (L.main == Element::Grass) {
    // Leaf ears: the line's motif.
    Color leaf = L.motif;
    cairo_new_path(cr);
    cairo_move_to(cr, 0, len * 0.08);
    cairo_curve_to(cr, -w * 1.5, -len * 0.25, -w * 0.9, -len * 0.85, 0, -len * 1.05);
    cairo_curve_to(cr, w * 0.9, -len * 0.85, w * 1.5, -len * 0.25, 0, len * 0.08);
    cairo_close_path(cr);
    VerticalFill(cr, leaf.Lighter(0.35), leaf.Darker(0.15), -len, 0);
    Outline(cr, leaf.Darker(0.5), Line());
    cairo_new_path(cr);
    cairo_move_to(cr, 0, 0);
    cairo_curve_to(cr, -w * 0.1, -len * 0.4, w * 0.1, -len * 0.7, 0, -len * 0.9);
    // Side veins leave the midrib at 0.4, 0.6 and 0.8 of the length. Each move_to starts a
    // separate line, so midrib and veins go out in a single stroke.
    for (int i = 1; i <= 3; ++i) {
      double y = -len * (0.2 + 0.2 * i);
      cairo_move_to(cr, 0, y);
      cairo_line_to(cr, -w * 0.55, y + len * 0.1);
      cairo_move_to(cr, 0, y);
      cairo_line_to(cr, w * 0.55, y + len * 0.1);
    }
    SetColor(cr, leaf.Darker(0.35).Alpha(0.7));
    cairo_set_line_width(cr, Line() * 0.6);
    cairo_stroke(cr);
    cairo_restore(cr);
    return;
  }
  // Builds the outline at scale k, used at 1.0 for the ear and at 0.55 for the inner patch. It
  // leaves the path ready for the caller to fill.
  auto shape = [&](double k) {
    cairo_new_path(cr);
    switch (style) {
      case EarStyle::Round:
        Ellipse(cr, 0, -len * 0.5, w * k, w * k);
        break;
      case EarStyle::Long:
        // The height shrinks less than the width: at k = 0.55 the inner patch is 0.55 as wide but
        // about 0.8 as tall, so it still looks long.
        Ellipse(cr, 0, -len * 0.5, w * k, len * 0.5 * (0.55 + 0.45 * k));
        break;
      case EarStyle::Pointy:
        cairo_move_to(cr, -w * k, len * 0.1);
        cairo_curve_to(cr, -w * k, -len * 0.4 * k, -w * 0.2 * k, -len * k, 0, -len * k);
        cairo_curve_to(cr, w * 0.2 * k, -len * k, w * k, -len * 0.4 * k, w * k, len * 0.1);
        cairo_close_path(cr);
        break;
      case EarStyle::Tuft:
        cairo_move_to(cr, -w * k, 0);
        cairo_curve_to(cr, -w * 1.1 * k, -len * 0.6 * k, -w * 0.4 * k, -len * 0.8 * k, -w * 0.1, -len * k);
        cairo_curve_to(cr, 0, -len * 0.7 * k, w * 0.3, -len * 0.75 * k, w * 0.5 * k, -len * 0.85 * k);
        cairo_curve_to(cr, w * 0.8 * k, -len * 0.5 * k, w * k, -len * 0.2 * k, w * k, 0);
        cairo_close_path(cr);
        break;
    }
  };
  shape(1.0);
  ShadeFill(cr, L.body, 0, -len * 0.5, len, 0.7);
  Outline(cr, L.outline, Line());
  // A tuft is solid hair and has no inner patch.
  if (style != EarStyle::Tuft) {
    cairo_save(cr);
    cairo_translate(cr, 0, style == EarStyle::Pointy ? len * 0.05 : 0);
    shape(0.55);
    SetColor(cr, L.main == Element::Dark || L.main == Element::Dragon ? L.accent.Lighter(0.3) : inner);
    cairo_fill(cr);
    cairo_restore(cr);
  }
  cairo_new_path(cr);
  cairo_restore(cr);
}

// Like an ear, the tail is drawn along negative y from its root and then turned. Electric and
// Water have their own shapes in the motif colour; the others share a coat-coloured tail and
// differ at the tip.
void CreatureCtx::Tail(Pt base, double angleDeg, double len, double width) {
  // The droop is always clockwise on screen, whichever way the tail points.
  if (L.failed) angleDeg += 45;
  cairo_save(cr);
  cairo_translate(cr, base.x, base.y);
  cairo_rotate(cr, Rad(angleDeg));
  double w = width / 2;
  cairo_new_path(cr);
  if (L.main == Element::Electric) {
    // A zig-zag bolt, pointing along -y.
    double s = len;
    cairo_move_to(cr, -w * 0.5, 0);
    cairo_line_to(cr, -w * 1.1, -s * 0.42);
    cairo_line_to(cr, -w * 0.1, -s * 0.42);
    cairo_line_to(cr, -w * 0.9, -s * 1.0);
    cairo_line_to(cr, w * 1.4, -s * 0.36);
    cairo_line_to(cr, w * 0.4, -s * 0.36);
    cairo_line_to(cr, w * 0.9, 0);
    cairo_close_path(cr);
    VerticalFill(cr, L.motif.Lighter(0.4), L.motif.Darker(0.1), -s, 0);
    Outline(cr, L.motif.Darker(0.55), Line());
  } else if (L.main == Element::Water) {
    cairo_move_to(cr, -w * 0.5, 0);
    cairo_curve_to(cr, -w * 0.6, -len * 0.5, -w * 1.8, -len * 0.8, -w * 1.6, -len * 1.05);
    cairo_curve_to(cr, -w * 0.6, -len * 0.8, 0, -len * 0.75, 0, -len * 0.7);
    cairo_curve_to(cr, 0, -len * 0.75, w * 0.6, -len * 0.8, w * 1.6, -len * 1.05);
    cairo_curve_to(cr, w * 1.8, -len * 0.8, w * 0.6, -len * 0.5, w * 0.5, 0);
    cairo_close_path(cr);
    VerticalFill(cr, L.motif.Lighter(0.45), L.motif, -len, 0);
    Outline(cr, L.outline, Line());
  } else {
    cairo_move_to(cr, -w * 0.6, 0);
    cairo_curve_to(cr, -w * 1.2, -len * 0.5, -w * 0.9, -len * 0.95, 0, -len);
    cairo_curve_to(cr, w * 0.9, -len * 0.95, w * 1.2, -len * 0.5, w * 0.6, 0);
    cairo_close_path(cr);
    Polygon p = TakePath(cr, 2.5);
    // These tails keep a smooth edge. The list differs from the one in Body, where Dragon still
    // gets a fuzzy coat.
    bool smooth = L.main == Element::Dragon || L.main == Element::Steel || L.main == Element::Poison;
    AddPolygon(cr, smooth ? p : Fuzz(p, L.R * 0.05, L.R * 0.13, L.seed + 11));
    ShadeFill(cr, L.body, 0, -len * 0.5, len, 0.8);
    Outline(cr, L.outline, Line());
    cairo_new_path(cr);
    if (L.main == Element::Dragon) {
      // Spade tip.
      cairo_move_to(cr, 0, -len * 1.35);
      cairo_curve_to(cr, w * 1.2, -len * 1.1, w * 1.3, -len * 0.95, 0, -len * 0.9);
      cairo_curve_to(cr, -w * 1.3, -len * 0.95, -w * 1.2, -len * 1.1, 0, -len * 1.35);
      cairo_close_path(cr);
      ShadeFill(cr, L.accent, 0, -len, len * 0.4);
      Outline(cr, L.outline, Line());
    } else if (L.main == Element::Fire && !L.failed) {
      // Closes the tail's frame and opens an equal one, which is then moved to 0.95 of the length
      // and scaled for the flame. The restore at the end of the method pairs with this new save. A
      // failed Fire creature skips the flame and gets the plain lighter tip.
      cairo_restore(cr);
      cairo_save(cr);
      cairo_translate(cr, base.x, base.y);
      cairo_rotate(cr, Rad(angleDeg));
      cairo_translate(cr, 0, -len * 0.95);
      cairo_scale(cr, len * 0.006, len * 0.006);
      // Flame tip drawn in a 100-unit box.
      cairo_new_path(cr);
      cairo_move_to(cr, 0, 20);
      cairo_curve_to(cr, -40, 15, -40, -30, -5, -70);
      cairo_curve_to(cr, 0, -45, 15, -40, 20, -55);
      cairo_curve_to(cr, 45, -20, 35, 18, 0, 20);
      cairo_close_path(cr);
      VerticalFill(cr, Color::Hex(0xFFD43B), L.motif, -70, 20);
      // The line width is divided by the frame's scale so the outline comes out as thick as
      // elsewhere. At len = 100 the scale is 0.6, and Line() / 0.6 drawn at 0.6 is Line() again.
      Outline(cr, L.motif.Darker(0.45), Line() / (len * 0.006));
    } else {
      // A lighter tip.
      Ellipse(cr, 0, -len * 0.85, w * 0.55, len * 0.14);
      SetColor(cr, L.belly.Alpha(0.85));
      cairo_fill(cr);
    }
  }
  cairo_new_path(cr);
  cairo_restore(cr);
}

// The point (fx, fy) is midway between the eyes and s scales the face. Eyes shrink by 5 percent
// for each detail step: at s = 100 the half sizes are 15 by 18.5 at detail 0 and 13.5 by 16.65 at
// detail 2.
void CreatureCtx::Face(double fx, double fy, double s) {
  double spacing = s * 0.4, erx = s * 0.15 * (1 - 0.05 * L.detail()), ery = s * 0.185 * (1 - 0.05 * L.detail());
  Color iris = L.motif.Mix(pal::kInk, 0.55);
  for (int side = -1; side <= 1; side += 2) {
    double ex = fx + side * spacing, ey = fy;
    if (L.body.Luma() < 0.42) {
      // A light rim keeps dark eyes readable on a dark coat.
      cairo_new_path(cr);
      Ellipse(cr, ex, ey, erx + Line() * 0.9, ery + Line() * 0.9);
      SetColor(cr, L.belly.Lighter(0.3));
      cairo_fill(cr);
    }
    cairo_new_path(cr);
    Ellipse(cr, ex, ey, erx, ery);
    SetColor(cr, pal::kInk);
    // The eye shape is kept to become the clip, which holds the iris glow and the heavy lid inside
    // the eye.
    cairo_fill_preserve(cr);
    cairo_save(cr);
    cairo_clip(cr);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, ey - ery, 0, ey + ery);
    // Clear down to 35 percent of the eye's height, then rising to nearly full colour at the
    // bottom, so the glow sits in the lower part.
    cairo_pattern_add_color_stop_rgba(g, 0.35, iris.r, iris.g, iris.b, 0);
    cairo_pattern_add_color_stop_rgba(g, 1, iris.r, iris.g, iris.b, 0.95);
    cairo_set_source(cr, g);
    cairo_paint(cr);
    cairo_pattern_destroy(g);
    if (L.failed) {
      // Heavy lids: the upper part of the eye is covered and the lid line slopes down outward.
      cairo_new_path(cr);
      cairo_move_to(cr, ex - erx * 1.5, ey - ery * 1.5);
      cairo_line_to(cr, ex + erx * 1.5, ey - ery * 1.5);
      // For the right eye the outer end is the right one, for the left eye the left one, so side
      // swaps the two heights. The lid reaches 0.05 ery above the eye's middle outside and 0.35
      // ery inside.
      cairo_line_to(cr, ex + erx * 1.5, ey - ery * (side > 0 ? 0.05 : 0.35));
      cairo_line_to(cr, ex - erx * 1.5, ey - ery * (side > 0 ? 0.35 : 0.05));
      cairo_close_path(cr);
      SetColor(cr, L.body);
      cairo_fill(cr);
    }
    cairo_restore(cr);
    // The highlight is drawn after the lid, so it would otherwise sit on top of it. The shift
    // takes its centre from 0.34 ery above the middle of the eye to 0.01 ery below.
    double lidShift = L.failed ? ery * 0.35 : 0;
    cairo_new_path(cr);
    cairo_arc(cr, ex + erx * 0.32, ey - ery * 0.34 + lidShift, erx * 0.38, 0, 2 * M_PI);
    SetColor(cr, pal::kWhite);
    cairo_fill(cr);
    cairo_arc(cr, ex - erx * 0.36, ey + ery * 0.38, erx * 0.17, 0, 2 * M_PI);
    cairo_fill(cr);
    // Drawn after the clip is lifted, because the lid line runs out to 1.2 erx, past the edge of
    // the eye.
    if (L.failed) {
      cairo_new_path(cr);
      cairo_move_to(cr, ex - erx * 1.2, ey - ery * (side > 0 ? 0.3 : 0.0) - ery * 0.05);
      cairo_line_to(cr, ex + erx * 1.2, ey - ery * (side > 0 ? 0.0 : 0.3) - ery * 0.05);
      SetColor(cr, L.outline);
      cairo_set_line_width(cr, Line() * 0.9);
      cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
      cairo_stroke(cr);
    }
  }
  // Cheeks.
  for (int side = -1; side <= 1; side += 2) {
    cairo_new_path(cr);
    if (L.main == Element::Electric && !L.failed) {
      Ellipse(cr, fx + side * s * 0.62, fy + s * 0.2, s * 0.11, s * 0.1);
      SetColor(cr, Color::Hex(0xFF5A4E, 0.85));
    } else {
      Ellipse(cr, fx + side * s * 0.6, fy + s * 0.2, s * 0.13, s * 0.075);
      SetColor(cr, pal::kBlush.Alpha(L.failed ? 0.3 : 0.55));
    }
    cairo_fill(cr);
  }
  // Mouth.
  double my = fy + s * 0.2, mw = s * 0.12;
  cairo_new_path(cr);
  // Pen settings and ink shared by all the mouth shapes below; a branch that fills with another
  // colour has to set the ink again before its outline.
  cairo_set_line_width(cr, Line() * 0.8);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  SetColor(cr, pal::kInk);
  // The order decides: failed wins over everything, then a final form or branch 1 gets the open
  // mouth, branch 2 the double curve, and the rest a plain smile.
  if (L.failed) {
    cairo_move_to(cr, fx - mw, my + s * 0.05);
    cairo_curve_to(cr, fx - mw * 0.5, my - s * 0.03, fx + mw * 0.5, my - s * 0.03, fx + mw, my + s * 0.05);
    cairo_stroke(cr);
    // A tear.
    double tx = fx + spacing + erx * 0.8, ty = fy + ery * 0.9;
    // Only the right eye sheds a tear. The frown has been stroked by now, so the path is empty and
    // the ink is no longer needed.
    cairo_move_to(cr, tx, ty - s * 0.05);
    cairo_curve_to(cr, tx + s * 0.05, ty + s * 0.02, tx + s * 0.03, ty + s * 0.06, tx, ty + s * 0.06);
    cairo_curve_to(cr, tx - s * 0.03, ty + s * 0.06, tx - s * 0.05, ty + s * 0.02, tx, ty - s * 0.05);
    SetColor(cr, Color::Hex(0x8FD3FF, 0.9));
    cairo_fill(cr);
  } else if (L.final || L.branch == 1) {
    // Open happy mouth with a tongue.
    cairo_move_to(cr, fx - mw, my - s * 0.02);
    cairo_curve_to(cr, fx - mw, my + s * 0.14, fx + mw, my + s * 0.14, fx + mw, my - s * 0.02);
    cairo_close_path(cr);
    SetColor(cr, Color::Hex(0x7A2E3A));
    cairo_fill_preserve(cr);
    cairo_save(cr);
    cairo_clip(cr);
    Ellipse(cr, fx, my + s * 0.12, mw * 0.65, s * 0.06);
    SetColor(cr, Color::Hex(0xFF8FA3));
    cairo_fill(cr);
    cairo_restore(cr);
    // The clip used up the mouth path, so it is traced again. Stroking after the tongue lets the
    // ink line cover the tongue's edge.
    cairo_move_to(cr, fx - mw, my - s * 0.02);
    cairo_curve_to(cr, fx - mw, my + s * 0.14, fx + mw, my + s * 0.14, fx + mw, my - s * 0.02);
    cairo_close_path(cr);
    SetColor(cr, pal::kInk);
    cairo_stroke(cr);
  } else if (L.branch == 2) {
    cairo_move_to(cr, fx - mw * 1.1, my);
    cairo_curve_to(cr, fx - mw * 0.9, my + s * 0.08, fx - mw * 0.1, my + s * 0.08, fx, my);
    cairo_curve_to(cr, fx + mw * 0.1, my + s * 0.08, fx + mw * 0.9, my + s * 0.08, fx + mw * 1.1, my);
    cairo_stroke(cr);
  } else {
    cairo_move_to(cr, fx - mw * 0.7, my);
    cairo_curve_to(cr, fx - mw * 0.4, my + s * 0.08, fx + mw * 0.4, my + s * 0.08, fx + mw * 0.7, my);
    cairo_stroke(cr);
  }
  if (L.main == Element::Dark && !L.failed) {
    // Two tiny fangs.
    for (int side = -1; side <= 1; side += 2) {
      double x = fx + side * mw * 0.45;
      cairo_new_path(cr);
      cairo_move_to(cr, x - s * 0.025, my + s * 0.03);
      cairo_line_to(cr, x, my + s * 0.085);
      cairo_line_to(cr, x + s * 0.025, my + s * 0.03);
      cairo_close_path(cr);
      SetColor(cr, pal::kWhite);
      cairo_fill(cr);
    }
  }
}

// Adds to the current path without clearing it first, so the path must be empty on entry or
// leftovers would be stroked as well.
void CreatureCtx::Whiskers(double wx, double wy, double s) {
  cairo_save(cr);
  cairo_set_line_width(cr, Line() * 0.45);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  SetColor(cr, L.outline.Alpha(0.7));
  for (int side = -1; side <= 1; side += 2)
    for (int i = -1; i <= 1; ++i) {
      // The whiskers fan out: at s = 100 they start 10, 16 and 22 below wy and end 2, 12 and 22
      // below it.
      cairo_move_to(cr, wx + side * s * 0.72, wy + s * (0.16 + i * 0.06));
      cairo_line_to(cr, wx + side * s * 1.0, wy + s * (0.12 + i * 0.1));
    }
  cairo_stroke(cr);
  cairo_restore(cr);
}

// Relies on the clip set by Body, since several marks reach past the coat. Most counts grow with
// detail(), and an element without a case here gets no marks of its own.
void CreatureCtx::Pattern(const Polygon& body) {
  (void)body;
  double R = L.R, x = L.cx, y = L.cy;
  Color dark = L.body.Darker(0.28);
  switch (L.main) {
    case Element::Bug: {
      // Dotted shell.
      const double dots[][3] = {{-0.55, -0.35, 0.13}, {0.55, -0.35, 0.13}, {-0.75, 0.15, 0.1},
                                {0.75, 0.15, 0.1},    {-0.3, -0.75, 0.09}, {0.3, -0.75, 0.09}};
      // Gives 2, 4 or 6 dots for detail 0, 1 or 2. The table lists them in mirrored pairs, so
      // every count stays symmetric.
      int n = 2 + 2 * L.detail();
      for (int i = 0; i < n && i < 6; ++i) {
        cairo_new_path(cr);
        cairo_arc(cr, x + dots[i][0] * R, y + dots[i][1] * R, dots[i][2] * R, 0, 2 * M_PI);
        SetColor(cr, dark.Darker(0.3));
        cairo_fill(cr);
      }
      break;
    }
    case Element::Steel: {
      for (int side = -1; side <= 1; side += 2)
        for (int i = 0; i < 2 + L.detail(); ++i) {
          double ry = y - R * 0.4 + i * R * 0.35;
          cairo_new_path(cr);
          cairo_arc(cr, x + side * R * 0.8, ry, R * 0.045, 0, 2 * M_PI);
          SetColor(cr, L.body.Darker(0.35));
          cairo_fill(cr);
          cairo_arc(cr, x + side * R * 0.8 - R * 0.012, ry - R * 0.012, R * 0.018, 0, 2 * M_PI);
          SetColor(cr, pal::kWhite.Alpha(0.8));
          cairo_fill(cr);
        }
      cairo_new_path(cr);
      // A slanted band of gloss from 1.2R above the centre to 1.2R below; the clip trims both ends
      // to the body.
      cairo_move_to(cr, x - R * 0.2, y - R * 1.2);
      cairo_line_to(cr, x + R * 0.05, y - R * 1.2);
      cairo_line_to(cr, x - R * 0.75, y + R * 1.2);
      cairo_line_to(cr, x - R * 1.0, y + R * 1.2);
      cairo_close_path(cr);
      SetColor(cr, pal::kWhite.Alpha(0.22));
      cairo_fill(cr);
      break;
    }
    case Element::Dragon: {
      // Belly scales.
      cairo_set_line_width(cr, Line() * 0.6);
      SetColor(cr, L.belly.Darker(0.25));
      for (int row = 0; row < 3 + L.detail(); ++row)
        for (int i = -2; i <= 2; ++i) {
          // Odd rows move by half a step, 0.1R, so the scales overlap like roof tiles.
          double sx = x + (i + (row % 2) * 0.5) * R * 0.2, sy = y + R * (0.05 + row * 0.17);
          cairo_new_path(cr);
          cairo_arc(cr, sx, sy, R * 0.1, 0.15 * M_PI, 0.85 * M_PI);
          cairo_stroke(cr);
        }
      break;
    }
    case Element::Rock: {
      const double spots[][3] = {{-0.6, -0.4, 0.16}, {0.65, 0.1, 0.13}, {-0.2, -0.8, 0.1}, {0.4, -0.65, 0.11}};
      // Detail 2 uses all four table entries, here and for Poison, so a higher detail level would
      // need longer tables.
      for (int i = 0; i < 2 + L.detail(); ++i) {
        cairo_new_path(cr);
        Star(cr, x + spots[i][0] * R, y + spots[i][1] * R, spots[i][2] * R, spots[i][2] * R * 0.8, 5, i);
        SetColor(cr, L.body.Darker(0.2));
        cairo_fill(cr);
      }
      break;
    }
    case Element::Poison: {
      const double spots[][3] = {{-0.6, -0.3, 0.11}, {0.55, -0.45, 0.08}, {0.7, 0.2, 0.1}, {-0.35, -0.7, 0.06}};
      for (int i = 0; i < 2 + L.detail(); ++i) {
        cairo_new_path(cr);
        cairo_arc(cr, x + spots[i][0] * R, y + spots[i][1] * R, spots[i][2] * R, 0, 2 * M_PI);
        SetColor(cr, L.body.Lighter(0.35));
        cairo_fill(cr);
      }
      break;
    }
    case Element::Ice: {
      for (int i = 0; i < 3 + 2 * L.detail(); ++i) {
        // Turning 2.4 rad (about 137 degrees) each time scatters the sparkles around the body
        // without random numbers, so they fall in the same places on every run. The distance
        // varies too: 0.55R, 0.76R and 0.67R for the first three.
        double a = i * 2.4, r = R * (0.55 + 0.3 * ((i * 37) % 10) / 10.0);
        Sparkle(cr, x + std::cos(a) * r, y + std::sin(a) * r * 0.8 - R * 0.1, R * 0.07, pal::kWhite.Alpha(0.85));
      }
      break;
    }
    case Element::Electric: {
      // The lowest detail level has no bolts on its sides.
      if (L.detail() >= 1) {
        for (int side = -1; side <= 1; side += 2) {
          cairo_new_path(cr);
          double bx = x + side * R * 0.8, by = y - R * 0.15;
          cairo_move_to(cr, bx, by - R * 0.18);
          cairo_line_to(cr, bx + side * R * 0.1, by);
          cairo_line_to(cr, bx - side * R * 0.02, by);
          cairo_line_to(cr, bx + side * R * 0.08, by + R * 0.2);
          cairo_set_line_width(cr, Line() * 1.1);
          SetColor(cr, L.body.Darker(0.35));
          cairo_stroke(cr);
        }
      }
      break;
    }
    default: break;
  }
  // Added on top of the element's own marks. Steel is left out, so its second path shows no
  // stripes.
  if (L.branch == 2 && L.main != Element::Steel) {
    // Stripes over the crown of the head mark the second path.
    cairo_set_line_width(cr, R * 0.07);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    SetColor(cr, L.body.Darker(0.3).Alpha(0.75));
    for (int i = -1; i <= 1; ++i) {
      cairo_new_path(cr);
      cairo_move_to(cr, x + i * R * 0.22, y - R * 1.05);
      // The middle stripe is longer: it runs from 1.05R down to 0.72R above the centre, while the
      // outer two stop at 0.82R.
      cairo_line_to(cr, x + i * R * 0.18, y - R * (0.78 + (i == 0 ? -0.06 : 0.04)));
      cairo_stroke(cr);
    }
  }
}

}  // namespace art
