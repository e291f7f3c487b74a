/*
 * Measures a path once in Build and then looks points up by distance. Build records the running
 * length at each sample, and Evaluate finds the two samples around the wanted distance and
 * interpolates the curve parameter between them. With fewer than two points no samples are made.
 */
#include "engine/tween/TweenPath.h"

#include <algorithm>

namespace fz {

void TweenPath::Clear() {
  points_.clear();
  samples_.clear();
  total_ = 0;
}

void TweenPath::Build(std::span<const Vec3> points, PathType type, int resolution) {
  Clear();
  type_ = type;
  points_.assign(points.begin(), points.end());
  if (points_.size() < 2) return;
  // A straight segment needs only its end sample; a curve through 4 points at resolution 10 gets
  // 31 samples in all.
  int steps = type == PathType::Linear ? 1 : std::max(1, resolution);
  Vec3 prev = points_[0];
  samples_.push_back({0, 0, 0});
  for (size_t s = 0; s + 1 < points_.size(); ++s) {
    for (int i = 1; i <= steps; ++i) {
      float u = static_cast<float>(i) / static_cast<float>(steps);
      Vec3 p = PointOnSegment(s, u);
      total_ += Vec3::Distance(prev, p);
      samples_.push_back({total_, s, u});
      prev = p;
    }
  }
}

Vec3 TweenPath::PointOnSegment(size_t s, float u) const {
  const Vec3& p1 = points_[s];
  const Vec3& p2 = points_[s + 1];
  if (type_ == PathType::Linear) return math::Lerp(p1, p2, u);
  // The ends are mirrored so the curve leaves the first point and reaches the last one
  // heading along the first and last segments.
  Vec3 p0 = s > 0 ? points_[s - 1] : p1 * 2 - p2;
  Vec3 p3 = s + 2 < points_.size() ? points_[s + 2] : p2 * 2 - p1;
  float u2 = u * u, u3 = u2 * u;
  return (p1 * 2 + (p2 - p0) * u + (p0 * 2 - p1 * 5 + p2 * 4 - p3) * u2 + (p1 * 3 - p0 - p2 * 3 + p3) * u3) * 0.5f;
}

Vec3 TweenPath::Evaluate(float fraction) const {
  if (points_.empty()) return {};
  if (points_.size() == 1 || samples_.size() < 2) return points_[0];
  fraction = math::Clamp01(fraction);
  // Returns the exact last point, free of rounding.
  if (fraction >= 1) return points_.back();
  if (total_ <= 0) return points_[0];
  float d = fraction * total_;
  // Finds the first sample beyond d. The first sample is at distance 0 and d is not negative, so a
  // sample before it exists.
  auto it = std::upper_bound(samples_.begin(), samples_.end(), d,
                             [](float v, const Sample& s) { return v < s.distance; });
  if (it == samples_.end()) return points_.back();
  const Sample& b = *it;
  const Sample& a = *(it - 1);
  float span = b.distance - a.distance;
  float k = span > 0 ? (d - a.distance) / span : 0;
  // Within one sample interval the curve parameter is close to proportional to distance.
  float ua = a.segment == b.segment ? a.u : 0;
  // With points at x 0, 4 and 6, fraction 0.75 gives d 4.5, k 0.25 and x 4.5.
  return PointOnSegment(b.segment, ua + (b.u - ua) * k);
}

}  // namespace fz
