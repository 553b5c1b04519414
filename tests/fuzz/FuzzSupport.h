// What the fuzz targets share: the failed-check report, the script reader, the model of the
// file that every step is held against, and the input layout with the file it describes.
//
// The model (CExpectedFile) is the file as it must be: the adopted bytes with each change
// that a step is allowed to make applied by the target itself. Comparing the document with
// the model instead of with a copy taken before every step keeps a step's cost to the bytes
// it touches: a narrow step (one field) is compared around its own bytes at once, and the
// whole file is compared after at most kNarrowStepsPerFullCheck narrow steps, before and
// after every broad step (a command, a copy, a checksum, a reopen, a member store) and at
// the end of the input. A stray write anywhere in the file is therefore found within a few
// steps of the one that made it.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

#include "savedata/SaveData.h"
#include "savedata/SaveMap.h"

namespace fuzz {

// The step that is running, for the report of a failed check (-1 before the first).
inline int g_step = -1;

#define FUZZ_CHECK(condition)                                                                         \
  do {                                                                                                \
    if (!(condition)) {                                                                               \
      std::fprintf(stderr, "%s:%d: check failed (step %d): %s\n", __FILE__, __LINE__, ::fuzz::g_step, \
                   #condition);                                                                       \
      std::abort();                                                                                   \
    }                                                                                                 \
  } while (0)

// Passes over whole areas are the checks' own work: left out of the coverage feedback and
// out of the sanitizers' bookkeeping, they cost no more than a plain loop and add no noise
// to what the fuzzer learns.
#define NOT_FED_BACK __attribute__((no_sanitize("coverage", "address", "undefined")))

using Bytes = std::vector<unsigned char>;

// Reads the script; past its end every read gives 0, so any input is a whole script.
class Script {
 public:
  Script(const uint8_t* data, size_t size) : data_(data), size_(size) {}
  bool AtEnd() const { return pos_ >= size_; }
  // What is left to read, for a target that takes the rest of its script as data.
  const uint8_t* Rest() const { return data_ + std::min(pos_, size_); }
  size_t RestSize() const { return size_ - std::min(pos_, size_); }
  uint8_t Byte() { return pos_ < size_ ? data_[pos_++] : 0; }
  uint32_t Little(int bytes) {
    uint32_t value = 0;
    for (int i = 0; i < bytes; ++i) value |= uint32_t{Byte()} << (8 * i);
    return value;
  }
  std::string Text() {
    const size_t length = Byte() % 32;
    std::string text;
    for (size_t i = 0; i < length; ++i) text.push_back(static_cast<char>(Byte()));
    return text;  // c_str() ends it at the first zero byte, as an edit box would
  }

 private:
  const uint8_t* data_;
  size_t size_;
  size_t pos_ = 0;
};

// Each input may spend this many units on steps: a narrow step costs 1, a broad one more
// (see the targets), so that a long input cannot run a copy of a whole area hundreds of
// times and the executions stay short.
constexpr int kStepBudget = 256;
constexpr int kNarrowStepsPerFullCheck = 16;
// A narrow step is compared at once over its bytes and this many on either side.
constexpr int64_t kNeighbourhood = 16;

// A stretch of file positions [first, last).
struct Span {
  int64_t first;
  int64_t last;
};

inline int64_t Origin(const CSaveData& doc) { return int64_t{doc.HeaderOffset()} + doc.AreaBase(); }

// The file position of width bytes at an area offset, or -1 when the bounds rule refuses
// them; worked out here from the rule itself, not from the document's own helper.
inline int64_t Allowed(const CSaveData& doc, int64_t origin, uint32_t offset, uint32_t width) {
  if (!doc.IsLoaded()) return -1;
  const int64_t p = origin + offset;
  return p + width < int64_t{doc.FileSize()} ? p : -1;
}

// CRC-32 (ITU-T V.42) computed eight bytes at a time: an implementation of its own, so that
// the document's checksum is held against a second one, and fast enough to be cheap.
class CReferenceCrc {
 public:
  CReferenceCrc() {
    for (uint32_t n = 0; n < 256; ++n) {
      uint32_t c = n;
      for (int bit = 0; bit < 8; ++bit) c = (c >> 1) ^ (0xEDB88320u & (0u - (c & 1)));
      table_[0][n] = c;
    }
    for (uint32_t n = 0; n < 256; ++n)
      for (int k = 1; k < 8; ++k) table_[k][n] = (table_[k - 1][n] >> 8) ^ table_[0][table_[k - 1][n] & 0xFF];
  }
  // Plain arrays and no calls: a sanitized callee would not be inlined here.
  NOT_FED_BACK uint32_t Update(uint32_t crc, const unsigned char* bytes, size_t length) const {
    const uint32_t(*t)[256] = table_;
    crc = ~crc;
    for (; length >= 8; bytes += 8, length -= 8) {
      const uint32_t low = crc ^ (bytes[0] | bytes[1] << 8 | bytes[2] << 16 | uint32_t{bytes[3]} << 24);
      crc = t[7][low & 0xFF] ^ t[6][(low >> 8) & 0xFF] ^ t[5][(low >> 16) & 0xFF] ^ t[4][low >> 24] ^
            t[3][bytes[4]] ^ t[2][bytes[5]] ^ t[1][bytes[6]] ^ t[0][bytes[7]];
    }
    for (; length > 0; ++bytes, --length) crc = t[0][(crc ^ *bytes) & 0xFF] ^ (crc >> 8);
    return ~crc;
  }
  // The CRC continued over count zero bytes.
  uint32_t Zeros(uint32_t crc, size_t count) const {
    static const unsigned char zeros[4096] = {};
    for (; count > 0; count -= std::min(count, sizeof zeros))
      crc = Update(crc, zeros, std::min(count, sizeof zeros));
    return crc;
  }

 private:
  uint32_t table_[8][256];
};

inline const CReferenceCrc& ReferenceCrc() {
  static const CReferenceCrc crc;
  return crc;
}

// The file as it must be (see the top), with the zero byte behind it.
class CExpectedFile {
 public:
  // Takes the document's bytes as they are now, after an adoption.
  void Reset(const CSaveData& doc) {
    if (doc.IsLoaded())
      bytes_.assign(doc.Bytes(), doc.Bytes() + doc.FileSize() + 1);
    else
      bytes_.clear();
    crcValid_ = false;
    narrowSteps_ = 0;
  }

  int64_t Size() const { return bytes_.empty() ? 0 : static_cast<int64_t>(bytes_.size()) - 1; }
  const unsigned char* Data() const { return bytes_.data(); }
  unsigned char At(int64_t p) const { return bytes_[p]; }
  uint32_t LittleAt(int64_t p, uint32_t width) const {
    uint32_t value = 0;
    for (uint32_t i = 0; i < width; ++i) value |= uint32_t{bytes_[p + i]} << (8 * i);
    return value;
  }

  // A change that a step is allowed to make.
  void Put(int64_t p, unsigned char value) {
    bytes_[p] = value;
    Touched(p, p + 1);
  }
  void PutLittle(int64_t p, uint32_t width, uint32_t value) {
    for (uint32_t i = 0; i < width; ++i) bytes_[p + i] = static_cast<unsigned char>(value >> (8 * i));
    Touched(p, p + width);
  }

  // After a narrow step whose changes the model has taken: the document matches the model
  // over [first, last) and kNeighbourhood bytes around it, and the whole file every
  // kNarrowStepsPerFullCheck such steps.
  void ExpectNarrow(const CSaveData& doc, Span changed) {
    const Span near{changed.first - kNeighbourhood, changed.last + kNeighbourhood};
    ExpectEqual(doc, std::max<int64_t>(near.first, 0), std::min<int64_t>(near.last, Extent()));
    CountNarrow(doc);
  }
  // After a narrow step that writes nothing.
  void CountNarrow(const CSaveData& doc) {
    if (++narrowSteps_ >= kNarrowStepsPerFullCheck) ExpectMatches(doc);
  }
  // A narrow step that may write [first, last) as it likes: the model takes those bytes.
  void Take(const CSaveData& doc, Span free) {
    const int64_t first = std::max<int64_t>(free.first, 0), last = std::min(free.last, Extent());
    if (first >= last) return;
    std::memcpy(bytes_.data() + first, doc.Bytes() + first, last - first);
    Touched(first, last);
  }

  // The document matches the model everywhere, the zero byte behind the file included.
  void ExpectMatches(const CSaveData& doc) { ExpectMatchesOutside(doc, {}); }
  // Before a broad step: the narrow steps since the last whole comparison left nothing
  // behind that the broad step's free stretches could hide.
  void Settle(const CSaveData& doc) {
    if (narrowSteps_ > 0) ExpectMatches(doc);
  }

  // After a broad step (with Settle before it): the document matches the model outside the
  // step's free stretches, and the model takes the document's bytes inside them.
  void ExpectMatchesOutside(const CSaveData& doc, std::initializer_list<Span> free) {
    FUZZ_CHECK(Size() == (doc.IsLoaded() ? int64_t{doc.FileSize()} : 0));
    FUZZ_CHECK(doc.IsLoaded() == !bytes_.empty());
    std::array<Span, 4> spans{};
    size_t count = 0;
    for (Span span : free)
      if (count < spans.size()) spans[count++] = span;
    std::sort(spans.begin(), spans.begin() + count, [](Span a, Span b) { return a.first < b.first; });
    const int64_t n = Extent();
    int64_t from = 0;
    for (size_t i = 0; i < count; ++i) {
      const int64_t first = std::min(std::max(spans[i].first, from), n);
      ExpectEqual(doc, from, first);
      from = std::max(from, std::min(std::max(spans[i].last, int64_t{0}), n));
    }
    ExpectEqual(doc, from, n);
    for (size_t i = 0; i < count; ++i) Take(doc, spans[i]);
    narrowSteps_ = 0;
  }

  // CRC-32 of area offsets 136..28643 of the area at origin, bytes beyond the file counted
  // as 0; kept until a change of the model reaches the range.
  uint32_t Checksum(int64_t origin) {
    if (crcValid_ && crcOrigin_ == origin) return crc_;
    const int64_t first = origin + savemap::kChecksumRangeStart;
    const int64_t inside = std::clamp<int64_t>(Size() - first, 0, savemap::kChecksumRangeLength);
    const uint32_t crc = inside > 0 ? ReferenceCrc().Update(0, bytes_.data() + first, inside) : 0;
    crc_ = ReferenceCrc().Zeros(crc, savemap::kChecksumRangeLength - inside);
    crcOrigin_ = origin;
    crcValid_ = true;
    return crc_;
  }

 private:
  // The file bytes and the zero behind them.
  int64_t Extent() const { return static_cast<int64_t>(bytes_.size()); }

  // Reports the first file position where the document differs from the model.
  NOT_FED_BACK void ExpectEqual(const CSaveData& doc, int64_t first, int64_t last) const {
    const unsigned char* wanted = bytes_.data();
    const unsigned char* actual = doc.Bytes();
    if (last <= first || std::memcmp(wanted + first, actual + first, last - first) == 0) return;
    while (wanted[first] == actual[first]) ++first;
    std::fprintf(stderr, "check failed (step %d): file position %lld holds %u, where %u belongs\n", g_step,
                 static_cast<long long>(first), actual[first], wanted[first]);
    std::abort();
  }

  void Touched(int64_t first, int64_t last) {
    const int64_t rangeFirst = crcOrigin_ + savemap::kChecksumRangeStart;
    if (first < rangeFirst + savemap::kChecksumRangeLength && last > rangeFirst) crcValid_ = false;
  }

  Bytes bytes_;
  bool crcValid_ = false;
  int64_t crcOrigin_ = 0;
  uint32_t crc_ = 0;
  int narrowSteps_ = 0;
};

// What every step leaves as adopted: the bytes in front of the game data (a foreign header)
// and the file's last byte; the zero byte behind the file the model compares.
class CAdoptedEnds {
 public:
  void Take(const CSaveData& doc) {
    if (doc.IsLoaded()) {
      header_.assign(doc.Bytes(), doc.Bytes() + doc.HeaderOffset());
      last_ = doc.Bytes()[doc.FileSize() - 1];
    } else {
      header_.clear();
    }
  }
  void Expect(const CSaveData& doc) const {
    if (!doc.IsLoaded()) {
      FUZZ_CHECK(doc.FileSize() == 0 && doc.Bytes() == nullptr);
      FUZZ_CHECK(doc.ReadValue(0, 4) == 0 && doc.ReadByte(0) == 0 && doc.ReadName(0).empty());
      return;
    }
    FUZZ_CHECK(header_.size() == uint32_t(doc.HeaderOffset()));
    FUZZ_CHECK(header_.empty() || std::memcmp(doc.Bytes(), header_.data(), header_.size()) == 0);
    FUZZ_CHECK(doc.Bytes()[doc.FileSize() - 1] == last_);
    FUZZ_CHECK(doc.Bytes()[doc.FileSize()] == 0);
  }

 private:
  Bytes header_;
  unsigned char last_ = 0;
};

// One input's run: the document, its model and what stays as adopted.
struct CFuzzRun {
  CSaveData doc;
  CExpectedFile expected;
  CAdoptedEnds ends;
};

inline bool MagicAt(const Bytes& file, size_t position) {
  return file.size() >= position + savemap::kMagicLength &&
         std::memcmp(file.data() + position, savemap::kMagic, savemap::kMagicLength) == 0;
}

// no$gba's signature at the start: such a file is read as no$gba's or refused, never as
// another form, whatever lies at 154 or 500.
inline bool HasNocashSignature(const Bytes& file) {
  constexpr char kNocashId[] = "NocashGbaBackupMediaSavDataFile\x1A";
  return file.size() >= sizeof kNocashId - 1 &&
         std::memcmp(file.data(), kNocashId, sizeof kNocashId - 1) == 0;
}

// Adopts a file and holds the result against the magic search: without no$gba's signature,
// the first of 0, 154 and 500 where the whole magic lies inside the file wins, as it always
// did; a file without it may still open by the 164-byte header, never by another. The model starts from the
// image the document holds.
inline void AdoptChecked(CFuzzRun& run, Bytes file, SaveArea area) {
  const bool nocash = HasNocashSignature(file);
  int32_t expectedHeader = -1;
  for (uint32_t position : savemap::kHeaderOffsets)
    if (!nocash && expectedHeader < 0 && MagicAt(file, position)) expectedHeader = int32_t(position);
  thread_local Bytes kept;
  kept.assign(file.begin(), file.end());  // Adopt takes the file itself; the check needs it too
  const bool loaded = run.doc.Adopt(std::move(file), area);
  FUZZ_CHECK(run.doc.IsLoaded() == loaded);
  if (expectedHeader >= 0) FUZZ_CHECK(loaded);
  if (loaded) {
    const ContainerKind kind = run.doc.Container().Kind();
    if (nocash) {
      FUZZ_CHECK(kind == ContainerKind::kNocash || kind == ContainerKind::kNocashCompressed);
    } else if (expectedHeader >= 0) {
      FUZZ_CHECK(run.doc.HeaderOffset() == expectedHeader);
    } else {
      FUZZ_CHECK(kind == ContainerKind::kActionReplay164);
    }
    if (kind != ContainerKind::kNocashCompressed) {
      FUZZ_CHECK(run.doc.FileSize() == kept.size());
      FUZZ_CHECK(std::memcmp(run.doc.Bytes(), kept.data(), kept.size()) == 0);
    }
    FUZZ_CHECK(run.doc.AreaBase() == (area == SaveArea::kSuspend ? savemap::kSuspendAreaBase : 0));
  }
  run.expected.Reset(run.doc);
  run.ends.Take(run.doc);
}

// The input of every target (missing bytes read as 0):
//   byte 0       mode: bits 0-1 write the magic at file position 0 / 154 / 500 (0 = leave
//                the body as it is); bit 2 open the suspend data; bits 3-4 file size: the
//                body as it is, header + 32768, header + 65536, or header + the 16-bit size
//                of bytes 3-4; bits 5-6 fill of the padding: 00, FF, the body repeated;
//                bit 7 is the target's own.
//   bytes 1-2    length S of the script (little-endian), at most what follows byte 4
//   bytes 3-4    file size for size mode 3
//   bytes 5..    S bytes of script, then the file body
// Files longer than kLargestFile are cut there: nothing behind the suspend data of a file
// with the longest header is ever read.
constexpr uint32_t kLargestFile = 500 + 2 * savemap::kAreaLength + 256;

// The file that the fuzzer's bytes describe (see the layout above), with room for the
// zero byte that the document adds.
NOT_FED_BACK inline Bytes MakeFile(uint8_t mode, uint16_t sizeField, const uint8_t* body, size_t bodySize) {
  static constexpr uint32_t kPlacements[] = {0, 0, 154, 500};
  const uint32_t placement = kPlacements[mode & 3];
  size_t size = bodySize;
  switch ((mode >> 3) & 3) {
    case 1:
      size = placement + savemap::kAreaLength;
      break;
    case 2:
      size = placement + 2 * savemap::kAreaLength;
      break;
    case 3:
      size = placement + sizeField;
      break;
    default:
      break;
  }
  size = std::min<size_t>(size, kLargestFile);
  const size_t original = std::min(bodySize, size);
  Bytes file;
  file.reserve(size + 1);
  file.assign(body, body + original);
  const int fill = (mode >> 5) & 3;
  file.resize(size, fill == 1 ? 0xFF : 0x00);
  unsigned char* bytes = file.data();  // a sanitized operator[] would not be inlined here
  if (fill >= 2 && original > 0)       // byte i takes byte i % original
    for (size_t i = original; i < size; i += original)
      std::memcpy(bytes + i, bytes, std::min(original, size - i));
  if ((mode & 3) != 0 && placement < size)  // a magic that would run past the end is cut short
    std::memcpy(bytes + placement, savemap::kMagic,
                std::min<size_t>(savemap::kMagicLength, size - placement));
  return file;
}

// An input split as the layout above says.
struct CFuzzInput {
  uint8_t mode;
  const uint8_t* script;
  size_t scriptSize;
  Bytes file;
  SaveArea area() const { return (mode & 4) ? SaveArea::kSuspend : SaveArea::kSave1; }
};

inline CFuzzInput ReadInput(const uint8_t* data, size_t size) {
  auto at = [&](size_t i) -> uint8_t { return i < size ? data[i] : 0; };
  const size_t afterPrefix = size > 5 ? size - 5 : 0;
  const size_t scriptSize = std::min<size_t>(at(1) | (at(2) << 8), afterPrefix);
  const uint16_t sizeField = static_cast<uint16_t>(at(3) | (at(4) << 8));
  const uint8_t* script = size > 5 ? data + 5 : data;
  return {at(0), script, scriptSize,
          MakeFile(at(0), sizeField, script + scriptSize, afterPrefix - scriptSize)};
}

}  // namespace fuzz
