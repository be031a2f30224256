/*
 * Spawns a program, pipes its standard output back and collects its exit status. Start makes the
 * object, ReadToEnd drains the pipe before waiting, and the destructor kills what still runs.
 * Threads share id_ under the mutex, and Reap clears it once the child is collected.
 */
#include "platform/Process.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

namespace velmo {

std::shared_ptr<Process> Process::Start(const std::vector<std::string>& arguments) {
  std::vector<char*> argv;
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);

  int ends[2];
  if (arguments.empty() || pipe2(ends, O_CLOEXEC) != 0) return nullptr;
  const auto [readEnd, writeEnd] = ends;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, writeEnd, STDOUT_FILENO);
  pid_t id = 0;
  const int failure = posix_spawn(&id, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // The parent must drop its own write end, or ReadToEnd would never see the end of the output.
  close(writeEnd);
  if (!failure) return std::shared_ptr<Process>(new Process(id, readEnd));
  close(readEnd);
  return nullptr;
}

Process::~Process() {
  Kill();
  close(output_);
}

std::vector<uint8_t> Process::ReadToEnd() {
  std::vector<uint8_t> all;
  uint8_t block[4096];
  for (ssize_t count; (count = TEMP_FAILURE_RETRY(read(output_, block, sizeof(block)))) > 0;) {
    all.insert(all.end(), block, block + count);
  }
  const std::lock_guard lock(mutex_);
  Reap(0);
  return all;
}

bool Process::IsRunning() {
  const std::lock_guard lock(mutex_);
  return !Reap(WNOHANG);
}

void Process::Kill() {
  const std::lock_guard lock(mutex_);
  if (id_ != 0) kill(id_, SIGKILL);
  Reap(0);
}

// True when the program has ended.
bool Process::Reap(int options) {
  // With WNOHANG, waitpid gives 0 while the program still runs, so id_ stays; a collected child
  // clears it.
  if (id_ != 0 && TEMP_FAILURE_RETRY(waitpid(id_, nullptr, options)) != 0) id_ = 0;
  return id_ == 0;
}

}  // namespace velmo
