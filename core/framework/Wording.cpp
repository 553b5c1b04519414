/*
 * Replaces marks in a single pass over the pattern, so braces inside an argument are copied and
 * not expanded again.
 */
#include "framework/Wording.h"

std::string Worded(const CWording& wording, Language language, const std::vector<std::string>& args) {
  const std::string pattern = wording.In(language);
  std::string text;
  for (size_t i = 0; i < pattern.size(); ++i) {
    const bool mark = pattern[i] == '{' && i + 2 < pattern.size() && pattern[i + 2] == '}' &&
                      pattern[i + 1] >= '0' && pattern[i + 1] <= '9';
    // args.size() stands for "no argument": ordinary characters and marks without a matching
    // argument are copied as they are.
    const size_t arg = mark ? static_cast<size_t>(pattern[i + 1] - '0') : args.size();
    if (arg < args.size()) {
      text += args[arg];
      i += 2;
    } else {
      text += pattern[i];
    }
  }
  return text;
}
