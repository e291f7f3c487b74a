#pragma once
// A range of whole numbers with both ends included: the weight range of a prize row.
namespace fz {

class Random;

struct MinMax {
  int min = 0;
  int max = 0;

  // A whole number drawn uniformly from min to max, both included.
  int GetRandomValue(Random& random) const;
};

}  // namespace fz
