/*
 * Runs one program to its end with its output sent to a file, and returns its exit code, or -1
 * with a reason if it couldn't be started, was lost, ran too long or died by a signal. The calling
 * thread is held throughout: without a limit it blocks in waitpid, with one it polls.
 */
#include "ChildProcess.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <thread>
#include <cstring>

extern char** environ;

namespace balance {

int ChildProcess::Run(const std::vector<std::string>& argv, const std::string& outputFile, std::string* error,
                      double limitSeconds) {
  if (argv.empty()) {
    if (error) *error = "nothing to run";
    return -1;
  }
  std::vector<char*> args;
  // These pointers borrow the strings in argv, which must stay unchanged until the spawn; the list
  // has to end in a null pointer.
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  // Appending keeps what the file already holds, so several runs can share one log.
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outputFile.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
  // Must follow the opening of stdout, as it copies whatever stdout is at that moment.
  posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
  pid_t pid = 0;
  // args[0] is taken as a path, with no search through PATH. The error number is the return value,
  // not errno.
  int started = posix_spawn(&pid, args[0], &actions, nullptr, args.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (started != 0) {
    if (error) *error = "cannot start " + argv[0] + ": " + std::strerror(started);
    return -1;
  }
  int status = 0;
  auto start = std::chrono::steady_clock::now();
  bool stopped = false;
  for (;;) {
    // With WNOHANG a result of 0 means the child is still running.
    pid_t done = waitpid(pid, &status, limitSeconds > 0 ? WNOHANG : 0);
    if (done == pid) break;
    if (done < 0 && errno != EINTR) {
      if (error) *error = "lost the child " + argv[0] + ": " + std::strerror(errno);
      return -1;
    }
    if (done == 0) {
      if (!stopped && std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() > limitSeconds) {
        // The loop goes on after the kill so that waitpid still collects the child and leaves no
        // zombie.
        kill(pid, SIGKILL);
        stopped = true;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
  }
  if (stopped) {
    if (error) *error = argv[0] + " stopped answering: still running after " + std::to_string(static_cast<int>(limitSeconds)) +
                        " s, so it was ended";
    return -1;
  }
  if (WIFEXITED(status)) return WEXITSTATUS(status);
  if (error) *error = argv[0] + " ended by signal " + std::to_string(WTERMSIG(status)) + " (" + strsignal(WTERMSIG(status)) + ")";
  return -1;
}

}  // namespace balance
