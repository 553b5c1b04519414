// What differs between two documents opened on the same area, by name: every value the
// catalogue names (party values, member values, bag slots), the flag areas as the flags that
// were set or cleared, the time counter and the checksum; and every changed byte that none
// of these explains, as runs of area offsets with their old and new bytes, so that a diff
// never hides a change. Plain records only: the command line prints them, the page shows
// them as "what will change" before it saves.
//
// How a caller uses it:
//   CSaveData before, after;              // each adopted, the same area open in both
//   CAreaDiff diff = DiffAreas(before, after);
//   if (diff.Same()) ...                   // the area's game data are byte for byte equal
//   for (const CValueChange& c : diff.values) Show(c.name, c.oldText, c.newText);
//   for (const CFlagChange& f : diff.flags) Show(f.area, f.set, f.cleared);
//   for (const CByteChange& b : diff.bytes) Show(b.offset, b.oldBytes, b.newBytes);
//   CFramingDiff framing = DiffFraming(before, after);  // the bytes around the game data
//
// A named value counts as changed when its text differs, or its stored number where two
// numbers show alike (then each text ends in " (stored N)"); a changed byte counts as
// explained when a changed value covers it, for a bit area when the flag it holds changed, and for an
// entry area when it belongs to a changed entry. Bytes of a value that reads the same (name
// bytes behind the name's end) and bits outside every flag stay in `bytes`.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "fields/Catalogue.h"

class CSaveData;

// Byte ranges held elsewhere, by the values of a catalogue made once for the program's run.
struct CByteRanges {
  const fields::CByteRange* first = nullptr;
  size_t count = 0;

  const fields::CByteRange* begin() const { return first; }
  const fields::CByteRange* end() const { return first + count; }
  size_t size() const { return count; }
  bool empty() const { return count == 0; }
};

// A value's name, label and bytes are those of the values the diff makes once for every run
// (they last as long as the program); only the texts that differ are the change's own.
struct CValueChange {
  std::string_view name;   // "money", "member.2.level.warrior", "bag.weapon.5", "checksum"
  std::string_view label;  // as the window shows it; empty where the window shows none
  uint32_t member;         // the member's number from 1 for a member value, else 0
  std::string oldText;
  std::string newText;
  CByteRanges bytes;  // the area offsets the value covers
};

// A member some of whose values differ, with its name in each document (raw bytes as read).
struct CMemberChange {
  uint32_t number;  // from 1, as the member list counts
  bool listedBefore;
  bool listedAfter;
  std::string oldName;
  std::string newName;
};

// The flags (or entries) of one flag area that were set and that were cleared, ascending;
// for an entry area also the entries whose bytes changed while they stayed set (or clear).
struct CFlagChange {
  const char* area;  // "titles", "catalogue", "collection", "encyclopedia", "recipes", "destinations"
  std::vector<uint32_t> set;
  std::vector<uint32_t> cleared;
  std::vector<uint32_t> changed;
};

// The bytes of a run. Two unrelated files leave thousands of runs, nearly all of a few
// bytes: those are held in place, so that a run costs no allocation of its own.
class CRunBytes {
 public:
  CRunBytes() = default;
  CRunBytes(const unsigned char* first, const unsigned char* last) { assign(first, last); }

  void assign(const unsigned char* first, const unsigned char* last);

  const unsigned char* data() const { return size_ <= kInPlace ? inPlace_ : onHeap_.data(); }
  size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  const unsigned char* begin() const { return data(); }
  const unsigned char* end() const { return data() + size_; }

  friend bool operator==(const CRunBytes& a, const CRunBytes& b) { return a.Equals(b.data(), b.size()); }
  friend bool operator!=(const CRunBytes& a, const CRunBytes& b) { return !(a == b); }
  friend bool operator==(const CRunBytes& a, const std::vector<unsigned char>& b) {
    return a.Equals(b.data(), b.size());
  }

 private:
  static constexpr size_t kInPlace = 16;

  bool Equals(const unsigned char* bytes, size_t count) const;

  uint32_t size_ = 0;
  unsigned char inPlace_[kInPlace] = {};
  std::vector<unsigned char> onHeap_;  // only for a run longer than kInPlace
};

// A run of changed bytes that nothing named explains. Both byte strings have the run's
// length, except where a file ends inside it: the shorter one then stops there.
struct CByteChange {
  uint32_t offset;  // area offset of the first byte
  CRunBytes oldBytes;
  CRunBytes newBytes;
};

struct CAreaDiff {
  // How many bytes of the area each file holds (0 to 32768).
  uint32_t oldLength = 0;
  uint32_t newLength = 0;
  std::vector<CMemberChange> members;
  std::vector<CValueChange> values;
  std::vector<CFlagChange> flags;
  std::vector<CByteChange> bytes;

  // An area that neither file holds is the same in both.
  bool Same() const { return oldLength == newLength && values.empty() && flags.empty() && bytes.empty(); }
};

// Both documents loaded, with the same area open. An area that only one file holds is
// reported by its lengths alone: nothing in it is compared.
CAreaDiff DiffAreas(const CSaveData& before, const CSaveData& after);

// The bytes in front of the game data (a foreign header) and behind both areas (a trailer).
struct CFramingDiff {
  uint32_t oldHeaderLength = 0;
  uint32_t newHeaderLength = 0;
  bool headersDiffer = false;  // in length or in a byte
  uint32_t oldTrailerLength = 0;
  uint32_t newTrailerLength = 0;
  bool trailersDiffer = false;
};

CFramingDiff DiffFraming(const CSaveData& before, const CSaveData& after);
