#include "savedata/SaveData.h"

#include <algorithm>
#include <cstring>

#include "savedata/Crc32.h"
#include "savedata/SaveMap.h"

static_assert(static_cast<int>(SaveArea::kSuspend) == CSaveData::kAreaCount, "one area per table entry");

const COpenArea* OpenAreaNamed(const std::string& name) {
  for (const COpenArea& area : kOpenAreas)
    if (name == area.name) return &area;
  return nullptr;
}

CSaveData::CSaveData() : areaTable_{0, 0, 0, 0, 0, savemap::kSuspendAreaBase} {}

// Entries count from 1, and a number outside the table gives 0, the same as the base of the first
// five.
int32_t CSaveData::AreaTableEntry(int entry) const {
  if (entry < 1 || entry > kAreaCount) return 0;
  return areaTable_[entry - 1];
}

bool CSaveData::Adopt(std::vector<unsigned char> fileBytes, SaveArea area) {
  areaBase_ = BaseOf(area);
  headerOffset_ = 0;
  CSaveContainer found = CSaveContainer::Detect(fileBytes);
  if (!found.HasGameData()) {
    Drop();
    container_ = std::move(found);  // which says why
    return false;
  }
  container_ = std::move(found);
  buffer_ = container_.ImageOf(std::move(fileBytes));
  fileSize_ = static_cast<uint32_t>(buffer_.size());
  buffer_.push_back(0);  // the terminating zero byte that never reaches the disk
  headerOffset_ = static_cast<int32_t>(container_.ImageDataOffset());
  return true;
}

void CSaveData::Drop() {
  fileSize_ = 0;
  buffer_.clear();
  buffer_.shrink_to_fit();
  container_ = CSaveContainer();
}

std::vector<unsigned char> CSaveData::FileBytes() const {
  if (!IsLoaded()) return {};
  // Passing fileSize_ rather than the buffer's size leaves the extra zero byte out.
  return container_.Wrap(buffer_.data(), fileSize_);
}

// Takes a position in the image itself, with neither header offset nor area base added.
bool CSaveData::HasMagicAt(uint32_t filePosition) const {
  if (!IsLoaded() || filePosition > fileSize_ || fileSize_ - filePosition < savemap::kMagicLength)
    return false;
  return std::memcmp(buffer_.data() + filePosition, savemap::kMagic, savemap::kMagicLength) == 0;
}

int64_t CSaveData::Position(int32_t base, uint32_t offset, uint32_t width) const {
  if (!IsLoaded()) return -1;
  const int64_t p = int64_t{headerOffset_} + base + offset;
  // A range must end before the image's last byte: in 100 bytes, width 4 is accepted at 95 and
  // refused at 96. The sums are 64-bit so that large offsets cannot wrap.
  if (p < 0 || p + width >= int64_t{fileSize_}) return -1;
  return p;
}

uint32_t CSaveData::ReadValue(uint32_t offset, uint32_t width) const {
  // Wider values would need shifts of 32 bits or more, which are undefined for uint32_t.
  if (width > 4) return 0;
  const int64_t p = Position(areaBase_, offset, width);
  // Outside the file the result is 0, which a caller cannot tell from a stored 0.
  if (p < 0) return 0;
  uint32_t value = 0;
  for (uint32_t i = 0; i < width; ++i) value |= uint32_t{buffer_[p + i]} << (8 * i);
  return value;
}

void CSaveData::WriteValue(uint32_t offset, uint32_t width, uint32_t value) {
  if (width > 4) return;
  const int64_t p = Position(areaBase_, offset, width);
  if (p < 0) return;
  // Low byte first, and bits above the width are dropped: 0x12345 with width 2 is stored as 45 23.
  for (uint32_t i = 0; i < width; ++i) buffer_[p + i] = static_cast<unsigned char>(value >> (8 * i));
}

unsigned char CSaveData::ReadByte(uint32_t offset) const {
  const int64_t p = Position(areaBase_, offset, 1);
  return p < 0 ? 0 : buffer_[p];
}

void CSaveData::WriteByte(uint32_t offset, unsigned char value) {
  const int64_t p = Position(areaBase_, offset, 1);
  if (p >= 0) buffer_[p] = value;
}

