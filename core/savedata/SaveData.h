// The save document: one save file held whole in memory, the save area being edited and
// the place where the game data begins. Knows nothing of windows or files on disk; a front
// end reads the bytes, hands them over with Adopt and writes FileBytes(). The container
// (CSaveContainer) decides what is held: the file itself, or for a coded form the decoded
// data, which FileBytes() codes again.
//
// Addressing rule: file position = header offset + area base + area offset.
// Bounds rule: an access of w bytes at position p happens only when p + w < file size;
// otherwise a read gives 0 and a write is skipped, silently.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "savedata/SaveContainer.h"
#include "savedata/SaveMap.h"

// The entries of the area table: save areas 1 to 5, then the suspend data.
enum class SaveArea : int { kSave1 = 1, kSave2, kSave3, kSave4, kSave5, kSuspend };

// The two areas a file of this game holds and a player opens: the save data and the suspend
// data. Every front end names them, labels them and finds the other one here.
struct COpenArea {
  SaveArea area;
  const char* name;   // ASCII, for scripts and the page: "save", "suspend"
  const char* label;  // as the window's open menu shows it: "セーブデータ", "中断データ"
  SaveArea other;     // the other of the two
};
inline constexpr COpenArea kOpenAreas[] = {
    {SaveArea::kSave1, "save", "セーブデータ", SaveArea::kSuspend},
    {SaveArea::kSuspend, "suspend", "中断データ", SaveArea::kSave1},
};
// The record of the suspend data for kSuspend, of the save data for any save area.
constexpr const COpenArea& OpenAreaOf(SaveArea area) {
  return area == SaveArea::kSuspend ? kOpenAreas[1] : kOpenAreas[0];
}
// The area of that name, or null.
const COpenArea* OpenAreaNamed(const std::string& name);

class CSaveData {
 public:
  static constexpr int kAreaCount = 6;

  CSaveData();

  bool IsLoaded() const { return !buffer_.empty(); }
  // The image being edited: the file's bytes, except for a coded container.
  uint32_t FileSize() const { return fileSize_; }
  const unsigned char* Bytes() const { return buffer_.empty() ? nullptr : buffer_.data(); }
  // The file to write: the image put back into the container it came in.
  std::vector<unsigned char> FileBytes() const;
  const CSaveContainer& Container() const { return container_; }
  int32_t AreaBase() const { return areaBase_; }
  int32_t HeaderOffset() const { return headerOffset_; }
  // Area table entry 1 to 6 (save area 1 ... suspend area); 0 outside that range.
  int32_t AreaTableEntry(int entry) const;
  // Whether the area of table entry 2 to 6 exists (entry 1 always does).
  bool AreaExists(int entry) const { return entry == 1 || AreaTableEntry(entry) != 0; }
  int32_t BaseOf(SaveArea area) const { return AreaTableEntry(static_cast<int>(area)); }

  // Replaces the document with a complete file and opens the given area. Returns true when
  // the container holds game data (the magic at 0, 154 or 500 first, then the places of the
  // other containers); otherwise the document is left empty (nothing loaded), as a file
  // without game data is no save, and Container() says why.
  bool Adopt(std::vector<unsigned char> fileBytes, SaveArea area);
  void Drop();

  bool HasMagicAt(uint32_t filePosition) const;
  // CRC-32 of area offsets 136..28643 of the open area. Bytes beyond the file count as 0,
  // so a short file never makes it read past the buffer.
  uint32_t ComputeChecksum() const;
  // Whether the whole checksummed range of the open area lies inside the file.
  bool ChecksumRangeFits() const;
  // Stores ComputeChecksum() at area offset 132, but only for a file that holds the whole
  // range: a file too short to be a save is written back as it was read.
  void StoreChecksum();
  // Stores the open area's checksum, then copies the open area (32768 bytes) onto the
  // target area, byte by byte under the bounds rule.
  void CopyArea(SaveArea target);

  // Field access by area offset; width 1 to 4, little-endian. Never reports a failure.
  uint32_t ReadValue(uint32_t offset, uint32_t width) const;
  void WriteValue(uint32_t offset, uint32_t width, uint32_t value);
  // A field of the save map at its offset from base: a member base, or 0 for the area.
  uint32_t ReadField(const savemap::CField& field, uint32_t base = 0) const {
    return ReadValue(base + field.offset, field.width);
  }
  void WriteField(const savemap::CField& field, uint32_t value, uint32_t base = 0) {
    WriteValue(base + field.offset, field.width, value);
  }
  unsigned char ReadByte(uint32_t offset) const;
  void WriteByte(uint32_t offset, unsigned char value);
  // Puts bytes into the image at a position of it (not an area offset): how an edit found by
  // comparing two images is taken back or done again. Bytes past the image are dropped.
  void OverwriteImage(uint32_t position, const unsigned char* bytes, uint32_t count);

  // The name of the member whose record starts at memberBase: up to 10 raw bytes,
  // stopping before the first zero byte or the first byte outside the file.
  std::string ReadName(uint32_t memberBase) const;

 private:
  // File position of an offset into the area at base, or -1 when width bytes there
  // break the bounds rule.
  int64_t Position(int32_t base, uint32_t offset, uint32_t width) const;

  std::array<int32_t, kAreaCount> areaTable_;
  CSaveContainer container_;
  uint32_t fileSize_ = 0;
  std::vector<unsigned char> buffer_;  // file bytes plus one zero byte; empty = not loaded
  int32_t areaBase_ = 0;
  int32_t headerOffset_ = 0;
};
