#pragma once
// Which leading items of a frame are the same as last frame's: the background and the machine
// frame under everything else, mostly. A backend draws them once into a picture of the whole
// output and copies that picture each frame, until one of them changes. Only a leading run
// can be kept this way: an item drawn later blends over whatever moved beneath it.
#include <cstddef>
#include <vector>

#include "engine/render/DrawList.h"

namespace fz {

class StaticPrefix {
 public:
  // At most this many leading items are kept in the picture.
  static constexpr size_t kMaxItems = 512;
  // An item joins the picture once it has looked the same for this many frames in a row, so
  // prizes that settle for a moment do not make the picture be drawn again and again.
  static constexpr int kSettleFrames = 20;

  struct Plan {
    size_t items = 0;      // the first items come from the picture (0: no picture this frame)
    bool redraw = false;   // the picture must be drawn again first, with those items
  };

  StaticPrefix();
  // What to do for this frame, drawn at width x height output pixels.
  Plan Next(const DrawList& list, int width, int height);
  // Forgets the picture (its sprites or textures are gone).
  void Invalidate();

  // Whether two items draw the same pixels (texts: with these styles).
  static bool Same(const DrawItem& a, const TextStyle* aText, const DrawItem& b, const TextStyle* bText);

 private:
  struct Frame {
    std::vector<DrawItem> items;
    std::vector<TextStyle> texts;  // the style of each text item, at its place; kept for their room
    Color top, bottom;
    int width = 0, height = 0;
  };
  // How many leading items of list match f.
  static size_t Matching(const DrawList& list, const Frame& f, int width, int height);
  static void Keep(Frame& f, const DrawList& list, size_t count, int width, int height);

  Frame last_;     // the last frame's leading items
  Frame picture_;  // the items in the picture
  bool valid_ = false;
  int settled_[kMaxItems] = {};  // frames in a row each leading item has looked the same
};

}  // namespace fz
