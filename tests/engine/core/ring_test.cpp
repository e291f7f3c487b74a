/*
 * Pushes past the capacity of a bounded buffer and checks what stays, what is counted as dropped
 * and what clearing resets.
 */
#include "engine/core/Ring.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace fz {
namespace {

TEST(Ring, KeepsTheNewestEntriesInOrderAndCountsWhatItLetGo) {
  Ring<int> ring(3);
  for (int i = 1; i <= 5; ++i) ring.push_back(i);
  // Five pushes into room for three let go of 1 and 2, hence the dropped count of 2.
  EXPECT_EQ(std::vector<int>(ring.begin(), ring.end()), (std::vector<int>{3, 4, 5}));
  EXPECT_EQ(ring.dropped(), 2u);
  EXPECT_EQ(ring[0], 3);
  ring.clear();
  EXPECT_TRUE(ring.empty());
  EXPECT_EQ(ring.dropped(), 0u);
  Ring<std::string> none(0);  // a ring holds at least one entry
  none.push_back("a");
  none.push_back("b");
  EXPECT_EQ(none.size(), 1u);
  EXPECT_EQ(none[0], "b");
}

}  // namespace
}  // namespace fz
