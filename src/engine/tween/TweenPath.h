#pragma once
// A path through points for a moving object, walked at constant speed: Evaluate(f) gives the
// point a fraction f of the path's length along. Linear paths are straight segments;
// Catmull-Rom paths are a smooth curve that passes through every point, measured with
// `resolution` samples per segment. Rebuilding keeps the storage, so recycled tweens do not
// allocate.
#include <span>
#include <vector>

#include "engine/core/Math.h"

namespace fz {

enum class PathType { Linear, CatmullRom };

class TweenPath {
 public:
  void Build(std::span<const Vec3> points, PathType type, int resolution);
  void Clear();
  // Point at a fraction of the length (clamped to [0, 1]).
  Vec3 Evaluate(float fraction) const;
  float length() const { return total_; }
  const std::vector<Vec3>& points() const { return points_; }

 private:
  Vec3 PointOnSegment(size_t segment, float u) const;

  struct Sample {
    float distance;  // from the start, world or local units
    size_t segment;
    float u;  // parameter within the segment, 0..1
  };
  std::vector<Vec3> points_;
  std::vector<Sample> samples_;
  PathType type_ = PathType::Linear;
  float total_ = 0;
};

}  // namespace fz
