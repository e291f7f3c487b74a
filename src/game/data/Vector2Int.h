#pragma once
// Two whole numbers, used for ranges written as a pair (x up to y, both included).
namespace fz {

struct Vector2Int {
  int x = 0;
  int y = 0;
  bool operator==(const Vector2Int&) const = default;
};

}  // namespace fz
