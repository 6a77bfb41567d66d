#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <sys/types.h>

namespace tests {

/// Another program, which never outlives this object or the thread that made it.
class ChildProcess {
 public:
  /// Its environment is PATH and the `variables`, each "NAME=value". What it prints is appended to
  /// `log`. Raises IoError.
  ChildProcess(std::vector<std::string> command, std::vector<std::string> variables,
               const std::filesystem::path& log);
  ~ChildProcess() { Stop(); }
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  pid_t Id() const { return id_; }

  /// Gives the exit status, or 128 and the number of the signal that ended it. It is killed if it
  /// takes longer than WaitUntil waits.
  int Wait();
  /// Sends SIGTERM first.
  int Stop();

 private:
  bool HasEnded();

  pid_t id_;
  std::optional<int> status_;
};

}  // namespace tests
