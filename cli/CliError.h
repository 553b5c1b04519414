// The one way a subcommand fails: a message of one line for stderr. The program then
// exits with status 2, having written nothing.
#pragma once

#include <stdexcept>
#include <string>

class CCliError : public std::runtime_error {
 public:
  explicit CCliError(const std::string& message) : std::runtime_error(message) {}
};
