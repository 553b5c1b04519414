// Where a writing subcommand puts its result: a new file (-o OUT) or the input itself
// (--in-place), which first keeps a copy FILE.bak unless one exists.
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
  CWriteTarget(std::string path, bool inPlace) : path_(std::move(path)), inPlace_(inPlace) {}

  std::string path_;
  bool inPlace_;
};
