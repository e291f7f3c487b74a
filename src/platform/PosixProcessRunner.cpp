/*
 * Spawns helper programs and reports their exit status. Start records each child's pid with its
 * callback, and that callback runs later, inside Reap or WaitAll on the thread calling them, never
 * inside Start. Both share Collect and differ only in whether it waits.
 */
#include "platform/PosixProcessRunner.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>

#include "engine/core/Log.h"

extern char** environ;

namespace fz {

PosixProcessRunner::~PosixProcessRunner() {
  // Whoever asked for the callbacks may be gone already. Children still running finish on
  // their own and are collected by the system once we exit.
  for (auto& c : children_) c.onExit = nullptr;
  Collect(false);
}

bool PosixProcessRunner::Start(const std::vector<std::string>& argv, OnExit onExit) {
  if (argv.empty() || argv[0].empty()) return false;
  std::vector<char*> args;
  args.reserve(argv.size() + 1);
  for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  // posix_spawnp finds the end of the arguments by this null. The pointers borrow argv's strings,
  // which outlive the call.
  args.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  int rc = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // The error comes back as the return value, not in errno.
  if (rc != 0) {
    Log::Debug("cannot start {}: {}", argv[0], std::strerror(rc));
    return false;
  }
  children_.push_back({pid, std::move(onExit)});
  return true;
}

void PosixProcessRunner::Reap() { Collect(false); }

void PosixProcessRunner::WaitAll() { Collect(true); }

void PosixProcessRunner::Collect(bool block) {
  for (size_t i = 0; i < children_.size();) {
    int status = 0;
    pid_t r;
    do {
      r = ::waitpid(children_[i].pid, &status, block ? 0 : WNOHANG);
    } while (r < 0 && errno == EINTR);
    if (r == 0) {
      ++i;
      continue;
    }
    // The entry leaves the list before its callback runs, so a callback may call Start and grow
    // children_. The index stays put because the next child has moved into this place.
    Child done = std::move(children_[i]);
    children_.erase(children_.begin() + static_cast<std::ptrdiff_t>(i));
    // A failed waitpid also reports -1, so such a child does not stay in the list.
    int code = r > 0 && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    if (done.onExit) done.onExit(code);
  }
}

}  // namespace fz
