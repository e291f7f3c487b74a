/*
 * Builds shapes as cairo paths and paints them. RoundRect, Ellipse, Star, Heart, AddPolygon and
 * TextPath append to the current path, while ShadeFill, VerticalFill and Outline paint that path
 * and keep it, so a caller can fill first, outline second and must then clear it before the next
 * shape. Sparkle, Glow, Gloss and OutlinedText do the whole job themselves and discard the path
 * they find. For a plush edge the path goes through TakePath, Fuzz and back through AddPolygon.
 * The cairo context is the shared state, and its path is not brought back by cairo_restore.
 */
#include "Paint.h"

#include <cmath>

namespace art {

void SetColor(cairo_t* cr, Color c) { cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a); }

void RoundRect(cairo_t* cr, double x, double y, double w, double h, double r) {
  // Two radii must fit along each side or the corner arcs would overlap: a 40 by 10 box asked for
  // 8 gets 5.
  r = std::min({r, w / 2, h / 2});
  cairo_new_sub_path(cr);
  // Each arc starts where the last one stopped, and cairo_arc adds the straight edge between them
  // by itself.
  cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
  cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
  cairo_arc(cr, x + r, y + r, r, M_PI, 1.5 * M_PI);
  cairo_close_path(cr);
}

void Ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
  // A zero scale makes the matrix singular, which would put the whole context into an error state.
  if (rx <= 0 || ry <= 0) return;
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, rx, ry);
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_close_path(cr);
  // The path keeps its shape when the matrix is restored, so a later stroke has an even width
  // instead of a stretched one.
  cairo_restore(cr);
}

void Star(cairo_t* cr, double cx, double cy, double outer, double inner, int points, double rotation) {
  cairo_new_sub_path(cr);
  for (int i = 0; i < points * 2; ++i) {
    // Tips and notches alternate, half a tip apart: 36 degrees for five points. The quarter turn
    // back puts the first tip up, since y grows downwards.
    double a = rotation - M_PI / 2 + i * M_PI / points;
    double r = (i % 2 == 0) ? outer : inner;
    cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
  }
  cairo_close_path(cr);
}

void Heart(cairo_t* cr, double cx, double cy, double r) {
  cairo_new_sub_path(cr);
  // Runs from the bottom tip up the left side to the dip at cy - r * 0.5, then mirrors those
  // curves back down the right.
  cairo_move_to(cr, cx, cy + r * 0.95);
  cairo_curve_to(cr, cx - r * 0.35, cy + r * 0.6, cx - r * 1.05, cy + r * 0.15, cx - r * 1.0, cy - r * 0.35);
  cairo_curve_to(cr, cx - r * 0.95, cy - r * 0.95, cx - r * 0.2, cy - r * 1.05, cx, cy - r * 0.5);
  cairo_curve_to(cr, cx + r * 0.2, cy - r * 1.05, cx + r * 0.95, cy - r * 0.95, cx + r * 1.0, cy - r * 0.35);
  cairo_curve_to(cr, cx + r * 1.05, cy + r * 0.15, cx + r * 0.35, cy + r * 0.6, cx, cy + r * 0.95);
  cairo_close_path(cr);
}

void Sparkle(cairo_t* cr, double cx, double cy, double r, Color c) {
  cairo_save(cr);
  cairo_new_path(cr);
  cairo_move_to(cr, cx, cy - r);
  // Both control points sit close to the centre, which pulls the edge inwards and leaves a thin
  // spike at each tip.
  cairo_curve_to(cr, cx + r * 0.12, cy - r * 0.12, cx + r * 0.12, cy - r * 0.12, cx + r, cy);
  cairo_curve_to(cr, cx + r * 0.12, cy + r * 0.12, cx + r * 0.12, cy + r * 0.12, cx, cy + r);
  cairo_curve_to(cr, cx - r * 0.12, cy + r * 0.12, cx - r * 0.12, cy + r * 0.12, cx - r, cy);
  cairo_curve_to(cr, cx - r * 0.12, cy - r * 0.12, cx - r * 0.12, cy - r * 0.12, cx, cy - r);
  cairo_close_path(cr);
  SetColor(cr, c);
  cairo_fill(cr);
  cairo_restore(cr);
}

void Glow(cairo_t* cr, double cx, double cy, double r, Color c) {
  cairo_save(cr);
  cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
  cairo_pattern_add_color_stop_rgba(p, 0, c.r, c.g, c.b, c.a);
  // A straight fade would still have 55 percent of the alpha here; 45 makes the light drop faster
  // near the centre.
  cairo_pattern_add_color_stop_rgba(p, 0.45, c.r, c.g, c.b, c.a * 0.45);
  cairo_pattern_add_color_stop_rgba(p, 1, c.r, c.g, c.b, 0);
  cairo_set_source(cr, p);
  cairo_new_path(cr);
  cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
  cairo_fill(cr);
  // The context holds its own reference to the source pattern, so ours can be dropped.
  cairo_pattern_destroy(p);
  cairo_restore(cr);
}

