/*
 * Recognises, reads and builds the footer that follows the memory bytes in a DeSmuME save.
 * Checking works from the end of the file: the cookie is compared first, and only then are the
 * fields before it read and held against the file's size. Building goes the other way: a length is
 * looked up in the table of memory sizes, and text, fields and cookie are appended in file order.
 */
#include "savedata/DesmumeFooter.h"

#include <cstring>

#include "savedata/ByteOrder.h"

namespace desmume {

namespace {

constexpr char kText[] = "|<--Snip above here to create a raw sav by excluding this DeSmuME savedata footer:";
constexpr char kCookie[] = "|-DESMUME SAVE-|";
constexpr size_t kTextLength = sizeof kText - 1;
constexpr size_t kCookieLength = sizeof kCookie - 1;
constexpr size_t kFieldCount = 6;
static_assert(kTextLength + 4 * kFieldCount + kCookieLength == kFooterLength, "DeSmuME's footer layout");

// The memory sizes DeSmuME knows, with the type and address width it records for each.
struct CMemorySize {
  uint32_t bytes;
  uint32_t type;
  uint32_t addressSize;
};

// Ascending order matters, since PaddedSize takes the first size that is large enough.
constexpr CMemorySize kMemorySizes[] = {
    {512, 1, 1},               //  EEPROM 4 kbit
    {8 * 1024, 2, 2},          //  EEPROM 64 kbit
    {32 * 1024, 4, 2},         //  FRAM 256 kbit
    {64 * 1024, 3, 2},         //  EEPROM 512 kbit
    {256 * 1024, 5, 3},        //  FLASH 2 Mbit
    {512 * 1024, 6, 3},        //  FLASH 4 Mbit
    {1024 * 1024, 7, 3},       //  FLASH 8 Mbit
    {2 * 1024 * 1024, 8, 3},   //  FLASH 16 Mbit
    {4 * 1024 * 1024, 9, 3},   //  FLASH 32 Mbit
    {8 * 1024 * 1024, 10, 3},  //  FLASH 64 Mbit
};

// Needs size of at least kFooterLength; the fields start 40 bytes before the end, 24 for
// themselves and 16 for the cookie.
const unsigned char* FieldsOf(const unsigned char* file, size_t size) {
  return file + size - kCookieLength - 4 * kFieldCount;
}

}  // namespace

bool HasCookie(const unsigned char* file, size_t size) {
  return size >= kFooterLength && std::memcmp(file + size - kCookieLength, kCookie, kCookieLength) == 0;
}

CFooterFields ReadFields(const unsigned char* file, size_t size) {
  CFooterFields fields;
  // A file too short for a footer gives all fields 0, and version 0 alone therefore proves
  // nothing.
  if (size < kFooterLength) return fields;
  const unsigned char* at = FieldsOf(file, size);
  fields.size = littleendian::Read32(at);
  fields.padSize = littleendian::Read32(at + 4);
  fields.type = littleendian::Read32(at + 8);
  fields.addressSize = littleendian::Read32(at + 12);
  fields.memorySize = littleendian::Read32(at + 16);
  fields.version = littleendian::Read32(at + 20);
  return fields;
}

bool IsConsistent(const unsigned char* file, size_t size) {
  if (!HasCookie(file, size)) return false;
  const CFooterFields fields = ReadFields(file, size);
  // HasCookie has already ensured the subtraction cannot wrap. A file of 524410 bytes needs a
  // padSize of 524288.
  return fields.version == 0 && fields.padSize == size - kFooterLength;
}

// A length of 100000 gives 262144, and one equal to a table size is returned unchanged.
uint32_t PaddedSize(uint32_t length) {
  for (const CMemorySize& memory : kMemorySizes)
    if (length <= memory.bytes) return memory.bytes;
  return length;
}

std::vector<unsigned char> FooterFor(uint32_t memoryLength) {
  // A length that is not exactly a table size keeps type and address width 0, so callers pad the
  // data with PaddedSize first.
  CMemorySize memory{memoryLength, 0, 0};
  for (const CMemorySize& known : kMemorySizes)
    if (known.bytes == memoryLength) memory = known;
  std::vector<unsigned char> footer(kText, kText + kTextLength);
  for (uint32_t field : {memoryLength, memoryLength, memory.type, memory.addressSize, memoryLength, 0u})
    littleendian::Append32(footer, field);
  footer.insert(footer.end(), kCookie, kCookie + kCookieLength);
  return footer;
}

}  // namespace desmume
