// The diff target's reading of the command line's JSON report: whether it is JSON to its end
// and what its top-level object says in "same". Built without coverage feedback: the parser
// is the check's, not the code under test, and what it takes in would only add noise to what
// the fuzzer learns (and cost a callback per comparison).
#pragma once

#include <string>

enum class JsonSame { kNotJson, kMissing, kTrue, kFalse, kOther };

JsonSame ReadJsonSame(const std::string& text);
