#pragma once
// Where a frame's DrawList goes. The SDL backend draws it on a window or an offscreen surface;
// the null backend draws nothing; tests may record it.
namespace fz {

class DrawList;

class RenderBackend {
 public:
  virtual ~RenderBackend() = default;
  // Draws one whole frame: black bars, the letterboxed canvas with its sky, then the items.
  virtual void Render(const DrawList& list) = 0;
};

class NullRenderBackend : public RenderBackend {
 public:
  void Render(const DrawList&) override {}
};

}  // namespace fz
