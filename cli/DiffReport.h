// What "diff" prints: the core's records of what differs between two files, for people
// (one line a change, the members' fields under their member) and as JSON for scripts.
#pragma once

#include <string>
#include <vector>

#include "SaveAreas.h"
#include "fields/SaveDiff.h"

struct CAreaReport {
  CArea area;
  CAreaDiff diff;
};

struct CDiffReport {
  std::string oldPath;
  std::string newPath;
  CFramingDiff framing;
  std::vector<CAreaReport> areas;

  // Whether the game data of every area compared are the same; headers and trailers do
  // not count, as they are no part of the game's data.
  bool Same() const;
};

std::string DiffText(const CDiffReport& report);
std::string DiffJson(const CDiffReport& report);
