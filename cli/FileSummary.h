// What "info" and "check" report about one file: its size and header, each area's
// checksum, and for the chosen area the member list and the six party values.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "FileStore.h"
#include "SaveAreas.h"

struct CAreaChecksum {
  CArea area;
  bool present;  // the file holds the area's whole checksummed range
  uint32_t stored;
  uint32_t computed;
  bool Agrees() const { return !present || stored == computed; }
};

struct CMemberLine {
  int number;        // from 1
  std::string name;  // raw bytes
  size_t jobRow;     // row of the job table
  int level;         // of the current job; -1 when the job is none of the thirteen
};

struct CPartyLine {
  const char* field;  // command-line name
  size_t row;         // of the party-value table
  uint32_t value;
};

struct CFileSummary {
  std::string path;
  uint32_t size = 0;
  int32_t headerOffset = 0;          // where the game data (or its coded stream) begins in the file
  std::string containerKind;         // "dsv", "duc-164", ...
  std::string container;             // "DeSmuME .dsv, 122-byte footer", ...
  std::vector<CAreaChecksum> areas;  // save, then suspend
  CArea listedArea = SaveArea::kSave1;
  std::vector<CMemberLine> members;
  std::vector<CPartyLine> party;

  bool ChecksumsAgree() const;
};

CFileSummary Summarise(const std::string& path, const ByteVector& bytes, CArea listedArea);

std::string InfoText(const CFileSummary& summary);
std::string InfoJson(const CFileSummary& summary);
// The one line "check" prints for the file.
std::string CheckLine(const CFileSummary& summary);