void ShadeFill(cairo_t* cr, Color base, double cx, double cy, double r, double strength) {
  Color hi = base.Lighter(0.35 * strength), lo = base.Darker(0.22 * strength);
  // The small inner circle is shifted up and left but lies wholly inside the outer one, so the
  // gradient covers the full shape. Beyond r * 1.25 the darkest colour carries on.
  cairo_pattern_t* p = cairo_pattern_create_radial(cx - r * 0.35, cy - r * 0.45, r * 0.1, cx, cy, r * 1.25);
  cairo_pattern_add_color_stop_rgba(p, 0, hi.r, hi.g, hi.b, base.a);
  cairo_pattern_add_color_stop_rgba(p, 0.55, base.r, base.g, base.b, base.a);
  cairo_pattern_add_color_stop_rgba(p, 1, lo.r, lo.g, lo.b, base.a);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
}

void VerticalFill(cairo_t* cr, Color top, Color bottom, double y0, double y1) {
  cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
  cairo_pattern_add_color_stop_rgba(p, 0, top.r, top.g, top.b, top.a);
  cairo_pattern_add_color_stop_rgba(p, 1, bottom.r, bottom.g, bottom.b, bottom.a);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
}

// Colour, width, round joins and round caps stay set on the context afterwards. The stroke is
// centred on the path, so half its width falls outside the shape.
void Outline(cairo_t* cr, Color c, double width) {
  SetColor(cr, c);
  cairo_set_line_width(cr, width);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke_preserve(cr);
}

void Gloss(cairo_t* cr, double cx, double cy, double r, double alpha) {
  cairo_save(cr);
  cairo_new_path(cr);
  // With y downwards, 1.05 to 1.45 pi is the arc from just above the left side to just short of
  // the top.
  cairo_arc(cr, cx, cy, r * 0.78, M_PI * 1.05, M_PI * 1.45);
  cairo_set_line_width(cr, r * 0.14);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_source_rgba(cr, 1, 1, 1, alpha);
  cairo_stroke(cr);
  cairo_arc(cr, cx - r * 0.42, cy - r * 0.68, r * 0.07, 0, 2 * M_PI);
  cairo_fill(cr);
  cairo_restore(cr);
}

// Joins all the points into one closed ring, so the path should hold a single outline. The step
// must be above zero.
Polygon TakePath(cairo_t* cr, double step) {
  Polygon raw;
  cairo_path_t* path = cairo_copy_path_flat(cr);
  // The header length counts the header and its points, so this lands on the next element. Close
  // elements carry no point and are passed over.
  for (int i = 0; i < path->num_data; i += path->data[i].header.length) {
    const cairo_path_data_t& d = path->data[i];
    if (d.header.type == CAIRO_PATH_MOVE_TO || d.header.type == CAIRO_PATH_LINE_TO)
      raw.push_back({path->data[i + 1].point.x, path->data[i + 1].point.y});
  }
  cairo_path_destroy(path);
  cairo_new_path(cr);
  if (raw.size() < 3) return raw;
  double total = 0;
  for (size_t i = 0; i < raw.size(); ++i) {
    const Pt& a = raw[i];
    const Pt& b = raw[(i + 1) % raw.size()];
    total += std::hypot(b.x - a.x, b.y - a.y);
  }
  // Rounding to a whole count keeps the gaps equal round the ring, including the last one: length
  // 101 with step 2 gives 50 points 2.02 apart. Small shapes still get 12.
  int n = std::max(12, static_cast<int>(total / step));
  double spacing = total / n;
  Polygon out;
  size_t seg = 0;
  double segStart = 0;
  for (int k = 0; k < n; ++k) {
    double s = k * spacing;
    while (true) {
      const Pt& a = raw[seg % raw.size()];
      const Pt& b = raw[(seg + 1) % raw.size()];
      double len = std::hypot(b.x - a.x, b.y - a.y);
      // Distances only grow, so the walk never goes back to an earlier segment. The second test
      // stops at the closing segment if rounding pushes s past the end.
      if (s <= segStart + len || seg >= raw.size() - 1) {
        // Coincident points make a segment without length, which must not be divided by.
        double t = len > 1e-9 ? std::clamp((s - segStart) / len, 0.0, 1.0) : 0;
        out.push_back({a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t});
        break;
      }
      segStart += len;
      ++seg;
    }
  }
  return out;
}

