// The engine's part of the state dump: the warning and error lines it keeps for the dump.
#include "app/AppHost.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/ManualTimeSource.h"

namespace fz {
namespace {

// Regression: the kept lines were cleared only by a dump, so a long run without one (and
// every run in a window) kept them all.
TEST(AppHostLog, KeepsOnlyTheNewestWarningsAndErrorsUntilTheNextDump) {
  ManualTimeSource clock;
  Engine engine(clock);
  AppHost host(engine, {});
  Log::SetStderr(false);
  const size_t total = AppHost::kKeptLogLines + 700;
  for (size_t i = 0; i < total; ++i) Log::Warning("line {}", i);
  Log::Info("not kept");
  Log::Reset();
  nlohmann::json log = host.State()["log"];
  ASSERT_EQ(log.size(), AppHost::kKeptLogLines);
  EXPECT_EQ(log.front(), "warning: line 700");
  EXPECT_EQ(log.back(), "warning: line " + std::to_string(total - 1));
  host.MarkDumped();
  EXPECT_TRUE(host.State()["log"].empty());
}

}  // namespace
}  // namespace fz
