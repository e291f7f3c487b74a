#pragma once
// ProcessRunner over posix_spawnp. The child's output goes to /dev/null and its
// environment is ours. Finished children are collected by Reap (once a frame), so the main
// thread never waits for a helper program.
#include <sys/types.h>

#include <vector>

#include "platform/ProcessRunner.h"

namespace fz {

class PosixProcessRunner : public ProcessRunner {
 public:
  PosixProcessRunner() = default;
  ~PosixProcessRunner() override;
  PosixProcessRunner(const PosixProcessRunner&) = delete;
  PosixProcessRunner& operator=(const PosixProcessRunner&) = delete;

  bool Start(const std::vector<std::string>& argv, OnExit onExit) override;
  void Reap() override;
  // Waits for every running child (tests and shutdown of a tool).
  void WaitAll();
  size_t running() const { return children_.size(); }

 private:
  void Collect(bool block);
  struct Child {
    pid_t pid;
    OnExit onExit;
  };
  std::vector<Child> children_;
};

}  // namespace fz
