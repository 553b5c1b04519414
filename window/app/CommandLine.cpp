#include "app/CommandLine.h"

namespace commandline {

std::string FirstArgument(const char* commandLine) {
  std::string argument;
  if (commandLine == nullptr) return argument;
  const char* c = commandLine;
  while (*c == ' ' || *c == '\t') ++c;
  bool quoted = false;
  while (*c != '\0' && (quoted || (*c != ' ' && *c != '\t'))) {
    if (*c == '\\') {
      // Backslashes are plain characters unless a quote follows them: then each pair
      // stands for one, and an odd one makes the quote a plain character.
      size_t backslashes = 0;
      while (*c == '\\') ++backslashes, ++c;
      if (*c != '"') {
        argument.append(backslashes, '\\');
        continue;
      }
      argument.append(backslashes / 2, '\\');
      if (backslashes % 2 == 1) {
        argument += '"';
        ++c;
      }
      continue;
    }
    if (*c == '"') {
      // Inside quotes, two quotes in a row stand for one.
      if (quoted && c[1] == '"') {
        argument += '"';
        c += 2;
        continue;
      }
      quoted = !quoted;
      ++c;
      continue;
    }
    argument += *c++;
  }
  return argument;
}

}  // namespace commandline
