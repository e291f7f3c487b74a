/*
 * Turns each creature spec into three sprites: full picture, avatar and white silhouette. MakeLook
 * derives colours and size from the spec, and DrawRaw hands them to DrawPlan through a
 * CreatureCtx. The registered functions copy their spec, so they can be run later.
 */
#include <cmath>

#include "ArtSet.h"
#include "CreatureKit.h"
#include "Renderer.h"

namespace art {

namespace {

Look MakeLook(const CreatureSpec& s) {
  Look L;
  L.main = s.main;
  L.second = s.second;
  L.depth = s.depth;
  L.branch = s.branch;
  L.failed = s.kind == FormKind::Failed;
  L.final = s.kind == FormKind::Final;
  L.seed = static_cast<unsigned>(s.id * 7919);
  static const double radius[3] = {112, 132, 146};
  // The table needs detail() to be 0 to 2. A failed form with detail 1 gets 132 - 6 = 126.
  L.R = radius[L.detail()] - (L.failed ? 6 : 0);
  L.cx = 256;
  L.cy = 285;
  Color base = ElementColor(s.main);
  // The two paths of a line drift apart in hue; greys drift in tint instead.
  if (s.branch == 1) base = base.Hue(8).Lighter(0.06);
  if (s.branch == 2) {
    double mx = std::max({base.r, base.g, base.b}), mn = std::min({base.r, base.g, base.b});
    // Turning the hue does almost nothing to a near-grey, so a channel spread under 0.15 is mixed
    // a quarter of the way to a blue-grey instead.
    base = (mx - mn < 0.15) ? base.Mix(Color::Hex(0x6F8FB8), 0.25) : base.Hue(-16).Darker(0.04);
  }
  Color accent = s.second != Element::None ? ElementColor(s.second) : ElementColor(s.main).Hue(25).Darker(0.1);
  L.motif = ElementColor(s.main);
  if (L.failed) {
    base = base.Pale(0.5).Lighter(0.12);
    accent = accent.Pale(0.45);
    L.motif = L.motif.Pale(0.35);
  }
  L.body = base;
  L.belly = base.Lighter(0.62);
  // Light bodies need a stronger darkening for the outline to stand out.
  L.outline = base.Darker(base.Luma() > 0.7 ? 0.62 : 0.52);
  L.accent = accent;
  if (s.main == Element::Ghost) {
    L.body = L.body.Alpha(0.9);
    L.belly = L.belly.Alpha(0.9);
  }
  return L;
}

void DrawRaw(cairo_t* cr, const CreatureSpec& s, bool silhouette) {
  Look L = MakeLook(s);
  L.silhouette = silhouette;
  cairo_save(cr);
  if (L.failed) {
    // Slumped: a little wider and lower, anchored at the feet.
    double gy = L.cy + L.R;
    // Scaling around the ground point keeps the feet in place: with R = 106 the ground stays at
    // 391 while the top of the body sinks from 179 to about 200.
    cairo_translate(cr, L.cx, gy);
    cairo_scale(cr, 1.07, 0.9);
    cairo_translate(cr, -L.cx, -gy);
  }
  CreatureCtx c(cr, L);
  DrawPlan(c, s.line);
  cairo_restore(cr);
}

}  // namespace

void DrawCreature(cairo_t* cr, const CreatureSpec& spec, bool silhouette) { DrawRaw(cr, spec, silhouette); }

void CreatureArt::Add(SpriteList& list, const std::vector<CreatureSpec>& creatures) {
  // Full pictures and avatars first (line by line for the contact sheet), silhouettes after.
  for (const CreatureSpec& s : creatures) {
    std::string base = "fuzzlet/" + std::to_string(s.id);
    Sprite& full = list.Add(base, 512, 512, [s](cairo_t* cr) {
      DrawFitted(cr, 512, 512, 512, 512, 8, [&](cairo_t* rc) { DrawCreature(rc, s); });
    });
    full.pad = 0;
  }
  for (const CreatureSpec& s : creatures) {
    Sprite& avatar = list.Add("fuzzlet/" + std::to_string(s.id) + "_avatar", 128, 128, [s](cairo_t* cr) {
      DrawFitted(cr, 128, 128, 512, 512, 3, [&](cairo_t* rc) { DrawCreature(rc, s); });
    });
    avatar.pad = 1;
  }
  for (const CreatureSpec& s : creatures) {
    // Passes silhouette as true, which the other two sprites leave at its default.
    Sprite& white = list.Add("fuzzlet/" + std::to_string(s.id) + "_white", 512, 512, [s](cairo_t* cr) {
      DrawFitted(cr, 512, 512, 512, 512, 8, [&](cairo_t* rc) { DrawCreature(rc, s, true); });
    });
    white.whiteOut = true;
    white.pad = 0;
  }
}

}  // namespace art
