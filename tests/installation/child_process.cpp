#include "tests/installation/child_process.h"

#include <csignal>
#include <cstdlib>

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/base/file.h"
#include "tests/support/wait_until.h"

namespace tests {
namespace {

constexpr int kNotFound = 127, kSignalled = 128;

std::vector<char*> NullTerminated(std::vector<std::string>& texts) {
  std::vector<char*> pointers;
  for (std::string& text : texts) pointers.push_back(text.data());
  pointers.push_back(nullptr);
  return pointers;
}

}  // namespace

ChildProcess::ChildProcess(std::vector<std::string> command, std::vector<std::string> variables,
                           const std::filesystem::path& log) {
  if (const char* path = std::getenv("PATH")) variables.push_back(std::string("PATH=") + path);
  // Before the fork: the copy of a process with threads must not allocate.
  const std::vector<char*> arguments = NullTerminated(command);
  const std::vector<char*> environment = NullTerminated(variables);

  id_ = fork();
  if (id_ < 0) platform::ThrowLastFileError("start", command.front());
  if (id_ > 0) return;

  prctl(PR_SET_PDEATHSIG, SIGTERM);
  const int output = open(log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
  dup2(output, STDOUT_FILENO);
  dup2(output, STDERR_FILENO);
  // Else it would hold on to this process's sockets.
  closefrom(STDERR_FILENO + 1);
  execvpe(arguments.front(), arguments.data(), environment.data());
  _exit(kNotFound);
}

int ChildProcess::Wait() {
  while (!WaitUntil([this] { return HasEnded(); })) kill(id_, SIGKILL);
  return *status_;
}

int ChildProcess::Stop() {
  if (!HasEnded()) kill(id_, SIGTERM);
  return Wait();
}

bool ChildProcess::HasEnded() {
  if (int status = 0; !status_ && waitpid(id_, &status, WNOHANG) == id_) {
    status_ = WIFEXITED(status) ? WEXITSTATUS(status) : kSignalled + WTERMSIG(status);
  }
  return status_.has_value();
}

}  // namespace tests
