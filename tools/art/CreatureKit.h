#pragma once
// The parts every creature is built from: the look of one form (colours, size, mood),
// the anchor points its body plan offers to the element motifs, and the drawing context
// that paints fuzzy bodies, ears, tails, faces, motifs, crowns and halos.
#include <cairo.h>

#include <functional>

#include "ArtCatalog.h"
#include "Paint.h"

namespace art {

struct Look {
  Element main = Element::Fire, second = Element::None;
  int depth = 0, branch = 0;
  bool failed = false, final = false;
  double R = 118;             // body radius in the 512 design box
  double cx = 256, cy = 280;  // body centre
  Color body, belly, outline, accent, motif;
  unsigned seed = 0;
  bool silhouette = false;  // shape only: no aura or loose sparkles
  // How elaborate the form is: 0 first form, 1 middle form, 2 last form.
  int detail() const { return depth > 2 ? 2 : depth; }
};

// Where a plan lets the motifs sit.
struct Anchors {
  Pt headTop;            // top of the head, for tufts, crowns and halos
  Pt forehead;           // above the eyes, for gems, moons and headbands
  double headHalfWidth;  // for headbands
  Pt backLeft, backRight;  // wing roots
  Pt tail;               // tail tip (or the back of the body)
  double tailAngle = 0;  // radians, direction the tail points
};

enum class EarStyle { Round, Pointy, Long, Tuft };

class CreatureCtx {
 public:
  CreatureCtx(cairo_t* cr, const Look& look) : cr(cr), L(look) {}
  cairo_t* cr;
  const Look& L;

  // The fuzzy body: `shape` adds a closed path; it is fuzzed, shaded, given a belly patch
  // (ellipse relative to the centre), the element's pattern and an outline.
  void Body(const std::function<void(cairo_t*)>& shape, double fuzz = 1.0, double bellyY = 0.35,
            double bellyRx = 0.62, double bellyRy = 0.52);
  // A plain part (paw, foot, arm) in the body colour with the same outline.
  void Part(const std::function<void(cairo_t*)>& shape, Color fill, double fuzz = 0.0);
  void Ear(Pt base, double angleDeg, double len, double width, EarStyle style);
  void Tail(Pt base, double angleDeg, double len, double width);
  void Face(double cx, double cy, double scale);
  void Whiskers(double cx, double cy, double s);
  void MotifBack(const Anchors& a);
  void MotifFront(const Anchors& a);

  double Line() const { return L.R * 0.05; }

 private:
  void Pattern(const Polygon& body);
  void Crown(Pt top, double s);
  void Halo(Pt top, double s);
  void Aura();
  void SecondMark(const Anchors& a);
};

// Draws one form: its plan by line, motifs by element.
void DrawCreature(cairo_t* cr, const CreatureSpec& spec, bool silhouette = false);
// Draws the element's simple symbol centred at (cx, cy) within a box of `size`.
void DrawGlyph(cairo_t* cr, Element e, double cx, double cy, double size, Color c);
// The body plan of line `line % 16`.
void DrawPlan(CreatureCtx& c, int line);

}  // namespace art
