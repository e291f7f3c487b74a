// Stones and type badges for the sixteen elements.
#include <cmath>

#include "ArtSet.h"
#include "CreatureKit.h"

namespace art {

namespace {

// Works in layers: shaded body and outline, eight side facets, the flat table over their inner
// edges, then glyph and sparkle.
void Stone(cairo_t* cr, Element e, double s) {
  Color c = ElementColor(e);
  double cx = s / 2, cy = s / 2, r = s * 0.44;
  // A cut gem: octagonal outline, a table facet and side facets in lighter and darker tones.
  Pt pts[8];
  for (int i = 0; i < 8; ++i) {
    // The extra 22.5 degrees puts corners at -67.5 and -112.5 degrees, so the gem has a flat edge
    // on top and not a point.
    double a = -M_PI / 2 + i * M_PI / 4 + M_PI / 8;
    pts[i] = {cx + std::cos(a) * r, cy + std::sin(a) * r * 0.95};
  }
  cairo_new_path(cr);
  for (auto& p : pts) cairo_line_to(cr, p.x, p.y);
  cairo_close_path(cr);
  ShadeFill(cr, c, cx, cy, r);
  Outline(cr, c.Darker(0.55), s * 0.035);
  double k = 0.55;
  for (int i = 0; i < 8; ++i) {
    Pt a = pts[i], b = pts[(i + 1) % 8];
    // Pulls each corner toward the centre by k. The table below uses the same factor, so its edge
    // meets the facets exactly.
    Pt ia{cx + (a.x - cx) * k, cy + (a.y - cy) * k}, ib{cx + (b.x - cx) * k, cy + (b.y - cy) * k};
    cairo_new_path(cr);
    cairo_move_to(cr, a.x, a.y);
    cairo_line_to(cr, b.x, b.y);
    cairo_line_to(cr, ib.x, ib.y);
    cairo_line_to(cr, ia.x, ia.y);
    cairo_close_path(cr);
    // Shades by direction. Facets 4 and 5, on the left, get cos 22.5° = 0.92, or white at alpha
    // 0.26; facets 0 and 1, on the right, get -0.92, or black at 0.17. Negating light keeps that
    // alpha positive.
    double light = std::cos((i + 0.5) * M_PI / 4 + M_PI * 0.75);
    SetColor(cr, light > 0 ? pal::kWhite.Alpha(0.28 * light) : Color::Hex(0x000000, -0.18 * light));
    cairo_fill(cr);
  }
  cairo_new_path(cr);
  for (int i = 0; i < 8; ++i) cairo_line_to(cr, cx + (pts[i].x - cx) * k, cy + (pts[i].y - cy) * k);
  cairo_close_path(cr);
  SetColor(cr, c.Lighter(0.25));
  cairo_fill_preserve(cr);
  Outline(cr, c.Darker(0.3).Alpha(0.6), s * 0.015);
  cairo_new_path(cr);
  // White would be lost on a pale stone, so bright colours get a dark glyph.
  Color glyph = c.Luma() > 0.72 ? c.Darker(0.55) : pal::kWhite;
  DrawGlyph(cr, e, cx, cy, r * 0.95, glyph.Alpha(0.92));
  Sparkle(cr, cx - r * 0.5, cy - r * 0.55, s * 0.08, pal::kWhite);
}

void Badge(cairo_t* cr, Element e, double s, bool square) {
  Color c = ElementColor(e);
  // At s = 96 the white ring spans radii 39.4 to 45.1 and the dark one 44.5 to 46.9. They overlap
  // slightly, so no gap shows, and both stay within 48.
  double m = s * 0.06;
  cairo_new_path(cr);
  if (square)
    RoundRect(cr, m, m, s - 2 * m, s - 2 * m, s * 0.2);
  else
    cairo_arc(cr, s / 2, s / 2, s / 2 - m, 0, 2 * M_PI);
  ShadeFill(cr, c, s / 2, s / 2, s / 2);
  Outline(cr, pal::kWhite, s * 0.06);
  cairo_new_path(cr);
  if (square)
    RoundRect(cr, m * 0.4, m * 0.4, s - 0.8 * m, s - 0.8 * m, s * 0.22);
  else
    cairo_arc(cr, s / 2, s / 2, s / 2 - m * 0.4, 0, 2 * M_PI);
  Outline(cr, c.Darker(0.5), s * 0.025);
  cairo_new_path(cr);
  Color glyph = c.Luma() > 0.72 ? c.Darker(0.6) : pal::kWhite;
  DrawGlyph(cr, e, s / 2, s / 2, s * 0.58, glyph);
}

}  // namespace

void ElementArt::Add(SpriteList& list) {
  for (int i = 0; i < kElementCount; ++i) {
    // Relies on the element values running from 0 without gaps. The lambdas copy e, so each sprite
    // keeps its own element.
    Element e = static_cast<Element>(i);
    std::string n = ElementName(e);
    list.Add("stone/" + n, 112, 112, [e](cairo_t* cr) { Stone(cr, e, 112); });
    list.Add("type/" + n, 96, 96, [e](cairo_t* cr) { Badge(cr, e, 96, false); });
    list.Add("type_square/" + n, 96, 96, [e](cairo_t* cr) { Badge(cr, e, 96, true); });
  }
}

}  // namespace art
