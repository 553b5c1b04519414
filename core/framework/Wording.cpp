#include "framework/Wording.h"

#include <vector>

std::string Worded(const CWording& wording, Language language, std::initializer_list<std::string> args) {
  const std::vector<std::string> values(args);
  const std::string pattern = wording.In(language);
  std::string text;
  for (size_t i = 0; i < pattern.size(); ++i) {
    const size_t close = pattern[i] == '{' ? pattern.find('}', i) : std::string::npos;
    if (close == i + 2 && pattern[i + 1] >= '0' && pattern[i + 1] <= '9' &&
        static_cast<size_t>(pattern[i + 1] - '0') < values.size()) {
      text += values[static_cast<size_t>(pattern[i + 1] - '0')];
      i = close;
    } else {
      text += pattern[i];
    }
  }
  return text;
}
