/*
 * Turns the widget parts of a layout node into components: a method adds its component, then
 * passes on the keys that LayoutFields could read, so an absent key leaves the component's
 * default. Names of other widgets cannot be looked up while the tree is still growing, so they go
 * to the RefSink with a callback that receives the target once it is found. Those callbacks
 * outlive the call that made them, which is why they capture a Handle and test it before use.
 */
#include "engine/ui/LayoutWidgetReader.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GreyEffect.h"
#include "engine/ui/HueEffect.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutFields.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

namespace fz {

namespace {
using RefSink = LayoutWidgetReader::RefSink;

// The look and input flag shared by buttons, toggles and sliders.
void ReadSelectable(LayoutFields& f, Selectable& s, const RefSink& refs) {
  bool b;
  if (f.Bool("interactable", &b)) s.SetInteractable(b);
  // A reference into the component, so the reads below write straight into it, and a missing or
  // bad key leaves that field untouched.
  Selectable::Look& look = s.look();
  f.Colour("normalColor", &look.normalColor);
  f.Colour("pressedColor", &look.pressedColor);
  f.Colour("disabledColor", &look.disabledColor);
  f.String("pressedSprite", &look.pressedSprite);
  f.String("disabledSprite", &look.disabledSprite);
  f.Number("pressedScale", &look.pressedScale);
  std::string target;
  if (f.String("target", &target)) {
    Handle<Selectable> h(&s);
    refs("target", target, [h](GameObject& g) -> std::string {
      // Looked up by the base type, so an image and a text both serve as the target.
      auto* gr = g.GetComponent<Graphic>();
      if (!gr) return "has no image or text";
      if (h) h->SetTargetGraphic(gr);
      return {};
    });
  }
}
}  // namespace

void LayoutWidgetReader::Canvas(LayoutFields& f, GameObject& go) {
  auto* c = go.AddComponent<fz::Canvas>();
  int mode;
  // The position of the word is cast to the enum, so the words must stay in the order of
  // RenderMode: "camera" gives 1. The other Choice calls in this file depend on their enums in the
  // same way.
  if (f.Choice("mode", {"overlay", "camera", "world"}, &mode))
    c->SetRenderMode(static_cast<fz::Canvas::RenderMode>(mode));
  std::string layer;
  if (f.String("sortingLayer", &layer)) c->SetSortingLayer(layer);
  int order;
  if (f.Int("sortingOrder", &order)) c->SetSortingOrder(order);
  bool b;
  if (f.Bool("overrideSorting", &b)) c->SetOverrideSorting(b);
  if (f.Bool("raycast", &b)) c->SetRaycastable(b);
  float d;
  if (f.Number("planeDistance", &d)) c->SetPlaneDistance(d);
}

void LayoutWidgetReader::CanvasGroup(LayoutFields& f, GameObject& go) {
  auto* g = go.AddComponent<fz::CanvasGroup>();
  float a;
  if (f.Number("alpha", &a)) g->SetAlpha(a);
  bool b;
  if (f.Bool("interactable", &b)) g->SetInteractable(b);
  if (f.Bool("blocksRaycasts", &b)) g->SetBlocksRaycasts(b);
  if (f.Bool("ignoreParentGroups", &b)) g->SetIgnoreParentGroups(b);
}

void LayoutWidgetReader::Image(LayoutFields& f, GameObject& go) {
  auto* img = go.AddComponent<fz::Image>();
  std::string s;
  if (f.String("sprite", &s)) img->SetSprite(s);
  Color c;
  if (f.Colour("color", &c)) img->SetColor(c);
  int type;
  if (f.Choice("type", {"simple", "sliced", "filled"}, &type)) img->SetType(static_cast<fz::Image::Type>(type));
  float v;
  if (f.Number("fill", &v)) img->SetFillAmount(v);
  if (f.Number("borderScale", &v)) img->SetBorderScale(v);
  bool b;
  if (f.Bool("fillVertical", &b)) img->SetFillVertical(b);
  if (f.Bool("preserveAspect", &b)) img->SetPreserveAspect(b);
  if (f.Bool("raycast", &b)) img->SetRaycastTarget(b);
  // Comes after the sprite has been set. False is accepted and does nothing.
  if (f.Bool("nativeSize", &b) && b) img->SetNativeSize();
}

void LayoutWidgetReader::Text(LayoutFields& f, GameObject& go) {
  auto* t = go.AddComponent<fz::Text>();
  std::string s;
  if (f.String("text", &s)) t->SetText(s);
  float v;
  if (f.Number("size", &v)) t->SetFontSize(v);
  bool b;
  if (f.Bool("bold", &b)) t->SetBold(b);
  Color c;
  if (f.Colour("color", &c)) t->SetColor(c);
  int i;
  if (f.Choice("align", {"left", "center", "right"}, &i)) t->SetAlignment(static_cast<HAlign>(i));
  if (f.Choice("valign", {"top", "middle", "bottom"}, &i)) t->SetVerticalAlignment(static_cast<VAlign>(i));
  if (f.Bool("wrap", &b)) t->SetWrap(b);
  float width = 0;
  // Starts from the text's present outline colour, so a width given alone keeps that colour.
  Color oc = t->outlineColor();
  bool hasWidth = f.Number("outline", &width), hasColour = f.Colour("outlineColor", &oc);
  // A colour alone is taken as a wish for an outline and gets width 3. With "outline": 0 beside
  // the colour, hasWidth is true and the width stays 0.
  if (hasColour && !hasWidth) width = 3;
  if (hasWidth || hasColour) t->SetOutline(width, oc);
  float minSize = 28;
  // Read whether or not bestFit is present, so the key counts as known, and before bestFit because
  // SetBestFit takes both values together. Without the key the minimum is 28.
  f.Number("minSize", &minSize);
  if (f.Bool("bestFit", &b)) t->SetBestFit(b, minSize);
  if (f.Number("lineSpacing", &v)) t->SetLineSpacing(v);
  if (f.Bool("raycast", &b)) t->SetRaycastTarget(b);
}

void LayoutWidgetReader::Button(LayoutFields& f, GameObject& go, const RefSink& refs) {
  auto* b = go.AddComponent<fz::Button>();
  ReadSelectable(f, *b, refs);
  std::string key;
  // An absent key stops at the first test and gives no error. A text that names no key is reported
  // here, since String checks only that it is a text.
  if (f.String("key", &key) && !Input::KeyFromName(key, &b->key)) f.Error("key names no key: '" + key + "'");
}

void LayoutWidgetReader::Toggle(LayoutFields& f, GameObject& go, const RefSink& refs) {
  auto* t = go.AddComponent<fz::Toggle>();
  ReadSelectable(f, *t, refs);
  bool on;
  if (f.Bool("isOn", &on)) t->SetIsOnWithoutNotify(on);
  std::string onSprite, offSprite;
  // Both reads are made before the test: inside an || the second would be skipped when the first
  // succeeds, and Finish would then report offSprite as unknown.
  bool a = f.String("onSprite", &onSprite), b = f.String("offSprite", &offSprite);
  if (a || b) t->SetSprites(onSprite, offSprite);
  Handle<fz::Toggle> h(t);
  std::string name;
  if (f.String("graphic", &name))
    refs("graphic", name, [h](GameObject& g) -> std::string {
      if (h) h->SetGraphic(&g);
      return {};
    });
  if (f.String("group", &name))
    refs("group", name, [h](GameObject& g) -> std::string {
      // The named widget must carry the group component itself. Unlike a missing RectTransform in
      // the slider and scroll references, it is not added on demand.
      auto* group = g.GetComponent<fz::ToggleGroup>();
      if (!group) return "has no toggleGroup";
      if (h) h->SetGroup(group);
      return {};
    });
}

void LayoutWidgetReader::ToggleGroup(LayoutFields& f, GameObject& go) {
  auto* g = go.AddComponent<fz::ToggleGroup>();
  bool b;
  if (f.Bool("allowSwitchOff", &b)) g->SetAllowSwitchOff(b);
}

void LayoutWidgetReader::Slider(LayoutFields& f, GameObject& go, const RefSink& refs) {
  auto* s = go.AddComponent<fz::Slider>();
  ReadSelectable(f, *s, refs);
  // The defaults come from the new component, so min or max may be given alone: with only "max": 5
  // the range runs from the component's own minimum to 5.
  float lo = s->minValue(), hi = s->maxValue(), v = s->value();
  f.Number("min", &lo);
  f.Number("max", &hi);
  // Equal bounds pass. A bound that was not given takes part with its default, so a lone "min"
  // above the default maximum is reported as well.
  if (hi < lo) f.Error("max is below min");
  s->SetRange(lo, hi);
  bool whole;
  if (f.Bool("wholeNumbers", &whole)) s->SetWholeNumbers(whole);
  // Set after the range and the whole-number flag, so that the value meets the final limits and
  // not the defaults.
  if (f.Number("value", &v)) s->SetValueWithoutNotify(v);
  Handle<fz::Slider> h(s);
  std::string name;
  if (f.String("fill", &name))
    refs("fill", name, [h](GameObject& g) -> std::string {
      // RectTransform::Of adds a rectangle when the target has none, so this callback has no
      // failure to report.
      if (h) h->SetFillRect(&RectTransform::Of(g));
      return {};
    });
  if (f.String("handle", &name))
    refs("handle", name, [h](GameObject& g) -> std::string {
      if (h) h->SetHandleRect(&RectTransform::Of(g));
      return {};
    });
}

void LayoutWidgetReader::Scroll(LayoutFields& f, GameObject& go, const RefSink& refs) {
  auto* s = go.AddComponent<ScrollView>();
  // These reads store directly into the component's public members, and an absent key keeps the
  // value it was constructed with.
  f.Bool("vertical", &s->vertical);
  f.Bool("horizontal", &s->horizontal);
  f.Bool("inertia", &s->inertia);
  f.Number("decelerationRate", &s->decelerationRate);
  Handle<ScrollView> h(s);
  std::string name;
  // content is the one reference a scroll view must have. An absent key and a value that is not a
  // text both end here, the second in addition to the message String has already added.
  if (!f.String("content", &name))
    f.Error("content must name the widget that scrolls");
  else
    refs("content", name, [h](GameObject& g) -> std::string {
      if (h) h->SetContent(&RectTransform::Of(g));
      return {};
    });
  if (f.String("viewport", &name))
    refs("viewport", name, [h](GameObject& g) -> std::string {
      if (h) h->SetViewport(&RectTransform::Of(g));
      return {};
    });
  if (f.String("handle", &name))
    refs("handle", name, [h](GameObject& g) -> std::string {
      if (h) h->SetScrollbarHandle(&RectTransform::Of(g));
      return {};
    });
}

void LayoutWidgetReader::Grey(LayoutFields& f, GameObject& go) {
  auto* g = go.AddComponent<GreyEffect>();
  float v;
  if (f.Number("factor", &v)) g->SetEffectFactor(v);
}

void LayoutWidgetReader::Hue(LayoutFields& f, GameObject& go) {
  auto* h = go.AddComponent<HueEffect>();
  // Stored directly in the members, whereas range goes through its setter.
  f.Number("hue", &h->hue);
  f.Number("saturation", &h->saturation);
  f.Number("value", &h->value);
  float r;
  if (f.Number("range", &r)) h->SetRange(r);
}

}  // namespace fz
