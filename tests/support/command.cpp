/*
 * Runs a shell command through popen, collects all its standard output until fread returns 0, and
 * gives the exit status, or -1 when the command cannot start or does not exit normally.
 */
#include "support/command.h"

#include <array>
#include <cstdio>
#include <sys/wait.h>

namespace testsupport {

CommandResult RunCommand(const std::string& command) {
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return {-1, ""};
  std::string out;
  std::array<char, 4096> buffer{};
  while (const std::size_t n = fread(buffer.data(), 1, buffer.size(), pipe)) out.append(buffer.data(), n);
  const int status = pclose(pipe);
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out};
}

}  // namespace testsupport