Polygon Fuzz(const Polygon& p, double amplitude, double wavelength, unsigned seed) {
  size_t n = p.size();
  if (n < 3) return p;
  // Signed area tells which side is out.
  double area = 0;
  for (size_t i = 0; i < n; ++i) area += p[i].x * p[(i + 1) % n].y - p[(i + 1) % n].x * p[i].y;
  double side = area > 0 ? 1 : -1;
  double perimeter = 0;
  for (size_t i = 0; i < n; ++i) perimeter += std::hypot(p[(i + 1) % n].x - p[i].x, p[(i + 1) % n].y - p[i].y);
  // A whole number of waves makes the last tuft meet the first without a jump: perimeter 100 at
  // wavelength 12 gives 8.
  int waves = std::max(3, static_cast<int>(std::lround(perimeter / wavelength)));
  // Seeds that differ by a multiple of 97 give the same phase.
  double phase = (seed % 97) * 0.37;
  Polygon out;
  out.reserve(n);
  double s = 0;
  for (size_t i = 0; i < n; ++i) {
    const Pt& prev = p[(i + n - 1) % n];
    const Pt& next = p[(i + 1) % n];
    double tx = next.x - prev.x, ty = next.y - prev.y;
    double len = std::hypot(tx, ty);
    if (len < 1e-9) len = 1;
    // The tangent between both neighbours, turned a quarter; side flips it so that it points
    // outwards whichever way the outline runs.
    double nx = ty / len * side, ny = -tx / len * side;
    double t = s / perimeter * waves * 2 * M_PI + phase;
    // A rounded bump: |sin| gives tufts with soft valleys between them.
    double bump = std::pow(std::abs(std::sin(t / 2)), 0.7) - 0.35;
    // The bump runs from -0.35 to 0.65, so valleys sink below the old outline: amplitude 4 moves
    // points from 1.4 in to 2.6 out.
    out.push_back({p[i].x + nx * amplitude * bump, p[i].y + ny * amplitude * bump});
    s += std::hypot(next.x - p[i].x, next.y - p[i].y);
  }
  return out;
}

void AddPolygon(cairo_t* cr, const Polygon& p) {
  if (p.empty()) return;
  cairo_new_sub_path(cr);
  // Smooth through the points with midpoint curves so the fuzz stays round.
  size_t n = p.size();
  Pt m0{(p[n - 1].x + p[0].x) / 2, (p[n - 1].y + p[0].y) / 2};
  cairo_move_to(cr, m0.x, m0.y);
  for (size_t i = 0; i < n; ++i) {
    const Pt& c = p[i];
    const Pt& nx = p[(i + 1) % n];
    Pt m{(c.x + nx.x) / 2, (c.y + nx.y) / 2};
    double x0, y0;
    cairo_get_current_point(cr, &x0, &y0);
    // Each vertex is the control point of a quadratic curve between two edge midpoints. Cairo only
    // takes cubics, whose controls lie two thirds of the way to that point.
    cairo_curve_to(cr, x0 + (c.x - x0) * 2 / 3, y0 + (c.y - y0) * 2 / 3, m.x + (c.x - m.x) * 2 / 3,
                   m.y + (c.y - m.y) * 2 / 3, m.x, m.y);
  }
  cairo_close_path(cr);
}

static void UseFont(cairo_t* cr, double size, bool bold) {
  cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL,
                         bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr, size);
  // Outlines only, never the machine's hinting taste: the same shapes everywhere.
  cairo_font_options_t* o = cairo_font_options_create();
  cairo_font_options_set_hint_style(o, CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_hint_metrics(o, CAIRO_HINT_METRICS_OFF);
  cairo_font_options_set_antialias(o, CAIRO_ANTIALIAS_GRAY);
  cairo_set_font_options(cr, o);
  cairo_font_options_destroy(o);
}

double TextPath(cairo_t* cr, const std::string& text, double cx, double cy, double size, bool bold) {
  UseFont(cr, size, bold);
  cairo_text_extents_t e;
  cairo_text_extents(cr, text.c_str(), &e);
  // The bearings lead from the text origin to the corner of the ink, so the visible letters are
  // centred: width 40 and bearing 2 around 100 start at 78 and ink 80 to 120.
  cairo_move_to(cr, cx - e.width / 2 - e.x_bearing, cy - e.height / 2 - e.y_bearing);
  cairo_text_path(cr, text.c_str());
  return e.width;
}

void OutlinedText(cairo_t* cr, const std::string& text, double cx, double cy, double size, Color fill,
                  Color outline, double outlineWidth) {
  cairo_save(cr);
  cairo_new_path(cr);
  TextPath(cr, text, cx, cy, size);
  // The fill comes second and covers the inner half of the stroke, so a width of 8 shows as about
  // 4.
  Outline(cr, outline, outlineWidth);
  SetColor(cr, fill);
  cairo_fill(cr);
  cairo_restore(cr);
}

}  // namespace art
