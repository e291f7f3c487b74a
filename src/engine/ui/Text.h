#pragma once
// A text filling its rectangle: DejaVu Sans (bold for titles, buttons and numbers), size in
// canvas units, aligned in the box, wrapped at its width, optionally outlined or shrunk to
// fit. Not a raycast target unless asked, so floating texts never swallow taps.
#include <string>

#include "engine/render/TextStyle.h"
#include "engine/ui/Graphic.h"

namespace fz {

class Text : public Graphic {
 public:
  Text() : Graphic(false) { SetColor(style_.color); }
  explicit Text(std::string text) : Text() { style_.text = std::move(text); }

  const std::string& text() const { return style_.text; }
  void SetText(std::string t) { style_.text = std::move(t); }
  float fontSize() const { return style_.size; }
  void SetFontSize(float s) { style_.size = s; }
  bool bold() const { return style_.bold; }
  void SetBold(bool b) { style_.bold = b; }
  HAlign alignment() const { return style_.align; }
  void SetAlignment(HAlign a) { style_.align = a; }
  VAlign verticalAlignment() const { return style_.valign; }
  void SetVerticalAlignment(VAlign a) { style_.valign = a; }
  bool wrap() const { return style_.wrap; }
  void SetWrap(bool w) { style_.wrap = w; }
  // Outline width in canvas units (0: none) and colour.
  void SetOutline(float width, Color color) {
    style_.outline = width;
    style_.outlineColor = color;
  }
  float outlineWidth() const { return style_.outline; }
  Color outlineColor() const { return style_.outlineColor; }
  void SetBestFit(bool on, float minSize = 28) {
    style_.bestFit = on;
    style_.minSize = minSize;
  }
  void SetLineSpacing(float s) { style_.lineSpacing = s; }
  // The whole look at once (its colour is ignored: color() is the text's colour).
  const TextStyle& style() const { return style_; }
  void SetStyle(TextStyle s) { style_ = std::move(s); }

  void EmitDraws(DrawList& list, const UiDrawContext& ctx) override;

 private:
  TextStyle style_;
};

}  // namespace fz