void CSaveData::OverwriteImage(uint32_t position, const unsigned char* bytes, uint32_t count) {
  if (!IsLoaded() || position >= fileSize_) return;
  std::memcpy(buffer_.data() + position, bytes, std::min(count, fileSize_ - position));
}

// Stops at a zero byte, at the end of the readable file or after kNameLength bytes, so a name
// filling the whole field needs no terminator.
std::string CSaveData::ReadName(uint32_t memberBase) const {
  std::string name;
  for (uint32_t i = 0; i < savemap::member::kNameLength; ++i) {
    const uint32_t offset = memberBase + savemap::member::kName + i;
    if (Position(areaBase_, offset, 1) < 0) break;
    const unsigned char byte = ReadByte(offset);
    if (byte == 0) break;
    name.push_back(static_cast<char>(byte));
  }
  return name;
}

uint32_t CSaveData::ComputeChecksum() const {
  // The usual case, a range that lies inside the file, is read where it lies; only a range
  // that the file cuts short is copied, with zeros for what it lacks.
  const int64_t start = int64_t{headerOffset_} + areaBase_ + savemap::kChecksumRangeStart;
  if (start >= 0 && ChecksumRangeFits()) return Crc32(buffer_.data() + start, savemap::kChecksumRangeLength);
  std::vector<unsigned char> range(savemap::kChecksumRangeLength, 0);
  if (IsLoaded()) {
    // The part of the range that lies inside the file, [first, last) in range positions.
    const int64_t first = std::clamp<int64_t>(-start, 0, savemap::kChecksumRangeLength);
    const int64_t last =
        std::clamp<int64_t>(int64_t{fileSize_} - start, first, savemap::kChecksumRangeLength);
    if (last > first) std::memcpy(range.data() + first, buffer_.data() + start + first, last - first);
  }
  return Crc32(range.data(), range.size());
}

bool CSaveData::ChecksumRangeFits() const {
  if (!IsLoaded()) return false;
  const int64_t end = int64_t{headerOffset_} + areaBase_ + savemap::kChecksumRangeEnd;
  return end <= int64_t{fileSize_};
}

void CSaveData::StoreChecksum() {
  // A checksum over a range that is cut off is never written, and the stored one stays as it was.
  if (ChecksumRangeFits()) WriteField(savemap::field::kChecksum, ComputeChecksum());
}

void CSaveData::CopyArea(SaveArea target) {
  if (!IsLoaded()) return;
  // Done before copying so that the target receives the current checksum together with the data.
  StoreChecksum();
  const int32_t targetBase = BaseOf(target);
  if (targetBase == areaBase_) return;  // copying an area onto itself changes nothing
  // Byte i goes from file position from + i to to + i, each under the bounds rule for one
  // byte: positions 0 to file size - 2. The target bytes inside the file form one run, as do
  // the source bytes; the target takes the source where both lie inside and 0 where only the
  // target does. The areas lie an area length apart, so the two runs never overlap.
  const int64_t from = int64_t{headerOffset_} + areaBase_;
  const int64_t to = int64_t{headerOffset_} + targetBase;
  const int64_t end = int64_t{fileSize_} - 1;
  auto inside = [&](int64_t position, int64_t& first, int64_t& last) {
    first = std::clamp<int64_t>(-position, 0, savemap::kAreaLength);
    last = std::clamp<int64_t>(end - position, first, savemap::kAreaLength);
  };
  int64_t toFirst, toLast, fromFirst, fromLast;
  inside(to, toFirst, toLast);
  inside(from, fromFirst, fromLast);
  // Clamping the source run into the target run keeps every write inside the target and leaves
  // copyFirst and copyLast in order even when the two runs share nothing.
  const int64_t copyFirst = std::clamp(fromFirst, toFirst, toLast);
  const int64_t copyLast = std::clamp(fromLast, copyFirst, toLast);
  unsigned char* bytes = buffer_.data();
  if (copyFirst > toFirst) std::memset(bytes + to + toFirst, 0, copyFirst - toFirst);
  if (copyLast > copyFirst)
    std::memmove(bytes + to + copyFirst, bytes + from + copyFirst, copyLast - copyFirst);
  // If only the first 100 source bytes exist, copyLast is 100 and the target is zeroed from there
  // on. The buffer never grows.
  if (toLast > copyLast) std::memset(bytes + to + copyLast, 0, toLast - copyLast);
}
