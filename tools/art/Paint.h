#pragma once
// Small drawing helpers over cairo shared by every picture: shapes, soft shading, glows,
// sparkles, outlined text and the "fuzz" that turns a smooth outline into a plush one.
#include <cairo.h>

#include <string>
#include <vector>

#include "Color.h"

namespace art {

struct Pt {
  double x = 0, y = 0;
};
using Polygon = std::vector<Pt>;

void SetColor(cairo_t* cr, Color c);
void RoundRect(cairo_t* cr, double x, double y, double w, double h, double r);
void Ellipse(cairo_t* cr, double cx, double cy, double rx, double ry);
// A star with `points` tips; rotation in radians, 0 puts a tip straight up.
void Star(cairo_t* cr, double cx, double cy, double outer, double inner, int points, double rotation = 0);
// A rounded heart whose bounding box is about 2r wide, centred on (cx, cy).
void Heart(cairo_t* cr, double cx, double cy, double r);
// A four-pointed twinkle.
void Sparkle(cairo_t* cr, double cx, double cy, double r, Color c);
// Soft round light fading to nothing at radius r.
void Glow(cairo_t* cr, double cx, double cy, double r, Color c);
// Fills the current path with a rounded light from the upper left (keeps the path).
void ShadeFill(cairo_t* cr, Color base, double cx, double cy, double r, double strength = 1.0);
// Fills the current path with a top-to-bottom gradient (keeps the path).
void VerticalFill(cairo_t* cr, Color top, Color bottom, double y0, double y1);
// Strokes the current path (keeps it).
void Outline(cairo_t* cr, Color c, double width);
// A white crescent of gloss along the upper left of a circle.
void Gloss(cairo_t* cr, double cx, double cy, double r, double alpha = 0.45);

// The current path, flattened and resampled every `step` pixels; clears the path.
Polygon TakePath(cairo_t* cr, double step);
// Pushes every point out along the outline's normal by a wave: a scalloped, furry edge.
// `seed` varies the rhythm so two creatures do not share the same tufts.
Polygon Fuzz(const Polygon& p, double amplitude, double wavelength, unsigned seed = 0);
void AddPolygon(cairo_t* cr, const Polygon& p);

// Bold (or regular) DejaVu text as a path, centred on (cx, cy); returns its width.
double TextPath(cairo_t* cr, const std::string& text, double cx, double cy, double size, bool bold = true);
// Text filled with `fill` over a thick `outline`.
void OutlinedText(cairo_t* cr, const std::string& text, double cx, double cy, double size, Color fill,
                  Color outline, double outlineWidth);

}  // namespace art
