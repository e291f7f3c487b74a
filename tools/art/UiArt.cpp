// The interface skin: panels, popups, buttons, bars, sliders, toggles and the small
// signs of the screens. Sizes are at the 1080 x 1920 reference; 9-slice borders keep the
// 40 px panel and 32 px button corners round at any size.
#include <cmath>

#include "ArtSet.h"
#include "CreatureKit.h"

namespace art {

namespace {

// Adds a sprite and marks it as stretchable. The border is given as left, bottom, right, top, and
// has to contain whatever must keep its shape. The returned reference points into the list's
// vector, so the next Add may invalidate it.
Sprite& Nine(SpriteList& list, const std::string& name, int w, int h, std::array<int, 4> border,
             std::function<void(cairo_t*)> draw) {
  Sprite& s = list.Add(name, w, h, std::move(draw));
  s.nineSlice = true;
  s.border = border;
  return s;
}

void Panel(cairo_t* cr, double w, double h, double radius, double line, double shadow) {
  if (shadow > 0) {
    cairo_new_path(cr);
    RoundRect(cr, line / 2, line / 2 + shadow, w - line, h - line - shadow, radius);
    SetColor(cr, pal::kCreamBorder.Darker(0.2));
    cairo_fill(cr);
  }
  cairo_new_path(cr);
  RoundRect(cr, line / 2, line / 2, w - line, h - line - shadow, radius);
  SetColor(cr, pal::kCream);
  cairo_fill_preserve(cr);
  Outline(cr, pal::kCreamBorder, line);
  cairo_new_path(cr);
}

// Face and lip are the same shape 10 pixels apart. At 128 x 128 the face covers y 1 to 117 and the
// lip 11 to 127, so 10 pixels of lip show below. When pressed, the face moves down 6 pixels to 7
// to 123 and no lip is drawn; the `lip` colour then has no effect.
void Button(cairo_t* cr, double w, double h, Color face, Color lip, bool pressed) {
  const double r = 32, lipH = 10;
  double top = pressed ? lipH * 0.6 : 0;
  if (!pressed) {
    cairo_new_path(cr);
    RoundRect(cr, 1, lipH + 1, w - 2, h - lipH - 2, r);
    SetColor(cr, lip);
    cairo_fill(cr);
  }
  cairo_new_path(cr);
  RoundRect(cr, 1, top + 1, w - 2, h - lipH - 2, r);
  VerticalFill(cr, face.Lighter(0.18), face, top, h - lipH);
  cairo_new_path(cr);
  // The glossy band starts 8 pixels below the face's top and moves with it when pressed.
  RoundRect(cr, 10, top + 8, w - 20, (h - lipH) * 0.3, r * 0.6);
  SetColor(cr, pal::kWhite.Alpha(0.28));
  cairo_fill(cr);
}

// Two equal discs, one lipH apart, make the raised look. For s = 120, r is 55, lipH 8.4 and the
// disc radius 50.8: the face is centred at y 55.8 and the lip at 64.2. The rim's top then lies at
// 55.8 - 50.8 - 3 = 2. Pressing moves the face to 60.84 and leaves the lip out.
void Round(cairo_t* cr, double s, Color face, Color lip, bool pressed) {
  // The white rim reaches half its width outside the circle: keep it inside the sprite.
  double r = s / 2 - s * 0.025 - 2, lipH = s * 0.07, top = pressed ? lipH * 0.6 : 0;
  if (!pressed) {
    cairo_new_path(cr);
    cairo_arc(cr, s / 2, s / 2 + lipH / 2, r - lipH / 2, 0, 2 * M_PI);
    SetColor(cr, lip);
    cairo_fill(cr);
  }
  cairo_new_path(cr);
  cairo_arc(cr, s / 2, s / 2 - lipH / 2 + top, r - lipH / 2, 0, 2 * M_PI);
  ShadeFill(cr, face, s / 2, s / 2, r);
  Outline(cr, pal::kWhite, s * 0.05);
  cairo_new_path(cr);
}

void Cross(cairo_t* cr, double cx, double cy, double r, double width) {
  cairo_new_path(cr);
  cairo_move_to(cr, cx - r, cy - r);
  cairo_line_to(cr, cx + r, cy + r);
  cairo_move_to(cr, cx + r, cy - r);
  cairo_line_to(cr, cx - r, cy + r);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_width(cr, width);
  SetColor(cr, pal::kWhite);
  cairo_stroke(cr);
}

// `dir` is 1 for right and -1 for left and mirrors the x offsets. The tip reaches 0.6r past cx and
// the open ends 0.4r behind it, so the sign sits slightly towards its tip.
void Chevron(cairo_t* cr, double cx, double cy, double r, int dir, double width, Color c) {
  cairo_new_path(cr);
  cairo_move_to(cr, cx - dir * r * 0.4, cy - r);
  cairo_line_to(cr, cx + dir * r * 0.6, cy);
  cairo_line_to(cr, cx - dir * r * 0.4, cy + r);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_width(cr, width);
  SetColor(cr, c);
  cairo_stroke(cr);
}

// The radius is half the inner height, so a wide bar gets half-round ends. With gloss, a 96 x 40
// pill gets a light strip from x 10 to 86 and y 5.6 to 16.
void Pill(cairo_t* cr, double w, double h, Color c, bool gloss) {
  cairo_new_path(cr);
  RoundRect(cr, 1, 1, w - 2, h - 2, (h - 2) / 2);
  VerticalFill(cr, c.Lighter(0.2), c.Darker(0.08), 0, h);
  cairo_new_path(cr);
  if (gloss) {
    RoundRect(cr, h * 0.25, h * 0.14, w - h * 0.5, h * 0.26, h * 0.13);
    SetColor(cr, pal::kWhite.Alpha(0.45));
    cairo_fill(cr);
  }
}

// Fill and outline are both translucent, so whatever lies behind the track shows through.
void Track(cairo_t* cr, double w, double h) {
  cairo_new_path(cr);
  RoundRect(cr, 1, 1, w - 2, h - 2, (h - 2) / 2);
  SetColor(cr, pal::kText.Alpha(0.3));
  cairo_fill_preserve(cr);
  Outline(cr, pal::kText.Alpha(0.45), 3);
  cairo_new_path(cr);
}

void Toggle(cairo_t* cr, double w, double h, bool on) {
  cairo_new_path(cr);
  RoundRect(cr, 4, 4, w - 8, h - 8, (h - 8) / 2);
  Color c = on ? Color::Hex(0x51CF66) : pal::kDisabled;
  // Darker above and lighter below, the reverse of the pills and button faces.
  VerticalFill(cr, c.Darker(0.1), c.Lighter(0.1), 0, h);
  Outline(cr, c.Darker(0.35), 4);
  // The knob sits half a height from its end: at 144 x 80 its centre is x 40 when off and 104 when
  // on. Its radius of 31 leaves 5 pixels to the track's edge.
  double kx = on ? w - h / 2 : h / 2;
  cairo_new_path(cr);
  cairo_arc(cr, kx, h / 2, h / 2 - 9, 0, 2 * M_PI);
  ShadeFill(cr, pal::kWhite, kx, h / 2, h / 2);
  Outline(cr, c.Darker(0.3), 3);
}

// The name hides the four-argument Heart of the enclosing namespace, so the shape itself is
// reached as art::Heart. A whole heart is one pass of `half` without shift or turn; a broken one
// is two passes, each clipped to its side of the crack.
void Heart(cairo_t* cr, double s, bool broken) {
  Color c = broken ? Color::Hex(0xB9A3A8) : Color::Hex(0xFF5A78);
  auto half = [&](int side, double dx, double rot) {
    cairo_save(cr);
    // Moves by dx and turns about the sprite's centre, not about its origin.
    cairo_translate(cr, s / 2 + dx, s / 2);
    cairo_rotate(cr, rot);
    cairo_translate(cr, -s / 2, -s / 2);
    cairo_new_path(cr);
    art::Heart(cr, s / 2, s * 0.53, s * 0.42);
    if (broken) {
      cairo_save(cr);
      cairo_new_path(cr);
      // The crack: a zig-zag down the middle; keep one side.
      cairo_move_to(cr, s / 2, 0);
      double zig[][2] = {{0.56, 0.3}, {0.44, 0.45}, {0.57, 0.62}, {0.47, 0.78}, {0.5, 1.0}};
      // The points are fractions of s, so the crack scales with the sprite. Both passes follow the
      // same line, which makes the edges of the halves match.
      for (auto& z : zig) cairo_line_to(cr, z[0] * s, z[1] * s);
      // Closing along the left or right edge of the sprite decides which half survives the clip.
      cairo_line_to(cr, side < 0 ? 0 : s, s);
      cairo_line_to(cr, side < 0 ? 0 : s, 0);
      cairo_close_path(cr);
      cairo_clip(cr);
      // cairo_clip used up the crack's path, so the heart is built again inside the clip. Its
      // outline stops at the crack and does not run along it.
      cairo_new_path(cr);
      art::Heart(cr, s / 2, s * 0.53, s * 0.42);
      ShadeFill(cr, c, s / 2, s / 2, s * 0.45);
      Outline(cr, c.Darker(0.5), s * 0.045);
      cairo_restore(cr);
    } else {
      ShadeFill(cr, c, s / 2, s / 2, s * 0.45);
      Outline(cr, c.Darker(0.5), s * 0.045);
      Gloss(cr, s * 0.38, s * 0.42, s * 0.2, 0.6);
    }
    cairo_restore(cr);
  };
  if (broken) {
    // The halves lean apart: a little smaller, so they stay inside the sprite.
    cairo_save(cr);
    cairo_translate(cr, s / 2, s / 2);
    cairo_scale(cr, 0.9, 0.9);
    cairo_translate(cr, -s / 2, -s / 2);
    // At s = 128 each half moves about 5 pixels outwards. Negative angles turn anticlockwise here,
    // so the left half tips to the left and the right half to the right, opening the crack at the
    // top.
    half(-1, -s * 0.04, -0.12);
    half(1, s * 0.04, 0.12);
    cairo_restore(cr);
  } else {
    half(0, 0, 0);
  }
}

}  // namespace

void UiArt::Add(SpriteList& list) {
  Nine(list, "ui/panel", 160, 160, {48, 48, 48, 48}, [](cairo_t* cr) { Panel(cr, 160, 160, 40, 6, 0); });
  // The bottom border is 8 pixels larger than the others, which matches the shadow's height.
  Nine(list, "ui/popup", 200, 200, {56, 64, 56, 56}, [](cairo_t* cr) { Panel(cr, 200, 200, 40, 10, 8); });
  list.Add("ui/veil", 8, 8, [](cairo_t* cr) {
    SetColor(cr, pal::kWhite);
    cairo_paint(cr);
  });
  list.Add("ui/white", 8, 8, [](cairo_t* cr) {
    SetColor(cr, pal::kWhite);
    cairo_paint(cr);
  });
  // The arc needs no cairo_new_path before it because Render gives each sprite a new context,
  // whose path is empty. The callbacks below that begin directly with a shape depend on this too.
  list.Add("ui/round", 64, 64, [](cairo_t* cr) {
    cairo_arc(cr, 32, 32, 31, 0, 2 * M_PI);
    SetColor(cr, pal::kWhite);
    cairo_fill(cr);
  });
  struct B {
    const char* name;
    Color face, lip;
    bool pressed;
  };
  // Name, face, lip and pressed state of each button. The array is local to this method, so the
  // callbacks copy their entry.
  const B buttons[] = {{"ui/button_primary", pal::kPrimary, pal::kPrimaryPressed.Darker(0.1), false},
                       {"ui/button_primary_pressed", pal::kPrimaryPressed, pal::kPrimaryPressed, true},
                       {"ui/button_secondary", pal::kSecondary, pal::kSecondary.Darker(0.25), false},
                       {"ui/button_secondary_pressed", pal::kSecondary.Darker(0.15), pal::kSecondary, true},
                       {"ui/button_disabled", pal::kDisabled, pal::kDisabled.Darker(0.2), false}};
  for (const B& b : buttons)
    Nine(list, b.name, 128, 128, {40, 48, 40, 40}, [b](cairo_t* cr) { Button(cr, 128, 128, b.face, b.lip, b.pressed); });
  for (bool pressed : {false, true})
    list.Add(pressed ? "ui/button_close_pressed" : "ui/button_close", 120, 120, [pressed](cairo_t* cr) {
      Round(cr, 120, pressed ? pal::kClose.Darker(0.15) : pal::kClose, pal::kClose.Darker(0.35), pressed);
      // The cross goes down 4 pixels when pressed, along with the face under it.
      Cross(cr, 60, pressed ? 58 : 54, 19, 14);
    });
  for (int dir : {-1, 1})
    list.Add(dir < 0 ? "ui/arrow_left" : "ui/arrow_right", 112, 112, [dir](cairo_t* cr) {
      Round(cr, 112, pal::kSecondary, pal::kSecondary.Darker(0.3), false);
      // Shifted 3 pixels towards its tip, and placed above the middle because the lip takes up the
      // bottom of the button.
      Chevron(cr, 56 + dir * 3, 50, 22, dir, 14, pal::kWhite);
    });
  // Borders of 20 take the full height of 40 and both round ends (1 + 19 pixels), leaving 56 of
  // the 96 pixels to stretch sideways. The fills below use the same numbers so that they match the
  // track; the slider does the same with 16 and 32.
  Nine(list, "ui/bar_back", 96, 40, {20, 20, 20, 20}, [](cairo_t* cr) { Track(cr, 96, 40); });
  Nine(list, "ui/bar_fill_level", 96, 40, {20, 20, 20, 20}, [](cairo_t* cr) { Pill(cr, 96, 40, pal::kGold, true); });
  Nine(list, "ui/bar_fill_hp", 96, 40, {20, 20, 20, 20}, [](cairo_t* cr) { Pill(cr, 96, 40, Color::Hex(0xFF5A6E), true); });
  Nine(list, "ui/bar_fill_progress", 96, 40, {20, 20, 20, 20},
       [](cairo_t* cr) { Pill(cr, 96, 40, Color::Hex(0x51CF66), true); });
  Nine(list, "ui/slider_back", 96, 32, {16, 16, 16, 16}, [](cairo_t* cr) { Track(cr, 96, 32); });
  Nine(list, "ui/slider_fill", 96, 32, {16, 16, 16, 16}, [](cairo_t* cr) { Pill(cr, 96, 32, pal::kPrimary, true); });
  list.Add("ui/slider_knob", 72, 72, [](cairo_t* cr) {
    // Radius 30 plus half of the 7 pixel line is 33.5, which stays inside the half size of 36.
    cairo_arc(cr, 36, 36, 30, 0, 2 * M_PI);
    ShadeFill(cr, pal::kWhite, 36, 36, 30);
    Outline(cr, pal::kPrimary, 7);
  });
  list.Add("ui/toggle_off", 144, 80, [](cairo_t* cr) { Toggle(cr, 144, 80, false); });
  list.Add("ui/toggle_on", 144, 80, [](cairo_t* cr) { Toggle(cr, 144, 80, true); });
  for (bool on : {false, true})
    list.Add(on ? "ui/checkbox_on" : "ui/checkbox_off", 80, 80, [on](cairo_t* cr) {
      RoundRect(cr, 5, 5, 70, 70, 18);
      SetColor(cr, on ? Color::Hex(0x51CF66) : pal::kWhite);
      cairo_fill_preserve(cr);
      Outline(cr, on ? Color::Hex(0x2F9E44) : pal::kCreamBorder.Darker(0.2), 6);
      if (on) {
        // The box is still the current path after its outline; without clearing it, the tick's
        // stroke would trace the box again.
        cairo_new_path(cr);
        cairo_move_to(cr, 22, 41);
        cairo_line_to(cr, 35, 54);
        cairo_line_to(cr, 58, 27);
        cairo_set_line_width(cr, 10);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        SetColor(cr, pal::kWhite);
        cairo_stroke(cr);
      }
    });
  list.Add("ui/badge_dot", 40, 40, [](cairo_t* cr) {
    cairo_arc(cr, 20, 20, 16, 0, 2 * M_PI);
    SetColor(cr, pal::kBadge);
    cairo_fill_preserve(cr);
    Outline(cr, pal::kWhite, 5);
  });
  // A badge that carries a small icon of what waits behind a folded menu.
  list.Add("ui/badge_ring", 64, 64, [](cairo_t* cr) {
    cairo_arc(cr, 32, 32, 26, 0, 2 * M_PI);
    SetColor(cr, pal::kWhite);
    cairo_fill_preserve(cr);
    Outline(cr, pal::kBadge, 7);
  });
  list.Add("ui/hint_arrow", 128, 128, [](cairo_t* cr) {
    // Points down at what to tap.
    cairo_new_path(cr);
    cairo_move_to(cr, 44, 8);
    cairo_line_to(cr, 84, 8);
    cairo_line_to(cr, 84, 62);
    cairo_line_to(cr, 112, 62);
    cairo_line_to(cr, 64, 118);
    cairo_line_to(cr, 16, 62);
    cairo_line_to(cr, 44, 62);
    cairo_close_path(cr);
    // The path is turned into a polygon and put back, then painted three times. Of the 12 pixel
    // white stroke 6 lie outside the shape, and the last, 3 pixel line covers 1.5 of them, so a
    // white rim of 4.5 remains.
    Polygon p = TakePath(cr, 2);
    AddPolygon(cr, p);
    Outline(cr, pal::kWhite, 12);
    VerticalFill(cr, pal::kPrimary.Lighter(0.2), pal::kPrimaryPressed, 8, 118);
    Outline(cr, pal::kPrimaryPressed.Darker(0.3), 3);
  });
  list.Add("ui/clock", 128, 128, [](cairo_t* cr) {
    cairo_arc(cr, 64, 66, 54, 0, 2 * M_PI);
    ShadeFill(cr, pal::kWhite, 64, 66, 54);
    Outline(cr, pal::kSecondary.Darker(0.2), 10);
    cairo_new_path(cr);
    for (int i = 0; i < 12; ++i) {
      double a = i * M_PI / 6;
      // Ticks at the quarter hours start at radius 36 and the others at 40; they all end at 44.
      double r0 = i % 3 == 0 ? 36 : 40;
      cairo_move_to(cr, 64 + std::cos(a) * r0, 66 + std::sin(a) * r0);
      cairo_line_to(cr, 64 + std::cos(a) * 44, 66 + std::sin(a) * 44);
    }
    SetColor(cr, pal::kText);
    cairo_set_line_width(cr, 4);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    // The stroke cleared the path but not the colour, so the hub is filled in the same colour as
    // the ticks.
    cairo_arc(cr, 64, 66, 6, 0, 2 * M_PI);
    cairo_fill(cr);
  });
  Sprite& needle = list.Add("ui/clock_needle", 16, 56, [](cairo_t* cr) {
    RoundRect(cr, 4, 2, 8, 48, 4);
    SetColor(cr, pal::kClose);
    cairo_fill(cr);
    cairo_arc(cr, 8, 48, 7, 0, 2 * M_PI);
    cairo_fill(cr);
  });
  // Pivots count from the bottom: the hub's centre is at y 48 of 56, so 56 - 48 = 8. It is set
  // before the next Add, which may move the sprite that `needle` refers to.
  needle.pivotY = 8.0 / 56;  // turns about its base
  list.Add("ui/heart", 128, 128, [](cairo_t* cr) { Heart(cr, 128, false); });
  list.Add("ui/heart_broken", 128, 128, [](cairo_t* cr) { Heart(cr, 128, true); });
  // Here the side borders of 12 take the full width of 24, so the scroll bar stretches in height.
  Nine(list, "ui/scroll_back", 24, 96, {12, 12, 12, 12}, [](cairo_t* cr) { Track(cr, 24, 96); });
  Nine(list, "ui/scroll_handle", 24, 96, {12, 12, 12, 12}, [](cairo_t* cr) { Pill(cr, 24, 96, pal::kCreamBorder.Darker(0.2), false); });
  for (bool sel : {false, true})
    Nine(list, sel ? "ui/tab_selected" : "ui/tab", 160, 96, {40, 16, 40, 40}, [sel](cairo_t* cr) {
      cairo_new_path(cr);
      cairo_move_to(cr, 2, 96);
      // cairo_arc first draws a line from the current point to its own start, which makes the left
      // side and then the top edge. The angles run from left to top, then from top to right.
      cairo_arc(cr, 34, 34, 32, M_PI, 1.5 * M_PI);
      cairo_arc(cr, 126, 34, 32, 1.5 * M_PI, 2 * M_PI);
      cairo_line_to(cr, 158, 96);
      cairo_close_path(cr);
      Color c = sel ? pal::kCream : pal::kCreamBorder;
      VerticalFill(cr, c.Lighter(0.2), c, 0, 96);
      Outline(cr, pal::kCreamBorder.Darker(sel ? 0.05 : 0.2), 5);
    });
  // A card to pick from (the character choice): cream, or lit in the primary colour when chosen.
  for (bool on : {false, true})
    Nine(list, on ? "ui/choice_selected" : "ui/choice", 192, 192, {64, 64, 64, 64}, [on](cairo_t* cr) {
      cairo_new_path(cr);
      // The same card 6 pixels lower serves as its shadow.
      RoundRect(cr, 6, 12, 180, 174, 44);
      SetColor(cr, (on ? pal::kPrimaryPressed : pal::kCreamBorder.Darker(0.2)).Alpha(0.6));
      cairo_fill(cr);
      cairo_new_path(cr);
      RoundRect(cr, 6, 6, 180, 174, 44);
      VerticalFill(cr, on ? Color::Hex(0xFFF1DC) : pal::kCream, on ? Color::Hex(0xFFD9B0) : pal::kCreamBorder.Lighter(0.4),
                   6, 180);
      // The line is centred on the card's edge at 6, so at 10 wide it reaches 1 and at 6 wide it
      // reaches 3, both inside the sprite. The lower corners begin 56 pixels above the bottom,
      // within the border of 64.
      Outline(cr, on ? pal::kPrimary : pal::kCreamBorder, on ? 10 : 6);
    });
  Nine(list, "ui/slot", 160, 160, {48, 48, 48, 48}, [](cairo_t* cr) {
    RoundRect(cr, 3, 3, 154, 154, 40);
    VerticalFill(cr, pal::kCreamBorder.Lighter(0.2), pal::kCream, 0, 160);
    Outline(cr, pal::kCreamBorder.Darker(0.15), 6);
    cairo_new_path(cr);
    // The inner field's corners end at 14 + 30 = 44 and the outer ones at 3 + 40 = 43, both within
    // the border of 48.
    RoundRect(cr, 14, 14, 132, 132, 30);
    SetColor(cr, pal::kWhite.Alpha(0.5));
    cairo_fill(cr);
  });
  // The ring over a chosen slot.
  Nine(list, "ui/slot_selected", 160, 160, {48, 48, 48, 48}, [](cairo_t* cr) {
    // Outlines without a fill, so the slot below stays visible. The coloured line covers the outer
    // 10 pixels, and the white one, centred at 11, overlaps its inner edge slightly.
    RoundRect(cr, 5, 5, 150, 150, 40);
    Outline(cr, pal::kPrimary, 10);
    cairo_new_path(cr);
    RoundRect(cr, 11, 11, 138, 138, 34);
    Outline(cr, pal::kWhite.Alpha(0.8), 3);
  });
  // The character gacha: a glass dome of capsules on a red stand with its coin slot and knob.
  list.Add("ui/gacha_machine", 320, 360, [](cairo_t* cr) {
    // Painted from back to front: stand, coin slot and knob, then the dome with its capsules, and
    // last the collar. The collar at y 196 to 220 lies over the joint, where the dome reaches down
    // to 228 and the stand starts at 200.
    RoundRect(cr, 60, 200, 200, 148, 28);
    VerticalFill(cr, pal::kClose.Lighter(0.15), pal::kClose.Darker(0.15), 200, 348);
    Outline(cr, pal::kText, 6);
    cairo_new_path(cr);
    RoundRect(cr, 96, 290, 64, 40, 10);
    SetColor(cr, pal::kText.Alpha(0.8));
    cairo_fill(cr);
    cairo_arc(cr, 210, 252, 24, 0, 2 * M_PI);
    // The shading is centred 6 pixels up and to the left of the knob, as it is for the capsules.
    ShadeFill(cr, pal::kGold, 204, 246, 24);
    Outline(cr, pal::kText, 5);
    cairo_new_path(cr);
    cairo_move_to(cr, 196, 252);
    cairo_line_to(cr, 224, 252);
    cairo_set_line_width(cr, 6);
    SetColor(cr, pal::kText);
    cairo_stroke(cr);
    // Dome and capsules.
    cairo_arc(cr, 160, 124, 104, 0, 2 * M_PI);
    SetColor(cr, pal::kSkyTop.Alpha(0.55));
    cairo_fill_preserve(cr);
    // The preserved dome circle becomes the clip. The capsule at (104, 176) reaches 76.4 + 26 =
    // 102.4 from the dome's centre, just short of its radius of 104; one moved further out would
    // be cut at the glass.
    cairo_save(cr);
    cairo_clip(cr);
    const Color capsules[] = {pal::kSecondary, pal::kPrimary, pal::kGold, pal::kBadge, pal::kDiamond, pal::kStar};
    const double cx[] = {104, 152, 204, 128, 184, 232, 86, 160};
    const double cy[] = {176, 184, 174, 136, 138, 132, 120, 96};
    for (int i = 0; i < 8; ++i) {
      cairo_new_path(cr);
      cairo_arc(cr, cx[i], cy[i], 26, 0, 2 * M_PI);
      // Six colours for eight capsules, so the last two repeat the first two. cx and cy are read
      // in pairs and must both keep eight entries.
      ShadeFill(cr, capsules[i % 6], cx[i] - 6, cy[i] - 6, 26);
      Outline(cr, pal::kText.Alpha(0.7), 3);
      cairo_new_path(cr);
      cairo_move_to(cr, cx[i] - 26, cy[i]);
      cairo_line_to(cr, cx[i] + 26, cy[i]);
      SetColor(cr, pal::kWhite.Alpha(0.9));
      cairo_set_line_width(cr, 3);
      cairo_stroke(cr);
    }
    cairo_restore(cr);
    cairo_new_path(cr);
    // The clip used up the circle, so it is built again. This comes after the restore, because the
    // clip would cut off the outer half of the rim.
    cairo_arc(cr, 160, 124, 104, 0, 2 * M_PI);
    Outline(cr, pal::kText, 6);
    Gloss(cr, 160, 124, 104, 0.5);
    cairo_new_path(cr);
    RoundRect(cr, 44, 196, 232, 24, 12);
    VerticalFill(cr, pal::kClose.Lighter(0.3), pal::kClose, 196, 220);
    Outline(cr, pal::kText, 5);
  });
  list.Add("ui/slot_locked", 160, 160, [](cairo_t* cr) {
    RoundRect(cr, 3, 3, 154, 154, 40);
    VerticalFill(cr, pal::kDisabled.Lighter(0.2), pal::kDisabled.Darker(0.05), 0, 160);
    Outline(cr, pal::kDisabled.Darker(0.3), 6);
    cairo_new_path(cr);
    // The upper half circle is the shackle. It ends at y 70, while the body drawn next starts at
    // 68, so the two join without a gap.
    cairo_arc(cr, 80, 70, 22, M_PI, 2 * M_PI);
    cairo_set_line_width(cr, 10);
    SetColor(cr, pal::kText.Alpha(0.75));
    cairo_stroke(cr);
    RoundRect(cr, 48, 68, 64, 50, 12);
    SetColor(cr, pal::kText.Alpha(0.75));
    cairo_fill(cr);
    cairo_arc(cr, 80, 90, 7, 0, 2 * M_PI);
    // The keyhole takes the slot's own base colour, which makes it look cut through the lock.
    SetColor(cr, pal::kDisabled);
    cairo_fill(cr);
  });
  // The left border of 64 contains the tail, which runs from x 20 to 52, and the bottom border of
  // 64 contains its height down to 124. The tail therefore keeps its shape while the bubble grows.
  Nine(list, "ui/bubble", 160, 128, {64, 64, 48, 40}, [](cairo_t* cr) {
    cairo_new_path(cr);
    // Body and tail are filled together in white and outlined separately afterwards. The tail's
    // outline is an open path along its two slanted sides, with no line across its top.
    RoundRect(cr, 3, 3, 154, 100, 36);
    cairo_move_to(cr, 26, 98);
    cairo_line_to(cr, 20, 124);
    cairo_line_to(cr, 52, 98);
    cairo_close_path(cr);
    SetColor(cr, pal::kWhite);
    cairo_fill(cr);
    cairo_new_path(cr);
    RoundRect(cr, 3, 3, 154, 100, 36);
    Outline(cr, pal::kCreamBorder, 5);
    cairo_new_path(cr);
    cairo_move_to(cr, 26, 101);
    cairo_line_to(cr, 20, 124);
    cairo_line_to(cr, 52, 101);
    Outline(cr, pal::kCreamBorder, 5);
    cairo_new_path(cr);
    cairo_rectangle(cr, 28, 96, 22, 6);
    SetColor(cr, pal::kWhite);
    cairo_fill(cr);
  });
  Nine(list, "ui/top_bar", 160, 96, {48, 44, 48, 44}, [](cairo_t* cr) {
    RoundRect(cr, 3, 3, 154, 90, 44);
    SetColor(cr, pal::kText.Alpha(0.45));
    // Preserving the path lets the outline follow the same shape without building it again.
    cairo_fill_preserve(cr);
    Outline(cr, pal::kWhite.Alpha(0.7), 5);
  });
  Nine(list, "ui/ribbon", 256, 96, {72, 40, 72, 40}, [](cairo_t* cr) {
    Color c = pal::kClose;
    // The two tails mirror each other: `side` turns the offsets inwards, so the left one has its
    // notch at x 20 and the right one at 256 - 20 = 236. They end at x 60 and 196, within the side
    // borders of 72, and so are not stretched.
    for (int side = -1; side <= 1; side += 2) {
      double x = side < 0 ? 0 : 256;
      cairo_new_path(cr);
      cairo_move_to(cr, x, 22);
      cairo_line_to(cr, x - side * 60, 22);
      cairo_line_to(cr, x - side * 60, 90);
      cairo_line_to(cr, x, 90);
      cairo_line_to(cr, x - side * 20, 56);
      cairo_close_path(cr);
      SetColor(cr, c.Darker(0.25));
      cairo_fill(cr);
    }
    cairo_new_path(cr);
    // The band from x 36 to 220 is painted over the inner ends of the tails. They hang down to y
    // 90 while the band stops at 76, so they seem to come from behind it.
    RoundRect(cr, 36, 6, 184, 70, 12);
    VerticalFill(cr, c.Lighter(0.2), c, 6, 76);
    Outline(cr, c.Darker(0.4), 4);
  });
}

}  // namespace art
