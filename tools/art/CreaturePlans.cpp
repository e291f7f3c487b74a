// The sixteen body plans, one per creature line. A plan decides the silhouette (ears,
// tail, limbs, where the face sits); the element motifs and the form's mood come from
// the shared parts, so every form of a line keeps the same plan.
#include <cmath>

#include "CreatureKit.h"

namespace art {

namespace {

// The numbers a plan is built from. Offsets and sizes are multiples of R added to x and y, so a
// creature moves and scales as a whole. d is held as a double so that it mixes into size formulas
// such as 0.62 + 0.12 * f.d without casts.
struct Frame {
  double R, x, y, d;
};

Frame Of(CreatureCtx& c) { return {c.L.R, c.L.cx, c.L.cy, static_cast<double>(c.L.detail())}; }

// Derives the attachment points for a body treated as an oval of rx * R by ry * R. faceY should be
// the same height the plan later gives to Face, since the forehead is set 0.36 R above it. The
// back and tail points ignore rx and ry, so a plan with another shape has to overwrite them before
// MotifBack. ry and R must not be zero, because they divide.
Anchors Around(const Frame& f, double rx, double ry, double faceY) {
  Anchors a;
  a.headTop = {f.x, f.y - ry * f.R};
  a.forehead = {f.x, faceY - 0.36 * f.R};
  double dy = (a.forehead.y - f.y) / (ry * f.R);
  // Half the oval's width at forehead height, from the ellipse equation, drawn in by 2%. For Pup
  // the forehead is 0.44 R above the centre, so dy is -0.44 / 0.92 = -0.48 and the result is about
  // 0.86 R. The 0.05 floor keeps the square root real when the forehead lies above the oval.
  a.headHalfWidth = rx * f.R * std::sqrt(std::max(0.05, 1 - dy * dy)) * 0.98;
  a.backLeft = {f.x - 0.72 * f.R, f.y - 0.15 * f.R};
  a.backRight = {f.x + 0.72 * f.R, f.y - 0.15 * f.R};
  a.tail = {f.x + 0.8 * f.R, f.y + 0.3 * f.R};
  return a;
}

// Returns a function that only adds the path. It captures by value, so it stays valid after this
// call. Arguments are final coordinates, so callers multiply by f.R themselves.
std::function<void(cairo_t*)> Oval(double x, double y, double rx, double ry) {
  return [=](cairo_t* cr) { Ellipse(cr, x, y, rx, ry); };
}

// Mirrors one oval to both sides with s = -1 and s = 1. The size arguments are multiples of R. The
// plans that use it call it after Body, so the feet overlap the body's lower edge.
void Feet(CreatureCtx& c, const Frame& f, double spread, double fy, double rx, double ry) {
  for (int s = -1; s <= 1; s += 2) c.Part(Oval(f.x + s * spread * f.R, f.y + fy * f.R, rx * f.R, ry * f.R), c.L.belly);
}

void Paws(CreatureCtx& c, const Frame& f, double spread, double py, double r) {
  for (int s = -1; s <= 1; s += 2) c.Part(Oval(f.x + s * spread * f.R, f.y + py * f.R, r * f.R, r * 0.85 * f.R), c.L.body, 0.6);
}

// Shows the order the other plans follow too: call order is paint order. Back motif, tail and ears
// go first so that the body covers their inner ends, then come feet and face, and the front motif
// goes on top. The face height is written twice, here for Around and below for Face, and the two
// must stay equal.
void Pup(CreatureCtx& c) {
  Frame f = Of(c);
  Anchors a = Around(f, 1.0, 0.92, f.y - 0.08 * f.R);
  c.MotifBack(a);
  // The tail starts inside the body oval, as 0.72² + (0.35 / 0.92)² is about 0.66, below 1, so the
  // body hides the joint. Its size factor rises with d: 0.62, 0.74, then 0.86 at d = 2.
  c.Tail({f.x + 0.72 * f.R, f.y + 0.35 * f.R}, 58, f.R * (0.62 + 0.12 * f.d), f.R * 0.34);
  for (int s = -1; s <= 1; s += 2)
    c.Ear({f.x + s * 0.5 * f.R, f.y - 0.58 * f.R}, s * 28, f.R * (0.58 + 0.08 * f.d), f.R * 0.44, EarStyle::Pointy);
  c.Body(Oval(f.x, f.y, f.R, 0.92 * f.R));
  Feet(c, f, 0.42, 0.84, 0.22, 0.13);
  // These tufts reach 0.92 + 0.2 = 1.12 R from the centre, past the body's edge, so they change
  // the silhouette and not just the markings.
  if (f.d >= 2)
    for (int s = -1; s <= 1; s += 2)
      c.Part(Oval(f.x + s * 0.92 * f.R, f.y + 0.15 * f.R, 0.2 * f.R, 0.16 * f.R), c.L.belly, 1.0);
  c.Face(f.x, f.y - 0.08 * f.R, f.R);
  c.MotifFront(a);
}

void Seal(CreatureCtx& c) {
  Frame f = Of(c);
  Anchors a = Around(f, 1.0, 0.85, f.y - 0.15 * f.R);
  // Moves the back points outward and up from the defaults of 0.72 R and 0.15 R. This has to come
  // before MotifBack, which receives the anchors.
  a.backLeft = {f.x - 0.85 * f.R, f.y - 0.35 * f.R};
  a.backRight = {f.x + 0.85 * f.R, f.y - 0.35 * f.R};
  c.MotifBack(a);
  c.Tail({f.x + 0.7 * f.R, f.y + 0.55 * f.R}, 70, f.R * (0.55 + 0.1 * f.d), f.R * 0.36);
  c.Body(Oval(f.x, f.y, f.R, 0.85 * f.R), 1.0, 0.4, 0.7, 0.42);
  for (int s = -1; s <= 1; s += 2) {
    cairo_t* cr = c.cr;
    // The function captures s and f by reference, so it has to run within this iteration.
    c.Part([&](cairo_t* cr2) {
      cairo_save(cr2);
      cairo_translate(cr2, f.x + s * 0.78 * f.R, f.y + 0.5 * f.R);
      // Using s in the angle mirrors the flippers, and both outer ends tilt downward. Restoring
      // before the path is painted is fine, because cairo keeps path points already transformed
      // and does not save the path with the state.
      cairo_rotate(cr2, s * 0.7);
      Ellipse(cr2, 0, 0, 0.3 * f.R, 0.14 * f.R);
      cairo_restore(cr2);
    }, c.L.body.Darker(0.06));
    (void)cr;
  }
  // Muzzle with whisker dots.
  cairo_t* cr = c.cr;
  cairo_new_path(cr);
  Ellipse(cr, f.x, f.y + 0.1 * f.R, 0.3 * f.R, 0.17 * f.R);
  SetColor(cr, c.L.belly);
  cairo_fill(cr);
  // Three dots a side at 0.13, 0.20 and 0.27 R, the middle one 0.04 R lower. The outermost ends at
  // 0.288 R, just inside the muzzle's 0.3 R. Each fill clears the path, so the next arc starts
  // without a joining line.
  for (int s = -1; s <= 1; s += 2)
    for (int i = 0; i < 3; ++i) {
      cairo_arc(cr, f.x + s * (0.13 + 0.07 * i) * f.R, f.y + (0.1 + 0.04 * (i % 2)) * f.R, 0.018 * f.R, 0, 2 * M_PI);
      SetColor(cr, c.L.outline);
      cairo_fill(cr);
    }
  c.Face(f.x, f.y - 0.15 * f.R, f.R);
  c.MotifFront(a);
}

void Bunny(CreatureCtx& c) {
  Frame f = Of(c);
  Anchors a = Around(f, 0.92, 0.95, f.y - 0.05 * f.R);
  a.headTop.y -= 0.02 * f.R;
  c.MotifBack(a);
  // A round tail made with Part instead of Tail. Its centre lies almost on the body's edge, so the
  // body painted later covers about half of it.
  c.Part(Oval(f.x + 0.82 * f.R, f.y + 0.45 * f.R, 0.22 * f.R, 0.22 * f.R), c.L.belly, 1.2);
  for (int s = -1; s <= 1; s += 2)
    c.Ear({f.x + s * 0.3 * f.R, f.y - 0.72 * f.R}, s * 14, f.R * (0.95 + 0.1 * f.d), f.R * 0.38, EarStyle::Long);
  c.Body(Oval(f.x, f.y, 0.92 * f.R, 0.95 * f.R));
  Feet(c, f, 0.38, 0.86, 0.26, 0.14);
  c.Face(f.x, f.y - 0.05 * f.R, f.R);
  // Bunny nose.
  cairo_new_path(c.cr);
  // Drawn after Face so that the nose stays on top.
  Ellipse(c.cr, f.x, f.y + 0.08 * f.R, 0.05 * f.R, 0.035 * f.R);
  SetColor(c.cr, Color::Hex(0xFF8FA3));
  cairo_fill(c.cr);
  c.MotifFront(a);
}

void Mouse(CreatureCtx& c) {
  Frame f = Of(c);
  Anchors a = Around(f, 1.0, 0.95, f.y);
  c.MotifBack(a);
  c.Tail({f.x + 0.78 * f.R, f.y + 0.35 * f.R}, 48, f.R * (0.75 + 0.15 * f.d), f.R * 0.3);
  for (int s = -1; s <= 1; s += 2)
    c.Ear({f.x + s * 0.6 * f.R, f.y - 0.55 * f.R}, s * 38, f.R * 0.7, f.R * 0.7, EarStyle::Round);
  c.Body(Oval(f.x, f.y, f.R, 0.95 * f.R));
  Feet(c, f, 0.4, 0.86, 0.2, 0.12);
  c.Face(f.x, f.y, f.R);
  // Takes the same centre and size as Face; change them together or the whiskers drift off the
  // face.
  c.Whiskers(f.x, f.y, f.R);
  c.MotifFront(a);
}

void Beetle(CreatureCtx& c) {
  Frame f = Of(c);
  Anchors a = Around(f, 1.05, 0.88, f.y + 0.22 * f.R);
  // Around would put the forehead at 0.22 - 0.36 = -0.14 R; this lowers it to -0.10 R, near the
  // end of the shell's seam. headHalfWidth keeps the value worked out for the old height.
  a.forehead = {f.x, f.y - 0.1 * f.R};
  c.MotifBack(a);
  for (int s = -1; s <= 1; s += 2)
    for (int i = 0; i < 3; ++i) {
      // Legs step outward and upward: (0.45, 0.78), (0.70, 0.68) and (0.95, 0.58) in R. They come
      // before Body, so the shell hides their inner parts.
      double lx = f.x + s * (0.45 + 0.25 * i) * f.R, ly = f.y + (0.78 - 0.1 * i) * f.R;
      c.Part(Oval(lx, ly, 0.1 * f.R, 0.14 * f.R), c.L.outline.Lighter(0.3));
    }
  c.Body(Oval(f.x, f.y, 1.05 * f.R, 0.88 * f.R), 0.6, 0.38, 0.72, 0.48);
  cairo_t* cr = c.cr;
  cairo_new_path(cr);
  // The seam starts just below the shell's top at -0.88 R and stops above the face. Control points
  // 0.04 R to either side give it a slight S bend.
  cairo_move_to(cr, f.x, f.y - 0.86 * f.R);
  cairo_curve_to(cr, f.x + 0.04 * f.R, f.y - 0.5 * f.R, f.x - 0.04 * f.R, f.y - 0.3 * f.R, f.x, f.y - 0.12 * f.R);
  SetColor(cr, c.L.outline.Alpha(0.8));
  cairo_set_line_width(cr, c.Line() * 0.9);
  cairo_stroke(cr);
  c.Face(f.x, f.y + 0.22 * f.R, f.R * 0.88);
  c.MotifFront(a);
}

void Owl(CreatureCtx& c) {
  Frame f = Of(c);
  // One height shared by the anchors, eye discs, face and beak, so moving it moves them together.
  double faceY = f.y - 0.2 * f.R;
  Anchors a = Around(f, 0.92, 1.0, faceY);
  c.MotifBack(a);
  for (int s = -1; s <= 1; s += 2)
    c.Ear({f.x + s * 0.48 * f.R, f.y - 0.72 * f.R}, s * 32, f.R * (0.42 + 0.06 * f.d), f.R * 0.32, EarStyle::Tuft);
  c.Body(Oval(f.x, f.y, 0.92 * f.R, f.R), 1.0, 0.45, 0.58, 0.48);
  cairo_t* cr = c.cr;
  for (int s = -1; s <= 1; s += 2) {
    cairo_new_path(cr);
    // With centres at 0.36 R and radius 0.31 R, the discs leave a gap of 0.1 R between them, where
    // the beak goes. They are painted before Face so that the eyes land on top.
    cairo_arc(cr, f.x + s * 0.36 * f.R, faceY, 0.31 * f.R, 0, 2 * M_PI);
    SetColor(cr, c.L.belly.Lighter(0.3));
    cairo_fill(cr);
  }
  if (f.d >= 1) {
    // Chevron feathers on the chest.
    cairo_set_line_width(cr, c.Line() * 0.7);
    SetColor(cr, c.L.body.Darker(0.15));
    // Gives three chevrons at d = 1 and four at d = 2. Even i goes left and odd i right, 0.06 R
    // lower, while i / 2 picks the row: heights run 0.30, 0.36, 0.43, 0.49 R.
    for (int i = 0; i < 2 + static_cast<int>(f.d); ++i) {
      double cx = f.x + (i % 2 ? 0.15 : -0.15) * f.R, cy = f.y + (0.3 + 0.13 * (i / 2)) * f.R + (i % 2) * 0.06 * f.R;
      cairo_move_to(cr, cx - 0.07 * f.R, cy);
      cairo_line_to(cr, cx, cy + 0.06 * f.R);
      cairo_line_to(cr, cx + 0.07 * f.R, cy);
      cairo_stroke(cr);
    }
  }
  // Placed by hand because Feet paints in c.L.belly and these need a fixed orange.
  for (int s = -1; s <= 1; s += 2) c.Part(Oval(f.x + s * 0.3 * f.R, f.y + 0.95 * f.R, 0.15 * f.R, 0.08 * f.R), Color::Hex(0xFFB347));
  c.Face(f.x, faceY, f.R * 0.95);
  cairo_new_path(cr);
  cairo_move_to(cr, f.x - 0.08 * f.R, faceY + 0.08 * f.R);
  cairo_line_to(cr, f.x + 0.08 * f.R, faceY + 0.08 * f.R);
  cairo_line_to(cr, f.x, faceY + 0.2 * f.R);
  cairo_close_path(cr);
  SetColor(cr, Color::Hex(0xFFB347));
  // Preserving the path leaves the triangle in place for Outline to stroke.
  cairo_fill_preserve(cr);
  Outline(cr, Color::Hex(0xB86E1A), c.Line() * 0.6);
  cairo_new_path(cr);
  c.MotifFront(a);
}

void Golem(CreatureCtx& c) {
  Frame f = Of(c);
  Anchors a = Around(f, 1.12, 0.86, f.y - 0.05 * f.R);
  c.MotifBack(a);
  c.Body([&](cairo_t* cr) {
    // A seven-pointed star whose radii, 1.12 R and 1.0 R, are so close that the points read as
    // blunt corners. The vertical scale of 0.8 flattens it to about 0.9 R high, and restoring
    // before the path is stroked keeps the line width even.
    cairo_save(cr);
    cairo_translate(cr, f.x, f.y);
    cairo_scale(cr, 1.0, 0.8);
    Star(cr, 0, 0, 1.12 * f.R, 1.0 * f.R, 7, 0.3);
    cairo_restore(cr);
  }, 1.0, 0.3, 0.65, 0.45);
  for (int s = -1; s <= 1; s += 2) c.Part(Oval(f.x + s * 1.05 * f.R, f.y + 0.3 * f.R, 0.26 * f.R, 0.24 * f.R), c.L.body.Darker(0.08), 1.2);
  Feet(c, f, 0.45, 0.82, 0.26, 0.12);
  c.Face(f.x, f.y - 0.05 * f.R, f.R);
  c.MotifFront(a);
}

void SnowBear(CreatureCtx& c) {
  Frame f = Of(c);
  double faceY = f.y - 0.35 * f.R;
  Anchors a = Around(f, 0.85, 1.05, faceY);
  c.MotifBack(a);
  for (int s = -1; s <= 1; s += 2)
    c.Ear({f.x + s * 0.52 * f.R, f.y - 0.82 * f.R}, s * 32, f.R * 0.4, f.R * 0.36, EarStyle::Round);
  c.Body(Oval(f.x, f.y, 0.85 * f.R, 1.05 * f.R), 1.0, 0.3, 0.6, 0.68);
  cairo_t* cr = c.cr;
  for (int s = -1; s <= 1; s += 2)
    c.Part([&](cairo_t* cr2) {
      cairo_save(cr2);
      cairo_translate(cr2, f.x + s * 0.82 * f.R, f.y + 0.15 * f.R);
      // The sign is opposite to the side, so the lower ends of both upright ovals swing away from
      // the body.
      cairo_rotate(cr2, -s * 0.45);
      Ellipse(cr2, 0, 0, 0.14 * f.R, 0.32 * f.R);
      cairo_restore(cr2);
    }, c.L.body, 0.6);
  if (f.d >= 1) {
    // The scarf takes the colour of the second element, or red when there is none, and is then
    // paled if the creature has failed. The test comes last so that it applies to both colours.
    Color scarf = c.L.second != Element::None ? ElementColor(c.L.second) : Color::Hex(0xFF6B6B);
    if (c.L.failed) scarf = scarf.Pale(0.5);
    cairo_new_path(cr);
    // The band runs left to right along its upper edge and back along the lower one. Its ends at
    // 0.78 R stay within the body, which is about 0.84 R wide on each side at that height.
    cairo_move_to(cr, f.x - 0.78 * f.R, f.y - 0.12 * f.R);
    cairo_curve_to(cr, f.x - 0.3 * f.R, f.y + 0.02 * f.R, f.x + 0.3 * f.R, f.y + 0.02 * f.R, f.x + 0.78 * f.R, f.y - 0.12 * f.R);
    cairo_line_to(cr, f.x + 0.74 * f.R, f.y + 0.06 * f.R);
    cairo_curve_to(cr, f.x + 0.3 * f.R, f.y + 0.2 * f.R, f.x - 0.3 * f.R, f.y + 0.2 * f.R, f.x - 0.74 * f.R, f.y + 0.06 * f.R);
    cairo_close_path(cr);
    ShadeFill(cr, scarf, f.x, f.y, f.R);
    Outline(cr, scarf.Darker(0.5), c.Line() * 0.8);
    // Drops the band's path, or the hanging end would be filled and outlined together with it.
    cairo_new_path(cr);
    RoundRect(cr, f.x + 0.3 * f.R, f.y + 0.05 * f.R, 0.18 * f.R, 0.42 * f.R, 0.06 * f.R);
    ShadeFill(cr, scarf, f.x + 0.4 * f.R, f.y + 0.2 * f.R, f.R * 0.3);
    Outline(cr, scarf.Darker(0.5), c.Line() * 0.8);
    cairo_new_path(cr);
  }
  Feet(c, f, 0.35, 0.98, 0.24, 0.12);
  c.Face(f.x, faceY, f.R * 0.9);
  c.MotifFront(a);
}

void Slime(CreatureCtx& c) {
  Frame f = Of(c);
  double faceY = f.y + 0.1 * f.R;
  Anchors a = Around(f, 1.05, 0.95, faceY);
  // The body's tip leans right, so the anchor follows it. The tip's curve peaks near (0.15 R,
  // -0.97 R), close to this point.
  a.headTop = {f.x + 0.1 * f.R, f.y - 0.95 * f.R};
  c.MotifBack(a);
  cairo_t* cr = c.cr;
  cairo_new_path(cr);
  // The puddle is wider than the body, 1.2 R against 1.05 R, and goes first, so only its rim shows
  // around the base.
  Ellipse(cr, f.x, f.y + 0.82 * f.R, 1.2 * f.R, 0.16 * f.R);
  SetColor(cr, c.L.body.Darker(0.15).Alpha(0.8));
  cairo_fill(cr);
  c.Body([&](cairo_t* cr2) {
    double R = f.R, x = f.x, y = f.y;
    cairo_move_to(cr2, x - 1.05 * R, y + 0.72 * R);
    // Each curve begins where the last one ended: up the left side, over the tip, down the right
    // side and back along the base. Moving an end point therefore reshapes two curves.
    cairo_curve_to(cr2, x - 1.15 * R, y - 0.1 * R, x - 0.55 * R, y - 0.72 * R, x - 0.05 * R, y - 0.8 * R);
    cairo_curve_to(cr2, x + 0.05 * R, y - 1.0 * R, x + 0.28 * R, y - 1.05 * R, x + 0.22 * R, y - 0.82 * R);
    cairo_curve_to(cr2, x + 0.7 * R, y - 0.7 * R, x + 1.15 * R, y - 0.1 * R, x + 1.05 * R, y + 0.72 * R);
    cairo_curve_to(cr2, x + 0.9 * R, y + 0.92 * R, x - 0.9 * R, y + 0.92 * R, x - 1.05 * R, y + 0.72 * R);
    cairo_close_path(cr2);
  }, 0, 0.45, 0.6, 0.35);
  Gloss(cr, f.x, f.y, f.R, 0.55);
  c.Face(f.x, faceY, f.R);
  c.MotifFront(a);
}

void Kitten(CreatureCtx& c) {
  Frame f = Of(c);
  Anchors a = Around(f, 1.0, 0.9, f.y - 0.05 * f.R);
  c.MotifBack(a);
  c.Tail({f.x + 0.75 * f.R, f.y + 0.4 * f.R}, 35, f.R * (0.72 + 0.1 * f.d), f.R * 0.24);
  for (int s = -1; s <= 1; s += 2)
    c.Ear({f.x + s * 0.55 * f.R, f.y - 0.55 * f.R}, s * 24, f.R * 0.55, f.R * 0.5, EarStyle::Pointy);
  c.Body(Oval(f.x, f.y, f.R, 0.9 * f.R));
  Feet(c, f, 0.4, 0.82, 0.2, 0.12);
  if (f.d >= 1) {
    // A bow on one ear.
    cairo_t* cr = c.cr;
    // s is the bow's size here, not a side: 0.168 R at d = 1 and 0.196 R at d = 2. The centre sits
    // near the root of the right ear and does not depend on d.
    double bx = f.x + 0.5 * f.R, by = f.y - 0.66 * f.R, s = 0.14 * f.R * (1 + 0.2 * f.d);
    Color bow = c.L.failed ? Color::Hex(0xE0C8D4) : Color::Hex(0xFF6FAE);
    for (int side = -1; side <= 1; side += 2) {
      cairo_new_path(cr);
      cairo_move_to(cr, bx, by);
      // Each loop leaves the centre and returns to it, so it is closed already. The knot is drawn
      // afterwards to cover where the two loops meet.
      cairo_curve_to(cr, bx + side * s * 1.4, by - s * 1.1, bx + side * s * 1.5, by + s * 0.9, bx, by);
      ShadeFill(cr, bow, bx, by, s);
      Outline(cr, bow.Darker(0.45), c.Line() * 0.7);
    }
    cairo_new_path(cr);
    cairo_arc(cr, bx, by, s * 0.3, 0, 2 * M_PI);
    SetColor(cr, bow.Darker(0.1));
    cairo_fill(cr);
  }
  c.Face(f.x, f.y - 0.05 * f.R, f.R);
  c.Whiskers(f.x, f.y - 0.05 * f.R, f.R);
  c.MotifFront(a);
}

void BearCub(CreatureCtx& c) {
  Frame f = Of(c);
  double faceY = f.y - 0.1 * f.R;
  Anchors a = Around(f, 1.0, 0.95, faceY);
  c.MotifBack(a);
  for (int s = -1; s <= 1; s += 2)
    c.Ear({f.x + s * 0.62 * f.R, f.y - 0.62 * f.R}, s * 32, f.R * 0.45, f.R * 0.44, EarStyle::Round);
  c.Body(Oval(f.x, f.y, f.R, 0.95 * f.R), 1.0, 0.45, 0.55, 0.4);
  cairo_t* cr = c.cr;
  cairo_new_path(cr);
  Ellipse(cr, f.x, faceY + 0.24 * f.R, 0.3 * f.R, 0.2 * f.R);
  SetColor(cr, c.L.belly);
  cairo_fill(cr);
  Feet(c, f, 0.42, 0.86, 0.22, 0.13);
  Paws(c, f, 0.72, 0.42, 0.24 + 0.03 * f.d);
  if (f.d >= 1)
    for (int s = -1; s <= 1; s += 2) {
      cairo_new_path(cr);
      // Repeats the centre passed to Paws above, so both must change together. The two wraps slant
      // the same way on both paws and end at most 0.22 R out, inside the paw's 0.27 R at d = 1.
      double px = f.x + s * 0.72 * f.R, py = f.y + 0.42 * f.R;
      cairo_move_to(cr, px - 0.2 * f.R, py - 0.06 * f.R);
      cairo_line_to(cr, px + 0.2 * f.R, py - 0.1 * f.R);
      cairo_move_to(cr, px - 0.22 * f.R, py + 0.06 * f.R);
      cairo_line_to(cr, px + 0.22 * f.R, py + 0.02 * f.R);
      SetColor(cr, pal::kWhite.Alpha(0.9));
      cairo_set_line_width(cr, c.Line() * 1.2);
      cairo_stroke(cr);
    }
  c.Face(f.x, faceY, f.R);
  cairo_new_path(cr);
  // The nose spans 0.08 to 0.18 R below faceY, within the upper part of the muzzle, and is drawn
  // after Face to stay on top.
  Ellipse(cr, f.x, faceY + 0.13 * f.R, 0.07 * f.R, 0.05 * f.R);
  SetColor(cr, pal::kInk);
  cairo_fill(cr);
  c.MotifFront(a);
}

void Wisp(CreatureCtx& c) {
  Frame f = Of(c);
  double faceY = f.y - 0.15 * f.R;
  Anchors a = Around(f, 0.9, 1.0, faceY);
  c.MotifBack(a);
  // The trailing curl starts inside the body, so it is painted first and the body hides its root.
  c.Part([&](cairo_t* cr) {
    double R = f.R, x = f.x, y = f.y;
    cairo_move_to(cr, x + 0.5 * R, y + 0.55 * R);
    cairo_curve_to(cr, x + 0.9 * R, y + 0.9 * R, x + 1.3 * R, y + 0.7 * R, x + 1.25 * R, y + 0.35 * R);
    cairo_curve_to(cr, x + 1.2 * R, y + 0.6 * R, x + 0.9 * R, y + 0.6 * R, x + 0.8 * R, y + 0.3 * R);
    cairo_close_path(cr);
  }, c.L.body);
  c.Body([&](cairo_t* cr) {
    double R = f.R, x = f.x, y = f.y;
    cairo_move_to(cr, x - 0.9 * R, y + 0.55 * R);
    cairo_line_to(cr, x - 0.9 * R, y - 0.1 * R);
    // With y pointing down, this arc runs over the top from left to right. It starts exactly where
    // the line before it ends, so no extra segment appears, and its top is at -1.0 R, matching the
    // ry given to Around.
    cairo_arc(cr, x, y - 0.1 * R, 0.9 * R, M_PI, 2 * M_PI);
    cairo_line_to(cr, x + 0.9 * R, y + 0.55 * R);
    // The hem has four scallops meeting at 0.9, 0.45, 0, -0.45 and -0.9 R. The left two mirror the
    // right two, so edit them in pairs.
    cairo_curve_to(cr, x + 0.75 * R, y + 0.9 * R, x + 0.5 * R, y + 0.9 * R, x + 0.45 * R, y + 0.62 * R);
    cairo_curve_to(cr, x + 0.3 * R, y + 0.92 * R, x + 0.05 * R, y + 0.92 * R, x, y + 0.62 * R);
    cairo_curve_to(cr, x - 0.05 * R, y + 0.92 * R, x - 0.3 * R, y + 0.92 * R, x - 0.45 * R, y + 0.62 * R);
    cairo_curve_to(cr, x - 0.5 * R, y + 0.9 * R, x - 0.75 * R, y + 0.9 * R, x - 0.9 * R, y + 0.55 * R);
    cairo_close_path(cr);
  }, 1.0, 0.35, 0.55, 0.4);
  for (int s = -1; s <= 1; s += 2) c.Part(Oval(f.x + s * 0.92 * f.R, f.y + 0.15 * f.R, 0.16 * f.R, 0.1 * f.R), c.L.body);
  c.Face(f.x, faceY, f.R);
  c.MotifFront(a);
}

void Fennec(CreatureCtx& c) {
  Frame f = Of(c);
  Anchors a = Around(f, 0.95, 0.9, f.y);
  c.MotifBack(a);
  c.Tail({f.x + 0.7 * f.R, f.y + 0.45 * f.R}, 52, f.R * (0.85 + 0.15 * f.d), f.R * 0.5);
  for (int s = -1; s <= 1; s += 2)
    c.Ear({f.x + s * 0.45 * f.R, f.y - 0.55 * f.R}, s * 32, f.R * (0.9 + 0.08 * f.d), f.R * 0.56, EarStyle::Pointy);
  c.Body(Oval(f.x, f.y, 0.95 * f.R, 0.9 * f.R));
  // Unlike Pup's, these cheek tufts do not depend on d.
  for (int s = -1; s <= 1; s += 2) c.Part(Oval(f.x + s * 0.86 * f.R, f.y + 0.2 * f.R, 0.18 * f.R, 0.14 * f.R), c.L.belly, 1.0);
  Feet(c, f, 0.38, 0.82, 0.2, 0.12);
  c.Face(f.x, f.y, f.R);
  c.MotifFront(a);
}

void Robo(CreatureCtx& c) {
  Frame f = Of(c);
  Anchors a = Around(f, 0.95, 0.85, f.y - 0.1 * f.R);
  // The body is a rounded box, so the oval formulas do not fit: they would give a half width of
  // about 0.78 R where the box has 0.95 R. The top moves above the box's edge at 0.85 R, to where
  // the antenna stands.
  a.headTop = {f.x, f.y - 1.2 * f.R};
  a.headHalfWidth = 0.95 * f.R;
  c.MotifBack(a);
  cairo_t* cr = c.cr;
  cairo_new_path(cr);
  cairo_move_to(cr, f.x, f.y - 0.8 * f.R);
  // The rod's tip and the ball share the 0.1 * f.d term, so the ball stays on the end as the
  // antenna grows.
  cairo_line_to(cr, f.x, f.y - (1.12 + 0.1 * f.d) * f.R);
  SetColor(cr, c.L.outline);
  cairo_set_line_width(cr, c.Line() * 1.2);
  cairo_stroke(cr);
  cairo_arc(cr, f.x, f.y - (1.15 + 0.1 * f.d) * f.R, 0.1 * f.R, 0, 2 * M_PI);
  ShadeFill(cr, c.L.failed ? Color::Hex(0xC9C3BA) : Color::Hex(0xFF6B6B), f.x, f.y - 1.15 * f.R, 0.12 * f.R);
  Outline(cr, c.L.outline, c.Line() * 0.8);
  cairo_new_path(cr);
  for (int s = -1; s <= 1; s += 2) {
    c.Part(Oval(f.x + s * 0.62 * f.R, f.y + 0.25 * f.R, 0.1 * f.R, 0.1 * f.R), c.L.body);
    // The legs run from 0.7 to 0.98 R and the box ends at 0.85 R, so only the lowest 0.13 R shows
    // once the body is painted.
    c.Part([&](cairo_t* cr2) { RoundRect(cr2, f.x + s * 0.45 * f.R - 0.16 * f.R, f.y + 0.7 * f.R, 0.32 * f.R, 0.28 * f.R, 0.08 * f.R); },
           c.L.body.Darker(0.1));
  }
  c.Body([&](cairo_t* cr2) { RoundRect(cr2, f.x - 0.95 * f.R, f.y - 0.85 * f.R, 1.9 * f.R, 1.7 * f.R, 0.5 * f.R); }, 0, 0.42,
         0.55, 0.3);
  for (int s = -1; s <= 1; s += 2) {
    c.Part(Oval(f.x + s * 1.0 * f.R, f.y - 0.15 * f.R, 0.12 * f.R, 0.18 * f.R), c.L.accent);
    if (f.d >= 1)
      c.Part([&](cairo_t* cr2) {
        // The arms start 0.96 R from the centre, just outside the box, and lengthen from 0.45 R at
        // d = 1 to 0.55 R at d = 2.
        RoundRect(cr2, f.x + s * (1.05 * f.R) - 0.09 * f.R, f.y + 0.1 * f.R, 0.18 * f.R, (0.35 + 0.1 * f.d) * f.R, 0.08 * f.R);
      }, c.L.body.Darker(0.08));
  }
  c.Face(f.x, f.y - 0.1 * f.R, f.R);
  c.MotifFront(a);
}

void BatCat(CreatureCtx& c) {
  Frame f = Of(c);
  Anchors a = Around(f, 1.0, 0.92, f.y - 0.02 * f.R);
  c.MotifBack(a);
  c.Tail({f.x + 0.7 * f.R, f.y + 0.5 * f.R}, 70, f.R * 0.5, f.R * 0.16);
  for (int s = -1; s <= 1; s += 2)
    c.Ear({f.x + s * 0.5 * f.R, f.y - 0.6 * f.R}, s * 18, f.R * (0.66 + 0.06 * f.d), f.R * 0.44, EarStyle::Pointy);
  c.Body(Oval(f.x, f.y, f.R, 0.92 * f.R));
  Feet(c, f, 0.38, 0.84, 0.2, 0.12);
  c.Face(f.x, f.y - 0.02 * f.R, f.R);
  c.MotifFront(a);
}

void Dragonling(CreatureCtx& c) {
  Frame f = Of(c);
  Anchors a = Around(f, 0.98, 0.95, f.y - 0.05 * f.R);
  c.MotifBack(a);
  c.Tail({f.x + 0.75 * f.R, f.y + 0.5 * f.R}, 65, f.R * (0.7 + 0.1 * f.d), f.R * 0.34);
  for (int s = -1; s <= 1; s += 2)
    c.Ear({f.x + s * 0.78 * f.R, f.y - 0.35 * f.R}, s * 62, f.R * 0.36, f.R * 0.3, EarStyle::Pointy);
  c.Body(Oval(f.x, f.y, 0.98 * f.R, 0.95 * f.R), 0.4, 0.4, 0.55, 0.48);
  Feet(c, f, 0.42, 0.86, 0.22, 0.13);
  c.Face(f.x, f.y - 0.05 * f.R, f.R);
  cairo_t* cr = c.cr;
  // Two nostrils 0.1 R apart, added after Face so that it cannot cover them.
  for (int s = -1; s <= 1; s += 2) {
    cairo_new_path(cr);
    cairo_arc(cr, f.x + s * 0.05 * f.R, f.y + 0.08 * f.R, 0.018 * f.R, 0, 2 * M_PI);
    SetColor(cr, c.L.outline);
    cairo_fill(cr);
  }
  c.MotifFront(a);
}

}  // namespace

// Picks the plan by its place in the table, so reordering the entries changes the shape of
// existing lines. Adding one means changing each 16 below as well.
void DrawPlan(CreatureCtx& c, int line) {
  using Plan = void (*)(CreatureCtx&);
  static const Plan plans[16] = {Pup, Seal, Bunny, Mouse, Beetle, Owl, Golem, SnowBear,
                                 Slime, Kitten, BearCub, Wisp, Fennec, Robo, BatCat, Dragonling};
  // Wraps any number into 0..15. In C++ -1 % 16 is -1, so 16 is added and the remainder taken
  // again: -1 gives 15, Dragonling, and 16 gives 0, Pup.
  plans[((line % 16) + 16) % 16](c);
}

}  // namespace art
