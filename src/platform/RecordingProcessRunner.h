#pragma once
// Test double of ProcessRunner: starts nothing, keeps each argument vector, and lets the
// test decide when and how each program "finishes".
#include <string>
#include <vector>

#include "platform/ProcessRunner.h"

namespace fz {

class RecordingProcessRunner : public ProcessRunner {
 public:
  struct Run {
    std::vector<std::string> argv;
    OnExit onExit;
    bool finished = false;
  };

  bool Start(const std::vector<std::string>& argv, OnExit onExit) override {
    if (!startable) return false;
    runs.push_back({argv, std::move(onExit)});
    return true;
  }
  void Reap() override {}
  // Ends run i with an exit status; the callback runs now.
  void Finish(size_t i, int status) {
    Run& r = runs.at(i);
    if (r.finished) return;
    r.finished = true;
    if (r.onExit) r.onExit(status);
  }

  bool startable = true;  // false: as if the program were not installed
  std::vector<Run> runs;
};

}  // namespace fz
