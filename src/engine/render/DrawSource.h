#pragma once
// Anything that puts quads into a frame (sprite renderers, the UI). It registers with the
// Renderer while it is enabled and is asked for its items once per drawn frame. A source that
// is destroyed while still registered is skipped, so services need not unregister on the way
// out (the order in which the engine drops its services is not fixed).
#include <memory>

namespace fz {

class DrawList;
struct CameraView;

class DrawSource {
 public:
  DrawSource() : alive_(std::make_shared<bool>(true)) {}
  virtual ~DrawSource() { *alive_ = false; }
  DrawSource(const DrawSource&) = delete;
  DrawSource& operator=(const DrawSource&) = delete;

  virtual void CollectDraws(DrawList& list, const CameraView& camera) = 0;
  const std::shared_ptr<bool>& aliveToken() const { return alive_; }

 private:
  std::shared_ptr<bool> alive_;
};

}  // namespace fz
