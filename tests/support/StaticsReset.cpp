// Every test of every program ends with the game's process-wide state reset, so a test that
// leaves some behind (outside the test player) cannot change the next one, in any order.
#include <gtest/gtest.h>

#include "engine/core/GameStatics.h"

namespace fz::test {
namespace {

class StaticsReset : public ::testing::EmptyTestEventListener {
  void OnTestEnd(const ::testing::TestInfo&) override { GameStatics::ResetForTest(); }
};

const bool kInstalled = [] {
  ::testing::UnitTest::GetInstance()->listeners().Append(new StaticsReset);
  return true;
}();

}  // namespace
}  // namespace fz::test
