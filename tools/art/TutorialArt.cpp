// The tutorial's guide: the pointing hand, the corners of the hot spot cut out of the dim
// layer (a 9-slice the game tints with the dim colour), the glowing ring around the hot spot
// and the swipe hint's double arrow.
#include <cmath>

#include "ArtSet.h"
#include "Paint.h"
#include "Palette.h"

namespace art {

namespace {

Sprite& Nine(SpriteList& list, const std::string& name, int w, int h, int border, std::function<void(cairo_t*)> draw) {
  Sprite& s = list.Add(name, w, h, std::move(draw));
  s.nineSlice = true;
  s.border = {border, border, border, border};
  return s;
}

// The shapes of a gloved hand pointing straight down, fingertip at (90, 212) of a 180 x 220
// design box: the fist, the index finger, two curled knuckles and the thumb.
void HandShapes(cairo_t* cr) {
  RoundRect(cr, 30, 44, 120, 92, 40);
  cairo_new_sub_path(cr);
  RoundRect(cr, 68, 96, 42, 116, 21);
  cairo_new_sub_path(cr);
  cairo_arc(cr, 126, 128, 19, 0, 2 * M_PI);
  cairo_new_sub_path(cr);
  cairo_arc(cr, 143, 112, 15, 0, 2 * M_PI);
  cairo_new_sub_path(cr);
  Ellipse(cr, 36, 98, 17, 28);
}

void Hand(cairo_t* cr) {
  cairo_translate(cr, 10, 10);
  // One outline around the whole hand: every shape stroked wide first, then filled over.
  cairo_new_path(cr);
  HandShapes(cr);
  SetColor(cr, pal::kText);
  cairo_set_line_width(cr, 14);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
  cairo_new_path(cr);
  HandShapes(cr);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  VerticalFill(cr, pal::kWhite, pal::kCream.Darker(0.05), 40, 212);
  cairo_new_path(cr);
  // Creases: the finger's joints and the line between the curled fingers.
  SetColor(cr, pal::kCreamBorder.Darker(0.15));
  cairo_set_line_width(cr, 4);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (double y : {150.0, 178.0}) {
    cairo_move_to(cr, 78, y);
    cairo_curve_to(cr, 84, y + 4, 94, y + 4, 100, y);
  }
  cairo_move_to(cr, 114, 116);
  cairo_curve_to(cr, 116, 124, 114, 132, 110, 138);
  cairo_stroke(cr);
  // A glint on the fingertip.
  cairo_arc(cr, 96, 196, 5, 0, 2 * M_PI);
  SetColor(cr, pal::kWhite);
  cairo_fill(cr);
  // The cuff.
  cairo_new_path(cr);
  RoundRect(cr, 40, 4, 100, 46, 16);
  VerticalFill(cr, pal::kPrimary.Lighter(0.25), pal::kPrimaryPressed, 4, 50);
  Outline(cr, pal::kText, 6);
  cairo_new_path(cr);
  RoundRect(cr, 52, 12, 76, 10, 5);
  SetColor(cr, pal::kWhite.Alpha(0.4));
  cairo_fill(cr);
}

// Paint everywhere outside a rounded rectangle that fills the box: the hot spot's corners.
void HoleCorners(cairo_t* cr, double size, double radius) {
  cairo_rectangle(cr, 0, 0, size, size);
  SetColor(cr, pal::kWhite);
  cairo_fill(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
  cairo_new_path(cr);
  RoundRect(cr, 0, 0, size, size, radius);
  cairo_fill(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
}

// A bright line along the hot spot's edge (inset from the box) with a soft glow outside it.
void Ring(cairo_t* cr, double size, double inset, double radius) {
  for (int i = 6; i >= 1; --i) {
    double grow = i * 2.4;
    cairo_new_path(cr);
    RoundRect(cr, inset - grow, inset - grow, size - 2 * (inset - grow), size - 2 * (inset - grow), radius + grow);
    SetColor(cr, pal::kStar.Alpha(0.06 + 0.02 * (6 - i)));
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
  }
  cairo_new_path(cr);
  RoundRect(cr, inset, inset, size - 2 * inset, size - 2 * inset, radius);
  SetColor(cr, pal::kStar);
  cairo_set_line_width(cr, 9);
  cairo_stroke_preserve(cr);
  SetColor(cr, pal::kWhite);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
}

void SwipeArrow(cairo_t* cr) {
  // Points both ways along the machine: drag the claw left or right.
  cairo_new_path(cr);
  cairo_move_to(cr, 12, 60);
  cairo_line_to(cr, 76, 12);
  cairo_line_to(cr, 76, 40);
  cairo_line_to(cr, 284, 40);
  cairo_line_to(cr, 284, 12);
  cairo_line_to(cr, 348, 60);
  cairo_line_to(cr, 284, 108);
  cairo_line_to(cr, 284, 80);
  cairo_line_to(cr, 76, 80);
  cairo_line_to(cr, 76, 108);
  cairo_close_path(cr);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  Outline(cr, pal::kWhite, 14);
  VerticalFill(cr, pal::kSecondary.Lighter(0.25), pal::kSecondary.Darker(0.1), 12, 108);
  Outline(cr, pal::kSecondary.Darker(0.35), 3);
  cairo_new_path(cr);
  for (double x : {150.0, 180.0, 210.0}) {
    cairo_arc(cr, x, 60, 7, 0, 2 * M_PI);
    cairo_new_sub_path(cr);
  }
  SetColor(cr, pal::kWhite.Alpha(0.85));
  cairo_fill(cr);
}

}  // namespace

void TutorialArt::Add(SpriteList& list) {
  // The pivot is the fingertip, so the game places the hand by where it points.
  Sprite& hand = list.Add("tutorial/hand", 200, 240, [](cairo_t* cr) { Hand(cr); });
  hand.pivotX = 0.5;
  hand.pivotY = 11.0 / 240.0;
  Nine(list, "tutorial/hole", 100, 100, 49, [](cairo_t* cr) { HoleCorners(cr, 100, 48); });
  Nine(list, "tutorial/ring", 136, 136, 66, [](cairo_t* cr) { Ring(cr, 136, 18, 48); });
  list.Add("tutorial/swipe", 360, 120, [](cairo_t* cr) { SwipeArrow(cr); });
}

}  // namespace art
