// Posting and delivering 100,000 bus messages to one handler, next to calling that handler
// directly 100,000 times. Prints the ratio of the two at the end.
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <unistd.h>

#include <map>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/ManualTimeSource.h"
#include "game/core/DataMessage.h"
#include "game/core/MessageBus.h"

namespace {

constexpr int kMessages = 100000;

struct Receiver {
  long long sum = 0;
  // Not inlined, so both sides pay for a real call, as a real handler would.
  [[gnu::noinline]] void OnMoveClaw(fz::IMessage& msg) {
    sum += static_cast<const fz::DataMessage<int>&>(msg).PayloadData();
    benchmark::DoNotOptimize(sum);
  }
};

void BM_BusPostAndDeliver(benchmark::State& state) {
  fz::ManualTimeSource clock;
  fz::Engine engine(clock);
  fz::MessageBus* bus = engine.CreateGameObject("MessageBus")->AddComponent<fz::MessageBus>();  // real-time budget
  Receiver r;
  fz::MessageBus::Register(fz::MessageType::MoveClaw, fz::MessageHandler::Of<&Receiver::OnMoveClaw>(&r));
  // One reused message object, as the input handler posts it.
  auto msg = std::make_shared<fz::DataMessage<int>>(fz::MessageType::MoveClaw, 0);
  long long passes = 0;
  for (auto _ : state) {
    for (int i = 0; i < kMessages; ++i) {
      msg->SetPayloadData(i);
      fz::MessageBus::Dispatch(msg);
    }
    while (fz::MessageBus::queuedCount() > 0) {
      bus->DeliveryPass();
      ++passes;
    }
  }
  state.counters["passes/iter"] = benchmark::Counter(static_cast<double>(passes) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_BusPostAndDeliver)->Unit(benchmark::kMillisecond);

void BM_DirectCall(benchmark::State& state) {
  Receiver r;
  fz::DataMessage<int> msg(fz::MessageType::MoveClaw, 0);
  for (auto _ : state) {
    for (int i = 0; i < kMessages; ++i) {
      msg.SetPayloadData(i);
      benchmark::DoNotOptimize(&msg);
      r.OnMoveClaw(msg);
    }
  }
}
BENCHMARK(BM_DirectCall)->Unit(benchmark::kMillisecond);

// Console output as usual, and the times kept for the ratio.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  RatioReporter() : ConsoleReporter(::isatty(STDOUT_FILENO) ? OO_Defaults : OO_Tabular) {}
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const auto& run : runs)
      if (run.run_type == Run::RT_Iteration) seconds[run.run_name.function_name] = run.GetAdjustedRealTime();
    ConsoleReporter::ReportRuns(runs);
  }
  std::map<std::string, double> seconds;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  auto bus = reporter.seconds.find("BM_BusPostAndDeliver");
  auto direct = reporter.seconds.find("BM_DirectCall");
  if (bus != reporter.seconds.end() && direct != reporter.seconds.end() && direct->second > 0)
    fmt::print("bus / direct = {:.1f}x for {} messages\n", bus->second / direct->second, kMessages);
  benchmark::Shutdown();
  return 0;
}
