// The playable characters: a standing figure, an icon, and the sky-dive and happy heads.
// People (boy, girl) and animal friends (cat, bunny, bear, fox) and a robot, drawn by kind
// in the character's own colour.
#include <cmath>

#include "ArtSet.h"
#include "CreatureKit.h"
#include "Renderer.h"

namespace art {

namespace {

// Chooses the eyes and mouth, and in SkyDive also the wind that lifts hair, ears and antenna.
// Figure passes Normal to Head, so the other two moods appear only in the separate head sprites.
enum class Mood { Normal, SkyDive, Happy };

const Color kSkin = Color::Hex(0xFFDDBF);
const Color kInkC = Color::Hex(0x3A2A35);

// KindOf sets exactly one of the three flags. The fur colour is also the face colour for people
// (skin) and the robot (grey shell), so Head fills every face from it without asking the kind.
struct Kind {
  bool human, animal, robot;
  Color fur;
};

// Any name not listed here, "boy" and "girl" included, ends up as a person. The two are told apart
// later by s.kind itself: a person with some other name gets hair but neither pigtails nor cap.
Kind KindOf(const CharacterSpec& s) {
  if (s.kind == "cat") return {false, true, false, Color::Hex(0xFFB347)};
  if (s.kind == "bunny") return {false, true, false, Color::Hex(0xFFF4F8)};
  if (s.kind == "bear") return {false, true, false, Color::Hex(0xB98A5E)};
  if (s.kind == "fox") return {false, true, false, Color::Hex(0xFF8A3D)};
  if (s.kind == "robot") return {false, false, true, Color::Hex(0xC9D3DD)};
  return {true, false, false, kSkin};
}

// Draws the whole soft face, cheeks and mouth included, for people and animals; the robot has its
// own in Head. The point (cx, cy) is the middle of the eye line and r the head radius. Every
// offset and line width is a fraction of r, so the face scales as one.
void Eyes(cairo_t* cr, double cx, double cy, double r, Mood mood) {
  for (int side = -1; side <= 1; side += 2) {
    double ex = cx + side * r * 0.36, ey = cy;
    cairo_new_path(cr);
    if (mood == Mood::Happy) {
      // Cairo's y axis points down, so the arc from 1.1 to 1.9 pi passes through 1.5 pi, the top
      // of the circle. That gives an eye squeezed shut in an upward arch.
      cairo_arc(cr, ex, ey + r * 0.04, r * 0.11, M_PI * 1.1, M_PI * 1.9);
      SetColor(cr, kInkC);
      cairo_set_line_width(cr, r * 0.05);
      cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
      cairo_stroke(cr);
      continue;
    }
    double k = mood == Mood::SkyDive ? 1.15 : 1.0;
    Ellipse(cr, ex, ey, r * 0.1 * k, r * 0.13 * k);
    SetColor(cr, kInkC);
    cairo_fill(cr);
    // cairo_fill has emptied the path, so the highlight starts as a shape of its own and is not
    // joined to the eye.
    cairo_arc(cr, ex + r * 0.03, ey - r * 0.045, r * 0.04 * k, 0, 2 * M_PI);
    SetColor(cr, pal::kWhite);
    cairo_fill(cr);
  }
  for (int side = -1; side <= 1; side += 2) {
    cairo_new_path(cr);
    Ellipse(cr, cx + side * r * 0.55, cy + r * 0.2, r * 0.12, r * 0.07);
    SetColor(cr, pal::kBlush.Alpha(mood == Mood::Happy ? 0.75 : 0.5));
    cairo_fill(cr);
  }
  double my = cy + r * 0.28;
  cairo_new_path(cr);
  if (mood == Mood::Normal) {
    cairo_move_to(cr, cx - r * 0.12, my);
    cairo_curve_to(cr, cx - r * 0.06, my + r * 0.08, cx + r * 0.06, my + r * 0.08, cx + r * 0.12, my);
    SetColor(cr, kInkC);
    cairo_set_line_width(cr, r * 0.04);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
  } else {
    if (mood == Mood::SkyDive)
      Ellipse(cr, cx, my + r * 0.04, r * 0.09, r * 0.11);
    else {
      cairo_move_to(cr, cx - r * 0.18, my - r * 0.02);
      cairo_curve_to(cr, cx - r * 0.16, my + r * 0.22, cx + r * 0.16, my + r * 0.22, cx + r * 0.18, my - r * 0.02);
      cairo_close_path(cr);
    }
    SetColor(cr, Color::Hex(0x7A2E3A));
    // The mouth path has to survive the fill because the clip below is made from it. The clip then
    // cuts the tongue to the mouth: in the dive the opening ends at my + 0.15r and the tongue
    // starts at my + 0.09r, so only that strip shows. The restore lifts the clip again.
    cairo_fill_preserve(cr);
    cairo_save(cr);
    cairo_clip(cr);
    Ellipse(cr, cx, my + r * 0.16, r * 0.1, r * 0.07);
    SetColor(cr, Color::Hex(0xFF8FA3));
    cairo_fill(cr);
    cairo_restore(cr);
  }
}

// Has to run before the face is painted, since the face covers the ear roots. Each ear is drawn
// upright around its own root, with negative y as up, and then turned into place.
void AnimalEars(cairo_t* cr, const CharacterSpec& s, const Kind& k, double cx, double cy, double r, double wind) {
  Color out = k.fur.Darker(0.5);
  for (int side = -1; side <= 1; side += 2) {
    cairo_save(cr);
    cairo_translate(cr, cx + side * r * 0.55, cy - r * 0.65);
    // Multiplying by side mirrors the tilt so both ears lean outward: 0.35 rad (about 20 degrees)
    // at rest and 0.65 rad (about 37 degrees) with wind at 1.
    cairo_rotate(cr, side * (0.35 + wind * 0.3));
    cairo_new_path(cr);
    if (s.kind == "bunny") {
      Ellipse(cr, 0, -r * 0.55, r * 0.18, r * 0.55);
    } else if (s.kind == "bear") {
      Ellipse(cr, 0, -r * 0.05, r * 0.24, r * 0.24);
    } else {
      // Cat and fox share this triangle. A further animal added to KindOf would get it too, unless
      // it has a branch both here and in the matching chain for the inner ear below.
      cairo_move_to(cr, -r * 0.26, r * 0.1);
      cairo_line_to(cr, 0, -r * 0.5);
      cairo_line_to(cr, r * 0.26, r * 0.1);
      cairo_close_path(cr);
    }
    ShadeFill(cr, k.fur, 0, -r * 0.2, r * 0.6);
    Outline(cr, out, r * 0.05);
    cairo_new_path(cr);
    if (s.kind == "bunny")
      Ellipse(cr, 0, -r * 0.55, r * 0.09, r * 0.4);
    else if (s.kind == "bear")
      Ellipse(cr, 0, -r * 0.05, r * 0.12, r * 0.12);
    else {
      cairo_move_to(cr, -r * 0.13, r * 0.02);
      cairo_line_to(cr, 0, -r * 0.3);
      cairo_line_to(cr, r * 0.13, r * 0.02);
      cairo_close_path(cr);
    }
    SetColor(cr, Color::Hex(0xFFB3C7));
    cairo_fill(cr);
    cairo_restore(cr);
  }
}

// Paints from back to front, so the order of the blocks matters: pigtails, ears and antenna first,
// then the face, its markings and features, then hair and cap, and last the goggles or sparkles.
// The point (cx, cy) is the centre of the face, and r is slightly more than its half width of
// 0.95r; ears, hair and antenna reach well beyond it.
void Head(cairo_t* cr, const CharacterSpec& s, Mood mood, double cx, double cy, double r) {
  Kind k = KindOf(s);
  // Works as a multiplier in the offsets below, so the resting pose is the same formula with the
  // wind term at zero.
  double wind = mood == Mood::SkyDive ? 1 : 0;
  // Two people of one kind still differ by their hair.
  static const uint32_t hairs[] = {0x5B3A22, 0xB5651D, 0x2E2A33, 0xE0A84F, 0x8A3B2E, 0x6B4F8A};
  // The index walks through the six colours, with girls one step ahead: index 7 gives entry 1 for
  // a boy and entry 2 for a girl. The lookup relies on s.index not being negative.
  Color hair = Color::Hex(hairs[(s.index + (s.kind == "girl" ? 1 : 0)) % 6]);
  // The first two characters get fixed colours. At index 0 this equals the table's choice; at
  // index 1 it replaces entry 2 for a girl and entry 1 for anyone else.
  if (s.index < 2) hair = s.kind == "girl" ? Color::Hex(0xB5651D) : Color::Hex(0x5B3A22);
  if (k.human && s.kind == "girl") {
    // Pigtails behind the head, lifted by the wind in the dive.
    for (int side = -1; side <= 1; side += 2) {
      cairo_save(cr);
      cairo_translate(cr, cx + side * r * 0.92, cy - r * 0.2);
      // A pigtail is drawn hanging down from its tie, and the opposite sign swings it outward. At
      // rest it turns 0.45 rad; in the dive 2.05 rad, which is past the horizontal at about 1.57,
      // so it points up.
      cairo_rotate(cr, -side * (0.45 + wind * 1.6));
      cairo_new_path(cr);
      Ellipse(cr, 0, r * 0.35, r * 0.24, r * 0.42);
      ShadeFill(cr, hair, 0, r * 0.3, r * 0.5);
      Outline(cr, hair.Darker(0.5), r * 0.05);
      cairo_new_path(cr);
      cairo_arc(cr, 0, -r * 0.02, r * 0.1, 0, 2 * M_PI);
      SetColor(cr, s.color);
      cairo_fill(cr);
      cairo_restore(cr);
    }
  }
  if (k.animal) AnimalEars(cr, s, k, cx, cy, r, wind);
  if (k.robot) {
    cairo_new_path(cr);
    cairo_move_to(cr, cx, cy - r * 0.9);
    cairo_line_to(cr, cx + wind * r * 0.2, cy - r * 1.25);
    SetColor(cr, Color::Hex(0x5C6B78));
    cairo_set_line_width(cr, r * 0.06);
    cairo_stroke(cr);
    cairo_arc(cr, cx + wind * r * 0.2, cy - r * 1.28, r * 0.1, 0, 2 * M_PI);
    SetColor(cr, s.color);
    cairo_fill(cr);
  }
  // Face.
  cairo_new_path(cr);
  // Both head shapes are 1.9r wide, so the goggle strap, which runs from -0.95r to 0.95r, suits
  // either one.
  if (k.robot)
    RoundRect(cr, cx - r * 0.95, cy - r * 0.9, r * 1.9, r * 1.75, r * 0.45);
  else
    Ellipse(cr, cx, cy, r * 0.95, r * 0.9);
  ShadeFill(cr, k.fur, cx, cy, r);
  Outline(cr, k.fur.Darker(0.55), r * 0.05);
  cairo_new_path(cr);
  // The pale muzzle must come before Eyes, which draws the mouth on top of it. The nose follows
  // after Eyes for the same reason.
  if (s.kind == "fox" || s.kind == "cat") {
    Ellipse(cr, cx, cy + r * 0.3, r * 0.5, r * 0.35);
    SetColor(cr, Color::Hex(0xFFF4E6));
    cairo_fill(cr);
  }
  if (s.kind == "cat") {
    for (int i = -1; i <= 1; ++i) {
      cairo_new_path(cr);
      cairo_move_to(cr, cx + i * r * 0.2, cy - r * 0.88);
      cairo_line_to(cr, cx + i * r * 0.17, cy - r * 0.6);
      SetColor(cr, k.fur.Darker(0.3));
      cairo_set_line_width(cr, r * 0.07);
      cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
      cairo_stroke(cr);
    }
  }
  // The robot skips Eyes and so has no blush. Only its eyes follow the mood, as stroked arcs when
  // happy and filled discs otherwise; the mouth is the same smile in all three.
  if (k.robot) {
    cairo_new_path(cr);
    RoundRect(cr, cx - r * 0.7, cy - r * 0.45, r * 1.4, r * 0.95, r * 0.3);
    SetColor(cr, Color::Hex(0x2E3A46));
    cairo_fill(cr);
    // Glowing screen eyes.
    for (int side = -1; side <= 1; side += 2) {
      cairo_new_path(cr);
      if (mood == Mood::Happy)
        cairo_arc(cr, cx + side * r * 0.3, cy, r * 0.12, M_PI * 1.1, M_PI * 1.9);
      else
        cairo_arc(cr, cx + side * r * 0.3, cy - r * 0.02, r * 0.11, 0, 2 * M_PI);
      SetColor(cr, Color::Hex(0x7CF3FF));
      cairo_set_line_width(cr, r * 0.06);
      if (mood == Mood::Happy)
        cairo_stroke(cr);
      else
        cairo_fill(cr);
    }
    cairo_new_path(cr);
    cairo_move_to(cr, cx - r * 0.15, cy + r * 0.25);
    cairo_curve_to(cr, cx - r * 0.05, cy + r * 0.33, cx + r * 0.05, cy + r * 0.33, cx + r * 0.15, cy + r * 0.25);
    SetColor(cr, Color::Hex(0x7CF3FF));
    cairo_set_line_width(cr, r * 0.05);
    cairo_stroke(cr);
  } else {
    // The eye line sits at cy + 0.05r, which puts the mouth at cy + 0.33r and leaves room for the
    // cat's and fox's nose at cy + 0.2r.
    Eyes(cr, cx, cy + r * 0.05, r, mood);
  }
  if (s.kind == "cat" || s.kind == "fox") {
    cairo_new_path(cr);
    Ellipse(cr, cx, cy + r * 0.2, r * 0.06, r * 0.04);
    SetColor(cr, Color::Hex(0xFF7F9A));
    cairo_fill(cr);
  }
  if (k.human) {
    // Hair over the top of the head; swept up when falling.
    cairo_new_path(cr);
    cairo_move_to(cr, cx - r * 0.97, cy - r * 0.05);
    // The two curves meet above the middle of the face, 1.02r up at rest and 1.32r up in the dive.
    cairo_curve_to(cr, cx - r * 1.05, cy - r * 0.9, cx - r * 0.4, cy - r * (1.1 + 0.25 * wind), cx, cy - r * (1.02 + 0.3 * wind));
    cairo_curve_to(cr, cx + r * 0.4, cy - r * (1.1 + 0.25 * wind), cx + r * 1.05, cy - r * 0.9, cx + r * 0.97, cy - r * 0.05);
    int tufts = 5;
    for (int i = tufts; i >= 0; --i) {
      double t = static_cast<double>(i) / tufts;
      double x = cx + r * (0.95 - 1.9 * t), y = cy - r * (0.4 + 0.15 * std::sin(t * M_PI));
      cairo_line_to(cr, x + r * 0.12, y - r * 0.2);
      cairo_line_to(cr, x, y);
    }
    cairo_close_path(cr);
    ShadeFill(cr, hair, cx, cy - r * 0.6, r);
    Outline(cr, hair.Darker(0.5), r * 0.05);
    cairo_new_path(cr);
    if (s.kind == "boy") {
      // A cap in his colour.
      cairo_move_to(cr, cx - r * 0.85, cy - r * 0.55);
      cairo_curve_to(cr, cx - r * 0.8, cy - r * 1.15, cx + r * 0.8, cy - r * 1.15, cx + r * 0.85, cy - r * 0.55);
      cairo_close_path(cr);
      ShadeFill(cr, s.color, cx, cy - r * 0.8, r);
      Outline(cr, s.color.Darker(0.5), r * 0.05);
      cairo_new_path(cr);
      // The brim is centred 0.55r to the right and reaches from 0.05r to 1.05r, so the cap looks
      // turned to that side.
      Ellipse(cr, cx + r * 0.55, cy - r * 0.55, r * 0.5, r * 0.12);
      ShadeFill(cr, s.color.Darker(0.1), cx + r * 0.5, cy - r * 0.55, r * 0.5);
      Outline(cr, s.color.Darker(0.5), r * 0.05);
      cairo_new_path(cr);
    }
  }
  // Comes after hair and cap so the goggles lie on top of them. The lenses end 0.18r above the
  // centre, while the enlarged eyes begin about 0.1r above it (0.13r for the robot), so the eyes
  // stay uncovered.
  if (mood == Mood::SkyDive) {
    // Goggles on the forehead and speed lines.
    cairo_new_path(cr);
    cairo_move_to(cr, cx - r * 0.95, cy - r * 0.35);
    cairo_line_to(cr, cx + r * 0.95, cy - r * 0.35);
    SetColor(cr, Color::Hex(0x4A3B33));
    cairo_set_line_width(cr, r * 0.1);
    cairo_stroke(cr);
    for (int side = -1; side <= 1; side += 2) {
      cairo_new_path(cr);
      cairo_arc(cr, cx + side * r * 0.33, cy - r * 0.38, r * 0.2, 0, 2 * M_PI);
      SetColor(cr, Color::Hex(0x9AD0F5, 0.9));
      // Keeps the circle in the path so that the rim is drawn around the same lens.
      cairo_fill_preserve(cr);
      Outline(cr, s.color.Darker(0.3), r * 0.07);
      cairo_new_path(cr);
      cairo_arc(cr, cx + side * r * 0.33 - r * 0.06, cy - r * 0.44, r * 0.05, 0, 2 * M_PI);
      SetColor(cr, pal::kWhite);
      cairo_fill(cr);
    }
    cairo_new_path(cr);
    // Collects four separate lines in one path for a single stroke. They stand at -0.825r,
    // -0.275r, 0.275r and 0.825r from the centre, and their lengths alternate between 0.25r and
    // 0.35r.
    for (int i = 0; i < 4; ++i) {
      double x = cx + (i - 1.5) * r * 0.55;
      cairo_move_to(cr, x, cy - r * 1.25);
      cairo_line_to(cr, x, cy - r * (1.5 + 0.1 * (i % 2)));
    }
    SetColor(cr, pal::kWhite.Alpha(0.9));
    cairo_set_line_width(cr, r * 0.05);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
  }
  if (mood == Mood::Happy) {
    Sparkle(cr, cx - r * 1.05, cy - r * 0.75, r * 0.16, pal::kStar);
    Sparkle(cr, cx + r * 1.1, cy - r * 0.5, r * 0.12, pal::kStar);
  }
}

// The whole figure, or (head false) only its body, standing or spread out in the dive.
void Figure(cairo_t* cr, const CharacterSpec& s, double w, double h, bool dive = false, bool head = true) {
  Kind k = KindOf(s);
  // All proportions follow from w and h. For 320 by 480 the head has radius 96 around (160, 139.2)
  // and the body runs from 211.2 to 412.8. A round head ends at 225.6, so it overlaps the body by
  // about 14 units and no gap shows at the neck.
  double cx = w / 2, headR = w * 0.3, headY = headR * 1.45;
  double bodyTop = headY + headR * 0.75, bodyBottom = h * 0.86;
  Color limb = k.human ? kSkin : k.fur;
  Color shoe = Color::Hex(0x4A3B33);
  // Legs and shoes; in the dive they kick out from the hips.
  for (int side = -1; side <= 1; side += 2) {
    cairo_save(cr);
    if (dive) {
      // Turns the leg about its hip: move the hip to the origin, rotate, move back. The drawing
      // code below can then use the same coordinates for both poses.
      cairo_translate(cr, cx + side * w * 0.12, bodyBottom - h * 0.06);
      cairo_rotate(cr, side * -0.55);
      cairo_translate(cr, -(cx + side * w * 0.12), -(bodyBottom - h * 0.06));
    }
    cairo_new_path(cr);
    RoundRect(cr, cx + side * w * 0.12 - w * 0.07, bodyBottom - h * 0.06, w * 0.14, h * 0.12, w * 0.05);
    // Only people wear blue trousers; the others show their own fur or shell colour. The leg
    // reaches 0.06h above bodyBottom, and the tunic painted later hides that upper half when
    // standing.
    ShadeFill(cr, k.human ? Color::Hex(0x4C6EF5) : limb, cx, bodyBottom, w * 0.3);
    Outline(cr, Color::Hex(0x2E2442), w * 0.012);
    cairo_new_path(cr);
    Ellipse(cr, cx + side * w * 0.14, bodyBottom + h * 0.065, w * 0.11, h * 0.035);
    ShadeFill(cr, k.robot ? Color::Hex(0x8795A3) : shoe, cx, bodyBottom, w * 0.3);
    Outline(cr, Color::Hex(0x2E2442), w * 0.012);
    cairo_restore(cr);
  }
  // Arms; raised and spread wide in the dive.
  for (int side = -1; side <= 1; side += 2) {
    cairo_save(cr);
    cairo_translate(cr, cx + side * w * 0.2, bodyTop + h * 0.05);
    // The arm is drawn hanging from the shoulder at the origin. A turn of 0.35 rad holds it
    // slightly away from the body, and 2.5 rad (about 143 degrees) swings it outward and up.
    cairo_rotate(cr, side * (dive ? -2.5 : -0.35));
    cairo_new_path(cr);
    RoundRect(cr, -w * 0.055, 0, w * 0.11, h * 0.2, w * 0.05);
    ShadeFill(cr, s.color, 0, h * 0.05, w * 0.2);
    Outline(cr, s.color.Darker(0.5), w * 0.012);
    cairo_new_path(cr);
    cairo_arc(cr, 0, h * 0.21, w * 0.06, 0, 2 * M_PI);
    ShadeFill(cr, limb, 0, h * 0.21, w * 0.07);
    Outline(cr, limb.Darker(0.5), w * 0.012);
    cairo_restore(cr);
  }
  // Body: a rounded tunic in the character's colour.
  cairo_new_path(cr);
  cairo_move_to(cr, cx - w * 0.18, bodyTop);
  cairo_line_to(cr, cx + w * 0.18, bodyTop);
  cairo_curve_to(cr, cx + w * 0.28, bodyTop + h * 0.1, cx + w * 0.3, bodyBottom - h * 0.05, cx + w * 0.27, bodyBottom);
  cairo_line_to(cr, cx - w * 0.27, bodyBottom);
  cairo_curve_to(cr, cx - w * 0.3, bodyBottom - h * 0.05, cx - w * 0.28, bodyTop + h * 0.1, cx - w * 0.18, bodyTop);
  cairo_close_path(cr);
  ShadeFill(cr, s.color, cx, (bodyTop + bodyBottom) / 2, w * 0.35);
  Outline(cr, s.color.Darker(0.5), w * 0.014);
  cairo_new_path(cr);
  if (s.kind == "girl") {
    cairo_move_to(cr, cx - w * 0.27, bodyBottom);
    cairo_curve_to(cr, cx - w * 0.3, bodyBottom + h * 0.02, cx + w * 0.3, bodyBottom + h * 0.02, cx + w * 0.27, bodyBottom);
    SetColor(cr, pal::kWhite);
    cairo_set_line_width(cr, w * 0.03);
    cairo_stroke(cr);
  }
  // A star badge on the chest.
  Star(cr, cx, bodyTop + h * 0.1, w * 0.06, w * 0.028, 5);
  SetColor(cr, pal::kStar);
  cairo_fill_preserve(cr);
  Outline(cr, Color::Hex(0xC78A12), w * 0.008);
  cairo_new_path(cr);
  if (s.kind == "cat" || s.kind == "fox") {
    cairo_new_path(cr);
    cairo_move_to(cr, cx + w * 0.22, bodyBottom - h * 0.04);
    cairo_curve_to(cr, cx + w * 0.45, bodyBottom - h * 0.02, cx + w * 0.48, bodyTop, cx + w * 0.38, bodyTop - h * 0.02);
    SetColor(cr, k.fur.Darker(0.45));
    cairo_set_line_width(cr, w * 0.09);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // Two strokes along one path make an outlined tail: the dark one is 0.09w wide and the fur one
    // 0.065w, which leaves an edge of 0.0125w on each side, or 4 units at w = 320. The path must
    // be preserved for the second stroke.
    cairo_stroke_preserve(cr);
    SetColor(cr, k.fur);
    cairo_set_line_width(cr, w * 0.065);
    cairo_stroke(cr);
  }
  // Comes last so the chin covers the top of the tunic. Without the head the rest stays exactly
  // where it was, as its position never depends on this flag.
  if (head) Head(cr, s, Mood::Normal, cx, headY, headR);
}

}  // namespace

// Registers six sprites for each character, all named after s.index, so two specs with the same
// index would produce the same names. Each drawing function holds its own copy of the spec and can
// run after the characters vector is gone.
void CharacterArt::Add(SpriteList& list, const std::vector<CharacterSpec>& characters) {
  for (const CharacterSpec& s : characters) {
    std::string base = "character/" + std::to_string(s.index);
    Sprite& fig = list.Add(base, 320, 480, [s](cairo_t* cr) {
      DrawFitted(cr, 320, 480, 320, 480, 6, [&](cairo_t* rc) { Figure(rc, s, 320, 480); });
    });
    // Set before the next Add, so it does not matter whether adding a sprite moves the earlier
    // ones.
    fig.pivotY = 0.02;  // stands on its feet
    list.Add(base + "_icon", 256, 256, [s](cairo_t* cr) {
      cairo_new_path(cr);
      cairo_arc(cr, 128, 128, 120, 0, 2 * M_PI);
      ShadeFill(cr, s.color.Lighter(0.55), 128, 128, 120);
      Outline(cr, pal::kWhite, 8);
      cairo_save(cr);
      cairo_new_path(cr);
      // The clip stops at 116, the inner edge of an 8-wide ring centred on radius 120, so the head
      // cannot paint over the white border.
      cairo_arc(cr, 128, 128, 116, 0, 2 * M_PI);
      cairo_clip(cr);
      DrawFitted(cr, 256, 256, 256, 256, 24, [&](cairo_t* rc) { Head(rc, s, Mood::Normal, 128, 140, 82); });
      cairo_restore(cr);
    });
    list.Add(base + "_skydive", 256, 256, [s](cairo_t* cr) {
      DrawFitted(cr, 256, 256, 256, 256, 6, [&](cairo_t* rc) { Head(rc, s, Mood::SkyDive, 128, 140, 82); });
    });
    list.Add(base + "_happy", 256, 256, [s](cairo_t* cr) {
      DrawFitted(cr, 256, 256, 256, 256, 6, [&](cairo_t* rc) { Head(rc, s, Mood::Happy, 128, 140, 82); });
    });
    // Bodies for the sky dive's heads: the neck sits where the standing figure's head would,
    // so a head placed there fits both (the figure's own box, not fitted, so it stays put).
    for (bool dive : {true, false}) {
      Sprite& body = list.Add(base + (dive ? "_dive" : "_stand"), 320, 480,
                              [s, dive](cairo_t* cr) { Figure(cr, s, 320, 480, dive, false); });
      body.pivotY = 0.02;
    }
  }
}

}  // namespace art
