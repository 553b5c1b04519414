// The shell completion of tovarune-cli ("tovarune-cli completion bash"), made from the
// parser's own subcommands and options and from the catalogue's names: a new subcommand,
// option, field or settings row is completed without a change to any script.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace CLI {
class App;
class Option;
}  // namespace CLI

// What the value of an option, or a positional argument, is completed from.
struct CCompletionWords {
  enum class From {
    kFiles,         // the shell's own file names
    kList,          // the words of list
    kValueNames,    // the catalogue's names as set takes them, each with its "="
    kCommandNames,  // the settings rows' names
  };
  From from = From::kFiles;
  std::vector<std::string> list;
};

class CCompletion {
 public:
  // The words of one option or positional argument; anything not named here takes files.
  void Add(const CLI::Option* option, CCompletionWords words);
  // A bash script that defines the completion and registers it for program.
  std::string Bash(const CLI::App& app, const std::string& program) const;

 private:
  const CCompletionWords* WordsOf(const CLI::Option* option) const;

  std::vector<std::pair<const CLI::Option*, CCompletionWords>> words_;
};
