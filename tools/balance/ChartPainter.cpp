/*
 * Draws the basic shapes and labels of a chart onto a cairo context that the caller supplies and
 * this code never destroys. That context is shared state: colour, line width, cap and font stay
 * set from one call to the next, so each method sets what it needs before painting. Later calls
 * paint over earlier ones, which means the sky goes first, then panels, then their contents.
 * NiceStep and Short touch no context and only work out axis steps and number labels.
 */
#include "ChartPainter.h"

#include <cmath>
#include <cstdio>

namespace balance {

void ChartPainter::SetColor(const art::Color& c) { cairo_set_source_rgba(cr_, c.r, c.g, c.b, c.a); }

void ChartPainter::Sky(double w, double h) {
  cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, h);
  cairo_pattern_add_color_stop_rgb(p, 0, art::pal::kSkyTop.r, art::pal::kSkyTop.g, art::pal::kSkyTop.b);
  cairo_pattern_add_color_stop_rgb(p, 1, art::pal::kSkyBottom.r, art::pal::kSkyBottom.g, art::pal::kSkyBottom.b);
  cairo_set_source(cr_, p);
  cairo_rectangle(cr_, 0, 0, w, h);
  cairo_fill(cr_);
  // cairo_set_source took its own reference, so this gives up only ours and the context can go on
  // using the gradient.
  cairo_pattern_destroy(p);
}

namespace {
void RoundedPath(cairo_t* cr, const Box& b, double r) {
  // Half the shorter side is the largest radius that fits: a 100 by 10 box asked for 24 gets 5.
  // Larger arcs would cross each other.
  r = std::min(r, std::min(b.w, b.h) / 2);
  cairo_new_path(cr);
  // Each arc turns one corner, clockwise from the top right since y grows downwards, and cairo
  // joins the end of one to the start of the next with a straight side.
  cairo_arc(cr, b.x + b.w - r, b.y + r, r, -M_PI / 2, 0);
  cairo_arc(cr, b.x + b.w - r, b.y + b.h - r, r, 0, M_PI / 2);
  cairo_arc(cr, b.x + r, b.y + b.h - r, r, M_PI / 2, M_PI);
  cairo_arc(cr, b.x + r, b.y + r, r, M_PI, 3 * M_PI / 2);
  cairo_close_path(cr);
}
}  // namespace

void ChartPainter::Panel(const Box& b, double radius) {
  RoundedPath(cr_, b, radius);
  SetColor(art::pal::kCream);
  // Keeps the path so that the border follows the same outline; a plain fill would clear it and
  // leave the stroke nothing to draw.
  cairo_fill_preserve(cr_);
  SetColor(art::pal::kCreamBorder);
  cairo_set_line_width(cr_, 3);
  cairo_stroke(cr_);
}

void ChartPainter::RoundedBar(const Box& b, const art::Color& c) {
  // A zero value draws nothing at all, not even a sliver of outline.
  if (b.w <= 0 || b.h <= 0) return;
  // Half the height gives fully round ends; a bar narrower than it is high falls back to half its
  // width.
  RoundedPath(cr_, b, b.h / 2);
  SetColor(c);
  cairo_fill_preserve(cr_);
  SetColor(c.Darker(0.25));
  cairo_set_line_width(cr_, 1.5);
  cairo_stroke(cr_);
}

double ChartPainter::Text(const std::string& text, double x, double y, double size, bool bold, const art::Color& c,
                          Align align) {
  cairo_select_font_face(cr_, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr_, size);
  cairo_text_extents_t e;
  cairo_text_extents(cr_, text.c_str(), &e);
  // The advance includes the space around the glyphs, so centred and right-aligned labels line up
  // by pen movement rather than by ink.
  double left = align == Align::Left ? x : align == Align::Centre ? x - e.x_advance / 2 : x - e.x_advance;
  cairo_move_to(cr_, left, y);
  SetColor(c);
  cairo_show_text(cr_, text.c_str());
  cairo_new_path(cr_);  // else the next shape would start with a line from the text's end
  return e.x_advance;
}

void ChartPainter::Line(double x0, double y0, double x1, double y1, const art::Color& c, double width, bool dashed) {
  SetColor(c);
  cairo_set_line_width(cr_, width);
  cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
  if (dashed) {
    // Round caps lengthen each dash by half the width at both ends: at width 2, the 6 on and 6 off
    // show as 8 and 4.
    const double dash[] = {6, 6};
    cairo_set_dash(cr_, dash, 2, 0);
  }
  cairo_move_to(cr_, x0, y0);
  cairo_line_to(cr_, x1, y1);
  cairo_stroke(cr_);
  // The dash pattern would otherwise stay on the context and break up the next outline drawn.
  cairo_set_dash(cr_, nullptr, 0, 0);
}

void ChartPainter::Dot(double x, double y, double r, const art::Color& fill, const art::Color& rim) {
  // Without this, cairo would draw a line from a leftover current point to the start of the
  // circle.
  cairo_new_path(cr_);
  cairo_arc(cr_, x, y, r, 0, 2 * M_PI);
  SetColor(fill);
  cairo_fill_preserve(cr_);
  SetColor(rim);
  cairo_set_line_width(cr_, 2);
  cairo_stroke(cr_);
}

double ChartPainter::NiceStep(double max, int ticks) {
  // Written as a negation so that NaN is caught along with zero and negatives, before the
  // logarithm.
  if (!(max > 0)) return 1;
  // For max 230 and 5 ticks raw is 46 and power 10; 10 and 20 are too small, so the step is 50.
  double raw = max / std::max(ticks, 1);
  double power = std::pow(10, std::floor(std::log10(raw)));
  for (double m : {1.0, 2.0, 5.0, 10.0})
    if (m * power >= raw) return m * power;
  // Reached only if rounding in the logarithm leaves raw just above ten times power.
  return 10 * power;
}

std::string ChartPainter::Short(double v) {
  char text[32];
  // The size is judged before rounding, so 9960 takes the next branch and reads "10.0k".
  if (std::fabs(v) >= 10000) std::snprintf(text, sizeof text, "%.0fk", v / 1000);
  else if (std::fabs(v) >= 1000) std::snprintf(text, sizeof text, "%.1fk", v / 1000);
  else if (std::fabs(v - std::round(v)) < 1e-9) std::snprintf(text, sizeof text, "%.0f", v);
  else std::snprintf(text, sizeof text, "%.1f", v);
  return text;
}

}  // namespace balance
