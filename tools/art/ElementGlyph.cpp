/*
 * Draws one element's symbol in a single colour, centred on a point and scaled to a size. It moves
 * the context into a unit box, lets the switch build or paint the shape, then fills what is left
 * and restores the context. Cases that paint for themselves clear the fill flag, while the others
 * leave a path for the shared fill at the end. Holes such as eyes and rings come from the even-odd
 * rule, so shapes laid over each other in one path cut each other out.
 */
#include <cmath>

#include "CreatureKit.h"

namespace art {

// Flat one-colour symbols, drawn in a unit box (-0.5..0.5) and scaled to `size`.
void DrawGlyph(cairo_t* cr, Element e, double cx, double cy, double size, Color c) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  // Line widths below are in box units as well, so 0.07 at size 100 is 7 pixels. size must not be
  // zero, which would put the context into an error state.
  cairo_scale(cr, size, size);
  cairo_new_path(cr);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  SetColor(cr, c);
  bool fill = true;
  switch (e) {
    case Element::Bug:
      // The three spots lie inside the body, so even-odd leaves them open. The body is filled
      // before the feelers are added, because those need a stroke.
      Ellipse(cr, 0, 0.08, 0.3, 0.32);
      Ellipse(cr, -0.13, 0.02, 0.06, 0.06);
      Ellipse(cr, 0.13, 0.02, 0.06, 0.06);
      Ellipse(cr, 0, 0.24, 0.06, 0.06);
      cairo_fill(cr);
      cairo_move_to(cr, -0.08, -0.2);
      cairo_curve_to(cr, -0.12, -0.35, -0.22, -0.4, -0.28, -0.4);
      cairo_move_to(cr, 0.08, -0.2);
      cairo_curve_to(cr, 0.12, -0.35, 0.22, -0.4, 0.28, -0.4);
      cairo_set_line_width(cr, 0.07);
      cairo_stroke(cr);
      fill = false;
      break;
    case Element::Dark:
      cairo_arc(cr, 0, 0, 0.4, 0, 2 * M_PI);
      // Without this, cairo would draw a line from the end of the first arc to the start of the
      // second.
      cairo_new_sub_path(cr);
      cairo_arc(cr, 0.18, -0.12, 0.33, 0, 2 * M_PI);
      break;
    case Element::Dragon:
      for (int side = -1; side <= 1; side += 2) {
        cairo_move_to(cr, side * 0.05, 0.4);
        cairo_curve_to(cr, side * 0.05, 0.0, side * 0.2, -0.3, side * 0.42, -0.42);
        cairo_curve_to(cr, side * 0.35, -0.15, side * 0.3, 0.1, side * 0.3, 0.4);
        cairo_close_path(cr);
        // Each horn is filled by itself. The triangle below overlaps them, and in one path the
        // overlap would turn into a hole.
        cairo_fill(cr);
      }
      cairo_move_to(cr, -0.22, 0.42);
      cairo_line_to(cr, 0, 0.05);
      cairo_line_to(cr, 0.22, 0.42);
      cairo_close_path(cr);
      break;
    case Element::Electric:
      cairo_move_to(cr, 0.08, -0.48);
      cairo_line_to(cr, -0.28, 0.06);
      cairo_line_to(cr, -0.02, 0.06);
      cairo_line_to(cr, -0.12, 0.48);
      cairo_line_to(cr, 0.3, -0.1);
      cairo_line_to(cr, 0.04, -0.1);
      cairo_line_to(cr, 0.16, -0.48);
      cairo_close_path(cr);
      break;
    case Element::Fairy:
      // Sparkle is given the caller's coordinates, so the unit box is undone first. The case then
      // returns, since reaching the restore at the end would undo a second save that was never
      // made.
      cairo_restore(cr);
      Sparkle(cr, cx - size * 0.06, cy + size * 0.04, size * 0.36, c);
      Sparkle(cr, cx + size * 0.3, cy - size * 0.28, size * 0.14, c);
      Sparkle(cr, cx + size * 0.28, cy + size * 0.3, size * 0.1, c);
      return;
    case Element::Fighting:
      RoundRect(cr, -0.3, -0.22, 0.6, 0.5, 0.14);
      RoundRect(cr, -0.34, -0.36, 0.68, 0.24, 0.11);
      cairo_fill(cr);
      cairo_set_line_width(cr, 0.05);
      SetColor(cr, c.Darker(0.35).Alpha(0.6));
      for (int i = 1; i <= 2; ++i) {
        // Finger lines at -0.113 and 0.114 split the 0.68-wide upper block into thirds.
        cairo_move_to(cr, -0.34 + i * 0.227, -0.34);
        cairo_line_to(cr, -0.34 + i * 0.227, -0.16);
      }
      cairo_stroke(cr);
      fill = false;
      break;
    case Element::Fire:
      cairo_move_to(cr, 0, 0.45);
      cairo_curve_to(cr, -0.38, 0.45, -0.42, 0.05, -0.16, -0.2);
      cairo_curve_to(cr, -0.14, -0.05, -0.05, -0.02, -0.02, -0.08);
      cairo_curve_to(cr, 0.02, -0.3, 0.1, -0.4, 0.06, -0.5);
      cairo_curve_to(cr, 0.35, -0.3, 0.45, 0.05, 0.34, 0.25);
      cairo_curve_to(cr, 0.27, 0.4, 0.15, 0.45, 0, 0.45);
      cairo_close_path(cr);
      // A second flame inside the first, left open by even-odd.
      cairo_move_to(cr, 0, 0.38);
      cairo_curve_to(cr, -0.15, 0.38, -0.18, 0.2, -0.05, 0.08);
      cairo_curve_to(cr, 0.0, 0.15, 0.1, 0.1, 0.1, 0.02);
      cairo_curve_to(cr, 0.2, 0.15, 0.17, 0.38, 0, 0.38);
      cairo_close_path(cr);
      break;
    case Element::Fly:
      cairo_move_to(cr, -0.35, 0.4);
      cairo_curve_to(cr, -0.35, -0.1, 0.0, -0.45, 0.42, -0.45);
      cairo_curve_to(cr, 0.4, -0.2, 0.3, -0.1, 0.18, -0.08);
      cairo_curve_to(cr, 0.3, 0.0, 0.25, 0.1, 0.08, 0.12);
      cairo_curve_to(cr, 0.15, 0.2, 0.05, 0.3, -0.15, 0.25);
      cairo_curve_to(cr, -0.22, 0.3, -0.25, 0.35, -0.35, 0.4);
      cairo_close_path(cr);
      break;
    case Element::Ghost:
      cairo_move_to(cr, -0.32, 0.42);
      cairo_line_to(cr, -0.32, -0.08);
      // Starts at (-0.32, -0.08), where the line before it ends, and passes over the top to the
      // right side.
      cairo_arc(cr, 0, -0.08, 0.32, M_PI, 2 * M_PI);
      cairo_line_to(cr, 0.32, 0.42);
      cairo_curve_to(cr, 0.25, 0.3, 0.18, 0.3, 0.11, 0.42);
      cairo_curve_to(cr, 0.05, 0.3, -0.05, 0.3, -0.11, 0.42);
      cairo_curve_to(cr, -0.18, 0.3, -0.25, 0.3, -0.32, 0.42);
      cairo_close_path(cr);
      Ellipse(cr, -0.12, -0.08, 0.06, 0.09);
      Ellipse(cr, 0.12, -0.08, 0.06, 0.09);
      break;
    case Element::Grass:
      cairo_move_to(cr, -0.35, 0.38);
      cairo_curve_to(cr, -0.4, -0.05, -0.1, -0.4, 0.4, -0.42);
      cairo_curve_to(cr, 0.4, 0.1, 0.05, 0.4, -0.35, 0.38);
      cairo_close_path(cr);
      // A thin sliver along the leaf, cut out as its vein.
      cairo_move_to(cr, -0.3, 0.32);
      cairo_curve_to(cr, -0.1, 0.05, 0.1, -0.15, 0.3, -0.33);
      cairo_curve_to(cr, 0.1, -0.1, -0.1, 0.1, -0.24, 0.36);
      cairo_close_path(cr);
      break;
    case Element::Ice:
      cairo_set_line_width(cr, 0.085);
      for (int i = 0; i < 6; ++i) {
        // Six arms 60 degrees apart, each with two barbs starting at 0.26 and turned 0.9 radians
        // either way. All go into one stroke, so a translucent colour does not darken where the
        // arms cross.
        double a = i * M_PI / 3, ca = std::cos(a), sa = std::sin(a);
        cairo_move_to(cr, 0, 0);
        cairo_line_to(cr, 0.42 * ca, 0.42 * sa);
        double bx = 0.26 * ca, by = 0.26 * sa;
        cairo_move_to(cr, bx, by);
        cairo_line_to(cr, bx + 0.12 * std::cos(a + 0.9), by + 0.12 * std::sin(a + 0.9));
        cairo_move_to(cr, bx, by);
        cairo_line_to(cr, bx + 0.12 * std::cos(a - 0.9), by + 0.12 * std::sin(a - 0.9));
      }
      cairo_stroke(cr);
      fill = false;
      break;
    case Element::Poison:
      // Each fill clears the path, so the bubbles need no separate sub-paths and no line joins
      // them.
      cairo_arc(cr, -0.1, 0.15, 0.26, 0, 2 * M_PI);
      cairo_fill(cr);
      cairo_arc(cr, 0.22, -0.12, 0.16, 0, 2 * M_PI);
      cairo_fill(cr);
      cairo_arc(cr, -0.05, -0.34, 0.1, 0, 2 * M_PI);
      cairo_fill(cr);
      fill = false;
      break;
    case Element::Psychic:
      cairo_move_to(cr, -0.46, 0);
      cairo_curve_to(cr, -0.2, -0.36, 0.2, -0.36, 0.46, 0);
      cairo_curve_to(cr, 0.2, 0.36, -0.2, 0.36, -0.46, 0);
      cairo_close_path(cr);
      cairo_new_sub_path(cr);
      // Nested shapes alternate: the eye is filled, the 0.17 circle is open, and the 0.08 pupil is
      // filled again.
      cairo_arc(cr, 0, 0, 0.17, 0, 2 * M_PI);
      cairo_new_sub_path(cr);
      cairo_arc(cr, 0, 0, 0.08, 0, 2 * M_PI);
      break;
    case Element::Rock:
      cairo_move_to(cr, -0.45, 0.38);
      cairo_line_to(cr, -0.38, 0.02);
      cairo_line_to(cr, -0.15, -0.12);
      cairo_line_to(cr, 0.02, 0.05);
      cairo_line_to(cr, 0.0, 0.38);
      cairo_close_path(cr);
      cairo_move_to(cr, 0.05, 0.38);
      cairo_line_to(cr, 0.02, -0.15);
      cairo_line_to(cr, 0.2, -0.4);
      cairo_line_to(cr, 0.42, -0.2);
      cairo_line_to(cr, 0.45, 0.38);
      cairo_close_path(cr);
      cairo_set_line_width(cr, 0.06);
      // Stroking thickens the rocks by 0.03 and rounds their corners; preserving the path leaves
      // it for the shared fill.
      cairo_stroke_preserve(cr);
      break;
    case Element::Steel:
      for (int i = 0; i < 6; ++i) {
        double a = M_PI / 6 + i * M_PI / 3;
        // The first call has no current point, so cairo treats it as a move. Starting at 30
        // degrees puts corners at top and bottom.
        cairo_line_to(cr, 0.44 * std::cos(a), 0.44 * std::sin(a));
      }
      cairo_close_path(cr);
      cairo_new_sub_path(cr);
      cairo_arc(cr, 0, 0, 0.17, 0, 2 * M_PI);
      break;
    case Element::Water:
      cairo_move_to(cr, 0, -0.48);
      cairo_curve_to(cr, 0.12, -0.28, 0.34, -0.05, 0.34, 0.14);
      // Runs from the right side through the bottom to (-0.34, 0.14), where the left curve takes
      // over.
      cairo_arc(cr, 0, 0.14, 0.34, 0, M_PI);
      cairo_curve_to(cr, -0.34, -0.05, -0.12, -0.28, 0, -0.48);
      cairo_close_path(cr);
      cairo_new_sub_path(cr);
      Ellipse(cr, -0.13, 0.12, 0.06, 0.11);
      break;
    case Element::None:
      cairo_arc(cr, 0, 0, 0.3, 0, 2 * M_PI);
      break;
  }
  // A value that matches no case leaves the path empty, so nothing is drawn.
  if (fill) cairo_fill(cr);
  cairo_restore(cr);
}

}  // namespace art
