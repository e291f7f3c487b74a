/*
 * Paints the decorations that mark a creature's element, some meant to lie behind its body and
 * some in front. MotifBack and MotifFront switch on the look's main element and place shapes at
 * the anchors. The small helpers build shapes around a given point or the origin, so callers move,
 * turn or mirror the cairo context first. MotifFront then adds the second element's badge, the
 * crown or halo of a final form and the sweat drop of a failed one, later paint covering earlier.
 * Sizes follow the body radius and grow with detail(), while a failed look mostly tilts, shrinks
 * or fades its motif.
 */
#include <cmath>

#include "CreatureKit.h"

namespace art {

namespace {

// Converts for cairo, which wants radians. With y growing downward, a positive angle turns
// clockwise on screen, so a positive tilt lowers a wing that points to +x.
double Rad(double deg) { return deg * M_PI / 180.0; }

// A flame in a 100-unit box, base at (0, 0), tip up.
void FlamePath(cairo_t* cr, double k) {
  // Clears leftovers first, because cairo_move_to would otherwise just add a subpath to the old
  // path. The tip lies at y = -110 * k, which is why Flame runs its gradient from -110 to 0.
  cairo_new_path(cr);
  cairo_move_to(cr, 0, 0);
  cairo_curve_to(cr, -45 * k, -2, -50 * k, -45, -18 * k, -75);
  cairo_curve_to(cr, -16 * k, -55, -5 * k, -50, 0, -58);
  cairo_curve_to(cr, 5 * k, -80, 15 * k, -90, 10 * k, -110);
  cairo_curve_to(cr, 45 * k, -80, 55 * k, -40, 38 * k, -18);
  cairo_curve_to(cr, 28 * k, -4, 15 * k, 0, 0, 0);
  cairo_close_path(cr);
}

void Flame(CreatureCtx& c, Pt at, double size, double tilt, Color col) {
  cairo_t* cr = c.cr;
  cairo_save(cr);
  cairo_translate(cr, at.x, at.y);
  cairo_rotate(cr, Rad(tilt));
  cairo_scale(cr, size / 100, size / 100);
  FlamePath(cr, 1.0);
  VerticalFill(cr, Color::Hex(0xFFE066).Mix(col, 0.2), col, -110, 0);
  // Dividing by size / 100 cancels the scale set above, so flames of different sizes get the same
  // line weight. With R = 118 and size 59, Line() is 5.9, the width passed is 10, and 10 * 0.59 is
  // 5.9 again. Size must not be zero.
  Outline(cr, col.Darker(0.45), c.Line() * 100 / size);
  cairo_new_path(cr);
  // The pale inner flame reuses the same path, squeezed towards the base: its tip reaches 110 *
  // 0.6 = 66 units up, well inside the outer one. These transforms stack on the earlier ones, and
  // the single restore undoes them together.
  cairo_translate(cr, 4, 0);
  cairo_scale(cr, 0.55, 0.6);
  FlamePath(cr, 1.0);
  SetColor(cr, Color::Hex(0xFFF3B0, 0.9));
  cairo_fill(cr);
  cairo_restore(cr);
}

// Leaves the path unpainted so the caller chooses fill and outline. The tip is 1.6 r above (x, y)
// and the bottom 1.1 r below. The arc from 0 to pi passes through the bottom because y grows
// downward, and it starts where the first curve ends, so no extra joining line appears.
void Drop(cairo_t* cr, double x, double y, double r) {
  cairo_new_path(cr);
  cairo_move_to(cr, x, y - r * 1.6);
  cairo_curve_to(cr, x + r * 0.5, y - r * 0.8, x + r, y - r * 0.4, x + r, y + r * 0.1);
  cairo_arc(cr, x, y + r * 0.1, r, 0, M_PI);
  cairo_curve_to(cr, x - r, y - r * 0.4, x - r * 0.5, y - r * 0.8, x, y - r * 1.6);
  cairo_close_path(cr);
}

void Bubble(CreatureCtx& c, double x, double y, double r, Color col) {
  cairo_t* cr = c.cr;
  cairo_new_path(cr);
  cairo_arc(cr, x, y, r, 0, 2 * M_PI);
  ShadeFill(cr, col.Alpha(0.85), x, y, r);
  Outline(cr, col.Darker(0.45), c.Line() * 0.7);
  // Drops the body circle before the highlight is built, or the white fill would cover the whole
  // bubble.
  cairo_new_path(cr);
  cairo_arc(cr, x - r * 0.35, y - r * 0.35, r * 0.25, 0, 2 * M_PI);
  SetColor(cr, pal::kWhite.Alpha(0.85));
  cairo_fill(cr);
}

// One feathered wing, root at (0, 0), spreading to +x (mirror with scale -1).
void FeatherWing(CreatureCtx& c, double size, Color col, int feathers) {
  cairo_t* cr = c.cr;
  // Runs backwards so that feather 0, the longest and highest, is painted last and lies on top.
  // Feathers fan out from -55 degrees in steps of 28 and lose 12% of the length each time: with
  // five, the last sits at 57 degrees with 0.52 of the size. More than nine would give a negative
  // length.
  for (int i = feathers - 1; i >= 0; --i) {
    double a = Rad(-55 + i * 28), len = size * (1.0 - i * 0.12);
    cairo_save(cr);
    cairo_rotate(cr, a);
    cairo_new_path(cr);
    Ellipse(cr, len * 0.5, 0, len * 0.55, size * 0.2);
    ShadeFill(cr, col.Lighter(0.1 * i), len * 0.4, 0, len, 0.6);
    Outline(cr, col.Darker(0.45), c.Line());
    cairo_new_path(cr);
    cairo_restore(cr);
  }
}

// Draws the top edge from the root out to the tip at 1.05 size, then comes back along the lower
// edge through scallops that end at 0.95, 0.6 and 0.25 size. Closing the path makes the straight
// root edge at x = 0, which belongs at the caller's anchor.
void BatWing(CreatureCtx& c, double size, Color col) {
  cairo_t* cr = c.cr;
  cairo_new_path(cr);
  cairo_move_to(cr, 0, -size * 0.15);
  cairo_curve_to(cr, size * 0.4, -size * 0.65, size * 0.8, -size * 0.6, size * 1.05, -size * 0.45);
  cairo_curve_to(cr, size * 0.9, -size * 0.2, size * 0.95, 0, size * 0.95, size * 0.12);
  cairo_curve_to(cr, size * 0.75, 0, size * 0.65, size * 0.05, size * 0.6, size * 0.2);
  cairo_curve_to(cr, size * 0.45, size * 0.05, size * 0.3, size * 0.1, size * 0.25, size * 0.25);
  cairo_curve_to(cr, size * 0.15, size * 0.1, size * 0.05, size * 0.1, 0, size * 0.15);
  cairo_close_path(cr);
  ShadeFill(cr, col, size * 0.5, -size * 0.2, size, 0.8);
  Outline(cr, col.Darker(0.5), c.Line());
  cairo_new_path(cr);
}

void FairyWing(CreatureCtx& c, double size) {
  cairo_t* cr = c.cr;
  Color col = Color::Hex(0xFFD6EE, 0.78);
  for (int lobe = 0; lobe < 2; ++lobe) {
    cairo_save(cr);
    cairo_rotate(cr, Rad(lobe == 0 ? -35 : 25));
    cairo_new_path(cr);
    // The lower lobe shrinks both radii to 0.75 but keeps its centre at half the size, so it
    // begins about 0.09 size out from the root, while the upper lobe reaches 0.05 size behind it.
    Ellipse(cr, size * 0.5, 0, size * 0.55 * (lobe ? 0.75 : 1), size * 0.3 * (lobe ? 0.75 : 1));
    SetColor(cr, col);
    cairo_fill_preserve(cr);
    Outline(cr, Color::Hex(0xFF9ED2), c.Line() * 0.8);
    cairo_new_path(cr);
    cairo_restore(cr);
  }
}

// Moves before flipping, so the mirror axis runs through the anchor. Rotations the caller adds
// afterwards happen in the flipped space, so one angle raises or lowers left and right wings
// alike. Side must be -1 or 1: zero would make the matrix impossible to invert and put the context
// into an error state. The caller must save and restore around it.
void Mirror(cairo_t* cr, Pt at, int side) {
  cairo_translate(cr, at.x, at.y);
  cairo_scale(cr, side, 1);
}

}  // namespace

void CreatureCtx::Aura() {
  double R = L.R;
  Glow(cr, L.cx, L.cy - R * 0.1, R * 1.62, L.motif.Lighter(0.45).Alpha(0.75));
  // Dash pattern, line cap and line width are part of the saved state, and without this pair the
  // dashes would carry over into later strokes.
  cairo_save(cr);
  cairo_new_path(cr);
  cairo_arc(cr, L.cx, L.cy - R * 0.1, R * 1.38, 0, 2 * M_PI);
  cairo_set_line_width(cr, R * 0.03);
  // Round caps lengthen the dashes by half the line width at both ends, so 0.05 R shows as 0.08 R
  // and the 0.16 R gap as 0.13 R.
  double dash[] = {R * 0.05, R * 0.16};
  cairo_set_dash(cr, dash, 2, 0);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  SetColor(cr, pal::kWhite.Alpha(0.75));
  cairo_stroke(cr);
  cairo_restore(cr);
}

// Call this before the body is painted if the shapes are to end up behind it, since cairo simply
// paints over what is there. Elements without a case add nothing here apart from the aura of a
// final form, which goes down first so that wings cover it.
void CreatureCtx::MotifBack(const Anchors& a) {
  if (L.final && !L.silhouette) Aura();
  double R = L.R, d = L.detail();
  switch (L.main) {
    case Element::Fly:
      for (int side = -1; side <= 1; side += 2) {
        cairo_save(cr);
        Mirror(cr, side < 0 ? a.backLeft : a.backRight, side);
        cairo_rotate(cr, Rad(L.failed ? 30 : -5));
        // The count is cast because d is a double. A first form gets 3 feathers at 0.55 R, a last
        // form 5 at 0.79 R.
        FeatherWing(*this, R * (0.55 + 0.12 * d), Color::Hex(0xEAF6FF).Mix(L.motif, 0.35), 3 + static_cast<int>(d));
        cairo_restore(cr);
      }
      break;
    case Element::Fairy:
      for (int side = -1; side <= 1; side += 2) {
        cairo_save(cr);
        Mirror(cr, side < 0 ? a.backLeft : a.backRight, side);
        cairo_rotate(cr, Rad(L.failed ? 25 : -10));
        FairyWing(*this, R * (0.5 + 0.12 * d));
        cairo_restore(cr);
      }
      break;
    case Element::Dark:
    case Element::Dragon:
      // Dark has wings from the first form on, Dragon from the middle form on.
      if (L.main == Element::Dark || d >= 1) {
        Color col = L.main == Element::Dark ? L.body.Darker(0.3) : L.accent;
        for (int side = -1; side <= 1; side += 2) {
          cairo_save(cr);
          Mirror(cr, side < 0 ? a.backLeft : a.backRight, side);
          cairo_rotate(cr, Rad(L.failed ? 35 : 0));
          BatWing(*this, R * (0.5 + 0.15 * d), col);
          cairo_restore(cr);
        }
      }
      break;
    case Element::Water:
      for (int side = -1; side <= 1; side += 2) {
        cairo_save(cr);
        Mirror(cr, side < 0 ? a.backLeft : a.backRight, side);
        cairo_rotate(cr, Rad(L.failed ? 40 : -25));
        // The fin grows from 0.32 R in the first form to 0.52 R in the last. Its outer edge dips
        // inward between two points, and the gradient spans -s to s, a little more than the shape
        // itself.
        double s = R * (0.32 + 0.1 * d);
        cairo_new_path(cr);
        cairo_move_to(cr, 0, -s * 0.35);
        cairo_curve_to(cr, s * 0.6, -s * 0.9, s * 1.1, -s * 0.6, s * 1.2, -s * 0.2);
        cairo_curve_to(cr, s * 0.9, -s * 0.1, s * 0.9, s * 0.15, s * 1.1, s * 0.35);
        cairo_curve_to(cr, s * 0.6, s * 0.45, s * 0.3, s * 0.3, 0, s * 0.35);
        cairo_close_path(cr);
        VerticalFill(cr, L.motif.Lighter(0.55), L.motif.Lighter(0.1), -s, s);
        Outline(cr, L.outline, Line());
        cairo_new_path(cr);
        cairo_restore(cr);
      }
      break;
    case Element::Ghost:
      // Two to four wisps start at 200 degrees, left and slightly above the centre, and step 55
      // degrees clockwise over the top. The fourth lands at 365 degrees, just below the centre on
      // the right.
      for (int i = 0; i < 2 + static_cast<int>(d); ++i) {
        double ang = Rad(200 + i * 55), r = R * 1.25;
        double x = L.cx + std::cos(ang) * r, y = L.cy + std::sin(ang) * r * 0.9;
        cairo_save(cr);
        cairo_translate(cr, x, y);
        // FlamePath with k = 0.8 is 88 units tall, so this scale makes a wisp 0.22 R high, about
        // 26 units for R = 118.
        cairo_scale(cr, R * 0.0025, R * 0.0025);
        FlamePath(cr, 0.8);
        SetColor(cr, L.motif.Lighter(0.5).Alpha(0.75));
        cairo_fill(cr);
        cairo_restore(cr);
      }
      break;
    default: break;
  }
}

// The order matters: element motif, second badge, crown or halo with its sparkles, then the sweat
// drop, each able to cover what came before. The value droop is 1 for a failed look and 0
// otherwise, so formulas can multiply by it instead of branching.
void CreatureCtx::MotifFront(const Anchors& a) {
  double R = L.R, d = L.detail();
  Pt top = a.headTop;
  double droop = L.failed ? 1 : 0;
  switch (L.main) {
    case Element::Fire:
      // The base is sunk 0.1 R below the head top so the flame overlaps the head instead of
      // standing on its edge. A last form gets 0.9 R; a failed look takes 0.7 of its size and tips
      // over by 55 degrees.
      Flame(*this, {top.x, top.y + R * 0.1}, R * (0.5 + 0.2 * d) * (L.failed ? 0.7 : 1), L.failed ? 55 : 0,
            L.motif);
      if (d >= 2 && !L.failed) {
        Flame(*this, {top.x - R * 0.3, top.y + R * 0.2}, R * 0.35, -30, L.motif);
        Flame(*this, {top.x + R * 0.3, top.y + R * 0.2}, R * 0.35, 30, L.motif);
      }
      break;
    case Element::Water: {
      double r = R * (0.16 + 0.05 * d) * (L.failed ? 0.8 : 1);
      cairo_save(cr);
      // An upright drop reaches 1.1 r below its centre, so raising the centre by 0.4 r leaves 0.7
      // r of it overlapping the head.
      cairo_translate(cr, top.x, top.y - r * 0.4);
      cairo_rotate(cr, Rad(L.failed ? 60 : 15));
      Drop(cr, 0, 0, r);
      ShadeFill(cr, L.motif.Lighter(0.2), 0, 0, r * 1.2);
      Outline(cr, L.motif.Darker(0.5), Line());
      cairo_new_path(cr);
      cairo_arc(cr, -r * 0.35, -r * 0.1, r * 0.22, 0, 2 * M_PI);
      SetColor(cr, pal::kWhite.Alpha(0.9));
      cairo_fill(cr);
      cairo_restore(cr);
      break;
    }
    case Element::Grass:
      if (d >= 1) {
        cairo_save(cr);
        cairo_translate(cr, top.x, top.y + R * 0.05);
        cairo_rotate(cr, Rad(L.failed ? 50 : 0));
        cairo_new_path(cr);
        cairo_move_to(cr, 0, 0);
        cairo_curve_to(cr, 0, -R * 0.15, R * 0.03, -R * 0.25, 0, -R * 0.32);
        SetColor(cr, L.motif.Darker(0.4));
        cairo_set_line_width(cr, Line());
        cairo_stroke(cr);
        for (int side = -1; side <= 1; side += 2) {
          cairo_save(cr);
          cairo_translate(cr, 0, -R * 0.3);
          cairo_rotate(cr, Rad(side * 60));
          cairo_new_path(cr);
          // In the leaf's own rotated space the ellipse runs from 0.01 R below the origin to 0.27
          // R above it, so its base stays joined to the stem near the top.
          Ellipse(cr, 0, -R * 0.13, R * 0.08, R * 0.14);
          ShadeFill(cr, L.motif.Lighter(0.15), 0, -R * 0.13, R * 0.15);
          Outline(cr, L.motif.Darker(0.5), Line() * 0.8);
          cairo_restore(cr);
        }
        if (d >= 2 && !L.failed) {
          for (int p = 0; p < 5; ++p) {
            double ang = Rad(p * 72);
            cairo_new_path(cr);
            // Using sine for x and minus cosine for y puts petal 0 straight up and runs the rest
            // clockwise, 72 degrees apart.
            Ellipse(cr, std::sin(ang) * R * 0.09, -R * 0.34 - std::cos(ang) * R * 0.09, R * 0.075, R * 0.075);
            SetColor(cr, Color::Hex(0xFFB3D1));
            cairo_fill_preserve(cr);
            Outline(cr, Color::Hex(0xE0709A), Line() * 0.6);
          }
          // Painted after the petals to hide their inner ends, which stop 0.015 R from the middle;
          // this disc is 0.055 R wide in radius.
          cairo_new_path(cr);
          cairo_arc(cr, 0, -R * 0.34, R * 0.055, 0, 2 * M_PI);
          SetColor(cr, Color::Hex(0xFFE066));
          cairo_fill(cr);
        }
        cairo_restore(cr);
      }
      break;
    case Element::Electric:
      if (d >= 1) {
        cairo_save(cr);
        cairo_translate(cr, top.x, top.y + R * 0.08);
        cairo_rotate(cr, Rad(L.failed ? 45 : 10));
        // The bolt is 0.4 R in the middle form and 0.5 R in the last, with its highest point at
        // 1.05 s. First forms have no bolt.
        double s = R * (0.3 + 0.1 * d);
        cairo_new_path(cr);
        cairo_move_to(cr, -s * 0.1, 0);
        cairo_line_to(cr, -s * 0.35, -s * 0.55);
        cairo_line_to(cr, 0, -s * 0.5);
        cairo_line_to(cr, -s * 0.15, -s * 1.05);
        cairo_line_to(cr, s * 0.4, -s * 0.35);
        cairo_line_to(cr, s * 0.05, -s * 0.4);
        cairo_line_to(cr, s * 0.2, 0);
        cairo_close_path(cr);
        VerticalFill(cr, Color::Hex(0xFFF3A0), L.motif, -s, 0);
        Outline(cr, L.motif.Darker(0.55), Line());
        cairo_restore(cr);
      }
      break;
    case Element::Bug:
      for (int side = -1; side <= 1; side += 2) {
        double len = R * (0.42 + 0.1 * d);
        double bx = top.x + side * R * 0.18, by = top.y + R * 0.08;
        // A healthy antenna ends 0.55 len outward and a full len up. When droop is 1 it ends 0.95
        // len outward and just 0.1 len up, so it hangs almost flat.
        double tx = bx + side * len * (0.55 + droop * 0.4), ty = by - len * (1 - droop * 0.9);
        cairo_new_path(cr);
        cairo_move_to(cr, bx, by);
        // The first control point lies straight above the base and the second level with the tip,
        // so the feeler leaves the head upright and bends over sideways.
        cairo_curve_to(cr, bx, by - len * 0.5, tx - side * len * 0.3, ty, tx, ty);
        SetColor(cr, L.outline);
        cairo_set_line_width(cr, Line() * 1.1);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(cr);
        cairo_new_path(cr);
        cairo_arc(cr, tx, ty, R * (0.07 + 0.015 * d), 0, 2 * M_PI);
        ShadeFill(cr, L.accent, tx, ty, R * 0.08);
        Outline(cr, L.outline, Line() * 0.8);
      }
      break;
    case Element::Fly:
      if (d >= 1) {
        for (int i = -1; i <= 1; ++i) {
          cairo_save(cr);
          cairo_translate(cr, top.x, top.y + R * 0.08);
          // The three plumes stand at -25, 0 and 25 degrees. A failed look adds 70, giving 45, 70
          // and 95, so the whole tuft falls to the right.
          cairo_rotate(cr, Rad(i * 25 + (L.failed ? 70 : 0)));
          cairo_new_path(cr);
          Ellipse(cr, 0, -R * 0.18, R * 0.06, R * (0.18 + 0.04 * d) * (i == 0 ? 1.1 : 0.85));
          ShadeFill(cr, Color::Hex(0xEAF6FF).Mix(L.motif, 0.5), 0, -R * 0.2, R * 0.2);
          Outline(cr, L.outline, Line() * 0.8);
          cairo_restore(cr);
        }
      }
      break;
    case Element::Rock: {
      // One to three stones. The offsets table has exactly three entries, so this relies on
      // detail() never exceeding 2.
      int n = 1 + static_cast<int>(d);
      const double px[] = {0, -0.28, 0.3};
      for (int i = 0; i < n; ++i) {
        double x = top.x + px[i] * R, y = top.y + R * (i == 0 ? 0.02 : 0.12) + droop * R * 0.1;
        double s = R * (i == 0 ? 0.17 : 0.12);
        cairo_new_path(cr);
        Star(cr, x, y - s * 0.4, s, s * 0.82, 6, i * 0.4);
        Polygon p = TakePath(cr, 2);
        AddPolygon(cr, p);
        ShadeFill(cr, L.body.Darker(0.12), x, y, s);
        Outline(cr, L.outline, Line() * 0.8);
      }
      break;
    }
    case Element::Ice: {
      // The count must stay odd so that a middle shard exists at index (n - 1) / 2 with angle 0.
      // Five shards stand at -48, -24, 0, 24 and 48 degrees, three at -30, 0 and 30.
      int n = d >= 2 ? 5 : 3;
      for (int i = 0; i < n; ++i) {
        double ang = (i - (n - 1) / 2.0) * (n == 5 ? 24 : 30) + (L.failed ? 50 : 0);
        // In a last form the middle shard is 0.5 R * 1.25 = 0.625 R long and the others 0.425 R.
        double len = R * (0.3 + 0.1 * d) * (i == (n - 1) / 2 ? 1.25 : 0.85);
        cairo_save(cr);
        cairo_translate(cr, top.x, top.y + R * 0.12);
        cairo_rotate(cr, Rad(ang));
        cairo_new_path(cr);
        double w = len * 0.22;
        cairo_move_to(cr, 0, 0);
        cairo_line_to(cr, -w, -len * 0.25);
        cairo_line_to(cr, -w * 0.6, -len * 0.85);
        cairo_line_to(cr, 0, -len);
        cairo_line_to(cr, w * 0.6, -len * 0.85);
        cairo_line_to(cr, w, -len * 0.25);
        cairo_close_path(cr);
        VerticalFill(cr, pal::kWhite, L.motif.Mix(Color::Hex(0x74C7EC), 0.4), -len, 0);
        Outline(cr, Color::Hex(0x4BA3C7), Line() * 0.8);
        cairo_new_path(cr);
        cairo_move_to(cr, 0, -len * 0.15);
        cairo_line_to(cr, 0, -len * 0.8);
        SetColor(cr, pal::kWhite.Alpha(0.9));
        cairo_set_line_width(cr, Line() * 0.5);
        cairo_stroke(cr);
        cairo_restore(cr);
      }
      break;
    }
    case Element::Poison: {
      int n = 3 + static_cast<int>(d);
      for (int i = 0; i < n; ++i) {
        // The sine of i * 2.1 scatters the bubbles without random numbers: the first three sit at
        // about 0, 0.22 R and -0.22 R from the middle. The same form therefore comes out the same
        // on each run.
        double x = top.x + std::sin(i * 2.1) * R * 0.25 + (L.failed ? R * 0.3 : 0);
        double y = top.y - R * 0.05 - i * R * 0.17 * (L.failed ? 0.4 : 1);
        // Bubbles shrink as they rise. In the largest case, five bubbles in a last form, the
        // radius goes from 0.14 R down to 0.092 R, so it stays positive.
        Bubble(*this, x, y, R * (0.1 - i * 0.012 + 0.02 * d), L.motif.Lighter(0.25));
      }
      break;
    }
    case Element::Fairy: {
      int n = 3 + 2 * static_cast<int>(d);
      for (int i = 0; i < n; ++i) {
        // Spreads 3, 5 or 7 sparkles evenly from -160 to -20 degrees, an arch over the creature.
        // Writing 140.0 keeps the step fractional: seven sparkles need 23.33 degrees, and integer
        // division would stop the arch short.
        double ang = Rad(-160 + i * (140.0 / std::max(1, n - 1))), r = R * 1.3;
        Sparkle(cr, L.cx + std::cos(ang) * r, L.cy - R * 0.1 + std::sin(ang) * r * 0.9, R * (i % 2 ? 0.09 : 0.13),
                Color::Hex(i % 2 ? 0xFFFFFF : 0xFF7FC1, L.failed ? 0.5 : 1));
      }
      break;
    }
    case Element::Fighting: {
      double hw = a.headHalfWidth, y = a.forehead.y;
      Color band = L.failed ? L.motif.Pale(0.4) : Color::Hex(0xE8590C);
      cairo_new_path(cr);
      cairo_move_to(cr, a.forehead.x - hw, y + R * 0.05);
      cairo_curve_to(cr, a.forehead.x - hw * 0.5, y - R * 0.06, a.forehead.x + hw * 0.5, y - R * 0.06,
                     a.forehead.x + hw, y + R * 0.05);
      // The lower edge repeats the upper curve 0.15 R further down, control points included, so
      // the headband keeps the same height along its width. Change both edges together.
      cairo_line_to(cr, a.forehead.x + hw, y + R * 0.2);
      cairo_curve_to(cr, a.forehead.x + hw * 0.5, y + R * 0.09, a.forehead.x - hw * 0.5, y + R * 0.09,
                     a.forehead.x - hw, y + R * 0.2);
      cairo_close_path(cr);
      ShadeFill(cr, band, a.forehead.x, y, hw);
      Outline(cr, band.Darker(0.5), Line() * 0.8);
      // Knot tails flowing behind.
      double kx = a.forehead.x + hw * 0.95, ky = y + R * 0.12;
      for (int t = 0; t < 2; ++t) {
        cairo_new_path(cr);
        // The two tails point to -10 and 25 degrees, and to 50 and 85 when droop is 1, so they
        // hang nearly straight down.
        double ang = Rad((t ? 25 : -10) + droop * 60);
        double tl = R * (0.35 + 0.1 * d);
        cairo_move_to(cr, kx, ky - R * 0.05);
        cairo_line_to(cr, kx + std::cos(ang) * tl, ky + std::sin(ang) * tl - R * 0.05);
        cairo_line_to(cr, kx + std::cos(ang) * tl * 0.9, ky + std::sin(ang) * tl + R * 0.07);
        cairo_line_to(cr, kx, ky + R * 0.05);
        cairo_close_path(cr);
        ShadeFill(cr, band, kx, ky, tl);
        Outline(cr, band.Darker(0.5), Line() * 0.8);
      }
      if (d >= 1) {
        cairo_new_path(cr);
        cairo_arc(cr, a.forehead.x, y + R * 0.07, R * 0.075, 0, 2 * M_PI);
        SetColor(cr, pal::kWhite);
        cairo_fill(cr);
        cairo_new_path(cr);
        Star(cr, a.forehead.x, y + R * 0.075, R * 0.06, R * 0.025, 5);
        SetColor(cr, band.Darker(0.2));
        cairo_fill(cr);
      }
      break;
    }
    case Element::Psychic: {
      double s = R * (0.1 + 0.035 * d);
      double x = a.forehead.x, y = a.forehead.y + R * 0.02;
      // The gold setting goes down before the gem, which covers its middle and leaves a rim of
      // 0.35 s at the sides and 0.3 s at the tips.
      if (d >= 2) {
        cairo_new_path(cr);
        Ellipse(cr, x, y, s * 1.35, s * 1.6);
        SetColor(cr, pal::kGold);
        cairo_fill_preserve(cr);
        Outline(cr, pal::kGold.Darker(0.45), Line() * 0.7);
      }
      cairo_new_path(cr);
      cairo_move_to(cr, x, y - s * 1.3);
      cairo_line_to(cr, x + s, y);
      cairo_line_to(cr, x, y + s * 1.3);
      cairo_line_to(cr, x - s, y);
      cairo_close_path(cr);
      Color gem = L.failed ? Color::Hex(0xC9A0B8) : Color::Hex(0xC2255C);
      ShadeFill(cr, gem.Lighter(0.2), x, y, s * 1.4);
      Outline(cr, gem.Darker(0.4), Line() * 0.7);
      cairo_new_path(cr);
      cairo_move_to(cr, x - s * 0.45, y - s * 0.2);
      cairo_line_to(cr, x, y - s * 0.85);
      SetColor(cr, pal::kWhite.Alpha(0.85));
      cairo_set_line_width(cr, Line() * 0.6);
      cairo_stroke(cr);
      if (d >= 1 && !L.failed)
        for (int i = 0; i < 2 * static_cast<int>(d); ++i) {
          // Two or four orbs span 200 to 340 degrees, over the top of the body. The step is 140
          // degrees for two and about 46.7 for four.
          double ang = Rad(200 + i * (140.0 / std::max(1.0, 2 * d - 1)));
          cairo_new_path(cr);
          cairo_arc(cr, L.cx + std::cos(ang) * R * 1.3, L.cy + std::sin(ang) * R * 1.1, R * 0.07, 0, 2 * M_PI);
          ShadeFill(cr, L.motif.Lighter(0.3), L.cx + std::cos(ang) * R * 1.3, L.cy + std::sin(ang) * R * 1.1,
                    R * 0.08);
          Outline(cr, L.outline, Line() * 0.6);
        }
      break;
    }
    case Element::Steel:
      Sparkle(cr, L.cx - R * 0.55, L.cy - R * 0.55, R * (0.13 + 0.04 * d), pal::kWhite.Alpha(L.failed ? 0.5 : 0.95));
      break;
    case Element::Dark: {
      double s = R * (0.12 + 0.03 * d);
      double x = a.forehead.x, y = a.forehead.y;
      cairo_new_path(cr);
      cairo_arc(cr, x, y, s, 0, 2 * M_PI);
      // Starts a separate subpath; without it cairo would draw a line from the end of the first
      // circle to the start of the second.
      cairo_new_sub_path(cr);
      cairo_arc_negative(cr, x + s * 0.45, y - s * 0.3, s * 0.85, 2 * M_PI, 0);
      cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
      Color moon = L.failed ? Color::Hex(0xD8D0C0) : Color::Hex(0xFFE9A0);
      SetColor(cr, moon);
      cairo_fill(cr);
      // No save surrounds this case, so the fill rule is set back by hand to cairo's default, or
      // later fills would keep using even-odd.
      cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
      // Two or three sparkles alternate left and right, stepping outward and down: 1.05 R left,
      // 1.15 R right, then 1.25 R left.
      if (d >= 1)
        for (int i = 0; i < static_cast<int>(d) + 1; ++i)
          Sparkle(cr, L.cx + (i % 2 ? 1 : -1) * R * (1.05 + 0.1 * i), L.cy - R * (0.9 - 0.3 * i), R * 0.08,
                  Color::Hex(0xFFE9A0, 0.9));
      break;
    }
    case Element::Dragon:
      for (int side = -1; side <= 1; side += 2) {
        // A last form gets a second pair of horns, 0.22 R further out, 0.12 R lower and 0.6 as
        // long: 0.264 R beside the main 0.44 R.
        int pairs = d >= 2 ? 2 : 1;
        for (int k = 0; k < pairs; ++k) {
          double len = R * (0.28 + 0.08 * d) * (k ? 0.6 : 1);
          double bx = top.x + side * R * (0.28 + 0.22 * k), by = top.y + R * (0.12 + 0.12 * k);
          cairo_save(cr);
          cairo_translate(cr, bx, by);
          // Flipping before the rotation makes the same positive angle lean both horns outward,
          // and droop adds 50 degrees to that lean.
          cairo_scale(cr, side, 1);
          cairo_rotate(cr, Rad(15 + 20 * k + droop * 50));
          cairo_new_path(cr);
          cairo_move_to(cr, -len * 0.22, 0);
          cairo_curve_to(cr, -len * 0.2, -len * 0.6, len * 0.1, -len * 0.9, len * 0.35, -len);
          cairo_curve_to(cr, len * 0.15, -len * 0.7, len * 0.22, -len * 0.3, len * 0.22, 0);
          cairo_close_path(cr);
          VerticalFill(cr, Color::Hex(0xFFF4D6), Color::Hex(0xE8C98E), -len, 0);
          Outline(cr, Color::Hex(0x9C7A45), Line() * 0.8);
          cairo_restore(cr);
        }
      }
      break;
    default: break;
  }
  SecondMark(a);
  if (L.final) {
    if (L.branch == 2)
      Halo(top, R);
    else
      Crown(top, R);
    for (int i = 0; i < (L.silhouette ? 0 : 4); ++i) {
      // The extra 100 degrees splits the four sparkles into two groups: -150 and -110 at the upper
      // left, 30 and 70 at the lower right.
      double ang = Rad(-150 + i * 40 + (i > 1 ? 100 : 0));
      Sparkle(cr, L.cx + std::cos(ang) * R * 1.32, L.cy - R * 0.1 + std::sin(ang) * R * 1.2, R * 0.1,
              Color::Hex(0xFFF6C8));
    }
  }
  if (L.failed) {
    // A sweat drop on the side of the head.
    double x = L.cx + R * 0.85, y = a.forehead.y - R * 0.05;
    Drop(cr, x, y, R * 0.07);
    SetColor(cr, Color::Hex(0xBDE7FF));
    cairo_fill_preserve(cr);
    Outline(cr, Color::Hex(0x5AA9D6), Line() * 0.6);
    // Outline may leave the drop as the current path, so it is cleared before whatever is drawn
    // next.
    cairo_new_path(cr);
  }
}

// Puts a round badge on the belly, half a radius below the body centre. A look with a single
// element gets none.
void CreatureCtx::SecondMark(const Anchors& a) {
  (void)a;
  if (L.second == Element::None) return;
  double r = L.R * (0.13 + 0.03 * L.detail());
  double x = L.cx, y = L.cy + L.R * 0.5;
  cairo_new_path(cr);
  cairo_arc(cr, x, y, r, 0, 2 * M_PI);
  Color c = ElementColor(L.second);
  ShadeFill(cr, L.failed ? c.Pale(0.5) : c, x, y, r);
  Outline(cr, pal::kWhite, Line() * 0.7);
  // A square of 1.25 r has a half diagonal of about 0.88 r, so even a glyph that fills its box to
  // the corners stays inside the disc.
  DrawGlyph(cr, L.second, x, y, r * 1.25, pal::kWhite);
}

// The origin is moved to the middle of the crown's base, so the -6 degree tilt turns it about the
// point where it sits. The outer points flare out by 0.05 w and the middle one rises to 1.2 h,
// which is also where the gradient starts.
void CreatureCtx::Crown(Pt top, double R) {
  double w = R * 0.62, h = R * 0.34;
  double x = top.x, y = top.y + R * 0.02;
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_rotate(cr, Rad(-6));
  cairo_new_path(cr);
  cairo_move_to(cr, -w / 2, 0);
  cairo_line_to(cr, -w / 2 - w * 0.05, -h);
  cairo_line_to(cr, -w / 4, -h * 0.45);
  cairo_line_to(cr, 0, -h * 1.2);
  cairo_line_to(cr, w / 4, -h * 0.45);
  cairo_line_to(cr, w / 2 + w * 0.05, -h);
  cairo_line_to(cr, w / 2, 0);
  cairo_close_path(cr);
  VerticalFill(cr, Color::Hex(0xFFE680), Color::Hex(0xF5A623), -h * 1.2, 0);
  Outline(cr, Color::Hex(0xB9770E), Line() * 0.9);
  cairo_new_path(cr);
  for (int i = -1; i <= 1; ++i) {
    double gx = i * w * 0.3, gy = -h * 0.25;
    cairo_new_path(cr);
    cairo_arc(cr, gx, gy, R * 0.05, 0, 2 * M_PI);
    ShadeFill(cr, i == 0 ? L.motif.Darker(0.1) : Color::Hex(0xFF5A7A), gx, gy, R * 0.06);
    Outline(cr, Color::Hex(0xB9770E), Line() * 0.5);
  }
  // These x values repeat the three tips of the path above, so both places must change together.
  // The exact comparison with 0.0 works because the middle value is a literal, not a computed
  // result.
  for (double tx : {-w / 2 - w * 0.05, 0.0, w / 2 + w * 0.05}) {
    cairo_new_path(cr);
    cairo_arc(cr, tx, tx == 0.0 ? -h * 1.2 : -h, R * 0.04, 0, 2 * M_PI);
    SetColor(cr, Color::Hex(0xFFF6C8));
    cairo_fill_preserve(cr);
    Outline(cr, Color::Hex(0xB9770E), Line() * 0.5);
  }
  cairo_new_path(cr);
  cairo_restore(cr);
}

void CreatureCtx::Halo(Pt top, double R) {
  double y = top.y - R * 0.3;
  Glow(cr, top.x, y, R * 0.6, Color::Hex(0xFFF3B0, 0.55));
  cairo_save(cr);
  cairo_new_path(cr);
  cairo_translate(cr, top.x, y);
  cairo_scale(cr, 1, 0.32);
  cairo_arc(cr, 0, 0, R * 0.42, 0, 2 * M_PI);
  // Restoring does not discard the path, as cairo keeps it outside the saved state. The ring stays
  // squashed to 0.32 of its height, but the strokes below use an unscaled pen and so keep an even
  // width all round.
  cairo_restore(cr);
  cairo_set_line_width(cr, R * 0.11);
  SetColor(cr, Color::Hex(0xD99A1E));
  // Keeps the path for a second, thinner stroke. The widths 0.11 R and 0.065 R leave a dark rim of
  // 0.0225 R on both sides of the light band.
  cairo_stroke_preserve(cr);
  cairo_set_line_width(cr, R * 0.065);
  SetColor(cr, Color::Hex(0xFFE680));
  cairo_stroke(cr);
}

}  // namespace art
