// The words the front ends say about one fact, in each language they speak: the command line
// English, the window and the page Japanese. A fact's words are typed once, beside each other,
// so that the command line and the page never tell a player two different things.
#pragma once

#include <string>
#include <vector>

enum class Language { kEnglish, kJapanese };

struct CWording {
  const char* english;
  const char* japanese;

  const char* In(Language language) const { return language == Language::kJapanese ? japanese : english; }
};

// The words in that language with each {0}, {1}, ... put in from the arguments, in any order
// and as often as the language's sentence wants them.
std::string Worded(const CWording& wording, Language language, const std::vector<std::string>& args = {});
