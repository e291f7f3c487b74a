#pragma once
// The few drawing steps the balance pictures are made of, over cairo, in the game's look:
// cream panels with a soft border on the sky, DejaVu Sans (bold for titles and numbers),
// the palette of the art generator.
#include <cairo.h>

#include <string>
#include <vector>

#include "../art/Palette.h"

namespace balance {

struct Box {
  double x = 0, y = 0, w = 0, h = 0;
};

class ChartPainter {
 public:
  enum class Align { Left, Centre, Right };

  explicit ChartPainter(cairo_t* cr) : cr_(cr) {}
  cairo_t* cr() { return cr_; }

  void Sky(double w, double h);
  // A cream panel with rounded corners and its border.
  void Panel(const Box& b, double radius = 24);
  // Text with its baseline at y; returns its width.
  double Text(const std::string& text, double x, double y, double size, bool bold, const art::Color& c,
              Align align = Align::Left);
  void Line(double x0, double y0, double x1, double y1, const art::Color& c, double width, bool dashed = false);
  void Dot(double x, double y, double r, const art::Color& fill, const art::Color& rim);
  void RoundedBar(const Box& b, const art::Color& c);
  void SetColor(const art::Color& c);

  // Round steps for an axis from 0 to at least max: 1, 2 or 5 times a power of ten.
  static double NiceStep(double max, int ticks);
  // A count in few characters: 950, 1.2k, 34k.
  static std::string Short(double v);

 private:
  cairo_t* cr_;
};

}  // namespace balance
