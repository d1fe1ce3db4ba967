#pragma once
// Runs a shell command and keeps what it writes on its standard output.
#include <string>

namespace testsupport {

struct CommandResult {
  int status;  // the exit status; -1 when the command did not exit by itself
  std::string out;
};

CommandResult RunCommand(const std::string& command);

}  // namespace testsupport
