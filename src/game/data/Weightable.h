#pragma once
// Base of every weighted table entry (spinner slots, battle stone weights). Randomize picks
// one entry with a chance proportional to its weight, walking the list in order.
#include <vector>

#include "engine/core/Random.h"

namespace fz {

struct Weightable {
  float weight = 0;

  // One entry drawn by weight, or null for an empty list (or when float error leaves the
  // draw above the last entry). A list whose weights are all 0 gives its first entry.
  template <class T>
  static T* Randomize(std::vector<T>& items, Random& random) {
    return Pick(items, random.Range(0.0f, TotalWeight(items)));
  }
  template <class T>
  static const T* Randomize(const std::vector<T>& items, Random& random) {
    return Pick(items, random.Range(0.0f, TotalWeight(items)));
  }

  // The sum of the weights in list order, as a float.
  template <class T>
  static float TotalWeight(const std::vector<T>& items) {
    float sum = 0;
    for (const T& item : items) sum += item.weight;
    return sum;
  }

  // The entry reached by the draw r in [0, sum]: the first after whose weight r is at or below 0.
  template <class T>
  static T* Pick(std::vector<T>& items, float r) {
    for (T& item : items) {
      r -= item.weight;
      if (r <= 0) return &item;
    }
    return nullptr;
  }
  template <class T>
  static const T* Pick(const std::vector<T>& items, float r) {
    return Pick(const_cast<std::vector<T>&>(items), r);
  }
};

}  // namespace fz
