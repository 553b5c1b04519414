// Where a writing subcommand puts its result: a file (-o OUT), standard output (-o -, as Unix
// tools read it) or the input itself (--in-place), which first keeps a copy FILE.bak unless
// one exists.
#pragma once

#include <string>

#include "FileStore.h"

class CWriteTarget {
 public:
  // Exactly one of the two must be given; anything else is an error.
  static CWriteTarget Choose(const std::string& input, const std::string& output, bool inPlace);

  const std::string& Path() const { return path_; }
  // Writes the result safely; for --in-place the original bytes are kept as FILE.bak first.
  void Write(const ByteVector& original, const ByteVector& result) const;

 private:
  enum class Kind { kFile, kInPlace, kStandardOutput };
  CWriteTarget(std::string path, Kind kind) : path_(std::move(path)), kind_(kind) {}

  std::string path_;
  Kind kind_;
};
